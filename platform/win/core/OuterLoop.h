#pragma once
// Requests that must wait for the outermost message loop: acted on after every modal and the code
// that opened it have returned, never inside a loop they run (a request to close the program).
#include "platform/win/WinTypes.h"

namespace hb::win {

// Holds the message for the outermost loop. GUI thread only.
void PostToOuterLoop(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The outermost loop, before it looks for its next message: posts what was held for it. Nothing
// is posted while a nested loop or a modal runs.
void ReleaseOuterLoopPosts();

} // namespace hb::win
