#pragma once
// Painting a window tree for the display when only some of its windows changed; apart from
// Painting.h, which every user of the platform includes.
#include "platform/win/gdi/Painting.h"

#include <vector>

namespace hb::win {

// As PaintWindowTree, but only a window that is dirty or was never painted is painted again; the
// others keep their last paint. `changed` gets each window whose list is new: those painted, and
// those that painted themselves since their list was last taken.
std::vector<PaintedWindow> PaintChangedWindows(HWND hwnd, std::vector<HWND>& changed);

} // namespace hb::win
