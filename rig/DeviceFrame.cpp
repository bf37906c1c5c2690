/*
 * Runs the frame of a window that holds radios. A one-second timer is set when the client area is
 * created and killed when the window is destroyed, and both rigs are detached from the frame and
 * dropped then. On MDI activation, the first rig's audio logger is muted or unmuted, but only
 * while the application's mute-inactive setting is on. StopDevices sends each engine opened for
 * this frame a stop and then a start command, and polls its status in short passes until it
 * settles.
 */
#include "rig/DeviceFrame.h"

#include "platform/afx/CView.h"
#include "platform/records/EngineCommands.h"
#include "platform/records/EngineStates.h"
#include "platform/records/EngineStatus.h"
#include "platform/records/PrivateMessages.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/audio/AudioLog.h"
#include "platform/win/core/Scheduler.h"
#include "rig/Rig.h"

#include <memory>

IMPLEMENT_DYNCREATE(CDeviceFrame, CGenericFrame)

BEGIN_MESSAGE_MAP(CDeviceFrame, CGenericFrame)
ON_WM_DESTROY()
ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

namespace {

// The engine is watched with passes counted down from here to 0.
constexpr int kFirstPass = 21;
// Below this count a stopped engine ends the watch.
constexpr int kSettlePasses = 10;
constexpr DWORD kPassMs = 10;

} // namespace

CDeviceFrame::~CDeviceFrame() {
    CScanApp::Trace(__FILE__, __LINE__);
}

BOOL CDeviceFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
    // The timer is set before the base class creates the client and its views; OnDestroy kills it.
    SetTimer(kTimerId, kTimerMs);
    return CGenericFrame::OnCreateClient(lpcs, pContext);
}

void CDeviceFrame::OnDestroy() {
    CScanApp::Trace(__FILE__, __LINE__);
    KillTimer(kTimerId);
    CScanApp::Trace(__FILE__, __LINE__);
    // Each rig is detached from this frame and its pointer cleared, so the frame keeps no pointer
    // to a rig once the window goes.
    if (m_rig) {
        m_rig->DetachView(this);
        m_rig = nullptr;
    }
    CScanApp::Trace(__FILE__, __LINE__);
    if (m_rig2) {
        m_rig2->DetachView(this);
        m_rig2 = nullptr;
    }
    CScanApp::Trace(__FILE__, __LINE__);
    CGenericFrame::OnDestroy();
}

void CDeviceFrame::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) {
    CGenericFrame::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    // There is no logger when there is no first rig; the second rig's logger is never touched
    // here.
    CAudioLog* log = m_rig ? m_rig->GetAudioLog() : nullptr;
    const CScanApp* app = CScanApp::GetScanApp();
    if (log && app && app->m_muteInactive) {
        // The logger is muted with 1 when the window loses activation and unmuted with 0 when it
        // gains it.
        log->Mute(bActivate ? 0 : 1);
    }
}

void CDeviceFrame::StopDevices() {
    for (CRig* rig : {m_rig, m_rig2}) {
        // Only engines opened for this frame are stopped; a null rig is skipped.
        if (rig && rig->IsEngineOpenFor(this)) {
            StopEngine(*rig);
        }
    }
}

void CDeviceFrame::StopEngine(CRig& rig) {
    const auto stop = EngineCommandRecord::Make(hb::records::kEngineCmdStop);
    rig.EngineCommand(&stop);
    const auto start = EngineCommandRecord::Make(hb::records::kEngineCmdStart);
    rig.EngineCommand(&start);

    // By handle: the view's records are drained through its own handlers, which may close it.
    const CView* view = GetActiveView();
    const HWND viewHwnd = view ? view->GetSafeHwnd() : HWND{};
    const auto status = std::make_unique<hb::records::EngineStatus>();
    // The passes count from 21 down to 0, at most 22 of them. An engine that reports stopped is
    // only let go once pass is below 10, that is at pass 9, after 13 passes (about 130 ms). An
    // engine that never reports stopped ends the loop after 220 ms.
    for (int pass = kFirstPass; pass >= 0; --pass) {
        Sleep(kPassMs);
        if (viewHwnd) {
            ::SendMessage(viewHwnd, WM_RADIO_DTMF, 0, 0);
            ::SendMessage(viewHwnd, WM_RADIO_HISTORY, 0, 0);
        }
        // A failed read leaves the buffer as it was: it says nothing about this pass.
        const bool stopped =
            rig.EngineStatus(status->data()) == 0 &&
            status->get(hb::records::EngineStatus::kState) == hb::records::kEngineStopped;
        if (stopped && pass < kSettlePasses) {
            break;
        }
    }
}
