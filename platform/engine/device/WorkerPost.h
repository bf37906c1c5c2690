#pragma once
// How a device's worker thread wakes the GUI thread: a post to a hidden window of the engine,
// whose handler runs `deliver` there. Post is safe from any thread; the owner joins its worker
// before this goes, so no post arrives for a handler that is gone.

#include "platform/win/WinTypes.h"

#include <functional>

namespace hb::engine {

class WorkerPost {
public:
    explicit WorkerPost(std::function<void()> deliver);
    ~WorkerPost();
    WorkerPost(const WorkerPost&) = delete;
    WorkerPost& operator=(const WorkerPost&) = delete;

    void Post();
    // Runs on the GUI thread for each post.
    void Deliver() { m_deliver(); }

private:
    std::function<void()> m_deliver;
    HWND m_window;
};

} // namespace hb::engine
