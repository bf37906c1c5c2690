#pragma once
// The wait cursor for as long as the object lives.
#include "platform/win/core/Hooks.h"

namespace hb::win {

class WaitCursor {
public:
    WaitCursor() { BeginWaitCursor(); }
    ~WaitCursor() { EndWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace hb::win
