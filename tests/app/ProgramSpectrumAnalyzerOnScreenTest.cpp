// The receiver's spectrum analyzer on a display of the test's own: the receiver tuned on its
// keypad and the analyzer opened from the radio window's toolbar straight after, which sweeps at
// once; the markers and the maximum trace are switched on by clicks.
#include "ProgramOnScreen.h"
#include "platform/testkit/xdriver/Artefacts.h"
#include "platform/testkit/xdriver/XDriver.h"

#include <gtest/gtest.h>

#include <utility>

namespace hb::apptest {
namespace {

class ProgramSpectrumAnalyzerOnScreenTest : public ProgramOnScreen {
protected:
    // The maximised radio window's "Spectrum Analyzer" button.
    static constexpr int kAnalyzerButtonX = 254;
    static constexpr int kAnalyzerButtonY = 79;
    // The radio window's keys 1, 4, 6, ".", 5 and Enter, and its frequency display.
    static constexpr std::pair<int, int> kTyped[] = {{255, 110}, {255, 132}, {319, 132},
                                                     {255, 178}, {287, 132}, {262, 227}};
    static constexpr int kDisplayX = 10;
    static constexpr int kDisplayY = 102;
    static constexpr unsigned kDisplayWidth = 215;
    static constexpr unsigned kDisplayHeight = 32;
    // Within the analyzer, maximised as the radio window was: its maximum and markers switches,
    // their lamps, its plot.
    static constexpr int kMaximumSwitchX = 545;
    static constexpr int kMarkersSwitchX = 609;
    static constexpr int kSwitchY = 185;
    static constexpr int kSwitchLedY = 166;
    static constexpr int kPlotX = 70;
    static constexpr int kPlotY = 330;
    static constexpr unsigned kPlotWidth = 900;
    static constexpr unsigned kPlotHeight = 300;
    // The main window at the size the band scope's test gives it, the radio window as it first
    // opens, and the plot of the analyzer opened from there.
    static constexpr unsigned kDefaultWidth = 1000;
    static constexpr unsigned kDefaultHeight = 720;
    static constexpr int kRestoredButtonY = 102;
    static constexpr int kRestoredPlotX = 100;
    static constexpr int kRestoredPlotY = 400;
    static constexpr unsigned kRestoredPlotWidth = 600;
};

TEST_F(ProgramSpectrumAnalyzerOnScreenTest, TheAnalyzerSweepsTheReceiversBandWithMarkers) {
    const auto main = StartOnReceiversList();
    ASSERT_TRUE(main);
    ASSERT_TRUE(GiveThePanelRoom(*main));
    // The receiver tuned to 146.5 MHz on its keypad. Whether the radio hears anything there
    // depends on the simulated band's traffic at that moment, so the meters are not waited for.
    const auto display = driver->Pixels(*main, kDisplayX, kDisplayY, kDisplayWidth, kDisplayHeight);
    for (const auto& [x, y] : kTyped) {
        driver->Click(*main, x, y);
    }
    ASSERT_TRUE(driver->WaitUntilChanged(*main, kDisplayX, kDisplayY, kDisplayWidth, kDisplayHeight,
                                         display, kWait));
    const auto before = driver->Pixels(*main, 0, 70, kRoomyWidth, kRoomyHeight - 100);
    driver->Click(*main, kAnalyzerButtonX, kAnalyzerButtonY);
    ASSERT_TRUE(
        driver->WaitUntilChanged(*main, 0, 70, kRoomyWidth, kRoomyHeight - 100, before, kWait));
    ASSERT_TRUE(driver->WaitUntilPainted(*main, kWait));
    // The maximum trace and the markers switched on; a few sweeps later both traces and both
    // cursors stand over the band.
    for (const int x : {kMaximumSwitchX, kMarkersSwitchX}) {
        const auto off = driver->Pixels(*main, x - 15, kSwitchLedY, 30, 4);
        driver->Click(*main, x, kSwitchY);
        EXPECT_TRUE(driver->WaitUntilChanged(*main, x - 15, kSwitchLedY, 30, 4, off, kWait));
    }
    const auto plot = driver->Pixels(*main, kPlotX, kPlotY, kPlotWidth, kPlotHeight);
    EXPECT_TRUE(
        driver->WaitUntilChanged(*main, kPlotX, kPlotY, kPlotWidth, kPlotHeight, plot, kWait));
    EXPECT_TRUE(
        driver->Screenshot(*main, hb::testkit::ArtefactPath("program-spectrum-analyzer.png")));
}

// Opened from a radio window that is not maximised, the analyzer's window takes the size of its
// whole form: every button, caption and the markers row are in view beside a plot of some size.
TEST_F(ProgramSpectrumAnalyzerOnScreenTest, TheAnalyzerOpensWithItsWholeFormInView) {
    const auto main = StartOnReceiversList();
    ASSERT_TRUE(main);
    driver->Resize(*main, kDefaultWidth, kDefaultHeight);
    ASSERT_TRUE(driver->WaitUntilPainted(*main, kWait));
    const auto before = driver->Pixels(*main, 0, 70, kDefaultWidth, kDefaultHeight - 100);
    driver->Click(*main, kAnalyzerButtonX, kRestoredButtonY);
    ASSERT_TRUE(
        driver->WaitUntilChanged(*main, 0, 70, kDefaultWidth, kDefaultHeight - 100, before, kWait));
    // A few sweeps later the plot shows the band.
    const auto plot =
        driver->Pixels(*main, kRestoredPlotX, kRestoredPlotY, kRestoredPlotWidth, kPlotHeight);
    EXPECT_TRUE(driver->WaitUntilChanged(*main, kRestoredPlotX, kRestoredPlotY, kRestoredPlotWidth,
                                         kPlotHeight, plot, kWait));
    EXPECT_TRUE(driver->Screenshot(
        *main, hb::testkit::ArtefactPath("program-spectrum-analyzer-default.png")));
}

} // namespace
} // namespace hb::apptest
