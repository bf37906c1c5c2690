/*
 * Wakes the GUI thread from another thread through a hidden window. Post puts a private message in
 * the window's queue, and the window procedure calls the owner's Deliver when that message is
 * handled. The object's pointer sits in the window's user data. The destructor clears it before
 * destroying the window, so a message still queued at that point finds null and is dropped.
 */
#include "platform/engine/device/WorkerPost.h"

#include "platform/win/core/Messages.h"
#include "platform/win/core/Window.h"
#include "platform/win/core/WindowClass.h"

namespace hb::engine {

namespace {

constexpr const char* kWindowClass = "HbEngineWorkerPost";
// A message number in the WM_APP range, so it does not collide with system messages.
constexpr UINT kArrived = WM_APP + 0x31;

LRESULT PostWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kArrived) {
        if (auto* post = reinterpret_cast<WorkerPost*>(GetWindowLongPtr(hwnd, GWLP_USERDATA))) {
            post->Deliver();
        }
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

WorkerPost::WorkerPost(std::function<void()> deliver) : m_deliver(std::move(deliver)) {
    WNDCLASS wc;
    wc.lpfnWndProc = PostWindowProc;
    wc.lpszClassName = kWindowClass;
    hb::win::RegisterBuiltinClass(wc);
    m_window = CreateWindowEx(0, kWindowClass, "", 0, 0, 0, 0, 0, HWND{}, 0, nullptr);
    SetWindowLongPtr(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

WorkerPost::~WorkerPost() {
    SetWindowLongPtr(m_window, GWLP_USERDATA, 0);
    DestroyWindow(m_window);
}

void WorkerPost::Post() {
    // Returns at once without waiting for the handler to run.
    PostMessage(m_window, kArrived, 0, 0);
}

} // namespace hb::engine
