/*
 * Tests the radio's spectrum-analyzer and band-scope windows against a simulated engine. They
 * cover opening the windows from a radio or from a file, how the sweep range is seeded, how Start
 * and Pause drive the rig, how each kind of report reaches the view, and how sweep documents save
 * and load. Most tests open the receiver and have the analyzer's template create
 * CStepRecorderView, so that every folded step and every shown peak is kept for checking. The
 * tests drive the view with WM_COMMAND messages and then check EngineSim's journal of engine
 * calls, the message boxes expected through hb::win, and the beeps. Pumping after a command lets
 * posted work finish before anything is read.
 */
#include "audio/AudioRack.h"
#include "platform/afx/CDocTemplate.h"
#include "platform/afx/ModalScript.h"
#include "platform/engine/Device.h"
#include "platform/engine/EngineSim.h"
#include "platform/engine/SweepSim.h"
#include "platform/records/PrivateMessages.h"
#include "platform/records/SpanBlockHeader.h"
#include "platform/tessary/app/AppHooks.h"
#include "platform/tessary/app/BandSelect.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/app/SweepDoc.h"
#include "platform/tessary/model/File.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/SweepSettings.h"
#include "platform/testkit/TestWindow.h"
#include "platform/win/core/Hooks.h"
#include "platform/win/core/MessageBox.h"
#include "spectrum/RFAnalyzerFrame.h"
#include "spectrum/RFAnalyzerView.h"
#include "spectrum/ScopeDoc.h"
#include "spectrum/SpanDoc.h"
#include "tests/app/spectrum/SweepFixture.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace hb::app::test {
namespace {

using hb::engine::SweepReport;
using hb::engine::SweepSim;
using hb::records::Parm;
using hb::records::SpanBlockHeader;

// The analyzer's view, keeping every step it is given.
class CStepRecorderView : public CRFAnalyzerView {
    // Lets the document template create this class through its CRuntimeClass, which is how the
    // tests put it in place of the analyzer's own view.
    DECLARE_DYNCREATE(CStepRecorderView)

public:
    // One step as FoldLevel received it: the step index, the point's frequency, raw level and time
    // stamp, and the level the view computed for that step.
    struct Step {
        std::uint32_t index;
        std::uint32_t frequency;
        std::uint32_t raw;
        std::uint64_t time;
        std::int16_t level;
    };
    // Kept in arrival order. The tests clear it before each run they check.
    std::vector<Step> steps;
    // Stored flat in pairs, so the latest peak is always the last two entries.
    std::vector<double> peaks; // frequency in MHz, then level
    // Counts the block messages that FoldLevel sent while a block was still being handled.
    int reentered = 0;
    // As before the end of its set-up.
    void Unready() { m_ready = 0; }

protected:
    // Records the step instead of folding it into a plot; the base class's FoldLevel is not
    // called.
    void FoldLevel(std::uint32_t index, std::int16_t level, const SpanPoint& point) override {
        steps.push_back({index, point.get(SpanPoint::kFrequency), point.get(SpanPoint::kRawLevel),
                         point.get(SpanPoint::kTime), level});
        // A plot that pumps messages while it draws: a block posted meanwhile is not taken in.
        if (m_blockBusy != 0 && steps.size() == 1) {
            // SendMessage enters the block handler at once, while m_blockBusy is still set. It is
            // sent only when the list holds exactly one step, so it happens once for each clearing
            // of steps.
            SendMessage(WM_SPAN_BLOCK, 0, 0);
            ++reentered;
        }
    }
    // The settings stay as the seeding left them, the step count as the base counts it.
    void PrepareSweep() override { m_stepCount = CSweepView::CountSteps(); }
    // Records the peak and then hands it to the base class, so the view still shows it.
    void ShowPeak(double megahertz, double level) override {
        peaks.push_back(megahertz);
        peaks.push_back(level);
        CRFAnalyzerView::ShowPeak(megahertz, level);
    }
};
IMPLEMENT_DYNCREATE(CStepRecorderView, CRFAnalyzerView)

// A radio that sweeps nothing: every block it hands over holds no step.
class CEmptyBlockDevice : public hb::engine::Device {
public:
    // Tuning, trunk commands and status requests are ignored, and every signal reads zero.
    void Tune(const Parm&) override {}
    std::uint8_t Signal(std::int64_t) const override { return 0; }
    unsigned ChannelsPerSecond() const override { return 1; }
    // For a span-block request, copies the header out of the caller's buffer, sets its step count
    // to zero and writes it back, leaving the header's other fields as the caller set them. Every
    // request gets a default-constructed Reply.
    hb::engine::Reply Handle(const hb::engine::Request& request) override {
        if (request.kind == hb::engine::RequestKind::SpanBlock) {
            SpanBlockHeader header;
            std::memcpy(header.data(), request.data, SpanBlockHeader::kSize);
            header.set(SpanBlockHeader::kCount, 0);
            std::memcpy(request.data, header.data(), SpanBlockHeader::kSize);
        }
        return {};
    }
    void TrunkCommand(const EngineCommandRecord&) override {}
    void FillStatus(hb::records::DeviceStatus&, std::int64_t) const override {}
    // The header plus four bytes; ABlockOfNoStepsShowsNothingButKeepsItsBuffer expects the view's
    // block buffer to be exactly this size.
    std::uint32_t SweepBlockSize() const override { return SpanBlockHeader::kSize + 4; }
};

class SweepWindowTest : public SweepFixture {
protected:
    // The recorder is reset before the fixture tears down.
    void TearDown() override {
        m_recorder.reset();
        SweepFixture::TearDown();
    }
    // The receiver's window, then its analyzer as a view that records its steps.
    CStepRecorderView* RecordingAnalyzer() {
        CRadioFrame* radio = OpenReceiver();
        if (radio == nullptr) {
            return nullptr;
        }
        CDocTemplate* analyzer = Template(CRFAnalyzerView::kTemplateId);
        // m_recorder holds the template together with the view class it had, and from here on the
        // template creates the recording view.
        m_recorder.reset(new ViewClass{analyzer, analyzer->m_pViewClass});
        analyzer->m_pViewClass = RUNTIME_CLASS(CStepRecorderView);
        // Null if the radio did not open or if the view that opened is not a recorder.
        return dynamic_cast<CStepRecorderView*>(OpenAnalyzer(radio));
    }
    // The analyzer the template opens on the file, for the rig chosen before.
    CRFAnalyzerView* OpenFile(const std::string& path) {
        // Opens through the registered document template. Pumping lets the new frame become active
        // before it is looked up.
        AfxGetApp()->OpenDocumentFile(path.c_str());
        PumpUntilIdle();
        auto* frame = dynamic_cast<CRFAnalyzerFrame*>(Main().GetActiveFrame());
        return frame != nullptr ? dynamic_cast<CRFAnalyzerView*>(frame->GetActiveView()) : nullptr;
    }
    static void SaveSettings(const std::string& path, std::uint32_t start, std::uint32_t end,
                             std::uint32_t step, std::uint8_t radioType = 42) {
        // Writes through CSweepDoc's own save, so the file is laid out as the application writes
        // its files. A failed ASSERT here returns only from this helper.
        CSweepDoc doc;
        doc.SetRadioType(radioType);
        doc.GetParm().set(Parm::kStart, start);
        doc.GetParm().set(Parm::kEnd, end);
        doc.GetParm().set(Parm::kStep, step);
        ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    }
    // A file's range put right makes it differ from the file; a new document's is no change.
    static void ExpectFirstBand(CRFAnalyzerView* view, bool fromFile = true) {
        // The fallback range runs from the radio's first band to 100,000 Hz above it, in steps of
        // 10,000 Hz.
        const std::uint32_t first = view->GetRig()->m_radio->sweepValues().firstBand;
        EXPECT_EQ(view->Settings().get(Parm::kStart), first);
        EXPECT_EQ(view->Settings().get(Parm::kEnd), first + 100'000);
        EXPECT_EQ(view->Settings().get(Parm::kStep), 10'000u);
        // A file whose range was replaced now differs from disk, so it is modified; a new document
        // is not.
        EXPECT_EQ(view->GetSweepDoc()->IsModified() != FALSE, fromFile);
    }

    // Reset in TearDown.
    std::unique_ptr<ViewClass> m_recorder;
};

TEST_F(SweepWindowTest, ARadioThatCannotSweepIsRefusedAndItsWindowStartsAgain) {
    // Two radios of types 42 and 17; the row chosen next decides which window Opened returns.
    Radios(kTwoRadios, {{"Receiver", 42}, {"Tracker", 17}});
    ChooseRow(1);
    CRadioFrame* tracker = Opened();
    ASSERT_NE(tracker, nullptr);
    // Queues the expected text, answer and caption. An empty unmet list afterwards shows that the
    // box appeared as expected.
    hb::win::ExpectBox({"This radio does not support this feature. Please select a different "
                        "type of radio.",
                        IDOK, "Unsupported Radio Function"});
    // The command is refused with the box and an asterisk beep, and no analyzer frame opens.
    tracker->SendMessage(WM_COMMAND, 27022);
    EXPECT_TRUE(hb::win::UnmetBoxExpectations().empty());
    ASSERT_FALSE(hb::win::Beeps().empty());
    EXPECT_EQ(hb::win::Beeps().back(), MB_ICONASTERISK);
    EXPECT_EQ(dynamic_cast<CRFAnalyzerFrame*>(Main().GetActiveFrame()), nullptr);
    // The radio is stopped and given a second to settle. The journal is then cleared, so the codes
    // read after Start come only from that restart.
    tracker->SendMessage(WM_COMMAND, CRig::kCommandStop);
    AdvanceAndPump(1000);
    EngineSim::ClearJournal();
    tracker->SendMessage(WM_COMMAND, CRig::kCommandStart);
    const auto codes = EngineCodes();
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(std::vector<std::uint8_t>(codes.begin(), codes.begin() + 2),
              (std::vector<std::uint8_t>{19, 9}));
}

TEST_F(SweepWindowTest, TheVfoSeedsTheRangeAndStartRunsTheSweepThroughTheRig) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    CRig* rig = radio->m_rig;
    // Kept for the rest of the test, so the recording view is used by OpenAnalyzer.
    const auto recorder = UseViewClass(RUNTIME_CLASS(CStepRecorderView));
    CRFAnalyzerView* view = OpenAnalyzer(radio);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsReady());
    // The analyzer sweeps as soon as it opens.
    EXPECT_FALSE(view->IsPaused());
    // Paused first, so the seeded settings are read with no sweep running.
    view->SendMessage(WM_COMMAND, CSweepView::kCommandPause);
    EXPECT_TRUE(view->IsSeeded());
    EXPECT_EQ(view->GetSweepDoc()->m_seeded, CSweepDoc::kSeeded);
    const Parm& settings = view->Settings();
    // 149,900,000 to 150,100,000 Hz at 20,000 Hz gives (150,100,000 − 149,900,000) / 20,000 = 10
    // steps, the count checked below.
    EXPECT_EQ(settings.get(Parm::kStart), 149'900'000u);
    EXPECT_EQ(settings.get(Parm::kEnd), 150'100'000u);
    EXPECT_EQ(settings.get(Parm::kStep), 20'000u);
    EXPECT_EQ(view->StepCount(), 10u);
    EXPECT_EQ(view->GetSweepDoc()->GetObject().radioType(), 42);

    // Start: the squelch opens fully, the engine sweeps at volume 0, the receiver is muted and
    // the sweep's messages come to the view.
    Parm& mutableSettings = view->Settings();
    // A non-zero volume, so the test can see the sweep run at 0 and the pause give 77 back.
    mutableSettings.set(Parm::kVolume, 77);
    mutableSettings.set(Parm::Sweep::kResumeFrequency, 10);
    EngineSim::ClearJournal();
    view->SendMessage(WM_COMMAND, CSweepView::kCommandStart);
    EXPECT_FALSE(view->IsPaused());
    const auto sweeps = EngineSim::Calls("scan_spectrum");
    ASSERT_EQ(sweeps.size(), 1u);
    ASSERT_TRUE(sweeps[0].record.has_value());
    EXPECT_EQ(sweeps[0].record->get(Parm::kVolume), 0);
    EXPECT_EQ(sweeps[0].record->get(Parm::kFrequency), 149'900'000u);
    EXPECT_EQ(sweeps[0].record->get(Parm::Sweep::kSetup108), 0xFF);
    const Radio& model = *rig->m_radio;
    // The squelch sent is the model's minimum squelch converted to device units, which is the
    // fully open squelch.
    EXPECT_EQ(sweeps[0].record->get(Parm::kSquelch),
              model.SquelchToDevice(model.controls().squelch.min));
    EXPECT_EQ(settings.get(Parm::kVolume), 77);
    const auto volumes = EngineSim::Calls("scan_device_set_volume");
    ASSERT_FALSE(volumes.empty());
    EXPECT_EQ(volumes.back().value, 0u);
    EXPECT_EQ(EngineSim::Calls("scan_device_hwnd").back().window, view->GetSafeHwnd());
    // The sweep, the mute, then the sweep's messages to the view, in that order.
    std::vector<std::string_view> order;
    for (const auto& call : EngineSim::Journal()) {
        if (call.function == "scan_spectrum" || call.function == "scan_device_set_volume" ||
            call.function == "scan_device_hwnd") {
            order.push_back(call.function);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string_view>{"scan_spectrum", "scan_device_set_volume",
                                                    "scan_device_hwnd"}));
    // Started twice: nothing more.
    view->SendMessage(WM_COMMAND, CSweepView::kCommandStart);
    EXPECT_EQ(Calls("scan_spectrum"), 1u);
    // Given two command ids, the query answers with the second while the sweep runs and with the
    // first once it is paused, as checked after the pause.
    EXPECT_EQ(view->SendMessage(WM_QUERY_RUN_COMMAND, 27037, 27038), 27038);

    // Pause breaks and stops the sweep, gives the volume back and reads the status.
    EngineSim::ClearJournal();
    view->SendMessage(WM_COMMAND, CSweepView::kCommandPause);
    EXPECT_TRUE(view->IsPaused());
    // Each count covers only the calls made since the journal was cleared just above.
    EXPECT_EQ(Calls("scan_device_break"), 1u);
    EXPECT_EQ(Calls("scan_device_stop"), 1u);
    EXPECT_EQ(EngineSim::Calls("scan_device_set_volume").back().value, 77u);
    EXPECT_EQ(Calls("scan_device_status"), 1u);
    EXPECT_EQ(view->SendMessage(WM_QUERY_RUN_COMMAND, 27037, 27038), 27037);
}

TEST_F(SweepWindowTest, TheBandOpenerSeedsTheVfosBandAndAnEmptyRangeTakesTheFirstBand) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    const auto recorder = UseViewClass(RUNTIME_CLASS(CStepRecorderView));
    // Opened with another opener command and a VFO frequency; the range expected below comes from
    // the same band lookup applied to that frequency.
    CRFAnalyzerView* view = OpenAnalyzer(radio, 27023, 146'520'000);
    ASSERT_NE(view, nullptr);
    Parm expected;
    expected.set(Parm::kFrequency, 146'520'000);
    band found;
    // LocateBand returns 1 when a band holds the frequency; SnapBand then writes that band's start
    // and end into expected.
    ASSERT_EQ(CBandSelect::LocateBand(&expected, &found), 1);
    CBandSelect::SnapBand(&expected, found);
    EXPECT_TRUE(view->IsSeeded());
    EXPECT_EQ(view->Settings().get(Parm::kStart), expected.get(Parm::kStart));
    EXPECT_EQ(view->Settings().get(Parm::kEnd), expected.get(Parm::kEnd));
}

TEST_F(SweepWindowTest, WithNoCurrentRigTheViewFindsItsRigByTheDocumentsName) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    const std::string path = Doc("Receiver.swa");
    SaveSettings(path, 144'000'000, 146'000'000, 12'500);
    const auto recorder = UseViewClass(RUNTIME_CLASS(CStepRecorderView));
    // With no current rig and no opener, the view has only the document's name to find its rig by.
    CRig::s_selection[0] = nullptr;
    radio->m_rig->m_opener = 0;
    AfxGetApp()->OpenDocumentFile(path.c_str());
    PumpUntilIdle();
    auto* frame = dynamic_cast<CRFAnalyzerFrame*>(Main().GetActiveFrame());
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<CRFAnalyzerView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetRig(), radio->m_rig);
    // A rig found by name leaves the file's range as it was read.
    EXPECT_FALSE(view->IsSeeded());
    EXPECT_EQ(view->Settings().get(Parm::kStart), 144'000'000u);
    EXPECT_EQ(view->Settings().get(Parm::kStep), 12'500u);
    // Cleared so that closing does not ask to save.
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
    frame->SendMessage(WM_CLOSE);
    PumpUntilIdle();

    // A document without a range starts on the radio's first band.
    {
        // A document with a radio type but no range at all.
        CSweepDoc doc;
        doc.SetRadioType(42);
        ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    }
    CRig::s_selection[0] = nullptr;
    AfxGetApp()->OpenDocumentFile(path.c_str());
    PumpUntilIdle();
    frame = dynamic_cast<CRFAnalyzerFrame*>(Main().GetActiveFrame());
    ASSERT_NE(frame, nullptr);
    view = dynamic_cast<CRFAnalyzerView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    const std::uint32_t first = view->GetRig()->m_radio->sweepValues().firstBand;
    EXPECT_EQ(view->Settings().get(Parm::kStart), first);
    EXPECT_EQ(view->Settings().get(Parm::kEnd), first + 100'000);
    EXPECT_EQ(view->Settings().get(Parm::kStep), 10'000u);
    // The range filled in differs from what is on disk, so the document is modified; the flag is
    // cleared for the teardown.
    EXPECT_TRUE(view->GetSweepDoc()->IsModified());
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
}

TEST_F(SweepWindowTest, AFailedOpenIsReportedAndTheViewStaysPaused) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    const auto recorder = UseViewClass(RUNTIME_CLASS(CStepRecorderView));
    CRFAnalyzerView* view = OpenAnalyzer(radio);
    ASSERT_NE(view, nullptr);
    view->SendMessage(WM_COMMAND, CSweepView::kCommandPause);
    CRig* rig = view->GetRig();
    rig->CloseDevice();
    ASSERT_FALSE(rig->IsOpen());
    // The next device open fails with this status, and Start must report the failure in a Device
    // Open box.
    EngineSim::FailNextOpen(0x8005);
    EngineSim::ClearJournal();
    hb::win::ExpectBox({"", IDOK, "Device Open"});
    view->SendMessage(WM_COMMAND, CSweepView::kCommandStart);
    EXPECT_TRUE(hb::win::UnmetBoxExpectations().empty());
    EXPECT_TRUE(view->IsPaused());
    EXPECT_EQ(Calls("scan_spectrum"), 0u);
    // The error report keeps who raised the failure, its title, its source, the status and the
    // report type.
    ASSERT_FALSE(hb::tessary::ErrorMessages().empty());
    const auto& report = hb::tessary::ErrorMessages().back();
    EXPECT_EQ(report.who, "Radio");
    EXPECT_EQ(report.title, "Device Open");
    EXPECT_EQ(report.source, "RFAnalyzer");
    EXPECT_GT(report.ref, 0);
    EXPECT_EQ(report.status, 0x8005);
    EXPECT_EQ(report.type, 0x10u);
    EXPECT_EQ(report.reserved, 0);
    // The frame holds no claim on the rig any more.
    CWnd* frame = view->GetParentFrame();
    // A failed open also takes the frame out of the rig's window slots.
    EXPECT_EQ(std::count(rig->m_slots.window.begin(), rig->m_slots.window.end(), frame), 0);
}

TEST_F(SweepWindowTest, StartDoesNothingWhileAnotherWindowHoldsTheAnalyzersClaim) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    const auto recorder = UseViewClass(RUNTIME_CLASS(CStepRecorderView));
    CRFAnalyzerView* view = OpenAnalyzer(radio);
    ASSERT_NE(view, nullptr);
    view->SendMessage(WM_COMMAND, CSweepView::kCommandPause);
    CRig* rig = view->GetRig();
    // This frame gives up its claim, and a plain window takes the analyzer's slot on the rig;
    // AttachView returns 0 when it succeeds.
    rig->DetachView(view->GetParentFrame());
    hb::testkit::TestWindow window;
    CWnd other;
    other.Attach(window.Create());
    ASSERT_EQ(rig->AttachView(CRFAnalyzerView::kTemplateId, &other), 0);
    EngineSim::ClearJournal();
    view->SendMessage(WM_COMMAND, CSweepView::kCommandStart);
    EXPECT_TRUE(view->IsPaused());
    // An empty journal: Start made no engine call at all.
    EXPECT_TRUE(EngineSim::Journal().empty());
    // Pause on a rig that is not open for this window only beeps.
    const std::size_t beeps = hb::win::Beeps().size();
    view->SendMessage(WM_COMMAND, CSweepView::kCommandPause);
    ASSERT_EQ(hb::win::Beeps().size(), beeps + 1);
    EXPECT_EQ(hb::win::Beeps().back(), MB_ICONASTERISK);
    EXPECT_TRUE(EngineSim::Journal().empty());
    // The claim is given back, and the handle is detached from the CWnd before both objects go out
    // of scope.
    rig->DetachView(&other);
    other.Detach();
}

TEST_F(SweepWindowTest, EachReportKindReachesTheViewStepByStep) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    CDocTemplate* analyzer = Template(IDR_SPECTRUM_ANALYZER);
    ASSERT_NE(analyzer, nullptr);
    // The analyzer's template makes the recording view instead.
    struct ViewClass {
        CDocTemplate* t;
        CRuntimeClass* kept;
        ~ViewClass() { t->m_pViewClass = kept; }
    } restore{analyzer, analyzer->m_pViewClass};
    analyzer->m_pViewClass = RUNTIME_CLASS(CStepRecorderView);
    auto* view = dynamic_cast<CStepRecorderView*>(OpenAnalyzer(radio));
    ASSERT_NE(view, nullptr);
    view->SendMessage(WM_COMMAND, CSweepView::kCommandStart);
    const std::uint16_t device = view->GetRig()->m_device;
    // Step i reads i + 1; for example, 149,940,000 Hz gives (40,000 / 20,000) + 1 = 3.
    SweepSim::SetLevelFunction(device, [](std::uint32_t f, std::int64_t) {
        return static_cast<std::uint8_t>((f - 149'900'000) / 20'000 + 1);
    });
    const std::uint32_t count = view->StepCount();

    // Each kind of report must deliver the same ten steps, with the same index, frequency and raw
    // level.
    for (const SweepReport report :
         {SweepReport::Readings, SweepReport::ByteSweeps, SweepReport::Blocks}) {
        SweepSim::SetReport(device, report);
        view->steps.clear();
        SweepSim::RunSteps(device, count);
        PumpUntilIdle();
        ASSERT_EQ(view->steps.size(), count) << static_cast<int>(report);
        for (std::uint32_t i = 0; i < count; ++i) {
            EXPECT_EQ(view->steps[i].index, i);
            EXPECT_EQ(view->steps[i].frequency, 149'900'000u + i * 20'000);
            EXPECT_EQ(view->steps[i].raw, i + 1);
        }
    }
    // Block steps are stamped evenly over the sweep's duration.
    const std::uint64_t perStep = view->steps[1].time - view->steps[0].time;
    EXPECT_GT(perStep, 0u);
    EXPECT_EQ(view->steps[9].time - view->steps[0].time, 9 * perStep);
    // Only one block run set m_blockBusy while the first step was recorded, so the block posted
    // during drawing was sent once.
    EXPECT_EQ(view->reentered, 1);
    // The block's peak: the last step, at the level its trace was given.
    ASSERT_GE(view->peaks.size(), 2u);
    // 149.9 + 9 × 0.02 = 150.08 MHz, the last step, whose raw level of 10 is the highest.
    EXPECT_DOUBLE_EQ(view->peaks[view->peaks.size() - 2], 150.08);
    EXPECT_EQ(view->peaks.back(), view->steps[9].level);
    EXPECT_LT(view->peaks.back(), 0);
}

TEST_F(SweepWindowTest, BytesAndBlocksAreReadWithinTheirBounds) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    CDocTemplate* analyzer = Template(IDR_SPECTRUM_ANALYZER);
    struct ViewClass {
        CDocTemplate* t;
        CRuntimeClass* kept;
        ~ViewClass() { t->m_pViewClass = kept; }
    } restore{analyzer, analyzer->m_pViewClass};
    analyzer->m_pViewClass = RUNTIME_CLASS(CStepRecorderView);
    auto* view = dynamic_cast<CStepRecorderView*>(OpenAnalyzer(radio));
    ASSERT_NE(view, nullptr);
    view->SendMessage(WM_COMMAND, CSweepView::kCommandStart);
    view->steps.clear();

    // Fewer bytes than steps: only those are read.
    std::vector<std::uint8_t> three = {5, 9, 7};
    // wParam carries the count of bytes and lParam a pointer to them; three bytes give three
    // steps, the second reading 9.
    view->SendMessage(WM_SPAN_SWEEP, three.size(), reinterpret_cast<LPARAM>(three.data()));
    ASSERT_EQ(view->steps.size(), 3u);
    EXPECT_EQ(view->steps[1].raw, 9u);

    // A block of 5, 9, 9, 7 peaks at 9 on its second step; one of 0 steps shows nothing.
    const std::uint16_t device = view->GetRig()->m_device;
    Parm& settings = view->Settings();
    view->SendMessage(WM_COMMAND, CSweepView::kCommandPause);
    // 149,900,000 to 149,980,000 Hz at 20,000 Hz is 80,000 / 20,000 = 4 steps.
    settings.set(Parm::kEnd, 149'980'000); // four steps
    view->SendMessage(WM_COMMAND, CSweepView::kCommandStart);
    const std::uint8_t levels[] = {5, 9, 9, 7};
    SweepSim::SetLevelFunction(
        device, [&](std::uint32_t f, std::int64_t) { return levels[(f - 149'900'000) / 20'000]; });
    SweepSim::SetReport(device, SweepReport::Blocks);
    view->peaks.clear();
    view->steps.clear();
    SweepSim::RunSteps(device, 4);
    PumpUntilIdle();
    ASSERT_EQ(view->peaks.size(), 2u);
    ASSERT_EQ(view->steps.size(), 4u);
    // 149.92 MHz is the second step. The third step ties at 9, yet the peak is reported at the
    // earlier step.
    EXPECT_DOUBLE_EQ(view->peaks[0], 149.92);
    EXPECT_EQ(view->peaks[1], view->steps[1].level);
    // Whatever size the block took, the view keeps a buffer of at least 64 bytes.
    EXPECT_GE(view->BlockBuffer().size(), 64u);
}

TEST_F(SweepWindowTest, ANameThatNoRadioHasAsksForTheRadioAndTheFileIsRemembered) {
    Radios(kTwoRadios, {{"Receiver", 42}, {"Tracker", 17}});
    ChooseRow(0);
    CRadioFrame* radio = Opened();
    ASSERT_NE(radio, nullptr);
    const std::string path = Doc("Elsewhere.swa");
    SaveSettings(path, 144'000'000, 146'000'000, 12'500);
    const auto recorder = UseViewClass(RUNTIME_CLASS(CStepRecorderView));
    // No current rig and no opener, and the file's name matches no radio, so a Select Radio box is
    // shown. The row chosen just before is the one that box takes.
    CRig::s_selection[0] = nullptr;
    radio->m_rig->m_opener = 0;
    ChooseRow(0);
    CRFAnalyzerView* view = OpenFile(path);
    ASSERT_NE(view, nullptr);
    CString typeName;
    Template(CRFAnalyzerView::kTemplateId)->GetDocString(typeName, CDocTemplate::regFileTypeName);
    ASSERT_FALSE(hb::afx::ModalLog().empty());
    // The box's caption carries the analyzer template's file-type name.
    EXPECT_EQ(hb::afx::ModalLog().back().caption, "Select Radio - " + typeName.str());
    EXPECT_EQ(view->GetRig(), radio->m_rig);
    // Not seeded: the file is the radio's analyzer file, and a document of the radio's type
    // stays as it was read.
    EXPECT_EQ(CScanApp::GetScanApp()
                  ->GetProfileStringA(radio->m_rig->m_section, "SpectrumAnalyzerFile", "")
                  .str(),
              path);
    EXPECT_EQ(view->Settings().get(Parm::kStart), 144'000'000u);
    EXPECT_FALSE(view->GetSweepDoc()->IsModified());
}

TEST_F(SweepWindowTest, ADocumentOfAnotherRadiosTypeKeepsItsType) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    const std::string path = Doc("Receiver.swa");
    // Saved for radio type 115, not the receiver's 42.
    SaveSettings(path, 7'000'000, 7'200'000, 1'000, 115);
    const auto recorder = UseViewClass(RUNTIME_CLASS(CStepRecorderView));
    CRig::s_selection[0] = radio->m_rig;
    radio->m_rig->m_opener = 0;
    CRFAnalyzerView* view = OpenFile(path);
    ASSERT_NE(view, nullptr);
    // The type read from the file is kept, and the document is left unmodified.
    EXPECT_EQ(view->GetSweepDoc()->GetObject().radioType(), 115);
    EXPECT_FALSE(view->GetSweepDoc()->IsModified());
}

TEST_F(SweepWindowTest, ARangeThatIsBackwardsOrHasNoStepStartsOnTheFirstBand) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    const auto recorder = UseViewClass(RUNTIME_CLASS(CStepRecorderView));
    const std::string path = Doc("Receiver.swa");
    // A backwards range, a range whose start equals its end, and a range with no step.
    const std::array<std::array<std::uint32_t, 3>, 3> ranges = {{
        {146'000'000, 145'000'000, 12'500},
        {146'000'000, 146'000'000, 12'500},
        {144'000'000, 146'000'000, 0},
    }};
    for (const auto& [start, end, step] : ranges) {
        SaveSettings(path, start, end, step);
        CRig::s_selection[0] = radio->m_rig;
        radio->m_rig->m_opener = 0;
        CRFAnalyzerView* view = OpenFile(path);
        ASSERT_NE(view, nullptr);
        ExpectFirstBand(view);
        // Cleared so the close asks nothing before the next range is saved over the same file.
        view->GetSweepDoc()->SetModifiedFlag(FALSE);
        FrameOf(view)->SendMessage(WM_CLOSE);
        PumpUntilIdle();
    }
}

TEST_F(SweepWindowTest, AFailedStatusReadSeedsTheFirstBand) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    const auto recorder = UseViewClass(RUNTIME_CLASS(CStepRecorderView));
    // When the status read at opening fails, the view seeds the first band, and the new document
    // stays unmodified.
    EngineSim::FailNext("scan_device_status", 0x8005);
    CRFAnalyzerView* view = OpenAnalyzer(radio);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsSeeded());
    ExpectFirstBand(view, false);
}

TEST_F(SweepWindowTest, StartAndPauseDoNothingBeforeTheViewIsReady) {
    CStepRecorderView* view = RecordingAnalyzer();
    ASSERT_NE(view, nullptr);
    view->SendMessage(WM_COMMAND, CSweepView::kCommandPause);
    // Paused first, then marked unready. With the rig detached, a Pause would otherwise beep.
    view->Unready();
    // Not even the beep of a pause without the rig.
    view->GetRig()->DetachView(view->GetParentFrame());
    PumpUntilIdle();
    EngineSim::ClearJournal();
    const std::size_t beeps = hb::win::Beeps().size();
    view->SendMessage(WM_COMMAND, CSweepView::kCommandStart);
    EXPECT_TRUE(view->IsPaused());
    view->SendMessage(WM_COMMAND, CSweepView::kCommandPause);
    EXPECT_TRUE(EngineSim::Journal().empty());
    EXPECT_EQ(hb::win::Beeps().size(), beeps);
}

TEST_F(SweepWindowTest, WithoutAStepEveryReadingIsTheFirstAndReadingsPastTheTracesAreDropped) {
    CStepRecorderView* view = RecordingAnalyzer();
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->IsPaused());
    const std::uint32_t start = view->Settings().get(Parm::kStart);
    const auto reading = [view](std::uint32_t frequency) {
        SpanPoint point;
        point.set(SpanPoint::kFrequency, frequency);
        view->ProcessSweepPoint(point);
    };
    // With no step, each reading is given index 0, even one 60,000 Hz above the start.
    view->Settings().set(Parm::kStep, 0);
    reading(start);
    reading(start + 60'000);
    ASSERT_EQ(view->steps.size(), 2u);
    EXPECT_EQ(view->steps[1].index, 0u);

    view->Settings().set(Parm::kStep, 20'000);
    view->steps.clear();
    // At 20,000 Hz, step 9 is recorded, while the readings at steps 10 and 30 lie past the view's
    // traces and are dropped.
    reading(start + 9 * 20'000);
    reading(start + 10 * 20'000);
    reading(start + 30 * 20'000);
    ASSERT_EQ(view->steps.size(), 1u);
    EXPECT_EQ(view->steps[0].index, 9u);
}

TEST_F(SweepWindowTest, ABlockOfNoStepsShowsNothingButKeepsItsBuffer) {
    CStepRecorderView* view = RecordingAnalyzer();
    ASSERT_NE(view, nullptr);
    view->SendMessage(WM_COMMAND, CSweepView::kCommandPause);
    CRig* rig = view->GetRig();
    rig->CloseDevice();
    // The engine gives this rig's section a CEmptyBlockDevice, so the reopen on Start talks to it.
    EngineSim::UseDevice(rig->m_section.str(),
                         [] { return std::make_unique<CEmptyBlockDevice>(); });
    view->SendMessage(WM_COMMAND, CSweepView::kCommandStart);
    ASSERT_FALSE(view->IsPaused());
    view->steps.clear();
    view->peaks.clear();
    // One block arrives, but its header holds no steps, so nothing is folded and no peak is shown.
    view->SendMessage(WM_SPAN_BLOCK, 0, 0);
    EXPECT_TRUE(view->steps.empty());
    EXPECT_TRUE(view->peaks.empty());
    // The buffer is sized by the device's SweepBlockSize, and its header records that same size.
    ASSERT_EQ(view->BlockBuffer().size(), SpanBlockHeader::kSize + 4);
    SpanBlockHeader header;
    std::memcpy(header.data(), view->BlockBuffer().data(), SpanBlockHeader::kSize);
    EXPECT_EQ(header.get(SpanBlockHeader::kBufferSize), SpanBlockHeader::kSize + 4);
}

TEST_F(SweepWindowTest, TheFrameResumesOnlyADisplayThatWasRunning) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    CRFAnalyzerView* view = OpenAnalyzer(radio);
    ASSERT_NE(view, nullptr);
    CRFAnalyzerFrame* frame = FrameOf(view);
    view->SendMessage(WM_COMMAND, CSweepView::kCommandStart);
    frame->SendMessage(WM_COMMAND, CSweepView::kCommandPause);
    EXPECT_TRUE(view->IsPaused());
    // The frame's Start resumes the view because the frame's Pause found it running.
    frame->SendMessage(WM_COMMAND, CSweepView::kCommandStart);
    EXPECT_FALSE(view->IsPaused());

    // Two stops: the second finds it paused, so the start leaves it so.
    frame->SendMessage(WM_COMMAND, CSweepView::kCommandPause);
    frame->SendMessage(WM_COMMAND, CSweepView::kCommandPause);
    frame->SendMessage(WM_COMMAND, CSweepView::kCommandStart);
    EXPECT_TRUE(view->IsPaused());
}

TEST_F(SweepWindowTest, TheRecorderDocksWithTheRigsLoggerAndLeavesWithTheWindow) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    CRig* rig = radio->m_rig;
    CRFAnalyzerView* view = OpenAnalyzer(radio);
    ASSERT_NE(view, nullptr);
    CRFAnalyzerFrame* frame = FrameOf(view);
    // A rig whose logger is the radio window's keeps it: here it has none.
    CRig::DetachAudioLog(rig->m_audio_log);
    ASSERT_EQ(rig->m_audio_log, nullptr);
    frame->CreateAudioRack();
    ASSERT_NE(frame->m_rack, nullptr);
    EXPECT_EQ(frame->m_rack->m_pDockSite, frame);
    EXPECT_EQ(frame->m_rack->m_rig, rig);
    // The rack is docked in the frame and is now the rig's logger. Closing the frame clears the
    // logger and the frame's slot.
    EXPECT_EQ(rig->m_audio_log, static_cast<CAudioLog*>(frame->m_rack));
    frame->SendMessage(WM_CLOSE);
    PumpUntilIdle();
    EXPECT_EQ(rig->m_audio_log, nullptr);
    EXPECT_EQ(std::count(rig->m_slots.window.begin(), rig->m_slots.window.end(), frame), 0);
}

TEST_F(SweepWindowTest, SettingsSurviveAFileAndADamagedFileIsRefused) {
    Radios(kReceiverOnly, {{"Receiver", 42}});
    const std::string path = Doc("Receiver.swa");
    {
        CSweepDoc doc;
        doc.SetRadioType(42);
        // A non-default alert sound, so that its round trip through the file can be checked.
        doc.GetObject().setAlertSound(3);
        doc.GetParm().set(Parm::kStart, 144'000'000);
        doc.GetParm().set(Parm::kEnd, 146'000'000);
        doc.GetParm().set(Parm::kStep, 12'500);
        ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    }
    CSweepDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path.c_str()));
    EXPECT_EQ(reopened.GetObject().radioType(), 42);
    EXPECT_EQ(reopened.GetObject().alertSound(), 3);
    EXPECT_EQ(reopened.GetParm().get(Parm::kStart), 144'000'000u);
    EXPECT_EQ(reopened.GetParm().get(Parm::kEnd), 146'000'000u);
    EXPECT_EQ(reopened.GetParm().get(Parm::kStep), 12'500u);
    ASSERT_NE(reopened.GetRadio(), nullptr);
    EXPECT_EQ(reopened.GetRadio()->RadioTypeCode(), 42);

    // Damaged on disk: refused with the normal open failure, the settings kept.
    std::FILE* file = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(file, nullptr);
    // One byte is overwritten in place, so the file no longer reads back as a sweep document.
    std::fseek(file, 40, SEEK_SET);
    std::fputc(0x5A, file);
    std::fclose(file);
    hb::win::ExpectBox({"", IDOK, ""});
    EXPECT_FALSE(reopened.OnOpenDocument(path.c_str()));
    // The refused open leaves the settings that were read before.
    EXPECT_EQ(reopened.GetParm().get(Parm::kStart), 144'000'000u);

    // An intact file of another kind of object: the same refusal, saying what it should hold.
    Group group;
    // A Group saved in the same file format; it reads back whole, but it is not sweep settings.
    ASSERT_TRUE(File(path, &group).save());
    hb::win::ExpectBox({"does not hold sweep settings", IDOK, ""});
    EXPECT_FALSE(reopened.OnOpenDocument(path.c_str()));
    EXPECT_TRUE(hb::win::UnmetBoxExpectations().empty());
    EXPECT_EQ(reopened.GetParm().get(Parm::kStart), 144'000'000u);
}

TEST_F(SweepWindowTest, TheUnusedSweepDocumentsAreMadeByName) {
    // Both are created by class name through their runtime classes, and unique_ptr deletes them.
    std::unique_ptr<CObject> scope(CRuntimeClass::CreateObject("CScopeDoc"));
    std::unique_ptr<CObject> span(CRuntimeClass::CreateObject("CSpanDoc"));
    EXPECT_NE(dynamic_cast<CScopeDoc*>(scope.get()), nullptr);
    EXPECT_NE(dynamic_cast<CSpanDoc*>(span.get()), nullptr);
    EXPECT_TRUE(scope->IsKindOf(RUNTIME_CLASS(CDocument)));
}

TEST_F(SweepWindowTest, ClosingAnAnalyzerOrBandScopeLeftAloneAsksNothing) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    // A new document takes the radio's type and a range of its own; neither is the user's change,
    // and an unexpected "Save changes" box fails the test.
    for (const UINT opener : {27022U, 27024U}) {
        SCOPED_TRACE(opener);
        // Each opener makes a new sweep window. The two seconds let its timers run before the
        // close.
        radio->SendMessage(WM_COMMAND, opener);
        PumpUntilIdle();
        AdvanceAndPump(2000);
        CFrameWnd* sweep = Main().GetActiveFrame();
        ASSERT_NE(sweep, radio);
        CDocument* doc = sweep->GetActiveDocument();
        ASSERT_NE(doc, nullptr);
        const std::string path = doc->GetPathName().str();
        // Not modified, so the close shows no Save box, and the file named by the path must not
        // have been written.
        EXPECT_FALSE(doc->IsModified());
        sweep->SendMessage(WM_CLOSE);
        PumpUntilIdle();
        EXPECT_EQ(Main().GetActiveFrame(), radio);
        // Nor is a file written that the user never asked for.
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
    }
}

} // namespace
} // namespace hb::app::test
