#pragma once
// Pressing an arrow of a spin control with the mouse, as the user does.
#include "platform/win/core/Geometry.h"
#include "platform/win/core/Messages.h"
#include "platform/win/core/Window.h"

namespace hb::radioview::test {

// Presses and lets go the upper arrow of the spin, or its lower one.
inline void PressSpinArrow(HWND spin, bool upper) {
    RECT client;
    ::GetClientRect(spin, &client);
    const LPARAM point = MAKELPARAM(2, static_cast<WORD>(upper ? 1 : client.bottom - 1));
    ::SendMessage(spin, WM_LBUTTONDOWN, MK_LBUTTON, point);
    ::SendMessage(spin, WM_LBUTTONUP, 0, point);
}

} // namespace hb::radioview::test
