/*
 * Turns the scanner's menu keys into a place in the menus, and reads or changes the SimMemory45
 * value found there. Press keeps every accepted key as a Step: a "KEY02" digit as a choice, any
 * other key by its code. After each key it walks the whole path again from the start with Resolve,
 * and drops the new step if the path now leads nowhere. Resolve picks the global, search or bank
 * menu by the first choice and hands bank paths to BankPlace. Each item is a Setting built on
 * demand, whose closures hold references into m_memory, so the memory must outlive the menu. Line
 * formats the display from the same resolved place.
 */
#include "platform/engine/sim/SimMenu45.h"

#include "platform/afx/NumberText.h"

#include <algorithm>
#include <cstdio>

namespace hb::engine::sim {

namespace {

using Setting = SimMenu45::Setting;

constexpr unsigned kGlobalMenu = 1;
constexpr unsigned kBankMenu = 3;
constexpr unsigned kSearchMenu = 4;
constexpr unsigned kRangesItem = 1;
constexpr unsigned kTrunkTypesItem = 1;
constexpr unsigned kIdListItem = 5;
constexpr unsigned kIdOptionItem = 3;
constexpr unsigned kLastDigit = 9;

// Banks, ranges, ID groups and slots are chosen by the digits 1 to 9, then 0 for the tenth.
std::size_t IndexOfDigit(unsigned digit) {
    // Digits 1 to 9 give indexes 0 to 8 and digit 0 gives 9: (1 + 9) % 10 = 0 and (0 + 9) % 10 =
    // 9. Press lets no digit above 9 reach the path.
    return (digit + kLastDigit) % 10;
}

// Values chosen by their digits from 1; one the item does not hold shows as the last.
template <class Value>
Setting Values(std::vector<Value> values, Value& kept) {
    // Shows the 1-based position of the kept value. When the value is not in the list, found is
    // end and the sum is values.size(), which is the last digit. For example, {true, false}
    // holding false shows 2.
    return {[values, &kept] {
                const auto found = std::ranges::find(values, kept);
                return static_cast<unsigned>(found - values.begin()) +
                       (found == values.end() ? 0U : 1U);
            },
            [values, &kept](unsigned digit) {
                // Digit 0 and digits past the list are refused, and the kept value stays as it
                // was; digit d stores values[d - 1].
                if (digit < 1 || digit > values.size()) {
                    return false;
                }
                kept = values[digit - 1];
                return true;
            }};
}

// 1 on, 2 off.
Setting OnOff(bool& on) {
    return Values<bool>({true, false}, on);
}

Setting Letters(std::string_view letters, char& kept) {
    // The letters keep their order, so for "NDF" digit 1 is N, 2 is D and 3 is F.
    return Values(std::vector<char>(letters.begin(), letters.end()), kept);
}

// The numbered choices 1 to 9.
Setting Numbered(unsigned& kept) {
    return Values<unsigned>({1, 2, 3, 4, 5, 6, 7, 8, 9}, kept);
}

} // namespace

bool SimMenu45::Press(std::string_view key) {
    // "KEY01" and "KEY11" are taken even while the menus are closed; "KEY11" always starts over
    // with an empty path.
    if (key == "01") {
        Close();
        return true;
    }
    if (key == "11") {
        m_open = true;
        m_steps.clear();
        return true;
    }
    if (!m_open) {
        return false;
    }
    if (!key.starts_with("02 ")) {
        // Other keys are kept by their code only, so BankPlace can look for "03", "04" and "12" at
        // fixed steps.
        m_steps.push_back({std::nullopt, std::string(key)});
    } else {
        const auto digit = hb::afx::ParseNumber<unsigned>(key.substr(3));
        // A digit that does not parse, or is above 9, is refused before any step is added.
        if (!digit || *digit > kLastDigit) {
            return false;
        }
        // On an item the digit is its new value; anywhere else it goes one level further.
        if (const Place place = Resolve(); place.setting) {
            // The digit is applied to the item and the path does not grow, so later digits keep
            // changing the same item.
            return place.setting->choose(*digit);
        }
        m_steps.push_back({*digit, {}});
    }
    // A Place{} on a list counts as known, so only a step that leads nowhere is undone, and the
    // path stays where it was.
    if (!Resolve().known) {
        m_steps.pop_back();
        return false;
    }
    return true;
}

void SimMenu45::Close() {
    m_open = false;
    m_steps.clear();
}

std::string SimMenu45::Line(std::string_view which) const {
    const Place place = Resolve();
    if (which == "FRQ") {
        return place.bandBank ? BandScreen(*place.bandBank, place.screen) : std::string(which);
    }
    // For example "LINE1 [~2" while an item shows its second choice, or "LINE1 MENU" anywhere
    // else.
    return std::string(which) +
           (place.setting ? " [~" + std::to_string(place.setting->shown()) : " MENU");
}

SimMenu45::Place SimMenu45::Resolve() const {
    if (!m_open || m_steps.empty()) {
        // An open menu with no steps yet, like a closed one, resolves to the default place: known,
        // with no item.
        return {};
    }
    const Place unknown = Place::Unknown();
    // The item at `at` of a list, as the last step.
    const auto itemAt = [this, unknown](std::size_t at, const auto& item) -> Place {
        const auto digit = ChoiceAt(at);
        if (m_steps.size() <= at) {
            return {};
        }
        const std::optional<Setting> setting = digit ? item(*digit) : std::nullopt;
        return setting && m_steps.size() == at + 1 ? Place::Item(*setting) : unknown;
    };
    // A key step in the first position gives 0, which names no menu.
    switch (ChoiceAt(0).value_or(0)) {
    case kGlobalMenu:
        return itemAt(1, [this](unsigned item) { return GlobalItem(item); });
    case kSearchMenu: {
        // Search items other than 1 are plain items at step 1. Item 1 opens the range list: step 2
        // is the range digit and step 3 the range's item.
        if (m_steps.size() < 2 || ChoiceAt(1) != kRangesItem) {
            return itemAt(1, [this](unsigned item) { return SearchItem(item); });
        }
        const auto range = ChoiceAt(2);
        if (m_steps.size() > 2 && !range) {
            return unknown;
        }
        // The range digit goes through IndexOfDigit, so digit 0 is range J at index 9. The lambda
        // is called inside itemAt, while `range` is still alive.
        return !range ? Place{} : itemAt(3, [this, &range](unsigned item) {
            return RangeItem(m_memory.ranges[IndexOfDigit(*range)], item);
        });
    }
    case kBankMenu: {
        const auto bank = ChoiceAt(1);
        if (m_steps.size() > 1 && !bank) {
            return unknown;
        }
        // With only the menu step so far, the place is the bank list; a key where the bank digit
        // belongs is unknown.
        return bank ? BankPlace(2, m_memory.banks[IndexOfDigit(*bank)]) : Place{};
    }
    default:
        return unknown;
    }
}

SimMenu45::Place SimMenu45::BankPlace(std::size_t at, SimBank45& bank) const {
    const Place unknown = Place::Unknown();
    if (m_steps.size() <= at) {
        return {};
    }
    const auto item = ChoiceAt(at);
    if (item == kTrunkTypesItem) {
        // A trunk type, "KEY12", then a "KEY04" for each further screen.
        if (m_steps.size() > at + 1 && !ChoiceAt(at + 1)) {
            return unknown;
        }
        if (m_steps.size() <= at + 2) {
            return {};
        }
        if (!KeyAt(at + 2, "12")) {
            return unknown;
        }
        unsigned screen = 0;
        // Each "KEY04" after "KEY12" counts one more screen. For example, the path 3, bank, 1,
        // type, "12", "04" has at = 2 and ends on screen 1, the spacing.
        for (std::size_t next = at + 3; next < m_steps.size(); ++next, ++screen) {
            if (!KeyAt(next, "04")) {
                return unknown;
            }
        }
        return Place::Band(bank, screen);
    }
    if (item == kIdListItem) {
        // A group digit, "KEY03", a slot digit, "KEY04" and the option item.
        const std::size_t last = std::min(m_steps.size(), at + 6);
        for (std::size_t next = at + 1; next < last; ++next) {
            const bool digit = next == at + 1 || next == at + 3;
            const bool fits = digit            ? ChoiceAt(next).has_value()
                              : next == at + 2 ? KeyAt(next, "03")
                              : next == at + 4 ? KeyAt(next, "04")
                                               : ChoiceAt(next) == kIdOptionItem;
            if (!fits) {
                return unknown;
            }
        }
        if (m_steps.size() < at + 6) {
            return {};
        }
        // Group 2 and slot 0 give 1 * 10 + 9 = 19. Any group from 6 upward, or group 0, gives an
        // index of 50 or more, past kIds, and so is unknown.
        const std::size_t index =
            IndexOfDigit(*ChoiceAt(at + 1)) * 10 + IndexOfDigit(*ChoiceAt(at + 3));
        if (m_steps.size() > at + 6 || index >= bank.ids.size()) {
            return unknown;
        }
        return Place::Item(OnOff(bank.ids[index].option));
    }
    // Any other item must be the last step, like itemAt's items.
    const std::optional<Setting> setting = item ? BankItem(bank, *item) : std::nullopt;
    return setting && m_steps.size() == at + 1 ? Place::Item(*setting) : unknown;
}

std::optional<Setting> SimMenu45::GlobalItem(unsigned item) const {
    switch (item) {
    case 1:
        // These methods are const, yet their Settings can write, because m_memory is a reference
        // member. Items 5, 6, 7 and 0 name nothing here.
        return Letters("NDF", m_memory.lt);
    case 2:
        return OnOff(m_memory.lm);
    case 3:
        return OnOff(m_memory.bp);
    case 4:
        return OnOff(m_memory.el);
    case 8:
        return OnOff(m_memory.ds);
    case 9:
        return Letters("FNS", m_memory.ct);
    default:
        return std::nullopt;
    }
}

std::optional<Setting> SimMenu45::SearchItem(unsigned item) const {
    switch (item) {
    case 2:
        return Numbered(m_memory.chainChoice);
    case 3:
        return OnOff(m_memory.chainOption4);
    case 5:
        return OnOff(m_memory.chainOption6);
    default:
        return std::nullopt;
    }
}

std::optional<Setting> SimMenu45::RangeItem(SimRange45& range, unsigned item) const {
    switch (item) {
    case 2: {
        std::vector<std::uint32_t> steps;
        for (const SimStepWord& step : kSimSteps45.steps) {
            steps.push_back(step.hz);
        }
        // "OTHER" comes after the table's steps, so its digit is one past the table's count.
        steps.push_back(0);
        return Values(steps, range.step);
    }
    case 3:
        return Values<std::optional<SimMode>>(
            {SimMode::kAm, SimMode::kFm, SimMode::kWfm, SimMode::kNfm, std::nullopt}, range.mode);
    default:
        return std::nullopt;
    }
}

std::optional<Setting> SimMenu45::BankItem(SimBank45& bank, unsigned item) const {
    switch (item) {
    case 2: {
        // Off is digit 1, and the menu delays follow in their order.
        std::vector<SimDelay> delays{SimDelay::kOff};
        delays.insert(delays.end(), SimMenuDelays().begin(), SimMenuDelays().end());
        return Values(delays, bank.delay);
    }
    case 3:
        return OnOff(bank.option);
    case 7:
        return Letters("FNY", bank.ir);
    case 8:
        return Numbered(bank.systemOption);
    case 9:
        return Numbered(bank.endCode);
    // Item 0 is reachable, because a "KEY02 0" choice is kept as 0.
    case 0:
        return Numbered(bank.tc);
    default:
        return std::nullopt;
    }
}

std::optional<unsigned> SimMenu45::ChoiceAt(std::size_t at) const {
    // Gives none past the end of the path and for a key step alike.
    return at < m_steps.size() ? m_steps[at].choice : std::nullopt;
}

bool SimMenu45::KeyAt(std::size_t at, std::string_view key) const {
    return at < m_steps.size() && !m_steps[at].choice && m_steps[at].key == key;
}

std::string SimMenu45::BandScreen(const SimBank45& bank, unsigned screen) {
    char text[32];
    switch (screen) {
    case 0:
        // The base is in hundreds of hertz: 4060000 shows "BASE  406.0000". A spacing of 25000 Hz
        // shows "SPACE   25.000", and screens past 2 show plain "FRQ".
        std::snprintf(text, sizeof text, "BASE  %3u.%04u", bank.base / 10000, bank.base % 10000);
        break;
    case 1:
        std::snprintf(text, sizeof text, "SPACE %4u.%03u", bank.spacing / 1000,
                      bank.spacing % 1000);
        break;
    case 2:
        std::snprintf(text, sizeof text, "OFFSET  %03u", bank.offset);
        break;
    default:
        return "FRQ";
    }
    return text;
}

} // namespace hb::engine::sim
