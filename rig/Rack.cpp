/*
 * Builds the rack bar and serves its buttons. Create makes the bar from the template, binds and
 * styles it, then walks the child windows to put icons on the buttons. Tooltip requests are
 * answered from string resources. Every command in the ID_COMMAND range goes through
 * PostCommandToParent to the window holding the bar.
 */
#include "rig/Rack.h"

#include "platform/afx/res/ResourceLoading.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/win/core/NoCase.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CRack, CDialogBar)

BEGIN_MESSAGE_MAP(CRack, CDialogBar)
ON_WM_DESTROY()
ON_COMMAND_RANGE(ID_COMMAND_FIRST, ID_COMMAND_LAST, &CRack::PostCommandToParent)
ON_NOTIFY_EX(TTN_NEEDTEXTA, IDC_TOOL_TIPS, &CRack::OnToolTipText)
END_MESSAGE_MAP()

namespace {

constexpr int kStringLength = 256;

bool IsButton(HWND hwnd) {
    char name[16] = {};
    ::GetClassName(hwnd, name, static_cast<int>(sizeof name));
    // The class name is compared ignoring case. A name too long for the buffer is cut, so it never
    // equals "Button".
    return hb::win::EqualNoCase(name, "Button");
}

} // namespace

BOOL CRack::Create(CWnd* parent, UINT templateId, UINT style, UINT barId) {
    if (!CDialogBar::Create(parent, MAKEINTRESOURCE(templateId), style, barId)) {
        return FALSE;
    }
    UpdateData(FALSE);
    // Styling is skipped when there is no application object.
    if (CScanApp* app = CScanApp::GetScanApp()) {
        app->ApplyVisualStyle(this);
    }
    ShowButtonIcons();
    EnableToolTips(TRUE);
    return TRUE;
}

void CRack::ShowButtonIcons() {
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!IsButton(child)) {
            continue;
        }
        // The control's id doubles as the resource id of its icon group: a button with id N shows
        // icon N when one exists and keeps its look otherwise.
        const LPCSTR name = MAKEINTRESOURCE(static_cast<UINT>(::GetDlgCtrlID(child)));
        if (HICON icon = ::LoadIcon(AfxFindResourceHandle(name, RT_GROUP_ICON), name)) {
            ::SendMessage(child, BM_SETIMAGE, IMAGE_ICON, hb::win::ParamFromHandle(icon));
        }
    }
}

void CRack::OnDestroy() {
    CControlBar::OnDestroy();
}

BOOL CRack::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult) {
    auto* info = reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR);
    *pResult = 0;
    // The text and the instance are cleared first, so every early return leaves an empty tip
    // rather than stale text.
    std::memset(info->szText, 0, sizeof info->szText);
    info->hinst = HINSTANCE{};
    // Only tools identified by window handle are answered, because idFrom is turned into a control
    // id through its window.
    if (pNMHDR->code != TTN_NEEDTEXTA || !(info->uFlags & TTF_IDISHWND)) {
        return TRUE;
    }
    const auto id = static_cast<UINT>(::GetDlgCtrlID(hb::win::HwndFromParam(pNMHDR->idFrom)));
    char text[kStringLength] = {};
    if (id != 0 && ::LoadString(AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_STRING), id, text,
                                kStringLength) > 0) {
        // A string "Scan\nStart scanning" gives the tip "Scan". The copy stops one short of
        // szText, so the zeroed buffer stays terminated.
        const std::string tip(text, std::strcspn(text, "\n"));
        const std::size_t length = std::min(tip.size(), sizeof info->szText - 1);
        std::memcpy(info->szText, tip.data(), length);
    }
    return TRUE;
}

void CRack::PostCommandToParent(UINT id) {
    // The bar takes the focus before posting and, if its window still exists, again afterwards.
    SetFocus();
    CWnd* parent = GetParent();
    if (m_hWnd && parent && parent->m_hWnd) {
        parent->PostMessage(WM_COMMAND, id, hb::win::ParamFromHwnd(m_hWnd));
    }
    if (::IsWindow(m_hWnd)) {
        SetFocus();
    }
}

void CRack::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL) {
    CDialogBar::OnUpdateCmdUI(pTarget, FALSE);
}

void CRack::DoDataExchange(CDataExchange*) {}
