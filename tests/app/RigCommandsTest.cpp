/*
 * Drives the main frame's rig commands in a program started with two radios, then checks the
 * windows, status text and radio state that result. The fixture writes two sweep files into the
 * documents folder before each start, so the analyzer and the band scope have settings to open.
 * Choose scripts the radio selection dialog those commands show, so it must be called before the
 * command. ExpectSweepWindow checks both the radio's recorded opener and the active frame's view
 * class and document path. The mute test pumps before each check of the toolbar button, so that
 * idle-time updates have run.
 */
#include "app/mainframe/MainFrame.h"
#include "platform/afx/CDocument.h"
#include "platform/afx/Input.h"
#include "platform/instruments/Gestures.h"
#include "platform/records/StatusCodes.h"
#include "platform/tessary/audio/AudioLog.h"
#include "platform/tessary/model/File.h"
#include "platform/tessary/model/SweepSettings.h"
#include "platform/toolkit/CXTPToolBar.h"
#include "resources/BandScopeIds.h"
#include "resources/ResourceIds.h"
#include "rig/RadioSelectDlg.h"
#include "spectrum/RFAnalyzerFrame.h"
#include "spectrum/RFAnalyzerView.h"
#include "spectrum/RFBandScopeView.h"
#include "tests/app/ProgramTest.h"

namespace hb::app::test {
namespace {

using hb::afx::ModalLog;

class RigCommandsTest : public ProgramTest {
protected:
    RigCommandsTest() {
        // Settings runs in the constructor, ahead of SetUp's Start, so the Receiver and Tracker
        // radios exist when the program loads its radios.
        Settings(kTwoRadios);
        // Receiver.swv is not written here; the first-sweep test relies on it being absent.
        SweepFile(Doc("Receiver.swa"));
        SweepFile(Doc("Wide.swv"));
    }
    // Saves a sweep from 144,000,000 to 146,000,000 in steps of 25,000, which is 80 steps.
    // ASSERT_TRUE in a void helper returns only from this helper, so a failed save fails the test
    // but does not stop the constructor.
    static void SweepFile(const std::string& path) {
        SweepSettings settings;
        settings.record().set(parm::kStart, 144'000'000);
        settings.record().set(parm::kEnd, 146'000'000);
        settings.record().set(parm::kStep, 25'000);
        ASSERT_TRUE(File(path, &settings).save());
    }
    // Start gives no value when start-up goes on to run the program; any value is the code
    // start-up ended with, and it fails every test here.
    void SetUp() override { ASSERT_EQ(Start(), std::nullopt); }

    // Chooses the radio shown with `name` in the radio selection dialog.
    static void Choose(std::string name) {
        // The script runs when a dialog with this template id is shown modally. Every row whose
        // first column equals the name is selected. A name that matches no row leaves the
        // selection as the dialog made it, and OK is still clicked.
        hb::afx::SetModalScript(CRadioSelectDlg::IDD, [name](CDialog& dialog) {
            auto& select = dynamic_cast<CRadioSelectDlg&>(dialog);
            for (int row = 0; row < select.m_list.GetItemCount(); ++row) {
                if (select.m_list.GetItemText(row, 0).str() == name) {
                    select.m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
                }
            }
            hb::afx::ClickButton(select, IDOK);
        });
    }
    // The sweep window now active is of `view`, on `path`, opened for the rig by `opener`.
    void ExpectSweepWindow(LPCSTR rig, UINT opener, CRuntimeClass* view,
                           const std::string& path) const {
        // m_opener holds the command id that opened the radio's sweep window, and 0 when no window
        // holds the radio.
        EXPECT_EQ(CRig::FindByName(rig)->m_opener, opener);
        // The active child must be an analyzer frame; the cast gives null for any other frame,
        // including the main frame itself.
        auto* frame = dynamic_cast<CRFAnalyzerFrame*>(Main().GetActiveFrame());
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->GetActiveView()->IsKindOf(view));
        EXPECT_EQ(frame->GetActiveDocument()->GetPathName(), path.c_str());
    }
    CXTPControl* MuteButton() const {
        // Looked up anew on each call rather than kept; null when the main toolbar has no control
        // with this id, which the mute test asserts against first.
        return dynamic_cast<CMainFrame&>(Main()).m_pMainToolBar->FindControl(ID_MASTER_MUTE);
    }
};

TEST_F(RigCommandsTest, TheAnalyzerAndTheBandScopeOpenTheChosenRadiosSweepFile) {
    Choose("Receiver");
    Command(ID_TOOLS_SPECTRUM_ANALYZER);
    // The caption names the command that showed the dialog, and the log's last entry is the dialog
    // just shown.
    EXPECT_EQ(ModalLog().back().caption, "Select Radio - Spectrum Analysis");
    ExpectSweepWindow("Receiver", IDR_SPECTRUM_ANALYZER, RUNTIME_CLASS(CRFAnalyzerView),
                      Doc("Receiver.swa"));
    // Tracker was not chosen, so it has no opener.
    EXPECT_EQ(CRig::FindByName("Tracker")->m_opener, 0u);

    // The analyzer sweeps as soon as it opens: the radio is free again once it is closed. Its
    // new settings took the radio's type.
    ExpectBox("Save changes", IDNO, "Halbridge Pro");
    // WM_CLOSE is sent, not posted, so the save prompt and the release of the radio are done
    // before the profile is changed below.
    Main().GetActiveFrame()->SendMessage(WM_CLOSE);
    // The radio's settings may name another file.
    app->WriteProfileStringA("Receiver", "BandScopeFile", "Wide.swv");
    Choose("Receiver");
    Command(ID_TOOLS_BAND_SCOPE);
    EXPECT_EQ(ModalLog().back().caption, "Select Radio - Band Scope");
    ExpectSweepWindow("Receiver", IDR_BAND_SCOPE, RUNTIME_CLASS(CRFBandScopeView), Doc("Wide.swv"));
    ExpectBox("Save changes", IDNO, "Halbridge Pro");
}

TEST_F(RigCommandsTest, ARadiosFirstSweepStartsOnNewSettingsSavedUnderItsFileName) {
    // The radio's own band scope file must not exist yet, so opening it has to make new settings
    // under that name.
    ASSERT_EQ(GetFileAttributes(Doc("Receiver.swv").c_str()), INVALID_FILE_ATTRIBUTES);
    Choose("Receiver");
    Command(ID_TOOLS_BAND_SCOPE);
    ExpectSweepWindow("Receiver", IDR_BAND_SCOPE, RUNTIME_CLASS(CRFBandScopeView),
                      Doc("Receiver.swv"));
    // Once the user changes a setting, closing asks and keeps it under the radio's file name.
    CWnd* fastMode = Main().GetActiveFrame()->GetActiveView()->GetDlgItem(IDC_SCOPE_FAST_MODE);
    ASSERT_NE(fastMode, nullptr);
    // A user-driven change to the fast mode control is what makes closing ask; without it there
    // would be no prompt and no file.
    ASSERT_TRUE(hb::instruments::UserSetPosition(fastMode->GetSafeHwnd(), 1));
    // IDYES answers the prompt, so the settings are written to Receiver.swv.
    ExpectBox("Save changes", IDYES, "Halbridge Pro");
    Main().GetActiveFrame()->SendMessage(WM_CLOSE);
    // Pump runs any messages the close left queued before the file is looked for.
    Pump();
    EXPECT_NE(GetFileAttributes(Doc("Receiver.swv").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(RigCommandsTest, ASweepWindowOnARadioInUseBeepsAndTheStatusBarSaysWhichButtonOpensIt) {
    CRig* receiver = CRig::FindByName("Receiver");
    app->WriteProfileStringA("Receiver", "BandScopeFile", "Wide.swv");
    // Opening the device directly puts the radio in use outside any sweep window; the status text
    // below names its radio window as the holder.
    ASSERT_FALSE(hb::records::IsFailureStatus(receiver->OpenDevice(nullptr)));
    // Two beeps are expected, one for each command in the loop.
    ExpectBeeps(2);
    const std::pair<UINT, const char*> commands[] = {
        {ID_TOOLS_BAND_SCOPE, "Receiver is open in its radio window: its \"Band Scope\" button "
                              "opens the Band Scope."},
        {ID_TOOLS_SPECTRUM_ANALYZER, "Receiver is open in its radio window: its \"Spectrum "
                                     "Analyzer\" button opens the Spectrum Analyzer."},
    };
    // Choose is called on each pass so that each command's selection dialog has a script.
    for (const auto& [command, said] : commands) {
        Choose("Receiver");
        Command(command);
        // It stays once the program is idle again.
        Pump();
        EXPECT_EQ(dynamic_cast<CMainFrame&>(Main()).m_wndStatusBar.GetPaneText(0), said);
    }
    // Both beeps are the asterisk kind. The radio keeps no opener and no child frame becomes
    // active.
    EXPECT_EQ(Beeps(), (std::vector<UINT>{MB_ICONASTERISK, MB_ICONASTERISK}));
    EXPECT_EQ(receiver->m_opener, 0u);
    EXPECT_EQ(Main().GetActiveFrame(), &Main());

    // Cancelled: no radio, no beep, no window.
    hb::afx::SetModalScript(CRadioSelectDlg::IDD,
                            [](CDialog& dialog) { hb::afx::ClickButton(dialog, IDCANCEL); });
    // With the dialog cancelled, no radio is chosen and the main frame stays active.
    Command(ID_TOOLS_SPECTRUM_ANALYZER);
    EXPECT_EQ(Main().GetActiveFrame(), &Main());
}

TEST_F(RigCommandsTest, MasterMuteTogglesAndTheButtonShowsTheMonitorsHeard) {
    ASSERT_NE(MuteButton(), nullptr);
    Pump();
    // The button starts checked. The first command sets al_monitor_master_mute to 1, which
    // unchecks it, and the second sets it back to 0. The check mark is therefore the inverse of
    // the mute flag.
    EXPECT_TRUE(MuteButton()->GetChecked());
    Command(ID_MASTER_MUTE);
    EXPECT_EQ(CAudioLog::al_monitor_master_mute, 1);
    Pump();
    EXPECT_FALSE(MuteButton()->GetChecked());
    Command(ID_MASTER_MUTE);
    EXPECT_EQ(CAudioLog::al_monitor_master_mute, 0);
    Pump();
    EXPECT_TRUE(MuteButton()->GetChecked());
}

TEST_F(RigCommandsTest, AReloadKeepsAPermanentRigAndMakesNoSecondOneForIt) {
    CRig* receiver = CRig::FindByName("Receiver");
    // With the rig marked permanent, the reload keeps the same object at the same address, and the
    // list still holds each name once.
    receiver->m_permanent = 1;
    app->LoadRadios();
    EXPECT_EQ(Rigs(), (std::vector<std::string>{"Receiver", "Tracker"}));
    EXPECT_EQ(CRig::FindByName("Receiver"), receiver);
}

} // namespace
} // namespace hb::app::test
