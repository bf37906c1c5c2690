#include "platform/display/Painter.h"

#include "platform/display/MenuBar.h"
#include "platform/display/Renderer.h"
#include "platform/win/core/Paint.h"
#include "platform/win/core/Window.h"
#include "platform/win/gdi/PaintChanged.h"
#include "platform/win/menu/Menus.h"

#include <X11/Xlib.h>
#include <cairo-xlib.h>

#include <algorithm>

namespace hb::display {

namespace {

// Makes the picture anew: all of it when `whole` (or when it has no picture of its size yet),
// otherwise only where windows changed, over the last picture.
void Render(ShownWindow& shown, bool whole) {
    const RECT outer = shown.Outer();
    const int width = std::max<LONG>(1, outer.right - outer.left);
    const int height = std::max<LONG>(1, outer.bottom - outer.top);
    cairo_surface_t* picture = shown.picture.get();
    if (!picture || cairo_image_surface_get_width(picture) != width ||
        cairo_image_surface_get_height(picture) != height) {
        shown.picture.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
        whole = true;
    }
    std::vector<HWND> changed;
    std::vector<hb::win::PaintedWindow> tree;
    std::vector<hb::win::SharedPaint> lists;
    if (whole) {
        tree = hb::win::PaintWindowTree(shown.hwnd);
    } else {
        lists = hb::win::PaintChangedWindows(shown.hwnd, changed);
    }
    cairo_t* cr = cairo_create(shown.picture.get());
    if (shown.menuHeight) {
        PaintMenuBar(cr, GetMenu(shown.hwnd), width);
        PaintMergedButtons(cr, shown.hwnd, width);
        cairo_translate(cr, 0, shown.menuHeight);
    }
    if (whole) {
        RenderTree(cr, shown.hwnd, tree);
    } else {
        RenderChanged(cr, shown.hwnd, lists, changed);
    }
    cairo_destroy(cr);
    cairo_surface_flush(shown.picture.get());
    shown.stale = false;
    shown.exposed = true;
}

} // namespace

// Text is drawn on image surfaces only: fonts used on an X surface would keep cairo's data for the
// connection alive after it closes.
void CopyPicture(Connection& connection, XId xid, cairo_surface_t* picture, SurfacePtr& screen) {
    const int width = cairo_image_surface_get_width(picture);
    const int height = cairo_image_surface_get_height(picture);
    if (!screen) {
        screen.reset(cairo_xlib_surface_create(
            connection.display(), xid, DefaultVisual(connection.display(), connection.screen()),
            width, height));
    } else if (cairo_xlib_surface_get_width(screen.get()) != width ||
               cairo_xlib_surface_get_height(screen.get()) != height) {
        cairo_xlib_surface_set_size(screen.get(), width, height);
    }
    cairo_t* cr = cairo_create(screen.get());
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(screen.get());
}

bool TreeIsDirty(HWND hwnd) {
    if (GetUpdateRect(hwnd, nullptr, FALSE) || hb::win::HasUntakenPaint(hwnd)) {
        return true;
    }
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if ((GetWindowLong(child, GWL_STYLE) & WS_VISIBLE) && TreeIsDirty(child)) {
            return true;
        }
    }
    return false;
}

bool UpdatePicture(ShownWindow& shown) {
    const bool rearranged = hb::win::TakeRearranged(shown.hwnd);
    const bool whole = shown.stale || !shown.picture || rearranged;
    if (!whole && !TreeIsDirty(shown.hwnd)) {
        return false;
    }
    Render(shown, whole);
    return true;
}

void PaintWindows(Connection& connection, const std::vector<ShownWindow*>& windows) {
    for (ShownWindow* shown : windows) {
        if (!IsWindow(shown->hwnd)) {
            continue;
        }
        UpdatePicture(*shown);
        if (shown->exposed && IsWindow(shown->hwnd)) {
            CopyPicture(connection, shown->xid, shown->picture.get(), shown->screen);
            shown->exposed = false;
        }
    }
}

} // namespace hb::display
