/*
 * Exercises the main frame: start-up and its failure paths, first-run toolbar and pane setup, kept
 * placement and dock state, command routing, tool windows, status bar panes, show mode, engine
 * trace, and minimise and mute handling. Tests start the program through the ProgramTest fixture
 * and drive it with commands, keys, messages and simulated time. They check the results through
 * frame members, profile settings, live timers, the engine simulator's journal, and logs of
 * launches, paints, dialogs and registry writes. NewApp is called between starts so a test can see
 * what one start leaves for the next.
 */
#include "app/mainframe/MainFrame.h"

#include "audio/MixerView.h"
#include "platform/afx/CDialog.h"
#include "platform/afx/CDockState.h"
#include "platform/afx/CFileDialog.h"
#include "platform/afx/CTime.h"
#include "platform/afx/Input.h"
#include "platform/afx/WindowFaults.h"
#include "platform/engine/EngineSim.h"
#include "platform/records/ToolkitMessages.h"
#include "platform/tessary/app/GenericFrame.h"
#include "platform/tessary/audio/AudioLog.h"
#include "platform/toolkit/CDockingFrameWnd.h"
#include "platform/toolkit/CXTPCommandBars.h"
#include "platform/toolkit/CXTPToolBar.h"
#include "platform/win/core/Clock.h"
#include "platform/win/core/Scheduler.h"
#include "platform/win/core/Timers.h"
#include "platform/win/gdi/Painting.h"
#include "platform/win/sys/Shell.h"
#include "resources/ResourceIds.h"
#include "tests/app/CommandState.h"
#include "tests/app/ProgramTest.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <tuple>

namespace hb::app::test {
namespace {

// A floating docking frame that answers the beep command itself.
class CBeepingDockingFrame : public CDockingFrameWnd {
public:
    // Counts each ID_BEEP that reaches this frame, so a test can tell whether routing stopped here
    // or went on to the main frame.
    void OnBeep() { ++beeps; }

    int beeps = 0;

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBeepingDockingFrame, CDockingFrameWnd)
ON_COMMAND(ID_BEEP, &CBeepingDockingFrame::OnBeep)
END_MESSAGE_MAP()

// Stands in for the object a tabbed MDI area attaches to its client window: it takes every
// command near the client's own range, so that the test sees which ones the frame lets through.
class CClientCommands : public CWnd {
public:
    // Records each command id in the range that reaches this window, in arrival order.
    void OnClientCommand(UINT nID) { seen.push_back(nID); }

    std::vector<UINT> seen;

protected:
    DECLARE_MESSAGE_MAP()
};

// The range is inclusive, 9150 through 9160, one wider than the span the frame should pass to its
// client at each end.
BEGIN_MESSAGE_MAP(CClientCommands, CWnd)
ON_COMMAND_RANGE(9150, 9160, &CClientCommands::OnClientCommand)
END_MESSAGE_MAP()

class MainFrameTest : public ProgramTest {
protected:
    // Every test here starts from the two-radio settings unless it changes them before Start.
    MainFrameTest() { Settings(kTwoRadios); }

    // Casts the app's main window to the frame; valid only after a successful Start.
    CMainFrame& Frame() const { return *static_cast<CMainFrame*>(app->m_pMainWnd); }
    // The -1 fallback lets a test tell an entry that was never written from one written as 0.
    static int UserInt(LPCSTR section, LPCSTR name, int fallback = -1) {
        return CHalbridgeApp::Get()->GetProfileIntA(section, name, fallback);
    }
    // Checks the simulated list of live timers for one on the main window with the given id.
    bool TimerRuns(UINT_PTR id) const {
        const auto timers = hb::win::ActiveTimers();
        return std::any_of(timers.begin(), timers.end(), [&](const hb::win::TimerInfo& timer) {
            return timer.hwnd == Main().m_hWnd && timer.id == id;
        });
    }
    CStateCmdUI State(UINT id) const { return CommandState(Frame(), id); }
    CXTPControl* Button(int id) const { return Frame().m_pMainToolBar->FindControl(id); }
    // Keeps only trace-control calls, each formatted as its value followed by a space and its text
    // when there is text. A call with value 1 and no text becomes "1"; value 255 with a path
    // becomes "255 " plus the path.
    std::vector<std::string> EngineTraceCalls() const {
        std::vector<std::string> calls;
        for (const auto& call : EngineSim::Journal()) {
            if (call.function == "scan_trace_control") {
                calls.push_back(std::to_string(call.value) + (call.text.empty() ? "" : " ") +
                                call.text);
            }
        }
        return calls;
    }
};

// A first start writes the setup flags, marks the listed toolbar buttons as hidden in
// customisation, and leaves the configuration button shown.
TEST_F(MainFrameTest, AFirstStartBuildsTheToolBarAndHidesEveryPaneOnceTimerFiveRuns) {
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_EQ(UserInt("Settings", "DockingWindowsInit"), 1);
    EXPECT_EQ(UserInt("Settings", "ToolBarInit"), 1);
    EXPECT_EQ(UserInt("Settings", "ToolBarHideConfiguration"), 0);
    EXPECT_EQ(UserInt("Settings", "ToolBarHideAdvancedTools"), 0);
    for (const int id : {27249, 1645, 27182, 27017, 28343}) {
        ASSERT_NE(Button(id), nullptr) << id;
        EXPECT_TRUE(Button(id)->GetHideFlags() & xtpHideCustomize) << id;
    }
    ASSERT_NE(Button(ID_SETTINGS_CONFIGURATION), nullptr);
    EXPECT_TRUE(Button(ID_SETTINGS_CONFIGURATION)->IsVisible());

    // After the first pump the volume pane is still out and the pane timer runs; 500 ms later the
    // timer has hidden the panes and stopped itself.
    Pump();
    CXTPDockingPane* volume = Frame().m_paneManager.FindPane(CMainFrame::kVolumePane);
    ASSERT_NE(volume, nullptr);
    EXPECT_FALSE(volume->IsHidden());
    EXPECT_TRUE(TimerRuns(CMainFrame::kPaneTimer));
    AdvanceAndPump(500);
    EXPECT_TRUE(volume->IsHidden());
    EXPECT_FALSE(TimerRuns(CMainFrame::kPaneTimer));

    // The next start finds the panes set up and starts no timer.
    NewApp();
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_FALSE(Frame().m_bFirstDockingRun);
    EXPECT_FALSE(TimerRuns(CMainFrame::kPaneTimer));
}

TEST_F(MainFrameTest, WithoutItsToolBarOrMenuTheFrameIsNotMadeAndStartUpEnds) {
    // One pass removes every toolbar and the other the main-frame menu. Either way Start reports
    // an error and no main window is kept.
    for (const bool toolBar : {true, false}) {
        hb::afx::ResourceTables tables = ProgramResourceTables();
        if (toolBar) {
            tables.toolBars.clear();
        } else {
            std::erase_if(tables.menus, [](const hb::afx::MenuResource& menu) {
                return menu.id == IDR_MAINFRAME;
            });
        }
        UseProgramResources(std::move(tables));
        NewApp();
        EXPECT_NE(Start(), std::nullopt) << toolBar;
        EXPECT_EQ(app->m_pMainWnd, nullptr) << toolBar;
    }
}

TEST_F(MainFrameTest, EachFailingCreationStepLeavesNoFrameAndEndsStartUp) {
    // Each entry makes one creation step fail on its next attempt. The failure is armed just
    // before Start so it hits that start and no other.
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"client area", [] { hb::afx::FailNextChildWindow(AFX_IDW_PANE_FIRST); }},
        {"status bar", [] { hb::afx::FailNextChildWindow(AFX_IDW_STATUS_BAR); }},
        {"command bars", [] { hb::toolkit::FailNextCommandBars(); }},
    };
    for (const auto& [step, fail] : failures) {
        NewApp();
        fail();
        EXPECT_NE(Start(), std::nullopt) << step;
        EXPECT_EQ(app->m_pMainWnd, nullptr) << step;
    }
    // Nothing of a failed start is left in the way of the next one.
    NewApp();
    // A clean start after all three failures shows that none of them left state behind.
    EXPECT_EQ(Start(), std::nullopt);
}

TEST_F(MainFrameTest, TheDockStateWrittenOnCloseIsThereAfterARestart) {
    ASSERT_EQ(Start(), std::nullopt);
    CDockState before;
    // Before any close there is no saved dock state, so LoadState fails.
    EXPECT_FALSE(before.LoadState("MainWindow"));
    // After NewApp, the state saved on close holds the screen size, no bar entries, and a kept
    // window position.
    NewApp();
    CDockState saved;
    ASSERT_TRUE(saved.LoadState("MainWindow"));
    EXPECT_EQ(saved.m_sizeScreen,
              CSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
    EXPECT_TRUE(saved.m_arrBarInfo.empty());
    EXPECT_NE(std::string(app->GetProfileStringA("WindowPositions", "MainWindow", "").GetString()),
              "");

    ASSERT_EQ(Start(), std::nullopt);
    CDockState restarted;
    ASSERT_TRUE(restarted.LoadState("MainWindow"));
    EXPECT_EQ(restarted.m_sizeScreen, saved.m_sizeScreen);
}

// A first start fills the simulated 1600 by 1000 screen. MoveWindow takes a width and height, so
// 100, 50, 900, 700 becomes the rectangle 100, 50, 1000, 750 on the next start.
TEST_F(MainFrameTest, AFirstStartTakesTheScreenAndALaterOneWhatTheUserLeft) {
    hb::win::SetScreenSize(1600, 1000);
    ASSERT_EQ(Start(), std::nullopt);
    CRect first;
    Frame().GetWindowRect(&first);
    EXPECT_EQ(first, CRect(0, 0, 1600, 1000));
    // The user makes it smaller and moves it; the next start opens it there.
    Frame().MoveWindow(100, 50, 900, 700);
    NewApp();
    ASSERT_EQ(Start(), std::nullopt);
    CRect later;
    Frame().GetWindowRect(&later);
    EXPECT_EQ(later, CRect(100, 50, 1000, 750));
}

TEST_F(MainFrameTest, TheHelpCommandsOfTheFrameOpenTheUserManual) {
    ASSERT_EQ(Start(), std::nullopt);
    // From here on launches are recorded instead of opened, so the test can count them.
    RecordLaunchesWithAPdfViewer();
    const UINT ids[] = {ID_HELP_FINDER, ID_CONTEXT_HELP, ID_HELP, ID_DEFAULT_HELP};
    for (const UINT id : ids) {
        Command(id);
    }
    hb::afx::PressKey(Main().m_hWnd, VK_F1, FSHIFT);
    const auto& launched = hb::win::LaunchLog();
    // The four help commands plus Shift+F1 must give exactly five launches, each of the same
    // manual file in the app folder.
    ASSERT_EQ(launched.size(), std::size(ids) + 1);
    for (const auto& launch : launched) {
        EXPECT_EQ(launch.file, app->GetAppFolder() + "Halbridge Pro User Manual.pdf");
    }
}

TEST_F(MainFrameTest, TheMDIClientsObjectGetsItsOwnCommandsFirst) {
    ASSERT_EQ(Start(), std::nullopt);
    CClientCommands client;
    // The subclassed client sees every command in 9150 to 9160 that the frame passes to it. Only
    // 9155 to 9158 get there, so the frame routes just those four to its client.
    ASSERT_TRUE(client.SubclassWindow(Frame().m_hWndMDIClient));
    for (UINT id = 9150; id <= 9160; ++id) {
        Command(id);
    }
    client.UnsubclassWindow();
    EXPECT_EQ(client.seen, (std::vector<UINT>{9155, 9156, 9157, 9158}));
}

TEST_F(MainFrameTest, AToolWindowWhoseFrameCannotBeMadeLeavesNoDocumentBehind) {
    // The player's form comes from the resource library.
    UseResourceLibrary();
    ASSERT_EQ(Start(), std::nullopt);
    // The frame's view cannot be made, and the frame with it.
    hb::afx::FailNextChildWindow(AFX_IDW_PANE_FIRST);
    Command(ID_TOOLS_AUDIO_PLAYER);
    EXPECT_EQ(Frame().m_pAudioPlayer, nullptr);
    EXPECT_EQ(Frame().MDIGetActive(), nullptr);
    EXPECT_FALSE(State(ID_TOOLS_AUDIO_PLAYER).checked);
    // The document the frame was to show is deleted with it: the leak check at exit would see it.
    Command(ID_TOOLS_AUDIO_PLAYER);
    EXPECT_NE(Frame().m_pAudioPlayer, nullptr);
}

TEST_F(MainFrameTest, TheVolumePaneGetsItsMixerViewOnceAndItsSizeFromIt) {
    ASSERT_EQ(Start(), std::nullopt);
    Pump();
    CMixerView* view = Frame().m_pMixerView;
    ASSERT_NE(view, nullptr);
    CXTPDockingPane* volume = Frame().m_paneManager.FindPane(CMainFrame::kVolumePane);
    EXPECT_EQ(volume->GetChild(), view);
    EXPECT_EQ(Frame().m_pVolumePane, volume);

    // A second notice for a pane with content makes nothing new.
    Main().SendMessage(WM_DOCKING_PANE_NOTIFY, DOCKING_PANE_SHOW_WINDOW,
                       reinterpret_cast<LPARAM>(volume));
    EXPECT_EQ(Frame().m_pMixerView, view);

    // A sizing action pins the pane's minimum and maximum track sizes to the view's content size.
    XTP_DOCKINGPANE_ACTION action{DOCKING_PANE_ACTION_SIZING, 0, volume};
    Main().SendMessage(WM_DOCKING_PANE_NOTIFY, DOCKING_PANE_ACTION,
                       reinterpret_cast<LPARAM>(&action));
    const CSize content = view->GetContentSize();
    EXPECT_GT(content.cx, 0);
    EXPECT_EQ(volume->GetMinTrackSize(), content);
    EXPECT_EQ(volume->GetMaxTrackSize(), content);
}

TEST_F(MainFrameTest, AFirstStartLaysTheMixerViewOutOnlyOnceThePanesArePutAway) {
    ASSERT_EQ(Start(), std::nullopt);
    Pump();
    CXTPDockingPane* volume = Frame().m_paneManager.FindPane(CMainFrame::kVolumePane);
    ASSERT_NE(Frame().m_pMixerView, nullptr);
    // While the pane is out it keeps its own size, so the windows beside it move only once.
    EXPECT_EQ(volume->GetMaxTrackSize(), CSize());
    EXPECT_EQ(volume->GetPaneRect().Width(), 300);
    AdvanceAndPump(500);
    EXPECT_TRUE(volume->IsHidden());
    EXPECT_EQ(volume->GetMaxTrackSize(), Frame().m_pMixerView->GetContentSize());

    // A later start lays the view out as soon as the pane shows.
    NewApp();
    ASSERT_EQ(Start(), std::nullopt);
    // On a later start the pane begins hidden, and showing it sizes it from the view at once.
    volume = Frame().m_paneManager.FindPane(CMainFrame::kVolumePane);
    ASSERT_TRUE(volume->IsHidden());
    Frame().m_paneManager.ShowPane(CMainFrame::kVolumePane);
    ASSERT_NE(Frame().m_pMixerView, nullptr);
    EXPECT_EQ(volume->GetMaxTrackSize(), Frame().m_pMixerView->GetContentSize());
    EXPECT_NE(volume->GetMaxTrackSize(), CSize());
}

TEST_F(MainFrameTest, WithoutAudioLoggingThereIsNoVolumePane) {
    // The DisableAudioLogging value is set to 1 in the program's machine-wide settings key before
    // Start.
    HKEY key;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software\\Corvanta\\Halbridge Pro\\Settings", 0,
                             nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const DWORD disabled = 1;
    RegSetValueEx(key, "DisableAudioLogging", 0, REG_DWORD,
                  reinterpret_cast<const BYTE*>(&disabled), sizeof disabled);
    RegCloseKey(key);
    ASSERT_EQ(Start(), std::nullopt);
    Pump();
    EXPECT_EQ(Frame().m_paneManager.FindPane(CMainFrame::kVolumePane), nullptr);
    EXPECT_EQ(Frame().m_pMixerView, nullptr);
}

TEST_F(MainFrameTest, CtrlTAddsThenRemovesTheShowSuffixAndTimerNeverDoublingIt) {
    ASSERT_EQ(Start(), std::nullopt);
    const std::string title = Frame().GetTitleText().GetString();
    // Ctrl+T appends " (Show)" and starts the show timer; a second press removes the suffix and
    // stops the timer.
    hb::afx::PressKey(Main().m_hWnd, 'T', FCONTROL);
    EXPECT_EQ(std::string(Frame().GetTitleText().GetString()), title + " (Show)");
    EXPECT_TRUE(TimerRuns(CMainFrame::kShowTimer));
    hb::afx::PressKey(Main().m_hWnd, 'T', FCONTROL);
    EXPECT_EQ(std::string(Frame().GetTitleText().GetString()), title);
    EXPECT_FALSE(TimerRuns(CMainFrame::kShowTimer));

    // A title that has the suffix already without the timer gets it once.
    Frame().SetTitle((title + " (Show)").c_str());
    Command(ID_VIEW_SHOW_MODE);
    EXPECT_EQ(std::string(Frame().GetTitleText().GetString()), title + " (Show)");
    EXPECT_TRUE(TimerRuns(CMainFrame::kShowTimer));
}

TEST_F(MainFrameTest, TheEngineTraceGoesOnIntoTheDocumentsFolderAndOffAgain) {
    ASSERT_EQ(Start(), std::nullopt);
    const std::string path = std::string(app->GetDocFolder().GetString()) + "Engine.dmp";
    // Each expected box is queued before the key press that raises it. Turning the trace on shows
    // the dump path, and turning it off shows the "turned off" text.
    ExpectBox(path, IDOK, "Engine Trace Now On");
    hb::afx::PressKey(Main().m_hWnd, 'D', FCONTROL | FALT);
    ExpectBox("Engine trace dump has been turned off.", IDOK, "Engine Trace");
    hb::afx::PressKey(Main().m_hWnd, 'D', FCONTROL | FALT);
    // Each toggle makes two trace-control calls; turning on passes the dump path with its second
    // call.
    EXPECT_EQ(EngineTraceCalls(), (std::vector<std::string>{"1", "255 " + path, "1", "0"}));
    ExpectBeeps(2);
}

TEST_F(MainFrameTest, EachToolWindowOpensAndClosesAndItsOwnCloseEmptiesTheSlot) {
    UseResourceLibrary();
    ASSERT_EQ(Start(), std::nullopt);
    const std::pair<UINT, CGenericFrame * CMainFrame::*> tools[] = {
        {ID_TOOLS_AUDIO_PLAYER, &CMainFrame::m_pAudioPlayer},
        {ID_TOOLS_PROGRAMMING_MANAGER, &CMainFrame::m_pProgrammingManager},
        {ID_TOOLS_SCANNER_MANAGER, &CMainFrame::m_pScannerManager},
        {ID_TOOLS_WEB_GRABBER, &CMainFrame::m_pWebGrabber},
    };
    // For each tool, the command opens the window, a second command closes it, and a third reopens
    // it. A WM_CLOSE to the window, once pumped, must also empty the frame's slot.
    for (const auto& [id, slot] : tools) {
        Command(id);
        ASSERT_NE(Frame().*slot, nullptr) << id;
        Command(id);
        EXPECT_EQ(Frame().*slot, nullptr) << id;
        Command(id);
        ASSERT_NE(Frame().*slot, nullptr) << id;
        (Frame().*slot)->SendMessage(WM_CLOSE);
        Pump();
        EXPECT_EQ(Frame().*slot, nullptr) << id;
    }
}

TEST_F(MainFrameTest, TheManagersAndTheWebGrabberSayInALineWhatTheyWouldHold) {
    UseResourceLibrary();
    ASSERT_EQ(Start(), std::nullopt);
    const std::tuple<UINT, CGenericFrame * CMainFrame::*, std::string> tools[] = {
        {ID_TOOLS_PROGRAMMING_MANAGER, &CMainFrame::m_pProgrammingManager, "programming runs"},
        {ID_TOOLS_SCANNER_MANAGER, &CMainFrame::m_pScannerManager, "programming files"},
        {ID_TOOLS_WEB_GRABBER, &CMainFrame::m_pWebGrabber, "web pages"},
    };
    for (const auto& [id, slot, holds] : tools) {
        Command(id);
        ASSERT_NE(Frame().*slot, nullptr) << id;
        CView* view = (Frame().*slot)->GetActiveView();
        ASSERT_NE(view, nullptr) << id;
        // Forces an immediate paint so that LastPaint holds this view's draw records.
        RedrawWindow(view->m_hWnd, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        std::vector<std::string> lines;
        for (const auto& record : hb::win::LastPaint(view->m_hWnd)) {
            if (record.op == hb::win::DrawOp::DrawText) {
                lines.push_back(record.text);
            }
        }
        // The view must paint exactly one line of text, naming what it would hold and saying this
        // version has none.
        ASSERT_EQ(lines.size(), 1u) << id;
        EXPECT_NE(lines[0].find(holds), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("this version has none"), std::string::npos) << lines[0];
        Command(id);
    }
}

TEST_F(MainFrameTest, CascadeAfterTabbedRemovesTheTabsAndTabbedNeedsAWindow) {
    UseResourceLibrary();
    ASSERT_EQ(Start(), std::nullopt);
    // With no window open the tabbed command does nothing: no arrangement is written, so the
    // fallback -1 comes back, and no tab window is made.
    Command(ID_WINDOW_TABBED);
    EXPECT_EQ(UserInt("Settings", "WindowArrange"), -1);
    EXPECT_EQ(Frame().m_wndMDITabs.m_hWnd, HWND{});

    Command(ID_TOOLS_AUDIO_PLAYER);
    // The tabbed area is painted at once, the frame and every window in it.
    Pump();
    // The invalidation is done just before the command, so a clear update region afterwards proves
    // the tabbed command painted at once.
    InvalidateRect(Frame().m_pAudioPlayer->m_hWnd, nullptr, TRUE);
    Command(ID_WINDOW_TABBED);
    EXPECT_FALSE(GetUpdateRect(Frame().m_pAudioPlayer->m_hWnd, nullptr, FALSE));
    EXPECT_FALSE(GetUpdateRect(Main().m_hWnd, nullptr, FALSE));
    EXPECT_NE(Frame().m_wndMDITabs.m_hWnd, HWND{});
    EXPECT_EQ(UserInt("Settings", "WindowArrange"), CMainFrame::kArrangeTabbed);
    // Cascade removes the tab window and records the cascade arrangement.
    Command(ID_WINDOW_CASCADE_ALSO);
    EXPECT_EQ(Frame().m_wndMDITabs.m_hWnd, HWND{});
    EXPECT_EQ(UserInt("Settings", "WindowArrange"), CMainFrame::kArrangeCascade);
}

// The main window's timers run inside a modal dialog's loop: its clock goes on meanwhile.
TEST_F(MainFrameTest, TheClockGoesOnWhileAModalDialogIsUp) {
    hb::win::SetWallTime(1'780'000'000);
    Settings(kTwoRadios);
    ASSERT_EQ(Start(), std::nullopt);
    Pump();
    CXTPStatusBar& bar = Frame().m_wndStatusBar;
    std::string shown;
    // The script runs inside the configuration dialog's modal loop. It reads time pane 5 at 3500
    // ms, after the third clock tick, so it expects the wall time plus three seconds.
    hb::afx::SetModalScript(IDD_CONFIGURATION, [&](CDialog& dialog) {
        // Half a second after the clock's third tick.
        hb::win::ScheduleAfter(
            3500,
            [&] {
                shown = bar.GetPaneText(5).GetString();
                dialog.EndDialog(IDCANCEL);
            },
            "user");
    });
    Command(ID_SETTINGS_CONFIGURATION);
    EXPECT_EQ(shown, CTime(1'780'000'003).Format("%X"));
}

TEST_F(MainFrameTest, TheKeyPanesAndTheClocksDateAndTimeShowEachAsWideAsItsText) {
    hb::win::SetWallTime(1'780'000'000);
    ASSERT_EQ(Start(), std::nullopt);
    Pump();
    const CTime now = CTime::GetCurrentTime();
    CXTPStatusBar& bar = Frame().m_wndStatusBar;
    EXPECT_EQ(bar.GetItemID(4), ID_DATE_PANE);
    EXPECT_EQ(bar.GetItemID(5), ID_TIME_PANE);
    // Panes 1 to 5 show the three key states, then the date and time in the locale's formats.
    const std::string texts[] = {"CAP", "NUM", "SCRL", now.Format("%x"), now.Format("%X")};
    // Measures with the status bar's own font on a screen DC, so the widths compare with what the
    // bar reports.
    const HFONT font = hb::win::HandleFromParam<HFONT>(bar.SendMessage(WM_GETFONT));
    const HDC screen = GetDC(HWND{});
    SelectObject(screen, font);
    for (const int pane : {1, 2, 3, 4, 5}) {
        const CString text = bar.GetPaneText(pane);
        EXPECT_EQ(text.str(), texts[pane - 1]) << pane;
        SIZE size{};
        GetTextExtentPoint32(screen, text, text.GetLength(), &size);
        UINT id = 0;
        UINT style = 0;
        int width = 0;
        bar.GetPaneInfo(pane, id, style, width);
        EXPECT_GT(width, 0) << pane;
        // Each pane must be exactly as wide as its text's extent.
        EXPECT_EQ(width, size.cx) << pane;
    }
    ReleaseDC(HWND{}, screen);
}

TEST_F(MainFrameTest, SimpleModeAndUserAccountControlHideTheConfigurationButton) {
    ASSERT_EQ(Start(), std::nullopt);
    // Simple mode hides the configuration button without writing the hide setting, and leaving it
    // shows the button again.
    Command(ID_VIEW_SIMPLE_MODE);
    EXPECT_EQ(UserInt("Settings", "ToolBarHideConfiguration"), 0);
    EXPECT_FALSE(Button(ID_SETTINGS_CONFIGURATION)->IsVisible());
    Command(ID_VIEW_SIMPLE_MODE);
    EXPECT_TRUE(Button(ID_SETTINGS_CONFIGURATION)->IsVisible());

    // With user account control on and a non-admin user, the hide command toggled twice ends with
    // the setting at 0 and the button still hidden.
    app->SetUserAccountControlOn(true);
    app->SetAdminUser(false);
    Command(ID_TOOLBAR_HIDE_CONFIGURATION);
    Command(ID_TOOLBAR_HIDE_CONFIGURATION);
    EXPECT_EQ(UserInt("Settings", "ToolBarHideConfiguration"), 0);
    EXPECT_FALSE(Button(ID_SETTINGS_CONFIGURATION)->IsVisible());
}

TEST_F(MainFrameTest, ThePlainSizeKeepsTheMasterMuteAndRestoringClearsIt) {
    ASSERT_EQ(Start(), std::nullopt);
    CAudioLog::MasterMute(1);
    // A plain restore leaves the master mute set; a restore that follows a minimise clears it.
    Main().SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(700, 500));
    EXPECT_NE(CAudioLog::al_monitor_master_mute, 0);
    Main().SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
    Main().SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(700, 500));
    EXPECT_EQ(CAudioLog::al_monitor_master_mute, 0);
}

TEST_F(MainFrameTest, LockedBarsAreNotSavedOnClose) {
    ASSERT_EQ(Start(), std::nullopt);
    Command(ID_TOOLBAR_LOCK);
    EXPECT_EQ(UserInt("MainFrame", "ToolBarLock"), 1);
    EXPECT_FALSE(Frame().GetCommandBars()->IsCustomizationEnabled());
    // Only registry writes made after this point count. A hide flag is changed so that the bars
    // would have something to save.
    const std::size_t before = RegistryWrites().size();
    Frame().m_pMainToolBar->FindControl(ID_BEEP)->SetHideFlag(xtpHideCustomize, TRUE);
    EXPECT_EQ(hb::testkit::FinishApp(*app), 0);
    std::size_t barWrites = 0;
    for (std::size_t i = before; i < RegistryWrites().size(); ++i) {
        // Adds one for each later write whose key path names the command bars.
        barWrites += RegistryWrites()[i].keyPath.find("CommandBars") != std::string::npos;
    }
    EXPECT_EQ(barWrites, 0u);
}

TEST_F(MainFrameTest, TheWizardWaitsForTheLastWindowAndRefusesWhileOneIsOpen) {
    UseResourceLibrary();
    ASSERT_EQ(Start(), std::nullopt);
    Command(ID_TOOLS_AUDIO_PLAYER);
    ExpectBox("You must close all windows before you can use the wizard.", IDOK,
              "Close All Windows");
    // With a tool window open, the wizard command shows the queued box and beeps instead of
    // running.
    Command(ID_TOOLS_WIZARD);
    ExpectBeeps(1);

    // The wizard timer is set by hand. It keeps running while a window is open; once the toggled
    // command closes the window, the next tick opens the wizard and stops the timer.
    Main().SetTimer(CMainFrame::kWizardTimer, 1000, nullptr);
    AdvanceAndPump(1000);
    EXPECT_TRUE(TimerRuns(CMainFrame::kWizardTimer));
    Command(ID_TOOLS_AUDIO_PLAYER);
    hb::afx::SetModalScript("CWizard", [](CDialog& wizard) { wizard.EndDialog(IDCANCEL); });
    AdvanceAndPump(1000);
    EXPECT_FALSE(TimerRuns(CMainFrame::kWizardTimer));
    ASSERT_FALSE(hb::afx::ModalLog().empty());
    EXPECT_EQ(hb::afx::ModalLog().back().className, "CWizard");
}

TEST_F(MainFrameTest, ATraceThatCannotBeWrittenIsNotReportedAsOn) {
    ASSERT_EQ(Start(), std::nullopt);
    // A directory named like the dump file stops the trace file from being written.
    std::filesystem::create_directories(std::string(app->GetDocFolder().GetString()) +
                                        "Engine.dmp");
    ExpectBox("could not be written", IDOK, "Engine Trace");
    Command(ID_VIEW_ENGINE_TRACE);
    // Only two trace calls reach the engine, and the program must not report the trace as on.
    EXPECT_EQ(EngineTraceCalls().size(), 2u);
    ExpectBeeps(1);
}

TEST_F(MainFrameTest, TheRebuildMessageHidesTheFirstBuildsControlsAgain) {
    ASSERT_EQ(Start(), std::nullopt);
    // After the reset message the web grabber button is hidden in customisation again and
    // ToolBarInit stays 1. Both other toolkit messages return 0.
    Button(ID_TOOLS_WEB_GRABBER)->SetHideFlags(xtpNoHide);
    EXPECT_EQ(Main().SendMessage(WM_TOOLKIT_BAR_RESET), 0);
    EXPECT_TRUE(Button(ID_TOOLS_WEB_GRABBER)->GetHideFlags() & xtpHideCustomize);
    EXPECT_EQ(UserInt("Settings", "ToolBarInit"), 1);
    EXPECT_EQ(Main().SendMessage(WM_TOOLKIT_IGNORED_285E), 0);
    EXPECT_EQ(Main().SendMessage(WM_TOOLKIT_IGNORED_2868), 0);
}

TEST_F(MainFrameTest, MinimisingShowsTheWindowMinimisedAndMutesOnlyWhenAsked) {
    ASSERT_EQ(Start(), std::nullopt);
    Main().SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    // By default minimising leaves the master mute alone; once m_muteWhenMinimized is set,
    // minimising mutes.
    EXPECT_TRUE(IsIconic(Main().m_hWnd));
    EXPECT_EQ(CAudioLog::al_monitor_master_mute, 0);
    Main().ShowWindow(SW_RESTORE);
    app->m_muteWhenMinimized = TRUE;
    Main().SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_NE(CAudioLog::al_monitor_master_mute, 0);
}

TEST_F(MainFrameTest, ForcedSimpleModeDisablesTheToolBarOptions) {
    ASSERT_EQ(Start(), std::nullopt);
    for (const UINT id :
         {ID_VIEW_SIMPLE_MODE, ID_TOOLBAR_HIDE_CONFIGURATION, ID_TOOLBAR_HIDE_ADVANCED_TOOLS}) {
        EXPECT_TRUE(State(id).enabled) << id;
    }
    // Forcing simple mode disables all three toolbar options and shows simple mode as checked.
    app->SetForcedSimpleMode(true);
    for (const UINT id :
         {ID_VIEW_SIMPLE_MODE, ID_TOOLBAR_HIDE_CONFIGURATION, ID_TOOLBAR_HIDE_ADVANCED_TOOLS}) {
        EXPECT_FALSE(State(id).enabled) << id;
    }
    EXPECT_TRUE(State(ID_VIEW_SIMPLE_MODE).checked);
}

TEST_F(MainFrameTest, OpeningAKindWithoutATemplateBeepsAndAScanListAsksForItsFiles) {
    ASSERT_EQ(Start(), std::nullopt);
    // A kind with no document template only beeps and opens no file dialog.
    Command(ID_FILE_OPEN_TRAFFIC_ANALYZER);
    ExpectBeeps(1);
    EXPECT_TRUE(hb::afx::FileDialogLog().empty());

    // The hook answers every file dialog with an empty optional, so the scan-list open ends after
    // its one request is logged.
    hb::afx::SetFileDialogHook(
        [](const hb::afx::FileDialogRequest&) { return std::optional<std::string>(); });
    Command(ID_FILE_OPEN_SCAN_LIST);
    ASSERT_EQ(hb::afx::FileDialogLog().size(), 1u);
    const hb::afx::FileDialogRequest& request = hb::afx::FileDialogLog()[0];
    EXPECT_TRUE(request.open);
    // rfind with position 0 tests that the filter begins with the scan-list entry.
    EXPECT_EQ(request.filter.rfind("Scan List Files (*.sws)|*.sws|", 0), 0u) << request.filter;
    EXPECT_EQ(request.defaultExtension, ".sws");
}

TEST_F(MainFrameTest, ADockingFrameHoldingTheFocusSeesCommandsFirst) {
    ASSERT_EQ(Start(), std::nullopt);
    // Created as a child of the main window; it is destroyed by hand at the end of the test, after
    // its edit.
    auto* docking = new CBeepingDockingFrame;
    ASSERT_TRUE(
        docking->Create(nullptr, "Floating", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 80), &Main()));
    CWnd edit;
    ASSERT_TRUE(edit.Create("Edit", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), docking, 1));
    // With the focus in the docking frame's edit, ID_BEEP reaches that frame, whose handler counts
    // it.
    edit.SetFocus();
    Command(ID_BEEP);
    EXPECT_EQ(docking->beeps, 1);

    // Without the focus there the frame beeps itself.
    Main().SetFocus();
    Command(ID_BEEP);
    EXPECT_EQ(docking->beeps, 1);
    ExpectBeeps(1);
    edit.DestroyWindow();
    docking->DestroyWindow();
}

} // namespace
} // namespace hb::app::test
