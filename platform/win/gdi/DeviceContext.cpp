/*
 * Implements the per-DC GDI calls over the table in DcTable.h. Each call looks up the handle's
 * DeviceContext and reads or swaps one part of its state, and returns that call's own failure
 * value when the handle is unknown. GetDC and GetWindowDC hand out window and screen DCs, which go
 * at ReleaseDC; there a window DC's recorded drawing is added to the window's last paint. Memory
 * and recording DCs go at DeleteDC. SaveDC and RestoreDC keep a stack of state, position and
 * bitmap snapshots.
 */
#include "platform/win/gdi/DeviceContext.h"

#include "platform/win/core/Geometry.h"
#include "platform/win/core/Window.h"
#include "platform/win/gdi/DcTable.h"
#include "platform/win/gdi/ObjectTable.h"

#include <iterator>
#include <memory>
#include <utility>

using namespace hb::win;
using namespace hb::win::detail;

namespace {

// A null hwnd gives a screen DC. A handle that is not a live window gives a null HDC rather than a
// DC tied to no window.
HDC WindowDc(HWND hwnd) {
    if (hwnd && !IsWindow(hwnd)) {
        return {};
    }
    return Dcs().Add(hwnd ? DcKind::Window : DcKind::Screen, hwnd);
}

// Swaps `current` for `selected` and returns the old handle as an HGDIOBJ.
template <class H, class State>
HGDIOBJ Swap(State& current, H selected, State resolved) {
    // The old handle is read before the move, because the resolved state overwrites the whole
    // current state, handle included. The selected handle is then put back so that the next select
    // returns it.
    const HGDIOBJ previous = current.handle;
    current = std::move(resolved);
    current.handle = selected;
    return previous;
}

// Runs `change` on the DC and returns its result. An unknown handle returns `failed` instead, so
// each setter and getter reports its own error value (FALSE, CLR_INVALID, 0 or -1).
template <class T>
T WithDc(HDC hdc, T failed, auto&& change) {
    DeviceContext* dc = Dcs().Find(hdc);
    return dc ? change(*dc) : failed;
}

// The member pointer chooses viewportOrg or windowOrg, so both Set*OrgEx calls share one body. The
// old origin is written out before it is replaced.
BOOL SetOrigin(HDC hdc, POINT DcState::*origin, int x, int y, POINT* previous) {
    return WithDc(hdc, FALSE, [&](DeviceContext& dc) {
        if (previous) {
            *previous = dc.state.*origin;
        }
        dc.state.*origin = {x, y};
        return TRUE;
    });
}

} // namespace

HDC GetDC(HWND hwnd) {
    return WindowDc(hwnd);
}

HDC GetWindowDC(HWND hwnd) {
    return WindowDc(hwnd);
}

int ReleaseDC(HWND hwnd, HDC hdc) {
    DeviceContext* dc = Dcs().Find(hdc);
    // Only a window or screen DC obtained for this same hwnd is released here. Paint DCs end at
    // EndPaint, and memory and recording DCs end at DeleteDC.
    if (!dc || dc->hwnd != hwnd || (dc->kind != DcKind::Window && dc->kind != DcKind::Screen)) {
        return 0;
    }
    // A screen DC's drawing is simply dropped. A window DC's records are moved onto the end of the
    // window's last paint, but only while the window exists and something was drawn.
    if (dc->kind == DcKind::Window && IsWindow(hwnd) && !dc->list.empty()) {
        // operator[] creates an empty entry for a window that has none, so the list may still be
        // null here.
        std::shared_ptr<DisplayList>& last = LastPaints()[hwnd].list;
        // A list a tree still holds stays as that tree took it.
        if (!last || last.use_count() > 1) {
            // The copy leaves the list that PaintInto handed out unchanged, and the new records go
            // only into the copy.
            last = last ? std::make_shared<DisplayList>(*last) : std::make_shared<DisplayList>();
        }
        last->insert(last->end(), std::make_move_iterator(dc->list.begin()),
                     std::make_move_iterator(dc->list.end()));
    }
    Dcs().Remove(hdc);
    return 1;
}

HDC CreateCompatibleDC(HDC hdc) {
    // A null hdc is allowed; any other handle must be a known DC. The new memory DC has no window
    // and no bitmap until one is selected.
    if (hdc && !Dcs().Find(hdc)) {
        return {};
    }
    return Dcs().Add(DcKind::Memory, {});
}

BOOL DeleteDC(HDC hdc) {
    const DeviceContext* dc = Dcs().Find(hdc);
    // Window, screen and paint DCs are refused here; they end through ReleaseDC or EndPaint.
    if (!dc || (dc->kind != DcKind::Memory && dc->kind != DcKind::Recording)) {
        return FALSE;
    }
    Dcs().Remove(hdc);
    return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    DeviceContext* dc = Dcs().Find(hdc);
    if (!dc) {
        return {};
    }
    auto& objects = Objects();
    const std::uint32_t id = object.id();
    // The id is tried against the font, pen, brush and bitmap tables in that order. A bitmap is
    // taken only by a memory DC. Any other object leaves the state as it was and returns a null
    // HGDIOBJ.
    if (objects.Find<FontObject>(id)) {
        return Swap(dc->state.font, HFONT(object), ResolveFont(HFONT(object)));
    }
    if (objects.Find<PenObject>(id)) {
        return Swap(dc->state.pen, HPEN(object), ResolvePen(HPEN(object)));
    }
    if (objects.Find<BrushObject>(id)) {
        return Swap(dc->state.brush, HBRUSH(object), ResolveBrush(HBRUSH(object)));
    }
    if (objects.Find<BitmapObject>(id) && dc->kind == DcKind::Memory) {
        return std::exchange(dc->bitmap, HBITMAP(object));
    }
    return {};
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    return WithDc(hdc, CLR_INVALID,
                  [&](DeviceContext& dc) { return std::exchange(dc.state.textColor, color); });
}

COLORREF GetTextColor(HDC hdc) {
    return WithDc(hdc, CLR_INVALID, [](DeviceContext& dc) { return dc.state.textColor; });
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
    return WithDc(hdc, CLR_INVALID,
                  [&](DeviceContext& dc) { return std::exchange(dc.state.bkColor, color); });
}

COLORREF GetBkColor(HDC hdc) {
    return WithDc(hdc, CLR_INVALID, [](DeviceContext& dc) { return dc.state.bkColor; });
}

int SetBkMode(HDC hdc, int mode) {
    // An invalid mode fails with 0 before the DC is even looked up.
    if (mode != TRANSPARENT && mode != OPAQUE) {
        return 0;
    }
    return WithDc(hdc, 0, [&](DeviceContext& dc) { return std::exchange(dc.state.bkMode, mode); });
}

UINT SetTextAlign(HDC hdc, UINT align) {
    return WithDc(hdc, static_cast<UINT>(-1),
                  [&](DeviceContext& dc) { return std::exchange(dc.state.textAlign, align); });
}

int SetMapMode(HDC hdc, int mode) {
    // MM_TEXT is the only mode that can be set, so nothing is stored and the previous mode is
    // always reported as MM_TEXT.
    if (mode != MM_TEXT) {
        return 0;
    }
    return WithDc(hdc, 0, [](DeviceContext&) { return MM_TEXT; });
}

BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* previous) {
    return SetOrigin(hdc, &DcState::viewportOrg, x, y, previous);
}

BOOL SetWindowOrgEx(HDC hdc, int x, int y, POINT* previous) {
    return SetOrigin(hdc, &DcState::windowOrg, x, y, previous);
}

int SaveDC(HDC hdc) {
    return WithDc(hdc, 0, [](DeviceContext& dc) {
        // Returns the new depth, which is the level to pass to RestoreDC; 0 means an unknown DC.
        dc.saved.push_back({dc.state, dc.position, dc.bitmap});
        return static_cast<int>(dc.saved.size());
    });
}

BOOL RestoreDC(HDC hdc, int saved) {
    return WithDc(hdc, FALSE, [&](DeviceContext& dc) {
        const int depth = static_cast<int>(dc.saved.size());
        // A negative level counts back from the top. With depth 3, -1 gives level 3 and -3 gives
        // level 1, while -4 gives 0 and is refused.
        const int level = saved < 0 ? depth + saved + 1 : saved;
        if (level < 1 || level > depth) {
            return FALSE;
        }
        const DeviceContext::Saved& restored = dc.saved[static_cast<std::size_t>(level - 1)];
        dc.state = restored.state;
        dc.position = restored.position;
        dc.bitmap = restored.bitmap;
        // Restoring level n removes that snapshot and every one above it, leaving depth n-1. For
        // example, RestoreDC(hdc, 1) empties the stack.
        dc.saved.resize(static_cast<std::size_t>(level - 1));
        return TRUE;
    });
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    return WithDc(hdc, RGN_ERROR, [&](DeviceContext& dc) {
        // The rect is fixed in device coordinates under the current origins, so later origin
        // changes do not move the clip.
        const RECT rect = dc.ToDevice({left, top, right, bottom});
        RECT clip;
        // The first clip intersects the rect with itself, which simply takes it; later clips
        // narrow the existing one. An empty result gives NULLREGION.
        const bool left = IntersectRect(&clip, &rect, dc.state.clipped ? &dc.state.clip : &rect);
        dc.state.clipped = true;
        dc.state.clip = clip;
        // The clip is also recorded, so the display list replays it in order with the drawing.
        // Record stamps the record with the state that already holds the new clip.
        DrawRecord record;
        record.op = hb::win::DrawOp::IntersectClipRect;
        record.rect = rect;
        dc.Record(std::move(record));
        return left ? SIMPLEREGION : NULLREGION;
    });
}

namespace hb::win {

// A recording DC has no window. Its drawing stays in its own list, read through DisplayListOf,
// until DeleteDC.
HDC CreateRecordingDC() {
    return Dcs().Add(DcKind::Recording, {});
}

const DisplayList& DisplayListOf(HDC hdc) {
    static const DisplayList empty;
    // An unknown handle gets the static empty list, so callers always receive a reference.
    const DeviceContext* dc = Dcs().Find(hdc);
    return dc ? dc->list : empty;
}

} // namespace hb::win
