// The mini status window on a real X server (Xvfb): it stays over the main window, and the
// screenshot shows whether its panel reads.
#include "platform/records/DeviceStatus.h"
#include "platform/records/EngineStatus.h"
#include "platform/testkit/xdriver/Artefacts.h"
#include "platform/testkit/xdriver/XDriver.h"
#include "platform/win/core/Clock.h"
#include "radioview/MiniStatusWnd.h"
#include "tests/radioview/OnScreenPanelTest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace hb::radioview::test {
namespace {

using hb::testkit::ArtefactPath;
using hb::testkit::XDriver;
using namespace std::chrono_literals;

using MiniStatusOnScreenTest = OnScreenPanelTest;

// Builds a mini status window over the open radio window and gives it one status. A second thread
// then drives the X display while this thread pumps messages, so that the windows can paint.
TEST_F(MiniStatusOnScreenTest, ItStaysOverTheMainWindowWithItsPanelPainted) {
    StartWith(42);
    CRadioView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    CRadioFrame* frame = RadioWindow();
    auto* mini = new CMiniStatusWnd(frame, kSection);
    frame->m_miniStatus = mini;
    // Its caption names the radio once the status comes.
    hb::records::EngineStatus engine;
    hb::records::DeviceStatus device;
    device.set(hb::records::DeviceStatus::kCurrentFrequency, 145'500'000);
    // Only the frequency is set in the status; the caption change that MiniStatusTest checks comes
    // with any status.
    mini->SetStatus("", engine.data(), device.data(), frame->m_rig, 0);
    CString mainTitle;
    AfxGetMainWnd()->GetWindowText(mainTitle);
    // The main window's title is read on this thread, before the other thread starts, so that the
    // driver can find that window by name.
    const std::string mainName = mainTitle.str();
    const HWND top = mini->m_hWnd;

    const std::string failure = WhileTheUserLooks(top, [&]() -> std::string {
        auto driver = XDriver::Connect(screen.name());
        // Each lookup gives nullopt when the connection failed, so the early return also covers a
        // missing driver.
        const auto window = driver ? driver->FindWindow(kSection, 30s) : std::nullopt;
        const auto main = driver ? driver->FindWindow(mainName, 30s) : std::nullopt;
        if (!window || !main || !driver->WaitUntilPainted(*window, 30s)) {
            return "the mini status window never showed";
        }
        std::string seen;
        // A window not on top is recorded, but the pixel check and the screenshot still run. A
        // later failure replaces this message.
        if (!driver->WaitUntilAbove(*window, *main, 30s)) {
            seen = "the mini status window is not over the main window";
        }
        const auto pixels = driver->Pixels(*window, 0, 0, 200, 100);
        // Fewer than 8 distinct pixel values in the window's top-left 200 by 100 area count as an
        // unpainted panel.
        if (std::set<unsigned long>(pixels.begin(), pixels.end()).size() < 8) {
            seen = "the panel is not painted";
        }
        // The screenshot is saved whether or not the checks passed.
        driver->Screenshot(*window, ArtefactPath("mini-status-panel.png"));
        return seen;
    });
    // WhileTheUserLooks returns only after its thread has joined, so the window is destroyed once
    // the driver is done with it.
    mini->DestroyWindow();
    EXPECT_EQ(failure, "");
}

} // namespace
} // namespace hb::radioview::test
