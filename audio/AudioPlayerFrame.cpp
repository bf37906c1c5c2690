/*
 * Builds the player window as a two-row static splitter, with the player in the top pane. The
 * bottom pane is a tab container holding the catalog and the current-index view, and both are
 * linked to the player as they are created. The frame is made wide enough for the player's form,
 * and the top row is as tall as the form. On destroy the player is stopped, and the active tab and
 * dock state are saved only for a frame that finished building.
 */
#include "audio/AudioPlayerFrame.h"

#include "audio/AudioManifest.h"
#include "audio/AudioPlayer.h"
#include "platform/afx/CCreateContext.h"
#include "platform/afx/CDockState.h"
#include "platform/afx/CDocument.h"
#include "platform/afx/res/AfxIds.h"
#include "platform/afx/res/DialogTemplate.h"
#include "platform/afx/res/TemplateLookup.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/audio/AudioPlayerView.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CAudioPlayerFrame, CGenericFrame)

BEGIN_MESSAGE_MAP(CAudioPlayerFrame, CGenericFrame)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr int kPlayerMinHeight = 100;

// Room for the frame's borders and the catalog's scroll bar beside the player's form.
constexpr int kFrameMargin = 12;

RECT PlayerFormSize() {
    // The form's size in pixels; with no template found, a zero width and the minimum player
    // height.
    const hb::afx::DialogTemplate* form = hb::afx::FindDialogTemplate(CAudioPlayer::kForm);
    return form ? hb::afx::DluToPixels({0, 0, form->cx, form->cy})
                : RECT{0, 0, 0, kPlayerMinHeight};
}

} // namespace

BOOL CAudioPlayerFrame::PreCreateWindow(CREATESTRUCT& cs) {
    // Wide enough for the whole of the player's form.
    cs.cx = std::max(cs.cx, static_cast<int>(PlayerFormSize().right) + kFrameMargin);
    return CGenericFrame::PreCreateWindow(cs);
}

BOOL CAudioPlayerFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    if (!m_splitter.CreateStatic(this, 2, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) {
        return FALSE;
    }
    EnableDocking(CBRS_ALIGN_ANY);
    m_splitter.CreateView(0, 0, RUNTIME_CLASS(CAudioPlayer), CSize(100, 100), pContext);
    m_player = DYNAMIC_DOWNCAST(CAudioPlayer, m_splitter.GetPane(0, 0));
    // Creation fails unless the top pane really is a CAudioPlayer.
    if (!m_player) {
        return FALSE;
    }
    // The player opens no document of its own: the window is named after the player.
    if (pContext && pContext->m_pCurrentDoc) {
        pContext->m_pCurrentDoc->SetTitle(m_player->GetDisplayName());
    }
    m_player->SetRole(1);
    m_player->DSPRole(1);
    m_player->SetMode(CAudioLog::kModePlay);

    // The tabs take the id of pane (1, 0), so the splitter lays them out as its second row.
    if (!m_tabs.Create(nullptr, "", kTabStyle, CRect(), &m_splitter,
                       static_cast<UINT>(m_splitter.IdFromRowCol(1, 0)), nullptr)) {
        return FALSE;
    }
    m_tabs.AddView(RUNTIME_CLASS(CAudioManifest), pContext, "Audio Manifest", -1);
    m_tabs.AddView(RUNTIME_CLASS(CAudioPlayerView), pContext, "Current Index", -1);
    // Tab 0 and tab 1 are the views in the order they were added.
    m_catalog = DYNAMIC_DOWNCAST(CAudioManifest, m_tabs.GetView(0));
    m_indexView = DYNAMIC_DOWNCAST(CAudioPlayerView, m_tabs.GetView(1));
    if (!m_catalog || !m_indexView) {
        return FALSE;
    }
    m_catalog->SetPlayer(m_player);

    // The player, its index view and the player's file are linked both ways before the saved tab
    // is shown.
    m_player->m_indexView = m_indexView;
    m_indexView->m_log = m_player;
    m_indexView->BindDocument(&m_player->m_file);

    if (CScanApp* app = CScanApp::GetScanApp()) {
        m_tabs.SetActiveIndex(app->GetProfileIntA(CAudioPlayer::kSection, "ActiveView", 0));
    }
    ApplyDockState();
    m_splitter.SetRowInfo(0, PlayerFormSize().bottom, kPlayerMinHeight);
    m_splitter.RecalcLayout();
    m_created = true;
    return TRUE;
}

void CAudioPlayerFrame::ApplyDockState() {
    CDockState state;
    state.LoadState(kDockState);
    // When SetDockState throws on a saved layout, the layout is cleared and the empty state
    // applied, so the window still opens.
    try {
        SetDockState(state);
    } catch (...) {
        state.Clear();
        SetDockState(state);
    }
}

void CAudioPlayerFrame::OnDestroy() {
    if (m_player) {
        m_player->Reset();
        m_player->Disable();
    }
    // m_created is set only at the end of OnCreateClient, so a frame that failed to build leaves
    // the saved tab and layout as they were.
    if (m_created) {
        if (CScanApp* app = CScanApp::GetScanApp()) {
            app->WriteProfileInt(CAudioPlayer::kSection, "ActiveView", m_tabs.GetActiveIndex());
        }
        CDockState state;
        GetDockState(state);
        state.SaveState(kDockState);
    }
    CGenericFrame::OnDestroy();
}
