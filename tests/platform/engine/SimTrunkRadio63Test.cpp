// The simulated trunk-tracking scanner of types 63 to 92 and the decoder of its replies: what is
// written is kept and answered at the positions the readers take, the menus by model code, and
// the device status the replies fill.
#include "platform/engine/sim/SimTrunkRadio63.h"

#include "platform/engine/device/ReplyDecoder.h"
#include "platform/records/DeviceStatus.h"
#include "tests/platform/engine/DecodedLines.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace hb::engine {
namespace {

using hb::records::DeviceStatus;
using hb::records::Parm;
using Radio = sim::SimTrunkRadio63;
using Lines = std::array<std::string, 4>;

// Type 63 is model code 4, 64 code 5, 91 code 6 and 92 code 7; 89 is code 6 with variant 1.
class SimTrunkRadio63Test : public ::testing::Test {
protected:
    // Each line to the radio, the last reply decoded into the status.
    std::optional<std::string> Send(Radio& radio, std::initializer_list<const char*> lines) {
        // Passes the lines through SendDecoded with this fixture's decoder and status, so Record()
        // afterwards reads whatever the last reply set; an empty optional stands for a line the
        // radio gave no answer to, as the MA501 check relies on.
        return SendDecoded(radio, *decoder, status, lines);
    }
    // Returns the record by value, so the copy reflects only the replies decoded so far; read it
    // again after each Decode or Send.
    Parm Record() const { return status.get(DeviceStatus::kCurrentParm); }
    // Builds an expected display line: a highlighted entry is padded with spaces out to
    // kHighlightColumn and then marked with a '*'; a text longer than that column would be cut
    // back to it by resize.
    static std::string Line(const std::string& text, bool highlighted) {
        std::string line = text;
        if (highlighted) {
            line.resize(DeviceStatus::kHighlightColumn, ' ');
            line += '*';
        }
        return line;
    }

    // Made once for type 63 and used with every radio in these tests, whatever type that radio is
    // given; the first test asserts it is not null.
    std::unique_ptr<ReplyDecoder> decoder = MakeReplyDecoder(63);
    // One status takes every decoded reply of a test, so a field keeps the value of the last reply
    // that wrote it.
    DeviceStatus status;
};

TEST_F(SimTrunkRadio63Test, ChannelWordsReadBackByTheTableTheyWentOutBy) {
    ASSERT_NE(decoder, nullptr);
    const std::pair<const char*, std::uint32_t> steps[] = {
        {"ST 5K", 5'000},   {"ST 6.25K", 6'250},  {"ST 7.5K", 7'500},
        {"ST 10K", 10'000}, {"ST 12.5K", 12'500}, {"ST 25K", 25'000},
        {"ST 50K", 50'000}, {"ST 100K", 100'000}, {"ST A", 0}};
    // Every reply is decoded into the same status, so each row replaces the step left by the row
    // before and is checked on its own value.
    for (const auto& [reply, step] : steps) {
        decoder->Decode(reply, status);
        EXPECT_EQ(Record().get(Parm::kStep), step) << reply;
    }
    // A word the table lacks leaves the step.
    decoder->Decode("ST 9K", status);
    // The step is still 0 from the "ST A" row, so this check shows the unknown word left that
    // value untouched.
    EXPECT_EQ(Record().get(Parm::kStep), 0u);
    // The decoder's mode numbers do not follow the order of the words: "RM NFM" gives 11, and
    // plain "RM FM" gives 0.
    const std::pair<const char*, std::uint8_t> modes[] = {
        {"RM AM", 1}, {"RM WFM", 2}, {"RM NFM", 11}, {"RM FM", 0}};
    for (const auto& [reply, mode] : modes) {
        decoder->Decode(reply, status);
        EXPECT_EQ(Record().get(Parm::kMode), mode) << reply;
    }
    // Positive delays are recorded in thousands ("+1" gives 1000), negative ones as their plain
    // number ("-5" gives -5), "+-" as -1, "DLF" as 0 and a bare "DLN" as 2000.
    const std::pair<const char*, std::int16_t> delays[] = {
        {"DLN +1", 1000}, {"DLN +2", 2000}, {"DLN +4", 4000}, {"DLN +-", -1}, {"DLN -2", -2},
        {"DLN -5", -5},   {"DLN -10", -10}, {"DLF", 0},       {"DLN", 2000}};
    for (const auto& [reply, delay] : delays) {
        decoder->Decode(reply, status);
        EXPECT_EQ(Record().get(Parm::Channel::kDelay), delay) << reply;
    }
    // "CS008" decodes to tone 885 with squelch kind 4 and no option; in "CS039L" the trailing L
    // selects the DCS kind with the L option, and the tone is 19.
    decoder->Decode("CS008", status);
    EXPECT_EQ(Record().tone(), 885u);
    EXPECT_EQ(Record().get(Parm::Channel::kSquelchKind), 4);
    EXPECT_EQ(Record().get(Parm::Channel::kToneOption), 0);
    decoder->Decode("CS039L", status);
    EXPECT_EQ(Record().tone(), 19u);
    EXPECT_EQ(Record().get(Parm::Channel::kSquelchKind), Parm::Channel::kSquelchKindDcs);
    EXPECT_EQ(Record().get(Parm::Channel::kToneOption), Parm::Channel::kToneOptionSuffixL);
    decoder->Decode("CS000", status);
    EXPECT_EQ(Record().get(Parm::kModelWords, 0), 0u);
    EXPECT_EQ(Record().get(Parm::kModelWords, 2), 0u);
    // The erase takes its time; other lines the section's limit.
    EXPECT_EQ(decoder->ReplyLimit("AC\r"), 25'000);
    EXPECT_EQ(decoder->ReplyLimit("MA001\r"), std::nullopt);
}

TEST_F(SimTrunkRadio63Test, AMemoryIsKeptAsWrittenAndAnsweredWhole) {
    Radio radio(91);
    // The setting lines after PM005 land in memory 5, as the MA005 reply shows; "T08510125" is
    // read as 08510125 × 100 = 851,012,500 with the trunk word kTrunkFrequency, and MA006 then
    // selects a memory left empty for later checks.
    Send(radio, {"PM005T08510125", "ST 12.5K", "LON", "DLN +4", "ATN", "ARN", "RM NFM", "CS039L",
                 "TA C 005 Dispatch", "BAN C 005", "MA006"});
    // The reply lists the settings in a fixed order, not the order they were written in, and step
    // and mode lose the space they were written with.
    EXPECT_EQ(Send(radio, {"MA005"}), "MA005T08510125 LON ATN ARN ST12.5K RMNFM DLN+4 CS039L BAN");
    const Parm whole = Record();
    EXPECT_EQ(whole.get(Parm::kMemoryChannel), 5);
    EXPECT_EQ(whole.get(Parm::kFrequency), 851'012'500u);
    EXPECT_EQ(whole.get(Parm::Channel::kTrunkWord), Parm::Channel::kTrunkFrequency);
    // A switch that is on reads 0xFF for the lockout and the marker, but 1 for the attenuator.
    EXPECT_EQ(whole.get(Parm::kLockOut), 0xFF);
    EXPECT_EQ(whole.get(Parm::Channel::kAttenuator), 1);
    EXPECT_EQ(whole.get(Parm::Channel::kMarker), 0xFF);
    EXPECT_EQ(whole.get(Parm::kStep), 12'500u);
    EXPECT_EQ(whole.get(Parm::kMode), 11);
    EXPECT_EQ(whole.get(Parm::Channel::kDelay), 4000);
    EXPECT_EQ(whole.tone(), 19u);
    EXPECT_EQ(whole.get(Parm::Channel::kFlags), Parm::Channel::kFlagBankAssign);
    // Names come back padded with spaces to 16 characters: "Dispatch" is 8 letters followed by 8
    // spaces.
    EXPECT_EQ(Send(radio, {"TA C 005"}), "TA C 005 Dispatch        ");
    EXPECT_EQ(Record().text(Parm::kName), "Dispatch        ");
    EXPECT_EQ(Send(radio, {"BA C 005"}), "BA C 005 N T");

    // An empty memory is answered as such, and a channel never named with the placeholder.
    EXPECT_EQ(Send(radio, {"MA006"}), "MA006 00000000 LOF ATF ARF STA RMFM DLF CS000 BAF");
    EXPECT_EQ(Record().get(Parm::kFrequency), 0u);
    EXPECT_EQ(Record().get(Parm::kLockOut), 0);
    // value_or turns a missing reply into an empty string, so at() fails the test instead of
    // reading out of range.
    const std::string unnamed = Send(radio, {"TA C 006"}).value_or("");
    EXPECT_EQ(unnamed.substr(9, 3), "RID");
    EXPECT_EQ(static_cast<std::uint8_t>(unnamed.at(12)), 0x8C);
    EXPECT_EQ(static_cast<std::uint8_t>(unnamed.at(19)), 0x8D);

    // Three digits name memory 1000 as 000; a memory past the radio's is not answered.
    Radio thousand(92);
    EXPECT_EQ(Send(thousand, {"PM000 04060000"}), "OK");
    EXPECT_TRUE(Send(thousand, {"MA000"}).value_or("").starts_with("MA000 04060000"));
    // The radio here is type 91, and memory 501 lies past what it holds, so the radio gives no
    // reply at all rather than NG.
    EXPECT_EQ(Send(radio, {"MA501"}), std::nullopt);
    // After AC, memory 5, which was written above, reads back with an empty frequency.
    EXPECT_EQ(Send(radio, {"AC"}), "OK");
    EXPECT_TRUE(Send(radio, {"MA005"}).value_or("").starts_with("MA005 00000000"));
}

TEST_F(SimTrunkRadio63Test, BankAndIdSettingsAreAnsweredWhereTheReadersLook) {
    Radio radio(91);
    // Trunking off answers code 0; "TR A 1" (Type I) answers code 2.
    Send(radio, {"TR A 1"});
    EXPECT_EQ(Send(radio, {"TB A"}), "TB A 0");
    // Once TBN has turned trunking on for bank A, the TB reply decodes into kTrunkTypeCode.
    Send(radio, {"TBN A", "TB A"});
    EXPECT_EQ(status.get(DeviceStatus::kTrunkTypeCode), 2);
    // TR with a base, a spacing and an offset sets type 4 and fills bank B's first band plan,
    // which BC B1 reads back, while plan 2 stays at zeros.
    Send(radio, {"TR B 4 08510125 0125 380 1", "TBN B", "TB B"});
    EXPECT_EQ(status.get(DeviceStatus::kTrunkTypeCode), 4);
    EXPECT_EQ(Send(radio, {"BC B1"}), "BC B1 08510125 0125 380");
    EXPECT_EQ(Send(radio, {"BC B2"}), "BC B2 00000000 0000 000");
    // FB, IR, EA and TC each write a bank setting, and the matching read answers it in the form it
    // was written.
    EXPECT_EQ(Send(radio, {"FB A 3 12", "FB A 3"}), "FB A 3 12");
    EXPECT_EQ(Send(radio, {"IRY A", "IR A"}), "IRY A");
    EXPECT_EQ(Send(radio, {"EAN A", "EA A"}), "EAN A");
    // Only the TCN word and the 3 at column 8 of the reply are checked.
    const std::string tc = Send(radio, {"TCN A P3", "TC A"}).value_or("");
    EXPECT_EQ(tc.substr(0, 3), "TCN");
    EXPECT_EQ(tc.at(8), '3');
    EXPECT_EQ(Send(radio, {"TCF A", "TC A"}), "TCF A");
    // The 101 stored for bank A by PC is decoded from the reply into the record's memory channel.
    Send(radio, {"PC A101", "PC A"});
    EXPECT_EQ(Record().get(Parm::kMemoryChannel), 101);
    EXPECT_EQ(Send(radio, {"TA B A Fire", "TA B A"}), "TA B A Fire            ");
    EXPECT_EQ(Record().text(Parm::kName), "Fire            ");

    // An ID slot that was never written, such as A2, answers with six dashes.
    EXPECT_EQ(Send(radio, {"TG A A0 206-05", "TG A A0"}), "TG A A0 206-05");
    EXPECT_EQ(Send(radio, {"TG A A2"}), "TG A A2 ------");
    // ID names are padded to 16 characters, like channel names.
    EXPECT_EQ(Send(radio, {"TA I A A0 Chief", "TA I A A0"}), "TA I A A0 Chief           ");
    EXPECT_EQ(Record().text(Parm::kName), "Chief           ");
    Send(radio, {"BAN I A A0", "BA I A A0"});
    EXPECT_EQ(Record().get(Parm::Channel::kFlags), Parm::Channel::kFlagBankAssign);
    Send(radio, {"TA L A J Roster", "TA L A J"});
    EXPECT_EQ(Record().text(Parm::kName), "Roster          ");
    // The ID written to slot A0 is kept at index 9 of bank 0's ids.
    EXPECT_EQ(radio.Memory().banks[0].ids[9].text, "206-05");

    // What the model code lacks is not answered.
    Radio code4(63);
    // Type 63 is model code 4, so BC gets no reply.
    EXPECT_EQ(Send(code4, {"BC B1"}), std::nullopt);
    // Send returns the last reply; ARN is not answered on this code, so the result is empty even
    // though MA001 is valid.
    EXPECT_EQ(Send(code4, {"MA001", "ARN"}), std::nullopt);
}

TEST_F(SimTrunkRadio63Test, GlobalSettingsRangesAndFipsSlotsAreAnswered) {
    Radio radio(91);
    Send(radio, {"LTD", "LT"});
    // The letter of the LT reply decodes into kLtChar.
    EXPECT_EQ(status.get(DeviceStatus::kLtChar), 'D');
    EXPECT_EQ(Send(radio, {"LMN", "LM"}), "LMN");
    EXPECT_EQ(Send(radio, {"CTS", "CT"}), "CTS");
    EXPECT_EQ(Send(radio, {"DS"}), "DSF");
    // Limits use the eight-digit form of memory frequencies: 01500000 × 100 = 150,000,000.
    Send(radio, {"LL01500000 A", "LU01740000 A", "LL A"});
    EXPECT_EQ(Record().get(Parm::Channel::kLowerLimit), 150'000'000u);
    Send(radio, {"LU A"});
    EXPECT_EQ(Record().get(Parm::Channel::kUpperLimit), 174'000'000u);
    // The reply is spelled FIPS although the command is FP; slot 02 was never written, so it
    // answers with dashes.
    EXPECT_EQ(Send(radio, {"FP 01 012345", "FP 01"}), "FIPS 01 012345");
    EXPECT_EQ(Send(radio, {"FP 02"}), "FIPS 02 ------");
    // Variant 1 has no FIPS codes.
    Radio variant1(89);
    EXPECT_EQ(Send(variant1, {"FP 01"}), std::nullopt);
}

TEST_F(SimTrunkRadio63Test, TheMenusOfCodeFiveAreSteppedAndLeftWithKeySeven) {
    Radio radio(64);
    // KEY11 opens the menu and each KEY02 n picks item n; after 2, 2 and 1, bank A's item list
    // shows with TRUNK marked.
    Send(radio, {"KEY11", "KEY02 2", "KEY02 2", "KEY02 1"});
    EXPECT_EQ(radio.Display(), (Lines{"BANK A", Line(" :TRUNK", true), " :ID LIST", " :DELAY"}));
    // The end code stands after the numbered items, reached by stepping.
    for (int step = 0; step < 5; ++step) {
        Send(radio, {"KEY07"});
    }
    EXPECT_EQ(radio.Display(),
              (Lines{"BANK A", " :BANK OPTION", " :SYS OPTION", Line(" :END CODE", true)}));
    Send(radio, {"KEY04", "LCD1"});
    EXPECT_EQ(radio.Display(), (Lines{Line("1 CODE OFF", true), "2 CODE ON", "", ""}));
    EXPECT_EQ(status.text(DeviceStatus::kDisplayLines, 0), Line("1 CODE OFF", true));
    // Picking option 2, CODE ON, sets bank A's end code in the radio's memory.
    Send(radio, {"KEY02 2"});
    EXPECT_TRUE(radio.Memory().banks[0].endCode);
    // On code 5, KEY07 on an option screen leaves the menu and returns to the scan screen.
    Send(radio, {"KEY07"});
    EXPECT_EQ(radio.Display()[0], "SCAN");

    // Eight delays: four show, the chosen one among them.
    Send(radio, {"KEY11", "KEY02 2", "KEY02 2", "KEY02 0", "KEY02 4", "KEY02 7"});
    EXPECT_EQ(radio.Memory().banks[9].delay, hb::engine::sim::SimDelay::kMinus5);
    // Eight delays do not fit on four lines, so the page that holds option 7 shows options 5 to 8.
    EXPECT_EQ(radio.Display(), (Lines{"5 +-", "6 -2", Line("7 -5", true), "8 -10"}));
}

TEST_F(SimTrunkRadio63Test, TheMenusOfCodeFourReachTrunkOptionsAsItemZeroAndLeaveWithKeyThirteen) {
    Radio radio(63);
    // Bank C set to type 6 gives an EDCS ID FORM option, which code 4 reaches as pick 0 of bank
    // C's items.
    Send(radio, {"TR C 6", "KEY11", "KEY02 2", "KEY02 2", "KEY02 3", "KEY02 0"});
    EXPECT_EQ(radio.Display(), (Lines{"TRUNK OPTION", Line(" :EDCS ID FORM", true), "", ""}));
    // KEY04 opens the form and pick 1 stores AFS in banks[2]; on this code KEY07 leaves the option
    // screen in place.
    Send(radio, {"KEY04", "KEY02 1", "KEY07"});
    EXPECT_TRUE(radio.Memory().banks[2].afsFormat);
    EXPECT_EQ(radio.Display()[0], Line("1 AFS", true));
    // On code 4, KEY13 is the key that leaves the menu.
    Send(radio, {"KEY13"});
    EXPECT_EQ(radio.Display()[0], "SCAN");

    // The band-plan screens of a UHF bank: base, spacing and offset on line 2.
    Send(radio, {"TR A 4 08510125 0125 380 1", "KEY11", "KEY02 2", "KEY02 2", "KEY02 1", "KEY02 1",
                 "KEY02 1", "KEY02 4"});
    EXPECT_EQ(radio.Display()[0], "PLAN 1");
    // Each KEY04 moves to the next screen and LCD2 fetches its second line: base 08510125 shows as
    // 851.0125, spacing 0125 as 12.5 and offset 380 as OFS 380; plan 2 was never set, so its base
    // shows zero.
    const std::pair<const char*, const char*> screens[] = {{"P1 BASE", " 851.0125"},
                                                           {"P1 SPACING", "  12.5"},
                                                           {"P1 OFFSET", "OFS 380"},
                                                           {"PLAN 2", ""},
                                                           {"P2 BASE", "   0.0000"}};
    for (const auto& [title, value] : screens) {
        Send(radio, {"KEY04", "LCD2"});
        EXPECT_EQ(radio.Display()[0], title);
        EXPECT_EQ(status.text(DeviceStatus::kDisplayLines, 1), value);
    }
}

} // namespace
} // namespace hb::engine

namespace hb::engine {
namespace {

// A line to the simulated scanner, its reply, and what memory 1 holds after it.
struct WordRow {
    // The radio type this row builds, which decides which words it accepts.
    std::uint8_t type;
    const char* line;
    const char* reply;
    // Checks memory 1 after the line; for a refused line it checks that the channel still holds
    // its fresh value.
    std::function<bool(const sim::SimTrunkChannel63&)> holds;
};

TEST(SimTrunkRadio63WordsTest, TheRadioKeepsWhatItsWordsMeanAndRefusesWordsItLacks) {
    using sim::SimDelay;
    using sim::SimMode;
    using sim::SimTone;
    // Each helper returns a predicate bound to one expected value, so a row reads step(6'250)
    // instead of spelling out a lambda.
    const auto step = [](std::uint32_t hz) {
        return [hz](const sim::SimTrunkChannel63& kept) { return kept.step == hz; };
    };
    const auto mode = [](SimMode m) {
        return [m](const sim::SimTrunkChannel63& kept) { return kept.mode == m; };
    };
    const auto delay = [](SimDelay d) {
        return [d](const sim::SimTrunkChannel63& kept) { return kept.delay == d; };
    };
    // A tone matches only when the kind and the value are both equal.
    const auto tone = [](SimTone::Kind kind, std::uint16_t value) {
        return [kind, value](const sim::SimTrunkChannel63& kept) {
            return kept.tone == SimTone{kind, value};
        };
    };
    // 023 and 0754 are octal literals, so 023 equals the 19 decoded for CS039L; a bare DLN is
    // refused on type 91 but turns the delay on with type 63, where "+2" is refused.
    const WordRow rows[] = {
        {91, "ST 6.25K", "OK", step(6'250)},
        {91, "ST 100K", "OK", step(100'000)},
        {91, "ST A", "OK", step(0)},
        {91, "ST 6K", "NG", step(0)},
        {91, "RM WFM", "OK", mode(SimMode::kWfm)},
        {91, "RM NFM", "OK", mode(SimMode::kNfm)},
        {91, "RM LSB", "NG", mode(SimMode::kFm)},
        {91, "DLN -5", "OK", delay(SimDelay::kMinus5)},
        {91, "DLN +-", "OK", delay(SimDelay::kPlusMinus)},
        {91, "DLN", "NG", delay(SimDelay::kOff)},
        {91, "DLN +3", "NG", delay(SimDelay::kOff)},
        {63, "DLN", "OK", delay(SimDelay::kOn)},
        {63, "DLN +2", "NG", delay(SimDelay::kOff)},
        {91, "CS020", "OK", tone(SimTone::Kind::kCtcss, 1318)},
        {91, "CS021", "OK", tone(SimTone::Kind::kCtcss, 1365)},
        {91, "CS039", "OK", tone(SimTone::Kind::kDcs, 023)},
        {91, "CS142L", "OK", tone(SimTone::Kind::kDcs, 0754)},
        {91, "CS143", "NG", tone(SimTone::Kind::kNone, 0)},
    };
    // Each row gets a new radio so rows cannot affect one another; MA001 selects memory 1, which
    // is held at channels[0].
    for (const WordRow& row : rows) {
        sim::SimTrunkRadio63 radio(row.type);
        radio.Take("MA001");
        EXPECT_EQ(radio.Take(row.line), row.reply) << int{row.type} << " " << row.line;
        EXPECT_TRUE(row.holds(radio.Memory().channels[0])) << int{row.type} << " " << row.line;
    }
}

TEST(SimTrunkRadio63WordsTest, AMenuKeyThatNamesNoItemOrOptionIsRefused) {
    sim::SimTrunkRadio63 radio(91);
    // Before KEY11 opens the menu, no pick is accepted.
    EXPECT_EQ(radio.Take("KEY02 1"), "NG");
    EXPECT_EQ(radio.Take("KEY11"), "OK");
    // The top level of the menu has no item 7.
    EXPECT_EQ(radio.Take("KEY02 7"), "NG");
    // Bank A's delay takes positions 1 to 8.
    for (const char* key : {"KEY02 2", "KEY02 2", "KEY02 1", "KEY02 4"}) {
        EXPECT_EQ(radio.Take(key), "OK") << key;
    }
    // Position 9 lies past the eight delays; 6 is accepted and kept as kMinus2, as on code 5's
    // list, where option 6 shows -2.
    EXPECT_EQ(radio.Take("KEY02 9"), "NG");
    EXPECT_EQ(radio.Take("KEY02 6"), "OK");
    EXPECT_EQ(radio.Memory().banks[0].delay, sim::SimDelay::kMinus2);
}

} // namespace
} // namespace hb::engine
