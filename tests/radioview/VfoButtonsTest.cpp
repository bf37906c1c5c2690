/*
 * Drives the V buttons of the radio panel through the keypad fixture: clicks, right-clicks, the
 * Ctrl+F3 accelerator, and the trunk form whose buttons use their own control IDs. Each click goes
 * through the panel into its VfoBank (m_vfos), so the tests read the active index and the button
 * check state side by side. Whether a release resumes scanning is seen in the engine simulator's
 * journal, cleared just before the release so that only the start command it sends counts.
 */
#include "radioview/TrunkTrackerView.h"
#include "tests/radioview/FrontPanelTest.h"
#include "tests/radioview/KeypadTest.h"

namespace hb::radioview::test {
namespace {

using hb::records::kEngineCmdStart;

class VfoButtonsTest : public KeypadTest {
protected:
    // The view type is written into the user settings before Open, so the frame opens in that
    // view; the assert catches a setting that was not taken.
    void OpenInView(int viewType) {
        UseReceiver();
        UserValue("Receiver", "ViewType", static_cast<DWORD>(viewType));
        Open();
        ASSERT_EQ(frame->ViewType(), viewType);
    }
    // V buttons are numbered from 1, while m_vfoButtons is indexed from 0.
    bool Checked(int n) const { return panel->m_vfoButtons[n - 1].GetChecked() != FALSE; }
    // The right button's down and up messages go straight to the button at client point (3, 3), so
    // the panel's own handling of a right click runs with no mouse involved.
    void RightClick(UINT id) const {
        const HWND button = Control(id);
        ::SendMessage(button, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(3, 3));
        ::SendMessage(button, WM_RBUTTONUP, 0, MAKELPARAM(3, 3));
    }
};

// Clicking V1 then V2 leaves only V2 checked and puts the panel in manual mode on VFO 2's
// frequency. The zero step stored in that record is not what the radio ends up with. A second
// click on V2 releases it and returns to the manual VFO.
TEST_F(VfoButtonsTest, AClickChecksOneButtonSelectsItsVfoAndTakesTheRadio) {
    OpenInView(1);
    panel->m_vfos.Record(2).set(parm::kFrequency, 155 * kMhz);
    panel->m_vfos.Record(2).set(parm::kStep, 0);
    Click(IDC_VFO_1);
    Click(IDC_VFO_1 + 1);
    EXPECT_EQ(panel->m_vfos.ActiveIndex(), 2);
    EXPECT_TRUE(Checked(2));
    for (int n : {1, 3, 4, 5}) {
        EXPECT_FALSE(Checked(n)) << n;
    }
    EXPECT_TRUE(panel->IsManualMode());
    EXPECT_EQ(Frequency(), 155 * kMhz);
    EXPECT_NE(Vfo().get(parm::kStep), 0u);
    Click(IDC_VFO_1 + 1);
    EXPECT_FALSE(Checked(2));
    EXPECT_EQ(panel->m_vfos.ActiveIndex(), 0);
}

// A right click on V3 copies the active V1's record and info into V3 and beeps once, while V1
// stays active and V3 stays unchecked.
TEST_F(VfoButtonsTest, ARightClickCopiesTheActiveVfoIntoItsOwnAndBeeps) {
    OpenInView(1);
    Click(IDC_VFO_1);
    panel->m_vfos.Record(1).set(parm::kFrequency, 162'550'000);
    panel->m_vfos.Info(1) = "Weather";
    RightClick(IDC_VFO_1 + 2);
    EXPECT_EQ(panel->m_vfos.Record(3), panel->m_vfos.Record(1));
    EXPECT_EQ(panel->m_vfos.Info(3), "Weather");
    EXPECT_EQ(panel->m_vfos.ActiveIndex(), 1);
    EXPECT_TRUE(Checked(1));
    EXPECT_FALSE(Checked(3));
    ExpectBeeps(1);
}

// In view 0 the first click on V2 interrupts scanning, so the release that follows sends the
// engine its start command.
TEST_F(VfoButtonsTest, ReleasingAVfoResumesScanningOnlyWhenItInterruptedIt) {
    OpenInView(0);
    Click(IDC_VFO_1 + 1);
    EngineSim::ClearJournal();
    Click(IDC_VFO_1 + 1);
    EXPECT_TRUE(Sent(kEngineCmdStart));
}

TEST_F(VfoButtonsTest, AVfoChosenWhileTuningByHandNeverResumesScanning) {
    OpenInView(0);
    // V2 interrupts scanning; V1 and then V2 again are chosen by hand.
    Click(IDC_VFO_1 + 1);
    Click(IDC_VFO_1);
    Click(IDC_VFO_1 + 1);
    EngineSim::ClearJournal();
    // V2 was last chosen by hand, so, as in VfoBankTest, its scanning flag is gone and the release
    // sends no start.
    Click(IDC_VFO_1 + 1);
    EXPECT_FALSE(Sent(kEngineCmdStart));
}

// In view 1 a selection never records that it came from scanning, so a release has nothing to
// resume.
TEST_F(VfoButtonsTest, InBrowseAReleaseNeverResumes) {
    OpenInView(1);
    Click(IDC_VFO_1 + 1);
    EngineSim::ClearJournal();
    Click(IDC_VFO_1 + 1);
    EXPECT_FALSE(Sent(kEngineCmdStart));
    EXPECT_EQ(panel->m_vfos.EnteredFromScanning(2), false);
}

// Ctrl+F3 typed into the keypad toggles V3 just as a click does, including the switch to manual
// mode.
TEST_F(VfoButtonsTest, ControlF3DoesWhatAClickOnV3Does) {
    OpenInView(1);
    EXPECT_TRUE(PressInKeypad(VK_F3, FCONTROL));
    EXPECT_EQ(panel->m_vfos.ActiveIndex(), 3);
    EXPECT_TRUE(Checked(3));
    EXPECT_TRUE(panel->IsManualMode());
    EXPECT_TRUE(PressInKeypad(VK_F3, FCONTROL));
    EXPECT_EQ(panel->m_vfos.ActiveIndex(), 0);
    EXPECT_FALSE(Checked(3));
}

class TrunkVfoButtonsTest : public hb::app::test::FrontPanelTest {};

// Receiver type 63 opens a CTrunkTrackerView, whose buttons use the IDC_TRUNK_VFO_1 range;
// m_vfoButtons[2] must still map to VFO 3. The accelerator is pressed in the focused keypad entry,
// and the queue is pumped before the check.
TEST_F(TrunkVfoButtonsTest, OnATrunkFormTheClickAndTheAcceleratorBothCheckItsThirdButton) {
    StartWith(63);
    CRadioView* panel = OpenPanel();
    ASSERT_NE(DYNAMIC_DOWNCAST(CTrunkTrackerView, panel), nullptr);
    const CXTPButton& v3 = panel->m_vfoButtons[2];
    ASSERT_EQ(::GetDlgCtrlID(v3.m_hWnd), static_cast<int>(IDC_TRUNK_VFO_1 + 2));
    hb::afx::ClickButton(panel->m_hWnd, static_cast<int>(IDC_TRUNK_VFO_1 + 2));
    EXPECT_TRUE(v3.GetChecked());
    EXPECT_EQ(panel->m_vfos.ActiveIndex(), 3);
    hb::afx::ClickButton(panel->m_hWnd, static_cast<int>(IDC_TRUNK_VFO_1 + 2));
    EXPECT_FALSE(v3.GetChecked());

    panel->m_keypadEntry.SetFocus();
    hb::afx::PressKey(panel->m_keypadEntry.m_hWnd, VK_F3, FCONTROL);
    PumpUntilIdle();
    EXPECT_TRUE(v3.GetChecked());
    EXPECT_EQ(panel->m_vfos.ActiveIndex(), 3);
}

} // namespace
} // namespace hb::radioview::test
