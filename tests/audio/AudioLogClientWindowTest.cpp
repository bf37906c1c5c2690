// The logger's displays reach the front panel of the window that owns its rig through the window's
// LoggerWindow side: here a window of the test's, with a panel that writes down what it is asked
// to show.
#include "audio/AudioLogClient.h"
#include "audio/LoggerWindow.h"
#include "radioview/RadioView.h"
#include "tests/rig/RigTest.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace hb::app::test {
namespace {

// Front panel that turns each display call into one text entry in `shown`, so a test can compare
// exactly which displays were reached and with what values.
class CShowingPanel : public CRadioView {
public:
    void OnRecorderState(CAudioLog*) override { shown.emplace_back("recorder state"); }
    void ShowAudioState(CAudioLog*) override { shown.emplace_back("audio state"); }
    void ShowAudioTime(CAudioLog*, std::uint32_t time, int n) override {
        shown.push_back("time " + std::to_string(time) + "/" + std::to_string(n));
    }
    void ShowPlaybackChannel(CAudioLog*, const dal* record, BYTE) override {
        // Reads the name from `record`, so a caller of this override must pass a non-null record.
        shown.push_back("channel " + record->text(dal::kName1));
    }
    void ShowMeterValue(CAudioLog*, int kind, int value) override {
        shown.push_back("meter " + std::to_string(kind) + "=" + std::to_string(value));
    }
    void ShowAnnotation(CAudioLog*, const wlseg* segment) override {
        shown.push_back("annotation of segment " +
                        std::to_string(segment->get(wlseg::kSegmentNumber)));
    }
    void SetAuxMeter(CAudioLog*, int value) override {
        shown.push_back("aux meter " + std::to_string(value));
    }

    std::vector<std::string> shown;
};

// A radio window of the test's: a real window the rig can be claimed for.
class CTestRadioWindow : public CWnd, public LoggerWindow {
public:
    // The handle comes from `window`; Detach in the destructor releases it from the CWnd without
    // destroying it, leaving it to `window`.
    CTestRadioWindow() { Attach(window.Create()); }
    ~CTestRadioWindow() override { Detach(); }

    // `panel` stays null until a test assigns one; a null front panel is how this window reports
    // that it has none.
    CRadioView* FrontPanel() const override { return panel; }
    void ForwardToView(CAudioLog*, const char* file, const wlseg*) override {
        // Records only the file name of each forwarded segment update.
        forwarded.emplace_back(file);
    }

    hb::testkit::TestWindow window;
    CShowingPanel* panel = nullptr;
    std::vector<std::string> forwarded;
};

// One parameter case: `name` labels the test, `update` drives the logger, and `shown` is the
// single entry the panel must record.
struct DisplayUpdate {
    const char* name;
    std::function<void(CAudioLogClient&)> update;
    const char* shown;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const DisplayUpdate& update, std::ostream* os) {
    *os << update.name;
}

wlseg Numbered(std::uint32_t n) {
    wlseg segment;
    segment.set(wlseg::kSegmentNumber, n);
    return segment;
}

dal Named(const char* name) {
    dal record;
    record.setText(dal::kName1, name);
    return record;
}

// Seven cases, one for each display method the panel overrides, each paired with the text that
// method writes.
std::vector<DisplayUpdate> DisplayUpdates() {
    return {
        {"Status", [](CAudioLogClient& log) { log.UpdateStatus(); }, "recorder state"},
        {"Position", [](CAudioLogClient& log) { log.UpdatePosition(); }, "audio state"},
        {"Time", [](CAudioLogClient& log) { log.UpdateTime(75, 2); }, "time 75/2"},
        {"Info",
         [](CAudioLogClient& log) {
             const dal record = Named("Fire");
             log.UpdateInfo(&record, "");
         },
         "channel Fire"},
        {"Indicators", [](CAudioLogClient& log) { log.UpdateIndicators(3, 40); }, "meter 3=40"},
        {"Annotation",
         [](CAudioLogClient& log) {
             const wlseg segment = Numbered(4);
             log.UpdateAnnotation(&segment);
         },
         "annotation of segment 4"},
        {"VUMeter", [](CAudioLogClient& log) { log.UpdateVUMeter(60, 20); }, "aux meter 60"},
    };
}

// A logger that plays, on a rig of its own.
class LoggerWindowTest : public RigTest {
protected:
    LoggerWindowTest() {
        Settings("[Alpha]\nType=42\nPort=SIM\n");
        rig = AddRig("Alpha", kReceiver);
        log.m_rig = rig;
    }

    CRig* rig = nullptr;
    // Built in Play access before the constructor body runs; the body then points it at the rig so
    // it can find the rig's window.
    CAudioLogClient log{"Rx1_AudioRecorder", "Rx1", CAudioFile::Access::Play};
};

class AudioLogClientWindowTest : public LoggerWindowTest,
                                 public ::testing::WithParamInterface<DisplayUpdate> {};

TEST_P(AudioLogClientWindowTest, TheUpdateIsShownOnTheFrontPanelOfTheWindowThatOwnsTheRig) {
    CTestRadioWindow radio;
    CShowingPanel panel;
    radio.panel = &panel;
    // Claims the rig for the test window; 0 is the result that means the view was attached.
    ASSERT_EQ(rig->AttachView(kRadioWindow, &radio), 0);
    GetParam().update(log);
    // Exactly one entry: the update reached this panel once and no other display was touched.
    EXPECT_EQ(panel.shown, std::vector<std::string>{GetParam().shown});
}

INSTANTIATE_TEST_SUITE_P(EveryDisplay, AudioLogClientWindowTest,
                         ::testing::ValuesIn(DisplayUpdates()),
                         [](const ::testing::TestParamInfo<DisplayUpdate>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LoggerWindowTest, ASegmentUpdateGoesToTheRadioWindowOnlyWhileItHasAFrontPanel) {
    CTestRadioWindow radio;
    ASSERT_EQ(rig->AttachView(kRadioWindow, &radio), 0);
    const wlseg segment = Numbered(1);
    // Sent while the window has no front panel, so it is not forwarded; only second.swq, sent
    // after the panel is set, appears in `forwarded`.
    log.UpdateSegment("first.swq", &segment, 1);
    CShowingPanel panel;
    radio.panel = &panel;
    log.UpdateSegment("second.swq", &segment, 2);
    EXPECT_EQ(radio.forwarded, std::vector<std::string>{"second.swq"});
}

} // namespace
} // namespace hb::app::test
