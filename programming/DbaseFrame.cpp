/*
 * A database child frame that adds its tool bar once the window exists, and answers the
 * reread-table command by rereading the active grid's current tab.
 */
#include "programming/DbaseFrame.h"

#include "platform/tessary/app/DbaseView.h"
#include "programming/FrameToolBar.h"
#include "resources/ResourceIds.h"

IMPLEMENT_DYNCREATE(CDbaseFrame, CMDIChildFrame)

BEGIN_MESSAGE_MAP(CDbaseFrame, CMDIChildFrame)
ON_COMMAND(ID_DATABASE_REREAD_TABLE, &CDbaseFrame::OnRereadTable)
END_MESSAGE_MAP()

BOOL CDbaseFrame::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                         const RECT& rect, CMDIFrameWnd* pParentWnd, CCreateContext* pContext) {
    if (!CMDIChildFrame::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd,
                                pContext)) {
        // If the base frame fails, no tool bar is made and creation fails.
        return FALSE;
    }
    constexpr UINT kDatabaseToolBar = 27347;
    hb::programming::MakeFrameToolBar(*this, m_wndToolBar, kDatabaseToolBar, "Database Tools");
    return TRUE;
}

void CDbaseFrame::OnRereadTable() {
    auto* view = dynamic_cast<CDbaseView*>(GetActiveView());
    // With no database view active, or a view without a grid, the command does nothing.
    if (CDbaseGrid* grid = view ? view->GetGrid() : nullptr) {
        grid->Reread(grid->GetCurrentTab(), 1);
    }
}
