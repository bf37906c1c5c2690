/*
 * Frames either the spectrum analyzer or the band scope view, sizing the window to fit its form,
 * plus a stacked recorder for the scope, within the main window. A recorder can be docked for the
 * owning rig. The frame owns it and deletes it in the destructor, after OnDestroy has reset it and
 * detached it from the rig. The rig's pause and start commands are relayed to the active view:
 * OnStop records in m_restart whether the view should resume, and OnStart, or the view on
 * activation, acts on that flag.
 */
#include "spectrum/RFAnalyzerFrame.h"

#include "audio/AudioRack.h"
#include "platform/afx/CCreateContext.h"
#include "platform/afx/res/DialogTemplate.h"
#include "platform/afx/res/TemplateLookup.h"
#include "platform/records/PrivateMessages.h"
#include "platform/win/core/SystemInfo.h"
#include "resources/ResourceIds.h"
#include "rig/Rig.h"
#include "spectrum/RFBandScopeView.h"
#include "spectrum/SweepView.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CRFAnalyzerFrame, CMDIChildFrame)

BEGIN_MESSAGE_MAP(CRFAnalyzerFrame, CMDIChildFrame)
ON_WM_SIZE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr DWORD kDockAnySide = 0xF000;

} // namespace

// m_rack is null unless CreateAudioRack found a rig, and deleting null does nothing.
CRFAnalyzerFrame::~CRFAnalyzerFrame() {
    delete m_rack;
}

BOOL CRFAnalyzerFrame::PreCreateWindow(CREATESTRUCT& cs) {
    const auto* context = static_cast<const CCreateContext*>(cs.lpCreateParams);
    const bool scope = context != nullptr && context->m_pNewViewClass != nullptr &&
                       context->m_pNewViewClass->IsDerivedFrom(RUNTIME_CLASS(CRFBandScopeView));
    // The band scope docks the radio's recorder above its form.
    SIZE needed{};
    // Widths take the maximum and heights add up, because the recorder sits above the band scope's
    // form.
    for (const UINT form : {scope ? IDD_BAND_SCOPE : IDD_SPECTRUM_ANALYZER, scope ? kRackId : 0}) {
        if (const hb::afx::DialogTemplate* found = hb::afx::FindDialogTemplate(form)) {
            const RECT size = hb::afx::DluToPixels({0, 0, found->cx, found->cy});
            needed.cx = std::max<LONG>(needed.cx, size.right);
            needed.cy += size.bottom;
        }
    }
    RECT room{};
    if (needed.cy != 0 && cs.hwndParent != HWND{} && ::GetClientRect(cs.hwndParent, &room) &&
        room.right > 0 && room.bottom > 0) {
        // Adds the frame borders and caption to the form's size. For example, a 600x400 form with
        // 4-pixel frames and a 23-pixel caption needs 608x431.
        const int width = needed.cx + 2 * GetSystemMetrics(SM_CXFRAME);
        const int height =
            needed.cy + GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME);
        // Grows the window to at least the needed size but never past the parent's client area. It
        // then moves the window so it lies wholly inside. For example, 608 wide at x=300 in an
        // 800-wide room moves to x=192.
        cs.cx = std::min<int>(std::max(cs.cx, width), room.right);
        cs.cy = std::min<int>(std::max(cs.cy, height), room.bottom);
        cs.x = std::clamp<int>(cs.x, 0, room.right - cs.cx);
        cs.y = std::clamp<int>(cs.y, 0, room.bottom - cs.cy);
    }
    return CMDIChildFrame::PreCreateWindow(cs);
}

BOOL CRFAnalyzerFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
    const BOOL created = CMDIChildFrame::OnCreateClient(lpcs, pContext);
    // Docking is enabled only after the client has been created, and the base call's result is
    // returned unchanged.
    EnableDocking(kDockAnySide);
    return created;
}

void CRFAnalyzerFrame::CreateAudioRack() {
    CRig* rig = CRig::FindByOwner(this);
    if (rig == nullptr) {
        return;
    }
    // The recorder keeps its settings under the rig's section plus "_AudioRecorder", and its label
    // shows the section name.
    const CString section = rig->m_section + "_" + "AudioRecorder";
    const CString name = rig->GetNameString();
    m_rack = new CAudioRack(section, name);
    m_rack->Create(this, kRackId, kRackStyle);
    m_rack->EnableDocking(kRackDocking);
    if (m_rack->m_label.GetSafeHwnd() != HWND{}) {
        m_rack->m_label.SetCaption(rig->m_section);
    }
    m_rack->DSPRole(1);
    DockControlBar(m_rack);
    // The recorder is given its rig, and the rig links this frame with the recorder.
    m_rack->m_rig = rig;
    rig->AttachAudioLog(this, m_rack);
    RecalcLayout();
}

BOOL CRFAnalyzerFrame::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    // Pause and start are caught here so that the view's running state is recorded before the same
    // id reaches it.
    case CSweepView::kCommandPause:
        OnStop();
        return TRUE;
    case CSweepView::kCommandStart:
        OnStart();
        return TRUE;
    default:
        return CMDIChildFrame::OnCommand(wParam, lParam);
    }
}

void CRFAnalyzerFrame::OnSize(UINT nType, int cx, int cy) {
    CMDIChildFrame::OnSize(nType, cx, cy);
}

void CRFAnalyzerFrame::OnStop() {
    CView* view = GetActiveView();
    if (view == nullptr) {
        return;
    }
    // The view's answer to the query decides m_restart: only an answer of the start id sets it.
    // Pause is then sent whatever the answer.
    const LRESULT answer = view->SendMessage(WM_QUERY_RUN_COMMAND, CSweepView::kCommandPause,
                                             CSweepView::kCommandStart);
    m_restart = answer == CSweepView::kCommandStart ? 1 : 0;
    view->SendMessage(WM_COMMAND, CSweepView::kCommandPause, 0);
}

void CRFAnalyzerFrame::OnStart() {
    // Resumes only a view that was recorded as running. The flag is cleared first, so a repeated
    // start does nothing.
    if (m_restart == 0) {
        return;
    }
    m_restart = 0;
    if (CView* view = GetActiveView()) {
        view->SendMessage(WM_COMMAND, CSweepView::kCommandStart, 0);
    }
}

void CRFAnalyzerFrame::OnDestroy() {
    // The recorder is reset, disabled and detached before the frame leaves the rig. Without a rig
    // neither is detached.
    if (CRig* rig = CRig::FindByOwner(this)) {
        if (m_rack != nullptr) {
            m_rack->Reset();
            m_rack->Disable();
            CRig::DetachAudioLog(m_rack);
        }
        rig->DetachView(this, 1);
    }
    CMDIChildFrame::OnDestroy();
}
