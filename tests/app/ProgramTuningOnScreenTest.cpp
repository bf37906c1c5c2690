// Tuning on a display of the test's own: a click on the receiver's up step LED tunes one step up,
// so does the wheel over the knob, the memory spin's arrow shows the next memory channel, and STO
// says in the status bar where it stored.
#include "ProgramOnScreen.h"
#include "platform/testkit/xdriver/Artefacts.h"
#include "platform/testkit/xdriver/XDriver.h"

#include <gtest/gtest.h>

namespace hb::apptest {
namespace {

class ProgramTuningOnScreenTest : public ProgramOnScreen {
protected:
    // Within the maximised window: the up step LED, the frequency display and its unit lamps.
    static constexpr int kStepUpX = 429;
    static constexpr int kStepUpY = 204;
    static constexpr int kDisplayX = 10;
    static constexpr int kDisplayY = 102;
    static constexpr unsigned kDisplayWidth = 215;
    static constexpr unsigned kDisplayHeight = 32;
    static constexpr int kLampY = 144;
    static constexpr int kKhzLampX = 8;
    static constexpr int kMhzLampX = 44;
    static constexpr unsigned kLampWidth = 28;
    static constexpr unsigned kLampHeight = 10;
    // The memory channel display, the upper arrow of its spin and STO.
    static constexpr int kMemoryX = 682;
    static constexpr int kMemoryY = 100;
    static constexpr unsigned kMemoryWidth = 66;
    static constexpr unsigned kMemoryHeight = 30;
    static constexpr int kMemoryUpX = 760;
    static constexpr int kMemoryUpY = 107;
    static constexpr int kStoreX = 701;
    static constexpr int kStoreY = 144;
    // The message pane of the main window's status bar.
    static constexpr int kPaneX = 2;
    static constexpr int kPaneY = 680;
    static constexpr unsigned kPaneWidth = 700;
    static constexpr unsigned kPaneHeight = 18;
    // The middle of the tuning knob.
    static constexpr int kKnobX = 393;
    static constexpr int kKnobY = 145;
    // The X buttons of the wheel turned up.
    static constexpr unsigned kWheelUp = 4;
};

TEST_F(ProgramTuningOnScreenTest, AClickOnTheUpLedTunesOneStepUp) {
    const auto main = StartOnReceiversList();
    ASSERT_TRUE(main);
    ASSERT_TRUE(GiveThePanelRoom(*main));

    const auto display = driver->Pixels(*main, kDisplayX, kDisplayY, kDisplayWidth, kDisplayHeight);
    const auto khz = driver->Pixels(*main, kKhzLampX, kLampY, kLampWidth, kLampHeight);
    const auto mhz = driver->Pixels(*main, kMhzLampX, kLampY, kLampWidth, kLampHeight);
    // The panel opens on its VFO in MHz; after the click the display shows the new frequency and
    // both unit lamps stay as they were.
    driver->Click(*main, kStepUpX, kStepUpY);
    ASSERT_TRUE(driver->WaitUntilChanged(*main, kDisplayX, kDisplayY, kDisplayWidth, kDisplayHeight,
                                         display, kWait));
    ASSERT_TRUE(driver->WaitUntilPainted(*main, kWait));
    EXPECT_EQ(driver->Pixels(*main, kKhzLampX, kLampY, kLampWidth, kLampHeight), khz);
    EXPECT_EQ(driver->Pixels(*main, kMhzLampX, kLampY, kLampWidth, kLampHeight), mhz);
    EXPECT_TRUE(driver->Screenshot(*main, hb::testkit::ArtefactPath("program-tuning.png")));
}

TEST_F(ProgramTuningOnScreenTest, TheWheelOverTheKnobTunes) {
    const auto main = StartOnReceiversList();
    ASSERT_TRUE(main);
    ASSERT_TRUE(GiveThePanelRoom(*main));
    const auto display = driver->Pixels(*main, kDisplayX, kDisplayY, kDisplayWidth, kDisplayHeight);
    driver->Click(*main, kKnobX, kKnobY, kWheelUp);
    EXPECT_TRUE(driver->WaitUntilChanged(*main, kDisplayX, kDisplayY, kDisplayWidth, kDisplayHeight,
                                         display, kWait));
    ASSERT_TRUE(driver->WaitUntilPainted(*main, kWait));
    EXPECT_TRUE(driver->Screenshot(*main, hb::testkit::ArtefactPath("program-knob-wheel.png")));
}

TEST_F(ProgramTuningOnScreenTest, TheMemorySpinShowsTheNextChannelAndStoreSaysWhereItWent) {
    const auto main = StartOnReceiversList();
    ASSERT_TRUE(main);
    ASSERT_TRUE(GiveThePanelRoom(*main));
    const auto memory = driver->Pixels(*main, kMemoryX, kMemoryY, kMemoryWidth, kMemoryHeight);
    driver->Click(*main, kMemoryUpX, kMemoryUpY);
    EXPECT_TRUE(driver->WaitUntilChanged(*main, kMemoryX, kMemoryY, kMemoryWidth, kMemoryHeight,
                                         memory, kWait));
    EXPECT_TRUE(driver->Screenshot(*main, hb::testkit::ArtefactPath("program-memory-spin.png")));

    // STO says in the status bar where the VFO went.
    const auto pane = driver->Pixels(*main, kPaneX, kPaneY, kPaneWidth, kPaneHeight);
    driver->Click(*main, kStoreX, kStoreY);
    EXPECT_TRUE(
        driver->WaitUntilChanged(*main, kPaneX, kPaneY, kPaneWidth, kPaneHeight, pane, kWait));
    ASSERT_TRUE(driver->WaitUntilPainted(*main, kWait));
    EXPECT_TRUE(driver->Screenshot(*main, hb::testkit::ArtefactPath("program-memory-store.png")));
}

} // namespace
} // namespace hb::apptest
