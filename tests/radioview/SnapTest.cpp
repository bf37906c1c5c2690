/*
 * Tests the panel's snapping on the receiver: the band-step and tuning-step snap toggles, which
 * exclude each other and are saved; the one-shot snap-to-band and snap-to-step buttons; frequency
 * following, which takes a new band's mode and name; and the band button's list dialog. A modal
 * script, set before the click that opens it, answers the band dialog.
 */
#include "platform/afx/ModalScript.h"
#include "platform/tessary/app/BandSelect.h"
#include "platform/tessary/model/BandPlan.h"
#include "tests/radioview/TuningTest.h"

namespace hb::radioview::test {
namespace {

class SnapTest : public TuningTest {
protected:
    void SetUp() override {
        UseReceiver();
        Open();
    }
    // GetChecked returns a count-like value; nonzero means checked.
    bool Checked(const CXTPButton& button) const { return button.GetChecked() != 0; }
};

TEST_F(SnapTest, BandAndStepSnapExcludeEachOtherAndAreStored) {
    Click(IDC_BAND_STEP_SNAP);
    EXPECT_EQ(panel->m_bandStepSnap, CRadioView::kOn);
    EXPECT_TRUE(Checked(panel->m_bandStepSnapButton));
    // After a click the keypad has focus again.
    EXPECT_TRUE(KeypadHasFocus());
    EXPECT_EQ(Setting("BandStepSnap"), 1);
    EXPECT_EQ(Setting("TuningStepSnap"), 0);

    // Turning tuning-step snap on turns band-step snap off and saves both.
    Click(IDC_TUNING_STEP_SNAP);
    EXPECT_EQ(panel->m_tuningStepSnap, CRadioView::kOn);
    EXPECT_EQ(panel->m_bandStepSnap, 0);
    EXPECT_FALSE(Checked(panel->m_bandStepSnapButton));
    EXPECT_EQ(Setting("BandStepSnap"), 0);
    EXPECT_EQ(Setting("TuningStepSnap"), 1);

    Click(IDC_TUNING_STEP_SNAP);
    EXPECT_EQ(panel->m_tuningStepSnap, 0);
    EXPECT_FALSE(Checked(panel->m_tuningStepSnapButton));
    EXPECT_EQ(Setting("TuningStepSnap"), 0);
}

TEST_F(SnapTest, SnappingNowPutsTheFrequencyOnTheBandOrStepGrid) {
    panel->TuneFrequency(156'813'000, 0);
    Click(IDC_SNAP_TO_BAND);
    // 156,813,000 Hz goes onto the band grid at 156,825,000.
    EXPECT_EQ(Frequency(), 156'825'000u);
    EXPECT_TRUE(KeypadHasFocus());

    panel->TuneFrequency(145'006'250, 0);
    Vfo().set(parm::kStep, 12'500);
    // With a 12.5 kHz step, 145,006,250 Hz goes to the step at 145,012,500.
    Click(IDC_SNAP_TO_STEP);
    EXPECT_EQ(Frequency(), 145'012'500u);

    // Outside the band plan "AB" leaves the frequency alone.
    panel->TuneFrequency(140'000'123, 0);
    Click(IDC_SNAP_TO_BAND);
    EXPECT_EQ(Frequency(), 140'000'123u);
}

TEST_F(SnapTest, FollowingANewBandTakesItsModeAndNameAndSnapsWithinIt) {
    panel->TuneFrequency(151 * kMhz, 0);
    // The panel is put in manual mode on mode 1, so a change of mode made by following shows.
    panel->m_manualMode = CRadioView::kOn;
    Vfo().set(parm::kMode, 1);
    Click(IDC_FREQUENCY_FOLLOWING);
    EXPECT_TRUE(Checked(panel->m_followButton));
    EXPECT_EQ(Setting("FrequencyFollowing"), 1);
    // Public Service VHF prefers narrow FM, which this radio has.
    EXPECT_EQ(Vfo().get(parm::kMode), 11);
    // The full band name goes to the VFO's info, while the record's name field keeps its first
    // sixteen characters.
    EXPECT_EQ(panel->m_vfos.ActiveInfo(), "Public Service VHF");
    EXPECT_EQ(Vfo().text(parm::kName), "Public Service V");

    // Within the band, band-step snap keeps to its grid and the name stays.
    panel->m_bandStepSnap = CRadioView::kOn;
    Vfo().set(parm::kMode, 0);
    panel->TuneFrequency(151'004'000, 0);
    // 151,004,000 Hz goes to 151,002,500 on the band's grid, and mode 0 set by hand stays.
    EXPECT_EQ(Frequency(), 151'002'500u);
    EXPECT_EQ(Vfo().get(parm::kMode), 0);

    // Into the next band: the marine band's first mode is FM.
    panel->TuneFrequency(156'812'000, 0);
    EXPECT_EQ(Frequency(), 156'800'000u);
    EXPECT_EQ(Vfo().get(parm::kMode), 0);
    EXPECT_EQ(panel->m_vfos.ActiveInfo(), "Marine VHF");

    Click(IDC_FREQUENCY_FOLLOWING);
    EXPECT_FALSE(Checked(panel->m_followButton));
    EXPECT_EQ(Setting("FrequencyFollowing"), 0);
}

TEST_F(SnapTest, TheBandButtonTunesToTheBandChosenInItsList) {
    panel->TuneFrequency(121'500'000, 0);
    // Band indices double as list positions in the dialog.
    const auto air = *hb::tessary::FindPlanBand(121'500'000);
    const auto marine = *hb::tessary::FindPlanBand(156'000'000);
    long shown = -1;
    hb::afx::SetModalScript("CBandSelect", [&](CDialog& dialog) {
        const HWND list = ::GetDlgItem(dialog.m_hWnd, CBandSelect::IDC_BANDS);
        // Records which band the dialog first selects, then picks the marine band and presses OK.
        shown = static_cast<long>(::SendMessage(list, LB_GETCURSEL, 0, 0));
        ::SendMessage(list, LB_SETCURSEL, marine, 0);
        hb::afx::ClickButton(dialog.m_hWnd, IDOK);
    });
    Click(IDC_BAND_SELECT);
    // The list opens on the band of the current frequency, and OK tunes to the start of the chosen
    // band.
    EXPECT_EQ(shown, static_cast<long>(air));
    EXPECT_EQ(Frequency(), 156 * kMhz);
    EXPECT_TRUE(KeypadHasFocus());

    hb::afx::SetModalScript("CBandSelect",
                            [](CDialog& dialog) { hb::afx::ClickButton(dialog.m_hWnd, IDCANCEL); });
    Click(IDC_BAND_SELECT);
    EXPECT_EQ(Frequency(), 156 * kMhz);
}

} // namespace
} // namespace hb::radioview::test
