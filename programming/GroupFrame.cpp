/*
 * Child frame for a group document. It builds the tool bar, using the monitoring assistant's bar
 * when the template is the assistant's, restores its layout on creation and saves it on destroy.
 * It sends radio-to-PC and PC-to-radio commands to a fresh CLoader working on the active
 * document's group. After either transfer the active view is repainted, and a group view also
 * rebuilds its grid. Transfer requests posted to the frame go to the model's own reader when its
 * type code is 75, and otherwise take the ordinary radio-to-PC path.
 */
#include "programming/GroupFrame.h"

#include "platform/afx/CCreateContext.h"
#include "platform/afx/CDocTemplate.h"
#include "platform/afx/CView.h"
#include "platform/tessary/app/GroupDoc.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Radio.h"
#include "programming/FrameToolBar.h"
#include "programming/GroupView.h"
#include "programming/Loader.h"
#include "resources/ResourceIds.h"

IMPLEMENT_DYNCREATE(CGroupFrame, CMDIChildFrame)

BEGIN_MESSAGE_MAP(CGroupFrame, CMDIChildFrame)
ON_WM_DESTROY()
ON_COMMAND(ID_GROUP_RADIO_TO_PC, &CGroupFrame::OnRadioToPC)
ON_COMMAND(ID_GROUP_PC_TO_RADIO, &CGroupFrame::OnPCToRadio)
ON_COMMAND(ID_IGNORED_27140, &CGroupFrame::OnNoCommand)
ON_COMMAND(ID_IGNORED_27141, &CGroupFrame::OnNoCommand)
ON_MESSAGE(WM_GROUP_TRANSFER_REQUEST, &CGroupFrame::OnGroupTransferRequest)
END_MESSAGE_MAP()

namespace {

constexpr UINT kGroupToolBar = 27346;
constexpr UINT kAssistantTemplate = 27360;
constexpr UINT kAssistantToolBar = 27363;
constexpr LPCSTR kLayout = "GroupToolBar";

// The group of the active view's document; null without one.
CGroupDoc* ActiveGroupDoc(CFrameWnd& frame) {
    return frame.GetActiveView() ? dynamic_cast<CGroupDoc*>(frame.GetActiveDocument()) : nullptr;
}

// The active view shows the group as the transfer left it.
void ShowTransferred(CFrameWnd& frame) {
    if (auto* view = dynamic_cast<CGroupView*>(frame.GetActiveView())) {
        view->RefreshGrid();
    } else if (CView* other = frame.GetActiveView()) {
        other->Invalidate();
    }
}

} // namespace

BOOL CGroupFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
    if (CScanApp* app = CScanApp::GetScanApp();
        app && app->GetProfileIntA("Settings", "HFFreqDisplayMHz", 1) != 0) {
        // Any nonzero profile value sets m_bHFDisplay. With no app, or with the setting at 0, the
        // member keeps whatever value it had.
        m_bHFDisplay = 0xFF;
    }
    // The monitoring assistant's template, whose bar has no transfers, is not registered.
    const bool assistant = pContext && pContext->m_pNewDocTemplate &&
                           pContext->m_pNewDocTemplate->m_nIDResource == kAssistantTemplate;
    // If the tool bar cannot be made, client creation fails and the frame is not built. The layout
    // is restored only after the bar exists.
    if (!hb::programming::MakeFrameToolBar(
            *this, m_wndToolBar, assistant ? kAssistantToolBar : kGroupToolBar, "Group Tools")) {
        return FALSE;
    }
    // Every group frame uses the same "GroupToolBar" key, so the next frame restores the layout of
    // whichever frame was closed last.
    hb::programming::RestoreFrameLayout(*this, kLayout);
    return CMDIChildFrame::OnCreateClient(lpcs, pContext);
}

void CGroupFrame::OnDestroy() {
    // A frame whose bar failed must not overwrite the layout saved by one that had it.
    if (m_wndToolBar.m_hWnd) {
        hb::programming::SaveFrameLayout(*this, kLayout);
    }
    CMDIChildFrame::OnDestroy();
}

void CGroupFrame::OnRadioToPC() {
    CGroupDoc* doc = ActiveGroupDoc(*this);
    if (!doc) {
        return;
    }
    CLoader loader;
    // A new CLoader is made for each command, so no loader state carries from one transfer to the
    // next.
    loader.Upload(doc->GetGroup(), nullptr, doc, this);
    // The view is refreshed whether or not the transfer completed.
    ShowTransferred(*this);
}

void CGroupFrame::OnPCToRadio() {
    CGroupDoc* doc = ActiveGroupDoc(*this);
    if (!doc) {
        return;
    }
    CLoader loader;
    loader.Download(doc->GetGroup(), nullptr, doc, this);
    ShowTransferred(*this);
}

// Only the type-75 reader receives wParam. Without a document nothing happens, and the result is
// always 0.
LRESULT CGroupFrame::OnGroupTransferRequest(WPARAM wParam, LPARAM) {
    CGroupDoc* doc = ActiveGroupDoc(*this);
    if (!doc) {
        return 0;
    }
    // This type's model reads the memories its own way.
    constexpr std::uint16_t kOwnTransferType = 75;
    Radio* model = doc->GetRadio();
    if (!model || model->RadioTypeCode() != kOwnTransferType) {
        OnRadioToPC();
        return 0;
    }
    // Only a positive result from the model's reader repaints the frame. Zero or a negative result
    // leaves it as it is.
    if (model->TransferFromRadio(doc, this, wParam) > 0) {
        Invalidate();
    }
    return 0;
}
