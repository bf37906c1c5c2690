/*
 * Simulates a trunk scanner whose memories are grouped in banks sized by the radio model's
 * organisation, and answers through the base's command table. "MA" selects a memory; the switch
 * commands and "RM" act on that selection. "TR", "FB", "TG" and "TBF" address a bank by letter,
 * and "AC" erases everything. Memory lines are written and read in one fixed field order, so Line
 * and Read must stay in step.
 */
#include "platform/engine/sim/SimTrunkRadio35.h"

#include "platform/afx/NumberText.h"
#include "platform/engine/sim/SimFields.h"
#include "platform/records/RadioModel.h"

#include <algorithm>
#include <cstdio>

namespace hb::engine::sim {

namespace {

using hb::afx::ParseNumber;

// The radio's commands set a Type I bank with 1 and a plain Type II bank with 2; it reports them
// with the codes of its trunk-type table, where they are the other way round.
std::uint8_t TrunkCode(std::uint8_t command) {
    // Any other code passes through unchanged, so "TR A 1" stores 2 and "TR A 7" stores 7.
    switch (command) {
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        return command;
    }
}

// "A1" ... "A9", "A0", "B1": the slot's index, or none for a text that names no slot.
std::optional<std::size_t> SlotIndex(std::string_view slot) {
    // Takes a letter A to Z and a digit; the caller checks the index against the bank's ID count.
    // Digits 1 to 9 give 0 to 8 within the letter's ten, and 0 gives 9. So "A1" is 0, "A0" is 9
    // and "B1" is 10.
    if (slot.size() != 2 || slot[0] < 'A' || slot[0] > 'Z' || slot[1] < '0' || slot[1] > '9') {
        return std::nullopt;
    }
    return static_cast<std::size_t>(slot[0] - 'A') * 10 +
           static_cast<std::size_t>(slot[1] - '0' + 9) % 10;
}

// The letters a switch field may hold; 'N' reads as on.
constexpr std::string_view kSwitchLetters = "NF";

char SwitchLetter(bool on) {
    return on ? 'N' : 'F';
}

} // namespace

// Writes the memory in three digits, the frequency in ten, the mode in three, the flags and trunk
// word in five each, then N or F for delay, attenuator and lock-out. Read expects exactly this
// order. Memory 5 prints as "005".
std::string SimTrunkRadio35::Channel::Line() const {
    char text[48];
    std::snprintf(text, sizeof text, "%03u %010u %03u %05u %05u %c %c %c", memory % 1000U,
                  frequency, static_cast<unsigned>(mode), static_cast<unsigned>(flags),
                  static_cast<unsigned>(trunkWord), SwitchLetter(delay), SwitchLetter(attenuator),
                  SwitchLetter(lockOut));
    return text;
}

std::optional<SimTrunkRadio35::Channel> SimTrunkRadio35::Channel::Read(std::string_view text) {
    SimFields fields(text);
    const auto number = fields.Number(3);
    const auto hz = fields.Number(10);
    const auto modeCode = fields.Number(3);
    const auto flagWord = fields.Number(5);
    const auto trunk = fields.Number(5);
    const auto delayOn = fields.Letter(kSwitchLetters);
    const auto attenuatorOn = fields.Letter(kSwitchLetters);
    const auto lockedOut = fields.Letter(kSwitchLetters);
    // Every field must parse. The mode must fit a byte, the flags and trunk word must fit sixteen
    // bits, and nothing may follow the last letter; any failure gives no channel.
    if (!number || !hz || !modeCode || *modeCode > 0xFF || !flagWord || *flagWord > 0xFFFF ||
        !trunk || *trunk > 0xFFFF || !delayOn || !attenuatorOn || !lockedOut || !fields.AtEnd()) {
        return std::nullopt;
    }
    return Channel{static_cast<std::uint16_t>(*number),
                   *hz,
                   static_cast<std::uint8_t>(*modeCode),
                   static_cast<std::uint16_t>(*flagWord),
                   static_cast<std::uint16_t>(*trunk),
                   *delayOn == 'N',
                   *attenuatorOn == 'N',
                   *lockedOut == 'N'};
}

// The delay letter, then the flags and trunk word in the same widths Line uses.
std::string SimTrunkRadio35::Channel::DelayLine() const {
    char text[24];
    std::snprintf(text, sizeof text, "%c %05u %05u", SwitchLetter(delay),
                  static_cast<unsigned>(flags), static_cast<unsigned>(trunkWord));
    return text;
}

SimTrunkRadio35::SimTrunkRadio35(std::uint8_t type) {
    // An unknown type gets a default organisation. Channels per bank is kept at least 1, so
    // Select's bank division never divides by zero.
    const hb::records::RadioModel* model = hb::records::FindRadioModel(type);
    const hb::records::Organisation organisation =
        model != nullptr ? model->organisation : hb::records::Organisation{};
    m_channelsPerBank = std::max<std::uint16_t>(organisation.channelsPerBank, 1);
    m_idsPerBank = organisation.idsPerBank;
    m_banks.resize(organisation.banks);
    m_memories.resize(static_cast<std::size_t>(organisation.banks) * m_channelsPerBank);
    // The qualified call fills memories and banks with this class's Erase before any command can
    // run.
    SimTrunkRadio35::Erase();

    Define("MA", [this](std::string_view arguments) { return Select(arguments); });
    DefineSwitch("LON", "LOF", &Channel::lockOut);
    DefineSwitch("DLN", "DLF", &Channel::delay);
    // Takes no arguments and needs a selected memory. It answers that memory's mode in three
    // digits, as in "RM 002".
    Define("RM", [this](std::string_view arguments) -> std::optional<std::string> {
        const Channel* selected = Selected();
        if (!arguments.empty() || selected == nullptr) {
            return std::string(kRefused);
        }
        char reply[16];
        std::snprintf(reply, sizeof reply, "RM %03u", static_cast<unsigned>(selected->mode));
        return reply;
    });
    // Takes exactly one bank letter and clears that bank's trunk code.
    Define("TBF", [this](std::string_view arguments) {
        const Words words = Split(arguments);
        Bank* bank = words.size() == 1 ? BankLettered(words[0]) : nullptr;
        if (bank != nullptr) {
            bank->trunkCode = 0;
        }
        return Accepted(bank != nullptr);
    });
    Define("TR", [this](std::string_view arguments) { return SetTrunkType(arguments); });
    Define("FB", [this](std::string_view arguments) { return FleetMap(arguments); });
    Define("TG", [this](std::string_view arguments) { return UserId(arguments); });
    // Only the bare word erases; any argument is refused and changes nothing.
    Define("AC", [this](std::string_view arguments) {
        if (arguments.empty()) {
            Erase();
        }
        return Accepted(arguments.empty());
    });
}

// Runs of blanks separate the words, and leading or trailing blanks yield no word. The words view
// the argument text, so they are valid only while that text is.
SimTrunkRadio35::Words SimTrunkRadio35::Split(std::string_view arguments) {
    Words words;
    while (!arguments.empty()) {
        const std::size_t start = arguments.find_first_not_of(' ');
        if (start == std::string_view::npos) {
            break;
        }
        arguments.remove_prefix(start);
        const std::size_t end = std::min(arguments.find(' '), arguments.size());
        words.push_back(arguments.substr(0, end));
        arguments.remove_prefix(end);
    }
    return words;
}

std::optional<std::string> SimTrunkRadio35::Accepted(bool accepted) {
    return std::string(accepted ? kAccepted : kRefused);
}

// Null when nothing is selected; Erase clears the selection.
SimTrunkRadio35::Channel* SimTrunkRadio35::Selected() {
    return m_selected ? MemoryNumbered(*m_selected) : nullptr;
}

// Memories are numbered from 1; 0 and any number past the last give null.
SimTrunkRadio35::Channel* SimTrunkRadio35::MemoryNumbered(std::uint16_t memory) {
    return memory >= 1 && memory <= m_memories.size() ? &m_memories[memory - 1U] : nullptr;
}

// Accepts a single letter from 'A' upward. With three banks, "C" is the last one found.
SimTrunkRadio35::Bank* SimTrunkRadio35::BankLettered(std::string_view letter) {
    if (letter.size() != 1 || letter[0] < 'A') {
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(letter[0] - 'A');
    return index < m_banks.size() ? &m_banks[index] : nullptr;
}

// Renumbers the memories 1, 2 and so on and resets all their other fields. Each bank gets
// idsPerBank empty IDs, the selection is cleared and the current bank returns to 1.
void SimTrunkRadio35::Erase() {
    for (std::size_t i = 0; i < m_memories.size(); ++i) {
        m_memories[i] = Channel{.memory = static_cast<std::uint16_t>(i + 1)};
    }
    for (Bank& bank : m_banks) {
        bank = Bank{};
        bank.ids.resize(m_idsPerBank);
    }
    m_selected.reset();
    m_currentBank = 1;
}

std::optional<std::string> SimTrunkRadio35::Select(std::string_view arguments) {
    const auto memory = ParseNumber<std::uint16_t>(arguments);
    // Needs exactly three characters naming an existing memory. The current bank follows the
    // selection: with 50 channels per bank, "MA051" makes bank 2 current, since (51 - 1) / 50 + 1
    // = 2.
    if (arguments.size() != 3 || !memory || !MemoryNumbered(*memory)) {
        return std::string(kRefused);
    }
    m_selected = *memory;
    m_currentBank = (*memory - 1U) / m_channelsPerBank + 1;
    return "MA" + Selected()->Line();
}

std::optional<std::string> SimTrunkRadio35::SetTrunkType(std::string_view arguments) {
    const Words words = Split(arguments);
    Bank* bank = words.empty() ? nullptr : BankLettered(words[0]);
    const auto command = words.size() >= 2 ? ParseNumber<std::uint8_t>(words[1]) : std::nullopt;
    if (bank == nullptr || !command) {
        return std::string(kRefused);
    }
    const auto number = [&](std::size_t i) { return ParseNumber<std::uint32_t>(words.at(i)); };
    // Two words set only the code. Four words also set plan 1's base, scaled by 100, and its
    // spacing as given, keeping its offset. Six words give base, spacing, offset and a plan number
    // from 1, with base and spacing scaled by 100. Any other count is refused.
    if (words.size() == 4) {
        const auto base = number(2);
        const auto spacing = number(3);
        if (!base || !spacing) {
            return std::string(kRefused);
        }
        bank->plans[0] = {*base * 100, *spacing, bank->plans[0].offset};
    } else if (words.size() == 6) {
        const auto base = number(2);
        const auto spacing = number(3);
        const auto offset = number(4);
        const auto plan = number(5);
        if (!base || !spacing || !offset || *offset > 0xFFFF || !plan || *plan < 1 ||
            *plan > bank->plans.size()) {
            return std::string(kRefused);
        }
        bank->plans[*plan - 1] = {*base * 100, *spacing * 100, static_cast<std::uint16_t>(*offset)};
    } else if (words.size() != 2) {
        return std::string(kRefused);
    }
    // The code is stored only after every word has parsed, so a refused command leaves the bank
    // unchanged.
    bank->trunkCode = TrunkCode(*command);
    return std::string(kAccepted);
}

std::optional<std::string> SimTrunkRadio35::FleetMap(std::string_view arguments) {
    const Words words = Split(arguments);
    Bank* bank = words.size() >= 2 ? BankLettered(words[0]) : nullptr;
    const auto block = bank ? ParseNumber<std::uint8_t>(words[1]) : std::nullopt;
    // Needs a bank letter, a block below the fleet map's size and at most three words. Three words
    // set the block's size, and the command is refused if the size does not parse. Two words ask,
    // with a reply such as "FB A 3 04".
    if (!block || *block >= bank->fleetMap.size() || words.size() > 3) {
        return std::string(kRefused);
    }
    if (words.size() == 3) {
        const auto size = ParseNumber<std::uint8_t>(words[2]);
        if (size) {
            bank->fleetMap[*block] = *size;
        }
        return Accepted(size.has_value());
    }
    char reply[24];
    std::snprintf(reply, sizeof reply, "FB %c %u %02u", words[0][0], static_cast<unsigned>(*block),
                  static_cast<unsigned>(bank->fleetMap[*block]));
    return reply;
}

std::optional<std::string> SimTrunkRadio35::UserId(std::string_view arguments) {
    // " A A1" asks, " A A1 text" sets (an empty text empties the slot).
    Bank* bank = arguments.size() >= 5 && arguments[0] == ' ' && arguments[2] == ' '
                     ? BankLettered(arguments.substr(1, 1))
                     : nullptr;
    const auto slot = bank ? SlotIndex(arguments.substr(3, 2)) : std::nullopt;
    // The bank letter sits at index 1 and the slot at 3 to 4. Anything after them must begin with
    // a blank, and the text after that blank is kept as it stands, blanks included.
    if (!slot || *slot >= bank->ids.size() || (arguments.size() > 5 && arguments[5] != ' ')) {
        return std::string(kRefused);
    }
    if (arguments.size() > 5) {
        bank->ids[*slot] = std::string(arguments.substr(6));
        return std::string(kAccepted);
    }
    const std::string& id = bank->ids[*slot];
    // Echoes the question, followed by the ID or, for an empty slot, the radio's empty-slot text.
    return "TG" + std::string(arguments) + ' ' + (id.empty() ? std::string(kEmptySlot) : id);
}

// The on word sets the field true and the off word sets it false, on the selected memory. Either
// word is refused when given arguments or when no memory is selected.
void SimTrunkRadio35::DefineSwitch(std::string on, std::string off, bool Channel::*field) {
    for (const bool value : {true, false}) {
        Define(value ? on : off, [this, field, value](std::string_view arguments) {
            Channel* selected = Selected();
            if (selected != nullptr && arguments.empty()) {
                selected->*field = value;
            }
            return Accepted(selected != nullptr && arguments.empty());
        });
    }
}

} // namespace hb::engine::sim
