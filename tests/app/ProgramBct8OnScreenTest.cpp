// A highway-patrol scanner of the test's own settings on a display of the test's own: its scan
// list opened at start-up shows its panel with the state list and the patrol-bank switch, the
// captions a user reads it by, one ID-matrix row for each of its five banks, and the alert lamp
// lit by a call of a talkgroup its settings list under "Alert".
#include "ProgramOnScreen.h"
#include "platform/records/Parm.h"
#include "platform/records/UserId.h"
#include "platform/tessary/model/Bank.h"
#include "platform/tessary/model/Chan.h"
#include "platform/tessary/model/File.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Roster.h"
#include "platform/testkit/TempFolder.h"
#include "platform/testkit/xdriver/Artefacts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>

namespace hb::apptest {
namespace {

class ProgramBct8OnScreenTest : public ProgramOnScreen {
protected:
    // The panel's rows once the window is maximised.
    static constexpr int kPanelTop = 95;
    static constexpr unsigned kPanelHeight = 290;
    // A point of the ALERT lamp beside its caption, and its colour while lit.
    static constexpr int kAlertX = 732;
    static constexpr int kAlertY = 236;
    static constexpr std::chrono::seconds kCallWait = 5 * kWait;
    static constexpr unsigned long kLampLit = 0xFF0000;
    // A line down through the ID matrix's first column, and as far as the matrix may reach.
    static constexpr int kMatrixX = 676;
    static constexpr int kMatrixTop = 60;
    static constexpr unsigned kMatrixReach = 100;

    struct Shown {
        const char* caption;
        int x;
        int y;
        unsigned width;
        unsigned height;
    };

    // Dark text on the panel's face, and no lamp of the matrices behind it.
    bool Reads(hb::testkit::XDriver::XId main, const Shown& place) {
        const auto pixels = driver->Pixels(main, place.x, place.y, place.width, place.height);
        int dark = 0;
        for (unsigned long pixel : pixels) {
            const unsigned long red = (pixel >> 16) & 0xFF;
            const unsigned long green = (pixel >> 8) & 0xFF;
            const unsigned long blue = pixel & 0xFF;
            if (green >= 0x30 && red < 0x30 && blue < 0x30) {
                return false;
            }
            dark += red < 0x50 && green < 0x50 && blue < 0x50 ? 1 : 0;
        }
        return dark >= 8;
    }
    // The runs of lamp green, lit or dark, down the line.
    int MatrixRows(hb::testkit::XDriver::XId main) {
        const auto line = driver->Pixels(main, kMatrixX, kMatrixTop, 1, kMatrixReach);
        int rows = 0;
        bool inRow = false;
        for (unsigned long pixel : line) {
            const bool lamp =
                ((pixel >> 8) & 0xFF) >= 0x30 && (pixel >> 16) < 0x30 && (pixel & 0xFF) < 0x30;
            rows += lamp && !inRow ? 1 : 0;
            inRow = lamp;
        }
        return rows;
    }

    // The settings with one radio "Patrol" of type 99, and its group and scan list.
    void WritePatrolScanner() {
        WriteConfigFile("Halbridge Pro.ini", "[Radios]\nRadio#1=Patrol\n"
                                             "[Patrol]\nType=99\nPort=SIM\nSeed=4\n"
                                             "Busy=155475000\nTalkgroups=300\nAlert=300\n"
                                             "AudioInput=-1\nAudioOutput=-1\n");
        const std::string documents = program.Home() + "/Documents/";
        std::filesystem::create_directories(documents);
        auto group = std::make_unique<Group>();
        group->setName("Highway Patrol");
        group->setRadioType(99);
        Bank& bank = group->addBank(std::make_unique<Bank>());
        bank.number = 1;
        bank.setName("State Patrol");
        Chan& channel = bank.addMember(std::make_unique<Chan>());
        hb::records::Parm record;
        record.set(hb::records::Parm::kFrequency, 155'475'000);
        record.set(hb::records::Parm::kStep, 12'500);
        record.set(hb::records::Parm::kMemoryChannel, 1);
        record.set(hb::records::Parm::Channel::kTrunkWord,
                   hb::records::Parm::Channel::kTrunkFrequency);
        record.set(hb::records::Parm::Channel::kTrunkKind, hb::records::kIdKindMotorolaTypeII);
        record.setText(hb::records::Parm::kName, "Troopers");
        channel.SetParm(record);
        channel.setName("Troopers");
        ASSERT_TRUE(File(documents + "Patrol.swg", group.get()).save());
        Roster list;
        list.entries()[0]->active = RosterEntry::kOn;
        list.entries()[0]->setFileName(documents + "Patrol.swg");
        ASSERT_TRUE(File(documents + "Patrol.sws", &list).save());
    }
};

TEST_F(ProgramBct8OnScreenTest, ThePatrolScannersPanelShowsItsStateListAndPatrolSwitch) {
    ASSERT_NO_FATAL_FAILURE(WritePatrolScanner());
    MainWindowLeftAt800x600();
    ASSERT_TRUE(program.Launch({program.Home() + "/Documents/Patrol.sws"}, server->name()))
        << program.Output();
    // A file to open at start keeps the start-up wizard away.
    const auto main = driver->FindWindow("Halbridge Pro - Patrol", kWait);
    ASSERT_TRUE(main && driver->WaitUntilPainted(*main, kWait)) << program.Output();
    ASSERT_TRUE(
        driver->WaitForPixel(*main, kSettledCaptionX, kSettledCaptionY, kActiveCaption, kWait));
    ASSERT_TRUE(GiveThePanelRoom(*main, kWideMaximiseX));
    // The scanner stops on a call of the listed talkgroup: the alert lamp lights. The simulated
    // channel stays quiet for whole ten-second stretches, at times for a minute or more, so the
    // call is waited for longer than a window is.
    EXPECT_TRUE(driver->WaitForPixel(*main, kAlertX, kAlertY, kLampLit, kCallWait));
    ASSERT_TRUE(driver->WaitUntilPainted(*main, kWait));
    const auto panel = driver->Pixels(*main, 0, kPanelTop, kRoomyWidth, kPanelHeight);
    EXPECT_GE(std::set<unsigned long>(panel.begin(), panel.end()).size(), 16u);
    EXPECT_TRUE(driver->Screenshot(*main, hb::testkit::ArtefactPath("program-bct8.png")));
    const Shown captions[] = {
        {"ID Groups", 669, 140, 51, 12}, {"Mode", 800, 140, 30, 12},
        {"Keypad", 268, 68, 47, 12},     {"Keys", 449, 68, 31, 12},
        {"Audio", 359, 191, 35, 12},     {"Switches", 449, 334, 54, 13},
        {"RCL", 797, 339, 29, 13},
    };
    for (const Shown& place : captions) {
        EXPECT_TRUE(Reads(*main, place)) << place.caption;
    }
    EXPECT_EQ(MatrixRows(*main), 5);
}

} // namespace
} // namespace hb::apptest
