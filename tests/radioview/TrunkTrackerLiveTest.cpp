// The trunk-tracker panel's live text commands: an edit announced to the radio window's views
// reaches the simulated scanner as the exact lines the scanner is programmed with.
#include "platform/afx/Input.h"
#include "platform/afx/ModalScript.h"
#include "platform/engine/sim/ChannelSwitches.h"
#include "platform/engine/sim/SimRadios.h"
#include "platform/tessary/app/ObjectHint.h"
#include "platform/tessary/app/RadioGroupSettings.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/model/Bank.h"
#include "platform/tessary/model/Chan.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Range.h"
#include "platform/tessary/model/Roster.h"
#include "platform/tessary/model/UserIdEntry.h"
#include "programming/RadioSettingsRecord.h"
#include "tests/radioview/TrunkPanelTest.h"

#include <string>
#include <vector>

namespace hb::radioview::test {
namespace {

using hb::engine::EngineSim;

// Drives the trunk-tracker panel's live edits. A roster object is edited, UpdateAllViews announces
// it with a numeric hint, and the raw commands the simulated scanner received are read from the
// engine journal. Every test clears the document's modified mark at the end so teardown starts
// from an unmodified document.
class TrunkLiveTest : public TrunkPanelTest {
protected:
    CRosterDoc& Doc() const { return *DYNAMIC_DOWNCAST(CRosterDoc, view->GetDocument()); }
    Group& TheGroup() const {
        // The first roster entry is taken to be a Group. The banks and the settings record below
        // all live in it.
        return *dynamic_cast<Group*>(Doc().GetRoster()->entries().front()->object());
    }
    Bank& NewBank(std::uint16_t number) {
        Bank& bank = TheGroup().addBank(std::make_unique<Bank>());
        bank.number = number;
        return bank;
    }
    // The raw lines an edit of `object` announced with `hint` sends, one string a call.
    std::vector<std::string> Edit(Object& object, LPARAM hint) {
        // The journal is cleared first, so only the commands caused by this one announcement are
        // returned.
        EngineSim::ClearJournal();
        CObjectHint announced(&object);
        Doc().UpdateAllViews(nullptr, hint, &announced);
        std::vector<std::string> sent;
        for (const auto& call : EngineSim::Calls("scan_device_raw_command")) {
            sent.push_back(call.text);
        }
        return sent;
    }
    using Lines = std::vector<std::string>;
};

TEST_F(TrunkLiveTest, AChannelsEditsGoOutAsItsProgrammingLines) {
    ASSERT_NE(Open(63), nullptr);
    Bank& bank = NewBank(1);
    Chan& channel = bank.addMember(std::make_unique<Chan>());
    parm record = channel.record();
    record.set(parm::kMemoryChannel, 7);
    record.set(parm::kFrequency, 150'000'000);
    record.set(parm::Channel::kTone, 671);
    record.set(parm::kMode, 2);
    record.set(parm::Channel::kDelay, -1);
    record.set(parm::kStep, 12'500);
    channel.SetParm(record);
    channel.setName("County Fire");
    // The memory number goes as three digits and the frequency as eight digits of hundreds of
    // hertz. 150'000'000 / 100 = 1500000, which gives "01500000".
    EXPECT_EQ(Edit(channel, 1001), Lines{"MA007\rST 5K\rPM007 01500000\r"});
    // An unknown tone goes as position 0.
    EXPECT_EQ(Edit(channel, 1003), Lines{"MA007\rCS000\r"});
    EXPECT_EQ(Edit(channel, 1005), Lines{"MA007\rRM WFM\r"});
    EXPECT_EQ(Edit(channel, 1017), Lines{"MA007\rDLN +-\r"});
    EXPECT_EQ(Edit(channel, 1021), Lines{"MA007\rST 12.5K\r"});
    // The name is padded to sixteen characters: "County Fire" is eleven, followed by five blanks.
    EXPECT_EQ(Edit(channel, 1100), Lines{"TA C 007 County Fire     \r"});

    record.set(parm::Channel::kTrunkWord, parm::Channel::kTrunkFrequency);
    record.set(parm::kFrequency, 851'062'500);
    record.set(parm::Channel::kTone, 0x8000 | 670);
    record.set(parm::Channel::kToneOption, parm::Channel::kToneOptionSuffixL);
    record.set(parm::Channel::kAttenuator, 1);
    record.set(parm::Channel::kFlags, parm::Channel::kFlagBankAssign);
    channel.SetParm(record);
    channel.setLockOut(1);
    // 2500 by 5000 and by 7500, 0 by 12500.
    EXPECT_EQ(Edit(channel, 1035), Lines{"MA007\rST 12.5K\rPM007T08510625\r"});
    EXPECT_EQ(Edit(channel, 1003), Lines{"MA007\rCS001L\r"});
    EXPECT_EQ(Edit(channel, 1008), Lines{"MA007\rATN\r"});
    EXPECT_EQ(Edit(channel, 1018), Lines{"MA007\rLON\r"});
    EXPECT_EQ(Edit(channel, 1019), Lines{"MA007\rARF\r"});
    // The bank-assign flag is sent as BAN here. In the thousand-channel test, a channel without it
    // gets BAF.
    EXPECT_EQ(Edit(channel, 1040), Lines{"BAN C 007\r"});
    // A hint these commands do not know sends nothing.
    EXPECT_TRUE(Edit(channel, 1002).empty());
    Doc().SetModifiedFlag(FALSE);
}

TEST_F(TrunkLiveTest, TheBanksPriorityChannelComesFromTheSettingsRecordForBanksOneToTen) {
    ASSERT_NE(Open(63), nullptr);
    Bank& third = NewBank(3);
    Chan& channel = third.addMember(std::make_unique<Chan>());
    RadioSettingsRecord::Fetch(TheGroup().records()).SetPriorityChannel(3, 101);
    // The priority line names the bank by letter: bank 1 is A, so bank 3 is C, followed by the
    // channel 101.
    EXPECT_EQ(Edit(channel, 1101), Lines{"PC C101\r"});
    Bank& eleventh = NewBank(11);
    Chan& outside = eleventh.addMember(std::make_unique<Chan>());
    // Bank 11 lies past the ten banks the settings record holds, so the same hint sends nothing.
    EXPECT_TRUE(Edit(outside, 1101).empty());
    Doc().SetModifiedFlag(FALSE);
}

TEST_F(TrunkLiveTest, AnIdEntryIsNamedByItsGroupLetterAndDigit) {
    ASSERT_NE(Open(63), nullptr);
    Bank& bank = NewBank(1);
    bank.trunkType = 2;
    for (int i = 0; i < 10; ++i) {
        bank.addUserId(std::make_unique<UserIdEntry>());
    }
    UserIdEntry& tenth = *bank.userIds()[9];
    tenth.id().set(hb::records::UserId::kKind, 2);
    tenth.id().set(hb::records::UserId::kValue, 4512);
    tenth.setName("Tenth");
    // The tenth of ten entries takes the digit 0 after the bank's letter A, as channel 1000 takes
    // 000. The value 4512 goes as six digits, "004512".
    EXPECT_EQ(Edit(tenth, 1003), Lines{"TG A A0 004512\r"});
    EXPECT_EQ(Edit(tenth, 1100), Lines{"TA I A A0 Tenth           \r"});
    EXPECT_EQ(Edit(tenth, 1040), Lines{"BAF I A A0\r"});
    // The first entry with this hint sends only a key sequence, compared here as a whole.
    EXPECT_EQ(Edit(*bank.userIds()[0], 1019),
              Lines{"KEY11\rKEY02 3\rKEY02 1\rKEY02 5\rKEY02 1\rKEY03\rKEY02 1\rKEY04\r"
                    "KEY02 3\rKEY02 2\rKEY04\rKEY01\r"});
    Doc().SetModifiedFlag(FALSE);
}

TEST_F(TrunkLiveTest, ReversedLimitsAreSwappedAndAnUnsetLimitSendsNothing) {
    ASSERT_NE(Open(63), nullptr);
    Bank& bank = NewBank(1);
    auto owned = std::make_unique<Range>();
    Range& range = *owned;
    bank.addMember(std::move(owned));
    parm record = range.record();
    record.set(parm::kMemoryChannel, 2);
    range.SetParm(record);
    range.setLimits(160'000'000, 150'000'000, 12'500);
    // The limits were given upper first, so they are swapped before sending. The range's memory 2
    // appears as the letter B, and 150'000'000 / 100 gives "01500000".
    EXPECT_EQ(Edit(range, 1022), Lines{"LL01500000 B\r"});
    EXPECT_EQ(range.lower(), 150'000'000u);
    EXPECT_EQ(range.upper(), 160'000'000u);
    EXPECT_EQ(Edit(range, 1023), Lines{"LU01600000 B\r"});
    range.setLimits(0, 150'000'000, 12'500);
    // A lower limit of 0 counts as unset, so nothing is sent and the stored limits stay unswapped.
    EXPECT_TRUE(Edit(range, 1022).empty());
    EXPECT_EQ(range.lower(), 0u);
    EXPECT_EQ(range.upper(), 150'000'000u);
    // Even with the lower limit unset, this hint still sends a key sequence.
    EXPECT_EQ(Edit(range, 1021),
              Lines{"KEY11\rKEY02 4\rKEY02 1\rKEY02 2\rKEY02 2\rKEY02 4\rKEY01\r"});
    Doc().SetModifiedFlag(FALSE);
}

TEST_F(TrunkLiveTest, ATypeTwoBankSendsItsBandPlansFromTheSettingsRecord) {
    ASSERT_NE(Open(63), nullptr);
    Bank& bank = NewBank(1);
    bank.trunkType = 2;
    bank.trunkFlags = 0x20 | 0x40;
    RadioSettingsRecord settings = RadioSettingsRecord::Fetch(TheGroup().records());
    settings.SetPlanBase(1, 1, 851'012'500);
    settings.SetPlanSpacing(1, 1, 25'000);
    settings.SetPlanOffset(1, 1, 380);
    settings.SetPlanBase(1, 3, 866'000'000);
    settings.SetPlanSpacing(1, 3, 12'500);
    settings.SetPlanOffset(1, 3, 7);
    settings.Set(RadioSettingsRecord::BankByte::kIrSetting, 1, 2);
    settings.Set(RadioSettingsRecord::BankByte::kTcSetting, 1, 4);
    // Each string is one raw call, so this edit makes three calls. Plan 1 goes as base 851'012'500
    // / 100, spacing 25'000 / 100 and offset 380. Plan 2 was never set and goes with a base of
    // zeros. Plan 3 goes as 08660000, 0125 and 007.
    EXPECT_EQ(Edit(bank, 1036), (Lines{"MA001\rTR A 5 08510125 0250 380 1\r"
                                       "TR A 5 00000000 0500 380 2\r"
                                       "TR A 5 08660000 0125 007 3\rTBN A\r",
                                       "IRY A\r", "TCN A P4\r"}));
    // An IR setting without a letter sends no IR line.
    settings.Set(RadioSettingsRecord::BankByte::kIrSetting, 1, 3);
    bank.trunkType = 1;
    bank.fleetMap = {1, 2, 3, 4, 5, 6, 7, 15};
    // With trunk type 1 the band plans give way to the fleet map, one FB line for each of its
    // eight entries with a two-digit value. IR setting 3 now sends no IR line.
    EXPECT_EQ(Edit(bank, 27742),
              (Lines{"MA001\rTR A 1\rTBN A\r",
                     "FB A 0 01\rFB A 1 02\rFB A 2 03\rFB A 3 04\rFB A 4 05\rFB A 5 06\r"
                     "FB A 6 07\rFB A 7 15\r",
                     "TCN A P4\r"}));
    bank.trunkType = 4;
    // Types 4 and 0 send only the memory and the trunk on/off line, TBN for type 4 and TBF for
    // type 0.
    EXPECT_EQ(Edit(bank, 1036), (Lines{"MA001\rTBN A\r"}));
    bank.trunkType = 0;
    EXPECT_EQ(Edit(bank, 1036), (Lines{"MA001\rTBF A\r"}));
    Doc().SetModifiedFlag(FALSE);
}

TEST_F(TrunkLiveTest, ABankPastTheRecordsTenSendsNothingReadFromIt) {
    ASSERT_NE(Open(43), nullptr);
    Bank& bank = NewBank(11);
    bank.trunkType = 2;
    bank.trunkFlags = 0x20;
    // With model 43, bank 11 is letter K and memory 501. Since the bank lies outside the settings
    // record, no band plan or IR/TC line is sent.
    EXPECT_EQ(Edit(bank, 1036), Lines{"MA501\rTBN K\r"});
    // A bank with no name still takes sixteen blanks after its letter.
    EXPECT_EQ(Edit(bank, 1100), Lines{"TA B K                 \r"});
    Doc().SetModifiedFlag(FALSE);
}

// A name from a file may hold a carriage return that would start another command; a channel's
// name is the one the group window edits, in its record.
TEST_F(TrunkLiveTest, ANameGoesOutWithBlanksForItsControlCharacters) {
    ASSERT_NE(Open(63), nullptr);
    Bank& bank = NewBank(1);
    bank.setName("North\rAC");
    Chan& channel = bank.addMember(std::make_unique<Chan>());
    parm record = channel.record();
    record.set(parm::kMemoryChannel, 7);
    record.setText(parm::kName, "Police\rAC");
    channel.SetParm(record);
    channel.setName("Old name");
    auto owned = std::make_unique<Range>();
    Range& range = *owned;
    bank.addMember(std::move(owned));
    range.setName("Air\nAC\x7f");
    record = range.record();
    record.set(parm::kMemoryChannel, 2);
    range.SetParm(record);
    // The channel's name comes from its record, not from setName, and its carriage return is sent
    // as a blank.
    EXPECT_EQ(Edit(channel, 1100), Lines{"TA C 007 Police AC       \r"});
    EXPECT_EQ(Edit(bank, 1100), Lines{"TA B A North AC        \r"});
    // A line feed and a DEL are each sent as one blank. "Air AC" is six characters, and ten more
    // blanks make it sixteen.
    EXPECT_EQ(Edit(range, 1100), Lines{"TA S B Air AC" + std::string(10, ' ') + "\r"});
    Doc().SetModifiedFlag(FALSE);
}

// The settings record is no object: its edit sends the scanner nothing, marks the group and the
// document changed, and reaches the panel's base view.
TEST_F(TrunkLiveTest, AChangeOfTheSettingsRecordMarksTheGroupAndReachesTheBaseView) {
    ASSERT_NE(Open(63), nullptr);
    NewBank(1);
    // The modal script answers the settings dialog that the command below is expected to open. It
    // clicks the LM button and then OK.
    hb::afx::SetModalScript("CRadioGroupSettings", [](CDialog& dialog) {
        ::SendMessage(::GetDlgItem(dialog.m_hWnd, CRadioGroupSettings::IDC_LM), BM_CLICK, 0, 0);
        hb::afx::ClickButton(dialog.m_hWnd, IDOK);
    });
    TheGroup().clearChanged();
    Doc().SetModifiedFlag(FALSE);
    // The clock is moved on first, so the tick compared at the end can only match an update made
    // by this command.
    AdvanceAndPump(5000);
    EngineSim::ClearJournal();
    RadioWindow()->SendMessage(WM_COMMAND, 27139);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(TheGroup().isChanged());
    // The base view stamps the current tick when it is reached, so equality shows the update
    // happened during the command.
    EXPECT_EQ(view->m_updateTick, GetTickCount());
    EXPECT_TRUE(EngineSim::Calls("scan_device_raw_command").empty());
    Doc().SetModifiedFlag(FALSE);
}

// Every scanner of a thousand channels names memory 1000 by the three digits 000.
class ThousandChannelLiveTest : public TrunkLiveTest, public ::testing::WithParamInterface<int> {};

TEST_P(ThousandChannelLiveTest, AnEditOfChannelThousandGoesToMemoryThousand) {
    ASSERT_NE(Open(GetParam()), nullptr);
    Bank& bank = NewBank(10);
    Chan& channel = bank.addMember(std::make_unique<Chan>());
    parm record = channel.record();
    record.set(parm::kMemoryChannel, 1000);
    record.set(parm::kFrequency, 460'125'000);
    channel.SetParm(record);
    channel.setName("Last");
    channel.setLockOut(1);
    // Memory 1000 goes out as the three digits 000 in every command below.
    EXPECT_EQ(Edit(channel, 1018), Lines{"MA000\rLON\r"});
    EXPECT_EQ(Edit(channel, 1001), Lines{"MA000\rST 5K\rPM000 04601250\r"});
    EXPECT_EQ(Edit(channel, 1100), Lines{"TA C 000 Last            \r"});
    EXPECT_EQ(Edit(channel, 1040), Lines{"BAF C 000\r"});
    RadioSettingsRecord::Fetch(TheGroup().records()).SetPriorityChannel(10, 1000);
    // Bank 10 is letter J.
    EXPECT_EQ(Edit(channel, 1101), Lines{"PC J000\r"});
    Doc().SetModifiedFlag(FALSE);
}

// Each of the models 43, 45, 51, 71, 90 and 92 runs the same test with memory 1000.
INSTANTIATE_TEST_SUITE_P(ThousandChannels, ThousandChannelLiveTest,
                         ::testing::Values(43, 45, 51, 71, 90, 92));

TEST_F(TrunkLiveTest, ALockOutOfChannelThousandReachesTheScannersMemoryThousand) {
    ASSERT_NE(Open(71), nullptr);
    Bank& bank = NewBank(10);
    Chan& channel = bank.addMember(std::make_unique<Chan>());
    parm record = channel.record();
    record.set(parm::kMemoryChannel, 1000);
    channel.SetParm(record);
    channel.setLockOut(1);
    Edit(channel, 1018);
    auto* memory =
        dynamic_cast<hb::engine::sim::ChannelSwitches*>(hb::engine::sim::FindRadio(kSection));
    ASSERT_NE(memory, nullptr);
    // The command reaches the simulated scanner asynchronously, so the clock is moved in 100 ms
    // steps for up to five seconds until the lock-out shows.
    for (int ms = 0; ms < 5'000 && memory->SwitchesOf(1000).lockOut == 0; ms += 100) {
        AdvanceAndPump(100);
    }
    EXPECT_EQ(memory->SwitchesOf(1000).lockOut, 1);
    // Memory 100 must stay unlocked. This shows "000" landed on memory 1000 and on no other
    // memory.
    EXPECT_EQ(memory->SwitchesOf(100).lockOut, 0);
    Doc().SetModifiedFlag(FALSE);
}

} // namespace
} // namespace hb::radioview::test
