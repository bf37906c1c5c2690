/*
 * Drives an engine built over the simulated type-63 tracker through the scan_* calls and checks
 * what its device status reports. The fixture seeds the settings (a radio named Tracker on the SIM
 * port, with a busy frequency, a seed and talkgroups) and compiles a three-channel program whose
 * middle channel is trunked. The tests then move simulated time forward with AdvanceAndPump or
 * RunUntilState and read the DeviceStatus through the engine's device handle. Commands go in as
 * engine command codes through Send or as raw radio lines, and one test finds the simulated radio
 * by name to inspect its memory.
 */
#include "EngineTest.h"
#include "platform/engine/EngineCodes.h"
#include "platform/engine/sim/SimRadios.h"
#include "platform/engine/sim/SimTrunkRadio63.h"

#include <optional>
#include <set>

namespace hb::engine {
namespace {

namespace rec = hb::records;

// The simulated trunk tracker of type 63 (ten banks of twenty channels) with one trunked
// channel among the three of the program.
class SimTrunkScannerTest : public EngineTest {
protected:
    // The default memory number of the trunked channel, which the device reports back as its
    // current channel.
    static constexpr std::uint16_t kChannel = 21;

    // The settings are seeded and the settings file set here, before any test creates an engine by
    // the name Tracker.
    SimTrunkScannerTest() {
        hb::win::ini::Seed(kSettings, "[Radios]\nRadio#1=Tracker\n"
                                      "[Tracker]\nType=63\nPort=SIM\nBusy=155475000\nSeed=3\n"
                                      "Talkgroups=100, 200\n");
        EngineSim::SetSettingsFile(kSettings);
    }

    // The trunked channel is memory `number`.
    std::uint16_t CreateTracker(std::uint16_t number = kChannel) {
        // The trunked channel is the one on kBusy; the other two channels are on the quiet
        // frequencies.
        Entry trunked = Channel(kBusy, 102, "Dispatch");
        trunked.record.set(parm::Channel::kTrunkWord, parm::Channel::kTrunkFrequency);
        trunked.record.set(parm::Channel::kTrunkKind, rec::kIdKindMotorolaTypeII);
        // This number is what the device later reports as its current channel: 21 by default, 7 in
        // the switches test.
        trunked.record.set(parm::kMemoryChannel, number);
        std::vector<std::uint8_t> block =
            Compile({Channel(kQuiet1, 101, "Fire"), trunked, Channel(kQuiet2, 103, "Marine")});
        // Returns 0 when no engine is made, and each test asserts against that.
        return scan_create_single_engine("Tracker", block.data(), m_window.hwnd(), 0);
    }
    // Reads a fresh status on every call and fails the test if the call does not return 0.
    static DeviceStatus Device(std::uint16_t engine) {
        DeviceStatus status;
        EXPECT_EQ(
            scan_device_status(Status(engine).get(EngineStatus::kDeviceHandle), status.data()), 0);
        return status;
    }
    // Each call is a separate read, and some bits are reported only for a set number of reads, so
    // repeated calls can differ.
    static std::uint16_t Word(std::uint16_t engine, std::size_t bank) {
        return Device(engine).get(DeviceStatus::kIdBankWords, bank);
    }
};

TEST_F(SimTrunkScannerTest, ATrunkedCallCarriesATalkgroupAndIsReportedAsOne) {
    const std::uint16_t engine = CreateTracker();
    ASSERT_NE(engine, 0);
    ASSERT_TRUE(RunUntilState(engine, rec::kEngineTrunkCallActive, 2000, 10));
    const std::uint32_t id = Status(engine).get(EngineStatus::kCurrentId).get(UserId::kValue);
    EXPECT_TRUE(id == 100 || id == 200) << id;
    const DeviceStatus device = Device(engine);
    const std::uint32_t flags = device.get(DeviceStatus::kTrunkFlags);
    // 0x3FF sets bits 0 to 9, one for each of the radio's ten banks.
    EXPECT_EQ(flags & DeviceStatus::kTrunkBankMask, 0x3FFu);
    EXPECT_NE(flags & DeviceStatus::kTrunkTrunking, 0u);
    EXPECT_NE(flags & DeviceStatus::kTrunkNotSearching, 0u);
    EXPECT_EQ(device.get(DeviceStatus::kCurrentId).get(UserId::kKind), rec::kIdKindMotorolaTypeII);
    EXPECT_EQ(device.get(DeviceStatus::kCurrentChannel), kChannel);
    // With twenty channels per bank, memory 21 is the first channel of bank index 1.
    EXPECT_EQ(device.get(DeviceStatus::kBankIndex), 1);
    EXPECT_EQ(device.get(DeviceStatus::kScanStateCode), 17);
    EXPECT_EQ(device.text(DeviceStatus::kTextLines, 1), "TG " + std::to_string(id));
}

TEST_F(SimTrunkScannerTest, BankAndModeCommandsTakeEffectThreeStepsLater) {
    const std::uint16_t engine = CreateTracker();
    ASSERT_NE(engine, 0);
    // All ID groups in scan mode at first, reported as new while the scanner is newly connected.
    EXPECT_EQ(Word(engine, 4), 0x73FF);
    AdvanceAndPump(3000);
    // After 3000 the new-connection bit is gone: 0x73FF - 0x4000 = 0x33FF.
    EXPECT_EQ(Word(engine, 4), 0x33FF);

    // Mask 0x5 enables banks 0 and 2; at first the bank bits still read 0x3FF, and the word drops
    // bit 12 and gains bit 11.
    Send(engine, rec::kEngineCmdBankMask, 0, 0x5);
    Send(engine, rec::kEngineCmdIdBankMode, 0, 0, 0, 4);
    EXPECT_EQ(Device(engine).get(DeviceStatus::kTrunkFlags) & 0x3FF, 0x3FFu);
    EXPECT_EQ(Word(engine, 4), 0x23FF | 0x0800);
    AdvanceAndPump(1000);
    // The new mode is reported with bit 14 for two reads.
    EXPECT_EQ(Word(engine, 4), 0x43FF);
    EXPECT_EQ(Word(engine, 4), 0x43FF);
    EXPECT_EQ(Word(engine, 4), 0x03FF);
    // The mask now reads 0x5, banks 0 and 2.
    EXPECT_EQ(Device(engine).get(DeviceStatus::kTrunkFlags) & 0x3FF, 0x5u);

    // ID groups change at once.
    Send(engine, rec::kEngineCmdIdGroups, 0, 0x0F0, 0, 4);
    EXPECT_EQ(Word(engine, 4), 0x40F0);
}

TEST_F(SimTrunkScannerTest, TheTunedChannelReportsTheSwitchesOfTheRadiosMemory) {
    // The trunked channel is memory 7 here, so lines sent to memory 21 act on a channel that is
    // not tuned.
    const std::uint16_t engine = CreateTracker(7);
    ASSERT_NE(engine, 0);
    ASSERT_TRUE(RunUntilState(engine, rec::kEngineTrunkCallActive, 2000, 10));
    const std::uint16_t device = Status(engine).get(EngineStatus::kDeviceHandle);
    // Within addresses a field of the record that is held inside the device status.
    constexpr auto kLockOut = rec::Within(DeviceStatus::kCurrentParm, parm::kLockOut);
    constexpr auto kAttenuator =
        rec::Within(DeviceStatus::kCurrentParm, parm::Channel::kAttenuator);
    // The radio takes the lines, and the scanner reports its memory.
    const auto send = [&](const char* lines) {
        EXPECT_EQ(scan_device_raw_command(device, lines), 0);
        AdvanceAndPump(1000);
        return Device(engine);
    };
    // Another channel's switches are not the tuned one's.
    EXPECT_EQ(send("MA021\rLON\r").get(kLockOut), 0);
    const DeviceStatus locked = send("MA007\rLON\r");
    EXPECT_EQ(locked.get(DeviceStatus::kCurrentChannel), 7);
    EXPECT_EQ(locked.get(kLockOut), 1);
    EXPECT_EQ(locked.get(kAttenuator), 0);
    const DeviceStatus attenuated = send("MA007\rATN\r");
    EXPECT_EQ(attenuated.get(kLockOut), 1);
    EXPECT_EQ(attenuated.get(kAttenuator), 1);
    const DeviceStatus unlocked = send("MA007\rLOF\r");
    EXPECT_EQ(unlocked.get(kLockOut), 0);
    EXPECT_EQ(unlocked.get(kAttenuator), 1);
    // The scanner's keys change the radio's memory.
    Send(engine, rec::kEngineCmdScannerKey, 8);
    // FindRadio looks the radio up by its settings name, and the cast gives null if that radio is
    // of another type.
    const auto* radio = dynamic_cast<const sim::SimTrunkRadio63*>(sim::FindRadio("Tracker"));
    ASSERT_NE(radio, nullptr);
    EXPECT_TRUE(radio->Memory().channels[6].lockOut);
    EXPECT_TRUE(radio->Memory().channels[20].lockOut);
    EXPECT_FALSE(radio->Memory().channels[5].lockOut);
}

TEST_F(SimTrunkScannerTest, TheKeysShowInWhatTheScannerReports) {
    const std::uint16_t engine = CreateTracker();
    ASSERT_NE(engine, 0);
    ASSERT_TRUE(RunUntilState(engine, rec::kEngineTrunkCallActive, 2000, 10));
    auto key = [&](std::uint8_t sub) {
        Send(engine, rec::kEngineCmdScannerKey, sub);
        return Device(engine);
    };
    EXPECT_EQ(key(2).get(DeviceStatus::kScanStateCode), 3);
    EXPECT_EQ(key(7).get(DeviceStatus::kScanStateCode), 5);
    EXPECT_EQ(key(10).get(DeviceStatus::kScanStateCode), 2);
    EXPECT_EQ(key(4).get(DeviceStatus::kScanStateCode), 17);
    // Holding on a call.
    EXPECT_EQ(key(3).get(DeviceStatus::kScanStateCode), 18);
    EXPECT_EQ(key(0).get(DeviceStatus::kScanStateCode), 17);
    // Key 6 toggles: the first press sets kTrunkKeyOn and the second clears it.
    EXPECT_NE(key(6).get(DeviceStatus::kTrunkFlags) & DeviceStatus::kTrunkKeyOn, 0u);
    EXPECT_EQ(key(6).get(DeviceStatus::kTrunkFlags) & DeviceStatus::kTrunkKeyOn, 0u);
    const DeviceStatus delayed = key(23);
    EXPECT_EQ(delayed.data()[1489] | delayed.data()[1490], 1);
    Send(engine, rec::kEngineCmdPrioritySwitch, 1);
    EXPECT_NE(Device(engine).get(DeviceStatus::kTrunkFlags) & DeviceStatus::kTrunkPriority, 0u);
    // The comma operator sends key 17 and then key 8, and keeps the status from the second; that
    // status shows the attenuator and the lockout both on.
    const DeviceStatus flagged = (key(17), key(8));
    EXPECT_EQ(flagged.get(rec::Within(DeviceStatus::kCurrentParm, parm::Channel::kAttenuator)), 1);
    EXPECT_EQ(flagged.get(rec::Within(DeviceStatus::kCurrentParm, parm::kLockOut)), 1);
    EXPECT_EQ(key(19).get(rec::Within(DeviceStatus::kCurrentParm, parm::kLockOut)), 0);
}

// The patrol scanner's settings name the talkgroups it hears as digital calls and those that
// raise its alert.
TEST_F(SimTrunkScannerTest, ListedTalkgroupsAreDigitalOrAlertAndAHeldCallHoldsItsId) {
    // Re-seeding before the engine is made replaces the fixture's settings with type 99 and the
    // Digital and Alert lists.
    hb::win::ini::Seed(kSettings, "[Radios]\nRadio#1=Tracker\n"
                                  "[Tracker]\nType=99\nPort=SIM\nBusy=155475000\nSeed=3\n"
                                  "Talkgroups=100, 200\nDigital=100\nAlert=200\n");
    const std::uint16_t engine = CreateTracker();
    ASSERT_NE(engine, 0);
    // Over many calls, idle moments between them included, scanning reports no hold; then the
    // user holds on a call.
    std::set<std::uint32_t> heard;
    bool idle = false;
    std::optional<DeviceStatus> held;
    // Runs up to 200 steps of 500, and stops as soon as a held status has been captured.
    for (int step = 0; step < 200 && !held; ++step) {
        AdvanceAndPump(500);
        const DeviceStatus device = Device(engine);
        const std::uint32_t flags = device.get(DeviceStatus::kTrunkFlags);
        const UserId id = device.get(DeviceStatus::kCurrentId);
        // A status with no ID in use counts as talkgroup 0, meaning no call.
        const std::uint32_t talkgroup = id.inUse() ? id.get(UserId::kValue) : 0;
        SCOPED_TRACE(talkgroup);
        heard.insert(talkgroup);
        const bool trunking = (flags & DeviceStatus::kTrunkTrunking) != 0;
        // Between calls on the trunked channel.
        idle = idle || (trunking && talkgroup == 0);
        EXPECT_EQ(device.get(DeviceStatus::kScanStateCode), trunking ? 17 : 0);
        EXPECT_EQ((flags & DeviceStatus::kTrunkDigital) != 0, talkgroup == 100);
        EXPECT_EQ(flags & DeviceStatus::kTrunkIdHold, 0u);
        EXPECT_EQ(device.get(DeviceStatus::kAlert), talkgroup == 200 ? 1 : 0);
        EXPECT_EQ(device.get(DeviceStatus::kAlertTone), talkgroup == 200 ? 0xFF : 0);
        // The hold is sent only after both talkgroups and an idle gap have been seen, and on a
        // step that has a call, so the held status carries an ID.
        if (heard.contains(100) && heard.contains(200) && idle && talkgroup != 0) {
            Send(engine, rec::kEngineCmdScannerKey, 3);
            held = Device(engine);
        }
    }
    ASSERT_TRUE(held) << "not every kind of call was heard";
    EXPECT_EQ(held->get(DeviceStatus::kScanStateCode), 18);
    EXPECT_NE(held->get(DeviceStatus::kTrunkFlags) & DeviceStatus::kTrunkIdHold, 0u);
}

} // namespace
} // namespace hb::engine
