#pragma once
// Fixture for the front panels on a real X server (Xvfb), in this process, and a user at that
// display on a thread of its own while this thread runs the message loop that paints what the user
// looks at.
#include "platform/testkit/xdriver/ScreenSession.h"
#include "platform/win/core/Messages.h"
#include "tests/radioview/FrontPanelTest.h"

#include <string>
#include <thread>

namespace hb::radioview::test {

class OnScreenPanelTest : public hb::app::test::FrontPanelTest {
protected:
    void SetUp() override {
        FrontPanelTest::SetUp();
        screen.Start();
    }
    void TearDown() override {
        screen.Stop();
        FrontPanelTest::TearDown();
    }

    hb::testkit::ScreenSession screen;
};

// Runs `look` (it returns an empty text, or what went wrong) on another thread and pumps this
// thread's messages until it is done; `wake` is a window of this thread posted to at the end.
template <class Look>
std::string WhileTheUserLooks(HWND wake, Look look) {
    std::string failure;
    bool done = false;
    std::thread user([&] {
        failure = look();
        done = true;
        PostMessage(wake, WM_NULL, 0, 0);
    });
    while (!done) {
        MSG msg;
        if (GetMessage(&msg, HWND{}, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    user.join();
    return failure;
}

} // namespace hb::radioview::test
