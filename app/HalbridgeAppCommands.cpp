// The running application: the message loop's hooks, the application-wide commands, and the exit
// step.
#include "app/HalbridgeApp.h"
#include "app/HfFreqDisplayDlg.h"
#include "app/mainframe/UserTool.h"
#include "app/wizard/Wizard.h"
#include "platform/afx/CCmdUI.h"
#include "platform/afx/CDocument.h"
#include "platform/afx/CFrameWnd.h"
#include "platform/afx/CMultiDocTemplate.h"
#include "platform/afx/MessagePane.h"
#include "platform/afx/res/AfxIds.h"
#include "platform/afx/res/ResourceLoading.h"
#include "platform/tessary/audio/AudioLog.h"
#include "platform/win/core/Hooks.h"
#include "platform/win/core/MessageBox.h"
#include "platform/win/store/Registry.h"
#include "platform/win/sys/Shell.h"
#include "resources/ResourceIds.h"
#include "rig/Rig.h"

namespace {

// This is passed as the entry's source with each Trace call and to AccessCheck.
constexpr LPCSTR kSource = "Orvane";

// The main frame's timer that cycles its windows; input holds it off.
constexpr UINT_PTR kShowTimer = 1;
// SetTimer takes milliseconds, so cycling resumes five seconds after the latest input.
constexpr UINT kShowInterval = 5000;

// The main frame's command that closes its Volume pane.
constexpr UINT kCloseVolumePane = 29593;

// This page is opened only when no .pdf viewer is registered and the user answers YES.
constexpr LPCSTR kReaderDownload = "https://get.adobe.com/reader/";

// A key press, or the mouse moved or clicked (the wheel does not count).
bool IsUserInput(UINT message) {
    // Among keyboard messages only key-down counts. The mouse test relies on the button messages
    // lying between WM_MOUSEMOVE and WM_MBUTTONDBLCLK.
    return message == WM_KEYDOWN || (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK);
}

} // namespace

// What the analyzer and the band scope commands differ in.
struct CHalbridgeApp::SweepOpener {
    // This is the caption of the rig selection prompt.
    LPCSTR title;
    // The radio window's button that opens the display.
    LPCSTR button;
    // This value is stored in the rig's m_opener before its document opens.
    UINT opener;
    // The extension is appended to the rig's name to make the default file name.
    LPCSTR extension;
    // This is the profile entry, in the rig's own section, that holds the sweep file's path.
    LPCSTR fileEntry;
    // This member pointer is read against the application at call time, so it yields whatever
    // template the member holds then.
    CMultiDocTemplate* CHalbridgeApp::*pTemplate;
};

// Without a main window the loop is ended here. Returning TRUE asks for more idle calls, and the
// base's idle work is skipped.
BOOL CHalbridgeApp::OnIdle(LONG lCount) {
    if (!m_pMainWnd) {
        PostQuitMessage(0);
        return TRUE;
    }
    return CScanApp::OnIdle(lCount);
}

BOOL CHalbridgeApp::PreTranslateMessage(MSG* pMsg) {
    // KillTimer succeeds only when the timer was running. Input therefore restarts the full wait
    // but never starts cycling that was off. The message goes on to the base either way.
    if (IsUserInput(pMsg->message) && m_pMainWnd && m_pMainWnd->m_hWnd &&
        m_pMainWnd->KillTimer(kShowTimer)) {
        m_pMainWnd->SetTimer(kShowTimer, kShowInterval, nullptr);
    }
    return CScanApp::PreTranslateMessage(pMsg);
}

int CHalbridgeApp::ExitInstance() {
    // Winsock is shut down first, then the rigs and the user tools are cleared. The Trace calls
    // mark each step.
    Trace(kSource, __LINE__);
    WSACleanup();
    Trace(kSource, __LINE__);
    CRig::DeleteAll();
    hb::app::UserTools().clear();
    Trace(kSource, __LINE__);
    // Only after the rigs: their windows' forms come from the resource library.
    if (m_resourceModule) {
        AfxFreeLibrary(m_resourceModule);
        m_resourceModule = {};
    }
    Trace(kSource, __LINE__);
    // A failed start-up overrides the base's code: with m_startupFailed set, the exit status is 1
    // whatever the base returned.
    const int code = CScanApp::ExitInstance();
    return m_startupFailed ? kStartupFailed : code;
}

void CHalbridgeApp::NewDocument(CMultiDocTemplate* pTemplate) {
    // Nothing opens unless ParsePathName returns 0 and the template was made. TRUE makes the new
    // window visible.
    if (ParsePathName() == 0 && pTemplate) {
        pTemplate->OpenDocumentFile(nullptr, TRUE);
    }
}

void CHalbridgeApp::OnFileNewGroup() {
    Trace(kSource, __LINE__);
    NewDocument(m_groupTemplate);
}

void CHalbridgeApp::OnFileNewRange() {
    Trace(kSource, __LINE__);
    NewDocument(m_rangeTemplate);
}

void CHalbridgeApp::OpenSweepWindow(const SweepOpener& opener) {
    // When no rig is chosen, nothing opens.
    CRig* rig = CRig::SelectRig(opener.title, CRig::kNoWizardOffer, 0);
    if (!rig) {
        return;
    }
    if (rig->IsOpen()) {
        MessageBeep(MB_ICONASTERISK);
        // The radio is busy in its own window, which opens the display for it.
        CString text;
        // The button's caption is also the display's name, so it fills both places. For example,
        // "Band Scope" gives '... its "Band Scope" button opens the Band Scope.'
        text.Format("%s is open in its radio window: its \"%s\" button opens the %s.",
                    rig->GetNameString().GetString(), opener.button, opener.button);
        hb::afx::ShowUntilNextPrompt(m_pMainWnd, text);
        return;
    }
    // This is set before the template opens the document, so it is already in place while the
    // document and its window are created.
    rig->m_opener = opener.opener;
    CString path =
        GetProfileStringA(rig->m_section, opener.fileEntry, rig->m_name + opener.extension);
    MakeDocPath(path);
    // If that template was not made, nothing opens, although m_opener is already set.
    CMultiDocTemplate* pTemplate = this->*opener.pTemplate;
    if (!pTemplate) {
        return;
    }
    // The radio's first sweep has no file yet: it starts on new settings that are saved there.
    if (GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES) {
        // INVALID_FILE_ATTRIBUTES is taken as "no file". SetPathName with FALSE gives the new
        // document its path without adding it to the recent file list.
        if (CDocument* doc = pTemplate->OpenDocumentFile(nullptr, TRUE)) {
            doc->SetPathName(path, FALSE);
        }
        return;
    }
    pTemplate->OpenDocumentFile(path, TRUE);
}

void CHalbridgeApp::OnSpectrumAnalyzer() {
    Trace(kSource, __LINE__);
    OpenSweepWindow({"Spectrum Analysis", "Spectrum Analyzer", IDR_SPECTRUM_ANALYZER, ".swa",
                     "SpectrumAnalyzerFile", &CHalbridgeApp::m_analyzerTemplate});
}

void CHalbridgeApp::OnBandScope() {
    Trace(kSource, __LINE__);
    OpenSweepWindow({"Band Scope", "Band Scope", IDR_BAND_SCOPE, ".swv", "BandScopeFile",
                     &CHalbridgeApp::m_bandScopeTemplate});
}

void CHalbridgeApp::OnRadioControl() {
    Trace(kSource, __LINE__);
    constexpr BYTE kOfferWizard = 1;
    // Unlike the sweep commands, this selection offers the setup wizard.
    CRig* rig = CRig::SelectRig("Radio Control", kOfferWizard, 0);
    if (!rig) {
        return;
    }
    if (rig->IsOpen()) {
        // An open rig only gets a beep, without the message the sweep commands show.
        MessageBeep(MB_ICONASTERISK);
        return;
    }
    if (rig->m_setup_wizard == 0) {
        CString path;
        // Only when LoadScanList returns 0 and fills path does the radio window open on that path,
        // with m_opener naming the scan-list command. Any other result falls through to the
        // wizard.
        if (rig->LoadScanList(CRig::kCommandScanListFiles, &path) == 0) {
            rig->m_opener = CRig::kCommandScanListFiles;
            if (m_radioTemplate) {
                m_radioTemplate->OpenDocumentFile(path, TRUE);
            }
            return;
        }
    }
    // The radio still wants its set-up, or its scan list is of no use.
    rig->m_wizard_requested = 1;
    constexpr int kRadioMode = 1;
    // Mode 1 runs the wizard for this rig. Any close other than Cancel clears SetupWizard in the
    // rig and in its profile section, so the next Radio Control goes straight to the scan list.
    CWizard wizard(kRadioMode, m_pMainWnd, rig);
    if (wizard.DoModal() != IDCANCEL) {
        rig->m_setup_wizard = 0;
        WriteProfileInt(rig->m_section, "SetupWizard", 0);
    }
}

void CHalbridgeApp::OnWindowsVolume() {
    Trace(kSource, __LINE__);
    // A major version below 6 runs SNDVOL32.EXE; version 6 and up runs SNDVOL.EXE.
    WinExec(GetWindowsMajorVersion() < 6 ? "SNDVOL32.EXE" : "SNDVOL.EXE", SW_SHOW);
}

void CHalbridgeApp::OnWindowsRecording() {
    Trace(kSource, __LINE__);
    if (GetWindowsMajorVersion() < 6) {
        WinExec("SNDVOL32.EXE /RECORD", SW_SHOW);
        return;
    }
    MessageBox(m_pMainWnd ? m_pMainWnd->m_hWnd : HWND{},
               "To view or change record settings for sound devices, use the recording tab of the "
               "sound settings found in the Windows control panel.",
               "Audio Recording Controls", MB_OK | MB_ICONINFORMATION);
}

void CHalbridgeApp::OnConfiguration() {
    Trace(kSource, __LINE__);
    auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, m_pMainWnd);
    // The check is skipped when the main window is not a frame. GetActiveFrame returning the frame
    // itself means no child window is active.
    if (frame && frame->GetActiveFrame() != frame) {
        MessageBeep(MB_ICONASTERISK);
        MessageBox(frame->m_hWnd,
                   "You must close all windows before you can enter the configuration mode.",
                   "Close All Windows", MB_ICONASTERISK);
        return;
    }
    // Any nonzero result from AccessCheck stops the command.
    if (AccessCheck(2, __LINE__, kSource) != 0) {
        return;
    }
    // The radios are reloaded after the configuration, so the rigs follow its entries. The Volume
    // pane is closed last.
    RunConfiguration(GetSettingsFile(), kConfigurationMenu);
    LoadRadios();
    if (m_pMainWnd) {
        m_pMainWnd->SendMessage(WM_COMMAND, kCloseVolumePane);
    }
}

void CHalbridgeApp::OnRadioFilesDirectory() {
    Trace(kSource, __LINE__);
    ChangeRadioFilesDirectory();
}

void CHalbridgeApp::OnHfFreqDisplay() {
    Trace(kSource, __LINE__);
    CHfFreqDisplayDlg dialog;
    // A positive stored value shows as 1, zero or less as 0, and a missing entry reads as 1. For
    // example, a stored 5 opens the dialog on 1.
    dialog.m_unit = GetProfileIntA("Settings", "HFFreqDisplayMHz", 1) > 0 ? 1 : 0;
    if (dialog.DoModal() == IDOK) {
        WriteProfileInt("Settings", "HFFreqDisplayMHz", dialog.m_unit);
    }
}

void CHalbridgeApp::OnResetColors() {
    Trace(kSource, __LINE__);
    ResetColors();
}

void CHalbridgeApp::OnColorEntry(UINT nID) {
    Trace(kSource, __LINE__);
    // The offset into the colour range is the entry number: ID_COLOR_FIRST + 3 adjusts entry 3.
    AdjustColorEntry(static_cast<BYTE>(nID - ID_COLOR_FIRST));
}

void CHalbridgeApp::OnSelectFont(UINT nID) {
    Trace(kSource, __LINE__);
    // The ten ids give font indices 0 to 9, with ID_FONT_DEFAULT as index 0.
    SelectFont(static_cast<int>(nID - ID_FONT_DEFAULT));
}

void CHalbridgeApp::OnMasterMute() {
    // This toggles the mute: a set flag asks for 0, a clear one for 1.
    CAudioLog::MasterMute(CAudioLog::al_monitor_master_mute ? 0 : 1);
}

void CHalbridgeApp::OnUpdateMasterMute(CCmdUI* pCmdUI) {
    // Pressed while the monitors are heard.
    pCmdUI->SetCheck(CAudioLog::al_monitor_master_mute ? 0 : 1);
}

void CHalbridgeApp::OnFileOpenAny() {
    Trace(kSource, __LINE__);
    // This goes through the override, so the rig selection is cleared before the open dialog.
    OnFileOpen();
}

void CHalbridgeApp::OnUserManual() {
    Trace(kSource, __LINE__);
    const HWND owner = m_pMainWnd ? m_pMainWnd->m_hWnd : HWND{};
    HKEY viewer;
    // The .pdf key under HKEY_CLASSES_ROOT stands for an installed viewer. Only its presence
    // matters, so it is closed at once.
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, ".pdf", 0, KEY_READ, &viewer) == ERROR_SUCCESS) {
        RegCloseKey(viewer);
        CString path = "Halbridge Pro User Manual.pdf";
        MakeAppPath(path);
        ShellExecute(owner, "open", path, "", "", SW_SHOWNORMAL);
        return;
    }
    MessageBeep(MB_ICONASTERISK);
    CString text;
    text.Format(
        "The %s user manual requires Adobe Reader to view, but Adobe Reader is not "
        "installed. Press YES to go to the Adobe Reader web site to download a free copy of "
        "Adobe Reader. If this product was delivered on a CD, there is a copy of Adobe "
        "Reader on the CD.",
        GetProductName());
    // The question box has no owner. A YES opens the download page with the main window as owner.
    if (MessageBox(HWND{}, text, "Adobe Reader Not Installed", MB_YESNO | MB_ICONEXCLAMATION) ==
        IDYES) {
        ShellExecute(owner, "open", kReaderDownload, "", "", SW_SHOWNORMAL);
    }
}

void CHalbridgeApp::OnIgnoredCommand() {
    Trace(kSource, __LINE__);
}
