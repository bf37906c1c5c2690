// The exact lines PC to Radio sends the trunk scanners of types 45 and 51, value by value, as the
// radios' command lists give them: a channel's step, mode, delay and tone commands, and the menu
// item and value of every setting the family writes through the menus.
#include "platform/tessary/model/Range.h"
#include "tests/app/programming/ToneCommands.h"
#include "tests/app/programming/Type45Test.h"

#include <cstdio>
#include <functional>

namespace hb::app::test {
namespace {

using BankByte = RadioSettingsRecord::BankByte;
using Setting = RadioSettingsRecord::Setting;
using Lines = std::vector<std::string>;

class Type45WireTest : public Type45Test {
protected:
    Type45WireTest() { Use(45); }

    // The lines that wrote memory `number`, from its selection up to its last switch.
    Lines MemoryLines(unsigned number) const {
        char selection[8];
        std::snprintf(selection, sizeof selection, "MA%03u", number);
        const auto first = std::ranges::find(Journal(), std::string(selection));
        const auto last = std::find_if(
            first, Journal().end(), [](const std::string& line) { return line.starts_with("BA"); });
        return Lines(first, last);
    }
    // A bank's menu item and the value chosen for it.
    static Lines BankItem(unsigned bank, unsigned item, unsigned value) {
        return {"KEY11", "KEY02 3", "KEY02 " + std::to_string(bank % 10),
                "KEY02 " + std::to_string(item), "KEY02 " + std::to_string(value)};
    }
};

TEST_F(Type45WireTest, AChannelsStepModeDelayAndToneGoOutAsTheirCommands) {
    using P = hb::records::Parm;
    const auto step = [](std::uint32_t hz) { return [hz](P& r) { r.set(P::kStep, hz); }; };
    const auto mode = [](std::uint8_t m) { return [m](P& r) { r.set(P::kMode, m); }; };
    const auto delay = [](std::int16_t ms) {
        return [ms](P& r) { r.set(P::Channel::kDelay, ms); };
    };
    const auto tone = [](std::uint16_t value, std::uint8_t kind) {
        return [value, kind](P& r) {
            r.set(P::Channel::kTone, value);
            r.set(P::Channel::kSquelchKind, kind);
        };
    };
    std::vector<std::pair<std::function<void(P&)>, std::string>> rows = {
        {step(5'000), "ST 5K"},     {step(7'500), "ST 7.5K"}, {step(10'000), "ST 10K"},
        {step(12'500), "ST 12.5K"}, {step(25'000), "ST 25K"}, {step(50'000), "ST 50K"},
        {step(100'000), "ST 100K"}, {step(6'250), "ST AUTO"}, {mode(1), "RM AM"},
        {mode(14), "RM AM"},        {mode(2), "RM WFM"},      {mode(11), "RM NFM"},
        {mode(0), "RM FM"},         {mode(10), "RM FM"},      {delay(0), "DLF"},
        {delay(1000), "DLN +1"},    {delay(2000), "DLN +2"},  {delay(4000), "DLN +4"},
        {delay(-1), "DLN +-"},      {delay(-2), "DLN -2"},    {delay(-5), "DLN -5"},
        {delay(-10), "DLN -10"},    {delay(3000), "DLN +2"},
    };
    for (const ToneCommand& row : kCtcssCommands) {
        rows.emplace_back(tone(row.tone, 0), row.command);
    }
    for (const ToneCommand& row : kDcsCommands) {
        rows.emplace_back(tone(row.tone, P::Channel::kSquelchKindDcs), row.command);
    }
    // A hundred memories a bank.
    for (std::size_t n = 0; n < rows.size(); ++n) {
        Chan& channel = ChannelAt(n / 100, n % 100);
        SetChannel(channel, 154'800'000);
        P record = channel.record();
        rows[n].first(record);
        channel.SetParm(record);
    }
    Choose({true, true}, false);
    Download();
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const Lines lines = MemoryLines(static_cast<unsigned>(n + 1));
        EXPECT_NE(std::ranges::find(lines, rows[n].second), lines.end())
            << "memory " << n + 1 << ": " << rows[n].second;
    }
}

TEST_F(Type45WireTest, EveryBankMenuSettingGoesOutAsItsItemAndValue) {
    // Banks A to I: the delay's values; bank A also its IR setting, bank B trunk type 1 with its
    // options, bank C an EDACS bank.
    const std::int16_t delays[] = {0, 1000, 2000, 4000, -1, -2, -5, -10, 3000};
    for (std::size_t n = 0; n < std::size(delays); ++n) {
        BankAt(n).delay = delays[n];
    }
    BankAt(1).trunkType = 1;
    BankAt(2).trunkType = 6;
    BankAt(2).trunkFlags = Bank::kTrunkEdacsFormat;
    BankAt(3).option = 1;
    RadioSettingsRecord record = Record();
    record.Set(BankByte::kIrSetting, 1, 1);
    record.Set(BankByte::kBankOption, 2, 2);
    record.Set(BankByte::kEndCode, 2, 3);
    record.Set(BankByte::kTcSetting, 2, 1);
    Choose(std::vector<bool>(9, true), false);
    Download();
    const Lines rows[] = {
        BankItem(1, 2, 1),
        BankItem(2, 2, 2),
        BankItem(3, 2, 3),
        BankItem(4, 2, 4),
        BankItem(5, 2, 5),
        BankItem(6, 2, 6),
        BankItem(7, 2, 7),
        BankItem(8, 2, 8),
        BankItem(9, 2, 3),
        // IR (item 7) as its value + 1, on bank B its default.
        BankItem(1, 7, 2),
        BankItem(2, 7, 1),
        // Trunk type 1: the bank option (8), the end code (9) and TC (0) as their values + 1.
        BankItem(2, 8, 3),
        BankItem(2, 9, 4),
        BankItem(2, 0, 2),
        // EDACS: item 8 is the ID format, 1 when the flag is set.
        BankItem(3, 8, 1),
        // The bank's option byte (item 3): 1 on, 2 off.
        BankItem(4, 3, 1),
        BankItem(5, 3, 2),
    };
    for (const Lines& row : rows) {
        EXPECT_TRUE(SentInOrder(row)) << row[2] << " " << row[3] << " " << row[4];
    }
}

TEST_F(Type45WireTest, EveryGlobalAndSearchMenuSettingGoesOutAsItsItemAndValue) {
    RadioSettingsRecord record = Record();
    record.Set(Setting::kLm, 1);
    record.Set(Setting::kBp, 0);
    record.Set(Setting::kEl, 1);
    record.Set(Setting::kDs, 0);
    record.Set(Setting::kCt, 2);
    record.Set(Setting::kChainSearchItem4, 0xFF);
    record.Set(Setting::kChainSearchItem6, 0);
    record.Set(Setting::kChainSearchChoice, 4);
    Choose({}, true);
    Download();
    const Lines rows[] = {
        {"KEY11", "KEY02 1", "KEY02 2", "KEY02 1"}, {"KEY11", "KEY02 1", "KEY02 3", "KEY02 2"},
        {"KEY11", "KEY02 1", "KEY02 4", "KEY02 1"}, {"KEY11", "KEY02 1", "KEY02 8", "KEY02 2"},
        {"KEY11", "KEY02 1", "KEY02 9", "KEY02 3"}, {"KEY11", "KEY02 4", "KEY02 3", "KEY02 1"},
        {"KEY11", "KEY02 4", "KEY02 5", "KEY02 2"}, {"KEY11", "KEY02 4", "KEY02 2", "KEY02 5"},
    };
    for (const Lines& row : rows) {
        EXPECT_TRUE(SentInOrder(row)) << row[1] << " " << row[2] << " " << row[3];
    }
    EXPECT_TRUE(Sent("LTN"));
}

TEST_F(Type45WireTest, EverySearchRangeStepAndModeGoesOutAsItsKey) {
    struct Row {
        std::uint32_t step;
        std::uint8_t mode;
        const char* stepKey;
        const char* modeKey;
    };
    const Row rows[] = {
        {5'000, 1, "KEY02 1", "KEY02 1"},   {7'500, 0, "KEY02 2", "KEY02 2"},
        {10'000, 2, "KEY02 3", "KEY02 3"},  {12'500, 11, "KEY02 4", "KEY02 4"},
        {25'000, 7, "KEY02 5", "KEY02 5"},  {50'000, 1, "KEY02 6", "KEY02 1"},
        {100'000, 1, "KEY02 7", "KEY02 1"}, {6'250, 1, "KEY02 8", "KEY02 1"},
    };
    for (const Row& row : rows) {
        auto range = std::make_unique<Range>();
        range->setLimits(150'000'000, 174'000'000, row.step);
        Parm parm = range->record();
        parm.set(Parm::kMode, row.mode);
        range->SetParm(parm);
        Root().addExtra(std::move(range));
    }
    Choose({}, true);
    Download();
    for (std::size_t n = 0; n < std::size(rows); ++n) {
        const std::string range = "KEY02 " + std::to_string(n + 1);
        EXPECT_TRUE(SentInOrder({"KEY02 4", "KEY02 1", range, "KEY02 3", rows[n].modeKey}))
            << "range " << n + 1;
        EXPECT_TRUE(SentInOrder({"KEY02 4", "KEY02 1", range, "KEY02 2", rows[n].stepKey}))
            << "range " << n + 1;
    }
}

} // namespace
} // namespace hb::app::test
