/*
 * Tests how the radio front panel tunes, snaps and shows frequencies. Each test picks a receiver
 * through the fixture and opens its window, by default one covering 100–200 MHz and 300–400 MHz.
 * It then calls the panel's tuning methods or sends it tuning messages, and checks the active VFO
 * record, the frequency display and its lamps. Snap and hold switches are panel fields set just
 * before the tune they should affect. User settings and UseReceiver must come before Open, since
 * Open starts the program.
 */
#include "tests/radioview/TuningTest.h"

#include "platform/records/PrivateMessages.h"
#include "radioview/MiniStatusWnd.h"

#include <tuple>

namespace hb::radioview::test {
namespace {

class FrequencyTest : public TuningTest {};

TEST_F(FrequencyTest, TheDisplayShowsKhzBelowThirtyMhzAndMhzAboveWithTheirLamps) {
    UseReceiver(kTwoRows, Radio::kFeatureControl);
    Open();
    // With the MHz setting off, a frequency under 30 MHz is shown in kHz: 29,999,999 Hz becomes
    // 29999.999 with three decimals and the kHz lamp lit.
    panel->m_mhzDisplay = 0;
    panel->FormatFrequency(29'999'999);
    EXPECT_DOUBLE_EQ(panel->m_frequencyDisplay.GetValue(), 29999.999);
    EXPECT_EQ(panel->m_frequencyDisplay.GetPrecision(), 3);
    EXPECT_TRUE(panel->m_khzLamp.GetActive());
    EXPECT_FALSE(panel->m_mhzLamp.GetActive());

    // At 30 MHz the display changes to MHz with four decimals, even though m_mhzDisplay is still
    // off.
    panel->FormatFrequency(30'000'000);
    EXPECT_DOUBLE_EQ(panel->m_frequencyDisplay.GetValue(), 30.0);
    EXPECT_EQ(panel->m_frequencyDisplay.GetPrecision(), 4);
    EXPECT_FALSE(panel->m_khzLamp.GetActive());
    EXPECT_TRUE(panel->m_mhzLamp.GetActive());

    // Four decimals cut the Hz; a frequency past 2^31 Hz is still positive.
    panel->FormatFrequency(3'000'123'456);
    // 3,000,123,456 Hz is 3000.123456 MHz, so rounding would give 3000.1235; the test expects
    // 3000.1234.
    EXPECT_DOUBLE_EQ(panel->m_frequencyDisplay.GetValue(), 3000.1234);
}

TEST_F(FrequencyTest, AnHfRadioWithTheMhzSettingShowsSixDecimalsAndACoarseOneNeverKhz) {
    // The setting is stored before the receiver is chosen and the window opened.
    UserValue("Settings", "HFFreqDisplayMHz", 1);
    UseReceiver(kTwoRows, Radio::kFeatureControl | Radio::kFeatureHf);
    Open();
    panel->FormatFrequency(7'050'000);
    EXPECT_DOUBLE_EQ(panel->m_frequencyDisplay.GetValue(), 7.05);
    EXPECT_EQ(panel->m_frequencyDisplay.GetPrecision(), 6);
    EXPECT_TRUE(panel->m_mhzLamp.GetActive());
    panel->FormatFrequency(145'000'000);
    EXPECT_EQ(panel->m_frequencyDisplay.GetPrecision(), 6);

    // With m_mhzDisplay cleared on this HF radio, even 145 MHz is shown in kHz (145000.0 with the
    // kHz lamp), so the 30 MHz switch seen in the first test does not apply here.
    panel->m_mhzDisplay = 0;
    panel->FormatFrequency(145'000'000);
    EXPECT_DOUBLE_EQ(panel->m_frequencyDisplay.GetValue(), 145000.0);
    EXPECT_TRUE(panel->m_khzLamp.GetActive());
}

TEST_F(FrequencyTest, TuningOutsideCoverageSnapsToTheNearerEdgeAsTheRadioAccepts) {
    UseReceiver();
    Open();
    struct Case {
        std::uint32_t asked, tuned;
    };
    // Each pair is (asked, tuned). Gaps and out-of-range values map to an edge. Anything above 400
    // MHz, including the largest 32-bit value, lands one 25 kHz step below the top. Zero lands on
    // 100 MHz, and the exact edges 200 and 400 MHz stay as they are.
    for (const Case c : {Case{240 * kMhz, 300 * kMhz}, Case{260 * kMhz, 200 * kMhz},
                         Case{50 * kMhz, 100 * kMhz}, Case{450 * kMhz, 400 * kMhz - 25'000},
                         Case{400 * kMhz, 400 * kMhz}, Case{200 * kMhz, 200 * kMhz},
                         Case{0xFFFFFFFF, 400 * kMhz - 25'000}, Case{0, 100 * kMhz}}) {
        panel->TuneFrequency(c.asked, 0);
        EXPECT_EQ(Frequency(), c.tuned) << c.asked;
        // SnapToRadioBand must give the same result as the tune for every case.
        EXPECT_EQ(panel->SnapToRadioBand(c.asked), c.tuned) << c.asked;
    }
    // The last case tuned 0 Hz to 100 MHz, so the display ends on 100.0.
    EXPECT_DOUBLE_EQ(panel->m_frequencyDisplay.GetValue(), 100.0);
}

TEST_F(FrequencyTest, AnEmptyCoverageTableSnapsNothing) {
    // With no coverage rows, SnapToRadioBand passes even 5 Hz and 0xFFFFFFFF through unchanged,
    // and tuning leaves the step as it was.
    UseReceiver({});
    Open();
    EXPECT_EQ(panel->SnapToRadioBand(5), 5u);
    EXPECT_EQ(panel->SnapToRadioBand(0xFFFFFFFF), 0xFFFFFFFFu);
    const std::uint32_t step = Vfo().get(parm::kStep);
    panel->TuneFrequency(123'456'789, 0);
    EXPECT_EQ(Frequency(), 123'456'789u);
    EXPECT_EQ(Vfo().get(parm::kStep), step);
}

TEST_F(FrequencyTest, TuningStepSnapRoundsHalfUpAndBandStepSnapCountsFromTheBandsBase) {
    UseReceiver();
    Open();
    panel->m_tuningStepSnap = CRadioView::kOn;
    Vfo().set(parm::kStep, 12'500);
    // The knob's step reset only follows a change of scale, which these tunes do not make.
    panel->TuneFrequency(145'000'000, 0);
    Vfo().set(parm::kStep, 12'500);
    // 145,006,250 is exactly half of a 12.5 kHz step above 145,000,000, so it rounds up; one hertz
    // less rounds down.
    panel->TuneFrequency(145'006'250, 0);
    EXPECT_EQ(Frequency(), 145'012'500u);
    panel->TuneFrequency(145'006'249, 0);
    EXPECT_EQ(Frequency(), 145'000'000u);
    // A step of 1 Hz leaves every frequency as typed; an odd step rounds at its exact half.
    for (const auto& [step, asked, tuned] :
         {std::tuple{1u, 145'000'000u, 145'000'000u}, std::tuple{3u, 145'000'000u, 144'999'999u},
          std::tuple{3u, 145'000'001u, 145'000'002u}}) {
        // With a step of 3, 145,000,000 is 1 above 144,999,999 and rounds down. 145,000,001 is 2
        // above it, past the 1.5 half, and rounds up to 145,000,002.
        Vfo().set(parm::kStep, step);
        panel->TuneFrequency(asked, 0);
        EXPECT_EQ(Frequency(), tuned) << step << " " << asked;
    }

    // Marine VHF starts at 156 MHz with 25 kHz channels.
    panel->m_tuningStepSnap = 0;
    panel->m_bandStepSnap = CRadioView::kOn;
    // 812,000 Hz above 156 MHz is 32.48 channels of 25 kHz, which gives 156,800,000. 813,000 Hz is
    // 32.52 channels, which gives 156,825,000.
    panel->TuneFrequency(156'812'000, 0);
    EXPECT_EQ(Frequency(), 156'800'000u);
    panel->TuneFrequency(156'813'000, 0);
    EXPECT_EQ(Frequency(), 156'825'000u);
    // Outside every band nothing is snapped.
    panel->TuneFrequency(140'000'123, 0);
    EXPECT_EQ(Frequency(), 140'000'123u);
}

TEST_F(FrequencyTest, TheManualVfoAndItsStepOutliveStatusRefreshesAndAReopen) {
    Open();
    panel->m_stepEntry.SetFocus();
    panel->m_stepEntry.SetWindowText("12.5 kHz");
    panel->m_keypadEntry.SetFocus();
    panel->TuneFrequency(146'520'000, 1);
    AdvanceAndPump(5'000);
    // Two close-and-reopen cycles, each with five seconds of pumped time, check that VFO 0 keeps
    // 146.52 MHz and the 12.5 kHz step typed into the step entry.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Close();
        Reopen();
        AdvanceAndPump(5'000);
        EXPECT_EQ(panel->m_vfos.Record(0).get(parm::kFrequency), 146'520'000u);
        EXPECT_EQ(panel->m_vfos.Record(0).get(parm::kStep), 12'500u);
        EXPECT_DOUBLE_EQ(panel->m_frequencyDisplay.GetValue(), 146.52);
    }
}

TEST_F(FrequencyTest, ATuneIsMarkedUntilTheClampedDelayEnds) {
    UseReceiver();
    Open();
    CRig* rig = CRig::FindByName("Receiver");
    struct Case {
        std::uint32_t delay;
        std::int64_t period;
    };
    // Each case is (device delay, time the change stays marked). A delay of 100 gives 2100 ms, and
    // the all-ones delay is held for only 60,000 ms.
    for (const Case c : {Case{100, 2100}, Case{0xFFFFFFFF, 60'000}}) {
        rig->m_device_status.set(hb::records::DeviceStatus::kDelay, c.delay);
        panel->TuneFrequency(150 * kMhz, 0);
        // Writing the VFO to the radio marks the change again: do it now, so the delay counts
        // from here rather than from the next periodic commit.
        panel->CommitActiveVfo();
        EXPECT_EQ(panel->m_frequencyChanged, CRadioView::kOn);
        // m_recalled is set so the test can see that it clears at the same moment as
        // m_frequencyChanged.
        panel->m_recalled = CRadioView::kOn;
        // Pumping to 10 ms before the period and then 20 ms more brackets the moment the mark
        // ends.
        AdvanceAndPump(c.period - 10);
        EXPECT_EQ(panel->m_frequencyChanged, CRadioView::kOn) << c.delay;
        AdvanceAndPump(20);
        EXPECT_EQ(panel->m_frequencyChanged, 0) << c.delay;
        EXPECT_EQ(panel->m_recalled, 0);
    }
}

TEST_F(FrequencyTest, ALoadedRecordIsCheckedAsACopyAndTheCallersRecordStaysAsItWas) {
    UseReceiver();
    Open();
    parm channel;
    channel.set(parm::kFrequency, 155'475'000);
    channel.set(parm::kStep, 12'000); // not a step of the radio
    channel.set(parm::kMode, 7);      // FAX: not a mode of the radio
    channel.setText(parm::kName, "County Fire");
    const parm before = channel;
    // wParam 1 with a pointer to the record. The test expects the caller's record unchanged, while
    // the VFO gets the 12.5 kHz step of the 100–200 MHz row, mode 0 instead of 7, and the name
    // padded to 16 characters.
    frame->SendMessage(WM_RADIO_TUNE, 1, reinterpret_cast<LPARAM>(&channel));
    EXPECT_EQ(channel, before);
    EXPECT_EQ(Frequency(), 155'475'000u);
    EXPECT_EQ(Vfo().get(parm::kStep), 12'500u);
    EXPECT_EQ(Vfo().get(parm::kMode), 0);
    EXPECT_EQ(panel->m_vfos.ActiveInfo(), "County Fire     ");
    EXPECT_DOUBLE_EQ(panel->m_frequencyDisplay.GetValue(), 155.475);
}

TEST_F(FrequencyTest, AManualChannelUsesVfoZeroANarrowFilterAndTheNameAle) {
    UseReceiver();
    Open();
    panel->m_vfos.SetActive(3);
    // The channel is asked for from VFO 3. It still lands in VFO 0, and 250 MHz, which lies
    // between the bands, comes out as 200 MHz. The name is stored padded to 16 characters but
    // reported unpadded by Info.
    panel->SetManualChannel(250 * kMhz, 3);
    EXPECT_EQ(panel->m_vfos.ActiveIndex(), 0);
    const parm& vfo = panel->m_vfos.Record(0);
    EXPECT_EQ(vfo.get(parm::kFrequency), 200 * kMhz);
    EXPECT_EQ(vfo.get(parm::kMode), 3);
    EXPECT_EQ(vfo.get(parm::kBandwidth), 2800u);
    EXPECT_EQ(vfo.text(parm::kName), "ALE             ");
    EXPECT_EQ(panel->m_vfos.Info(0), "ALE");
    EXPECT_EQ(panel->m_frequencyChanged, CRadioView::kOn);
}

TEST_F(FrequencyTest, DigitStepsMoveByTheAmountTruncateAndNeverGoBelowIt) {
    UseReceiver();
    Open();
    panel->TuneFrequency(150'123'456, 0);
    const auto step = [this](std::uint32_t amount, bool truncate, bool down) {
        // Bit 0 of lParam carries truncate and bit 8 (0x100) carries down.
        panel->SendMessage(WM_TUNE_DIGIT_STEP, amount, (truncate ? 1 : 0) | (down ? 0x100 : 0));
    };
    step(1'000'000, false, false);
    EXPECT_EQ(Frequency(), 151'123'456u);
    // 151,123,456 stepped down by 1000 with truncation ends on the 1000 Hz multiple 151,122,000.
    step(1000, true, true);
    EXPECT_EQ(Frequency(), 151'122'000u);
    // Downward by more than the frequency leaves it as it was.
    step(400 * kMhz, false, true);
    EXPECT_EQ(Frequency(), 151'122'000u);
    // The knob's position is the frequency measured from m_knobOrigin.
    EXPECT_EQ(panel->m_tuningKnob.GetPosition(),
              static_cast<double>(151'122'000 - panel->m_knobOrigin));
}

TEST_F(FrequencyTest, StepsByCountFollowTheSnapsAndStayInsideCoverage) {
    UseReceiver();
    Open();
    panel->m_manualMode = CRadioView::kOn;
    panel->TuneFrequency(150 * kMhz, 0);
    // A zero step is expected to be replaced by 5000, while the frequency itself moves by 3 Hz.
    Vfo().set(parm::kStep, 0);
    panel->TuneBySteps(3);
    EXPECT_EQ(Vfo().get(parm::kStep), 5000u);
    EXPECT_EQ(Frequency(), 150 * kMhz + 3);

    panel->m_tuningStepSnap = CRadioView::kOn;
    Vfo().set(parm::kStep, 12'500);
    // 150,000,003 minus two 12.5 kHz steps is 149,975,003, which the step snap rounds to
    // 149,975,000.
    panel->TuneBySteps(-2);
    EXPECT_EQ(Frequency(), 149'975'000u);

    panel->m_tuningStepSnap = 0;
    panel->m_bandStepSnap = CRadioView::kOn;
    panel->TuneFrequency(156'800'000, 0);
    panel->TuneBySteps(-2);
    EXPECT_EQ(Frequency(), 156'750'000u);
    // 100,000 channels of 25 kHz is 2.5 GHz, far below coverage, so the frequency stops at the
    // lowest edge, 100 MHz.
    panel->TuneBySteps(-100'000);
    EXPECT_EQ(Frequency(), 100 * kMhz);

    panel->m_manualMode = 0;
    // With manual mode off, stepping by count leaves the frequency where it was.
    panel->TuneBySteps(5);
    EXPECT_EQ(Frequency(), 100 * kMhz);
}

TEST_F(FrequencyTest, TheMiniStatusWindowMirrorsEveryShownFrequencyButNotWhileHeld) {
    UseReceiver();
    Open();
    auto* mini = new CMiniStatusWnd(frame, "Receiver");
    // The frame must point at the mini window for the panel to mirror frequencies to it.
    frame->m_miniStatus = mini;
    panel->TuneFrequency(150 * kMhz, 0);
    panel->m_hold = CRadioView::kOn;
    // While m_hold is on, neither the mini window nor the panel's own display takes 160 MHz; both
    // stay at 150 MHz.
    panel->TuneFrequency(160 * kMhz, 0);
    panel->m_hold = 0;
    EXPECT_EQ(mini->panel.lastFrequency, 150 * kMhz);
    // Destroying the mini window clears the frame's pointer to it.
    mini->DestroyWindow();
    EXPECT_EQ(frame->m_miniStatus, nullptr);
    EXPECT_DOUBLE_EQ(panel->m_frequencyDisplay.GetValue(), 150.0);
}

} // namespace
} // namespace hb::radioview::test
