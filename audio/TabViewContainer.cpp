/*
 * Implements a view whose client area is filled by one tab control, with one page window per tab.
 * Pages come from AddControl, which reparents an existing window, or from AddView, which creates a
 * view from a runtime class. Both paths end in InsertPage, which appends the tab and makes the
 * container the page's owner. OnCreate must build the tab control before any page is added,
 * because pages become its children. A TCN_SELCHANGE from the tab control runs OnTabChanged and
 * then makes the selected page, if it is a view, the frame's active view.
 */
#include "audio/TabViewContainer.h"

#include "platform/afx/CCreateContext.h"
#include "platform/afx/CDocument.h"
#include "platform/afx/CFrameWnd.h"
#include "platform/afx/CPaintDC.h"
#include "platform/afx/HandleMap.h"
#include "radioview/AppLook.h"

BEGIN_MESSAGE_MAP(CTabViewContainer, CView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
ON_NOTIFY(TCN_SELCHANGE, CTabViewContainer::kTabControlId, &CTabViewContainer::OnSelChange)
END_MESSAGE_MAP()

CObject* CTabViewContainer::CreateObject() {
    auto* container = new CTabViewContainer;
    // Only containers made here get m_bAutoDelete, so only they are deleted by PostNcDestroy.
    container->m_bAutoDelete = true;
    return container;
}

HB_AFX_IMPLEMENT_RUNTIMECLASS(CTabViewContainer, CView, &CTabViewContainer::CreateObject)

namespace {

constexpr DWORD kTabControlStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
constexpr int kStyledAppearance = 10;
constexpr int kPlainAppearance = 9;

bool VisualStyleOn() {
    const AppLook* look = Look();
    return look && look->VisualStyleOn();
}

} // namespace

BOOL CTabViewContainer::AddControl(CWnd* pWnd, LPCSTR lpszCaption, int nImage) {
    if (!pWnd || !pWnd->GetSafeHwnd()) {
        return FALSE;
    }
    ::SetParent(pWnd->GetSafeHwnd(), m_tabControl.GetSafeHwnd());
    InsertPage(pWnd, lpszCaption, nImage);
    return TRUE;
}

BOOL CTabViewContainer::AddView(CRuntimeClass* pViewClass, CCreateContext* pContext,
                                LPCSTR lpszCaption, int nImage) {
    CObject* object = pViewClass ? pViewClass->CreateObject() : nullptr;
    if (!object) {
        return FALSE;
    }
    // A class whose object is not a window is deleted here, so nothing is left behind.
    auto* view = DYNAMIC_DOWNCAST(CWnd, object);
    if (!view) {
        delete object;
        return FALSE;
    }
    // Ids follow the tab count: with two tabs already present, the new view gets
    // AFX_IDW_PANE_FIRST + 2.
    const UINT id = AFX_IDW_PANE_FIRST + static_cast<UINT>(GetItemCount());
    // A failed creation leaves no object behind.
    if (!hb::afx::detail::CreateSelfDeleting(view, [&] {
            return view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0),
                                &m_tabControl, id, pContext);
        })) {
        return FALSE;
    }
    InsertPage(view, lpszCaption, nImage);
    return TRUE;
}

void CTabViewContainer::InsertPage(CWnd* pWnd, LPCSTR lpszCaption, int nImage) {
    m_tabControl.InsertItem(GetItemCount(), lpszCaption, pWnd->GetSafeHwnd(), nImage);
    // A page added after OnInitialUpdate would otherwise never receive its initial update.
    if (m_bInitialised) {
        pWnd->SendMessage(WM_INITIALUPDATE);
    }
    pWnd->SetOwner(this);
}

BOOL CTabViewContainer::RemoveView(int nIndex, BOOL bDestroy) {
    if (nIndex < 0 || nIndex >= GetItemCount()) {
        return FALSE;
    }
    if (bDestroy) {
        const HWND page = PageOf(nIndex);
        // A window with a permanent object is destroyed through that object, so its own teardown
        // runs; a bare handle is destroyed directly.
        if (CWnd* wnd = CWnd::FromHandlePermanent(page)) {
            wnd->DestroyWindow();
        } else if (page) {
            ::DestroyWindow(page);
        }
    }
    // Here the page is destroyed before its tab is deleted, the reverse of the pointer overload.
    m_tabControl.DeleteItem(nIndex);
    return TRUE;
}

BOOL CTabViewContainer::RemoveView(CWnd* pWnd, BOOL bDestroy) {
    const CXTPTabManagerItem* item =
        pWnd && pWnd->GetSafeHwnd() ? m_tabControl.FindItem(pWnd->GetSafeHwnd()) : nullptr;
    if (!item) {
        return FALSE;
    }
    m_tabControl.DeleteItem(item->GetIndex());
    if (bDestroy) {
        pWnd->DestroyWindow();
    }
    return TRUE;
}

CWnd* CTabViewContainer::GetView(int nIndex) const {
    const HWND page = PageOf(nIndex);
    // Returns null for a page whose window has no permanent object attached.
    return page ? CWnd::FromHandlePermanent(page) : nullptr;
}

int CTabViewContainer::GetItemCount() const {
    return m_tabControl.GetItemCount();
}

CWnd* CTabViewContainer::GetActiveView() const {
    // With no tabs the index is -1, PageOf finds no item, and the result is null.
    return GetView(GetActiveIndex());
}

int CTabViewContainer::GetActiveIndex() const {
    return m_tabControl.GetCurSel();
}

CRect CTabViewContainer::GetTabClientRect() const {
    // Before OnCreate has built the tab control, the result is an empty rectangle.
    return m_tabControl.GetSafeHwnd() ? m_tabControl.GetPageRect() : CRect();
}

CString CTabViewContainer::GetCaption(int nIndex) const {
    const CXTPTabManagerItem* item = m_tabControl.GetItem(nIndex);
    return item ? item->GetCaption() : CString();
}

void CTabViewContainer::SetCaption(int nIndex, LPCSTR lpszText) {
    if (CXTPTabManagerItem* item = m_tabControl.GetItem(nIndex)) {
        item->SetCaption(lpszText);
    }
}

BOOL CTabViewContainer::ActivateView(CWnd* pWnd) {
    const CXTPTabManagerItem* item =
        pWnd && pWnd->GetSafeHwnd() ? m_tabControl.FindItem(pWnd->GetSafeHwnd()) : nullptr;
    if (!item) {
        return FALSE;
    }
    m_tabControl.SetCurSel(item->GetIndex());
    return TRUE;
}

BOOL CTabViewContainer::SetActiveIndex(int nIndex) {
    // A saved index may come from another set of tabs.
    if (nIndex < 0 || nIndex >= GetItemCount()) {
        return FALSE;
    }
    // Neither OnTabChanged nor the frame's active view changes here.
    m_tabControl.SetCurSel(nIndex);
    return TRUE;
}

void CTabViewContainer::OnTabChanged() {
    // A container embedded in a frame has no document.
    if (CDocument* document = GetDocument()) {
        document->OnChangedViewList();
    }
}

HWND CTabViewContainer::PageOf(int nIndex) const {
    const CXTPTabManagerItem* item = m_tabControl.GetItem(nIndex);
    return item ? item->GetHandle() : HWND{};
}

BOOL CTabViewContainer::PreCreateWindow(CREATESTRUCT& cs) {
    // The sunken client edge is removed, leaving the tab control to supply all borders.
    cs.dwExStyle &= ~static_cast<DWORD>(WS_EX_CLIENTEDGE);
    return CView::PreCreateWindow(cs);
}

void CTabViewContainer::OnInitialUpdate() {
    // Set before the base call, so pages added from OnUpdate also receive WM_INITIALUPDATE.
    m_bInitialised = TRUE;
    CView::OnInitialUpdate();
}

void CTabViewContainer::PostNcDestroy() {
    // CView::PostNcDestroy deletes the object, so a container owned by a frame skips it.
    if (m_bAutoDelete) {
        CView::PostNcDestroy();
    }
}

int CTabViewContainer::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CView::OnCreate(lpCreateStruct) == -1) {
        return -1;
    }
    if (!m_tabControl.Create(kTabControlStyle, CRect(0, 0, 0, 0), this, kTabControlId)) {
        return -1;
    }
    CXTPTabPaintManager* paint = m_tabControl.GetPaintManager();
    // One of two appearance values, chosen by whether the look has visual style turned on.
    paint->SetAppearance(VisualStyleOn() ? kStyledAppearance : kPlainAppearance);
    paint->m_bHotTracking = TRUE;
    paint->m_bBoldSelected = TRUE;
    paint->DisableLunaColors(FALSE);
    m_tabControl.Reposition();
    return 0;
}

void CTabViewContainer::OnSize(UINT, int cx, int cy) {
    // The tab control is resized to cover the whole client area after the default handling runs.
    Default();
    m_tabControl.MoveWindow(0, 0, cx, cy, TRUE);
}

void CTabViewContainer::OnPaint() {
    // Only validates the update region; the tab control does all the drawing.
    CPaintDC dc(this);
}

BOOL CTabViewContainer::OnEraseBkgnd(CDC*) {
    // Reports the background as erased, since the tab control covers it.
    return TRUE;
}

void CTabViewContainer::OnDestroy() {
    // All tabs are cleared before the base teardown; the page windows go with the tab control.
    m_tabControl.DeleteAllItems();
    CView::OnDestroy();
}

void CTabViewContainer::OnSelChange(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    // The document is notified before the frame's active view changes.
    OnTabChanged();
    // Any window may be a page; only a view can be the frame's active view.
    auto* view = DYNAMIC_DOWNCAST(CView, GetActiveView());
    CFrameWnd* frame = GetParentFrame();
    if (view && frame) {
        frame->SetActiveView(view, TRUE);
    }
}
