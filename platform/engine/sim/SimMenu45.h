#pragma once
// The menus of the simulated trunk scanner of types 45 and 51, moved through by its keys: "KEY11"
// opens them, "KEY02 m" chooses menu 1 (global), 3 (bank) or 4 (search), then "KEY02" chooses a
// bank or range by its digit (bank 10 is 0) where the menu has them, then an item by its digit;
// "KEY02 v" on an item chooses its value. Bank item 1 lists the trunk types, whose band screens
// "KEY12" shows and "KEY04" steps through; bank item 5 is the ID list: a group digit, "KEY03", the
// slot digit, "KEY04", then the ID's item 3 is its option. Search item 1 is the range list. "KEY01"
// leaves the menus. The items and their values are the radio's own (see SimMemory45); a key that
// names no menu, item or value is refused and changes nothing.
//
// The display answers "LINE1 [~" and "LINE2 [~" with the value digit of the item shown, and on a
// band screen "FRQ" with the base in MHz or the spacing in kHz from position 6, or the offset
// channel from position 8.

#include "platform/engine/sim/SimMemory45.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hb::engine::sim {

class SimMenu45 {
public:
    explicit SimMenu45(SimMemory45& memory) : m_memory(memory) {}

    // The key's code and argument, as they follow "KEY": "11", "02 4". False when refused.
    bool Press(std::string_view key);
    void Close();
    // What "LCD LINE1", "LCD LINE2" and "LCD FRQ" answer.
    std::string Line(std::string_view which) const;

    // An item's value: the digit shown for it, and the choice of a digit (false for one the item
    // does not offer).
    struct Setting {
        std::function<unsigned()> shown;
        std::function<bool(unsigned)> choose;
    };

private:
    // A "KEY02" choice, or another key pressed on the way.
    struct Step {
        std::optional<unsigned> choice;
        std::string key;
    };
    // Where the keys lead: an item, a band screen, a list on the way, or nowhere the menus have.
    struct Place {
        bool known = true;
        std::optional<Setting> setting;
        const SimBank45* bandBank = nullptr;
        unsigned screen = 0;

        static Place Unknown() {
            Place place;
            place.known = false;
            return place;
        }
        static Place Item(Setting setting) {
            Place place;
            place.setting = std::move(setting);
            return place;
        }
        static Place Band(const SimBank45& bank, unsigned screen) {
            Place place;
            place.bandBank = &bank;
            place.screen = screen;
            return place;
        }
    };

    Place Resolve() const;
    Place BankPlace(std::size_t at, SimBank45& bank) const;
    // The item of a menu by its digit; none for a digit that names no item there.
    std::optional<Setting> GlobalItem(unsigned item) const;
    std::optional<Setting> SearchItem(unsigned item) const;
    std::optional<Setting> RangeItem(SimRange45& range, unsigned item) const;
    std::optional<Setting> BankItem(SimBank45& bank, unsigned item) const;
    std::optional<unsigned> ChoiceAt(std::size_t at) const;
    bool KeyAt(std::size_t at, std::string_view key) const;
    static std::string BandScreen(const SimBank45& bank, unsigned screen);

    SimMemory45& m_memory;
    bool m_open = false;
    std::vector<Step> m_steps;
};

} // namespace hb::engine::sim
