// The radio window's view type: the setting it changes for the radio's next window, and the
// checks of the type this window was built with.
#include "app/radiowindow/RadioFrame.h"
#include "platform/afx/CCmdUI.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/win/core/MessageBox.h"
#include "rig/Rig.h"

namespace {

constexpr LPCSTR kViewTypeChanged = "The view type for this radio has been changed, but will not "
                                    "take effect until this window is closed and re-opened.";

} // namespace

void CRadioFrame::ChangeViewType(std::uint8_t viewType, LPCSTR caption) {
    m_rig->m_view_type = viewType;
    CScanApp::GetScanApp()->WriteProfileInt(m_rig->m_section, "ViewType", viewType);
    MessageBeep(MB_ICONASTERISK);
    MessageBox(m_hWnd, kViewTypeChanged, caption, MB_ICONASTERISK);
}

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
