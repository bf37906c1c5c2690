/*
 * Drives an X display for end-to-end tests. It finds top-level windows by title, or popups by
 * their override-redirect flag, and fakes pointer and key input through the XTest extension. Its
 * waits poll every 20 ms for a title, painting, pixel changes, stacking order or a window going
 * away. Each input call ends with XSync, so the server has the events before the call returns.
 * Screenshot copies the screen area under a window into a PNG through cairo.
 */
#include "platform/testkit/xdriver/XDriver.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <thread>
#include <vector>

namespace hb::testkit {

namespace {

constexpr auto kPollStep = std::chrono::milliseconds(20);

// Polls `ready` until it holds or the time is up.
template <class Ready>
bool PollUntil(std::chrono::milliseconds timeout, Ready&& ready) {
    // ready is tried before the deadline check, so even a zero timeout gets one attempt.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (ready()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollStep);
    }
}

// Reads up to 1024 32-bit units of the property. A missing property or a failed read gives an
// empty string.
std::string PropertyText(::Display* display, ::Window window, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) != Success ||
        !data) {
        return {};
    }
    // For 8-bit text, count is the number of bytes.
    std::string text(reinterpret_cast<char*>(data), count);
    XFree(data);
    return text;
}

} // namespace

// The handler is process-wide and ignores every X error. A failed call then shows up only through
// its return value.
std::unique_ptr<XDriver> XDriver::Connect(const std::string& display) {
    // A window may go between finding it and asking about it: that is an answer, not a fault.
    XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    ::Display* opened = XOpenDisplay(display.c_str());
    // Null when the display cannot be opened.
    return opened ? std::unique_ptr<XDriver>(new XDriver(opened)) : nullptr;
}

XDriver::~XDriver() {
    XCloseDisplay(m_display);
}

std::string XDriver::Title(XId window) {
    // Flushes and waits, so requests sent earlier have taken effect before the title is read.
    XSync(m_display, False);
    const std::string name =
        PropertyText(m_display, window, XInternAtom(m_display, "_NET_WM_NAME", False));
    // Falls back to WM_NAME when _NET_WM_NAME is missing or empty.
    return name.empty() ? PropertyText(m_display, window, XA_WM_NAME) : name;
}

// On each poll, queries the root's children afresh and takes the first viewable one that wanted
// accepts. Windows that appear later are found on a later poll.
template <class Wanted>
std::optional<XDriver::XId> XDriver::FindTopLevel(Timeout timeout, Wanted&& wanted) {
    std::optional<XId> found;
    PollUntil(timeout, [&] {
        ::Window root = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children,
                        &count)) {
            return false;
        }
        for (unsigned i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(m_display, children[i], &attributes) &&
                attributes.map_state == IsViewable && wanted(children[i], attributes)) {
                found = children[i];
            }
        }
        // XQueryTree may return no list when the root has no children.
        if (children) {
            XFree(children);
        }
        return found.has_value();
    });
    return found;
}

std::optional<XDriver::XId> XDriver::FindWindow(const std::string& title, Timeout timeout) {
    return FindTopLevel(
        timeout, [&](XId window, const XWindowAttributes&) { return Title(window) == title; });
}

std::optional<XDriver::XId> XDriver::FindPopup(Timeout timeout) {
    return FindTopLevel(timeout, [](XId, const XWindowAttributes& attributes) {
        return attributes.override_redirect != False;
    });
}

std::optional<XDriver::XId> XDriver::FindPopupBesides(XId shown, Timeout timeout) {
    return FindTopLevel(timeout, [shown](XId window, const XWindowAttributes& attributes) {
        return window != shown && attributes.override_redirect != False;
    });
}

bool XDriver::WaitForTitle(XId window, const std::string& title, Timeout timeout) {
    return PollUntil(timeout, [&] { return Title(window) == title; });
}

// Counts a window as painted once it is not a single colour. A window of one uniform colour keeps
// this false until the timeout.
bool XDriver::WaitUntilPainted(XId window, Timeout timeout) {
    return PollUntil(timeout, [&] {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, window, &attributes)) {
            return false;
        }
        XImage* image = XGetImage(m_display, window, 0, 0, static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (!image) {
            return false;
        }
        const unsigned long first = XGetPixel(image, 0, 0);
        bool varied = false;
        for (int y = 0; y < attributes.height && !varied; ++y) {
            for (int x = 0; x < attributes.width && !varied; ++x) {
                varied = XGetPixel(image, x, y) != first;
            }
        }
        XDestroyImage(image);
        return varied;
    });
}

// Gone means its attributes can no longer be read, as for a destroyed window, or it is no longer
// viewable.
bool XDriver::WaitUntilGone(XId window, Timeout timeout) {
    return PollUntil(timeout, [&] {
        XWindowAttributes attributes;
        return !XGetWindowAttributes(m_display, window, &attributes) ||
               attributes.map_state != IsViewable;
    });
}

// Moves first, then presses and releases at that point.
void XDriver::Click(XId window, int x, int y, unsigned button) {
    MovePointer(window, x, y);
    XTestFakeButtonEvent(m_display, button, True, CurrentTime);
    XTestFakeButtonEvent(m_display, button, False, CurrentTime);
    XSync(m_display, False);
}

// Returns the widths of the pictures in _NET_WM_ICON, polling until the property holds at least
// one picture.
std::vector<int> XDriver::WaitForIconSizes(XId window, Timeout timeout) {
    const Atom icon = XInternAtom(m_display, "_NET_WM_ICON", False);
    std::vector<int> sizes;
    PollUntil(timeout, [&] {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(m_display, window, icon, 0, 1 << 16, False, XA_CARDINAL, &type,
                               &format, &count, &after, &data) != Success ||
            !data) {
            return false;
        }
        // Each picture: its width, its height, then width x height pixels.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        // Steps over each picture's two size values and its pixels. For pictures of 16x16 and
        // 32x32, the widths sit at 0 and 2 + 256 = 258, and the next index, 258 + 2 + 1024 = 1284,
        // ends the walk.
        for (unsigned long at = 0; at + 2 <= count; at += 2 + values[at] * values[at + 1]) {
            sizes.push_back(static_cast<int>(values[at]));
        }
        XFree(data);
        return !sizes.empty();
    });
    return sizes;
}

// Gives 0 when the window's attributes cannot be read.
int XDriver::Height(XId window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(m_display, window, &attributes) ? attributes.height : 0;
}

// XTest moves the pointer in screen coordinates, so the window-relative point is first translated
// to the root window.
void XDriver::MovePointer(XId window, int x, int y) {
    int rootX = 0;
    int rootY = 0;
    ::Window child = 0;
    XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(m_display, DefaultScreen(m_display), rootX, rootY, CurrentTime);
    XSync(m_display, False);
}

// Returns row-major pixels, width times height of them. The result is empty when the area cannot
// be read.
std::vector<unsigned long> XDriver::Pixels(XId window, int x, int y, unsigned width,
                                           unsigned height) {
    std::vector<unsigned long> pixels;
    XImage* image = XGetImage(m_display, window, x, y, width, height, AllPlanes, ZPixmap);
    if (!image) {
        return pixels;
    }
    for (unsigned row = 0; row < height; ++row) {
        for (unsigned column = 0; column < width; ++column) {
            pixels.push_back(XGetPixel(image, static_cast<int>(column), static_cast<int>(row)));
        }
    }
    XDestroyImage(image);
    return pixels;
}

bool XDriver::WaitUntilChanged(XId window, int x, int y, unsigned width, unsigned height,
                               const std::vector<unsigned long>& before, Timeout timeout) {
    return PollUntil(timeout, [&] {
        const std::vector<unsigned long> now = Pixels(window, x, y, width, height);
        // An unreadable area does not count as a change.
        return !now.empty() && now != before;
    });
}

bool XDriver::WaitForPixel(XId window, int x, int y, unsigned long pixel, Timeout timeout) {
    return PollUntil(
        timeout, [&] { return Pixels(window, x, y, 1, 1) == std::vector<unsigned long>{pixel}; });
}

// Holds left Shift down around the key when asked.
void XDriver::Key(unsigned long keysym, bool shift) {
    const KeyCode shiftKey = XKeysymToKeycode(m_display, XK_Shift_L);
    const KeyCode code = XKeysymToKeycode(m_display, keysym);
    if (shift) {
        XTestFakeKeyEvent(m_display, shiftKey, True, CurrentTime);
    }
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    if (shift) {
        XTestFakeKeyEvent(m_display, shiftKey, False, CurrentTime);
    }
    XSync(m_display, False);
}

// An uppercase letter is typed as its lowercase keysym with Shift, so "Ab" becomes Shift+a, then
// b. A space is mapped to XK_space directly.
void XDriver::Type(const std::string& keys) {
    for (const char c : keys) {
        const auto uc = static_cast<unsigned char>(c);
        const bool upper = std::isupper(uc) != 0;
        const char name[2] = {static_cast<char>(upper ? std::tolower(uc) : uc), '\0'};
        Key(c == ' ' ? XK_space : XStringToKeysym(name), upper);
    }
}

// Takes a keysym name such as "Return".
void XDriver::Press(const std::string& keysymName) {
    Key(XStringToKeysym(keysymName.c_str()), false);
}

void XDriver::Resize(XId window, unsigned width, unsigned height) {
    XResizeWindow(m_display, window, width, height);
    XSync(m_display, False);
}

// Asks the window to close the way a window manager does, through a WM_DELETE_WINDOW client
// message.
void XDriver::Close(XId window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XSync(m_display, False);
}

XDriver::XId XDriver::TransientFor(XId window) {
    ::Window owner = 0;
    // Gives 0 when the window has no transient-for hint.
    return XGetTransientForHint(m_display, window, &owner) ? owner : 0;
}

bool XDriver::WaitUntilAbove(XId upper, XId lower, Timeout timeout) {
    return PollUntil(timeout, [&] {
        ::Window root = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children,
                        &count)) {
            return false;
        }
        // Listed from the bottom of the stack up.
        int upperAt = -1;
        int lowerAt = -1;
        for (unsigned i = 0; i < count; ++i) {
            // Keeps the last matching index for each window.
            upperAt = children[i] == upper ? static_cast<int>(i) : upperAt;
            lowerAt = children[i] == lower ? static_cast<int>(i) : lowerAt;
        }
        XFree(children);
        // Fails while either window is absent from the list.
        return upperAt >= 0 && lowerAt >= 0 && upperAt > lowerAt;
    });
}

bool XDriver::Screenshot(XId window, const std::string& path) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(m_display, window, &attributes)) {
        return false;
    }
    // From the screen, so that what lies over the window (a menu, a box) shows as the user sees it.
    const ::Window root = DefaultRootWindow(m_display);
    int x = 0;
    int y = 0;
    ::Window child = 0;
    XTranslateCoordinates(m_display, window, root, 0, 0, &x, &y, &child);
    const int screenWidth = DisplayWidth(m_display, DefaultScreen(m_display));
    const int screenHeight = DisplayHeight(m_display, DefaultScreen(m_display));
    // Clips the area to the screen. For example, a 100-pixel-wide window at x 1900 on a 1920-pixel
    // screen is cut to 20 pixels.
    x = std::max(0, x);
    y = std::max(0, y);
    attributes.width = std::min(attributes.width, screenWidth - x);
    attributes.height = std::min(attributes.height, screenHeight - y);
    // Nothing is visible when the clipped area is empty.
    if (attributes.width <= 0 || attributes.height <= 0) {
        return false;
    }
    XImage* image = XGetImage(m_display, root, x, y, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) {
        return false;
    }
    // RGB24 stores each pixel as 32 bits with red, green and blue in the low three bytes.
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, attributes.width, attributes.height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Scales a masked colour field to 0..255. A 5-bit mask 0xF800 gives shift 11 and top 31, so a
    // field of 31 becomes 255. A zero mask gives 0.
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        if (!mask) {
            return 0UL;
        }
        int shift = 0;
        while (!((mask >> shift) & 1)) {
            ++shift;
        }
        const unsigned long top = mask >> shift;
        return ((pixel & mask) >> shift) * 255 / top;
    };
    for (int y = 0; y < attributes.height; ++y) {
        // Rows are stride bytes apart, which may be more than width times 4.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            row[x] = static_cast<std::uint32_t>((channel(pixel, image->red_mask) << 16) |
                                                (channel(pixel, image->green_mask) << 8) |
                                                channel(pixel, image->blue_mask));
        }
    }
    // Tells cairo that its pixel data was written directly, before the surface is saved.
    cairo_surface_mark_dirty(surface);
    XDestroyImage(image);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

} // namespace hb::testkit
