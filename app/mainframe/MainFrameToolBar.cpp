// The Main tool bar's options: the first build, hiding the configuration and the advanced tools,
// simple mode, compact view and the lock.
#include "app/HalbridgeApp.h"
#include "app/mainframe/MainFrame.h"
#include "platform/afx/CCmdUI.h"
#include "platform/toolkit/CXTPCommandBars.h"
#include "platform/toolkit/CXTPToolBar.h"
#include "resources/ResourceIds.h"

namespace {

// The profile section that holds the tool bar flags.
constexpr LPCSTR kSettings = "Settings";
// Nonzero once the first build has run. OnSimpleMode clears it so that UpdateMainToolBar builds
// the bar again.
constexpr LPCSTR kToolBarInit = "ToolBarInit";
// These two entries hold 1 to hide and 0 to show, and each toggle handler reads and flips its own
// entry.
constexpr LPCSTR kHideConfiguration = "ToolBarHideConfiguration";
constexpr LPCSTR kHideAdvancedTools = "ToolBarHideAdvancedTools";

// Never shown on the bar.
constexpr int kRetiredControl = 27225;
// Taken off the bar by its first build; the user may put them back.
constexpr int kHiddenAtFirst[] = {28988, 29318, 27249, 1645,  27182, 1621,
                                  27017, 28343, 57651, 57652, 57650, 29937};

} // namespace

// Runs every time to hide the retired control and apply the stored lock. The first-build steps run
// only while kToolBarInit is 0.
void CMainFrame::UpdateMainToolBar() {
    CScanApp::Trace(kTraceSource, __LINE__);
    if (!m_pMainToolBar) {
        return;
    }
    if (CXTPControl* control = m_pMainToolBar->FindControl(kRetiredControl)) {
        control->SetVisible(FALSE);
    }
    // The current member value is the default when the profile has no entry.
    m_bToolBarLock =
        CHalbridgeApp::Get()->GetProfileIntA("MainFrame", "ToolBarLock", m_bToolBarLock);
    GetCommandBars()->EnableCustomization(!m_bToolBarLock);
    if (CHalbridgeApp::Get()->GetProfileIntA(kSettings, kToolBarInit, 0) != 0) {
        RefreshMainToolBar();
        return;
    }
    CHalbridgeApp::Get()->WriteProfileInt(kSettings, kHideConfiguration, 1);
    CHalbridgeApp::Get()->WriteProfileInt(kSettings, kHideAdvancedTools, 1);
    // Ids that are not on the bar are skipped.
    for (const int id : kHiddenAtFirst) {
        if (CXTPControl* control = m_pMainToolBar->FindControl(id)) {
            control->SetHideFlag(xtpHideCustomize, TRUE);
        }
    }
    // Each flag is written as 1 just before its handler flips it, so both end at 0. For example,
    // OnHideConfiguration reads 1, writes 0 and applies 0.
    CHalbridgeApp::Get()->WriteProfileInt(kSettings, kHideConfiguration, 1);
    OnHideConfiguration();
    CHalbridgeApp::Get()->WriteProfileInt(kSettings, kHideAdvancedTools, 1);
    OnHideAdvancedTools();
    AddUserToolsPlace();
    RefreshMainToolBar();
    // Written last, so a build that is broken off before this point runs again.
    CHalbridgeApp::Get()->WriteProfileInt(kSettings, kToolBarInit, 1);
}

void CMainFrame::RefreshMainToolBar() {
    if (m_pMainToolBar) {
        m_pMainToolBar->OnInitialUpdate();
    }
}

// A stored 0 becomes 1 and a stored 1 becomes 0, and the new value is applied to the button at
// once.
void CMainFrame::OnHideConfiguration() {
    const int hide =
        CHalbridgeApp::Get()->GetProfileIntA(kSettings, kHideConfiguration, 0) == 0 ? 1 : 0;
    CHalbridgeApp::Get()->WriteProfileInt(kSettings, kHideConfiguration, hide);
    ApplyHideConfiguration(hide);
    RefreshMainToolBar();
}

// With UAC on and a non-admin user, the button is made invisible whatever hide is. Otherwise it is
// hidden when hide is nonzero or simple mode is on.
void CMainFrame::ApplyHideConfiguration(int hide) {
    CXTPControl* button =
        m_pMainToolBar ? m_pMainToolBar->FindControl(ID_SETTINGS_CONFIGURATION) : nullptr;
    if (!button) {
        return;
    }
    // Without the rights to change the configuration the button is of no use.
    if (CHalbridgeApp::Get()->IsUserAccountControlOn() && !CHalbridgeApp::Get()->IsAdminUser()) {
        button->SetVisible(FALSE);
        return;
    }
    button->SetHideFlag(xtpHideCustomize, hide != 0 || CHalbridgeApp::Get()->IsSimpleModeOn());
}

void CMainFrame::OnUpdateHideConfiguration(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!CHalbridgeApp::Get()->IsSimpleModeOn());
    pCmdUI->SetCheck(CHalbridgeApp::Get()->GetProfileIntA(kSettings, kHideConfiguration, 0) != 0);
}

// Unlike OnHideConfiguration, no control is changed here; the write is followed only by the bar's
// refresh.
void CMainFrame::OnHideAdvancedTools() {
    const int hide =
        CHalbridgeApp::Get()->GetProfileIntA(kSettings, kHideAdvancedTools, 0) == 0 ? 1 : 0;
    CHalbridgeApp::Get()->WriteProfileInt(kSettings, kHideAdvancedTools, hide);
    RefreshMainToolBar();
}

void CMainFrame::OnUpdateHideAdvancedTools(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!CHalbridgeApp::Get()->IsSimpleModeOn());
    pCmdUI->SetCheck(CHalbridgeApp::Get()->GetProfileIntA(kSettings, kHideAdvancedTools, 0) != 0);
}

// Turning simple mode on writes each hide flag as 0 and then flips it to 1. Clearing kToolBarInit
// then makes UpdateMainToolBar run its first build, which flips both flags back to 0 as traced
// there. ApplyHideConfiguration still hides the configuration button while IsSimpleModeOn answers
// true.
void CMainFrame::OnSimpleMode() {
    CHalbridgeApp& app = *CHalbridgeApp::Get();
    app.m_simpleMode = !app.m_simpleMode;
    app.WriteProfileInt(kSettings, "UseSimpleMode", app.m_simpleMode);
    if (app.m_simpleMode) {
        app.WriteProfileInt(kSettings, kHideConfiguration, 0);
        OnHideConfiguration();
        app.WriteProfileInt(kSettings, kHideAdvancedTools, 0);
        OnHideAdvancedTools();
    }
    app.WriteProfileInt(kSettings, kToolBarInit, 0);
    UpdateMainToolBar();
}

void CMainFrame::OnUpdateSimpleMode(CCmdUI* pCmdUI) {
    // Cannot be changed while simple mode is forced.
    pCmdUI->Enable(!CHalbridgeApp::Get()->IsForcedSimpleMode());
    pCmdUI->SetCheck(CHalbridgeApp::Get()->IsSimpleModeOn());
}

// Only stored here. Radio windows read m_compactView when they build their panes, so windows
// already open keep their layout.
void CMainFrame::OnCompactView() {
    CHalbridgeApp& app = *CHalbridgeApp::Get();
    app.m_compactView = !app.m_compactView;
    app.WriteProfileInt(kSettings, "UseCompactView", app.m_compactView);
}

void CMainFrame::OnUpdateCompactView(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(CHalbridgeApp::Get()->m_compactView);
}

// Customization is off while the bars are locked. Locking also saves the command bars, so the
// locked layout is what the profile holds.
void CMainFrame::OnLockToolBars() {
    m_bToolBarLock = !m_bToolBarLock;
    GetCommandBars()->EnableCustomization(!m_bToolBarLock);
    CHalbridgeApp::Get()->WriteProfileInt("MainFrame", "ToolBarLock", m_bToolBarLock);
    RefreshMainToolBar();
    // What is locked is kept as it is now.
    if (m_bToolBarLock) {
        SaveCommandBars(kCommandBarsSection);
    }
}

void CMainFrame::OnUpdateLockToolBars(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_bToolBarLock);
}
