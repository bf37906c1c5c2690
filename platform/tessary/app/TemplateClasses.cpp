/*
 * Gives the placeholder views their runtime-class creation and draws each view's notice text.
 * OnDraw wraps the notice inside the client area, inset by kMargin on every side. Each concrete
 * view only passes its own sentence to CShellView.
 */
#include "platform/tessary/app/TemplateClasses.h"

#include "platform/afx/CDC.h"
#include "platform/win/gdi/TextDrawing.h"

IMPLEMENT_DYNCREATE(CPRO96VFolderView, CView)
IMPLEMENT_DYNCREATE(CLoadMgrHistView, CView)
IMPLEMENT_DYNCREATE(CWebGrabberView, CView)
IMPLEMENT_DYNCREATE(CWebGrabberFrame, CGenericFrame)

namespace {

constexpr int kMargin = 8;

} // namespace

void CShellView::OnDraw(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    // This insets the text by 8 units on each side, so a 300 by 200 client area leaves 284 by 184
    // for the wrapped notice.
    client.DeflateRect(kMargin, kMargin);
    pDC->DrawText(m_notice, -1, &client, DT_LEFT | DT_TOP | DT_WORDBREAK);
}

CPRO96VFolderView::CPRO96VFolderView()
    : CShellView("The scanner's folders of programming files would be shown here; this version "
                 "has none.") {}

CLoadMgrHistView::CLoadMgrHistView()
    : CShellView("Past radio programming runs would be listed here; this version has none.") {}

CWebGrabberView::CWebGrabberView()
    : CShellView("Frequency lists taken from web pages would be shown here; this version has "
                 "none.") {}
