/*
 * Simulates a type 17 scanner whose channels come from SimChannelRadio and whose trunk lists are
 * reached mostly by keys. "AC" erases everything. "MD" reports busy for a set number of polls
 * after a list opens, then ready. "IC" selects an ID slot of the open list and returns its text.
 * Key drives a menu state machine: "21" plus a letter opens a list, a fixed key path leads to the
 * fleet-map presets, a map is taken from a preset or entered by hand, and ID text is typed into
 * the slot "IC" chose. The handlers share the open list, menu, path, cursor and typed text, so ID
 * keys only work after "IC".
 */
#include "platform/engine/sim/SimType17Radio.h"

#include "platform/engine/sim/SimRadios.h"

#include <algorithm>

namespace hb::engine::sim {

namespace {

constexpr std::array<std::uint8_t, 1> kTypes{17};
constexpr std::string_view kModeBusy = "MD12";
constexpr std::string_view kModeReady = "MD01";
// The keys from a list to its fleet-map menu.
constexpr std::string_view kFleetMenuPath = "110711";
// Size codes run from 0 to 15, and the hand-entry "07" key wraps from 15 back to 0.
constexpr std::uint8_t kSizeCodes = 16;

// The presets of the fleet-map menu, in its order.
constexpr std::array<SimType17Radio::FleetMap, 15> kPresets{{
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

// The blocks a size code entered by hand fills.
unsigned BlocksOf(std::uint8_t size) {
    // Codes 12, 13 and 14 cover 2, 4 and 8 blocks; every other code, including 0, fills one block.
    switch (size) {
    case 12:
        return 2;
    case 13:
        return 4;
    case 14:
        return 8;
    default:
        return 1;
    }
}

std::unique_ptr<SimRadio> Make(std::uint8_t) {
    return std::make_unique<SimType17Radio>();
}

// The flag exists only so that registration runs while this file's globals are initialised;
// nothing reads its value.
[[maybe_unused]] const bool kRegistered = RegisterSimRadio(kTypes, &Make);

} // namespace

SimType17Radio::SimType17Radio() : SimChannelRadio(kMemories) {
    // Each list reports busy for one "MD" poll after it is opened.
    m_busyPolls.fill(1);
    Define("AC", [this](std::string_view) {
        Erase();
        return std::string(kAccepted);
    });
    Define("MD", [this](std::string_view) { return Mode(); });
    Define("IC", [this](std::string_view arguments) { return Slot(arguments); });
}

void SimType17Radio::Erase() {
    EraseChannels();
    // Resetting the lists clears every fleet map and ID slot; closing the menu makes later keys do
    // nothing until a list is reopened.
    m_lists = {};
    m_menu = Menu::Top;
    m_open.reset();
}

void SimType17Radio::OpenList(char letter) {
    // A letter before 'A' or past the last list is ignored, and the current list and menu stay as
    // they were.
    if (letter < 'A' || Index(letter) >= kLists) {
        return;
    }
    m_open = Index(letter);
    m_menu = Menu::List;
    m_path.clear();
    // The busy count is rearmed each time a list opens, so reopening the same list makes it busy
    // again.
    m_busy = m_busyPolls[*m_open];
}

std::optional<std::string> SimType17Radio::Mode() {
    // The count goes down only while a list is open: with m_busyPolls at 1, the first "MD" after
    // "21 A" gives kModeBusy and the next gives kModeReady.
    if (m_open && m_busy > 0) {
        --m_busy;
        return std::string(kModeBusy);
    }
    return std::string(kModeReady);
}

std::optional<std::string> SimType17Radio::Slot(std::string_view arguments) {
    // The arguments must be a space followed by the slot; without the leading space, or when
    // SlotIndex rejects the slot, the command is refused.
    const auto slot =
        arguments.starts_with(' ') ? SlotIndex(arguments.substr(1), kSlots) : std::nullopt;
    if (!m_open || !slot) {
        return std::string(kRefused);
    }
    m_menu = Menu::Ids;
    m_cursor = *slot;
    m_typed.clear();
    const std::string& text = m_lists[*m_open].slots[*slot];
    // The arguments are echoed as sent, followed by the slot's text, or kEmptySlot when the slot
    // is empty.
    return "IC" + std::string(arguments) + ' ' + (text.empty() ? std::string(kEmptySlot) : text);
}

void SimType17Radio::Key(std::string_view key) {
    // These keys work in any state, even with no list open; every later key needs an open list.
    if (key == "13" || key == "13H") {
        m_menu = Menu::Top;
        m_open.reset();
        return;
    }
    if (key.size() == 4 && key.starts_with("21 ")) {
        OpenList(key[3]);
        return;
    }
    if (!m_open) {
        return;
    }
    // Returns to the list menu from any submenu, leaving hand entry or ID typing unsaved.
    if (key == "01") {
        m_menu = Menu::List;
        m_path.clear();
        return;
    }
    switch (m_menu) {
    case Menu::List:
        ListKey(key);
        break;
    case Menu::FleetPresets:
        PresetKey(key);
        break;
    case Menu::FleetByHand:
        HandEntryKey(key);
        break;
    case Menu::Ids:
        IdKey(key);
        break;
    case Menu::Top:
        break;
    }
}

void SimType17Radio::ListKey(std::string_view key) {
    // Keys build up until they spell kFleetMenuPath: "11", "07", "11" opens the presets, while
    // "11", "12" clears the path. The key that breaks the prefix is dropped rather than taken as a
    // new start.
    m_path += key;
    if (m_path == kFleetMenuPath) {
        m_menu = Menu::FleetPresets;
        m_preset = 0;
    } else if (!kFleetMenuPath.starts_with(m_path)) {
        m_path.clear();
    }
}

void SimType17Radio::PresetKey(std::string_view key) {
    if (key == "07") {
        // Cycles through the 15 presets, wrapping from the last back to the first.
        m_preset = (m_preset + 1) % kPresets.size();
    } else if (key == "04") {
        // The chosen preset replaces the open list's whole fleet map.
        m_lists[*m_open].fleetMap = kPresets[m_preset];
        m_menu = Menu::List;
        m_path.clear();
    } else if (key == "11") {
        m_menu = Menu::FleetByHand;
        // Hand entry starts at block 0 with an all-zero map and size code 0.
        m_entered = {};
        m_block = 0;
        m_size = 0;
    }
}

void SimType17Radio::HandEntryKey(std::string_view key) {
    if (key == "07") {
        m_size = static_cast<std::uint8_t>((m_size + 1) % kSizeCodes);
    } else if (key == "04" && m_block < kFleetBlocks) {
        // Fills as many blocks as the code covers, stopping at the map's end. In a map of more
        // than five blocks, code 12 at block 3 fills blocks 3 and 4 and moves entry to block 5.
        // Once every block is filled, "04" is ignored.
        const unsigned end = std::min(kFleetBlocks, m_block + BlocksOf(m_size));
        std::fill(m_entered.begin() + m_block, m_entered.begin() + end, m_size);
        m_block = end;
        m_size = 0;
    } else if (key == "09") {
        // Blocks not yet entered are saved as the 0 left by the reset.
        m_lists[*m_open].fleetMap = m_entered;
        m_menu = Menu::List;
        m_path.clear();
    }
}

void SimType17Radio::IdKey(std::string_view key) {
    if (key.size() == 4 && key.starts_with("02 ")) {
        // Typed characters build up until "04" stores them in the slot under the cursor.
        m_typed += key[3];
    } else if (key == "03") {
        m_typed += '-';
    } else if (key == "04") {
        m_lists[*m_open].slots[m_cursor] = m_typed;
        m_typed.clear();
    } else if (key == "07" && m_cursor + 1 < kSlots) {
        ++m_cursor;
        m_typed.clear();
    }
}

} // namespace hb::engine::sim
