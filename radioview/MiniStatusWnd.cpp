/*
 * Keeps a small topmost frame that mirrors one radio window in a CMiniStatusRack panel. The
 * constructor restores its place from the section "<radio name>_MiniStatusWindow" and sizes it
 * around the panel, which OnCreateClient builds from the template TemplateFor picks. Status flows
 * in through SetStatus, and the panel's radio commands flow out to the radio window through
 * OnRadioCommand. OnDestroy stores the geometry and tells the frame.
 */
#include "radioview/MiniStatusWnd.h"

#include "platform/afx/CDC.h"
#include "platform/afx/CMDIFrameWnd.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Radio.h"
#include "radioview/PanelFrame.h"
#include "resources/ResourceIds.h"
#include "rig/App.h"
#include "rig/DeviceFrame.h"
#include "rig/Rig.h"

IMPLEMENT_DYNAMIC(CMiniStatusWnd, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CMiniStatusWnd, CMiniFrameWnd)
ON_WM_DESTROY()
ON_WM_SYSCOMMAND()
ON_WM_ERASEBKGND()
ON_COMMAND_RANGE(ID_RADIO_LOCK_OUT_ID, ID_RADIO_HOLD_ID, &CMiniStatusWnd::OnRadioCommand)
ON_COMMAND_RANGE(ID_RADIO_LOCK_OUT, ID_RADIO_TEMP_LOCK_OUT, &CMiniStatusWnd::OnRadioCommand)
ON_COMMAND_RANGE(ID_RADIO_STOP, ID_RADIO_START, &CMiniStatusWnd::OnRadioCommand)
END_MESSAGE_MAP()

namespace {

constexpr DWORD kWindowStyle = 0x00C80500;
constexpr DWORD kPanelStyle = 0x50002830;
// Below the caption the frame takes this much more than its panel.
constexpr int kFrameExtraHeight = 12;

} // namespace

CMiniStatusWnd::CMiniStatusWnd(PanelFrame* radioFrame, CString radioName)
    : frame(radioFrame), section(radioName + "_MiniStatusWindow") {
    const int left = App().GetProfileIntA(section, "Left", kDefaultLeft);
    const int top = App().GetProfileIntA(section, "Top", kDefaultTop);
    // No owner: the window stays over the others by being topmost.
    if (!Create(nullptr, "Halbridge Pro", kWindowStyle, CRect(10, 10, 20, 20), nullptr, 0)) {
        return;
    }
    const CSize size = panel.m_sizeDefault;
    // E.g. a 300 x 80 panel with 4-pixel borders and an 18-pixel caption gives a 308 x 110 window.
    SetWindowPos(&wndTopMost, left, top, size.cx + 2 * ::GetSystemMetrics(SM_CXFRAME),
                 size.cy + ::GetSystemMetrics(SM_CYCAPTION) + kFrameExtraHeight, SWP_SHOWWINDOW);
    EnableWindow(TRUE);
}

// Trunk capability is tested before HF; a null rig or radio gets the plain template.
UINT CMiniStatusWnd::TemplateFor(const CRig* rig) {
    const Radio* radio = rig ? rig->m_radio : nullptr;
    if (radio && (radio->caps3() & Radio::kTrunkCommands)) {
        return rig->m_trunk ? IDD_MINI_STATUS_TRUNK_2 : IDD_MINI_STATUS_TRUNK;
    }
    return radio && (radio->features() & Radio::kFeatureHf) ? IDD_MINI_STATUS_HF : IDD_MINI_STATUS;
}

BOOL CMiniStatusWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
    panel.frame = frame;
    // With a frame, its Window() must not be null, as its rig is read directly.
    panel.Create(this, TemplateFor(frame ? frame->Window()->m_rig : nullptr), kPanelStyle);
    return CMiniFrameWnd::OnCreateClient(lpcs, pContext);
}

void CMiniStatusWnd::SetStatus(CString text, const BYTE* engineStatus, BYTE* deviceStatus,
                               CRig* rig, BYTE audioState) {
    m_statusLine = text;
    if (rig) {
        SetWindowText(rig->GetNameString());
    }
    panel.UpdateStatus(text, engineStatus, deviceStatus, rig, audioState);
}

void CMiniStatusWnd::OnRadioCommand(UINT id) {
    if (frame && frame->Window()->GetSafeHwnd()) {
        // Hold-ID reaches the radio window as the ID-setting command; lParam names this window as
        // the command's source.
        const UINT sent = id == ID_RADIO_HOLD_ID ? ID_RADIO_ID_SETTING : id;
        frame->Window()->SendMessage(WM_COMMAND, sent, hb::win::ParamFromHwnd(m_hWnd));
    }
}

// The frame is told before the panel goes; the panel may lack a window if Create failed.
void CMiniStatusWnd::OnDestroy() {
    CRect rect;
    GetWindowRect(&rect);
    App().WriteProfileInt(section, "Left", rect.left);
    App().WriteProfileInt(section, "Width", rect.Width());
    App().WriteProfileInt(section, "Top", rect.top);
    App().WriteProfileInt(section, "Height", rect.Height());
    if (frame) {
        frame->MiniStatusClosed(this);
    }
    if (panel.GetSafeHwnd()) {
        panel.DestroyWindow();
    }
    CMiniFrameWnd::OnDestroy();
}

void CMiniStatusWnd::ActivateRadioWindow() {
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (main && frame && frame->Window()->GetSafeHwnd()) {
        main->MDIActivate(frame->Window());
    }
}

// Minimize, maximize and restore never reach the base class, so this window keeps its state; a
// move still proceeds after the radio window is activated.
void CMiniStatusWnd::OnSysCommand(UINT nID, LPARAM lParam) {
    switch (nID & 0xFFF0) {
    case SC_MINIMIZE:
    case SC_MAXIMIZE:
    case SC_RESTORE:
        ActivateRadioWindow();
        return;
    case SC_MOVE:
        ActivateRadioWindow();
        break;
    default:
        break;
    }
    CMiniFrameWnd::OnSysCommand(nID, lParam);
}

BOOL CMiniStatusWnd::OnEraseBkgnd(CDC* pDC) {
    CRect rect;
    GetClientRect(&rect);
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_MENU));
    return TRUE;
}
