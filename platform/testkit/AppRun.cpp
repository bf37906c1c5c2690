/*
 * Drives an application object inside a test. StartApp starts it, and PumpApp dispatches queued
 * messages and idle work until nothing is left. FinishApp posts a close to the main window, if
 * there is one, and runs the application's own loop to its exit code.
 */
#include "platform/testkit/AppRun.h"

#include "platform/afx/AppMain.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/CWnd.h"
#include "platform/win/core/OuterLoop.h"

namespace hb::testkit {

namespace {

// A loop that never runs dry is a fault of the program under test.
constexpr std::size_t kRunawayMessages = 100'000;

// Only looks at the queue; app.PumpMessage is what takes the message off.
bool Peek(MSG& msg) {
    return ::PeekMessage(&msg, HWND{}, 0, 0, PM_NOREMOVE) != FALSE;
}

} // namespace

std::optional<int> StartApp(CWinApp& app, const std::string& commandLine, int nCmdShow) {
    return hb::afx::StartApplication(app, commandLine, nCmdShow);
}

// Returns how many messages were dispatched. A WM_QUIT is left in the queue, so FinishApp's Run
// can still see it.
std::size_t PumpApp(CWinApp& app) {
    std::size_t count = 0;
    MSG msg;
    do {
        // Held outer-loop posts are released at the start of each round, so they join the queue
        // before it is drained.
        hb::win::ReleaseOuterLoopPosts();
        while (Peek(msg)) {
            if (msg.message == WM_QUIT) {
                return count;
            }
            app.PumpMessage();
            if (++count == kRunawayMessages) {
                hb::win::ReportFailure("PumpApp: the queue never runs dry\n" +
                                       hb::win::DescribeState());
                return count;
            }
        }
        // OnIdle is called with counts 0, 1, 2, and so on until it returns false.
        for (LONG idle = 0; app.OnIdle(idle); ++idle) {
        }
    } while (Peek(msg) && msg.message != WM_QUIT);
    return count;
}

int FinishApp(CWinApp& app) {
    if (app.m_pMainWnd && app.m_pMainWnd->m_hWnd) {
        app.m_pMainWnd->PostMessage(WM_CLOSE);
    }
    return app.Run();
}

} // namespace hb::testkit
