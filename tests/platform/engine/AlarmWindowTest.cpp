// An alarm is a window beside the program's that sounds through the default output until it is
// acknowledged; without a sound card it is only seen.
#include "platform/engine/AlarmWindow.h"

#include "EngineTest.h"
#include "platform/win/controls/ControlMessages.h"
#include "platform/win/core/Window.h"
#include "platform/win/mm/Devices.h"
#include "platform/win/mm/SimAudio.h"

#include <string>

namespace hb::engine {
namespace {

namespace mm = hb::win::mm;

class AlarmWindowTest : public EngineTest {
protected:
    // The top-level window with the title; null when none is shown.
    static HWND Shown(const std::string& title) {
        for (const HWND window : hb::win::TopLevelWindows()) {
            char text[128] = {};
            ::GetWindowText(window, text, sizeof text);
            if (title == text && ::IsWindowVisible(window)) {
                return window;
            }
        }
        return HWND{};
    }
    static std::string Line(HWND alarm, UINT id) {
        char text[128] = {};
        ::GetWindowText(::GetDlgItem(alarm, static_cast<int>(id)), text, sizeof text);
        return text;
    }
    static std::size_t Played() { return mm::sim::Played(0).size(); }
    // The alarm's button pressed.
    static void Acknowledge(HWND alarm) {
        ::SendMessage(alarm, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                      hb::win::ParamFromHwnd(::GetDlgItem(alarm, IDOK)));
        PumpUntilIdle();
    }
};

TEST_F(AlarmWindowTest, TheAlarmShowsItsTextsAndSoundsUntilItIsAcknowledged) {
    mm::sim::AddCard({"Card", {}, {"Speakers"}});
    EXPECT_EQ(scan_alarm(3, "Car to car", "Fire", "Engine 5", "Dispatch"), 0);
    PumpUntilIdle();
    const HWND alarm = Shown("Car to car");
    ASSERT_NE(alarm, HWND{});
    EXPECT_EQ(Line(alarm, CAlarmWindow::kCaptionId), "Fire");
    EXPECT_EQ(Line(alarm, CAlarmWindow::kTextId), "Engine 5");
    EXPECT_EQ(Line(alarm, CAlarmWindow::kDetailId), "Dispatch");
    char button[32] = {};
    ::GetWindowText(::GetDlgItem(alarm, IDOK), button, sizeof button);
    EXPECT_STREQ(button, "Acknowledge");

    // It goes on sounding, longer than its two buffers, until the button is pressed; then it
    // is silent.
    AdvanceAndPump(3000);
    EXPECT_GT(Played(), 16'000u);
    Acknowledge(alarm);
    EXPECT_FALSE(::IsWindow(alarm));
    const std::size_t sounded = Played();
    EXPECT_LE(sounded, 24'000u);
    AdvanceAndPump(3000);
    EXPECT_EQ(Played(), sounded);
}

TEST_F(AlarmWindowTest, WithoutASoundCardTheAlarmIsOnlySeenAndClosesByItsButton) {
    mm::UseBackend(mm::Backend::None);
    EXPECT_EQ(scan_alarm(1, "RF Band Scope", "Threshold Activity", "", "146.5200"), 0);
    PumpUntilIdle();
    const HWND alarm = Shown("RF Band Scope");
    ASSERT_NE(alarm, HWND{});
    EXPECT_EQ(Line(alarm, CAlarmWindow::kCaptionId), "Threshold Activity");
    EXPECT_EQ(Line(alarm, CAlarmWindow::kDetailId), "146.5200");
    AdvanceAndPump(1000);
    Acknowledge(alarm);
    EXPECT_FALSE(::IsWindow(alarm));
}

} // namespace
} // namespace hb::engine
