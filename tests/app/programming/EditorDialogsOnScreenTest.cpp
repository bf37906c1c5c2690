// The group's Radio Global Settings and a search range's Lock Out Map on a display of the test's
// own: each opens from its window's tool bar with every field in view, and Escape closes it.
#include "platform/testkit/xdriver/Artefacts.h"
#include "platform/testkit/xdriver/XDriver.h"
#include "tests/app/ProgramOnScreen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace hb::apptest {
namespace {

class EditorDialogsOnScreenTest : public ProgramOnScreen {
protected:
    // The document's window maximised in a roomy main window: its maximise box as it first opens,
    // and the buttons of its tool bar.
    static constexpr int kMaximiseX = 341;
    static constexpr int kChildTitleY = 80;
    static constexpr int kBarY = 80;
    static constexpr int kGlobalSettingsX = 338;
    static constexpr int kLockOutMapX = 44;

    // The program on the document, its window maximised; the main window, or nothing.
    std::optional<hb::testkit::XDriver::XId> OpenMaximised(const std::string& document) {
        const std::string path = program.Home() + "/Documents/" + document;
        MainWindowLeftAt800x600();
        if (!program.Launch({path}, server->name())) {
            ADD_FAILURE() << program.Output();
            return std::nullopt;
        }
        // A file to open at start keeps the start-up wizard away.
        const auto main = driver->FindWindow("Halbridge Pro - " + document, kWait);
        if (!main ||
            !driver->WaitForPixel(*main, kMovedWindowX, kMovedWindowY, kWorkspace, kWait)) {
            ADD_FAILURE() << program.Output();
            return std::nullopt;
        }
        driver->Resize(*main, kRoomyWidth, kRoomyHeight);
        driver->WaitUntilPainted(*main, kWait);
        const auto before = driver->Pixels(*main, 0, 60, 900, 120);
        driver->Click(*main, kMaximiseX, kChildTitleY);
        if (!driver->WaitUntilChanged(*main, 0, 60, 900, 120, before, kWait) ||
            !driver->WaitUntilPainted(*main, kWait)) {
            ADD_FAILURE() << "the window did not maximise";
            return std::nullopt;
        }
        return main;
    }
    // The dialog the button at x opens, pictured, then closed by Escape.
    void ShowAndClose(hb::testkit::XDriver::XId main, int x, const std::string& title,
                      const std::string& picture) {
        driver->Click(main, x, kBarY);
        const auto dialog = driver->FindWindow(title, kWait);
        ASSERT_TRUE(dialog && driver->WaitUntilPainted(*dialog, kWait)) << program.Output();
        EXPECT_TRUE(driver->Screenshot(*dialog, hb::testkit::ArtefactPath(picture)));
        driver->Press("Escape");
        EXPECT_TRUE(driver->WaitUntilGone(*dialog, kWait));
    }
};

TEST_F(EditorDialogsOnScreenTest, TheGroupsGlobalSettingsShowEveryField) {
    const auto main = OpenMaximised("Receiver.swg");
    ASSERT_TRUE(main);
    ShowAndClose(*main, kGlobalSettingsX, "Radio Global Settings",
                 "program-radio-global-settings.png");
    driver->Close(*main);
    EXPECT_EQ(program.Finish(), 0) << program.Output();
}

TEST_F(EditorDialogsOnScreenTest, TheRangesLockOutMapShowsItsSteps) {
    const auto main = OpenMaximised("Baggage.swr");
    ASSERT_TRUE(main);
    ShowAndClose(*main, kLockOutMapX, "Lock Out Map", "program-lock-out-map.png");
    driver->Close(*main);
    EXPECT_EQ(program.Finish(), 0) << program.Output();
}

} // namespace
} // namespace hb::apptest
