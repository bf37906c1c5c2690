/*
 * Runs window painting: BeginPaint and EndPaint turn a window's drawing into its last paint, and
 * PaintInto collects those lists across a tree. BeginPaint opens a Paint DC clipped to the update
 * area, validates the window and sends WM_ERASEBKGND. EndPaint moves the DC's records into a new
 * shared list and marks it fresh. PaintInto visits a window and then its visible children, forcing
 * a repaint through InvalidateRect and UpdateWindow where needed and collecting each last list.
 * PaintWindowTree copies those lists out, while PaintChangedWindows passes on the shared lists
 * together with the windows that changed. DefPrint is WM_PRINT's default handling.
 */
#include "platform/win/gdi/Painting.h"

#include "platform/win/core/Messages.h"
#include "platform/win/core/Paint.h"
#include "platform/win/core/Window.h"
#include "platform/win/core/WindowState.h"
#include "platform/win/core/WindowTable.h"
#include "platform/win/gdi/DcTable.h"
#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/PaintChanged.h"

using namespace hb::win;
using namespace hb::win::detail;

namespace {

std::vector<HWND> VisibleChildren(HWND hwnd) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // Only the child's own WS_VISIBLE bit is checked; children are taken in GW_CHILD,
        // GW_HWNDNEXT order.
        if (GetWindowLong(child, GWL_STYLE) & WS_VISIBLE) {
            children.push_back(child);
        }
    }
    return children;
}

// Paints the window and its visible children into `painted`. Unless `everything`, a window that
// is not dirty keeps its last paint; `changed` gets each window whose list is new.
void PaintInto(HWND hwnd, bool everything, std::vector<hb::win::SharedPaint>& painted,
               std::vector<HWND>& changed) {
    // A window is repainted when asked for everything, when it has never been painted (no entry),
    // or when it has a non-empty update region.
    const bool repaint =
        everything || !LastPaints().contains(hwnd) || GetUpdateRect(hwnd, nullptr, FALSE);
    if (repaint) {
        // Emptied rather than dropped: a window new to the table makes EndPaint look through all
        // of it for windows gone.
        if (const auto it = LastPaints().find(hwnd); it != LastPaints().end()) {
            // The reset also clears `fresh`, so only the paint about to happen decides the new
            // list.
            it->second = {};
        }
        // The whole window is invalidated with erase, so BeginPaint covers all of it and sends
        // WM_ERASEBKGND. UpdateWindow then paints synchronously, and EndPaint stores the result.
        InvalidateRect(hwnd, nullptr, TRUE);
        UpdateWindow(hwnd);
        // The window's own paint handler may destroy it; in that case the window and its children
        // are left out.
        if (!IsWindow(hwnd)) {
            return;
        }
    }
    WindowPaint& last = LastPaints()[hwnd];
    // A fresh list is reported once here, and clearing the flag keeps the next call from reporting
    // it again.
    if (repaint || last.fresh) {
        changed.push_back(hwnd);
    }
    last.fresh = false;
    // The list is null when the entry was just created or reset and no EndPaint stored one, so an
    // unpainted window still contributes an empty list.
    if (!last.list) {
        last.list = std::make_shared<DisplayList>();
    }
    painted.push_back({hwnd, last.list});
    // Parents come before their children, so later entries draw over earlier ones.
    for (HWND child : VisibleChildren(hwnd)) {
        PaintInto(child, everything, painted, changed);
    }
}

} // namespace

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
    WindowRecord* record = Windows().Find(hwnd);
    if (!record || !paint) {
        return {};
    }
    const HDC hdc = Dcs().Add(DcKind::Paint, hwnd);
    // The area is read before ValidateRect clears it. A window that is not dirty gets an empty
    // rect, so drawing in this paint is clipped to nothing.
    const RECT area = record->dirty ? record->updateRect : RECT{};
    const bool erase = record->eraseBackground;
    ValidateRect(hwnd, nullptr);
    DeviceContext& dc = *Dcs().Find(hdc);
    dc.state.clipped = true;
    dc.state.clip = area;
    paint->hdc = hdc;
    paint->rcPaint = area;
    // fErase is TRUE when an erase was pending and WM_ERASEBKGND returned zero; the DC goes in
    // wParam as its id.
    paint->fErase = erase && !SendMessage(hwnd, WM_ERASEBKGND, static_cast<WPARAM>(hdc.id()), 0);
    return hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    DeviceContext* dc = paint ? Dcs().Find(paint->hdc) : nullptr;
    if (!dc || dc->kind != DcKind::Paint || dc->hwnd != hwnd) {
        return FALSE;
    }
    if (IsWindow(hwnd)) {
        auto& lists = LastPaints();
        // Entries of destroyed windows are pruned only when a new window joins the table, which
        // keeps the table from growing while paying the cost only on insert.
        if (!lists.contains(hwnd)) {
            std::erase_if(lists, [](const auto& item) { return !IsWindow(item.first); });
        }
        // The new list replaces the old one, including anything ReleaseDC appended. A tree that
        // holds the old shared list keeps it.
        lists[hwnd] = {std::make_shared<DisplayList>(std::move(dc->list)), true};
    }
    Dcs().Remove(paint->hdc);
    return TRUE;
}

namespace hb::win {

const DisplayList& LastPaint(HWND hwnd) {
    static const DisplayList empty;
    const auto& lists = LastPaints();
    const auto it = lists.find(hwnd);
    // A destroyed window reads as empty even if its entry is still in the table.
    return it == lists.end() || !it->second.list || !IsWindow(hwnd) ? empty : *it->second.list;
}

bool HasUntakenPaint(HWND hwnd) {
    const auto& lists = LastPaints();
    const auto it = lists.find(hwnd);
    return it != lists.end() && it->second.fresh && IsWindow(hwnd);
}

std::vector<PaintedWindow> PaintWindowTree(HWND hwnd) {
    std::vector<SharedPaint> shared;
    std::vector<HWND> changed;
    if (IsWindow(hwnd)) {
        PaintInto(hwnd, true, shared, changed);
    }
    std::vector<PaintedWindow> painted;
    painted.reserve(shared.size());
    for (const SharedPaint& window : shared) {
        // Each list is copied out, so the caller owns lists that later paints do not touch.
        painted.push_back({window.hwnd, *window.list});
    }
    return painted;
}

std::vector<SharedPaint> PaintChangedWindows(HWND hwnd, std::vector<HWND>& changed) {
    std::vector<SharedPaint> painted;
    if (IsWindow(hwnd)) {
        PaintInto(hwnd, false, painted, changed);
    }
    return painted;
}

namespace detail {

LRESULT DefPrint(HWND hwnd, HDC hdc, LPARAM flags) {
    if (!Dcs().Find(hdc) || ((flags & PRF_CHECKVISIBLE) && !IsWindowVisible(hwnd))) {
        return 0;
    }
    const auto dcParam = static_cast<WPARAM>(hdc.id());
    if (flags & PRF_ERASEBKGND) {
        SendMessage(hwnd, WM_ERASEBKGND, dcParam, 0);
    }
    if (flags & PRF_CLIENT) {
        SendMessage(hwnd, WM_PRINTCLIENT, dcParam, flags);
    }
    if (flags & PRF_CHILDREN) {
        for (HWND child : VisibleChildren(hwnd)) {
            const WindowRecord* record = Windows().Find(child);
            // The DC is looked up again on each pass because a child's WM_PRINT may release it;
            // the loop then stops.
            DeviceContext* dc = Dcs().Find(hdc);
            if (!record || !dc) {
                break;
            }
            const RECT inner = ClientAreaOf(*record);
            // The child's client area is its rect moved by the client offsets. For example, rect
            // left 10 and top 20 with inner left 2 and top 3 put the client origin at 12,23.
            const RECT area{record->rect.left + inner.left, record->rect.top + inner.top,
                            record->rect.left + inner.right, record->rect.top + inner.bottom};
            // Saving first lets RestoreDC give back the parent's origins and clip before the next
            // child.
            const int saved = SaveDC(hdc);
            // Converting under the current origins makes nested prints add up; clearing windowOrg
            // maps the child's logical 0,0 to that point.
            dc->state.viewportOrg = dc->ToDevice(area.left, area.top);
            dc->state.windowOrg = {};
            // The child is clipped to its own size in its own logical coordinates.
            IntersectClipRect(hdc, 0, 0, area.right - area.left, area.bottom - area.top);
            SendMessage(child, WM_PRINT, dcParam, flags);
            RestoreDC(hdc, saved);
        }
    }
    return 0;
}

} // namespace detail
} // namespace hb::win
