#include "platform/display/Renderer.h"

#include "platform/display/FramePainter.h"
#include "platform/display/Overlay.h"
#include "platform/display/RenderSteps.h"
#include "platform/win/core/Geometry.h"
#include "platform/win/core/NonClient.h"
#include "platform/win/core/SystemInfo.h"
#include "platform/win/core/Window.h"
#include "platform/win/gdi/Objects.h"

#include <algorithm>
#include <unordered_map>

using hb::win::DrawOp;

namespace hb::display {

namespace detail {

void SetColor(cairo_t* cr, COLORREF color) {
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0,
                         GetBValue(color) / 255.0);
}

void FillBox(cairo_t* cr, const RECT& rect, COLORREF color) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) {
        return;
    }
    SetColor(cr, color);
    cairo_rectangle(cr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    cairo_fill(cr);
}

void FrameBox(cairo_t* cr, const RECT& rect, COLORREF color) {
    FillBox(cr, {rect.left, rect.top, rect.right, rect.top + 1}, color);
    FillBox(cr, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, color);
    FillBox(cr, {rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1}, color);
    FillBox(cr, {rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1}, color);
}

} // namespace detail

namespace {

void ClipTo(cairo_t* cr, const RECT& rect) {
    cairo_rectangle(cr, rect.left, rect.top, std::max<LONG>(0, rect.right - rect.left),
                    std::max<LONG>(0, rect.bottom - rect.top));
    cairo_clip(cr);
}

void RenderRecord(cairo_t* cr, const hb::win::DrawRecord& record) {
    switch (record.op) {
    case DrawOp::TextOut:
    case DrawOp::ExtTextOut:
    case DrawOp::DrawText:
        detail::DrawTextRecord(cr, record);
        break;
    case DrawOp::BitBlt:
    case DrawOp::StretchBlt:
    case DrawOp::DrawIcon:
    case DrawOp::ImageListDraw:
        detail::DrawImage(cr, record);
        break;
    case DrawOp::IntersectClipRect: // the records after it carry the clip
        break;
    default:
        detail::DrawShape(cr, record);
        break;
    }
}

// The client area of `hwnd` in `top`'s client coordinates.
RECT AreaIn(HWND top, HWND hwnd) {
    RECT rect;
    GetClientRect(hwnd, &rect);
    MapWindowPoints(hwnd, top, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The whole window, its frame included, in `top`'s client coordinates.
RECT WindowIn(HWND top, HWND hwnd) {
    RECT rect;
    GetWindowRect(hwnd, &rect);
    POINT origin{0, 0};
    ClientToScreen(top, &origin);
    OffsetRect(&rect, -origin.x, -origin.y);
    return rect;
}

// One window of the tree, placed in `top`'s client coordinates once for the whole picture.
struct Placed {
    HWND hwnd;
    const hb::win::DisplayList* list;
    bool overlay;
    bool framed;
    RECT whole; // the frame included
    RECT area;  // the client area
    RECT cut;   // what its ancestors below `top` leave of it
};

constexpr RECT kUncut{-(1 << 24), -(1 << 24), 1 << 24, 1 << 24};

RECT Cut(const RECT& rect, const RECT& cut) {
    RECT common{};
    IntersectRect(&common, &rect, &cut);
    return common;
}

// The windows of `top`'s tree among `painted` (parents first), in their order; a window that left
// the tree while it was painted is left out.
template <class Painted, class ListOf>
std::vector<Placed> Place(HWND top, const std::vector<Painted>& painted, ListOf listOf) {
    std::vector<Placed> placed;
    placed.reserve(painted.size());
    std::unordered_map<HWND, std::size_t> index;
    for (const Painted& window : painted) {
        const HWND hwnd = window.hwnd;
        Placed entry{hwnd, listOf(window), false, false, {}, {}, kUncut};
        if (hwnd != top) {
            const auto parent = index.find(GetParent(hwnd));
            if (parent == index.end()) {
                continue;
            }
            const Placed& above = placed[parent->second];
            if (above.hwnd != top) {
                entry.cut = Cut(above.area, above.cut);
            }
            entry.overlay = above.overlay || IsOverlay(hwnd);
            entry.framed = hb::win::HasFrame(static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)));
        }
        entry.whole = WindowIn(top, hwnd);
        entry.area = AreaIn(top, hwnd);
        index.emplace(hwnd, placed.size());
        placed.push_back(entry);
    }
    return placed;
}

// Whether `rect` meets one of `parts`; every rect does when `parts` is null.
bool Meets(const RECT& rect, const std::vector<RECT>* parts) {
    if (!parts) {
        return true;
    }
    return std::any_of(parts->begin(), parts->end(), [&rect](const RECT& part) {
        RECT common;
        return IntersectRect(&common, &rect, &part) != FALSE;
    });
}

bool Covers(const RECT& outer, const RECT& inner) {
    RECT common;
    return IntersectRect(&common, &outer, &inner) && EqualRect(&common, &inner);
}

// Whether one of `parts` shows some of the frame: the window `whole` outside its client `area`.
bool MeetsFrame(const RECT& whole, const RECT& area, const std::vector<RECT>* parts) {
    if (!parts) {
        return true;
    }
    return std::any_of(parts->begin(), parts->end(), [&](const RECT& part) {
        RECT common;
        return IntersectRect(&common, &whole, &part) && !Covers(area, common);
    });
}

// Each record of `list` clipped as its DC was, unless the clip leaves all of `bounds`, where the
// records are clipped already.
bool IsSolidFill(const hb::win::DrawRecord& record) {
    return record.op == DrawOp::FillRect && record.brush.style != BS_NULL;
}

// What of a solid fill shows: its rectangle cut by its clip.
RECT FilledBy(const hb::win::DrawRecord& record) {
    return record.state.clipped ? Cut(record.rect, record.state.clip) : record.rect;
}

// A solid fill whose middle the next record fills again (a background, then the panel on it):
// only the ring around that middle is filled.
bool FillRing(cairo_t* cr, const hb::win::DrawRecord& fill, const hb::win::DrawRecord& next) {
    if (!IsSolidFill(fill) || !IsSolidFill(next)) {
        return false;
    }
    const RECT inner = Cut(FilledBy(next), fill.rect);
    if (IsRectEmpty(&inner)) {
        return false;
    }
    const RECT& outer = fill.rect;
    detail::SetColor(cr, fill.brush.color);
    cairo_rectangle(cr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top);
    cairo_rectangle(cr, inner.left, inner.top, inner.right - inner.left, inner.bottom - inner.top);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    return true;
}

void RenderRecords(cairo_t* cr, const hb::win::DisplayList& list, const RECT* bounds) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const hb::win::DrawRecord& record = list[i];
        cairo_save(cr);
        if (record.state.clipped && !(bounds && Covers(record.state.clip, *bounds))) {
            ClipTo(cr, record.state.clip);
        }
        if (i + 1 == list.size() || !FillRing(cr, record, list[i + 1])) {
            RenderRecord(cr, record);
        }
        cairo_restore(cr);
    }
}

void RenderWindow(cairo_t* cr, const Placed& window, const std::vector<RECT>* parts) {
    // A frame drawn only to be clipped away costs as much as one that shows.
    if (window.framed && MeetsFrame(window.whole, window.area, parts)) {
        cairo_save(cr);
        ClipTo(cr, Cut(window.whole, window.cut));
        PaintFrame(cr, window.hwnd, {window.whole.left, window.whole.top});
        cairo_restore(cr);
    }
    if (window.list->empty() || !Meets(window.area, parts)) {
        return;
    }
    cairo_save(cr);
    ClipTo(cr, Cut(window.area, window.cut));
    cairo_translate(cr, window.area.left, window.area.top);
    const RECT client{0, 0, window.area.right - window.area.left,
                      window.area.bottom - window.area.top};
    RenderRecords(cr, *window.list, &client);
    cairo_restore(cr);
}

} // namespace

void RenderList(cairo_t* cr, const hb::win::DisplayList& list) {
    RenderRecords(cr, list, nullptr);
}

namespace {

// Whether the window's first drawing fills its whole client area with a solid colour, so that
// nothing under it shows.
bool FillsItself(const Placed& window) {
    if (window.list->empty() || window.framed) {
        return false;
    }
    const hb::win::DrawRecord& first = window.list->front();
    if (first.op != DrawOp::FillRect || first.brush.style == BS_NULL) {
        return false;
    }
    RECT filled = first.rect;
    if (first.state.clipped) {
        filled = Cut(filled, first.state.clip);
    }
    const RECT client{0, 0, window.area.right - window.area.left,
                      window.area.bottom - window.area.top};
    return Covers(filled, client);
}

// The index of the last window, overlays aside, that hides all of `part`; 0 when none does.
std::size_t Hider(const std::vector<Placed>& placed, const RECT& part) {
    for (std::size_t i = placed.size(); i-- > 1;) {
        const Placed& window = placed[i];
        if (!window.overlay && Covers(Cut(window.area, window.cut), part) && FillsItself(window)) {
            return i;
        }
    }
    return 0;
}

// The background, then each window of `top` that shows in one of `parts` (all without them),
// overlays last. From `from` on only, overlays aside, when the window there hides the parts.
void RenderWindows(cairo_t* cr, HWND top, const std::vector<Placed>& placed,
                   const std::vector<RECT>* parts, std::size_t from = 0) {
    if (from == 0) {
        RECT client;
        GetClientRect(top, &client);
        cairo_save(cr);
        detail::FillBox(cr, client, GetSysColor(COLOR_BTNFACE));
        cairo_restore(cr);
    }
    std::vector<const Placed*> over;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& window = placed[i];
        if ((i < from && !window.overlay) || (window.hwnd != top && !Meets(window.whole, parts))) {
            continue;
        }
        if (window.overlay) {
            over.push_back(&window);
        } else {
            RenderWindow(cr, window, parts);
        }
    }
    for (const Placed* window : over) {
        RenderWindow(cr, *window, parts);
    }
}

} // namespace

void RenderTree(cairo_t* cr, HWND top, const std::vector<hb::win::PaintedWindow>& painted) {
    const std::vector<Placed> placed =
        Place(top, painted, [](const hb::win::PaintedWindow& window) { return &window.list; });
    RenderWindows(cr, top, placed, nullptr);
}

bool RenderChanged(cairo_t* cr, HWND top, const std::vector<hb::win::SharedPaint>& painted,
                   const std::vector<HWND>& changed) {
    const std::vector<Placed> placed =
        Place(top, painted, [](const hb::win::SharedPaint& window) { return window.list.get(); });
    if (std::find(changed.begin(), changed.end(), top) != changed.end()) {
        RenderWindows(cr, top, placed, nullptr);
        return true;
    }
    std::vector<RECT> parts;
    for (const Placed& window : placed) {
        if (std::find(changed.begin(), changed.end(), window.hwnd) == changed.end()) {
            continue;
        }
        const RECT part = Cut(window.whole, window.cut);
        if (!IsRectEmpty(&part)) {
            parts.push_back(part);
        }
    }
    if (parts.empty()) {
        return false;
    }
    // A part that a window hides whole is drawn from that window on; the others from the bottom.
    std::vector<RECT> open;
    for (const RECT& part : parts) {
        const std::size_t from = Hider(placed, part);
        if (from == 0) {
            open.push_back(part);
            continue;
        }
        const std::vector<RECT> one{part};
        cairo_save(cr);
        ClipTo(cr, part);
        RenderWindows(cr, top, placed, &one, from);
        cairo_restore(cr);
    }
    if (open.empty()) {
        return true;
    }
    cairo_save(cr);
    for (const RECT& part : open) {
        cairo_rectangle(cr, part.left, part.top, part.right - part.left, part.bottom - part.top);
    }
    cairo_clip(cr);
    RenderWindows(cr, top, placed, &open);
    cairo_restore(cr);
    return true;
}

} // namespace hb::display
