// The radio window's "Scan" bar: built from its resource, reconciled with simple mode, shown with
// the buttons this radio can use, and locked against customizing.
#include "app/radiowindow/RadioFrame.h"
#include "platform/afx/CCmdUI.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Radio.h"
#include "platform/toolkit/CXTPCommandBars.h"
#include "platform/toolkit/CXTPToolBar.h"
#include "resources/ResourceIds.h"
#include "rig/App.h"
#include "rig/Rig.h"

namespace {

// Profile key holding the simple mode value last applied; its default of -1 never equals 0 or 1,
// so a first run always applies it.
constexpr LPCSTR kPrevSimpleMode = "PrevSimpleMode";
constexpr int kTrunkCommandButtons[] = {27031, 27039, 27033};
constexpr int kAudioButtons[] = {27036, 28442, 26010};
constexpr int kSaveAsButton = 27007;

// Ids not found on the bar are skipped.
void ShowButtons(CXTPToolBar& bar, std::span<const int> ids, bool visible) {
    for (const int id : ids) {
        if (CXTPControl* button = bar.FindControl(id)) {
            button->SetVisible(visible ? TRUE : FALSE);
        }
    }
}

void Refresh(CXTPToolBar& bar) {
    bar.OnInitialUpdate();
    bar.DelayRedraw();
}

} // namespace

void CRadioFrame::CreateScanToolBar() {
    // Cleared first so any early return leaves no bar, which ApplySimpleMode and OnToolBarLock
    // check for.
    m_scanToolBar = nullptr;
    if (!InitCommandBars(RUNTIME_CLASS(CXTPCommandBars))) {
        return;
    }
    m_scanToolBar = GetCommandBars()->Add("Scan", xtpBarTop);
    if (!m_scanToolBar) {
        return;
    }
    m_scanToolBar->LoadToolBar(IDR_SCAN_BAR);
    m_scanToolBar->SetTitle("Radio Controls");
    // m_rig must be set here; its section names every setting this bar reads and writes.
    const CString& section = m_rig->m_section;
    LoadCommandBars(section);

    const int previous = App().GetProfileIntA(section, kPrevSimpleMode, -1);
    const int simple = App().IsSimpleModeOn() ? 1 : 0;
    // Applies simple mode only when it differs from the value stored last, then stores the new
    // value.
    if (previous != simple) {
        ApplySimpleMode();
        App().WriteProfileInt(section, kPrevSimpleMode, simple);
    }
    // With no stored setting the lock keeps its current value.
    m_toolBarLock = App().GetProfileIntA(section, "ToolBarLock", m_toolBarLock);
    GetCommandBars()->EnableCustomization(m_toolBarLock == 0);
    // ApplySimpleMode clears the wizard request, so it is acted on once.
    if (m_rig->m_wizard_requested) {
        ApplySimpleMode();
    }

    const bool trunkCommands = m_rig->m_radio && (m_rig->m_radio->caps3() & Radio::kTrunkCommands);
    ShowButtons(*m_scanToolBar, kTrunkCommandButtons, trunkCommands);
    ShowButtons(*m_scanToolBar, kAudioButtons, !App().IsAudioLoggingUnavailable());
    const int saveAs[] = {kSaveAsButton};
    // Save As is shown only in view type 1.
    ShowButtons(*m_scanToolBar, saveAs, m_viewType == 1);
    Refresh(*m_scanToolBar);
}

LRESULT CRadioFrame::ApplySimpleMode(WPARAM, LPARAM) {
    // Windows without the bar have nothing to hide.
    if (!m_scanToolBar) {
        return 0;
    }
    const BOOL simple = App().IsSimpleModeOn() ? TRUE : FALSE;
    for (const int id : kSimpleModeButtons) {
        if (CXTPControl* button = m_scanToolBar->FindControl(id)) {
            // In simple mode each listed button gets the customize hide flag; leaving simple mode
            // clears it.
            button->SetHideFlag(xtpHideCustomize, simple);
        }
    }
    Refresh(*m_scanToolBar);
    if (m_rig) {
        m_rig->m_wizard_requested = 0;
    }
    return 0;
}

void CRadioFrame::OnToolBarLock() {
    if (!m_rig) {
        return;
    }
    // Toggles, and the new value is stored before any bar is touched, so it holds for the next
    // window too.
    m_toolBarLock = m_toolBarLock ? FALSE : TRUE;
    App().WriteProfileInt(m_rig->m_section, "ToolBarLock", m_toolBarLock);
    // Trunk and compact windows have no bars: only the setting changes.
    if (!m_scanToolBar) {
        return;
    }
    GetCommandBars()->EnableCustomization(m_toolBarLock ? FALSE : TRUE);
    m_scanToolBar->OnInitialUpdate();
    m_scanToolBar->DelayRedraw();
    // The layout is saved only when the bar is locked.
    if (m_toolBarLock) {
        SaveCommandBars(m_rig->m_section);
    }
}

void CRadioFrame::OnUpdateToolBarLock(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_toolBarLock ? 1 : 0);
}
