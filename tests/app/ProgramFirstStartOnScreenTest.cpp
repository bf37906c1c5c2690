// The program's first start on a roomy screen and the start after it, on a display of the test's
// own: the main window takes the screen at first and keeps it, and the radio window opens whole.
#include "ProgramOnScreen.h"
#include "platform/testkit/xdriver/Artefacts.h"

#include <signal.h>

#include <string>

using hb::testkit::ArtefactPath;

namespace {

class ProgramFirstStartOnScreenTest : public hb::apptest::ProgramOnScreen {
protected:
    static constexpr int kScreenHeight = 1000;
    ProgramFirstStartOnScreenTest() { screenSize = "1600x1000"; }
};

TEST_F(ProgramFirstStartOnScreenTest, TheMainWindowTakesTheScreenAndTheRadioWindowOpensWhole) {
    const auto main = StartOnReceiversList();
    ASSERT_TRUE(main);
    EXPECT_EQ(driver->Height(*main), kScreenHeight);
    EXPECT_TRUE(driver->Screenshot(*main, ArtefactPath("program-first-start-1600x1000.png")));
    ASSERT_EQ(program.Finish(SIGTERM), 0) << program.Output();

    // The next start on the same list: the main window where it was, the radio window restored.
    const std::string list = program.Home() + "/Documents/Receiver.sws";
    ASSERT_TRUE(program.Launch({list}, server->name())) << program.Output();
    const auto again = driver->FindWindow("Halbridge Pro - Receiver", kWait);
    ASSERT_TRUE(again && driver->WaitUntilPainted(*again, kWait)) << program.Output();
    EXPECT_EQ(driver->Height(*again), kScreenHeight);
    EXPECT_TRUE(driver->Screenshot(*again, ArtefactPath("program-restored-radio-window.png")));
    EXPECT_EQ(program.Finish(SIGTERM), 0) << program.Output();
}

} // namespace
