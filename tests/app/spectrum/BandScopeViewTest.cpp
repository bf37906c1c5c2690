// The band scope on the simulated receiver: its sweep and traces, hold and tune, marks, range
// controls, knobs and selectors, and the settings it keeps.
#include "audio/AudioRack.h"
#include "platform/afx/EventSinkMap.h"
#include "platform/afx/ModalScript.h"
#include "platform/engine/EngineApi.h"
#include "platform/engine/SweepSim.h"
#include "platform/instruments/Dispids.h"
#include "platform/instruments/Gestures.h"
#include "platform/instruments/Instrument.h"
#include "platform/records/PrivateMessages.h"
#include "platform/tessary/app/LogControls.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/app/SweepDoc.h"
#include "platform/tessary/audio/AudioCalls.h"
#include "platform/tessary/model/File.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/SweepSettings.h"
#include "platform/tessary/model/TimeFunctions.h"
#include "platform/win/core/Hooks.h"
#include "resources/BandScopeIds.h"
#include "spectrum/RFBandScopeView.h"
#include "tests/app/spectrum/SweepFixture.h"

#include <algorithm>
#include <cmath>

namespace hb::app::test {
namespace {

using hb::engine::SweepReport;
using hb::engine::SweepSim;
using hb::records::Parm;

// The band scope with readings taken at their raw value as levels, so that a test chooses them.
class CRawLevelScope : public CRFBandScopeView {
    // DECLARE_DYNCREATE pairs with IMPLEMENT_DYNCREATE below. Together they let
    // RUNTIME_CLASS(CRawLevelScope) stand in a document template's view class, so the framework
    // creates this class when OpenRaw opens a scope.
    DECLARE_DYNCREATE(CRawLevelScope)

public:
    // Levels count up from the floor: raw 10 is 10 dB above it; an empty point lies on it.
    std::int16_t ConvertLevel(std::uint32_t raw, std::uint16_t kind) override {
        // Before the traces exist the floor is taken as 0. With the receiver's floor of -127, kind
        // 1 and raw 40 give -87, and kind 0 gives -127 whatever the raw value.
        const int floor = Traces() != nullptr ? Traces()->Floor() : 0;
        return static_cast<std::int16_t>(kind == 0 ? floor : floor + static_cast<int>(raw));
    }
    // Builds one sweep point for step `index` and passes it through the view's own
    // ProcessSweepPoint. The frequency is start + index × step, so start 146,000,000 and step
    // 25,000 put index 5 at 146,125,000. The tests expect the returned level to be clipped to the
    // ceiling, and to be 0 while paused.
    std::int16_t Reading(std::uint32_t index, int above, bool active = false) {
        SpanPoint point;
        // Stamped with the current time, so the timer's ageing sees the point as fresh. The
        // fast-mode test relies on this when step 1 survives a tick that empties step 0.
        point.set(SpanPoint::kTime, GetLongTimeNow());
        point.set(SpanPoint::kFrequency,
                  Settings().get(Parm::kStart) + index * Settings().get(Parm::kStep));
        point.set(SpanPoint::kRawLevel, static_cast<std::uint32_t>(above));
        // Any non-zero kind makes ConvertLevel add the raw value to the floor instead of returning
        // the floor.
        point.set(SpanPoint::kLevelKind, 1);
        // The activity flag is set only when the caller asks for it. The fast-mode test passes
        // true so that the view fills the steps skipped between two readings.
        point.set(SpanPoint::kFlags, active ? SpanPoint::kFlagActivity : 0);
        return ProcessSweepPoint(point);
    }
    // Sets both hold fields to one timer reading. The time-out test passes scan_timer_read(), so
    // the held sweep's age counts from that moment.
    void Hold(std::uint32_t now) {
        m_holdTime = now;
        m_holdStart = now;
    }
};
IMPLEMENT_DYNCREATE(CRawLevelScope, CRFBandScopeView)

class BandScopeViewTest : public SweepFixture {
protected:
    // Tunes the VFO first, but only when the rig has a non-zero device. It then sends the opener
    // command to the radio frame and pumps until idle. The view is dug out of whichever frame is
    // then active, and the result is null if that frame or its view is of another type.
    CRFBandScopeView* OpenScope(CRadioFrame* radio, UINT opener = 27024,
                                std::uint32_t frequency = 146'000'000) {
        if (radio->m_rig->m_device != 0) {
            Parm vfo;
            vfo.set(Parm::kFrequency, frequency);
            radio->m_rig->VfoFastWrite(&vfo);
        }
        // The command is sent rather than posted, but the frame it opens may still queue work.
        // PumpUntilIdle lets that finish before the active frame is read.
        radio->SendMessage(WM_COMMAND, opener);
        PumpUntilIdle();
        auto* frame = dynamic_cast<CRFAnalyzerFrame*>(Main().GetActiveFrame());
        return frame != nullptr ? dynamic_cast<CRFBandScopeView*>(frame->GetActiveView()) : nullptr;
    }
    // Swaps the scope template's view class for the raw-level class only around the one open. The
    // class is put back even when the open yields null, since nothing returns early, so later
    // OpenScope calls again create the plain view.
    CRawLevelScope* OpenRaw(CRadioFrame* radio) {
        CDocTemplate* scope = Template(CRFBandScopeView::kTemplateId);
        CRuntimeClass* kept = scope->m_pViewClass;
        scope->m_pViewClass = RUNTIME_CLASS(CRawLevelScope);
        auto* view = dynamic_cast<CRawLevelScope*>(OpenScope(radio));
        scope->m_pViewClass = kept;
        return view;
    }
    static CScanApp& ScanApp() { return *CScanApp::GetScanApp(); }
    // Reads an integer from the view's own profile section, with -1 when the key is absent. A test
    // can thus tell a stored 0 from a key that was never written.
    static int Key(CRFBandScopeView* view, const char* key) {
        return ScanApp().GetProfileIntA(view->Section(), key, -1);
    }
    template <class T>
    static T* Control(CRFBandScopeView* view, UINT id) {
        return dynamic_cast<T*>(view->GetDlgItem(static_cast<int>(id)));
    }
    // Raises control event `event` at the child window with an empty argument list. The event
    // numbers (2, 10, 11, 18, 53, …) are the ones each control uses, as the tests below show.
    static void Fire(CRFBandScopeView* view, UINT id, long event) {
        std::vector<hb::afx::EventArg> none;
        hb::afx::FireEvent(view->GetDlgItem(static_cast<int>(id))->GetSafeHwnd(), event, none);
    }
    // Scans the rig's audio log from newest to oldest for a call whose text starts with "On" and
    // contains "Status(", and returns the first match. The result is empty when no such call was
    // logged.
    static std::string LastFeed(CRig* rig) {
        const auto calls = hb::tessary::AudioCallsOf(rig->GetAudioLog());
        for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
            if (call->rfind("On", 0) == 0 && call->find("Status(") != std::string::npos) {
                return *call;
            }
        }
        return {};
    }
    // The range set while paused, then the sweep set up again and started.
    static void Range(CRFBandScopeView* view, std::uint32_t start, std::uint32_t end,
                      std::uint32_t step) {
        // The pause comes first, so the three values written straight into Settings are not acted
        // on mid-sweep. The restart command is where they are checked, put in order and counted,
        // as the set-up test shows.
        view->SendMessage(WM_COMMAND, CSweepView::kCommandPause);
        view->Settings().set(Parm::kStart, start);
        view->Settings().set(Parm::kEnd, end);
        view->Settings().set(Parm::kStep, step);
        view->SendMessage(WM_COMMAND, ID_SCOPE_RESTART);
    }
};

TEST_F(BandScopeViewTest, TheReceiversScopeRunsFillsItsTracesAndTellsTheLoggerWhatItDoes) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    CRig* rig = radio->m_rig;
    CRFBandScopeView* view = OpenScope(radio);
    ASSERT_NE(view, nullptr);
    // The document and the plot carry the same title. Section() names the profile section that
    // Key() reads.
    EXPECT_EQ(view->GetSweepDoc()->GetTitle(), "RF Band Scope - Receiver");
    EXPECT_EQ(view->Plot().Title(), "RF Band Scope - Receiver");
    EXPECT_EQ(view->Section(), "Receiver_RFBandScope");
    EXPECT_FALSE(view->IsPaused());
    auto* lamp = Control<CiLedRectangleX>(view, IDC_SWEEP_RUN_LAMP);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->GetCaption(), "Running");
    ASSERT_NE(rig->GetAudioLog(), nullptr);
    // The newest status call logged while running ends with ", 1)". Later ticks change that last
    // argument to 8 and then 2.
    EXPECT_EQ(LastFeed(rig).back(), ')');
    EXPECT_NE(LastFeed(rig).find(", 1)"), std::string::npos) << LastFeed(rig);

    // StepCount is the number of frequency steps in the current range. Channel 0 of the plot is
    // sized to exactly that many points.
    const auto count = static_cast<int>(view->StepCount());
    ASSERT_GT(count, 1);
    EXPECT_EQ(view->Plot().Channel(0).Capacity(), count);
    const std::uint16_t device = rig->m_device;
    // Each of the three report forms is run over one full sweep. After each one, every channel
    // must hold `count` points, so no form may leave a channel short.
    for (const SweepReport report :
         {SweepReport::Readings, SweepReport::ByteSweeps, SweepReport::Blocks}) {
        SweepSim::SetReport(device, report);
        SweepSim::RunSteps(device, static_cast<std::uint32_t>(count));
        PumpUntilIdle();
        for (int channel = 0; channel < BandScopePlot::kChannels; ++channel) {
            EXPECT_EQ(view->Plot().Channel(channel).Count(), count) << static_cast<int>(report);
        }
    }
    const auto* traces = view->Traces();
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        EXPECT_LE(traces->Minimum()[at], traces->Maximum()[at]);
        // With no step marked, channel 3 sits one below the floor at every step. The mark test
        // shows a marked step showing the maximum there instead.
        EXPECT_EQ(view->Plot().Channel(3).YAt(i), traces->Floor() - 1);
    }

    // The first tick docks a recorder; each tick tells the logger whether to record.
    auto* frame = FrameOf(view);
    EXPECT_EQ(frame->m_rack, nullptr);
    // The first timer tick docks a recorder in the frame's m_rack and changes the status feed to
    // ", 8)".
    AdvanceAndPump(CRFBandScopeView::kTimerPeriod);
    EXPECT_NE(frame->m_rack, nullptr);
    EXPECT_NE(LastFeed(rig).find(", 8)"), std::string::npos) << LastFeed(rig);
    auto* record = Control<CiSwitchSliderX>(view, IDC_SCOPE_RECORD);
    ASSERT_NE(record, nullptr);
    // A user move of the record switch sets the record bit in the switch bits. The next tick then
    // reports ", 2)".
    ASSERT_TRUE(hb::instruments::UserSetPosition(record->GetSafeHwnd(), 1));
    EXPECT_NE(view->Settings().get(Parm::Sweep::kSwitchBits) & Parm::Sweep::kSwitchRecord, 0);
    AdvanceAndPump(CRFBandScopeView::kTimerPeriod);
    EXPECT_NE(LastFeed(rig).find(", 2)"), std::string::npos) << LastFeed(rig);

    // The display mode is kept and the scheme applied again.
    auto* display = Control<CiSwitchSliderX>(view, IDC_SCOPE_DISPLAY_MODE);
    ASSERT_NE(display, nullptr);
    // Moving the display-mode switch writes DisplayMode 1 to the profile. The colour scheme is
    // written alongside it, as 0.
    ASSERT_TRUE(hb::instruments::UserSetPosition(display->GetSafeHwnd(), 1));
    EXPECT_EQ(Key(view, "DisplayMode"), 1);
    EXPECT_EQ(Key(view, "ColorScheme"), 0);
    // Seeded from the radio window: the scope names no file of its own when it closes.
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
    frame->SendMessage(WM_CLOSE);
    PumpUntilIdle();
    // A scope seeded from the radio window writes no BandScopeFile, so the default "none" comes
    // back.
    EXPECT_EQ(ScanApp().GetProfileStringA("Receiver", "BandScopeFile", "none"), "none");
}

TEST_F(BandScopeViewTest, ReadingsAreHeldToTheLevelRangeAndAPausedViewTakesNone) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    CRawLevelScope* view = OpenRaw(radio);
    ASSERT_NE(view, nullptr);
    const int floor = view->Traces()->Floor();
    const int ceiling = view->Traces()->Ceiling();
    // The receiver's level floor is -127, so the levels in this test are -127 plus the raw value,
    // clipped at the ceiling.
    EXPECT_EQ(floor, -127);
    // 146.000 to 146.250 MHz in 25 kHz steps is 250,000 / 25,000 = 10 steps, indexes 0 to 9.
    Range(view, 146'000'000, 146'250'000, 25'000);
    ASSERT_EQ(view->StepCount(), 10u);
    // A reading at index 5 fills channel 0 up to and including that step, giving 6 points. Index
    // 4, which had no reading, shows the floor on channel 1. Channel 4 stays one below the floor
    // because step 5 is not marked.
    EXPECT_EQ(view->Reading(5, 40), floor + 40);
    EXPECT_EQ(view->Plot().Channel(0).Count(), 6);
    EXPECT_EQ(view->Plot().Channel(1).YAt(4), floor);
    EXPECT_EQ(view->Plot().Channel(2).YAt(5), floor + 40);
    EXPECT_EQ(view->Plot().Channel(4).YAt(5), floor - 1);
    // 500 above the floor is past the ceiling, so both the returned level and the maximum are
    // clipped to the ceiling. The minimum keeps the earlier floor + 40.
    EXPECT_EQ(view->Reading(5, 500), ceiling);
    EXPECT_EQ(view->Traces()->Maximum()[5], ceiling);
    EXPECT_EQ(view->Traces()->Minimum()[5], floor + 40);
    // Past the traces: the level still comes back.
    EXPECT_EQ(view->Reading(20, 30), floor + 30);
    EXPECT_EQ(view->Plot().Channel(0).Count(), 6);
    view->SendMessage(WM_COMMAND, ID_SCOPE_PAUSE);
    // While paused the view returns 0 and leaves the traces alone, so signal[5] still holds the
    // earlier ceiling.
    EXPECT_EQ(view->Reading(5, 30), 0);
    EXPECT_EQ(view->Traces()->Signal()[5], ceiling);
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
}

TEST_F(BandScopeViewTest, FastModeFillsSkippedStepsAndTheTimerEmptiesOnlyOldOnes) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    CRawLevelScope* view = OpenRaw(radio);
    ASSERT_NE(view, nullptr);
    const std::uint16_t device = view->GetRig()->m_device;
    // Nothing on the air: in fast mode the radio reports nothing of its own.
    SweepSim::SetLevelFunction(device, [](std::uint32_t, std::int64_t) { return 0; });
    Range(view, 146'000'000, 146'250'000, 25'000);
    auto* fast = Control<CiSwitchSliderX>(view, IDC_SCOPE_FAST_MODE);
    ASSERT_NE(fast, nullptr);
    // One user move of the fast-mode switch stores FastMode 1 in the profile, sets the fast flag,
    // and marks the document modified. The sweep keeps running.
    ASSERT_TRUE(hb::instruments::UserSetPosition(fast->GetSafeHwnd(), 1));
    EXPECT_EQ(Key(view, "FastMode"), 1);
    EXPECT_NE(view->Settings().get(Parm::Sweep::kFlags) & Parm::Sweep::kFlagFastMode, 0);
    EXPECT_TRUE(view->GetSweepDoc()->IsModified());
    ASSERT_FALSE(view->IsPaused());
    ASSERT_EQ(view->StepCount(), 10u);
    const int floor = view->Traces()->Floor();

    // A reading at index 3 fills channel 0 through step 3, giving 4 points.
    view->Reading(3, 50, true);
    EXPECT_EQ(view->Plot().Channel(0).Count(), 4);
    // Jumping from 3 to 7 leaves steps 4, 5 and 6 skipped. In fast mode they are set to the floor
    // and stamped with the current time, as if read empty.
    view->Reading(7, 50, true);
    for (const std::size_t skipped : {4u, 5u, 6u}) {
        EXPECT_EQ(view->Traces()->Signal()[skipped], floor);
        EXPECT_EQ(view->Traces()->Stamps()[skipped], GetLongTimeNow());
    }
    // Going from 8 to 2 wraps around the end of the range, so steps 9 and 0 are filled with the
    // floor. The last index becomes 2.
    view->Reading(8, 50, true);
    view->Reading(2, 50, true);
    EXPECT_EQ(view->Traces()->LastIndex(), 2u);
    EXPECT_EQ(view->Traces()->Signal()[9], floor);
    EXPECT_EQ(view->Traces()->Signal()[0], floor);

    // A byte sweep is stamped as it comes: the next tick keeps it, one past the time-out not.
    std::vector<std::uint8_t> bytes(10, 60);
    // wParam carries the byte count and lParam the address of the bytes. The view takes one byte
    // per step, and each of the ten becomes floor + 60.
    view->SendMessage(WM_SPAN_SWEEP, bytes.size(), reinterpret_cast<LPARAM>(bytes.data()));
    AdvanceAndPump(CRFBandScopeView::kTimerPeriod);
    EXPECT_EQ(
        std::count(view->Traces()->Signal().begin(), view->Traces()->Signal().end(), floor + 60),
        10);
    view->Reading(1, 70);
    // The 1,900 ms advance ages step 0's byte-sweep stamp out, so step 0 is emptied back to the
    // floor. Step 1's newer reading of floor + 70 stays. Emptying touches only the signal:
    // maximum[0] keeps floor + 60.
    AdvanceAndPump(1'900);
    EXPECT_EQ(view->Traces()->Signal()[0], floor);
    EXPECT_EQ(view->Traces()->Signal()[1], floor + 70);
    EXPECT_EQ(view->Traces()->Maximum()[0], floor + 60);
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
}

// The receiver with a step rule that lets a step of 0 through.
class CZeroStepRadio : public Radio {
public:
    using Radio::Radio;
    // Returns the requested step unchanged, so a step of 0 reaches the view's own set-up instead
    // of being replaced by the radio.
    std::uint32_t SweepStep(std::uint32_t step, std::uint32_t) const override { return step; }
};

TEST_F(BandScopeViewTest, TheSetUpCountsStepsSetsTheTimeOutAndRefusesARangeTheRadioCannotSweep) {
    const hb::records::RadioModel model = *hb::records::FindRadioModel(42);
    // Only type 42 gets the zero-step radio; every other type gets null. The lambda holds `model`
    // by reference, and the factory is reset before the test ends.
    hb::tessary::SetRadioFactory([&model](std::uint8_t type) -> std::unique_ptr<Radio> {
        return type == 42 ? std::make_unique<CZeroStepRadio>(model) : nullptr;
    });
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    CRFBandScopeView* view = OpenScope(radio);
    ASSERT_NE(view, nullptr);
    // 2 MHz in 20 kHz steps is 100 steps, with a time-out of 40,000,000. The x axis is in MHz: it
    // starts 5 kHz below 144 and spans the 2 MHz range.
    Range(view, 144'000'000, 146'000'000, 20'000);
    EXPECT_EQ(view->StepCount(), 100u);
    EXPECT_EQ(view->Traces()->TimeOut(), 40'000'000);
    EXPECT_DOUBLE_EQ(view->Plot().XAxis().Min(), 144.0 - 0.005);
    EXPECT_DOUBLE_EQ(view->Plot().XAxis().Span(), 2.0);
    Range(view, 144'000'000, 144'800'000, 20'000);
    // At 40 steps (800 kHz / 20 kHz) the time-out is 20,000,000.
    EXPECT_EQ(view->Traces()->TimeOut(), 20'000'000);
    Range(view, 144'000'000, 144'810'000, 20'000);
    // 810 kHz / 20 kHz is 40.5, counted as 41: a partial step at the end still gets a step.
    EXPECT_EQ(view->StepCount(), 41u);
    // With a step of 0 the view uses 5,000 Hz instead, so 100 kHz becomes 100,000 / 5,000 = 20
    // steps.
    Range(view, 144'000'000, 144'100'000, 0);
    EXPECT_EQ(view->Settings().get(Parm::kStep), 5'000u);
    EXPECT_EQ(view->StepCount(), 20u);
    // Start and end swapped are put in order.
    Range(view, 145'000'000, 144'000'000, 25'000);
    EXPECT_EQ(view->Settings().get(Parm::kStart), 144'000'000u);
    EXPECT_EQ(view->Settings().get(Parm::kEnd), 145'000'000u);
    ASSERT_FALSE(view->IsPaused());

    // An end past the radio's range: a beep, a pause, and the traces as they were.
    const std::uint32_t steps = view->StepCount();
    // One hertz past the highest frequency the radio sweeps. SetupPlot is called directly, with no
    // pause first, and must refuse by itself.
    view->Settings().set(Parm::kEnd, view->GetRig()->m_radio->sweepValues().highest + 1);
    const std::size_t beeps = hb::win::Beeps().size();
    view->SetupPlot();
    // The refusal costs one beep and pauses the view. The step count and the channel capacity keep
    // their previous values.
    EXPECT_EQ(hb::win::Beeps().size(), beeps + 1);
    EXPECT_TRUE(view->IsPaused());
    EXPECT_EQ(view->StepCount(), steps);
    EXPECT_EQ(view->Plot().Channel(0).Capacity(), static_cast<int>(steps));
    // Resets the factory so that later receivers are built the default way.
    hb::tessary::SetRadioFactory(nullptr);
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
}

TEST_F(BandScopeViewTest, SettingsThatCannotBeSweptStayPausedAndTheViewSaysWhy) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    CRFBandScopeView* view = OpenScope(radio);
    ASSERT_NE(view, nullptr);
    // 300 MHz in 25 kHz steps (12,000 steps) is accepted: the view runs and shows no status text.
    Range(view, 100'000'000, 400'000'000, 25'000);
    ASSERT_FALSE(view->IsPaused());
    EXPECT_EQ(view->StatusText(), "");
    const std::uint32_t steps = view->StepCount();
    auto* step = Control<CiAnalogOutputX>(view, IDC_SCOPE_STEP);
    auto* lamp = Control<CiLedRectangleX>(view, IDC_SWEEP_RUN_LAMP);
    ASSERT_TRUE(step && lamp);

    // 300 MHz in 100 Hz steps is three million steps: refused as typed, the traces as they were,
    // and no sweep asked of the radio.
    const std::size_t beeps = hb::win::Beeps().size();
    const std::size_t sweeps = Calls("scan_spectrum");
    // The step entry is in kHz, so 0.1 is 100 Hz. Event 10 hands the typed value to the view.
    step->SetValue(0.1);
    Fire(view, IDC_SCOPE_STEP, 10);
    EXPECT_EQ(hb::win::Beeps().size(), beeps + 1);
    EXPECT_TRUE(view->IsPaused());
    EXPECT_NE(lamp->GetCaption(), "Running");
    EXPECT_EQ(view->StepCount(), steps);
    // The refusal happens before the radio is asked: the scan_spectrum count is unchanged. The
    // status text gives the step count that was refused.
    EXPECT_EQ(Calls("scan_spectrum"), sweeps);
    EXPECT_NE(view->StatusText().Find("3000000 steps"), -1) << view->StatusText().str();
    // A start command does not override the refusal; the view stays paused.
    view->SendMessage(WM_COMMAND, ID_SCOPE_START);
    EXPECT_TRUE(view->IsPaused());

    // A step it can sweep clears the reason and runs again.
    step->SetValue(25);
    // 25 kHz is a step the view accepts, so the same event clears the status text and restarts the
    // sweep.
    Fire(view, IDC_SCOPE_STEP, 10);
    EXPECT_FALSE(view->IsPaused());
    EXPECT_EQ(view->StatusText(), "");

    // A range of no width the radio refuses: a beep, paused, and its answer shown.
    Range(view, 146'000'000, 146'000'000, 25'000);
    EXPECT_EQ(hb::win::Beeps().size(), beeps + 2);
    EXPECT_TRUE(view->IsPaused());
    EXPECT_NE(lamp->GetCaption(), "Running");
    EXPECT_NE(view->StatusText().Find("refused"), -1) << view->StatusText().str();
    EXPECT_NE(view->StatusText().Find("8200"), -1) << view->StatusText().str();
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
}

TEST_F(BandScopeViewTest, AByteSweepShowsItsPeakAndReadingsShowAsCurrentActivity) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    CRawLevelScope* view = OpenRaw(radio);
    ASSERT_NE(view, nullptr);
    // 146.000 to 146.100 MHz at 25 kHz is 4 steps, one per byte below.
    Range(view, 146'000'000, 146'100'000, 25'000);
    ASSERT_EQ(view->StepCount(), 4u);
    const int floor = view->Traces()->Floor();
    std::vector<std::uint8_t> bytes{10, 40, 40, 20};
    // The peak value 40 appears at indexes 1 and 2. The display shows index 1, that is 146.025
    // MHz, so the lower step wins a tie.
    view->SendMessage(WM_SPAN_SWEEP, bytes.size(), reinterpret_cast<LPARAM>(bytes.data()));
    auto* frequency = Control<CiSevenSegmentAnalogX>(view, IDC_SWEEP_FREQUENCY);
    auto* level = Control<CiSevenSegmentAnalogX>(view, IDC_SWEEP_LEVEL);
    auto* panel = Control<CiPanelX>(view, IDC_SWEEP_PEAK_PANEL);
    ASSERT_TRUE(frequency && level && panel);
    EXPECT_DOUBLE_EQ(frequency->GetValue(), 146.025);
    EXPECT_DOUBLE_EQ(level->GetValue(), floor + 40);
    EXPECT_EQ(panel->GetCaption(), "Peak Level");

    const std::uint16_t device = view->GetRig()->m_device;
    SweepSim::SetReport(device, SweepReport::Readings);
    // Readings from the simulator switch the panel from the byte sweep's peak to the latest single
    // reading.
    SweepSim::RunSteps(device, 2);
    PumpUntilIdle();
    EXPECT_EQ(panel->GetCaption(), "Current Activity");
    const double shown = frequency->GetValue();
    EXPECT_GE(shown, 146.0);
    EXPECT_LT(shown, 146.1);
    // Turns the shown MHz value back into a step index. For example, 146.050 gives (0.050 / 0.025)
    // = 2, and the displayed level must equal signal[2].
    const auto index = static_cast<std::size_t>(std::lround((shown - 146.0) / 0.025));
    EXPECT_DOUBLE_EQ(level->GetValue(), view->Traces()->Signal()[index]);
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
}

TEST_F(BandScopeViewTest, AClickOnThePlotHoldsTheSweepAndListensOnTheNearestStep) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    CRFBandScopeView* view = OpenScope(radio);
    ASSERT_NE(view, nullptr);
    Range(view, 146'000'000, 147'000'000, 25'000);
    auto* volume = Control<CiKnobX>(view, IDC_SCOPE_VOLUME);
    auto* squelch = Control<CiKnobX>(view, IDC_SCOPE_SQUELCH);
    ASSERT_TRUE(volume && squelch);
    // 7.8 and 3.5 are deliberately not whole. The click below stores volume 7 and passes squelch
    // position 4 to SquelchToDevice.
    volume->SetPosition(7.8);
    squelch->SetPosition(3.5);
    auto* pointer = Control<CiSevenSegmentAnalogX>(view, IDC_SCOPE_POINTER_FREQUENCY);
    ASSERT_NE(pointer, nullptr);
    // (146.515625 − 146) / 0.025 = 20.625, and the nearest step is 21, that is 146.525 MHz. This
    // is the frequency the click must tune.
    pointer->SetValue(146.515625);
    EngineSim::ClearJournal();
    // Event 53 from the plot is the click. It pauses the sweep, zeroes the Setup108 field, and
    // tunes the step.
    Fire(view, IDC_SCOPE_PLOT, 53);
    EXPECT_TRUE(view->IsPaused());
    EXPECT_EQ(view->Settings().get(Parm::kFrequency), 146'525'000u);
    EXPECT_EQ(view->Settings().get(Parm::Sweep::kSetup108), 0);
    EXPECT_EQ(view->Settings().get(Parm::kVolume), 7);
    const Radio& model = *view->GetRig()->m_radio;
    EXPECT_EQ(view->Settings().get(Parm::kSquelch), model.SquelchToDevice(4));
    auto* lamp = Control<CiLedRectangleX>(view, IDC_SWEEP_RUN_LAMP);
    EXPECT_EQ(lamp->GetCaption(), "Hold");
    EXPECT_FALSE(lamp->GetActive());
    // Hold shows as the lamp's inactive state, with inactive colour 0x0000FF and caption colour
    // 0xFFFFFF.
    EXPECT_EQ(lamp->GetInactiveColor(), 0x0000FFu);
    EXPECT_EQ(lamp->GetCaptionColor(), 0xFFFFFFu);
    std::vector<std::string_view> order;
    // Only the wait and monitor calls are kept from the journal. The wait must come before the
    // single monitor call.
    for (const auto& call : EngineSim::Journal()) {
        if (call.function == "scan_device_wait" || call.function == "scan_device_monitor") {
            order.push_back(call.function);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string_view>{"scan_device_wait", "scan_device_monitor"}));
    const auto monitors = EngineSim::Calls("scan_device_monitor");
    ASSERT_EQ(monitors.size(), 1u);
    EXPECT_EQ(monitors[0].record->get(Parm::kFrequency), 146'525'000u);
    auto* shown = Control<CiSevenSegmentAnalogX>(view, IDC_SWEEP_FREQUENCY);
    EXPECT_DOUBLE_EQ(shown->GetValue(), 146.525);
    EXPECT_TRUE(view->GetSweepDoc()->IsModified());

    // The end of a drag on the plot's tool is no click.
    view->SendMessage(WM_COMMAND, ID_SCOPE_START);
    ASSERT_FALSE(view->IsPaused());
    // The cursor is made visible so the plot has a tool to drag. Dragging it to 50 % of the data
    // view must neither pause nor call monitor.
    view->Plot().Cursor(0).SetVisible(true);
    EngineSim::ClearJournal();
    ASSERT_TRUE(hb::instruments::PlotDragCursor(view->Plot().GetSafeHwnd(), 0, 0,
                                                view->Plot().DataView().PercentToPixelX(50)));
    EXPECT_FALSE(view->IsPaused());
    EXPECT_EQ(Calls("scan_device_monitor"), 0u);
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
}

TEST_F(BandScopeViewTest, APausedScopeMarksTheRadiosStepAndRestartsAndMarksCanBeCleared) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    CRawLevelScope* view = OpenRaw(radio);
    ASSERT_NE(view, nullptr);
    Range(view, 146'000'000, 146'250'000, 25'000);
    // Levels 20 to 29 at steps 0 to 9, so each step has a distinct signal.
    for (std::uint32_t i = 0; i < 10; ++i) {
        view->Reading(i, 20 + static_cast<int>(i));
    }
    const int floor = view->Traces()->Floor();
    // Marking while the sweep runs leaves all ten marks at 0.
    view->SendMessage(WM_COMMAND, ID_SCOPE_MARK_STEP);
    EXPECT_EQ(std::count(view->Traces()->Marks().begin(), view->Traces()->Marks().end(), 0), 10);

    view->SendMessage(WM_COMMAND, ID_SCOPE_PAUSE);
    Parm tuned = view->Settings();
    // 146,075,000 is (75,000 / 25,000) = step 3 of the range. The radio is tuned there directly,
    // behind the view's back.
    tuned.set(Parm::kFrequency, 146'075'000);
    view->GetRig()->VfoFastWrite(&tuned);
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
    // While paused, marking sets the radio's step to 0xFF, restarts the sweep and marks the
    // document modified. A marked step shows its maximum on channel 3 and its signal on channel 4.
    // Unmarked step 2 stays one below the floor.
    view->SendMessage(WM_COMMAND, ID_SCOPE_MARK_STEP);
    EXPECT_EQ(view->Traces()->Marks()[3], 0xFF);
    EXPECT_FALSE(view->IsPaused());
    EXPECT_TRUE(view->GetSweepDoc()->IsModified());
    EXPECT_EQ(view->Plot().Channel(3).YAt(3), view->Traces()->Maximum()[3]);
    EXPECT_EQ(view->Plot().Channel(4).YAt(3), view->Traces()->Signal()[3]);
    EXPECT_EQ(view->Plot().Channel(4).YAt(2), floor - 1);

    // Without a step the radio's frequency is the first step's.
    view->SendMessage(WM_COMMAND, ID_SCOPE_PAUSE);
    // With a step of 0 the radio's frequency maps to index 0.
    view->Settings().set(Parm::kStep, 0);
    view->SendMessage(WM_COMMAND, ID_SCOPE_MARK_STEP);
    EXPECT_EQ(view->Traces()->Marks()[0], 0xFF);
    view->SendMessage(WM_COMMAND, ID_SCOPE_PAUSE);
    view->Settings().set(Parm::kStep, 25'000);
    // Clearing zeroes every mark. Channel 3 at the formerly marked step falls back to one below
    // the floor.
    view->SendMessage(WM_COMMAND, ID_SCOPE_CLEAR_MARKS);
    EXPECT_EQ(std::count(view->Traces()->Marks().begin(), view->Traces()->Marks().end(), 0), 10);
    EXPECT_EQ(view->Plot().Channel(3).YAt(3), floor - 1);

    // The extremes start again from the signal.
    view->SendMessage(WM_COMMAND, ID_SCOPE_RESET_MAXIMUM);
    view->SendMessage(WM_COMMAND, ID_SCOPE_RESET_MINIMUM);
    // Each reset copies the signal trace into that extreme.
    EXPECT_EQ(view->Traces()->Maximum(), view->Traces()->Signal());
    EXPECT_EQ(view->Traces()->Minimum(), view->Traces()->Signal());
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
}

TEST_F(BandScopeViewTest, TheRangeButtonsAndEntriesMoveTheRangeWithinTheRadiosAndRestart) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    CRFBandScopeView* view = OpenScope(radio);
    ASSERT_NE(view, nullptr);
    // Reads start and end as one pair so that each move is checked in a single comparison.
    const auto range = [view] {
        return std::pair{view->Settings().get(Parm::kStart), view->Settings().get(Parm::kEnd)};
    };
    Range(view, 144'000'000, 148'000'000, 25'000);
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
    EngineSim::ClearJournal();
    // Zooming in on 144 to 148 halves the 4 MHz span about its centre of 146, giving 145 to 147.
    // The new range starts exactly one sweep and leaves the document modified.
    Fire(view, IDC_SCOPE_RANGE_BUTTONS, CRFBandScopeView::kZoomIn);
    EXPECT_EQ(range(), std::pair(145'000'000u, 147'000'000u));
    EXPECT_EQ(Calls("scan_spectrum"), 1u);
    EXPECT_FALSE(view->IsPaused());
    EXPECT_TRUE(view->GetSweepDoc()->IsModified());
    // Zooming out from 145 to 147 keeps the centre of 146 and widens the range to 143 to 149.
    Fire(view, IDC_SCOPE_RANGE_BUTTONS, CRFBandScopeView::kZoomOut);
    EXPECT_EQ(range(), std::pair(143'000'000u, 149'000'000u));
    Range(view, 144'000'000, 148'000'000, 25'000);
    // Half a span up moves 144 to 148 by 2 MHz, giving 146 to 150. Half a span down brings it
    // back.
    Fire(view, IDC_SCOPE_RANGE_BUTTONS, CRFBandScopeView::kHalfSpanUp);
    EXPECT_EQ(range(), std::pair(146'000'000u, 150'000'000u));
    Fire(view, IDC_SCOPE_RANGE_BUTTONS, CRFBandScopeView::kHalfSpanDown);
    EXPECT_EQ(range(), std::pair(144'000'000u, 148'000'000u));
    // Near 0 Hz half a span down stops at the radio's lowest frequency.
    const std::uint32_t lowest = view->GetRig()->m_radio->sweepValues().lowest;
    Range(view, lowest, 3'000'000, 25'000);
    // The start is already at the radio's lowest frequency, so half a span down leaves the range
    // as it was.
    Fire(view, IDC_SCOPE_RANGE_BUTTONS, CRFBandScopeView::kHalfSpanDown);
    EXPECT_EQ(range(), std::pair(lowest, 3'000'000u));

    // Typed entries are rounded to the hertz.
    Range(view, 144'000'000, 148'000'000, 25'000);
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
    auto* step = Control<CiAnalogOutputX>(view, IDC_SCOPE_STEP);
    auto* start = Control<CiAnalogOutputX>(view, IDC_SCOPE_START);
    ASSERT_TRUE(step && start);
    // 12.5 kHz is committed first so that the following 25 kHz is a real change. That change must
    // show in the setting, in annotation 1, and in the modified flag.
    step->SetValue(12.5);
    Fire(view, IDC_SCOPE_STEP, 10);
    step->SetValue(25);
    Fire(view, IDC_SCOPE_STEP, 10);
    EXPECT_EQ(view->Settings().get(Parm::kStep), 25'000u);
    EXPECT_EQ(view->Plot().Annotations().Text(1), "STEP 25 kHz");
    EXPECT_TRUE(view->GetSweepDoc()->IsModified());
    // 1.001 kHz becomes 1,001 Hz, and 144.01 MHz becomes 144,010,000 Hz.
    step->SetValue(1.001);
    Fire(view, IDC_SCOPE_STEP, 10);
    EXPECT_EQ(view->Settings().get(Parm::kStep), 1'001u);
    start->SetValue(144.01);
    Fire(view, IDC_SCOPE_START, 10);
    EXPECT_EQ(view->Settings().get(Parm::kStart), 144'010'000u);
    EXPECT_FALSE(view->IsPaused());
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
}

TEST_F(BandScopeViewTest, ARadioWithoutModesOrKnobsStillSweepsAndStoredSettingsShowAtOnce) {
    hb::records::RadioModel model = *hb::records::FindRadioModel(42);
    // This model has no modes and only the squelch knob. Its meter ceiling equals its floor, which
    // leaves the level range zero wide.
    model.modes = 0;
    model.sweepKnobs = Radio::kSweepSquelch;
    model.meterCeiling = model.meterFloor;
    hb::tessary::SetRadioFactory([&model](std::uint8_t type) -> std::unique_ptr<Radio> {
        return type == 42 ? std::make_unique<Radio>(model) : nullptr;
    });
    // Written before the scope opens, so these stored values are what the view starts from.
    ScanApp().WriteProfileInt("Receiver_RFBandScope", "ColorScheme", 3);
    ScanApp().WriteProfileInt("Receiver_RFBandScope", "FastMode", 1);
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    // Cleared before opening, so the later scan_spectrum count of 1 is the opening sweep alone.
    EngineSim::ClearJournal();
    CRFBandScopeView* view = OpenScope(radio);
    ASSERT_NE(view, nullptr);
    hb::tessary::SetRadioFactory(nullptr);
    auto* mode = Control<CiModeComboBoxX>(view, IDC_SCOPE_MODE);
    ASSERT_NE(mode, nullptr);
    EXPECT_FALSE(mode->IsWindowVisible());
    // Without modes or those knobs, the mode selector is hidden, and its caption, the volume knob,
    // the third knob and their captions do not exist. The squelch knob and its caption stay.
    for (const UINT gone : {IDC_SCOPE_MODE_CAPTION, IDC_SCOPE_VOLUME, IDC_SCOPE_VOLUME_CAPTION,
                            IDC_SCOPE_THIRD_KNOB, IDC_SCOPE_THIRD_CAPTION}) {
        EXPECT_EQ(view->GetDlgItem(static_cast<int>(gone)), nullptr) << gone;
    }
    EXPECT_NE(view->GetDlgItem(IDC_SCOPE_SQUELCH), nullptr);
    EXPECT_NE(view->GetDlgItem(IDC_SCOPE_SQUELCH_CAPTION), nullptr);
    EXPECT_FALSE(view->IsPaused());
    // In fast mode the radio reports the steps on the air.
    SweepSim::SetLevelFunction(view->GetRig()->m_device,
                               [](std::uint32_t, std::int64_t) { return 200; });
    // The level function reports every step at 200, so fast mode has activity to plot even though
    // this radio has no modes.
    SweepSim::RunSteps(view->GetRig()->m_device, view->StepCount());
    PumpUntilIdle();
    EXPECT_GT(view->Plot().Channel(0).Count(), 0);

    // Only bit 0 of the scheme counts: the light one, where no trace is white on white.
    auto* scheme = Control<CiModeComboBoxX>(view, IDC_SCOPE_COLOR_SCHEME);
    // Stored scheme 3 shows as item 1 with a white background, so only bit 0 is used. The test
    // checks each channel's colour against white.
    EXPECT_EQ(scheme->GetItemIndex(), 1);
    EXPECT_EQ(view->Plot().BackColor(), 0xFFFFFFu);
    for (int channel = 0; channel < BandScopePlot::kChannels; ++channel) {
        EXPECT_NE(view->Plot().Channel(channel).Color(), 0xFFFFFFu) << channel;
    }
    EXPECT_EQ(view->Plot().Annotations().VerticalLineColor(0), 0x800000u);
    EXPECT_EQ(view->Plot().Annotations().TextColor(0), 0x800000u);
    // The stored fast mode shows on its switch without restarting the sweep.
    auto* fast = Control<CiSwitchSliderX>(view, IDC_SCOPE_FAST_MODE);
    // The stored fast mode sets both the switch and the sweep flag within the single opening
    // sweep.
    EXPECT_EQ(fast->GetPosition(), 1);
    EXPECT_NE(view->Settings().get(Parm::Sweep::kFlags) & Parm::Sweep::kFlagFastMode, 0);
    EXPECT_EQ(Calls("scan_spectrum"), 1u);

    // Floor and ceiling alike: the threshold is stored, no line is placed.
    auto* slider = Control<CiSliderX>(view, IDC_SCOPE_THRESHOLD_SLIDER);
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(hb::instruments::UserSetPosition(slider->GetSafeHwnd(), -60));
    EXPECT_EQ(Key(view, "GlobalThreshold"), -60);
    // Floor and ceiling are equal, so the span used for the line's percentage is zero. The line
    // stays at position 0 while the threshold itself is still stored.
    EXPECT_EQ(view->Plot().Annotations().HorizontalLinePosition(0), 0);
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
}

TEST_F(BandScopeViewTest, TheAlertHoldSwitchAndTheThresholdSliderShowTheirState) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    CRFBandScopeView* view = OpenScope(radio);
    ASSERT_NE(view, nullptr);
    auto* hold = Control<CiSwitchSliderX>(view, IDC_SCOPE_ALERT_HOLD);
    auto* lamp = Control<CiLedRectangleX>(view, IDC_SCOPE_ALERT_LAMP);
    ASSERT_TRUE(hold && lamp);
    // Paused first, so the test can check that turning the alert hold on leaves the view paused.
    view->SendMessage(WM_COMMAND, ID_SCOPE_PAUSE);
    ASSERT_TRUE(hb::instruments::UserSetPosition(hold->GetSafeHwnd(), 1));
    EXPECT_EQ(lamp->GetCaption(), "Ready");
    EXPECT_EQ(lamp->GetActiveColor(), 0x00FF00u);
    EXPECT_NE(view->Settings().get(Parm::Sweep::kSwitchBits) & Parm::Sweep::kSwitchAlertHold, 0);
    EXPECT_TRUE(view->IsPaused());
    // Turning the hold off clears its bit and resumes the sweep, even though the pause came from a
    // command.
    ASSERT_TRUE(hb::instruments::UserSetPosition(hold->GetSafeHwnd(), 0));
    EXPECT_FALSE(view->IsPaused());
    EXPECT_EQ(lamp->GetCaption(), "Off");
    EXPECT_EQ(lamp->GetActiveColor(), 0x0000FFu);
    EXPECT_EQ(view->Settings().get(Parm::Sweep::kSwitchBits) & Parm::Sweep::kSwitchAlertHold, 0);
    EXPECT_TRUE(view->GetSweepDoc()->IsModified());

    auto* slider = Control<CiSliderX>(view, IDC_SCOPE_THRESHOLD_SLIDER);
    auto* threshold = Control<CiSevenSegmentAnalogX>(view, IDC_SCOPE_THRESHOLD);
    ASSERT_TRUE(slider && threshold);
    // The display keeps -70.5, while the profile stores the whole number -70.
    ASSERT_TRUE(hb::instruments::UserSetPosition(slider->GetSafeHwnd(), -70.5));
    EXPECT_DOUBLE_EQ(threshold->GetValue(), -70.5);
    EXPECT_EQ(Key(view, "GlobalThreshold"), -70);
    const int floor = view->Traces()->Floor();
    const int ceiling = view->Traces()->Ceiling();
    // The line's position is the threshold's percentage of the floor-to-ceiling span. With the
    // floor at -127, for example, -70.5 sits 56.5 dB up that span.
    EXPECT_DOUBLE_EQ(view->Plot().Annotations().HorizontalLinePosition(0),
                     (-70.5 - floor) / (ceiling - floor) * 100);
    EXPECT_TRUE(view->Plot().Annotations().HorizontalLineVisible(0));
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
}

TEST_F(BandScopeViewTest, SettingsGoToTheRadioWhilePausedAndRestartTheSweepWhileRunning) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    CRFBandScopeView* view = OpenScope(radio);
    ASSERT_NE(view, nullptr);
    const auto& values = view->GetRig()->m_radio->sweepValues();
    auto* listA = Control<CiModeComboBoxX>(view, IDC_SCOPE_LIST_A);
    auto* bandwidth = Control<CiModeComboBoxX>(view, IDC_SCOPE_BANDWIDTH);
    auto* mode = Control<CiModeComboBoxX>(view, IDC_SCOPE_MODE);
    ASSERT_TRUE(listA && bandwidth && mode);
    // Both selectors are filled from the radio's sweep values, one item per entry. Annotation 0
    // repeats the selected bandwidth's text after "RES BW ".
    EXPECT_EQ(listA->GetItemCount(), static_cast<int>(values.listA.size()));
    ASSERT_EQ(bandwidth->GetItemCount(), static_cast<int>(values.bandwidths.size()));
    EXPECT_EQ(view->Plot().Annotations().Text(0),
              "RES BW " + std::string(bandwidth->GetItemText(bandwidth->GetItemIndex())));

    // Running: the sweep starts again with the new value.
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
    EngineSim::ClearJournal();
    // While running, a new list A choice goes into the settings and restarts the sweep once.
    listA->SetItemIndex(2);
    Fire(view, IDC_SCOPE_LIST_A, 2);
    EXPECT_EQ(view->Settings().get(Parm::kSwitch96), 2);
    EXPECT_EQ(Calls("scan_spectrum"), 1u);
    EXPECT_TRUE(view->GetSweepDoc()->IsModified());
    // The bandwidth takes its mode only while running.
    std::size_t other = 0;
    // Finds the first bandwidth whose mode differs from the current one. Taking it while running
    // must change both the bandwidth and the mode.
    while (other < values.bandwidths.size() &&
           values.bandwidths[other].mode == view->Settings().get(Parm::kMode)) {
        ++other;
    }
    ASSERT_LT(other, values.bandwidths.size());
    bandwidth->SetItemIndex(static_cast<int>(other));
    Fire(view, IDC_SCOPE_BANDWIDTH, 2);
    EXPECT_EQ(view->Settings().get(Parm::kBandwidth), values.bandwidths[other].bandwidth);
    EXPECT_EQ(view->Settings().get(Parm::kMode), values.bandwidths[other].mode);

    // Paused: the radio takes the value at once.
    view->SendMessage(WM_COMMAND, ID_SCOPE_PAUSE);
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
    EngineSim::ClearJournal();
    listA->SetItemIndex(1);
    // While paused, the choice goes to the radio at once, in one VFO fast write carrying Switch96
    // 1, and no sweep starts.
    Fire(view, IDC_SCOPE_LIST_A, 2);
    EXPECT_EQ(Calls("scan_spectrum"), 0u);
    auto writes = EngineSim::Calls("scan_device_vfo_fast_write");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].record->get(Parm::kSwitch96), 1);
    EXPECT_TRUE(view->GetSweepDoc()->IsModified());
    const std::uint8_t kept = view->Settings().get(Parm::kMode);
    // Picks whichever of indexes 0 and 1 is not `other`. While paused the bandwidth's filter is
    // taken and the current mode is kept.
    const std::size_t first = other == 0 ? 1 : 0;
    bandwidth->SetItemIndex(static_cast<int>(first));
    Fire(view, IDC_SCOPE_BANDWIDTH, 2);
    EXPECT_EQ(view->Settings().get(Parm::kFilter), values.bandwidths[first].filter);
    EXPECT_EQ(view->Settings().get(Parm::kMode), kept);

    // A mode by name, only from the first table.
    int am = -1;
    for (int i = 0; i < mode->GetItemCount(); ++i) {
        if (mode->GetItemText(i) == "AM") {
            am = i;
        }
    }
    ASSERT_GE(am, 0);
    mode->SetItemIndex(am);
    Fire(view, IDC_SCOPE_MODE, 2);
    EXPECT_EQ(view->Settings().get(Parm::kMode), 1);
    // An item added with value 99 is not in the radio's first mode table. Choosing it leaves the
    // mode at AM's 1.
    mode->AddItem("FSK", 99);
    mode->SetItemIndex(mode->GetItemCount() - 1);
    Fire(view, IDC_SCOPE_MODE, 2);
    EXPECT_EQ(view->Settings().get(Parm::kMode), 1);

    // The squelch: halves up, and sent to the radio only as the knob turns.
    auto* squelch = Control<CiKnobX>(view, IDC_SCOPE_SQUELCH);
    auto* third = Control<CiKnobX>(view, IDC_SCOPE_THIRD_KNOB);
    ASSERT_TRUE(squelch && third);
    const Radio& model = *view->GetRig()->m_radio;
    EngineSim::ClearJournal();
    // A user turn to 2.5 is taken as 3 and sent to the radio in one set_squelch call.
    ASSERT_TRUE(hb::instruments::UserSetPosition(squelch->GetSafeHwnd(), 2.5));
    EXPECT_EQ(view->Settings().get(Parm::kSquelch), model.SquelchToDevice(3));
    EXPECT_EQ(Calls("scan_device_set_squelch"), 1u);
    // Events 11 and 8 send nothing more. The knob ends at the radio's default squelch, and the
    // setting holds that default rounded half up.
    Fire(view, IDC_SCOPE_SQUELCH, 11);
    Fire(view, IDC_SCOPE_SQUELCH, 8);
    EXPECT_EQ(Calls("scan_device_set_squelch"), 1u);
    EXPECT_DOUBLE_EQ(squelch->GetPosition(), values.squelch.def);
    EXPECT_EQ(view->Settings().get(Parm::kSquelch),
              model.SquelchToDevice(std::floor(values.squelch.def + 0.5)));
    // The third knob: whole positions on the radio's scale, held to a byte.
    third->SetPosition(40.5);
    Fire(view, IDC_SCOPE_THIRD_KNOB, 18);
    EXPECT_EQ(view->Settings().get(Parm::kGain),
              static_cast<int>((values.third.min + 41 - values.third.min) * values.third.scale +
                               values.third.offset));
    // A position 60 past the maximum is held to 255. Event 11 then writes it to the radio in one
    // VFO fast write.
    third->SetPosition(values.third.max + 60);
    Fire(view, IDC_SCOPE_THIRD_KNOB, 18);
    EngineSim::ClearJournal();
    Fire(view, IDC_SCOPE_THIRD_KNOB, 11);
    EXPECT_EQ(view->Settings().get(Parm::kGain), 255);
    EXPECT_EQ(Calls("scan_device_vfo_fast_write"), 1u);
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
}

TEST_F(BandScopeViewTest, AHeldSweepRestartsAfterItsTimeOutAndANarrowRangeHasNoPositionLine) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    // Written before the scope opens, so the time-out selector starts on the item whose value is
    // 5,000.
    ScanApp().WriteProfileInt("Receiver_RFBandScope", "TimeOut", 5'000);
    CRawLevelScope* view = OpenRaw(radio);
    ASSERT_NE(view, nullptr);
    auto* timeOut = Control<CiModeComboBoxX>(view, IDC_SCOPE_TIME_OUT);
    ASSERT_NE(timeOut, nullptr);
    EXPECT_EQ(timeOut->GetItemValue(timeOut->GetItemIndex()), 5'000);
    view->SendMessage(WM_COMMAND, ID_SCOPE_PAUSE);
    // Paused, the position line shows where the radio listens.
    AdvanceAndPump(CRFBandScopeView::kTimerPeriod);
    EXPECT_TRUE(view->Plot().Annotations().VerticalLineVisible(0));
    view->Hold(scan_timer_read());
    // 4,500 ms after the hold the view is still paused. A further 1,000 ms, 5,500 in all, passes
    // the 5,000 time-out, so the sweep restarts and the line goes.
    AdvanceAndPump(4'500);
    EXPECT_TRUE(view->IsPaused());
    AdvanceAndPump(1'000);
    EXPECT_FALSE(view->IsPaused());
    EXPECT_FALSE(view->Plot().Annotations().VerticalLineVisible(0));

    // Start equals end, so there are 0 steps. Even when paused and ticked, such a range shows no
    // position line.
    Range(view, 146'000'000, 146'000'000, 25'000);
    EXPECT_EQ(view->StepCount(), 0u);
    view->SendMessage(WM_COMMAND, ID_SCOPE_PAUSE);
    AdvanceAndPump(CRFBandScopeView::kTimerPeriod);
    EXPECT_FALSE(view->Plot().Annotations().VerticalLineVisible(0));
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
}

TEST_F(BandScopeViewTest, TheActivityLogShowsItsDialogAndSettingsAreAsTheyWereWhenReopened) {
    // A receiver-only setup with one radio of type 42. The stored file below is named in the
    // profile under that receiver.
    Radios(kReceiverOnly, {{"Receiver", 42}});
    const std::string path = Doc("Wide.swv");
    SweepSettings stored;
    stored.record().set(Parm::kStart, 144'000'000);
    stored.record().set(Parm::kEnd, 146'000'000);
    stored.record().set(Parm::kStep, 25'000);
    // The stored file gives the scope its range, so the scope opened from the tools command is not
    // seeded and starts at 144 MHz.
    ASSERT_TRUE(File(path, &stored).save());
    ScanApp().WriteProfileStringA("Receiver", "BandScopeFile", "Wide.swv");
    const auto open = [this]() -> CRFBandScopeView* {
        Command(ID_TOOLS_BAND_SCOPE);
        PumpUntilIdle();
        auto* frame = dynamic_cast<CRFAnalyzerFrame*>(Main().GetActiveFrame());
        return frame != nullptr ? dynamic_cast<CRFBandScopeView*>(frame->GetActiveView()) : nullptr;
    };
    CRFBandScopeView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsSeeded());
    EXPECT_EQ(view->Settings().get(Parm::kStart), 144'000'000u);
    // The script cancels the band scope's log dialog as soon as it appears. The modal log shows
    // that this dialog, and no other, was the last one run.
    hb::afx::SetModalScript(hb::tessary::log::kBandScopeTemplate,
                            [](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
    view->SendMessage(WM_COMMAND, ID_SCOPE_ACTIVITY_LOG);
    ASSERT_FALSE(hb::afx::ModalLog().empty());
    EXPECT_EQ(hb::afx::ModalLog().back().templateId, hb::tessary::log::kBandScopeTemplate);

    auto* fast = Control<CiSwitchSliderX>(view, IDC_SCOPE_FAST_MODE);
    auto* scheme = Control<CiModeComboBoxX>(view, IDC_SCOPE_COLOR_SCHEME);
    auto* timeOut = Control<CiModeComboBoxX>(view, IDC_SCOPE_TIME_OUT);
    ASSERT_TRUE(fast && scheme && timeOut);
    // Fast mode, colour scheme, time-out and range are all changed before the save, so the reopen
    // below must restore each of them.
    hb::instruments::UserSetPosition(fast->GetSafeHwnd(), 1);
    scheme->SetItemIndex(1);
    Fire(view, IDC_SCOPE_COLOR_SCHEME, 2);
    timeOut->SetItemIndex(2);
    Fire(view, IDC_SCOPE_TIME_OUT, 2);
    Range(view, 150'000'000, 151'000'000, 12'500);
    ASSERT_TRUE(view->GetSweepDoc()->OnSaveDocument(path.c_str()));
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
    FrameOf(view)->SendMessage(WM_CLOSE);
    PumpUntilIdle();
    // After the close, the profile holds the file's full path rather than the bare name written
    // above.
    EXPECT_EQ(ScanApp().GetProfileStringA("Receiver", "BandScopeFile", ""), path.c_str());

    CRFBandScopeView* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Settings().get(Parm::kStart), 150'000'000u);
    EXPECT_EQ(again->Settings().get(Parm::kEnd), 151'000'000u);
    EXPECT_EQ(again->Settings().get(Parm::kStep), 12'500u);
    EXPECT_EQ(Control<CiSwitchSliderX>(again, IDC_SCOPE_FAST_MODE)->GetPosition(), 1);
    EXPECT_EQ(Control<CiModeComboBoxX>(again, IDC_SCOPE_COLOR_SCHEME)->GetItemIndex(), 1);
    // Scheme item 1 restored from the file also brings back the light background.
    EXPECT_EQ(again->Plot().BackColor(), 0xFFFFFFu);
    EXPECT_EQ(Control<CiModeComboBoxX>(again, IDC_SCOPE_TIME_OUT)->GetItemIndex(), 2);
    again->GetSweepDoc()->SetModifiedFlag(FALSE);
}

TEST_F(BandScopeViewTest, AScopeStoppedByItsRigStartsAgainWhenActivatedUnlessTheRigStillSweeps) {
    CRadioFrame* radio = OpenReceiver();
    ASSERT_NE(radio, nullptr);
    CRFBandScopeView* view = OpenScope(radio);
    ASSERT_NE(view, nullptr);
    CRFAnalyzerFrame* frame = FrameOf(view);
    // The rig's stop, relayed by the frame, holds the running scope and marks it for a restart.
    frame->SendMessage(WM_COMMAND, CSweepView::kCommandPause);
    ASSERT_TRUE(view->IsPaused());
    ASSERT_EQ(frame->m_restart, 1);
    CRig* rig = view->GetRig();
    ASSERT_EQ(rig->m_busy, 4);
    // Clearing and then setting the active view forces an activation. While the rig is still busy
    // the view stays paused.
    frame->SetActiveView(nullptr);
    frame->SetActiveView(view);
    EXPECT_TRUE(view->IsPaused());
    // Once the rig is idle, the same re-activation restarts the sweep.
    rig->m_busy = CRig::kIdle;
    frame->SetActiveView(nullptr);
    frame->SetActiveView(view);
    EXPECT_FALSE(view->IsPaused());
    view->GetSweepDoc()->SetModifiedFlag(FALSE);
}

} // namespace
} // namespace hb::app::test
