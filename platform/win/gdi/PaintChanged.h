#pragma once
// Painting a window tree for the display when only some of its windows changed; apart from
// Painting.h, which every user of the platform includes.
#include "platform/win/gdi/Painting.h"

#include <memory>
#include <vector>

namespace hb::win {

// A window's paint as the display takes it: the window's last list itself, not a copy.
struct SharedPaint {
    HWND hwnd;
    std::shared_ptr<const DisplayList> list;
};

// As PaintWindowTree, but only a window that is dirty or was never painted is painted again; the
// others keep their last paint. `changed` gets each window whose list is new: those painted, and
// those that painted themselves since their list was last taken.
std::vector<SharedPaint> PaintChangedWindows(HWND hwnd, std::vector<HWND>& changed);

} // namespace hb::win
