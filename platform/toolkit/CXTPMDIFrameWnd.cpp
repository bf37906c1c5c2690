/*
 * Adds a command-bars object to an MDI frame. The frame owns the object, creates it on request,
 * and loads and saves its options and layout under a profile name. The frame passes the active
 * child's menu to the menu bar, shows the menu bar's access keys while Alt is down, and lets the
 * shortcut manager translate keys that the base class leaves unhandled.
 */
#include "platform/toolkit/CXTPMDIFrameWnd.h"

#include "platform/afx/CMDIChildWnd.h"
#include "platform/toolkit/CXTPCommandBars.h"
#include "platform/toolkit/CXTPMenuBar.h"

IMPLEMENT_DYNCREATE(CXTPMDIFrameWnd, CMDIFrameWnd)

CXTPMDIFrameWnd::~CXTPMDIFrameWnd() {
    // The frame owns the command bars, so they go with it.
    delete m_pCommandBars;
}

BOOL CXTPMDIFrameWnd::InitCommandBars(CRuntimeClass* pCommandBarsClass) {
    // A second call replaces the bars, deleting the earlier ones.
    delete m_pCommandBars;
    m_pCommandBars = CXTPCommandBars::CreateCommandBars(
        pCommandBarsClass ? pCommandBarsClass : RUNTIME_CLASS(CXTPCommandBars));
    if (!m_pCommandBars) {
        return FALSE;
    }
    m_pCommandBars->SetSite(this);
    m_pCommandBars->EnableDocking();
    return TRUE;
}

void CXTPMDIFrameWnd::LoadCommandBars(LPCSTR lpszProfileName) {
    if (m_pCommandBars) {
        // Options are loaded before the bars' layout, the same order in which they are saved.
        m_pCommandBars->LoadOptions(lpszProfileName);
        m_pCommandBars->LoadBarState(lpszProfileName);
    }
}

void CXTPMDIFrameWnd::SaveCommandBars(LPCSTR lpszProfileName) {
    if (m_pCommandBars) {
        m_pCommandBars->SaveOptions(lpszProfileName);
        m_pCommandBars->SaveBarState(lpszProfileName);
        m_pCommandBars->GetShortcutManager()->SaveShortcuts(lpszProfileName);
    }
}

void CXTPMDIFrameWnd::OnUpdateFrameMenu() {
    CXTPMenuBar* menuBar = m_pCommandBars ? m_pCommandBars->GetMenuBar() : nullptr;
    if (menuBar) {
        const CMDIChildWnd* child = MDIGetActive();
        // With no active child, 0 removes any document menu from the bar.
        menuBar->ShowDocumentMenu(child ? child->GetSharedMenuId() : 0);
    }
}

BOOL CXTPMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
    const bool altKey =
        pMsg->wParam == VK_MENU && (pMsg->message == WM_SYSKEYDOWN ||
                                    pMsg->message == WM_SYSKEYUP || pMsg->message == WM_KEYUP);
    if (CXTPMenuBar* menuBar = m_pCommandBars ? m_pCommandBars->GetMenuBar() : nullptr;
        menuBar && altKey) {
        // An Alt press shows the underlines and its release hides them. The message still goes on
        // to the base class.
        menuBar->ShowAccessKeys(pMsg->message == WM_SYSKEYDOWN);
    }
    if (CMDIFrameWnd::PreTranslateMessage(pMsg)) {
        return TRUE;
    }
    // Keys that the base class did not translate become shortcuts, but only for key messages and
    // only when command bars exist.
    return pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_pCommandBars &&
           m_pCommandBars->GetShortcutManager()->TranslateAccelerator(m_hWnd, pMsg);
}
