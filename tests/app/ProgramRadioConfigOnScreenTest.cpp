// The engine's radio configuration on a display of the test's own, opened as a person opens it:
// Settings > Halbridge Pro Configuration > Radio Settings. Its port box, baud box and buttons show
// whole and readable.
#include "ProgramOnScreen.h"
#include "platform/testkit/xdriver/Artefacts.h"
#include "platform/testkit/xdriver/XDriver.h"

#include <gtest/gtest.h>

using hb::testkit::ArtefactPath;

namespace {

class ProgramRadioConfigOnScreenTest : public hb::apptest::ProgramOnScreen {};

TEST_F(ProgramRadioConfigOnScreenTest, RadioSettingsShowThePortAndBaudBoxes) {
    const auto main = StartToMainWindow();
    ASSERT_TRUE(main);
    driver->Click(*main, kSettingsX, kMenuBarY);
    const auto menu = driver->FindPopup(kWait);
    ASSERT_TRUE(menu) << "the menu did not drop down";
    ASSERT_TRUE(driver->WaitUntilPainted(*menu, kWait));
    driver->Press("Down"); // the first item: the configuration
    driver->Press("Return");
    const auto configuration = driver->FindWindow("Halbridge Pro Configuration", kWait);
    ASSERT_TRUE(configuration) << program.Output();
    ASSERT_TRUE(driver->WaitUntilPainted(*configuration, kWait));
    EXPECT_TRUE(driver->Screenshot(*configuration, ArtefactPath("program-configuration.png")));
    // "Radio Settings": the third button of the first row.
    constexpr int kRadioSettingsX = 340;
    constexpr int kRadioSettingsY = 32;
    driver->Click(*configuration, kRadioSettingsX, kRadioSettingsY);
    const auto radios = driver->FindWindow("Radio Configuration", kWait);
    ASSERT_TRUE(radios) << program.Output();
    ASSERT_TRUE(driver->WaitUntilPainted(*radios, kWait));
    EXPECT_TRUE(driver->Screenshot(*radios, ArtefactPath("program-radio-configuration.png")));

    // The first radio gets the first of Hamlib's models; the library's answer shows below it.
    constexpr int kFirstRadioY = 35;
    constexpr int kModelX = 140;
    constexpr int kModelY = 268;
    constexpr int kSetPortX = 333;
    constexpr int kSetPortY = 222;
    constexpr int kStateY = 285;
    driver->Click(*radios, kModelX / 2, kFirstRadioY);
    const auto closed = driver->Pixels(*radios, 0, kModelY, kSetPortX, 40);
    driver->Click(*radios, kModelX, kModelY);
    EXPECT_TRUE(driver->WaitUntilChanged(*radios, 0, kModelY, kSetPortX, 40, closed, kWait));
    EXPECT_TRUE(
        driver->Screenshot(*radios, ArtefactPath("program-radio-configuration-models.png")));
    constexpr int kFirstModelY = 300; // the entry under "(none)" in the dropped list
    driver->Click(*radios, kModelX, kFirstModelY);
    // The list is gone once the dialog's face shows again where it hung.
    constexpr int kUnderListX = 200;
    const unsigned long face = closed[(kFirstModelY - kModelY) * kSetPortX + kUnderListX];
    EXPECT_TRUE(driver->WaitForPixel(*radios, kUnderListX, kFirstModelY, face, kWait));
    const auto before = driver->Pixels(*radios, 0, kStateY, kSetPortX, 40);
    driver->Click(*radios, kSetPortX, kSetPortY);
    EXPECT_TRUE(driver->WaitUntilChanged(*radios, 0, kStateY, kSetPortX, 40, before, kWait));
    EXPECT_TRUE(
        driver->Screenshot(*radios, ArtefactPath("program-radio-configuration-hamlib.png")));
    driver->Press("Escape");
    ASSERT_TRUE(driver->WaitUntilGone(*radios, kWait));
    driver->Press("Escape");
    ASSERT_TRUE(driver->WaitUntilGone(*configuration, kWait));

    driver->Close(*main);
    EXPECT_EQ(program.Finish(), 0) << program.Output();
}

} // namespace
