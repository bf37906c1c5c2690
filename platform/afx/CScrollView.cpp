/*
 * Scrolls a view larger than its window by shifting the drawing origin and every child window by
 * the scroll position, and shows scroll bars that are created only when first needed.
 * SetScrollSizes and OnSize call UpdateBars first and then clamp the position through
 * ScrollToPosition. The wheel, the bars' WM_HSCROLL and WM_VSCROLL (through Scroll) and outside
 * callers all end in ScrollToPosition, which moves the children, refreshes the bars and repaints.
 * ViewRect leaves out any visible bar, so bars must be shown or hidden before clamping and before
 * reading the page size. OnPrepareDC then draws from the shifted origin.
 */
#include "platform/afx/CScrollView.h"

#include "platform/afx/CDC.h"
#include "platform/win/controls/ControlMessages.h"
#include "platform/win/core/SystemInfo.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
ON_WM_MOUSEWHEEL()
ON_WM_SIZE()
ON_MESSAGE(WM_HSCROLL, &CScrollView::OnHScroll)
ON_MESSAGE(WM_VSCROLL, &CScrollView::OnVScroll)
END_MESSAGE_MAP()

namespace {

// Lines scrolled per wheel notch; one notch is WHEEL_DELTA units of zDelta.
constexpr int kWheelLines = 3;
// The ids of the bottom and the right bar.
constexpr UINT kBarIds[] = {0xEB00, 0xEB01};

// A tenth of `size`, at least one unit.
CSize Tenth(const SIZE& size) {
    // Integer division can reach zero, so each side is raised to 1: a total of 1000x5 gives 100x1.
    return {std::max(size.cx / 10, 1), std::max(size.cy / 10, 1)};
}

} // namespace

void CScrollView::SetScrollSizes(int, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine) {
    m_totalSize = sizeTotal;
    // The default applies only when both sides are zero. A page given in just one direction is
    // kept as it is, other side zero included.
    m_pageSize = sizePage.cx || sizePage.cy ? CSize(sizePage) : Tenth(sizeTotal);
    m_lineSize = sizeLine.cx || sizeLine.cy ? CSize(sizeLine) : Tenth(m_pageSize);
    // The bars come first so the clamp below uses the view that is left beside them. Reapplying
    // the old position pulls it back inside a smaller total.
    UpdateBars();
    ScrollToPosition(m_position);
}

bool CScrollView::IsBar(HWND hwnd) const {
    // A null handle never matches, even while both bar slots are still empty.
    return hwnd && (hwnd == m_bars[0] || hwnd == m_bars[1]);
}

CRect CScrollView::ViewRect() const {
    CRect view;
    GetClientRect(&view);
    // A slot may not hold a window yet, and a hidden bar takes no room.
    if (::IsWindow(m_bars[0]) && ::IsWindowVisible(m_bars[0])) {
        view.bottom -= ::GetSystemMetrics(SM_CYHSCROLL);
    }
    if (::IsWindow(m_bars[1]) && ::IsWindowVisible(m_bars[1])) {
        view.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    }
    // A client area narrower or shorter than a bar gives an empty rectangle, not a negative size.
    view.right = std::max(view.right, view.left);
    view.bottom = std::max(view.bottom, view.top);
    return view;
}

void CScrollView::UpdateBars() {
    // Before the window exists there is nothing to size or create.
    if (!m_hWnd) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    const int across = ::GetSystemMetrics(SM_CYHSCROLL);
    const int down = ::GetSystemMetrics(SM_CXVSCROLL);
    // Each bar takes room from the other's direction.
    bool wide = m_totalSize.cx > client.Width();
    // Needs are decided in two passes, because a bar in one direction can make the other needed.
    // With a 300x200 client and 17-pixel bars, a total of 310x190 is wide; then 190 > 200-17 makes
    // it tall; then 310 > 300-17 keeps it wide.
    const bool tall = m_totalSize.cy > client.Height() - (wide ? across : 0);
    wide = m_totalSize.cx > client.Width() - (tall ? down : 0);
    const bool needed[] = {wide, tall};
    // The bottom bar stops short of the right bar's column, and the right bar stops above the
    // bottom row, so neither covers the corner square.
    const RECT places[] = {
        {0, client.bottom - across, client.right - (tall ? down : 0), client.bottom},
        {client.right - down, 0, client.right, client.bottom - (wide ? across : 0)}};
    for (int n = 0; n < 2; ++n) {
        if (!needed[n]) {
            if (::IsWindow(m_bars[n])) {
                ::ShowWindow(m_bars[n], SW_HIDE);
            }
            continue;
        }
        if (!::IsWindow(m_bars[n])) {
            // Made with no size and without WS_VISIBLE; the steps below place it and show it.
            m_bars[n] = ::CreateWindowEx(0, WC_SCROLLBAR, nullptr,
                                         WS_CHILD | (n == 0 ? SBS_HORZ : SBS_VERT), 0, 0, 0, 0,
                                         m_hWnd, kBarIds[n], nullptr);
        }
        const RECT& place = places[n];
        ::MoveWindow(m_bars[n], place.left, place.top, place.right - place.left,
                     place.bottom - place.top, TRUE);
        // Over the contents' own windows.
        ::BringWindowToTop(m_bars[n]);
        ::ShowWindow(m_bars[n], SW_SHOWNOACTIVATE);
    }
    // Measured after the bars are shown or hidden, so the page is the area the contents really
    // have.
    const CRect view = ViewRect();
    const SIZE pages{view.Width(), view.Height()};
    for (int n = 0; n < 2; ++n) {
        if (::IsWindow(m_bars[n])) {
            SCROLLINFO info;
            info.fMask = SIF_ALL;
            // The range ends at the last unit of the contents, and the page is the view's extent:
            // a total of 1000 with a 400-pixel view gives nMax 999 and nPage 400.
            info.nMax = (n == 0 ? m_totalSize.cx : m_totalSize.cy) - 1;
            info.nPage = static_cast<UINT>(n == 0 ? pages.cx : pages.cy);
            info.nPos = n == 0 ? m_position.x : m_position.y;
            ::SendMessage(m_bars[n], SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&info));
        }
    }
}

void CScrollView::ScrollToPosition(POINT pt) {
    const CRect client = ViewRect();
    // The position runs from 0 to total minus view, and is 0 when the contents fit. With a total
    // of 1000 and a view of 400, a request for 700 becomes 600.
    const CPoint target(
        std::clamp<LONG>(pt.x, 0, std::max<LONG>(m_totalSize.cx - client.Width(), 0)),
        std::clamp<LONG>(pt.y, 0, std::max<LONG>(m_totalSize.cy - client.Height(), 0)));
    const int dx = target.x - m_position.x;
    const int dy = target.y - m_position.y;
    // When nothing changes, nothing moves and nothing repaints; OnMouseWheel relies on this to
    // report no scroll.
    if (dx == 0 && dy == 0) {
        return;
    }
    m_position = target;
    // Each child moves opposite to the scroll. The bars are skipped because they stay at the
    // window's edges.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (IsBar(child)) {
            continue;
        }
        // The window rectangle is in screen coordinates, so it is mapped into this window's client
        // coordinates for MoveWindow.
        CRect rect;
        ::GetWindowRect(child, &rect);
        ::MapWindowPoints(HWND{}, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
        ::MoveWindow(child, rect.left - dx, rect.top - dy, rect.Width(), rect.Height(), TRUE);
    }
    // The bars get the new thumb position.
    UpdateBars();
    Invalidate();
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CView::OnPrepareDC(pDC, pInfo);
    if (!pDC->IsPrinting()) {
        // A negative origin puts the logical point at the scroll position on client (0,0).
        pDC->SetViewportOrg(-m_position.x, -m_position.y);
    }
}

BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint) {
    const CRect client = ViewRect();
    const int notches = zDelta * kWheelLines;
    CPoint target = m_position;
    if (m_totalSize.cy > client.Height()) {
        // The product is divided only at the end, which keeps precision: zDelta 120 with a
        // 20-pixel line gives 120*3*20/120 = 60 up. A negative zDelta scrolls down.
        target.y -= notches * m_lineSize.cy / WHEEL_DELTA;
    } else if (m_totalSize.cx > client.Width()) {
        target.x -= notches * m_lineSize.cx / WHEEL_DELTA;
    } else {
        // FALSE when the contents fit both ways. The later return is also FALSE when the position
        // is already at the edge.
        return FALSE;
    }
    const CPoint before = m_position;
    ScrollToPosition(target);
    return m_position != before;
}

void CScrollView::OnSize(UINT, int, int) {
    // A new size can change which bars are needed and how far the contents can scroll.
    UpdateBars();
    ScrollToPosition(m_position);
}

LRESULT CScrollView::OnHScroll(WPARAM wParam, LPARAM) {
    // The low word is the bar's request and the high word is the thumb position.
    Scroll(false, LOWORD(wParam), HIWORD(wParam));
    return 0;
}

LRESULT CScrollView::OnVScroll(WPARAM wParam, LPARAM) {
    Scroll(true, LOWORD(wParam), HIWORD(wParam));
    return 0;
}

void CScrollView::Scroll(bool vertical, WORD request, int thumb) {
    const CRect view = ViewRect();
    const int line = vertical ? m_lineSize.cy : m_lineSize.cx;
    // A page here is the view's current extent, not m_pageSize.
    const int page = vertical ? view.Height() : view.Width();
    int at = vertical ? m_position.y : m_position.x;
    switch (request) {
    case SB_LINEUP:
        at -= line;
        break;
    case SB_LINEDOWN:
        at += line;
        break;
    case SB_PAGEUP:
        at -= page;
        break;
    case SB_PAGEDOWN:
        at += page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // Both dragging and releasing the thumb jump straight to its position.
        at = thumb;
        break;
    default:
        // Any other request, such as SB_ENDSCROLL, is ignored.
        return;
    }
    ScrollToPosition(vertical ? CPoint(m_position.x, at) : CPoint(at, m_position.y));
}
