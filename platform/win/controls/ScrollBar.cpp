// The "ScrollBar" class: arrows at both ends and a track with a thumb; a press on an arrow or the
// track, or a drag of the thumb, becomes a WM_HSCROLL or WM_VSCROLL request to the parent.
#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/InsetScrollBar.h"
#include "platform/win/core/Geometry.h"
#include "platform/win/core/Paint.h"
#include "platform/win/core/Window.h"
#include "platform/win/core/WindowState.h"

#include <algorithm>

using namespace hb::win;
using namespace hb::win::detail;

namespace {

// Per-window state of one bar. pressed holds the part hit since WM_LBUTTONDOWN and is back to None
// after WM_LBUTTONUP.
struct ScrollBarState {
    HFONT font;
    InsetScrollBar bar;
    ScrollPart pressed = ScrollPart::None;
    // Where on the thumb the drag took hold of it.
    int grab = 0;
};

// The bar fills the control.
InsetScrollBar& LaidOut(HWND hwnd, ScrollBarState& state) {
    // Rect and orientation are refreshed on every use, so a resize or a style change takes effect
    // with no message of its own.
    state.bar.rect = ClientRectOf(hwnd);
    state.bar.vertical = (StyleOf(hwnd) & SBS_VERT) != 0;
    return state.bar;
}

// The position rides in wParam's high word, cut to 16 bits. The bar's own handle goes in lParam so
// the parent can tell which bar asks.
void Ask(HWND hwnd, const ScrollBarState& state, WORD request, int position = 0) {
    const UINT message = state.bar.vertical ? WM_VSCROLL : WM_HSCROLL;
    SendMessage(GetParent(hwnd), message, MAKEWPARAM(request, static_cast<WORD>(position)),
                ParamFromHwnd(hwnd));
}

// Thumb and None have no request of their own and fall to SB_ENDSCROLL; the button-down handler
// never asks for the thumb.
WORD RequestFor(ScrollPart part) {
    switch (part) {
    case ScrollPart::LineBack:
        return SB_LINEUP;
    case ScrollPart::LineForward:
        return SB_LINEDOWN;
    case ScrollPart::PageBack:
        return SB_PAGEUP;
    case ScrollPart::PageForward:
        return SB_PAGEDOWN;
    default:
        return SB_ENDSCROLL;
    }
}

void Paint(HWND hwnd, HDC hdc) {
    ScrollBarState& state = StateOf<ScrollBarState>(hwnd);
    LaidOut(hwnd, state).Paint(hdc, state.pressed);
}

std::optional<LRESULT> Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                              ScrollBarState& state) {
    switch (message) {
    case SBM_SETSCROLLINFO: {
        const auto* info = reinterpret_cast<const SCROLLINFO*>(lParam);
        if (!info) {
            return 0;
        }
        if (info->fMask & SIF_RANGE) {
            // nMax - nMin + 1 counts the values: nMin 0 and nMax 99 give a range of 100, and an
            // inverted pair clamps to 0.
            state.bar.range = std::max(0, info->nMax - info->nMin + 1);
        }
        if (info->fMask & SIF_PAGE) {
            state.bar.page = static_cast<int>(info->nPage);
        }
        if (info->fMask & SIF_POS) {
            state.bar.pos = info->nPos;
        }
        // The clamp runs whatever the mask, so a smaller range or a larger page pulls an old
        // position back into 0..MaxPos. The clamped value is the one returned.
        state.bar.pos = std::clamp(state.bar.pos, 0, state.bar.MaxPos());
        if (wParam) {
            InvalidateRect(hwnd, nullptr, TRUE);
        }
        return state.bar.pos;
    }
    case SBM_GETPOS:
        return state.bar.pos;
    case WM_LBUTTONDOWN: {
        const POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        const InsetScrollBar& bar = LaidOut(hwnd, state);
        state.pressed = bar.PartAt(pt);
        if (state.pressed == ScrollPart::None) {
            return 0;
        }
        const RECT thumb = bar.Thumb();
        // grab keeps the press's offset from the thumb's leading edge so the thumb does not jump
        // under the mouse: a thumb starting at 40 pressed at 52 gives grab 12.
        state.grab = bar.Along(pt) - bar.Along({thumb.left, thumb.top});
        // Capture keeps moves and the release coming even when the mouse leaves the bar.
        SetCapture(hwnd);
        InvalidateRect(hwnd, nullptr, TRUE);
        // A press on an arrow or the track asks once; the thumb asks only while it moves.
        if (state.pressed != ScrollPart::Thumb) {
            Ask(hwnd, state, RequestFor(state.pressed));
        }
        return 0;
    }
    case WM_MOUSEMOVE:
        if (state.pressed == ScrollPart::Thumb) {
            const InsetScrollBar& bar = LaidOut(hwnd, state);
            const POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            // The thumb's leading edge is the mouse less grab, and PosForThumbAt turns that edge
            // into the position sent with SB_THUMBTRACK.
            Ask(hwnd, state, SB_THUMBTRACK, bar.PosForThumbAt(bar.Along(pt) - state.grab));
        }
        return 0;
    case WM_LBUTTONUP:
        // Only a release that ends a press sends SB_ENDSCROLL, so a stray button-up sends nothing.
        if (state.pressed != ScrollPart::None) {
            state.pressed = ScrollPart::None;
            InvalidateRect(hwnd, nullptr, TRUE);
            Ask(hwnd, state, SB_ENDSCROLL);
        }
        if (GetCapture() == hwnd) {
            ReleaseCapture();
        }
        return 0;
    default:
        return std::nullopt;
    }
}

// The class is registered during static initialisation; the atom is kept only so that the call
// runs.
[[maybe_unused]] const ATOM kRegistered =
    RegisterControlClass(WC_SCROLLBAR, &ControlProc<ScrollBarState, &Handle, &Paint>);

} // namespace
