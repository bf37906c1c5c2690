// Which sweep file a radio's Tools command opens next: a file that did not open is still the
// radio's file afterwards, and a new window names its file only once it has one.
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/app/SweepDoc.h"
#include "resources/ResourceIds.h"
#include "tests/app/spectrum/SweepFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace hb::app::test {
namespace {

// One Tools command under test: the name its case is printed with, the command sent to the
// application, the profile key in the Receiver section that holds its file, and the extension that
// its documents take.
struct SweepTool {
    const char* name;
    UINT command;
    const char* key;
    const char* extension;
};

// gtest calls this to print a parameter, so a failing case shows the tool's name and not the
// struct's raw bytes.
void PrintTo(const SweepTool& tool, std::ostream* out) {
    *out << tool.name;
}

class SweepFileKeyTest : public SweepFixture, public ::testing::WithParamInterface<SweepTool> {
protected:
    // Reads the tested key from the Receiver section. The fallback is returned when the key is
    // absent, so "none" shows that no file has been recorded.
    CString Key(const char* fallback) const {
        return CScanApp::GetScanApp()->GetProfileStringA("Receiver", GetParam().key, fallback);
    }
    CRFAnalyzerFrame* ActiveSweepFrame() const {
        return dynamic_cast<CRFAnalyzerFrame*>(Main().GetActiveFrame());
    }
};

TEST_P(SweepFileKeyTest, AFileThatDoesNotOpenStaysTheRadiosFile) {
    Radios(kReceiverOnly, {{"Receiver", 42}});
    // For the band scope this gives "Wide.swv", a file whose text holds no sweep settings.
    const std::string name = std::string("Wide") + GetParam().extension;
    WriteBytes(Doc(name), "no sweep settings in here");
    CScanApp::GetScanApp()->WriteProfileStringA("Receiver", GetParam().key, name.c_str());
    // The open fails and shows a box naming the file, and the box is answered with OK.
    ExpectBox(name, IDOK);
    Command(GetParam().command);
    PumpUntilIdle();
    EXPECT_EQ(ActiveSweepFrame(), nullptr);
    // The key still names the file that failed to open, and the check below shows that its bytes
    // were left as written.
    EXPECT_EQ(Key("none"), name.c_str());
    EXPECT_EQ(ReadBytes(Doc(name)), "no sweep settings in here");
}

TEST_P(SweepFileKeyTest, ANewWindowNamesItsFileOnlyOnceItHasOne) {
    Radios(kReceiverOnly, {{"Receiver", 42}});
    Command(GetParam().command);
    PumpUntilIdle();
    CRFAnalyzerFrame* frame = ActiveSweepFrame();
    ASSERT_NE(frame, nullptr);
    // While the new window is open and has never been saved, the key stays unset.
    EXPECT_EQ(Key("none"), "none");
    frame->GetActiveDocument()->SetModifiedFlag(FALSE);
    frame->SendMessage(WM_CLOSE);
    PumpUntilIdle();
    // After the window is closed, the key holds the path of a document named after the radio's
    // section, with the tool's extension.
    EXPECT_EQ(Key("none"), (Doc("Receiver") + GetParam().extension).c_str());
}

// The last argument names each instantiated case after its tool's name field, so the cases read as
// Tools/SweepFileKeyTest.<test>/BandScope and Tools/SweepFileKeyTest.<test>/SpectrumAnalyzer.
INSTANTIATE_TEST_SUITE_P(Tools, SweepFileKeyTest,
                         ::testing::Values(SweepTool{"BandScope", ID_TOOLS_BAND_SCOPE,
                                                     "BandScopeFile", ".swv"},
                                           SweepTool{"SpectrumAnalyzer", ID_TOOLS_SPECTRUM_ANALYZER,
                                                     "SpectrumAnalyzerFile", ".swa"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace hb::app::test
