/*
 * Tests stepping the active VFO from the panel's up and down LEDs, the tuning knob and the mouse
 * wheel on the receiver. The LEDs step once on a press and, while held, repeat after 300 ms and
 * then every 100 ms, with modifier keys multiplying the step. The tests check that steps stop at
 * the edges of coverage, how the knob's range and turns follow from the coverage, and that the
 * first step while scanning starts from the channel shown. SetUp tunes 150 MHz with a 5 kHz step.
 */
#include "tests/radioview/TuningTest.h"

#include <cmath>

namespace hb::radioview::test {
namespace {

class SpinTest : public TuningTest {
protected:
    void SetUp() override {
        UseReceiver();
        Open();
        panel->TuneFrequency(150 * kMhz, 0);
        Vfo().set(parm::kStep, 5000);
    }
};

TEST_F(SpinTest, HoldingShiftOnTheUpLedStepsAThousandStepsAtThePressThenRepeats) {
    // Shift multiplies the step by 1000: 5 kHz × 1000 = 5 MHz, so 150 MHz becomes 155 MHz on the
    // press alone.
    Mouse(IDC_STEP_UP, MouseAction::Down, kLeft, kShift);
    EXPECT_EQ(Frequency(), 155 * kMhz);
    EXPECT_TRUE(panel->m_stepUp.GetActive());
    EXPECT_EQ(panel->m_stepUp.GetActiveColor(), 0x8000FFu);
    // The LED holds the mouse capture while pressed, so the repeat and release reach it.
    EXPECT_EQ(::GetCapture(), Control(IDC_STEP_UP));

    // Nothing repeats before 300 ms.
    AdvanceAndPump(299);
    EXPECT_EQ(Frequency(), 155 * kMhz);
    // The up LED's repeat steps, then tunes where it stepped to.
    AdvanceAndPump(1);
    EXPECT_EQ(Frequency(), 160 * kMhz);
    // Then one 5 MHz step every 100 ms: 100 ms gives 165 MHz and 200 more give 175 MHz.
    AdvanceAndPump(100);
    EXPECT_EQ(Frequency(), 165 * kMhz);
    AdvanceAndPump(200);
    EXPECT_EQ(Frequency(), 175 * kMhz);
    EXPECT_DOUBLE_EQ(panel->m_frequencyDisplay.GetValue(), 175.0);
    // The knob position is the frequency less the knob's origin.
    EXPECT_EQ(panel->m_tuningKnob.GetPosition(),
              static_cast<double>(175 * kMhz - panel->m_knobOrigin));

    // Releasing clears the LED and the capture and ends the repeat.
    Mouse(IDC_STEP_UP, MouseAction::Up, kLeft, kShift);
    EXPECT_FALSE(panel->m_stepUp.GetActive());
    EXPECT_EQ(panel->m_stepUp.GetActiveColor(), 0xFF0000u);
    EXPECT_EQ(::GetCapture(), HWND{});
    AdvanceAndPump(1000);
    EXPECT_EQ(Frequency(), 175 * kMhz);
}

TEST_F(SpinTest, TheRightButtonReversesEachLedAndCtrlAndAltMultiplyLess) {
    struct Case {
        UINT led;
        short button, shift;
        std::int64_t change;
    };
    // Right button reverses each LED; modifier 2 gives 100 steps (down reversed, +500 kHz) and
    // modifier 4 gives 10 steps (+50 kHz).
    for (const Case c :
         {Case{IDC_STEP_UP, kRight, 0, -5000}, Case{IDC_STEP_DOWN, kLeft, 0, -5000},
          Case{IDC_STEP_DOWN, kRight, 2, 500'000}, Case{IDC_STEP_UP, kLeft, 4, 50'000}}) {
        const std::int64_t before = Frequency();
        Mouse(c.led, MouseAction::Down, c.button, c.shift);
        Mouse(c.led, MouseAction::Up, c.button, c.shift);
        EXPECT_EQ(Frequency(), before + c.change) << c.led << " " << c.button << " " << c.shift;
    }
}

TEST_F(SpinTest, LeavingTheLedWhileHeldStopsTheRepeat) {
    Mouse(IDC_STEP_DOWN, MouseAction::Down);
    EXPECT_EQ(Frequency(), 150 * kMhz - 5000);
    Mouse(IDC_STEP_DOWN, MouseAction::Move, kLeft, 0, 2, 2);
    EXPECT_TRUE(panel->m_stepDown.GetActive());
    // Moving 500 pixels across, outside the LED, drops its highlight and capture, so no repeat
    // follows.
    Mouse(IDC_STEP_DOWN, MouseAction::Move, kLeft, 0, 500, 2);
    EXPECT_FALSE(panel->m_stepDown.GetActive());
    EXPECT_EQ(::GetCapture(), HWND{});
    AdvanceAndPump(1000);
    EXPECT_EQ(Frequency(), 150 * kMhz - 5000);

    // Hovering lights the LED without stepping.
    Mouse(IDC_STEP_DOWN, MouseAction::Move, 0, 0, 2, 2);
    EXPECT_TRUE(panel->m_stepDown.GetActive());
    EXPECT_EQ(Frequency(), 150 * kMhz - 5000);
}

TEST_F(SpinTest, LargeStepsStopAtTheEdgesOfCoverageInsteadOfWrappingAround) {
    // 1 MHz, below the coverage, as a stored VFO may hold it.
    Vfo().set(parm::kFrequency, 1'000'000);
    Vfo().set(parm::kStep, 5000);
    Mouse(IDC_STEP_DOWN, MouseAction::Down, kLeft, kShift);
    Mouse(IDC_STEP_DOWN, MouseAction::Up, kLeft, kShift);
    // 1 MHz minus 5 MHz would wrap below zero; instead the step stops at the coverage's lowest
    // frequency, 100 MHz.
    EXPECT_EQ(Frequency(), 100 * kMhz);

    // A typed step of 100 MHz, a thousand times.
    Vfo().set(parm::kStep, 100 * kMhz);
    Mouse(IDC_STEP_UP, MouseAction::Down, kLeft, kShift);
    Mouse(IDC_STEP_UP, MouseAction::Up, kLeft, kShift);
    // A thousand 100 MHz steps stop at the top frequency the test expects, 400 MHz less 25 kHz.
    EXPECT_EQ(Frequency(), 400 * kMhz - 25'000);
}

TEST_F(SpinTest, TheKnobSpansTheCoverageInWholeMhzPlusOneHzWithOneTurnPerUnit) {
    // Above 30 MHz the unit is 10 kHz from 100 MHz to 400 MHz: 300 MHz is whole.
    EXPECT_EQ(panel->m_knobUnit, 10'000u);
    EXPECT_EQ(panel->m_knobOrigin, 100 * kMhz);
    // The 300 MHz span at 10 kHz per unit gives 30,000 units, one turn each.
    EXPECT_EQ(panel->m_tuningKnob.GetPositionMax(), 300.0 * kMhz);
    EXPECT_EQ(panel->m_tuningKnob.GetRotationDegrees(), 30'000.0 * 360);
    EXPECT_EQ(panel->m_tuningKnob.GetIncrement(), 12'500.0);

    // A position change tunes to the origin plus the position.
    hb::instruments::UserSetPosition(Control(IDC_TUNING_KNOB), 45'678'901.7);
    EXPECT_EQ(Frequency(), 145'678'901u);
}

TEST_F(SpinTest, EachNotchOfTheWheelOverTheKnobTunesOneStep) {
    panel->TuneFrequency(146'500'000, 0);
    Vfo().set(parm::kStep, 12'500);
    const HWND knob = Control(IDC_TUNING_KNOB);
    // Posts a wheel message to the knob and pumps it, as a real wheel would.
    const auto wheel = [this, knob](short delta) {
        ::PostMessage(knob, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0);
        Pump();
    };
    // One notch is one 12.5 kHz step, so 146.5 MHz becomes 146.5125 MHz.
    wheel(WHEEL_DELTA);
    EXPECT_EQ(Frequency(), 146'512'500u);
    EXPECT_DOUBLE_EQ(panel->m_frequencyDisplay.GetValue(), 146.5125);
    // Two notches down take it two steps below 146.5 MHz.
    wheel(-2 * WHEEL_DELTA);
    EXPECT_EQ(Frequency(), 146'487'500u);
    EXPECT_EQ(panel->m_tuningKnob.GetPosition(),
              static_cast<double>(146'487'500 - panel->m_knobOrigin));
    // The wheel elsewhere on the panel tunes nothing.
    ::PostMessage(panel->m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    Pump();
    EXPECT_EQ(Frequency(), 146'487'500u);
}

class ScanningSpinTest : public TuningTest {};

TEST_F(ScanningSpinTest, TheFirstStepWhileScanningStepsFromTheChannelShown) {
    UseReceiver();
    Radios(kReceiverOnly, {{"Receiver", 42}});
    // View type 0 and a reopen leave the panel not in manual mode, so it scans; two seconds let it
    // show a channel.
    CRig::FindByName("Receiver")->m_view_type = 0;
    Reopen();
    AdvanceAndPump(2'000);
    ASSERT_FALSE(panel->IsManualMode());
    const double shown = panel->m_frequencyDisplay.GetValue();
    ASSERT_GT(shown, 100.0);
    const int step = Setting("TuningStep");
    // Less than a notch of the wheel over the knob leaves the radio scanning.
    ::PostMessage(Control(IDC_TUNING_KNOB), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA / 2), 0);
    Pump();
    EXPECT_FALSE(panel->IsManualMode());

    Mouse(IDC_STEP_UP, MouseAction::Down);
    Mouse(IDC_STEP_UP, MouseAction::Up);
    EXPECT_TRUE(panel->IsManualMode());
    // The step is taken from the channel shown, converted back to Hz, and switches the panel to
    // manual mode.
    EXPECT_EQ(Frequency(), static_cast<std::uint32_t>(std::lround(shown * kMhz)) + step);
    // Stepping does not change the saved TuningStep.
    EXPECT_EQ(Setting("TuningStep"), step);
}

class KnobSpanTest : public TuningTest {};

TEST_F(KnobSpanTest, ASpanThatIsNotWholeMhzEndsOneHzAboveTheLastWholeMhz) {
    // One coverage row from 108.004 MHz to 137.512345 MHz with an 8333 Hz step.
    static constexpr hb::records::CoverageRow kRows[] = {{108'004'000, 137'512'345, 8'333}};
    UseReceiver(kRows);
    Open();
    // The origin is the lowest frequency rounded down to the unit.
    EXPECT_EQ(panel->m_knobOrigin, 108 * kMhz);
    // The 29,512,345 Hz span is not whole MHz, so the range ends at the last whole 29 MHz plus one
    // Hz.
    EXPECT_EQ(panel->m_tuningKnob.GetPositionMax(), 29'000'001.0);
    // 29 MHz in 10 kHz units is 2900 turns; the increment is the row's 8333 Hz step.
    EXPECT_EQ(panel->m_tuningKnob.GetRotationDegrees(), 2'900.0 * 360);
    EXPECT_EQ(panel->m_tuningKnob.GetIncrement(), 8'333.0);
}

} // namespace
} // namespace hb::radioview::test
