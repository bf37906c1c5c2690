/*
 * Lays out a static grid of pane windows and lets the left button drag the bars between them. Each
 * row and column is a track of ideal and minimum size kept in m_rows and m_cols. Lay turns the
 * tracks into start and size spans for the current client size, and RecalcLayout moves each pane,
 * found by the id its row and column give, into the spans of its row and column. BarAt reads the
 * same spans to find the bar under the mouse. OnMouseMove rewrites the dragged track's ideal size
 * while the mouse is captured between button down and button up.
 */
#include "platform/afx/CSplitterWnd.h"

#include "platform/afx/HandleMap.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

// One track's start and length along an axis, in client pixels.
struct Span {
    int start = 0;
    int size = 0;
};

template <class Track>
std::vector<Span> Lay(const std::vector<Track>& tracks, int total, int gap) {
    std::vector<Span> spans;
    int at = 0;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        int size = 0;
        if (i + 1 == tracks.size()) {
            size = std::max(total - at, 0);
        } else if (tracks[i].ideal >= tracks[i].min) {
            size = std::clamp(tracks[i].ideal, 0, std::max(total - at, 0));
        }
        spans.push_back({at, size});
        // A gap follows only a track that shows, so a hidden track takes no room.
        at += size + (size > 0 ? gap : 0);
    }
    return spans;
}

// The bar after each track but the last: where it starts along the axis, or -1 when the track
// before it is hidden.
template <class Track>
int BarAfter(const std::vector<Track>& tracks, int total, int gap, int index) {
    // The whole layout is worked out again for each query, so the result always matches
    // RecalcLayout's for the same size.
    const auto spans = Lay(tracks, total, gap);
    const Span& span = spans[static_cast<std::size_t>(index)];
    return span.size > 0 ? span.start + span.size : -1;
}

} // namespace

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID) {
    // Ids are row * kMaxPanes + column, so more than kMaxPanes columns would give ids that collide
    // with the next row's.
    if (!pParentWnd || nRows < 1 || nCols < 1 || nRows > kMaxPanes || nCols > kMaxPanes) {
        return FALSE;
    }
    // Every track starts with ideal and minimum 0.
    m_rows.assign(static_cast<std::size_t>(nRows), {});
    m_cols.assign(static_cast<std::size_t>(nCols), {});
    // Empty at first: the frame's layout gives it its size, and the panes theirs.
    return CreateEx(0, nullptr, nullptr, dwStyle | WS_CHILD, CRect(), pParentWnd, nID);
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit,
                              CCreateContext* pContext) {
    // An occupied pane is refused, since GetPane finds a child with that pane's id.
    if (row < 0 || col < 0 || row >= GetRowCount() || col >= GetColumnCount() ||
        GetPane(row, col)) {
        return FALSE;
    }
    // A null class, or an object that is not a CWnd, gives FALSE.
    auto* view = pViewClass ? DYNAMIC_DOWNCAST(CWnd, pViewClass->CreateObject()) : nullptr;
    if (!view) {
        return FALSE;
    }
    // The initial size becomes the ideal of the whole row and the whole column, so a later view in
    // the same row or column sets it again.
    m_rows[static_cast<std::size_t>(row)].ideal = sizeInit.cy;
    m_cols[static_cast<std::size_t>(col)].ideal = sizeInit.cx;
    // The id comes from the row and column so that GetPane and RecalcLayout can find the pane.
    const BOOL created = hb::afx::detail::CreateSelfDeleting(view, [&] {
        return view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE,
                            CRect(0, 0, sizeInit.cx, sizeInit.cy), this,
                            static_cast<UINT>(IdFromRowCol(row, col)), pContext);
    });
    if (created) {
        RecalcLayout();
    }
    return created;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const {
    return GetDlgItem(IdFromRowCol(row, col));
}

int CSplitterWnd::IdFromRowCol(int row, int col) const {
    // Row 1, column 2 gives AFX_IDW_PANE_FIRST + 18.
    return static_cast<int>(AFX_IDW_PANE_FIRST) + row * kMaxPanes + col;
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin) {
    if (row >= 0 && row < GetRowCount()) {
        // An out-of-range row is ignored; ideal and minimum are replaced together.
        m_rows[static_cast<std::size_t>(row)] = {cyIdeal, cyMin};
    }
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin) {
    if (col >= 0 && col < GetColumnCount()) {
        m_cols[static_cast<std::size_t>(col)] = {cxIdeal, cxMin};
    }
}

void CSplitterWnd::RecalcLayout() {
    if (!m_hWnd) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    // Laid out from the current client size on every call, so the ideal sizes survive resizing.
    const auto rows = Lay(m_rows, client.Height(), kSplitterGap);
    const auto cols = Lay(m_cols, client.Width(), kSplitterGap);
    for (int r = 0; r < GetRowCount(); ++r) {
        for (int c = 0; c < GetColumnCount(); ++c) {
            const HWND pane = ::GetDlgItem(m_hWnd, IdFromRowCol(r, c));
            const Span& y = rows[static_cast<std::size_t>(r)];
            const Span& x = cols[static_cast<std::size_t>(c)];
            // A missing pane is skipped; a hidden track gives its panes zero size.
            if (pane) {
                ::MoveWindow(pane, x.start, y.start, x.size, y.size, TRUE);
            }
        }
    }
}

void CSplitterWnd::OnSize(UINT, int, int) {
    RecalcLayout();
}

CSplitterWnd::Drag CSplitterWnd::BarAt(CPoint point) const {
    CRect client;
    GetClientRect(&client);
    // Rows are tested before columns, and only the bars between tracks count, hence r + 1.
    for (int r = 0; r + 1 < GetRowCount(); ++r) {
        const int bar = BarAfter(m_rows, client.Height(), kSplitterGap, r);
        if (bar >= 0 && point.y >= bar && point.y < bar + kSplitterGap) {
            // The grab offset is kept so the bar does not jump to the pointer when dragged.
            return {true, r, point.y - bar};
        }
    }
    for (int c = 0; c + 1 < GetColumnCount(); ++c) {
        const int bar = BarAfter(m_cols, client.Width(), kSplitterGap, c);
        if (bar >= 0 && point.x >= bar && point.x < bar + kSplitterGap) {
            return {false, c, point.x - bar};
        }
    }
    return {};
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point) {
    m_drag = BarAt(point);
    // The mouse is captured only on a bar; any other click leaves the index at -1.
    if (m_drag.index >= 0) {
        ::SetCapture(m_hWnd);
    }
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point) {
    // Losing the capture ends the drag without waiting for button up.
    if (m_drag.index < 0 || ::GetCapture() != m_hWnd) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    auto& tracks = m_drag.row ? m_rows : m_cols;
    const int total = m_drag.row ? client.Height() : client.Width();
    // Where the dragged track starts now, which the new ideal size is measured from.
    const int start =
        Lay(tracks, total, kSplitterGap)[static_cast<std::size_t>(m_drag.index)].start;
    Track& track = tracks[static_cast<std::size_t>(m_drag.index)];
    // Never below the pane's minimum, which would hide it, nor past the window's far side.
    const int wanted = (m_drag.row ? point.y : point.x) - m_drag.grab - start;
    // If start is 104, the pointer is at 200, grab is 1 and total is 300, then wanted is 95 and
    // the cap is 300-104-4 = 192, so the ideal becomes 95. When the minimum exceeds the cap, the
    // minimum wins.
    track.ideal = std::max(track.min, std::min(wanted, total - start - kSplitterGap));
    RecalcLayout();
}

void CSplitterWnd::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_drag.index >= 0 && ::GetCapture() == m_hWnd) {
        // The release point is applied once more before the capture is released.
        OnMouseMove(nFlags, point);
        ::ReleaseCapture();
    }
    // The drag is cleared even when no capture was held.
    m_drag = {};
}
