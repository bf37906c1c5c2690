// The exact lines PC to Radio sends the trunk-tracking scanners of types 63 to 92, value by value,
// as the radios' command lists give them: a channel's step, mode, delay and tone words, and the
// menu position of every setting the family writes through the menus.
#include "tests/app/programming/ToneCommands.h"
#include "tests/app/programming/TrunkScanner63Test.h"

#include <cstdio>

namespace hb::app::test {
namespace {

using Setting = RadioSettingsRecord::Setting;
using BankByte = RadioSettingsRecord::BankByte;
using Lines = std::vector<std::string>;
using hb::engine::sim::SimTone;

// Adds helpers that build one channel for each value under test, and that cut out of the journal
// the lines written for a single memory.
class TrunkScanner63WireTest : public TrunkScanner63Test {
protected:
    // The channel at `index` of the group, in banks of `perBank`, holding one value.
    Chan& ChannelFor(std::size_t index, std::size_t perBank,
                     const std::function<void(Parm&)>& set) {
        // The bank is chosen by index / perBank: with perBank 50, index 57 goes to bank B.
        // AddChannel appends, so channels keep the order of the calls.
        Chan& channel = AddChannel(BankAt(index / perBank), 146'520'000);
        // The record is a copy, so it must be written back with SetParm for the setter's value to
        // take effect.
        Parm record = channel.record();
        set(record);
        channel.SetParm(record);
        return channel;
    }
    // The lines that wrote memory `number`, from its frequency up to its name.
    static Lines MemoryLines(unsigned number) {
        // For example, number 7 gives "PM007"; the buffer holds "PM", up to five digits and the
        // terminator.
        char frequency[8];
        std::snprintf(frequency, sizeof frequency, "PM%03u", number);
        const auto first = std::ranges::find_if(
            Sent(), [&](const std::string& line) { return line.starts_with(frequency); });
        // The slice runs from the memory's "PM" line up to, but not including, the next "TA C"
        // line, or to the journal's end. If no "PM" line was sent, the slice is empty and every
        // Holds check on it fails.
        const auto last = std::find_if(
            first, Sent().end(), [](const std::string& line) { return line.starts_with("TA C"); });
        return Lines(first, last);
    }
    static bool Holds(const Lines& lines, const std::string& line) {
        return std::ranges::find(lines, line) != lines.end();
    }
};

// One expected wire word: the radio type it applies to, the value it sets on the channel, and the
// exact line that should be sent.
struct WordRow {
    std::uint8_t type;
    std::function<void(hb::records::Parm&)> set;
    const char* line;
};

TEST_F(TrunkScanner63WireTest, AChannelsStepModeAndDelayGoOutAsTheirWords) {
    using P = hb::records::Parm;
    // Each factory returns a setter that writes one field of the channel record.
    const auto step = [](std::uint32_t hz) { return [hz](P& r) { r.set(P::kStep, hz); }; };
    const auto mode = [](std::uint8_t m) { return [m](P& r) { r.set(P::kMode, m); }; };
    const auto delay = [](std::int16_t ms) {
        return [ms](P& r) { r.set(P::Channel::kDelay, ms); };
    };
    // Several values share a word: 15'000 Hz goes as "ST A", modes 1 and 13 both go as AM, and
    // 3000 ms goes as 2000's "+2". On type 63, any non-zero delay goes as a bare "DLN".
    const WordRow rows[] = {
        {91, step(5'000), "ST 5K"},   {91, step(6'250), "ST 6.25K"},  {91, step(7'500), "ST 7.5K"},
        {91, step(10'000), "ST 10K"}, {91, step(12'500), "ST 12.5K"}, {91, step(25'000), "ST 25K"},
        {91, step(50'000), "ST 50K"}, {91, step(100'000), "ST 100K"}, {91, step(15'000), "ST A"},
        {91, mode(1), "RM AM"},       {91, mode(13), "RM AM"},        {91, mode(2), "RM WFM"},
        {91, mode(11), "RM NFM"},     {91, mode(0), "RM FM"},         {91, mode(6), "RM FM"},
        {91, delay(0), "DLF"},        {91, delay(1000), "DLN +1"},    {91, delay(2000), "DLN +2"},
        {91, delay(4000), "DLN +4"},  {91, delay(-1), "DLN +-"},      {91, delay(-2), "DLN -2"},
        {91, delay(-5), "DLN -5"},    {91, delay(-10), "DLN -10"},    {91, delay(3000), "DLN +2"},
        {63, delay(0), "DLF"},        {63, delay(-10), "DLN"},        {63, delay(2000), "DLN"},
    };
    for (const std::uint8_t type : {91, 63}) {
        CRig::DeleteAll();
        Use(type, 1);
        // Type 91 has 24 rows and type 63 has 3, so with 50 to a bank every channel lands in bank
        // A.
        unsigned memory = 0;
        std::vector<const WordRow*> written;
        for (const WordRow& row : rows) {
            if (row.type == type) {
                ChannelFor(memory++, 50, row.set);
                written.push_back(&row);
            }
        }
        Choose({0}, false);
        Download();
        for (std::size_t n = 0; n < written.size(); ++n) {
            // Channel n of bank A is expected to be written as memory n+1.
            EXPECT_TRUE(Holds(MemoryLines(static_cast<unsigned>(n + 1)), written[n]->line))
                << int{type} << ": " << written[n]->line;
        }
    }
}

TEST_F(TrunkScanner63WireTest, EverySquelchToneGoesOutAsItsPosition) {
    // Type 92 keeps 100 memories a bank.
    Use(92, 2);
    std::vector<std::pair<const ToneCommand*, bool>> tones;
    for (const ToneCommand& row : kCtcssCommands) {
        tones.emplace_back(&row, false);
    }
    for (const ToneCommand& row : kDcsCommands) {
        tones.emplace_back(&row, true);
    }
    for (std::size_t n = 0; n < tones.size(); ++n) {
        ChannelFor(n, 100, [&](Parm& record) {
            record.set(Parm::Channel::kTone, tones[n].first->tone);
            // A kind of 0 makes the tone a CTCSS tone, and kSquelchKindDcs makes it DCS.
            record.set(Parm::Channel::kSquelchKind,
                       tones[n].second ? Parm::Channel::kSquelchKindDcs : std::uint8_t{0});
        });
    }
    Choose({0, 1}, false);
    Download();
    for (std::size_t n = 0; n < tones.size(); ++n) {
        EXPECT_TRUE(Holds(MemoryLines(static_cast<unsigned>(n + 1)), tones[n].first->command))
            << tones[n].first->tone;
        // The radio holds the tone itself.
        const SimTone::Kind kind = tones[n].second ? SimTone::Kind::kDcs : SimTone::Kind::kCtcss;
        // channels is indexed from 0, so channels[n] is memory n+1.
        EXPECT_EQ(Memory().channels[n].tone, (SimTone{kind, tones[n].first->tone})) << n;
    }
}

// A bank menu's setting: the bank's item and the position chosen, then the exit key.
struct BankMenuRow {
    // set changes the bank or the settings record, and tail must appear as consecutive lines: the
    // bank's number, the item, the position, then the exit key.
    std::function<void(Bank&, RadioSettingsRecord&)> set;
    Lines tail;
};

TEST_F(TrunkScanner63WireTest, EveryBankMenuSettingGoesOutAtItsPosition) {
    const auto delay = [](std::int16_t ms) {
        return [ms](Bank& bank, RadioSettingsRecord&) { bank.delay = ms; };
    };
    // Model code 6: the full delay table, the options by their items 5 and 0, the end code and the
    // EDACS ID format found on the display. Banks A to J in turn.
    const BankMenuRow full[] = {
        {delay(0), {"KEY02 1", "KEY02 4", "KEY02 1", "KEY13"}},
        {delay(1000), {"KEY02 2", "KEY02 4", "KEY02 2", "KEY13"}},
        {delay(2000), {"KEY02 3", "KEY02 4", "KEY02 3", "KEY13"}},
        {delay(4000), {"KEY02 4", "KEY02 4", "KEY02 4", "KEY13"}},
        {delay(-1), {"KEY02 5", "KEY02 4", "KEY02 5", "KEY13"}},
        {delay(-2), {"KEY02 6", "KEY02 4", "KEY02 6", "KEY13"}},
        {delay(-5), {"KEY02 7", "KEY02 4", "KEY02 7", "KEY13"}},
        {delay(-10), {"KEY02 8", "KEY02 4", "KEY02 8", "KEY13"}},
        {[](Bank& bank, RadioSettingsRecord& record) {
             // Bank I: a 3000 ms delay takes 2000's position 3. The record's bank bytes are
             // indexed by bank number from 1, so 9 here is bank I, which is BankAt(8).
             bank.delay = 3000;
             bank.option = 1;
             bank.trunkType = 1;
             record.Set(BankByte::kBankOption, 9, 0xFF);
             record.Set(BankByte::kEndCode, 9, 1);
         },
         {"KEY02 9", "KEY02 4", "KEY02 3", "KEY13"}},
        {[](Bank& bank, RadioSettingsRecord&) {
             // Bank J keeps a delay of 0 (position 1), and its EDACS format flag goes out after
             // the search key.
             bank.trunkType = 6;
             bank.trunkFlags = Bank::kTrunkEdacsFormat;
         },
         {"KEY02 0", "KEY02 4", "KEY02 1", "KEY13"}},
    };
    Use(91, 10);
    for (std::size_t n = 0; n < std::size(full); ++n) {
        // Record returns a fresh fetch each time, and the test relies on Set reaching the group's
        // records through it.
        RadioSettingsRecord record = Record();
        full[n].set(BankAt(n), record);
    }
    Choose({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false);
    Download();
    for (const BankMenuRow& row : full) {
        EXPECT_TRUE(SentInOrder(row.tail)) << row.tail[0] << " " << row.tail[2];
    }
    // Bank I: its option (item 5), its record option (item 0) and end code 2 (after the search).
    EXPECT_TRUE(SentInOrder({"KEY02 9", "KEY02 5", "KEY02 1", "KEY13"}));
    EXPECT_TRUE(SentInOrder({"KEY02 9", "KEY02 0", "KEY02 1", "KEY13"}));
    // A stored end code of 1 is sent as position 2.
    EXPECT_TRUE(SentInOrder({"KEY04", "KEY02 2", "KEY13"}));
    // Bank J's EDACS format: position 1 for a set flag.
    EXPECT_TRUE(SentInOrder({"KEY04", "KEY02 1", "KEY13"}));

    // Model code 4: delay on or off, the options by item 9, the end code as item 0.
    CRig::DeleteAll();
    Use(63, 3);
    // This model only turns the delay on or off: -5 is expected at position 2 and bank B's 0 at
    // position 1.
    BankAt(0).delay = -5;
    BankAt(1).trunkType = 2;
    RadioSettingsRecord record = Record();
    record.Set(BankByte::kBankOption, 2, 0xFF);
    record.Set(BankByte::kEndCode, 2, 1);
    Choose({0, 1, 2}, false);
    Download();
    EXPECT_TRUE(SentInOrder({"KEY02 1", "KEY02 4", "KEY02 2", "KEY13"}));
    EXPECT_TRUE(SentInOrder({"KEY02 2", "KEY02 4", "KEY02 1", "KEY13"}));
    EXPECT_TRUE(SentInOrder({"KEY02 2", "KEY02 9", "KEY02 1", "KEY13"}));
    // Bank B's end code is sent as item 0, then the search key, then position 2.
    EXPECT_TRUE(SentInOrder({"KEY02 2", "KEY02 0", "KEY04", "KEY02 2", "KEY13"}));

    // Model code 5: the record's option by item 0 as well, and key 7 to leave.
    CRig::DeleteAll();
    Use(64, 1);
    BankAt(0).trunkType = 1;
    Record().Set(BankByte::kBankOption, 1, 0xFF);
    Choose({0}, false);
    Download();
    // A record option of 0xFF gives item 0 at position 1, while the bank's own option, left as
    // made, is expected at item 5, position 2.
    EXPECT_TRUE(SentInOrder({"KEY02 1", "KEY02 0", "KEY02 1", "KEY07"}));
    EXPECT_TRUE(SentInOrder({"KEY02 1", "KEY02 5", "KEY02 2", "KEY07"}));
}

// A search range's step or mode: range item 2 or 3 and the position.
struct RangeRow {
    // The range's step and mode values, with the exact position lines expected for each of them.
    std::uint8_t type;
    std::uint32_t step;
    std::uint8_t mode;
    const char* stepPosition;
    const char* modePosition;
};

TEST_F(TrunkScanner63WireTest, EverySearchRangeStepAndModeGoesOutAtItsPosition) {
    // The step positions differ by model. On type 91, 6.25 kHz is position 2 and 15 kHz is 9; on
    // type 64, 6.25 kHz comes last, at 8. Type 91 maps modes 1, 0, 2, 11 and 7 to positions 1 to
    // 5.
    const RangeRow rows[] = {
        {91, 5'000, 1, "KEY02 1", "KEY02 1"},  {91, 6'250, 0, "KEY02 2", "KEY02 2"},
        {91, 7'500, 2, "KEY02 3", "KEY02 3"},  {91, 10'000, 11, "KEY02 4", "KEY02 4"},
        {91, 12'500, 7, "KEY02 5", "KEY02 5"}, {91, 25'000, 1, "KEY02 6", "KEY02 1"},
        {91, 50'000, 1, "KEY02 7", "KEY02 1"}, {91, 100'000, 1, "KEY02 8", "KEY02 1"},
        {91, 15'000, 1, "KEY02 9", "KEY02 1"}, {64, 5'000, 1, "KEY02 1", "KEY02 1"},
        {64, 7'500, 1, "KEY02 2", "KEY02 1"},  {64, 10'000, 1, "KEY02 3", "KEY02 1"},
        {64, 12'500, 1, "KEY02 4", "KEY02 1"}, {64, 25'000, 1, "KEY02 5", "KEY02 1"},
        {64, 50'000, 1, "KEY02 6", "KEY02 1"}, {64, 100'000, 1, "KEY02 7", "KEY02 1"},
        {64, 6'250, 1, "KEY02 8", "KEY02 1"},
    };
    for (const std::uint8_t type : {91, 64}) {
        CRig::DeleteAll();
        // A group with no banks, so only the settings and ranges are written.
        Use(type, 0);
        std::vector<const RangeRow*> written;
        for (const RangeRow& row : rows) {
            if (row.type == type) {
                Range& range = AddRange(150'000'000, 174'000'000, "R");
                Parm record = range.record();
                record.set(Parm::kStep, row.step);
                record.set(Parm::kMode, row.mode);
                range.SetParm(record);
                written.push_back(&row);
            }
        }
        Choose({}, true);
        Download();
        for (std::size_t n = 0; n < written.size(); ++n) {
            // Ranges are numbered in the order they were added, so the n-th added range is chosen
            // as "KEY02 n+1".
            const std::string range = "KEY02 " + std::to_string(n + 1);
            EXPECT_TRUE(
                SentInOrder({"KEY04", "KEY02 2", range, "KEY02 2", written[n]->stepPosition}))
                << int{type} << " range " << n + 1;
            EXPECT_TRUE(
                SentInOrder({"KEY04", "KEY02 2", range, "KEY02 3", written[n]->modePosition}))
                << int{type} << " range " << n + 1;
        }
    }
}

TEST_F(TrunkScanner63WireTest, EveryGlobalSettingGoesOutAsItsLetterOrPosition) {
    struct Row {
        std::vector<std::pair<Setting, std::uint8_t>> values;
        Lines lines;
    };
    const Row rows[] = {
        {{{Setting::kLt, 0}, {Setting::kCt, 0}}, {"LTN", "LMF", "BPF", "ELF", "DSF", "CTF"}},
        {{{Setting::kLt, 1}, {Setting::kLm, 1}, {Setting::kCt, 1}},
         {"LTD", "LMN", "BPF", "ELF", "DSF", "CTN"}},
        {{{Setting::kLt, 2}, {Setting::kBp, 1}, {Setting::kCt, 2}},
         {"LTF", "LMF", "BPN", "ELF", "DSF", "CTS"}},
        {{{Setting::kEl, 1}}, {"LTN", "LMF", "BPF", "ELN", "DSF", "CTF"}},
        {{{Setting::kDs, 1}}, {"LTN", "LMF", "BPF", "ELF", "DSN", "CTF"}},
    };
    for (const Row& row : rows) {
        CRig::DeleteAll();
        Use(91, 1);
        BankAt(0).trunkType = 0;
        RadioSettingsRecord record = Record();
        // Sets bank A's IR byte to 2; exactly one "IRY A" line is expected.
        record.Set(BankByte::kIrSetting, 1, 2);
        for (const auto& [setting, value] : row.values) {
            record.Set(setting, value);
        }
        // The chain search: option 4 on, option 6 off, choice 3.
        record.Set(Setting::kChainSearchItem4, 0xFF);
        record.Set(Setting::kChainSearchChoice, 2);
        Choose({0}, true);
        Download();
        EXPECT_TRUE(SentInOrder(row.lines)) << row.lines[0];
        EXPECT_EQ(Count("IRY A"), 1u);
        // 0xFF goes as position 1 and 0 as position 2, while the stored choice 2 goes as position
        // 3, one more than the stored value.
        EXPECT_TRUE(SentInOrder({"KEY04", "KEY02 4", "KEY02 1", "KEY13"}));
        EXPECT_TRUE(SentInOrder({"KEY04", "KEY02 6", "KEY02 2", "KEY13"}));
        EXPECT_TRUE(SentInOrder({"KEY04", "KEY02 3", "KEY02 3", "KEY13"}));
    }
}

} // namespace
} // namespace hb::app::test
