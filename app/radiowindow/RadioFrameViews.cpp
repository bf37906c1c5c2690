// The radio window's commands that open other windows or change how it shows: sweep windows, the
// history, diagnostics, the activity log, the radio's group settings, the view type and the bar
// lock.
#include "app/radiowindow/RadioFrame.h"
#include "platform/afx/CCmdUI.h"
#include "platform/afx/CDocTemplate.h"
#include "platform/afx/CWinApp.h"
#include "platform/tessary/app/RadioGroupSettings.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Roster.h"
#include "platform/toolkit/CXTPCommandBars.h"
#include "platform/toolkit/CXTPToolBar.h"
#include "platform/win/core/MessageBox.h"
#include "radioview/HistView.h"
#include "radioview/RadioView.h"
#include "resources/ResourceIds.h"
#include "rig/EngineView.h"
#include "rig/Rig.h"

namespace {

using Kind = hb::records::ObjectKind;

// Sweep commands with IDs from this value up open the band scope template, and lower IDs open the
// spectrum analyzer.
constexpr UINT kFirstBandScope = 27024;
// Front panel control that OnDiagnostics shows once the diagnostics tabs exist.
constexpr UINT kDiagnosticsControl = 27523;
// ChangeViewType shows this text for every view type change.
constexpr LPCSTR kViewTypeChanged = "The view type for this radio has been changed, but will not "
                                    "take effect until this window is closed and re-opened.";

CScanApp& App() {
    return *CScanApp::GetScanApp();
}

// Walks the application's registered document templates in order and returns the first whose
// resource ID matches. Returns null when none matches or no templates are registered.
CDocTemplate* FindTemplate(UINT resourceId) {
    CWinApp* app = AfxGetApp();
    POSITION position = app->GetFirstDocTemplatePosition();
    while (position) {
        CDocTemplate* found = app->GetNextDocTemplate(position);
        if (found && found->m_nIDResource == resourceId) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// Before opening, this sets selection slot 0, the rig's opener and m_skipStartPair. For example,
// an nID of kFirstBandScope or higher picks IDR_BAND_SCOPE, and kFirstBandScope - 1 picks
// IDR_SPECTRUM_ANALYZER. Without a rig it does nothing.
void CRadioFrame::OnOpenSweepWindow(UINT nID) {
    if (!m_rig) {
        return;
    }
    CRig::s_selection[0] = m_rig;
    m_skipStartPair = 0xFF;
    m_rig->m_opener = nID;
    CDocTemplate* sweep =
        FindTemplate(nID >= kFirstBandScope ? IDR_BAND_SCOPE : IDR_SPECTRUM_ANALYZER);
    // Without a sweep window the radio stays with this window, and its next start must send the
    // start pair.
    if (!sweep || !sweep->OpenDocumentFile(nullptr, TRUE)) {
        m_skipStartPair = 0;
    }
}

void CRadioFrame::OnClearHistory() {
    if (m_historyView) {
        m_historyView->ClearHistory();
    }
}

// The new tab's index is the item count taken before AddView, so GetView(next) returns the tab
// just added. Writing through the reference lets the caller's member record the tab, which stops
// OnDiagnostics from adding it twice. The reference stays null when the view is not a CEngineView.
void CRadioFrame::AddDiagnosticsTab(LPCSTR caption, CRig* rig, CEngineView*& view) {
    const int next = m_tabs.GetItemCount();
    m_tabs.AddView(RUNTIME_CLASS(CEngineView), nullptr, caption, -1);
    view = DYNAMIC_DOWNCAST(CEngineView, m_tabs.GetView(next));
    if (view) {
        view->m_rig = rig;
    }
}

// Each tab is added at most once. When m_rig2 exists, m_rig's tab is captioned "Monitor
// Diagnostics" and m_rig2's tab is captioned "Search Diagnostics". The front panel control is
// shown on every call, whether or not a tab was added.
void CRadioFrame::OnDiagnostics() {
    if (!m_searchDiagnostics) {
        AddDiagnosticsTab(m_rig2 ? "Monitor Diagnostics" : "Search Diagnostics", m_rig,
                          m_searchDiagnostics);
    }
    if (m_rig2 && !m_monitorDiagnostics) {
        AddDiagnosticsTab("Search Diagnostics", m_rig2, m_monitorDiagnostics);
    }
    if (CWnd* control = m_frontPanel ? m_frontPanel->GetDlgItem(kDiagnosticsControl) : nullptr) {
        control->ShowWindow(SW_SHOW);
    }
}

void CRadioFrame::OnActivityLog() {
    m_activityLog.DoModal();
}

// Only the first roster entry is used, and only when it is a group with an object. The document is
// marked as changed only when the dialog's Run returns 1.
void CRadioFrame::OnRadioGlobalSettings() {
    CRosterDoc* doc = ScanListDoc();
    Roster* roster = doc ? doc->GetRoster() : nullptr;
    if (!roster || roster->entries().empty() || !m_rig) {
        return;
    }
    const RosterEntry& entry = *roster->entries().front();
    if (entry.tag != static_cast<std::uint32_t>(Kind::Group) || !entry.object()) {
        return;
    }
    if (CRadioGroupSettings(entry.object(), m_rig->m_radio, this).Run() == 1) {
        doc->SettingsRecordChanged(*entry.object());
    }
}

// The caller must have checked m_rig. The view type is stored in the rig and in the profile under
// the rig's section. The menu checks follow m_viewType, which this does not change, so they keep
// showing the old type.
void CRadioFrame::ChangeViewType(std::uint8_t viewType, LPCSTR caption) {
    m_rig->m_view_type = viewType;
    App().WriteProfileInt(m_rig->m_section, "ViewType", viewType);
    MessageBeep(MB_ICONASTERISK);
    MessageBox(m_hWnd, kViewTypeChanged, caption, MB_ICONASTERISK);
}

// With no rig, or with a trunk rig, the choice is refused with a beep and nothing is stored.
void CRadioFrame::OnViewTypeScan() {
    if (!m_rig || m_rig->m_trunk) {
        MessageBeep(MB_ICONASTERISK);
        return;
    }
    ChangeViewType(0, "View Type Changed to Scan");
}

void CRadioFrame::OnViewTypeBrowse() {
    if (m_rig) {
        ChangeViewType(1, "View Type Changed to Browse");
    }
}

void CRadioFrame::OnViewType2() {
    // A trunk radio always shows the standard view.
    if (!m_rig || m_rig->m_trunk) {
        MessageBeep(MB_ICONASTERISK);
        return;
    }
    ChangeViewType(2, "View Type Changed to Browse");
}

void CRadioFrame::OnUpdateViewTypeScan(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_viewType == 0 ? 1 : 0);
}

void CRadioFrame::OnUpdateViewTypeBrowse(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_viewType == 1 ? 1 : 0);
}

void CRadioFrame::OnUpdateViewType2(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_viewType == 2 ? 1 : 0);
}

// The lock toggles and is saved to the profile even when the window has no bars.
void CRadioFrame::OnToolBarLock() {
    if (!m_rig) {
        return;
    }
    m_toolBarLock = m_toolBarLock ? FALSE : TRUE;
    App().WriteProfileInt(m_rig->m_section, "ToolBarLock", m_toolBarLock);
    // Trunk and compact windows have no bars: only the setting changes.
    if (!m_scanToolBar) {
        return;
    }
    // Customization is allowed only while the bars are unlocked.
    GetCommandBars()->EnableCustomization(m_toolBarLock ? FALSE : TRUE);
    m_scanToolBar->OnInitialUpdate();
    m_scanToolBar->DelayRedraw();
    // The layout is saved to the rig's section only on locking, so the stored layout is the locked
    // one.
    if (m_toolBarLock) {
        SaveCommandBars(m_rig->m_section);
    }
}

void CRadioFrame::OnUpdateToolBarLock(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_toolBarLock ? 1 : 0);
}
