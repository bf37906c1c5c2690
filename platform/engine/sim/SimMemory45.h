#pragma once
// What the simulated trunk scanner of types 45 and 51 keeps: per memory channel, per bank (with
// its ID slots and ID-list tags), per search range and globally, each value as the radio holds it
// and each menu setting by what it means. A radio fresh from the erase shows the first choice of
// every menu item. The erase makes a new one.

#include "platform/engine/sim/SimTrunkMemory63.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hb::engine::sim {

struct SimBank45 {
    static constexpr std::size_t kIds = 50;
    static constexpr std::size_t kListTags = 10;

    std::string name;
    // As "TB" answers it: 0 while trunking is off.
    unsigned trunkCode = 0;
    // The band values of a Type II bank: base in hundreds of hertz, spacing in hertz.
    std::uint32_t base = 0;
    std::uint32_t spacing = 0;
    unsigned offset = 0;
    std::array<unsigned, 8> fleetMap{};
    unsigned priority = 0; // memory number; 0 none
    std::array<SimTrunkId63, kIds> ids{};
    std::array<std::string, kListTags> listTags{};
    // The bank's menu: its delay (item 2), option (3), IR letter (7: "F", "N" or "Y"), and the
    // numbered choices of its system option or EDACS ID format (8), end code (9) and TC (0).
    SimDelay delay = SimDelay::kOff;
    bool option = true;
    char ir = 'F';
    unsigned systemOption = 1;
    unsigned endCode = 1;
    unsigned tc = 1;
};

struct SimRange45 {
    std::string name;
    std::uint32_t lower = 0; // hundreds of hertz
    std::uint32_t upper = 0;
    // The range's menu: its step (item 2; 0 Hz for "OTHER") and mode (item 3; none for "OTHER").
    std::uint32_t step = 5'000;
    std::optional<SimMode> mode = SimMode::kAm;
};

struct SimMemory45 {
    static constexpr std::size_t kChannels = 1000;
    static constexpr std::size_t kBanks = 10;
    static constexpr std::size_t kRanges = 10;
    static constexpr std::size_t kFipsSlots = 15;

    // Memory n is channels[n - 1].
    std::vector<SimTrunkChannel63> channels = std::vector<SimTrunkChannel63>(kChannels);
    std::array<SimBank45, kBanks> banks{};
    std::array<SimRange45, kRanges> ranges{};
    std::array<std::string, kFipsSlots> fips{};
    // The global menu (1): LT (item 1: "N", "D" or "F"), the switches LM, BP, EL and DS (items 2,
    // 3, 4 and 8) and CT (item 9: "F", "N" or "S").
    char lt = 'N';
    bool lm = true;
    bool bp = true;
    bool el = true;
    bool ds = true;
    char ct = 'F';
    // The search menu (4): the chain choice (item 2, 1 to 9) and its options 4 and 6 (items 3 and
    // 5).
    unsigned chainChoice = 1;
    bool chainOption4 = true;
    bool chainOption6 = true;
};

} // namespace hb::engine::sim
