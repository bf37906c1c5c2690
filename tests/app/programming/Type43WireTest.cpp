// The exact lines PC to Radio sends the type-43 trunk scanner, value by value, as its command list
// gives them: each bank's trunk-system command and each search range's mode and step key.
#include "tests/app/programming/Type43TransferTest.h"

namespace hb::app::test {
namespace {

// Adds nothing to the shared type-43 fixture.
class Type43WireTest : public Type43TransferTest {};

TEST_F(Type43WireTest, EveryTrunkSystemAndRangeModeAndStepGoesOutAsItsCommandOrKey) {
    // Each bank's flags with the line expected for it; letters A to F follow bank order, and only
    // the UHF and VHF variants carry a base and step, matching 406,000,000 and 150,000,000 Hz in
    // hundreds of hertz and a 25,000 Hz step as 2500.
    const std::pair<std::uint32_t, const char*> systems[] = {
        {0, "TR A 1"},
        {0, "TR B 2"},
        {Bank::kTrunk900, "TR C 3"},
        {Bank::kTrunkUhf, "TR D 4 04060000 2500"},
        {Bank::kTrunkVhf, "TR E 5 01500000 2500"},
        {0, "TR F 6"},
    };
    // The trunk type for each row of systems.
    const std::uint8_t types[] = {1, 2, 2, 2, 2, 6};
    for (std::size_t n = 0; n < std::size(systems); ++n) {
        AddBank(types[n], systems[n].first);
    }
    struct RangeRow {
        std::uint8_t mode;
        std::uint32_t step;
        const char* modeKey;
        const char* stepKey;
    };
    // Mode keys: 1, 0, 2, 11 and 7 give digits 1 to 5; step keys: 5,000, 7,500, 10,000, 12,500,
    // 25,000, 50,000, 100,000 and 6,250 Hz give digits 1 to 8.
    const RangeRow ranges[] = {
        {1, 5'000, "KEY02 1", "KEY02 1"},   {0, 7'500, "KEY02 2", "KEY02 2"},
        {2, 10'000, "KEY02 3", "KEY02 3"},  {11, 12'500, "KEY02 4", "KEY02 4"},
        {7, 25'000, "KEY02 5", "KEY02 5"},  {1, 50'000, "KEY02 1", "KEY02 6"},
        {1, 100'000, "KEY02 1", "KEY02 7"}, {1, 6'250, "KEY02 1", "KEY02 8"},
    };
    for (const RangeRow& row : ranges) {
        AddRange(150'000'000, 174'000'000, row.mode, row.step);
    }
    Choose(AllBanks(), true);
    Download();
    const std::vector<std::string> sent = Simulated().Journal();
    // True when the lines appear one after another, with nothing between them, somewhere in the
    // journal.
    const auto inOrder = [&sent](const std::vector<std::string>& lines) {
        return !std::ranges::search(sent, lines).empty();
    };
    for (const auto& [flags, line] : systems) {
        EXPECT_NE(std::ranges::find(sent, line), sent.end()) << line;
    }
    for (std::size_t n = 0; n < std::size(ranges); ++n) {
        const std::string range = "KEY02 " + std::to_string(n + 1);
        // Range n+1 is selected after KEY02 4 and KEY02 1; KEY02 3 then leads to its mode key and
        // KEY02 2 to its step key.
        EXPECT_TRUE(inOrder({"KEY02 4", "KEY02 1", range, "KEY02 3", ranges[n].modeKey}))
            << "range " << n + 1;
        EXPECT_TRUE(inOrder({"KEY02 4", "KEY02 1", range, "KEY02 2", ranges[n].stepKey}))
            << "range " << n + 1;
    }
}

} // namespace
} // namespace hb::app::test
