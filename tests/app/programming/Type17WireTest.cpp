// The keys PC to Radio presses on the type-17 trunk scanner for each fleet-map preset of its menu,
// as the radio's menu orders them: the preset's position in presses of "KEY07", then "KEY04".
#include "tests/app/programming/Type17TransferTest.h"

namespace hb::app::test {
namespace {

// The radio's presets in the order of its menu.
constexpr std::array<std::array<std::uint8_t, 8>, 15> kPresets{{
    {4, 4, 4, 4, 4, 4, 4, 4},
    {4, 4, 4, 4, 4, 4, 12, 15},
    {12, 15, 4, 4, 4, 4, 4, 4},
    {4, 4, 12, 15, 4, 4, 4, 4},
    {3, 10, 4, 4, 12, 15, 12, 15},
    {10, 10, 11, 4, 4, 4, 4, 4},
    {1, 1, 2, 2, 3, 3, 4, 4},
    {4, 4, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 4, 4},
    {4, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 4},
    {3, 3, 11, 4, 4, 0, 0, 0},
    {4, 3, 10, 4, 4, 4, 12, 15},
    {4, 4, 4, 11, 11, 0, 12, 15},
    {3, 10, 10, 11, 0, 0, 12, 15},
}};

class Type17WireTest : public Type17TransferTest {};

TEST_F(Type17WireTest, EveryFleetMapPresetIsChosenByItsPositionInTheMenu) {
    constexpr std::size_t kLists = 10;
    // Presets 0 to 9 on lists A to J, then 10 to 14 on lists A to E.
    for (const std::size_t first : {std::size_t{0}, kLists}) {
        if (first == 0) {
            for (std::size_t n = 0; n < kLists; ++n) {
                AddTrunkBank(1, kPresets[n]);
            }
        } else {
            for (std::size_t n = first; n < kPresets.size(); ++n) {
                Root().banks()[n - first]->fleetMap = kPresets[n];
            }
        }
        EngineSim::ClearJournal();
        Choose(AllBanks(), false);
        Download();
        for (std::size_t n = first; n < std::min(first + kLists, kPresets.size()); ++n) {
            const char list = static_cast<char>('A' + n - first);
            const std::vector<std::string> keys = FleetKeys(list);
            EXPECT_EQ(std::ranges::count(keys, "KEY07"), static_cast<std::ptrdiff_t>(n))
                << "preset " << n;
            EXPECT_EQ(keys.empty() ? "" : keys.back(), "KEY04") << "preset " << n;
            EXPECT_EQ(Sim().List(list).fleetMap, kPresets[n]) << "preset " << n;
        }
    }
}

} // namespace
} // namespace hb::app::test
