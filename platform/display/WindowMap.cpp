/*
 * Keeps one X window for each top-level window that has been visible, keyed by HWND, and keeps it
 * in step with that window. Sync drives this: it first drops entries whose HWND is gone, then
 * makes an X window for each newly visible top-level window and updates the title, icon, owner,
 * place, size and mapping of every entry. Configured carries moves and resizes the window manager
 * made back to the window. The X window spans the menu bar and the window rect, so rects convert
 * by menuHeight each way. A changed size or menu height marks the picture stale.
 */
#include "platform/display/WindowMap.h"

#include "platform/display/MenuBar.h"
#include "platform/display/WindowIcon.h"
#include "platform/win/core/Geometry.h"
#include "platform/win/core/Messages.h"
#include "platform/win/core/SystemInfo.h"
#include "platform/win/core/Window.h"
#include "platform/win/core/WindowState.h"
#include "platform/win/core/WindowText.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <string>

namespace hb::display {

namespace {

// Every X window asks for these events: exposes for redrawing, pointer and key input, leaving,
// focus changes, and StructureNotify for the ConfigureNotify that reports where the window manager
// put it.
constexpr long kEvents = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                         LeaveWindowMask | KeyPressMask | KeyReleaseMask | StructureNotifyMask |
                         FocusChangeMask;

// The window rect in screen coordinates, as ShownWindow::rect holds it; the X window adds the menu
// bar above it.
RECT ScreenRectOf(HWND hwnd) {
    RECT rect;
    GetWindowRect(hwnd, &rect);
    return rect;
}

// X refuses windows of zero width or height, so an empty or inverted span becomes 1: from 10 to 10
// gives 1, from 10 to 50 gives 40.
unsigned Extent(LONG from, LONG to) {
    return static_cast<unsigned>(std::max<LONG>(1, to - from));
}

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
}

// WS_CAPTION is two bits (border and dialog frame); only a window with both counts as framed.
bool HasFrame(HWND hwnd) {
    return (StyleOf(hwnd) & WS_CAPTION) == WS_CAPTION;
}

bool IsTopMost(HWND hwnd) {
    return (static_cast<DWORD>(GetWindowLong(hwnd, GWL_EXSTYLE)) & WS_EX_TOPMOST) != 0;
}

} // namespace

// Destroys every X window still held; the flush pushes the queued requests to the server.
WindowMap::~WindowMap() {
    for (auto& [hwnd, shown] : m_windows) {
        Destroy(shown);
    }
    XFlush(m_connection.display());
}

// Erases while iterating: erase returns the next entry, so no iterator is used after its entry is
// gone. An entry goes once IsWindow fails for its HWND, and its X window is destroyed first.
void WindowMap::DropDestroyed() {
    for (auto it = m_windows.begin(); it != m_windows.end();) {
        if (IsWindow(it->first)) {
            ++it;
        } else {
            Destroy(it->second);
            it = m_windows.erase(it);
        }
    }
}

void WindowMap::Sync() {
    // Dropping first keeps Find from handing back entries of dead windows, such as an owner looked
    // up by Update.
    DropDestroyed();
    bool raised = false;
    for (HWND hwnd : hb::win::TopLevelWindows()) {
        const bool visible = IsWindowVisible(hwnd) != FALSE;
        ShownWindow* shown = Find(hwnd);
        // No X window is made until a window is first visible; once made, the entry is kept and
        // updated, unmapped, while the window is hidden.
        if (!shown && !visible) {
            continue;
        }
        ShownWindow& updated = shown ? *shown : Make(hwnd);
        const bool wasMapped = updated.mapped;
        Update(updated);
        // Only a window that goes from unmapped to mapped in this pass counts; XMapRaised has put
        // it above all others.
        raised = raised || (updated.mapped && !wasMapped);
    }
    // A window that comes up goes on top of the others, but never over a topmost one.
    if (raised) {
        for (auto& [hwnd, shown] : m_windows) {
            // Raised again after each new window, topmost windows end above it; among themselves
            // they follow the order m_windows iterates in.
            if (shown.mapped && IsTopMost(hwnd)) {
                XRaiseWindow(m_connection.display(), shown.xid);
            }
        }
    }
}

// Linear search over all entries; an id held by no entry gives nullptr.
ShownWindow* WindowMap::Find(XId xid) {
    for (auto& [hwnd, shown] : m_windows) {
        if (shown.xid == xid) {
            return &shown;
        }
    }
    return nullptr;
}

ShownWindow* WindowMap::Find(HWND hwnd) {
    const auto it = m_windows.find(hwnd);
    return it == m_windows.end() ? nullptr : &it->second;
}

// Pointers into the entries of m_windows: use them before the next Sync, which may erase entries.
std::vector<ShownWindow*> WindowMap::Mapped() {
    std::vector<ShownWindow*> mapped;
    for (auto& [hwnd, shown] : m_windows) {
        if (shown.mapped) {
            mapped.push_back(&shown);
        }
    }
    return mapped;
}

// Turns the X window's outer rect back into the window rect by dropping the menu bar: an outer top
// of 100 with menuHeight 20 gives a top of 120. An unchanged rect returns at once, so a report of
// the place Update just set makes no MoveWindow. Only a new size marks the picture stale; a move
// keeps it.
void WindowMap::Configured(ShownWindow& shown, const RECT& outer) {
    const RECT rect{outer.left, outer.top + shown.menuHeight, outer.right, outer.bottom};
    if (EqualRect(&rect, &shown.rect)) {
        return;
    }
    const bool resized = rect.right - rect.left != shown.rect.right - shown.rect.left ||
                         rect.bottom - rect.top != shown.rect.bottom - shown.rect.top;
    shown.rect = rect;
    shown.stale = shown.stale || resized;
    // The window follows the X window. shown.rect is set first, so the next Update finds them
    // equal and moves nothing back.
    MoveWindow(shown.hwnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               TRUE);
}

// Creates the X window, unmapped, for a visible top-level window; Update maps it. Its top is
// raised by the menu height so the menu bar fits above the window rect: a window at top 100 with a
// 20-pixel menu gets an X window at top 80.
ShownWindow& WindowMap::Make(HWND hwnd) {
    ::Display* display = m_connection.display();
    const int menuHeight = MenuBarHeight(hwnd);
    RECT rect = ScreenRectOf(hwnd);
    rect.top -= menuHeight;
    XSetWindowAttributes attributes{};
    attributes.background_pixel = Connection::PixelOf(GetSysColor(COLOR_BTNFACE));
    attributes.event_mask = kEvents;
    // A window without a full caption gets override-redirect, which keeps the window manager from
    // framing or placing it.
    attributes.override_redirect = HasFrame(hwnd) ? False : True;
    const XId xid = XCreateWindow(display, m_connection.root(), rect.left, rect.top,
                                  Extent(rect.left, rect.right), Extent(rect.top, rect.bottom), 0,
                                  m_connection.depth(), InputOutput,
                                  DefaultVisual(display, m_connection.screen()),
                                  CWBackPixel | CWEventMask | CWOverrideRedirect, &attributes);
    // With WM_DELETE_WINDOW, the window manager's close asks the client by message instead of
    // killing its connection.
    Atom protocols[] = {m_connection.wmDeleteWindow};
    XSetWMProtocols(display, xid, protocols, 1);
    XClassHint hint{const_cast<char*>("hbpro"), const_cast<char*>("HalbridgePro")};
    XSetClassHint(display, xid, &hint);
    // USPosition and USSize ask the window manager to keep the given place and size. Without
    // WS_THICKFRAME, the minimum and maximum equal that size, so the window can't be resized.
    XSizeHints sizes{};
    sizes.flags = USPosition | USSize;
    sizes.x = rect.left;
    sizes.y = rect.top;
    sizes.width = static_cast<int>(Extent(rect.left, rect.right));
    sizes.height = static_cast<int>(Extent(rect.top, rect.bottom));
    if (!(StyleOf(hwnd) & WS_THICKFRAME)) {
        sizes.flags |= PMinSize | PMaxSize;
        sizes.min_width = sizes.max_width = sizes.width;
        sizes.min_height = sizes.max_height = sizes.height;
    }
    XSetWMNormalHints(display, xid, &sizes);

    ShownWindow& shown = m_windows[hwnd];
    shown.hwnd = hwnd;
    shown.xid = xid;
    // The window rect without the menu offset, as Update compares it.
    shown.rect = ScreenRectOf(hwnd);
    shown.menuHeight = menuHeight;
    return shown;
}

// Re-reads the window's state and sends X only what changed since the last call. The title is also
// sent on each call while the window is unmapped, so it is named before it is mapped.
void WindowMap::Update(ShownWindow& shown) {
    ::Display* display = m_connection.display();
    const HWND hwnd = shown.hwnd;
    const std::string title = hb::win::WindowTextOf(hwnd);
    if (title != shown.title || !shown.mapped) {
        shown.title = title;
        XStoreName(display, shown.xid, title.c_str());
        XChangeProperty(display, shown.xid, m_connection.netWmName, m_connection.utf8String, 8,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(title.data()),
                        static_cast<int>(title.size()));
    }
    // The big icon handle is kept as 32 bits and compared with the last one given, so the icon
    // goes to X only when the handle changes.
    const auto icon = static_cast<std::uint32_t>(SendMessage(hwnd, WM_GETICON, ICON_BIG, 0));
    if (icon != shown.icon) {
        shown.icon = icon;
        GiveIcon(m_connection, shown.xid, HICON(icon));
    }
    // The owner's X window becomes the transient-for hint; an owner without an X window, or no
    // owner, gives the root window.
    const HWND owner = GetWindow(hwnd, GW_OWNER);
    if (owner != shown.owner) {
        shown.owner = owner;
        const ShownWindow* over = Find(owner);
        XSetTransientForHint(display, shown.xid, over ? over->xid : m_connection.root());
    }
    const RECT rect = ScreenRectOf(hwnd);
    const int menuHeight = MenuBarHeight(hwnd);
    // A pure move keeps the picture; a new size or a new menu height makes it stale.
    if (!EqualRect(&rect, &shown.rect) || menuHeight != shown.menuHeight) {
        shown.stale = shown.stale || menuHeight != shown.menuHeight ||
                      rect.right - rect.left != shown.rect.right - shown.rect.left ||
                      rect.bottom - rect.top != shown.rect.bottom - shown.rect.top;
        shown.rect = rect;
        shown.menuHeight = menuHeight;
        const RECT outer = shown.Outer();
        XMoveResizeWindow(display, shown.xid, outer.left, outer.top,
                          Extent(outer.left, outer.right), Extent(outer.top, outer.bottom));
    }
    // Each mapping marks the picture stale, so it is made anew.
    const bool visible = IsWindowVisible(hwnd) != FALSE;
    if (visible != shown.mapped) {
        shown.mapped = visible;
        if (visible) {
            shown.stale = true;
            XMapRaised(display, shown.xid);
        } else {
            XUnmapWindow(display, shown.xid);
        }
    }
}

void WindowMap::Destroy(ShownWindow& shown) {
    // Before its window: the surface's resources on the server go with it.
    shown.screen.reset();
    XDestroyWindow(m_connection.display(), shown.xid);
}

} // namespace hb::display
