// The radio window's tools: the sweep windows it opens for its radio, the engine diagnostics tabs,
// the activity log and clearing the history.
#include "app/radiowindow/RadioFrame.h"
#include "platform/afx/CMultiDocTemplate.h"
#include "programming/DocTemplateById.h"
#include "radioview/HistView.h"
#include "radioview/RadioView.h"
#include "resources/ResourceIds.h"
#include "rig/EngineView.h"
#include "rig/Rig.h"

void CRadioFrame::OnOpenSweepWindow(UINT nID) {
    if (!m_rig) {
        return;
    }
    CRig::s_selection[0] = m_rig;
    m_skipStartPair = 0xFF;
    m_rig->m_opener = nID;
    CMultiDocTemplate* sweep = hb::programming::FindDocTemplate(
        nID >= ID_RADIO_OPEN_BAND_SCOPE ? IDR_BAND_SCOPE : IDR_SPECTRUM_ANALYZER);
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

void CRadioFrame::AddDiagnosticsTab(LPCSTR caption, CRig* rig, CEngineView*& view) {
    const int next = m_tabs.GetItemCount();
    m_tabs.AddView(RUNTIME_CLASS(CEngineView), nullptr, caption, -1);
    view = DYNAMIC_DOWNCAST(CEngineView, m_tabs.GetView(next));
    if (view) {
        view->m_rig = rig;
    }
}

void CRadioFrame::OnDiagnostics() {
    if (!m_searchDiagnostics) {
        AddDiagnosticsTab(m_rig2 ? "Monitor Diagnostics" : "Search Diagnostics", m_rig,
                          m_searchDiagnostics);
    }
    if (m_rig2 && !m_monitorDiagnostics) {
        AddDiagnosticsTab("Search Diagnostics", m_rig2, m_monitorDiagnostics);
    }
    // The panel's change lamp belongs to the diagnostics and shows with them.
    if (CWnd* control = m_frontPanel ? m_frontPanel->GetDlgItem(IDC_CHANGE_LED) : nullptr) {
        control->ShowWindow(SW_SHOW);
    }
}

void CRadioFrame::OnActivityLog() {
    m_activityLog.DoModal();
}
