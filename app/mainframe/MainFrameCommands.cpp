// The main frame's message map and its own commands: opening files by kind, arranging the
// windows, "Show" mode, the engine trace, the wizard, the tool windows, the date and time panes
// and the visual styles.
#include "app/HalbridgeApp.h"
#include "app/mainframe/MainFrame.h"
#include "app/wizard/Wizard.h"
#include "platform/afx/CCmdUI.h"
#include "platform/afx/CMultiDocTemplate.h"
#include "platform/afx/CTime.h"
#include "platform/afx/CWinApp.h"
#include "platform/engine/EngineApi.h"
#include "platform/records/PrivateMessages.h"
#include "platform/records/StatusCodes.h"
#include "platform/records/ToolkitMessages.h"
#include "platform/tessary/app/GenericDoc.h"
#include "platform/tessary/app/GenericFrame.h"
#include "platform/tessary/app/IdFormat.h"
#include "platform/win/core/MessageBox.h"
#include "programming/DocTemplateById.h"
#include "resources/ResourceIds.h"

// Every ID_FILE_OPEN_* command goes to the one OnFileOpenKind, which tells them apart by the id in
// the message being handled. The two cascade ids share a handler, and so do the two vertical-tile
// ids. ID_VIEW_STYLE_1 to ID_VIEW_STYLE_4 arrive as a range, and both range handlers index kStyles
// by the offset from the first id. Ids mapped to OnNothing are accepted and do nothing.
// ID_DEFAULT_HELP goes to the same handler as ID_HELP_FINDER.
BEGIN_MESSAGE_MAP(CMainFrame, CXTPMDIFrameWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_SYSCOMMAND()
ON_WM_TIMER()
ON_WM_SETTINGCHANGE()
ON_MESSAGE(WM_DOCKING_PANE_NOTIFY, &CMainFrame::OnDockingPaneNotify)
ON_MESSAGE(WM_RECALC_FRAME_LAYOUT, &CMainFrame::OnRecalcLayout)
ON_MESSAGE(WM_TOOLKIT_BAR_RESET, &CMainFrame::OnRebuildToolBar)
ON_NOTIFY_EX(COMMANDBAR_NOTIFY_EXECUTE, ID_TOOLS_USER_TOOL, &CMainFrame::OnUserTool)
ON_MESSAGE(WM_TOOLKIT_CUSTOMIZE_SHEET, &CMainFrame::OnCustomizeSheet)
ON_MESSAGE(WM_TOOLKIT_IGNORED_285E, &CMainFrame::OnIgnoredMessage)
ON_MESSAGE(WM_TOOLKIT_IGNORED_2868, &CMainFrame::OnIgnoredMessage)
ON_COMMAND(ID_FILE_OPEN_DBASE, &CMainFrame::OnFileOpenKind)
ON_COMMAND(ID_FILE_OPEN_PARADOX, &CMainFrame::OnFileOpenKind)
ON_COMMAND(ID_FILE_OPEN_GROUP, &CMainFrame::OnFileOpenKind)
ON_COMMAND(ID_FILE_OPEN_SCAN_LIST, &CMainFrame::OnFileOpenKind)
ON_COMMAND(ID_FILE_OPEN_EXCEL, &CMainFrame::OnFileOpenKind)
ON_COMMAND(ID_FILE_OPEN_SPECTRUM_ANALYZER, &CMainFrame::OnFileOpenKind)
ON_COMMAND(ID_FILE_OPEN_LOTUS, &CMainFrame::OnFileOpenKind)
ON_COMMAND(ID_FILE_OPEN_BAND_SCOPE, &CMainFrame::OnFileOpenKind)
ON_COMMAND(ID_FILE_OPEN_ACCESS, &CMainFrame::OnFileOpenKind)
ON_COMMAND(ID_FILE_OPEN_TRAFFIC_ANALYZER, &CMainFrame::OnFileOpenKind)
ON_COMMAND(ID_FILE_OPEN_SIGNAL_DATA_RECORDER, &CMainFrame::OnFileOpenKind)
ON_COMMAND(ID_FILE_OPEN_RANGE, &CMainFrame::OnFileOpenKind)
ON_COMMAND(ID_FILE_OPEN_MONITORING_ASSISTANT, &CMainFrame::OnFileOpenKind)
ON_COMMAND(ID_FILE_OPEN_INTERFERENCE_CORRELATOR, &CMainFrame::OnFileOpenKind)
ON_COMMAND(ID_FILE_OPEN_BAND_OCCUPANCY_SCOPE, &CMainFrame::OnFileOpenKind)
ON_COMMAND(ID_FILE_OPEN_KIND_28104, &CMainFrame::OnFileOpenKind)
ON_COMMAND(ID_FILE_OPEN_KIND_29318, &CMainFrame::OnFileOpenKind)
ON_COMMAND(ID_FILE_OPEN_KIND_27400, &CMainFrame::OnFileOpenKind)
ON_COMMAND(ID_FILE_OPEN_KIND_27424, &CMainFrame::OnFileOpenKind)
ON_COMMAND(ID_WINDOW_CASCADE, &CMainFrame::OnCascade)
ON_COMMAND(ID_WINDOW_CASCADE_ALSO, &CMainFrame::OnCascade)
ON_COMMAND(ID_WINDOW_TILE_HORZ, &CMainFrame::OnTileHorizontal)
ON_COMMAND(ID_WINDOW_TILE_VERT, &CMainFrame::OnTileVertical)
ON_COMMAND(ID_WINDOW_TILE_VERT_ALSO, &CMainFrame::OnTileVertical)
ON_COMMAND(ID_WINDOW_TABBED, &CMainFrame::OnTabbed)
ON_UPDATE_COMMAND_UI(ID_WINDOW_TABBED, &CMainFrame::OnUpdateTabbed)
ON_COMMAND(ID_VIEW_SHOW_MODE, &CMainFrame::OnShowMode)
ON_COMMAND(ID_VIEW_ENGINE_TRACE, &CMainFrame::OnEngineTrace)
ON_COMMAND(ID_TOOLS_WIZARD, &CMainFrame::OnSetupWizard)
ON_COMMAND(ID_TOOLS_AUDIO_PLAYER, &CMainFrame::OnAudioPlayer)
ON_UPDATE_COMMAND_UI(ID_TOOLS_AUDIO_PLAYER, &CMainFrame::OnUpdateAudioPlayer)
ON_COMMAND(ID_TOOLS_PROGRAMMING_MANAGER, &CMainFrame::OnProgrammingManager)
ON_UPDATE_COMMAND_UI(ID_TOOLS_PROGRAMMING_MANAGER, &CMainFrame::OnUpdateProgrammingManager)
ON_COMMAND(ID_TOOLS_SCANNER_MANAGER, &CMainFrame::OnScannerManager)
ON_UPDATE_COMMAND_UI(ID_TOOLS_SCANNER_MANAGER, &CMainFrame::OnUpdateScannerManager)
ON_COMMAND(ID_TOOLS_WEB_GRABBER, &CMainFrame::OnWebGrabber)
ON_UPDATE_COMMAND_UI(ID_TOOLS_WEB_GRABBER, &CMainFrame::OnUpdateWebGrabber)
ON_COMMAND(ID_SETTINGS_TRUNK_ID_FORMAT, &CMainFrame::OnTrunkIdFormat)
ON_COMMAND(ID_VIEW_CLOSE_VOLUME_PANE, &CMainFrame::OnCloseVolumePane)
ON_COMMAND(ID_BEEP, &CMainFrame::OnBeep)
ON_COMMAND(ID_VIEW_COMPACT, &CMainFrame::OnCompactView)
ON_UPDATE_COMMAND_UI(ID_VIEW_COMPACT, &CMainFrame::OnUpdateCompactView)
ON_COMMAND(ID_VIEW_SIMPLE_MODE, &CMainFrame::OnSimpleMode)
ON_UPDATE_COMMAND_UI(ID_VIEW_SIMPLE_MODE, &CMainFrame::OnUpdateSimpleMode)
ON_COMMAND(ID_TOOLBAR_HIDE_CONFIGURATION, &CMainFrame::OnHideConfiguration)
ON_UPDATE_COMMAND_UI(ID_TOOLBAR_HIDE_CONFIGURATION, &CMainFrame::OnUpdateHideConfiguration)
ON_COMMAND(ID_TOOLBAR_HIDE_ADVANCED_TOOLS, &CMainFrame::OnHideAdvancedTools)
ON_UPDATE_COMMAND_UI(ID_TOOLBAR_HIDE_ADVANCED_TOOLS, &CMainFrame::OnUpdateHideAdvancedTools)
ON_COMMAND(ID_TOOLBAR_LOCK, &CMainFrame::OnLockToolBars)
ON_UPDATE_COMMAND_UI(ID_TOOLBAR_LOCK, &CMainFrame::OnUpdateLockToolBars)
ON_UPDATE_COMMAND_UI(ID_DATE_PANE, &CMainFrame::OnUpdateDate)
ON_UPDATE_COMMAND_UI(ID_TIME_PANE, &CMainFrame::OnUpdateTime)
ON_COMMAND_RANGE(ID_VIEW_STYLE_1, ID_VIEW_STYLE_4, &CMainFrame::OnVisualStyle)
ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_STYLE_1, ID_VIEW_STYLE_4, &CMainFrame::OnUpdateVisualStyle)
ON_COMMAND(ID_IGNORED_27042, &CMainFrame::OnNothing)
ON_COMMAND(ID_SETTINGS_AUDIO_LOGGER, &CMainFrame::OnNothing)
ON_COMMAND(ID_IGNORED_28282, &CMainFrame::OnNothing)
ON_UPDATE_COMMAND_UI(ID_IGNORED_28282, &CMainFrame::OnUpdateNothing)
ON_COMMAND(ID_IGNORED_28295, &CMainFrame::OnNothing)
ON_UPDATE_COMMAND_UI(ID_IGNORED_28295, &CMainFrame::OnUpdateNothing)
ON_COMMAND(ID_IGNORED_28362, &CMainFrame::OnNothing)
ON_UPDATE_COMMAND_UI(ID_IGNORED_28362, &CMainFrame::OnUpdateNothing)
ON_COMMAND(ID_HELP_FINDER, &CMainFrame::OnHelpFinder)
ON_COMMAND(ID_CONTEXT_HELP, &CMainFrame::OnContextHelp)
ON_COMMAND(ID_HELP, &CMainFrame::OnHelp)
ON_COMMAND(ID_DEFAULT_HELP, &CMainFrame::OnHelpFinder)
END_MESSAGE_MAP()

namespace {

// The profile section for the window arrangement, the docking-window flag and the visual style
// entries.
constexpr LPCSTR kSettings = "Settings";
// Marks the title while Show mode runs. std::size counts the closing null, so the text is one
// character shorter than the size: 8 minus 1 gives the 7 characters that OnShowMode deletes.
constexpr const char kShowSuffix[] = " (Show)";
// The Show timer's period in milliseconds, the unit SetTimer takes.
constexpr UINT kShowInterval = 5000;

// The engine's trace operations.
constexpr std::uint16_t kTraceQuery = 1;
// OnEngineTrace treats a nonzero answer to kTraceQuery as a trace that is running, and stops it
// with kTraceStop. kTraceStart is sent together with the dump file's path.
constexpr std::uint16_t kTraceStop = 0;
constexpr std::uint16_t kTraceStart = 255;

// The first argument of the wizard that OnSetupWizard opens.
constexpr int kStartWizard = 0;

// What a visual style command sets: style goes to the app's m_visualStyle and theme to
// m_visualTheme. kStyles is indexed by nID - ID_VIEW_STYLE_1, so ID_VIEW_STYLE_3 gives style 1 and
// theme 2. The four themes all differ, so the update handler, which compares themes only, checks
// just one item.
struct VisualStyle {
    int style;
    int theme;
};
// By command, from ID_VIEW_STYLE_1.
constexpr VisualStyle kStyles[] = {{0, 0}, {0, 1}, {1, 2}, {1, 3}};
// Passed to AdjustColors on each style change.
constexpr BYTE kStyleDepth = 32;

} // namespace

// The command id is the low word of wParam in the message being handled, because the map sends
// every file-open kind here. The document template found for that id is passed to the app's
// OnFileOpen.
void CMainFrame::OnFileOpenKind() {
    const MSG* message = GetCurrentMessage();
    // With no current message there is no id to read, so nothing is opened.
    if (!message) {
        return;
    }
    const UINT id = LOWORD(message->wParam);
    // These two kinds are in the map but open nothing.
    if (id == ID_FILE_OPEN_KIND_27400 || id == ID_FILE_OPEN_KIND_27424) {
        return;
    }
    CHalbridgeApp::Get()->OnFileOpen(hb::programming::FindDocTemplate(id));
}

// OnUpdateTabbed checks the member, and the profile entry keeps the choice past this run.
void CMainFrame::StoreArrangement(int arrangement) {
    m_nWindowArrange = arrangement;
    CHalbridgeApp::Get()->WriteProfileInt(kSettings, "WindowArrange", arrangement);
}

// The MDI tabs come off first, so choosing cascade or tiling always ends the tabbed arrangement.
// The MDI client then arranges its children, and the choice is stored.
void CMainFrame::Arrange(UINT message, WPARAM how, int arrangement) {
    m_wndMDITabs.UnInstall();
    ::SendMessage(m_hWndMDIClient, message, how, 0);
    StoreArrangement(arrangement);
}

void CMainFrame::OnCascade() {
    Arrange(WM_MDICASCADE, 0, kArrangeCascade);
}

void CMainFrame::OnTileHorizontal() {
    Arrange(WM_MDITILE, MDITILE_HORIZONTAL, kArrangeTileHorizontal);
}

void CMainFrame::OnTileVertical() {
    Arrange(WM_MDITILE, MDITILE_VERTICAL, kArrangeTileVertical);
}

// Without an active child nothing changes and nothing is stored; OnUpdateTabbed disables the
// command in that case.
void CMainFrame::OnTabbed() {
    CMDIChildWnd* active = MDIGetActive();
    if (!active) {
        return;
    }
    // The tabs are taken off before they are installed, so they are never put on twice. The active
    // child is then maximized under them.
    m_wndMDITabs.UnInstall();
    InstallTabs();
    ::SendMessage(m_hWndMDIClient, WM_MDIMAXIMIZE,
                  static_cast<WPARAM>(hb::win::ParamFromHwnd(active->m_hWnd)), 0);
    // A pixel wider and back again, so that everything is laid out anew.
    CRect window;
    // The size is read before the change, so the second SetWindowPos restores it exactly. Both
    // calls carry SWP_FRAMECHANGED, so the frame is recalculated each time.
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width() + 1, window.Height(), SWP_NOMOVE | SWP_FRAMECHANGED);
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), SWP_NOMOVE | SWP_FRAMECHANGED);
    ::RedrawWindow(m_hWnd, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // The layout is recalculated after the forced redraw, and only then is the arrangement stored
    // as tabbed.
    RecalcLayout(TRUE);
    StoreArrangement(kArrangeTabbed);
}

// Enabled only when there is an active child, matching OnTabbed's early return. Checked while the
// stored arrangement is tabbed.
void CMainFrame::OnUpdateTabbed(CCmdUI* pCmdUI) {
    pCmdUI->Enable(MDIGetActive() != nullptr);
    pCmdUI->SetCheck(m_nWindowArrange == kArrangeTabbed);
}

// A toggle keyed on the timer. The suffix is first removed wherever it is, and then KillTimer
// succeeds only if the Show timer was running. For the title "Radio (Show)" with the timer on, the
// suffix goes and the title stays "Radio". With the timer off, the timer starts and the title
// becomes "Radio (Show)". Removing the suffix first keeps it from doubling.
void CMainFrame::OnShowMode() {
    CString title = m_strTitle;
    const int at = title.Find(kShowSuffix);
    if (at >= 0) {
        // Deletes 7 characters, which is the suffix without its closing null.
        title.Delete(at, static_cast<int>(std::size(kShowSuffix)) - 1);
    }
    if (!KillTimer(kShowTimer)) {
        SetTimer(kShowTimer, kShowInterval, nullptr);
        title += kShowSuffix;
    }
    SetTitle(title);
}

// Turns the engine's trace off if the query says it is running; otherwise starts it writing to
// Engine.dmp. Each outcome beeps and reports in a message box.
void CMainFrame::OnEngineTrace() {
    if (scan_trace_control(kTraceQuery, nullptr) != 0) {
        scan_trace_control(kTraceStop, nullptr);
        MessageBeep(MB_ICONASTERISK);
        MessageBox(m_hWnd, "Engine trace dump has been turned off.", "Engine Trace",
                   MB_ICONINFORMATION);
        return;
    }
    // The bare file name goes through MakeDocPath, and that same string is then handed to the
    // engine and shown to the user.
    CString path = "Engine.dmp";
    CHalbridgeApp::Get()->MakeDocPath(path);
    const std::uint16_t result = scan_trace_control(kTraceStart, path);
    MessageBeep(MB_ICONASTERISK);
    // Only the failure bit of the engine's status decides the outcome; its other bits are ignored.
    if (result & hb::records::kStatusFailureBit) {
        MessageBox(m_hWnd, "The engine trace could not be written to " + path + ".", "Engine Trace",
                   MB_ICONEXCLAMATION);
        return;
    }
    MessageBox(m_hWnd, path, "Engine Trace Now On", MB_ICONINFORMATION);
}

// GetActiveFrame returns the main frame itself when no MDI child is active, so the wizard runs
// only in that case.
void CMainFrame::OnSetupWizard() {
    CScanApp::Trace(kTraceSource, __LINE__);
    if (GetActiveFrame() != this) {
        MessageBeep(MB_ICONASTERISK);
        MessageBox(m_hWnd, "You must close all windows before you can use the wizard.",
                   "Close All Windows", MB_ICONEXCLAMATION);
        return;
    }
    // DoModal blocks until the wizard closes, and its result is not used.
    CWizard wizard(kStartWizard, this, nullptr);
    wizard.DoModal();
}

// One handler serves all four tool windows, and slot is the member that records the window. A set
// slot means the window is open, so the command closes it and clears the slot. An empty slot makes
// a document and a frame from the template with id templateId. A missing template does nothing.
void CMainFrame::ToggleToolWindow(CGenericFrame*& slot, UINT templateId) {
    if (slot) {
        slot->DestroyWindow();
        slot = nullptr;
        return;
    }
    CMultiDocTemplate* pTemplate = hb::programming::FindDocTemplate(templateId);
    if (!pTemplate) {
        return;
    }
    auto* document = new CGenericDoc;
    // The document is ours until a frame shows it.
    document->m_bAutoDelete = FALSE;
    CFrameWnd* frame = pTemplate->CreateNewFrame(document, nullptr);
    auto* generic = DYNAMIC_DOWNCAST(CGenericFrame, frame);
    // If there is no frame, or the frame is not a CGenericFrame, it is destroyed and the document,
    // still owned here, is deleted.
    if (!generic) {
        if (frame) {
            frame->DestroyWindow();
        }
        delete document;
        return;
    }
    // From here on the document is deleted with its frame. The frame is given the slot's address
    // before it is first shown.
    document->m_bAutoDelete = TRUE;
    slot = generic;
    generic->SetFrameSlot(&slot);
    // TRUE makes the frame visible after its initial update.
    pTemplate->InitialUpdateFrame(generic, nullptr, TRUE);
}

void CMainFrame::OnAudioPlayer() {
    ToggleToolWindow(m_pAudioPlayer, IDR_AUDIO_PLAYER);
}

void CMainFrame::OnProgrammingManager() {
    ToggleToolWindow(m_pProgrammingManager, IDR_PROGRAMMING_MANAGER);
}

void CMainFrame::OnScannerManager() {
    ToggleToolWindow(m_pScannerManager, IDR_SCANNER_MANAGER);
}

void CMainFrame::OnWebGrabber() {
    ToggleToolWindow(m_pWebGrabber, IDR_WEB_GRABBER);
}

// Each of the four update handlers checks its tool command while that window's slot is set.
void CMainFrame::OnUpdateAudioPlayer(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_pAudioPlayer != nullptr);
}

void CMainFrame::OnUpdateProgrammingManager(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_pProgrammingManager != nullptr);
}

void CMainFrame::OnUpdateScannerManager(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_pScannerManager != nullptr);
}

void CMainFrame::OnUpdateWebGrabber(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_pWebGrabber != nullptr);
}

void CMainFrame::OnTrunkIdFormat() {
    scan_select_id_format();
}

// The pane is hidden if it exists; the DockingWindowsInit entry is cleared in either case.
void CMainFrame::OnCloseVolumePane() {
    if (m_pVolumePane) {
        m_pVolumePane->Hide();
    }
    CHalbridgeApp::Get()->WriteProfileInt(kSettings, "DockingWindowsInit", 0);
}

void CMainFrame::OnBeep() {
    MessageBeep(MB_ICONASTERISK);
}

// The pane is sized to the text before the text is set. The text is measured with the status bar's
// font selected into the screen DC, then the old object is put back and the DC released. The
// pane's width becomes exactly the measured cx, so it follows both the locale's format and the
// current value.
void CMainFrame::ShowPaneText(CCmdUI* pCmdUI, int pane, const char* format) {
    const CString text = CTime::GetCurrentTime().Format(format).c_str();
    const HFONT font = hb::win::HandleFromParam<HFONT>(m_wndStatusBar.SendMessage(WM_GETFONT));
    const HDC screen = ::GetDC(HWND{});
    const HGDIOBJ previous = ::SelectObject(screen, font);
    SIZE size{};
    ::GetTextExtentPoint32(screen, text, text.GetLength(), &size);
    ::SelectObject(screen, previous);
    ::ReleaseDC(HWND{}, screen);
    UINT id = 0;
    UINT style = 0;
    int width = 0;
    // Only the width is replaced; the pane's id and style are written back as they were read.
    m_wndStatusBar.GetPaneInfo(pane, id, style, width);
    m_wndStatusBar.SetPaneInfo(pane, id, style, size.cx);
    pCmdUI->SetText(text);
    pCmdUI->Enable(TRUE);
}

// %x is the locale's date form, as strftime defines it.
void CMainFrame::OnUpdateDate(CCmdUI* pCmdUI) {
    ShowPaneText(pCmdUI, m_nDatePane, "%x");
}

// %X is the locale's time form, as strftime defines it.
void CMainFrame::OnUpdateTime(CCmdUI* pCmdUI) {
    ShowPaneText(pCmdUI, m_nTimePane, "%X");
}

// The map sends only ID_VIEW_STYLE_1 to ID_VIEW_STYLE_4 here, so the index runs from 0 to 3. For
// ID_VIEW_STYLE_2 the app gets style 0 and theme 1. Both values are written to the suite profile,
// then the colors are adjusted and the command bars re-themed.
void CMainFrame::OnVisualStyle(UINT nID) {
    const VisualStyle& chosen = kStyles[nID - ID_VIEW_STYLE_1];
    CHalbridgeApp& app = *CHalbridgeApp::Get();
    app.m_visualStyle = chosen.style;
    app.m_visualTheme = chosen.theme;
    app.WriteSuiteProfileInt(kSettings, "VisualTheme", chosen.theme);
    app.WriteSuiteProfileInt(kSettings, "VisualStyle", chosen.style);
    app.AdjustColors(kStyleDepth);
    app.ResetCommandBarTheme(GetCommandBars());
}

// Checked when the app's theme equals this item's theme; the style is not compared.
void CMainFrame::OnUpdateVisualStyle(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(CHalbridgeApp::Get()->m_visualTheme ==
                     kStyles[pCmdUI->m_nID - ID_VIEW_STYLE_1].theme);
}

// Handles the ids that are accepted and ignored.
void CMainFrame::OnNothing() {}

// Does nothing, so the item's state is left as it is.
void CMainFrame::OnUpdateNothing(CCmdUI*) {}
