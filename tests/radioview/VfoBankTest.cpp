/*
 * Tests VfoBank, which holds a manual VFO at index 0 and button VFOs from 1, tracks which one is
 * active and whether it was chosen while scanning, and remembers the record last sent (Working)
 * and the last one refused. Each test builds a fresh bank, selects or fills records, then checks
 * the active index, the copied or cleared fields and the boolean answers. Selection comes first,
 * since Release, ResumesScanning and CopyActiveInto all depend on which VFO is active.
 */
#include "radioview/VfoBank.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace {

using hb::radioview::VfoBank;

// Channel 0 and an empty name are the defaults; the tuned-away cases use channel 0 to mean a
// record with no channel.
parm Record(std::uint32_t hz, std::uint32_t channel = 0, std::string_view name = "") {
    parm record;
    record.set(parm::kFrequency, hz);
    record.set(parm::kObjectHandle, channel);
    record.setText(parm::kName, name);
    return record;
}

// TakeIntoManual writes the shown record into VFO 0 and makes it active even though VFO 3 was
// selected, but VFO 0 keeps its own step: 12'500 survives although the record brings 5000.
TEST(VfoBankTest, TheManualVfoTakesARecordButKeepsItsOwnStep) {
    VfoBank bank;
    bank.Record(0).set(parm::kStep, 12'500);
    bank.Select(3, false);
    parm shown = Record(146'520'000, 7, "Calling");
    shown.set(parm::kStep, 5000);
    bank.TakeIntoManual(shown);
    EXPECT_EQ(bank.ActiveIndex(), 0);
    EXPECT_EQ(bank.Active().get(parm::kFrequency), 146'520'000u);
    EXPECT_EQ(bank.Active().get(parm::kObjectHandle), 7u);
    EXPECT_EQ(bank.Active().get(parm::kStep), 12'500u);
}

// One release scenario: VFO 2 is always selected first, with or without the scanning flag.
struct ReleaseCase {
    const char* name;
    bool fromScanning;
    // The VFO released after VFO 2 was selected.
    std::uint8_t released;
    // What ResumesScanning answers for the released VFO before the release.
    bool resumes;
};

class VfoBankReleaseTest : public ::testing::TestWithParam<ReleaseCase> {};

// ResumesScanning is true only for the active VFO, and only when it was selected with the scanning
// flag; after Release the manual VFO is active again and the answer is false for every case.
TEST_P(VfoBankReleaseTest, OnlyTheActiveVfoChosenWhileScanningResumesScanning) {
    VfoBank bank;
    bank.Select(2, GetParam().fromScanning);
    EXPECT_EQ(bank.ActiveIndex(), 2);
    EXPECT_EQ(bank.ResumesScanning(GetParam().released), GetParam().resumes);
    bank.Release(GetParam().released);
    EXPECT_EQ(bank.ActiveIndex(), 0);
    EXPECT_FALSE(bank.ResumesScanning(GetParam().released));
}

// Releasing VFO 4 while VFO 2 is active shows that the scanning flag belongs to the selected VFO
// alone.
INSTANTIATE_TEST_SUITE_P(Selections, VfoBankReleaseTest,
                         ::testing::Values(ReleaseCase{"ChosenWhileScanning", true, 2, true},
                                           ReleaseCase{"ChosenWhileTuning", false, 2, false},
                                           ReleaseCase{"AnotherVfo", true, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A second Select of the same VFO without the scanning flag overwrites the flag, so releasing it
// later does not resume scanning.
TEST(VfoBankTest, ChoosingAVfoAgainWhileTuningForgetsItInterruptedScanning) {
    VfoBank bank;
    bank.Select(5, true);
    EXPECT_TRUE(bank.EnteredFromScanning(5));
    bank.Select(5, false);
    EXPECT_FALSE(bank.EnteredFromScanning(5));
    EXPECT_FALSE(bank.ResumesScanning(5));
}

struct CopyCase {
    const char* name;
    std::uint8_t target;
    bool copied;
};

class VfoBankCopyTest : public ::testing::TestWithParam<CopyCase> {};

// With VFO 1 active, CopyActiveInto copies the record and its info text into buttons 3 and 5 and
// returns true; target 0 (the manual VFO) and target 6 (beyond the buttons) return false. VFO 0's
// frequency stays 0 in every case, so no copy reaches the manual VFO.
TEST_P(VfoBankCopyTest, TheActiveVfoCopiesIntoTheVButtonsOnly) {
    VfoBank bank;
    bank.Select(1, false);
    bank.Active() = Record(462'562'500, 0, "FRS 1");
    bank.ActiveInfo() = "Family radio";
    EXPECT_EQ(bank.CopyActiveInto(GetParam().target), GetParam().copied);
    if (GetParam().copied) {
        EXPECT_EQ(bank.Record(GetParam().target).get(parm::kFrequency), 462'562'500u);
        EXPECT_EQ(bank.Info(GetParam().target), "Family radio");
    }
    EXPECT_EQ(bank.Record(0).get(parm::kFrequency), 0u);
}

INSTANTIATE_TEST_SUITE_P(Targets, VfoBankCopyTest,
                         ::testing::Values(CopyCase{"V3", 3, true}, CopyCase{"V5", 5, true},
                                           CopyCase{"ManualVfo", 0, false},
                                           CopyCase{"PastTheButtons", 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// workingChannel is the channel of the record sent to the radio; activeChannel and activeHz
// describe the record now shown.
struct TunedAwayCase {
    const char* name;
    std::uint32_t workingChannel;
    std::uint32_t activeChannel;
    std::uint32_t activeHz;
    bool forgets;
};

class VfoBankTunedAwayTest : public ::testing::TestWithParam<TunedAwayCase> {};

// LeaveChannelTunedAway clears the channel, blanks the name and empties the info only when the
// active record still carries the working record's nonzero channel but a different frequency
// (155.355 MHz against 155.34 MHz). The same frequency, channel 0, or another channel (4 against
// 9) keeps everything. The frequency is never touched.
TEST_P(VfoBankTunedAwayTest, ARecordTunedOffItsChannelForgetsTheChannelAndItsName) {
    VfoBank bank;
    bank.Sent(Record(155'340'000, GetParam().workingChannel, "Dispatch"));
    bank.Active() = Record(GetParam().activeHz, GetParam().activeChannel, "Dispatch");
    bank.ActiveInfo() = "Dispatch";
    EXPECT_EQ(bank.LeaveChannelTunedAway(), GetParam().forgets);
    const bool forgotten = GetParam().forgets;
    EXPECT_EQ(bank.Active().get(parm::kObjectHandle), forgotten ? 0u : GetParam().activeChannel);
    // The name field is blank-padded to its 16 characters.
    EXPECT_EQ(bank.Active().text(parm::kName), forgotten ? "                " : "Dispatch        ");
    EXPECT_EQ(bank.ActiveInfo(), forgotten ? "" : "Dispatch");
    EXPECT_EQ(bank.Active().get(parm::kFrequency), GetParam().activeHz);
}

INSTANTIATE_TEST_SUITE_P(
    Records, VfoBankTunedAwayTest,
    ::testing::Values(TunedAwayCase{"TunedAway", 9, 9, 155'355'000, true},
                      TunedAwayCase{"StillOnTheChannel", 9, 9, 155'340'000, false},
                      TunedAwayCase{"WorkingRecordNoChannel", 0, 0, 155'355'000, false},
                      TunedAwayCase{"AnotherChannel", 9, 4, 155'355'000, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Refused returns true, meaning beep, only for a record that differs from the last one refused;
// repeating it returns false. Sending a record resets this, so the record refused just before
// beeps again.
TEST(VfoBankTest, ARefusedRecordBeepsOnceUntilAnotherIsRefusedOrOneIsTaken) {
    VfoBank bank;
    const parm first = Record(146'520'000);
    const parm second = Record(146'540'000);
    EXPECT_TRUE(bank.Refused(first));
    EXPECT_FALSE(bank.Refused(first));
    EXPECT_TRUE(bank.Refused(second));
    EXPECT_FALSE(bank.Refused(second));
    bank.Sent(first);
    EXPECT_EQ(bank.Working(), first);
    EXPECT_TRUE(bank.Refused(second));
}

} // namespace
