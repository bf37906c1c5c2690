/*
 * Builds the scanner's menus as a stack of screens, one pushed per entered item, and turns keys
 * into moves through that stack. Each entry carries a function that builds its screen only when it
 * is entered, from the memory and model as they then stand, so a screen shows the current
 * settings. An option screen holds two functions bound by reference to one memory setting: one
 * reports the chosen position and the other stores the value of a position, which is how choosing
 * writes to memory. Press changes the stack, and Display reads only its top screen.
 */
#include "platform/engine/sim/SimTrunkMenu63.h"

#include <algorithm>
#include <cstdio>

namespace hb::engine::sim {

namespace {

// Width of a row's text; a highlighted row is padded to it and gets its mark just after it.
constexpr std::size_t kHighlightColumn = 16;
constexpr std::size_t kListRows = 3;
// Items per numbered list and ID slots per group; Press also uses it as the digit for "no digit
// given".
constexpr std::size_t kTen = 10;
// Trunk-type codes whose band plans the bank's type menu shows, and those of EDACS systems.
constexpr unsigned kCodeUhf = 4;
constexpr unsigned kCodeVhf = 5;
constexpr unsigned kCodeEdacs = 6;
constexpr unsigned kCodeEdacsWide = 7;
// Type codes 1 to 9 fill the type menu; the chain search has choices 1 to 9.
constexpr unsigned kTrunkCodes = 9;
constexpr unsigned kChainChoices = 9;

// Cuts the text to 16 characters. A highlighted row is padded to 16 and then marked, so its "*"
// always stands at index 16 whatever the text's length.
std::string Row(const std::string& text, bool highlighted) {
    std::string row = text.substr(0, kHighlightColumn);
    if (highlighted) {
        row.resize(kHighlightColumn, ' ');
        row += '*';
    }
    return row;
}

// Bank, range and ID-group letters: index 0 gives "A", index 2 gives "C".
std::string Letter(std::size_t index) {
    return std::string(1, static_cast<char>('A' + index));
}

// A format that uses only one number ignores the second; text past 31 characters is cut.
std::string Printed(const char* format, unsigned first, unsigned second = 0) {
    char text[32];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

} // namespace

// Only the first two characters choose the action. The exit key is compared as its whole "KEY"
// word, so a model whose exit key is "KEY13" leaves on "13". "11" works even with no menu open,
// and it discards the whole path.
bool SimTrunkMenu63::Press(std::string_view key) {
    const std::string code(key.substr(0, 2));
    const bool exitKey = m_model.exitKey == "KEY" + code;
    if (code == "11") {
        m_path = {Top()};
        return true;
    }
    if (code == "00" || code == "01" || (exitKey && code == "13")) {
        Close();
        return true;
    }
    // Every other key needs an open menu.
    if (m_path.empty()) {
        return false;
    }
    Screen& shown = m_path.back();
    // Without " n" after the code the digit is ten, which matches no item position (0 to 9) and
    // exceeds every option count, so a bare "02" is refused.
    if (code == "02") {
        const unsigned digit =
            key.size() == 4 && key[2] == ' ' ? static_cast<unsigned>(key[3] - '0') : kTen;
        // In a list the digit picks the first item at that position, so a gap is refused (the
        // chain list has no item 1).
        if (!shown.items.empty()) {
            const auto entry = std::ranges::find(shown.items, digit, &Entry::position);
            if (entry == shown.items.end()) {
                return false;
            }
            Enter(*entry);
            return true;
        }
        // In an option list the digit must lie between 1 and the option count. A page screen
        // refuses it because it has no chosen function.
        if (!shown.chosen || digit < 1 || digit > shown.options.size()) {
            return false;
        }
        shown.choose(digit);
    } else if (code == "04") {
        if (!shown.items.empty()) {
            // On a page screen this steps to the next page and stops at the last one. On an option
            // list it does nothing but is still accepted.
            Enter(shown.items[shown.at]);
        } else if (!shown.pages.empty()) {
            shown.at = std::min(shown.at + 1, shown.pages.size() - 1);
        }
    } else if (code == "07") {
        if (!shown.items.empty()) {
            // The highlight wraps from the last item back to the first.
            shown.at = (shown.at + 1) % shown.items.size();
        } else if (shown.chosen && exitKey) {
            Close();
        }
    }
    // Other codes, and keys that change nothing, are still accepted.
    return true;
}

std::array<std::string, SimTrunkMenu63::kLines> SimTrunkMenu63::Display() const {
    std::array<std::string, kLines> lines{};
    if (m_path.empty()) {
        lines[0] = "SCAN";
        return lines;
    }
    const Screen& shown = m_path.back();
    if (shown.chosen) {
        const std::size_t count = shown.options.size();
        // An option list fills all four lines and shows no title. Its window starts at the chosen
        // option unless that would run past the end. With nine options and option 7 chosen, first
        // is min(6, 5) = 5, so options 6 to 9 show and the third row is marked. A position of 0
        // places the window as if it were 1.
        const unsigned position = shown.chosen();
        const std::size_t chosen = std::max<std::size_t>(position, 1) - 1;
        const std::size_t first = count <= kLines ? 0 : std::min(chosen, count - kLines);
        for (std::size_t row = 0; row < kLines && first + row < count; ++row) {
            lines[row] = Row(shown.options[first + row], first + row + 1 == position);
        }
        return lines;
    }
    lines[0] = shown.title;
    if (!shown.pages.empty()) {
        lines[0] = shown.pages[shown.at][0];
        lines[1] = shown.pages[shown.at][1];
        return lines;
    }
    // Lists page in whole groups of three. With the highlight at index 4, the rows show items 3, 4
    // and 5, and the middle one is marked.
    const std::size_t first = shown.at / kListRows * kListRows;
    for (std::size_t row = 0; row < kListRows && first + row < shown.items.size(); ++row) {
        lines[row + 1] = Row(shown.items[first + row].label, first + row == shown.at);
    }
    return lines;
}

// The lambdas capture this, so the menu object must outlive the screens it pushes. The bank list
// is built only when it is entered.
SimTrunkMenu63::Screen SimTrunkMenu63::Top() {
    Screen top{"MENU"};
    top.items = {{1, " :SEARCH", [this] { return SearchList(); }},
                 {2, " :PROGRAM", [this] {
                      Screen program{"PROGRAM"};
                      program.items = {{1, " :SYSTEM", [] { return Page("SYSTEM"); }},
                                       {2, " :BANKS", [this] {
                                            return Numbered(
                                                "BANKS",
                                                [](std::size_t b) { return " :BANK " + Letter(b); },
                                                [this](std::size_t b) { return BankItems(b); });
                                        }}};
                      return program;
                  }}};
    return top;
}

SimTrunkMenu63::Screen SimTrunkMenu63::SearchList() {
    Screen search{"SEARCH"};
    search.items = {{1, " :SERVICE SRCH", [] { return Page("SERVICE SRCH"); }},
                    {2, " :CUSTOM SRCH", [] { return Page("CUSTOM SRCH"); }},
                    {3, " :TONE SRCH", [] { return Page("TONE SRCH"); }}};
    // The chain search item appears only on models with the chain search, at position 4.
    if (m_model.chainSearch) {
        search.items.push_back({4, " :CHAIN SEARCH", [this] { return ChainList(); }});
    }
    return search;
}

SimTrunkMenu63::Screen SimTrunkMenu63::ChainList() {
    Screen chain{"CHAIN SEARCH"};
    std::vector<std::string> choices;
    std::vector<unsigned> values;
    for (unsigned n = 1; n <= kChainChoices; ++n) {
        choices.push_back(Printed("%u CHOICE %u", n, n));
        values.push_back(n);
    }
    // Items stand only at positions 2, 3, 4 and 6, so "KEY02 1" or "KEY02 5" is refused here. The
    // choice list is bound to the memory's chain choice; a held value outside 1 to 9 marks the
    // last choice.
    chain.items = {{2, " :RANGES",
                    [this] {
                        return Numbered(
                            "RANGES", [](std::size_t r) { return " :RANGE " + Letter(r); },
                            [this](std::size_t r) { return RangeItems(r); });
                    }},
                   {3, " :CHAIN CHOICE",
                    [this, choices, values] {
                        return Values("CHOICE", choices, values, m_memory.chainChoice);
                    }},
                   {4, " :OPTION 4", [this] { return OnOff("OPTION 4", m_memory.chainOption4); }},
                   {6, " :OPTION 6", [this] { return OnOff("OPTION 6", m_memory.chainOption6); }}};
    return chain;
}

SimTrunkMenu63::Screen SimTrunkMenu63::RangeItems(std::size_t range) {
    SimTrunkRange63& kept = m_memory.ranges[range];
    Screen items{"RANGE " + Letter(range)};
    // The step item appears only when the model lists range steps. Its labels number the steps
    // from 1 in the family's step words, and a final "OTHER" stores 0 Hz. With two model steps,
    // the list has three options and the third is OTHER.
    if (!m_model.rangeSteps.empty()) {
        std::vector<std::string> labels;
        std::vector<std::uint32_t> steps(m_model.rangeSteps.begin(), m_model.rangeSteps.end());
        for (const std::uint32_t hz : steps) {
            labels.push_back(std::to_string(labels.size() + 1) + " " +
                             std::string(SimWordOfStep(kSimSteps63, hz)));
        }
        labels.push_back(std::to_string(labels.size() + 1) + " OTHER");
        steps.push_back(0);
        // kept refers to an element of the memory's fixed array of ranges, so it stays valid for
        // as long as the memory does.
        items.items.push_back({2, " :STEP", [&kept, labels, steps] {
                                   return Values("STEP", labels, steps, kept.step);
                               }});
    }
    // The mode item follows the chain-search flag; its "OTHER" stores no mode.
    if (m_model.chainSearch) {
        items.items.push_back(
            {3, " :MODE", [&kept] {
                 return Values<std::optional<SimMode>>(
                     "MODE", {"1 AM", "2 FM", "3 WFM", "4 NFM", "5 OTHER"},
                     {SimMode::kAm, SimMode::kFm, SimMode::kWfm, SimMode::kNfm, std::nullopt},
                     kept.mode);
             }});
    }
    return items;
}

SimTrunkMenu63::Screen SimTrunkMenu63::BankItems(std::size_t bank) {
    SimTrunkBank63& kept = m_memory.banks[bank];
    Screen items{"BANK " + Letter(bank)};
    // Delay labels and values pair by position. The short form maps OFF and ON; the full form
    // starts with off and continues with the menu delays.
    const std::vector<std::string> delays =
        m_model.fullDelay ? std::vector<std::string>{"1 0 SEC", "2 1 SEC", "3 2 SEC", "4 4 SEC",
                                                     "5 +-",    "6 -2",    "7 -5",    "8 -10"}
                          : std::vector<std::string>{"1 OFF", "2 ON"};
    std::vector<SimDelay> waits{SimDelay::kOff};
    if (m_model.fullDelay) {
        waits.insert(waits.end(), SimMenuDelays().begin(), SimMenuDelays().end());
    } else {
        waits.push_back(SimDelay::kOn);
    }
    items.items = {{1, " :TRUNK",
                    [this, bank] {
                        Screen trunk{"TRUNK"};
                        trunk.items = {{1, " :TYPE", [this, bank] { return TypeList(bank); }}};
                        return trunk;
                    }},
                   {3, " :ID LIST",
                    [this, bank] {
                        return Numbered(
                            "ID LIST", [](std::size_t g) { return " :IDS " + Letter(g); },
                            [this, bank](std::size_t g) { return IdSlots(bank, g); });
                    }},
                   {4, " :DELAY",
                    [&kept, delays, waits] { return Values("DELAY", delays, waits, kept.delay); }}};
    if (m_model.optionMenus) {
        items.items.push_back(
            {5, " :BANK OPTION", [&kept] { return OnOff("BANK OPTION", kept.option); }});
    }
    // The model sets the system option's position, so it can fall between the fixed items.
    items.items.push_back({m_model.systemOptionItem, " :SYS OPTION",
                           [&kept] { return OnOff("SYS OPTION", kept.systemOption); }});
    // Models with trunk options by search list end code and EDACS ID format as items 7 and 8.
    // Other models reach them through item 0, where the bank's trunk code decides which one
    // appears.
    if (m_model.trunkOptionsBySearch) {
        items.items.push_back({7, " :END CODE", [this, bank] { return EndCode(bank); }});
        items.items.push_back({8, " :EDCS ID FORM", [this, bank] { return EdacsFormat(bank); }});
    } else {
        items.items.push_back({0, " :TRUNK OPTION", [this, bank] { return TrunkOptions(bank); }});
    }
    return items;
}

SimTrunkMenu63::Screen SimTrunkMenu63::TypeList(std::size_t bank) {
    Screen types{"TYPE"};
    // Types 4 and 5 open the bank's band plans; every other type opens a page holding only its
    // title.
    for (unsigned code = 1; code <= kTrunkCodes; ++code) {
        types.items.push_back({code, Printed(" :TYPE %u", code), [this, bank, code] {
                                   return code == kCodeUhf || code == kCodeVhf
                                              ? BandPlanPages(bank)
                                              : Page(Printed("TYPE %u", code));
                               }});
    }
    return types;
}

// Each plan gets four pages: its number, base, spacing and offset, stepped through with KEY04. The
// base, in hundreds of hertz, shows in megahertz with four decimals, so 8510125 gives " 851.0125".
// A spacing of 125 gives "  12.5", in kilohertz, and an offset of 380 gives "OFS 380".
SimTrunkMenu63::Screen SimTrunkMenu63::BandPlanPages(std::size_t bank) {
    Screen pages{"BAND PLAN"};
    unsigned number = 0;
    for (const SimTrunkPlan63& plan : m_memory.banks[bank].plans) {
        ++number;
        pages.pages.push_back({Printed("PLAN %u", number), ""});
        pages.pages.push_back({Printed("P%u BASE", number),
                               Printed("%4u.%04u", plan.base / 10000, plan.base % 10000)});
        pages.pages.push_back({Printed("P%u SPACING", number),
                               Printed("%4u.%01u", plan.spacing / 10, plan.spacing % 10)});
        pages.pages.push_back({Printed("P%u OFFSET", number), Printed("OFS %03u", plan.offset)});
    }
    return pages;
}

// Group g holds slots g*10 to g*10+9 of the bank's IDs. Their labels end in 1 to 9 and then 0, so
// group B's tenth slot is labelled " :ID B0" and has index 19.
SimTrunkMenu63::Screen SimTrunkMenu63::IdSlots(std::size_t bank, std::size_t group) {
    return Numbered(
        "IDS " + Letter(group),
        [group](std::size_t s) { return " :ID " + Letter(group) + std::to_string((s + 1) % kTen); },
        [this, bank, group](std::size_t s) {
            SimTrunkId63& id = m_memory.banks[bank].ids[group * kTen + s];
            Screen entry{"ID " + id.text};
            // The ID's screen has a single settings item. Without option menus the settings screen
            // is an empty list, where KEY02 is refused and KEY04 does nothing.
            entry.items = {{1, " :SETTINGS", [this, &id] {
                                Screen settings{"SETTINGS"};
                                if (m_model.optionMenus) {
                                    settings.items = {{3, " :ID OPTION", [&id] {
                                                           return OnOff("ID OPTION", id.option);
                                                       }}};
                                }
                                return settings;
                            }}};
            return entry;
        });
}

// The choice is made when the screen is entered. EDACS codes 6 and 7 get the ID format, and every
// other code gets the end code, both at position 1.
SimTrunkMenu63::Screen SimTrunkMenu63::TrunkOptions(std::size_t bank) {
    const unsigned code = m_memory.banks[bank].trunkCode;
    Screen options{"TRUNK OPTION"};
    if (code == kCodeEdacs || code == kCodeEdacsWide) {
        options.items = {{1, " :EDCS ID FORM", [this, bank] { return EdacsFormat(bank); }}};
    } else {
        options.items = {{1, " :END CODE", [this, bank] { return EndCode(bank); }}};
    }
    return options;
}

SimTrunkMenu63::Screen SimTrunkMenu63::EndCode(std::size_t bank) {
    return Values<bool>("END CODE", {"1 CODE OFF", "2 CODE ON"}, {false, true},
                        m_memory.banks[bank].endCode);
}

SimTrunkMenu63::Screen SimTrunkMenu63::EdacsFormat(std::size_t bank) {
    // AFS comes first and stores true; DECIMAL stores false.
    return Values<bool>("EDCS ID FORM", {"1 AFS", "2 DECIMAL"}, {true, false},
                        m_memory.banks[bank].afsFormat);
}

// Item n takes position (n + 1) % 10, so the tenth item is chosen by digit 0. Each item keeps its
// own copy of open and its index.
SimTrunkMenu63::Screen
SimTrunkMenu63::Numbered(std::string title, const std::function<std::string(std::size_t)>& label,
                         const std::function<Screen(std::size_t)>& open) {
    Screen list{std::move(title)};
    for (std::size_t n = 0; n < kTen; ++n) {
        list.items.push_back(
            {static_cast<unsigned>((n + 1) % kTen), label(n), [open, n] { return open(n); }});
    }
    return list;
}

// Setting chosen is what makes Press and Display treat a screen as an option list.
SimTrunkMenu63::Screen SimTrunkMenu63::Options(std::string title, std::vector<std::string> labels,
                                               std::function<unsigned()> chosen,
                                               std::function<void(unsigned)> choose) {
    Screen options{std::move(title)};
    options.options = std::move(labels);
    options.chosen = std::move(chosen);
    options.choose = std::move(choose);
    return options;
}

SimTrunkMenu63::Screen SimTrunkMenu63::OnOff(std::string title, bool& on) {
    return Values<bool>(std::move(title), {"1 ON", "2 OFF"}, {true, false}, on);
}

// The title is both the screen's title and the first line of its only page.
SimTrunkMenu63::Screen SimTrunkMenu63::Page(std::string title, std::string value) {
    Screen page{title};
    page.pages = {{std::move(title), std::move(value)}};
    return page;
}

} // namespace hb::engine::sim
