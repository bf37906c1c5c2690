/*
 * Simulates the trunk scanners of radio types 63, 64, 70, 71 and 89 to 92, all registered with one
 * factory at start-up. The constructor takes a model row and a variant from the radio model table,
 * sizes the memory from the table's channel count, registers the text commands in five groups,
 * then draws the menu. Text commands and front-panel keys share one SimTrunkMemory63 and the menu
 * built on it. MA, PM, TA C and BA C select a memory through Channel, and LO, AT, ST, RM, the
 * delay commands and CS then act on that selected memory. Handlers answer with a text, Accepted(),
 * Refused() for a word or value they cannot read, or nullopt when a memory, bank or slot is not
 * found or a field is malformed.
 */
#include "platform/engine/sim/SimTrunkRadio63.h"

#include "platform/engine/sim/SimRadios.h"
#include "platform/records/RadioModel.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>

namespace hb::engine::sim {

namespace {

// The radio types whose simulator is built by Make below.
constexpr std::array<std::uint8_t, 8> kTypes{63, 64, 70, 71, 89, 90, 91, 92};

// Step tables handed to the models with codes 5 and 6; code 6 also has 6,250 Hz.
constexpr std::array<std::uint32_t, 7> kCode5Steps{5'000,  7'500,  10'000, 12'500,
                                                   25'000, 50'000, 100'000};
constexpr std::array<std::uint32_t, 8> kCode6Steps{5'000,  6'250,  7'500,  10'000,
                                                   12'500, 25'000, 50'000, 100'000};
// The first field of each row is the code FindSimTrunkModel63 matches. The first row, code 4, is
// also what ModelOf falls back to.
constexpr std::array<SimTrunkModel63, 4> kModels{{
    {4, "KEY13", false, false, {}, false, 9, false, false},
    {5, "KEY07", false, true, kCode5Steps, true, 0, true, true},
    {6, "KEY13", true, true, kCode6Steps, true, 0, true, true},
    {7, "KEY13", true, false, {}, false, 9, false, false},
}};

// Answered for an ID slot or FIPS slot that holds no text.
constexpr std::string_view kNoEntry = "------";
// FP keeps at most this many characters of the code it is given.
constexpr std::size_t kFipsWidth = 6;
// Shown in place of a channel name that was never given: "RID" and two display graphics.
constexpr char kUnnamed[] = "RID\x8C      \x8D      ";

// The factory handed to RegisterSimRadio for every entry of kTypes.
std::unique_ptr<SimRadio> Make(std::uint8_t type) {
    return std::make_unique<SimTrunkRadio63>(type);
}

// Registers at static initialisation; the flag itself is never read.
[[maybe_unused]] const bool kRegistered = RegisterSimRadio(kTypes, &Make);

// Accepts only a string made entirely of decimal digits, so "0125" gives 125, while "", " 3",
// "12a" and a value too large for unsigned give nullopt.
std::optional<unsigned> Number(std::string_view digits) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

// The arguments after the command word's blank.
std::string_view Rest(std::string_view arguments) {
    // Drops exactly one leading blank, so " A 1" becomes "A 1" and "A 1" is left as it is.
    return arguments.starts_with(' ') ? arguments.substr(1) : arguments;
}

std::string Printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Formats into a 128-byte buffer, so anything past 127 characters is cut off by vsnprintf.
std::string Printed(const char* format, ...) {
    char text[128];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

// Goes from radio type to table row, then to the row's trunk-model code, then to the model. An
// unknown type or code gives the code-4 row.
const SimTrunkModel63& ModelOf(std::uint8_t type) {
    const hb::records::RadioModel* row = hb::records::FindRadioModel(type);
    const SimTrunkModel63* model = FindSimTrunkModel63(row ? row->trunkModel : 0);
    return model ? *model : kModels.front();
}

// Zero for an unknown type, which leaves the memory empty so that every memory number is refused.
std::size_t ChannelCount(std::uint8_t type) {
    const hb::records::RadioModel* row = hb::records::FindRadioModel(type);
    return row ? row->organisation.channels : 0;
}

} // namespace

// Linear search of kModels by code; null when no row has that code.
const SimTrunkModel63* FindSimTrunkModel63(std::uint8_t code) {
    const auto found = std::ranges::find(kModels, code, &SimTrunkModel63::code);
    return found == kModels.end() ? nullptr : &*found;
}

// m_menu is built from m_memory and *m_model, so both must already be initialised; members are
// initialised in declaration order, whatever the order of this list.
SimTrunkRadio63::SimTrunkRadio63(std::uint8_t type)
    : m_model(&ModelOf(type)), m_variant([type] {
          const hb::records::RadioModel* row = hb::records::FindRadioModel(type);
          return row ? row->modelVariant : std::uint8_t{0};
      }()),
      m_memory(ChannelCount(type)), m_menu(m_memory, *m_model) {
    // The command groups are registered first, then ShowMenu draws the menu's opening display.
    DefineMemoryCommands();
    DefineChannelCommands();
    DefineBankCommands();
    DefineTextCommands();
    DefineGlobalCommands();
    ShowMenu();
}

// Channels are 1-based; 0 or a number past the memory gives default switches. Each flag is
// reported as 1 or 0.
ChannelSwitches::Switches SimTrunkRadio63::SwitchesOf(std::uint16_t channel) const {
    if (channel == 0 || channel > m_memory.channels.size()) {
        return {};
    }
    const SimTrunkChannel63& kept = m_memory.channels[channel - 1];
    return {static_cast<std::uint8_t>(kept.lockOut ? 1 : 0),
            static_cast<std::uint8_t>(kept.attenuator ? 1 : 0)};
}

// Out-of-range channels are ignored. Any nonzero value turns a switch on.
void SimTrunkRadio63::SetSwitches(std::uint16_t channel, Switches switches) {
    if (channel == 0 || channel > m_memory.channels.size()) {
        return;
    }
    SimTrunkChannel63& kept = m_memory.channels[channel - 1];
    kept.lockOut = switches.lockOut != 0;
    kept.attenuator = switches.attenuator != 0;
}

// A key the menu does not take is refused, but the display is redrawn either way, since a press
// can change it.
void SimTrunkRadio63::Key(std::string_view key) {
    if (!m_menu.Press(key)) {
        RefuseKey();
    }
    ShowMenu();
}

// Copies the menu's lines onto the display by position.
void SimTrunkRadio63::ShowMenu() {
    const auto lines = m_menu.Display();
    for (std::size_t line = 0; line < lines.size(); ++line) {
        SetDisplayLine(line, lines[line]);
    }
}

// Reads only the first three characters, so "005T08510125" names memory 5. The size check rejects
// shorter inputs such as "5", even though Number would read them.
SimTrunkChannel63* SimTrunkRadio63::Channel(std::string_view digits) {
    const auto number = Number(digits.substr(0, 3));
    if (!number || digits.size() < 3) {
        return nullptr;
    }
    // Three digits name memories up to 999; 000 is memory 1000.
    const unsigned memory = *number == 0 ? 1000 : *number;
    if (memory > m_memory.channels.size()) {
        return nullptr;
    }
    // Selecting happens here, so a query such as MA also changes the memory that later LO, ST or
    // CS commands act on.
    m_current = memory;
    return &m_memory.channels[memory - 1];
}

// The bank letter is the first character after the blank; an empty rest gives '\0', which Bank
// rejects.
SimTrunkBank63* SimTrunkRadio63::BankOf(std::string_view arguments) {
    const std::string_view rest = Rest(arguments);
    return Bank(rest.empty() ? '\0' : rest[0]);
}

// Null when nothing valid is selected, for example when the memory has no channels.
SimTrunkChannel63* SimTrunkRadio63::Current() {
    return m_current >= 1 && m_current <= m_memory.channels.size()
               ? &m_memory.channels[m_current - 1]
               : nullptr;
}

// 'A' is index 0. A letter below 'A' is rejected by the explicit check rather than by the wrapped
// index.
SimTrunkBank63* SimTrunkRadio63::Bank(char letter) {
    const auto index = static_cast<std::size_t>(letter - 'A');
    return letter >= 'A' && index < m_memory.banks.size() ? &m_memory.banks[index] : nullptr;
}

// The letter A to J picks a row of ten and the digit picks the column. The digit 0 counts as the
// tenth, so "B3" is index 12 and "J0" is index 99.
SimTrunkId63* SimTrunkRadio63::Id(SimTrunkBank63& bank, std::string_view slot) {
    if (slot.size() < 2 || slot[0] < 'A' || slot[0] > 'J' || slot[1] < '0' || slot[1] > '9') {
        return nullptr;
    }
    // "A1" is the first slot, "A0" the tenth.
    const auto index = static_cast<std::size_t>(slot[0] - 'A') * 10 +
                       static_cast<std::size_t>(slot[1] - '0' + 9) % 10;
    return &bank.ids[index];
}

// Builds the MA answer. number % 1000 prints memory 1000 as "000", matching how Channel reads it.
// The delay text has its blanks removed here, whereas DL keeps them.
std::string ChannelLine63(unsigned number, const SimTrunkChannel63& channel,
                          const SimStepWords& steps) {
    std::string delay = SimDelayAnswer(channel.delay);
    std::erase(delay, ' ');
    return Printed("MA%03u%c%08u LO%c AT%c AR%c ST%s RM%s DL%s CS%03u%s BA%c", number % 1000,
                   channel.trunk ? 'T' : ' ', channel.frequency, SimSwitchLetter(channel.lockOut),
                   SimSwitchLetter(channel.attenuator), SimSwitchLetter(channel.marker),
                   std::string(SimWordOfStep(steps, channel.step)).c_str(),
                   std::string(SimWordOfMode(channel.mode)).c_str(), delay.c_str(),
                   SimPositionOfTone(channel.tone), channel.toneSuffix ? "L" : "",
                   SimSwitchLetter(channel.bankAssign));
}

void SimTrunkRadio63::DefineMemoryCommands() {
    // Replaces the whole memory with a fresh one of the same size, closes the menu and selects
    // memory 1 again.
    Define("AC", [this](std::string_view) -> Reply {
        m_memory = SimTrunkMemory63(m_memory.channels.size());
        m_menu.Close();
        ShowMenu();
        m_current = 1;
        return Accepted();
    });
    Define("MA", [this](std::string_view arguments) -> Reply {
        const SimTrunkChannel63* channel = Channel(arguments);
        if (!channel) {
            return std::nullopt;
        }
        // m_current was just set by Channel, so the answer names the memory the query asked for.
        return ChannelLine63(m_current, *channel, kSimSteps63);
    });
    // "PM005T08510125": the memory, "T" for a trunk frequency, the frequency in 100 Hz.
    Define("PM", [this](std::string_view arguments) -> Reply {
        // The memory is selected before the frequency is checked, so a malformed frequency still
        // changes the selection. Characters past the twelfth are ignored, and any character other
        // than 'T' at position 3 stores a non-trunk frequency.
        SimTrunkChannel63* channel = Channel(arguments);
        const auto frequency =
            arguments.size() >= 12 ? Number(arguments.substr(4, 8)) : std::nullopt;
        if (!channel || !frequency) {
            return std::nullopt;
        }
        channel->frequency = *frequency;
        channel->trunk = arguments[3] == 'T';
        return Accepted();
    });
}

// Registers word+"N" and word+"F", which turn the field on or off in the selected memory; any
// arguments are ignored.
void SimTrunkRadio63::DefineSwitch(std::string word, bool SimTrunkChannel63::*field) {
    for (const char state : {'N', 'F'}) {
        Define(word + state, [this, field, state](std::string_view) -> Reply {
            SimTrunkChannel63* channel = Current();
            if (!channel) {
                return std::nullopt;
            }
            channel->*field = state == 'N';
            return Accepted();
        });
    }
}

void SimTrunkRadio63::DefineChannelCommands() {
    DefineSwitch("LO", &SimTrunkChannel63::lockOut);
    DefineSwitch("AT", &SimTrunkChannel63::attenuator);
    // AR is only known to models with option menus; on the others it is not registered at all.
    if (m_model->optionMenus) {
        DefineSwitch("AR", &SimTrunkChannel63::marker);
    }
    // "ST 12.5K" and "RM NFM" set the step and mode by the radio's words; alone, each is answered
    // with its word.
    Define("ST", [this](std::string_view arguments) -> Reply {
        SimTrunkChannel63* channel = Current();
        if (!channel) {
            return std::nullopt;
        }
        // An empty argument asks for the step. " " alone counts as a value, and Rest turns it into
        // an empty word.
        if (arguments.empty()) {
            return "ST " + std::string(SimWordOfStep(kSimSteps63, channel->step));
        }
        const auto step = SimStepOfWord(kSimSteps63, Rest(arguments));
        if (!step) {
            // An unknown word is refused, which is a different answer from the nullopt given when
            // no memory is selected.
            return Refused();
        }
        channel->step = *step;
        return Accepted();
    });
    Define("RM", [this](std::string_view arguments) -> Reply {
        SimTrunkChannel63* channel = Current();
        if (!channel) {
            return std::nullopt;
        }
        if (arguments.empty()) {
            return "RM " + std::string(SimWordOfMode(channel->mode));
        }
        const auto mode = SimModeOfWord(Rest(arguments));
        if (!mode) {
            return Refused();
        }
        channel->mode = *mode;
        return Accepted();
    });
    Define("DLF", [this](std::string_view) -> Reply {
        SimTrunkChannel63* channel = Current();
        if (!channel) {
            return std::nullopt;
        }
        channel->delay = SimDelay::kOff;
        return Accepted();
    });
    // The models with the full table take a wait ("DLN +2"), the others only "DLN".
    Define("DLN", [this](std::string_view arguments) -> Reply {
        SimTrunkChannel63* channel = Current();
        if (!channel) {
            return std::nullopt;
        }
        // Without the full table, any argument is refused and "DLN" alone turns the delay on.
        const auto wait = m_model->fullDelay  ? SimDelayOfWord(Rest(arguments))
                          : arguments.empty() ? std::optional(SimDelay::kOn)
                                              : std::nullopt;
        if (!wait) {
            return Refused();
        }
        channel->delay = *wait;
        return Accepted();
    });
    Define("DL", [this](std::string_view) -> Reply {
        const SimTrunkChannel63* channel = Current();
        // Unlike the MA line, the delay answer keeps its own blanks here.
        return channel ? Reply("DL" + SimDelayAnswer(channel->delay)) : std::nullopt;
    });
    Define("CS", [this](std::string_view arguments) -> Reply {
        SimTrunkChannel63* channel = Current();
        if (!channel) {
            return std::nullopt;
        }
        if (arguments.empty()) {
            return Printed("CS%03u%s", SimPositionOfTone(channel->tone),
                           channel->toneSuffix ? "L" : "");
        }
        // The value follows the command with no blank: "CS012" or "CS012L". Fewer than three
        // digits gives no tone and is refused, and only "L" may follow the digits, as in "CS012X",
        // which is refused.
        const auto position = arguments.size() >= 3 ? Number(arguments.substr(0, 3)) : std::nullopt;
        const auto tone = position ? SimToneAt(*position) : std::nullopt;
        if (!tone || (arguments.size() > 3 && arguments.substr(3) != "L")) {
            return Refused();
        }
        channel->tone = *tone;
        // Any text after the digits has already been checked to be "L", so its presence alone sets
        // the suffix.
        channel->toneSuffix = arguments.size() > 3;
        return Accepted();
    });
}

// Registers word+letter for each letter, storing that letter in the bank, so "IRN A" stores 'N' in
// bank A. The bare word answers with the stored letter: "IR A" gives "IRN A".
void SimTrunkRadio63::DefineBankLetters(std::string word, std::string_view letters,
                                        char SimTrunkBank63::*field) {
    for (const char letter : letters) {
        Define(word + letter, [this, field, letter](std::string_view arguments) -> Reply {
            SimTrunkBank63* bank = BankOf(arguments);
            if (!bank) {
                return std::nullopt;
            }
            bank->*field = letter;
            return Accepted();
        });
    }
    Define(word, [this, word, field](std::string_view arguments) -> Reply {
        const std::string_view rest = Rest(arguments);
        const SimTrunkBank63* bank = BankOf(arguments);
        if (!bank) {
            return std::nullopt;
        }
        // rest[0] is safe to read, because BankOf only returns non-null when rest has a first
        // character.
        return word + bank->*field + " " + rest[0];
    });
}

void SimTrunkRadio63::DefineBankCommands() {
    // IR takes F, N or Y; EA takes N or F.
    DefineBankLetters("IR", "FNY", &SimTrunkBank63::ir);
    DefineBankLetters("EA", "NF", &SimTrunkBank63::ea);
    for (const char state : {'N', 'F'}) {
        Define(std::string("TB") + state, [this, state](std::string_view arguments) -> Reply {
            SimTrunkBank63* bank = BankOf(arguments);
            if (!bank) {
                return std::nullopt;
            }
            bank->trunking = state == 'N';
            return Accepted();
        });
    }
    Define("TB", [this](std::string_view arguments) -> Reply {
        const std::string_view rest = Rest(arguments);
        const SimTrunkBank63* bank = BankOf(arguments);
        if (!bank) {
            return std::nullopt;
        }
        // The code is only reported while trunking is on. With code 2 stored: "TB A 2" when on,
        // "TB A 0" when off.
        return Printed("TB %c %u", rest[0], bank->trunking ? bank->trunkCode : 0);
    });
    // "TR A 1", or a band-plan line "TR A 4 08510125 0125 380 1".
    Define("TR", [this](std::string_view arguments) -> Reply {
        const std::string_view rest = Rest(arguments);
        SimTrunkBank63* bank = BankOf(arguments);
        // Fixed positions in "A 4 08510125 0125 380 1": bank letter at 0, code digit at 2, base
        // 4–11, spacing 13–16, offset 18–20, plan digit at 22.
        const auto code = rest.size() >= 3 ? Number(rest.substr(2, 1)) : std::nullopt;
        if (!bank || !code) {
            return std::nullopt;
        }
        // The command sets Type I with 1 and plain Type II with 2; their codes are the other way.
        bank->trunkCode = *code == 1 ? 2 : *code == 2 ? 1 : *code;
        // Shorter lines set only the code. The code is stored before the plan fields are checked,
        // so a bad plan still leaves it changed.
        if (rest.size() >= 23) {
            const auto base = Number(rest.substr(4, 8));
            const auto spacing = Number(rest.substr(13, 4));
            const auto offset = Number(rest.substr(18, 3));
            const auto plan = Number(rest.substr(22, 1));
            if (!base || !spacing || !offset || !plan || *plan < 1 || *plan > bank->plans.size()) {
                return std::nullopt;
            }
            bank->plans[*plan - 1] = {*base, *spacing, *offset};
        }
        return Accepted();
    });
    // "FB A 0 12" stores block 0's size code, "FB A 0" answers it.
    Define("FB", [this](std::string_view arguments) -> Reply {
        const std::string_view rest = Rest(arguments);
        SimTrunkBank63* bank = BankOf(arguments);
        // One digit at position 2 picks the block, and it must be below the map size of 8.
        const auto block = rest.size() >= 3 ? Number(rest.substr(2, 1)) : std::nullopt;
        if (!bank || !block || *block >= bank->fleetMap.size()) {
            return std::nullopt;
        }
        // "FB A 0" (four characters) is a query; the size is read from position 4 on.
        if (rest.size() <= 4) {
            return Printed("FB %c %u %02u", rest[0], *block, bank->fleetMap[*block]);
        }
        const auto size = Number(rest.substr(4));
        if (!size) {
            return std::nullopt;
        }
        bank->fleetMap[*block] = *size;
        return Accepted();
    });
    Define("TCN", [this](std::string_view arguments) -> Reply {
        const std::string_view rest = Rest(arguments);
        SimTrunkBank63* bank = BankOf(arguments);
        const auto value = rest.size() > 3 ? Number(rest.substr(3)) : std::nullopt;
        if (!bank || !value || rest[2] != 'P') {
            return std::nullopt;
        }
        bank->tc = *value;
        return Accepted();
    });
    Define("TCF", [this](std::string_view arguments) -> Reply {
        SimTrunkBank63* bank = BankOf(arguments);
        if (!bank) {
            return std::nullopt;
        }
        // Zero means off, which TC then answers as "TCF A".
        bank->tc = 0;
        return Accepted();
    });
    // "TCN A P 3": the value's digit at position 8.
    Define("TC", [this](std::string_view arguments) -> Reply {
        const std::string_view rest = Rest(arguments);
        const SimTrunkBank63* bank = BankOf(arguments);
        if (!bank) {
            return std::nullopt;
        }
        return bank->tc ? Printed("TCN %c P %u", rest[0], bank->tc) : Printed("TCF %c", rest[0]);
    });
    // "PC A101" sets the priority channel, "PC A" answers it.
    Define("PC", [this](std::string_view arguments) -> Reply {
        const std::string_view rest = Rest(arguments);
        SimTrunkBank63* bank = BankOf(arguments);
        if (!bank) {
            return std::nullopt;
        }
        if (rest.size() == 1) {
            // rest "A" alone is the query, answered "PC A 101" with three digits; "A101" stores
            // 101.
            return Printed("PC %c %03u", rest[0], bank->priority);
        }
        const auto channel = Number(rest.substr(1));
        if (!channel) {
            return std::nullopt;
        }
        bank->priority = *channel;
        return Accepted();
    });
    // Only models that read band plans by command answer BC.
    if (m_model->bandPlansByCommand) {
        Define("BC", [this](std::string_view arguments) -> Reply {
            const std::string_view rest = Rest(arguments);
            const SimTrunkBank63* bank = BankOf(arguments);
            const auto plan = rest.size() >= 2 ? Number(rest.substr(1, 1)) : std::nullopt;
            if (!bank || !plan || *plan < 1 || *plan > bank->plans.size()) {
                return std::nullopt;
            }
            const SimTrunkPlan63& kept = bank->plans[*plan - 1];
            // With base 8510125, spacing 125 and offset 380 stored in plan 1 of bank A, "BC A1"
            // answers "BC A1 08510125 0125 380".
            return Printed("BC %c%u %08u %04u %03u", rest[0], *plan, kept.base, kept.spacing,
                           kept.offset);
        });
    }
}

void SimTrunkRadio63::DefineTextCommands() {
    // "TA C 005 name", "TA B A name", "TA S A name", "TA I A A1 tag" and "TA L A B tag" give a
    // name; without it they ask for it.
    Define("TA", [this](std::string_view arguments) -> Reply {
        const std::string_view rest = Rest(arguments);
        // The first two characters, such as "C ", choose what is named; any other key finds no
        // name and gives nullopt.
        const std::string_view key = rest.substr(0, std::min<std::size_t>(rest.size(), 2));
        std::string* name = nullptr;
        std::size_t nameAt = 0;
        bool channel = false;
        if (key == "C ") {
            // Selects the memory as a side effect, so "TA C" also changes the current memory.
            SimTrunkChannel63* memory = Channel(rest.substr(2));
            name = memory ? &memory->name : nullptr;
            nameAt = 6;
            channel = true;
        } else if (key == "B " || key == "S ") {
            const char letter = rest.size() > 2 ? rest[2] : '\0';
            const auto index = static_cast<std::size_t>(letter - 'A');
            if (key == "B ") {
                SimTrunkBank63* bank = Bank(letter);
                name = bank ? &bank->name : nullptr;
            } else if (letter >= 'A' && index < m_memory.ranges.size()) {
                name = &m_memory.ranges[index].name;
            }
            nameAt = 4;
        } else if (key == "I ") {
            SimTrunkBank63* bank = Bank(rest.size() > 2 ? rest[2] : '\0');
            SimTrunkId63* id = bank && rest.size() >= 6 ? Id(*bank, rest.substr(4, 2)) : nullptr;
            name = id ? &id->tag : nullptr;
            nameAt = 7;
        } else if (key == "L ") {
            SimTrunkBank63* bank = Bank(rest.size() > 2 ? rest[2] : '\0');
            // A missing entry letter becomes 99, and a letter below 'A' wraps to a huge index, so
            // both fail the size check below.
            const auto entry = rest.size() > 4 ? static_cast<std::size_t>(rest[4] - 'A') : 99;
            name = bank && entry < bank->listTags.size() ? &bank->listTags[entry] : nullptr;
            nameAt = 6;
        }
        if (!name) {
            return std::nullopt;
        }
        // The text counts as a set once it reaches the name's position, so "C 005 " (with its
        // trailing blank) stores an empty name; a query must stop before that blank.
        if (rest.size() >= nameAt) {
            *name = TrunkName(rest.substr(nameAt));
            return Accepted();
        }
        // A channel name that is all blanks, or empty, is shown as kUnnamed; other entries always
        // go through TrunkName.
        const bool unnamed = name->find_first_not_of(' ') == std::string::npos;
        return "TA " + std::string(rest) + " " +
               (channel && unnamed ? std::string(kUnnamed) : TrunkName(*name));
    });
    // "TG A A1 012345" gives the slot its ID, "TG A A1" asks for it.
    Define("TG", [this](std::string_view arguments) -> Reply {
        const std::string_view rest = Rest(arguments);
        SimTrunkBank63* bank = BankOf(arguments);
        // Bank letter at 0, slot at 2–3, ID text from position 5 on.
        SimTrunkId63* id = bank && rest.size() >= 4 ? Id(*bank, rest.substr(2, 2)) : nullptr;
        if (!id) {
            return std::nullopt;
        }
        // Text longer than "A A1 " is stored whole, so "TG A A1 012345" stores "012345"; "TG A A1"
        // answers "TG A A1 ------" for an empty slot.
        if (rest.size() > 5) {
            id->text = rest.substr(5);
            return Accepted();
        }
        return "TG " + std::string(rest) + " " +
               (id->text.empty() ? std::string(kNoEntry) : id->text);
    });
    // "BAN C 005" and "BAN I A A1" switch a channel or an ID; "BA C 005" asks, answered with the
    // switch at 9 and the trunk mark at 11; "BA I A A1" with the switch at 10.
    const auto bankAssign = [this](std::string_view rest) -> bool* {
        if (rest.starts_with("C ")) {
            SimTrunkChannel63* channel = Channel(rest.substr(2));
            return channel ? &channel->bankAssign : nullptr;
        }
        SimTrunkBank63* bank = rest.starts_with("I ") && rest.size() >= 6 ? Bank(rest[2]) : nullptr;
        SimTrunkId63* id = bank ? Id(*bank, rest.substr(4, 2)) : nullptr;
        return id ? &id->bankAssign : nullptr;
    };
    for (const char state : {'N', 'F'}) {
        Define(std::string("BA") + state, [bankAssign, state](std::string_view arguments) -> Reply {
            bool* on = bankAssign(Rest(arguments));
            if (!on) {
                return std::nullopt;
            }
            *on = state == 'N';
            return Accepted();
        });
    }
    Define("BA", [this, bankAssign](std::string_view arguments) -> Reply {
        const std::string_view rest = Rest(arguments);
        const bool* on = bankAssign(rest);
        if (!on) {
            return std::nullopt;
        }
        std::string reply = "BA " + std::string(rest) + " " + SimSwitchLetter(*on);
        if (rest.starts_with("C ")) {
            // Current() is the memory bankAssign just selected through Channel, so it is not null
            // here. "BA C 005" answers the switch, then " T" or " C" for a trunk or plain
            // frequency.
            reply += Current()->trunk ? " T" : " C";
        }
        return reply;
    });
}

// Same pattern as DefineBankLetters, but for settings of the whole memory, with no bank letter:
// "LTD" stores 'D' and "LT" then answers "LTD".
void SimTrunkRadio63::DefineLetters(std::string word, std::string_view letters,
                                    char SimTrunkMemory63::*field) {
    for (const char letter : letters) {
        Define(word + letter, [this, field, letter](std::string_view) -> Reply {
            m_memory.*field = letter;
            return Accepted();
        });
    }
    Define(word, [this, word, field](std::string_view) -> Reply { return word + m_memory.*field; });
}

void SimTrunkRadio63::DefineGlobalCommands() {
    // LT takes N, D or F; CT takes F, N or S; the rest take N or F.
    DefineLetters("LT", "NDF", &SimTrunkMemory63::lt);
    DefineLetters("LM", "NF", &SimTrunkMemory63::lm);
    DefineLetters("BP", "NF", &SimTrunkMemory63::bp);
    DefineLetters("EL", "NF", &SimTrunkMemory63::el);
    DefineLetters("DS", "NF", &SimTrunkMemory63::ds);
    DefineLetters("CT", "FNS", &SimTrunkMemory63::ct);
    // "LL01500000 A" sets range A's lower limit in 100 Hz, "LL A" answers it; "LU" the upper.
    for (const bool lower : {true, false}) {
        const std::string word = lower ? "LL" : "LU";
        Define(word, [this, word, lower](std::string_view arguments) -> Reply {
            // The range letter is always the last character. A leading blank marks a query, as in
            // "LL A", answered "LL01500000 A". Otherwise the first eight characters are the value.
            const char letter = arguments.empty() ? '\0' : arguments.back();
            const auto index = static_cast<std::size_t>(letter - 'A');
            if (letter < 'A' || index >= m_memory.ranges.size()) {
                return std::nullopt;
            }
            SimTrunkRange63& range = m_memory.ranges[index];
            std::uint32_t& limit = lower ? range.lower : range.upper;
            if (arguments.starts_with(' ')) {
                return Printed("%s%08u %c", word.c_str(), limit, letter);
            }
            const auto value = Number(arguments.substr(0, 8));
            if (!value) {
                return std::nullopt;
            }
            limit = *value;
            return Accepted();
        });
    }
    // Only variant 0 registers FP.
    if (m_variant == 0) {
        // "FP 01 012345" fills FIPS slot 1, "FP 01" answers "FIPS 01 012345".
        Define("FP", [this](std::string_view arguments) -> Reply {
            const std::string_view rest = Rest(arguments);
            // Two digits pick the slot from 1. Text past "01 " sets the code: "FP 01 012345"
            // stores "012345", and "FP 01" answers "FIPS 01 012345", or "FIPS 01 ------" when the
            // slot is empty.
            const auto slot = Number(rest.substr(0, 2));
            if (!slot || *slot < 1 || *slot > m_memory.fips.size()) {
                return std::nullopt;
            }
            std::string& code = m_memory.fips[*slot - 1];
            if (rest.size() > 3) {
                code = rest.substr(3, kFipsWidth);
                return Accepted();
            }
            return Printed("FIPS %02u %s", *slot,
                           code.empty() ? std::string(kNoEntry).c_str() : code.c_str());
        });
    }
    // "LCD1" to "LCD4": a line of the display.
    Define("LCD", [this](std::string_view arguments) -> Reply {
        // The line number follows with no blank, as in "LCD1"; "LCD 1" fails Number. The line must
        // exist on the display.
        const auto line = Number(arguments);
        if (!line || *line < 1 || *line > Display().size()) {
            return std::nullopt;
        }
        return Printed("LCD%u %s", *line, Display()[*line - 1].c_str());
    });
}

} // namespace hb::engine::sim
