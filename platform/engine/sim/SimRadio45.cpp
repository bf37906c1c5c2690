/*
 * Simulates the trunk scanner of types 45 and 51 and registers it for both types. All its state
 * lives in one SimMemory45 shared by the commands and the menus. The constructor defines the
 * commands in groups: commands on the memory chosen last by "MA", "PM", "TA C" or the "BA" words
 * with "C"; commands on a bank addressed by its letter; name, tag and ID commands; and global
 * commands, among them the erase "AC" and the "LCD" lines the menus answer. Most malformed lines
 * get no reply. Lines that are well formed but carry an unknown word or value are answered with
 * Refused().
 */
#include "platform/engine/sim/SimRadio45.h"

#include "platform/afx/NumberText.h"
#include "platform/engine/sim/SimRadios.h"
#include "platform/records/RadioModel.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace hb::engine::sim {

namespace {

using hb::afx::ParseNumber;

constexpr std::array<std::uint8_t, 2> kTypes{45, 51};
constexpr std::size_t kMemoryDigits = 3;
// Memory "000" stands for memory 1000.
constexpr unsigned kMemories = 1000;
constexpr std::size_t kFipsWidth = 6;
constexpr std::string_view kEmpty = "------";
// Shown in place of a memory name that was never given: "RID" and two display graphics.
constexpr std::string_view kUnnamed = "RID\x8C      \x8D      ";
// The trunk-type commands of a UHF and a VHF Type II bank carry its band values.
constexpr unsigned kCommandUhf = 4;
constexpr unsigned kCommandVhf = 5;
constexpr std::string_view kLtLetters = "NDF";

std::unique_ptr<SimRadio> Make(std::uint8_t type) {
    return std::make_unique<SimRadio45>(type);
}

[[maybe_unused]] const bool kRegistered = RegisterSimRadio(kTypes, &Make);

// A longer or empty word gives '\0', which Bank, Range and the "TA L" tag check all reject because
// it is below 'A'.
char Letter(std::string_view word) {
    return word.size() == 1 ? word[0] : '\0';
}

} // namespace

SimRadio45::SimRadio45(std::uint8_t type) {
    DefineChannelCommands();
    DefineBankCommands();
    DefineNameCommands();
    DefineGlobalCommands();
    const hb::records::RadioModel* model = hb::records::FindRadioModel(type);
    // "FP" is defined only when the type's model is found and has variant 0.
    if (model && model->modelVariant == 0) {
        // "FP 01 012345" fills a slot, "FP 01" asks for it.
        Define("FP", [this](std::string_view arguments) -> Reply {
            const auto words = Words(arguments);
            const auto slot = words.empty() ? std::nullopt : ParseNumber<unsigned>(words[0]);
            // Slots run from 1 to 15, and the line may carry at most a slot and a code.
            if (!slot || *slot < 1 || *slot > m_memory.fips.size() || words.size() > 2) {
                return std::nullopt;
            }
            std::string& code = m_memory.fips[*slot - 1];
            if (words.size() == 2) {
                // A code longer than six characters is cut to six.
                code = words[1].substr(0, kFipsWidth);
                return Accepted();
            }
            return "FIPS " + std::string(words[0]) + " " +
                   (code.empty() ? std::string(kEmpty) : code);
        });
    }
}

SimTrunkChannel63* SimRadio45::Select(std::string_view digits) {
    // Exactly three digits are needed. A failed select returns before m_selected changes, so the
    // previous selection stays.
    const auto number =
        digits.size() == kMemoryDigits ? ParseNumber<unsigned>(digits) : std::nullopt;
    if (!number) {
        return nullptr;
    }
    m_selected = *number == 0 ? kMemories : *number;
    return Selected();
}

SimTrunkChannel63* SimRadio45::Selected() {
    // After "AC", m_selected is 0, so every command on the selected memory gets no reply until a
    // memory is selected.
    return m_selected >= 1 && m_selected <= m_memory.channels.size()
               ? &m_memory.channels[m_selected - 1]
               : nullptr;
}

SimBank45* SimRadio45::Bank(char letter) {
    const auto index = static_cast<std::size_t>(letter - 'A');
    return letter >= 'A' && index < m_memory.banks.size() ? &m_memory.banks[index] : nullptr;
}

SimRange45* SimRadio45::Range(char letter) {
    const auto index = static_cast<std::size_t>(letter - 'A');
    return letter >= 'A' && index < m_memory.ranges.size() ? &m_memory.ranges[index] : nullptr;
}

SimTrunkId63* SimRadio45::Id(SimBank45& bank, std::string_view slot) {
    if (slot.size() != 2 || slot[0] < 'A' || slot[1] < '0' || slot[1] > '9') {
        return nullptr;
    }
    // "A1" is the first slot, "A0" the tenth.
    const auto index = static_cast<std::size_t>(slot[0] - 'A') * 10 +
                       static_cast<std::size_t>(slot[1] - '0' + 9) % 10;
    return index < bank.ids.size() ? &bank.ids[index] : nullptr;
}

void SimRadio45::DefineChannelCommands() {
    Define("MA", [this](std::string_view arguments) -> Reply {
        const SimTrunkChannel63* channel = Select(arguments);
        return channel ? Reply(ChannelLine63(m_selected, *channel, kSimSteps45)) : std::nullopt;
    });
    // "PM005T08510125": the memory, "T" for a trunk frequency, the frequency.
    Define("PM", [this](std::string_view arguments) -> Reply {
        // The memory is selected before the length and frequency are checked, so a line with a bad
        // frequency still moves the selection.
        SimTrunkChannel63* channel = Select(arguments.substr(0, kMemoryDigits));
        // "005T08510125" is twelve characters: three digits, the mark at position 3, and eight
        // frequency digits from position 4. Any mark other than 'T' makes a non-trunk frequency.
        const auto frequency = arguments.size() == kMemoryDigits + 9
                                   ? ParseNumber<std::uint32_t>(arguments.substr(4))
                                   : std::nullopt;
        if (!channel || !frequency) {
            return std::nullopt;
        }
        channel->frequency = *frequency;
        channel->trunk = arguments[kMemoryDigits] == 'T';
        return Accepted();
    });
    using Flag = bool SimTrunkChannel63::*;
    for (const auto& row : {std::pair<std::string, Flag>{"LO", &SimTrunkChannel63::lockOut},
                            {"AT", &SimTrunkChannel63::attenuator},
                            {"AR", &SimTrunkChannel63::marker}}) {
        const Flag flag = row.second;
        for (const bool on : {true, false}) {
            // Each flag gets two commands, its word followed by SimSwitchLetter's letter for on
            // and for off. Both take no arguments and act on the selected memory through the
            // member pointer.
            Define(row.first + SimSwitchLetter(on),
                   [this, flag, on](std::string_view arguments) -> Reply {
                       SimTrunkChannel63* channel = Selected();
                       if (!channel || !arguments.empty()) {
                           return std::nullopt;
                       }
                       channel->*flag = on;
                       return Accepted();
                   });
        }
    }
    // "DLN +1" sets a wait of the radio's table; "DL" answers "DLN +1".
    Define("DLF", [this](std::string_view arguments) -> Reply {
        SimTrunkChannel63* channel = Selected();
        if (!channel || !arguments.empty()) {
            return std::nullopt;
        }
        channel->delay = SimDelay::kOff;
        return Accepted();
    });
    Define("DLN", [this](std::string_view arguments) -> Reply {
        SimTrunkChannel63* channel = Selected();
        if (!channel) {
            return std::nullopt;
        }
        const auto wait =
            arguments.starts_with(' ') ? SimDelayOfWord(arguments.substr(1)) : std::nullopt;
        // No selection gets no reply, while a missing blank or an unknown delay word is refused.
        if (!wait) {
            return Refused();
        }
        channel->delay = *wait;
        return Accepted();
    });
    Define("DL", [this](std::string_view arguments) -> Reply {
        const SimTrunkChannel63* channel = Selected();
        return channel && arguments.empty() ? Reply("DL" + SimDelayAnswer(channel->delay))
                                            : std::nullopt;
    });
    // "RM NFM" and "ST 12.5K" set the mode and step by the radio's words; "RM" and "ST" ask.
    const auto word = [this](std::string_view arguments, const auto& set,
                             const auto& answer) -> Reply {
        SimTrunkChannel63* channel = Selected();
        if (!channel || (!arguments.empty() && !arguments.starts_with(' '))) {
            return std::nullopt;
        }
        if (arguments.empty()) {
            return answer(*channel);
        }
        return set(*channel, arguments.substr(1)) ? Accepted() : Refused();
    };
    Define("RM", [word](std::string_view arguments) -> Reply {
        return word(
            arguments,
            [](SimTrunkChannel63& channel, std::string_view text) {
                const auto mode = SimModeOfWord(text);
                // For an unknown word, value_or keeps the current mode; the step uses the same
                // rule.
                channel.mode = mode.value_or(channel.mode);
                return mode.has_value();
            },
            [](const SimTrunkChannel63& channel) {
                return "RM " + std::string(SimWordOfMode(channel.mode));
            });
    });
    Define("ST", [word](std::string_view arguments) -> Reply {
        return word(
            arguments,
            [](SimTrunkChannel63& channel, std::string_view text) {
                const auto step = SimStepOfWord(kSimSteps45, text);
                channel.step = step.value_or(channel.step);
                return step.has_value();
            },
            [](const SimTrunkChannel63& channel) {
                return "ST " + std::string(SimWordOfStep(kSimSteps45, channel.step));
            });
    });
    Define("CS", [this](std::string_view arguments) -> Reply {
        SimTrunkChannel63* channel = Selected();
        if (!channel) {
            return std::nullopt;
        }
        if (arguments.empty()) {
            char reply[16];
            // Position 12 with the suffix set answers "CS012L".
            std::snprintf(reply, sizeof reply, "CS%03u%s", SimPositionOfTone(channel->tone),
                          channel->toneSuffix ? "L" : "");
            return reply;
        }
        const auto position =
            arguments.size() >= 3 ? ParseNumber<unsigned>(arguments.substr(0, 3)) : std::nullopt;
        const auto tone = position ? SimToneAt(*position) : std::nullopt;
        // Only a three-digit position of a known tone is taken, optionally followed by exactly
        // "L"; any other tail is refused.
        if (!tone || (arguments.size() > 3 && arguments.substr(3) != "L")) {
            return Refused();
        }
        channel->tone = *tone;
        channel->toneSuffix = arguments.size() > 3;
        return Accepted();
    });
}

void SimRadio45::DefineBankCommands() {
    // "TR A 1", or "TR A 4 04060000 025000 380" with the band values.
    Define("TR", [this](std::string_view arguments) -> Reply {
        const auto words = Words(arguments);
        SimBank45* bank = words.size() >= 2 ? Bank(Letter(words[0])) : nullptr;
        const auto command = bank ? ParseNumber<unsigned>(words[1]) : std::nullopt;
        const bool banded = command == kCommandUhf || command == kCommandVhf;
        // Commands 4 and 5 need the three band values, five words in all; every other command
        // needs exactly the bank and the command.
        if (!command || words.size() != (banded ? 5U : 2U)) {
            return std::nullopt;
        }
        if (banded) {
            const auto base = ParseNumber<std::uint32_t>(words[2]);
            const auto spacing = ParseNumber<std::uint32_t>(words[3]);
            const auto offset = ParseNumber<unsigned>(words[4]);
            if (!base || !spacing || !offset) {
                return std::nullopt;
            }
            bank->base = *base;
            bank->spacing = *spacing;
            bank->offset = *offset;
        }
        // The command sets Type I with 1 and plain Type II with 2; their codes are the other way.
        bank->trunkCode = *command == 1 ? 2 : *command == 2 ? 1 : *command;
        return Accepted();
    });
    Define("TBF", [this](std::string_view arguments) -> Reply {
        const auto words = Words(arguments);
        SimBank45* bank = words.size() == 1 ? Bank(Letter(words[0])) : nullptr;
        if (!bank) {
            return std::nullopt;
        }
        // Code 0 is what "TB" answers while trunking is off.
        bank->trunkCode = 0;
        return Accepted();
    });
    Define("TB", [this](std::string_view arguments) -> Reply {
        const auto words = Words(arguments);
        const SimBank45* bank = words.size() == 1 ? Bank(Letter(words[0])) : nullptr;
        return bank ? Reply("TB " + std::string(words[0]) + " " + std::to_string(bank->trunkCode))
                    : std::nullopt;
    });
    // "FB A 0 12" keeps block 0's size code, "FB A 0" asks for it.
    Define("FB", [this](std::string_view arguments) -> Reply {
        const auto words = Words(arguments);
        SimBank45* bank = words.size() >= 2 ? Bank(Letter(words[0])) : nullptr;
        const auto block = bank ? ParseNumber<std::size_t>(words[1]) : std::nullopt;
        // A block runs from 0 to 7, and the size code is an optional third word.
        if (!block || *block >= bank->fleetMap.size() || words.size() > 3) {
            return std::nullopt;
        }
        if (words.size() == 3) {
            const auto size = ParseNumber<unsigned>(words[2]);
            if (!size) {
                return std::nullopt;
            }
            bank->fleetMap[*block] = *size;
            return Accepted();
        }
        char reply[24];
        // The size is padded to two digits: block 3 with code 5 answers "FB A 3 05".
        std::snprintf(reply, sizeof reply, "FB %c %zu %02u", words[0][0], *block,
                      bank->fleetMap[*block]);
        return reply;
    });
    // "PC A101" gives bank A its priority channel, "PC A" asks: "PC A 101".
    Define("PC", [this](std::string_view arguments) -> Reply {
        const auto words = Words(arguments);
        // The bank letter and the memory come joined in one word, so a one-letter word asks and a
        // four-character word sets.
        SimBank45* bank = words.size() == 1 && !words[0].empty() ? Bank(words[0][0]) : nullptr;
        if (!bank) {
            return std::nullopt;
        }
        if (words[0].size() == 1) {
            char reply[16];
            std::snprintf(reply, sizeof reply, "PC %c %03u", words[0][0], bank->priority);
            return reply;
        }
        const auto memory = words[0].size() == 1 + kMemoryDigits
                                ? ParseNumber<unsigned>(words[0].substr(1))
                                : std::nullopt;
        if (!memory) {
            return std::nullopt;
        }
        // "PC A000" makes memory 1000 the priority channel; a priority of 0 answers "000".
        bank->priority = *memory == 0 ? kMemories : *memory;
        return Accepted();
    });
}

void SimRadio45::DefineNameCommands() {
    // "TA C 005 name", "TA B A name", "TA S A name", "TA I A A1 name" and "TA L A B name" give a
    // name or tag; without one they ask for it.
    Define("TA", [this](std::string_view arguments) -> Reply {
        const auto words = Words(arguments);
        std::string* name = nullptr;
        // The count of words that say whose name it is: two for "C", "B" and "S", three for "I"
        // and "L".
        std::size_t named = 2;
        bool memory = false;
        if (words.size() >= 2 && words[0] == "C") {
            SimTrunkChannel63* channel = Select(words[1]);
            name = channel ? &channel->name : nullptr;
            memory = true;
        } else if (words.size() >= 2 && words[0] == "B") {
            SimBank45* bank = Bank(Letter(words[1]));
            name = bank ? &bank->name : nullptr;
        } else if (words.size() >= 2 && words[0] == "S") {
            SimRange45* range = Range(Letter(words[1]));
            name = range ? &range->name : nullptr;
        } else if (words.size() >= 3 && (words[0] == "I" || words[0] == "L")) {
            SimBank45* bank = Bank(Letter(words[1]));
            named = 3;
            if (bank && words[0] == "I") {
                SimTrunkId63* id = Id(*bank, words[2]);
                name = id ? &id->tag : nullptr;
            } else if (const auto entry = static_cast<std::size_t>(Letter(words[2]) - 'A');
                       bank && entry < bank->listTags.size()) {
                name = &bank->listTags[entry];
            }
        }
        if (!name) {
            return std::nullopt;
        }
        // The name follows the words that say whose it is, and a blank.
        const std::size_t nameAt =
            static_cast<std::size_t>(words[named - 1].data() - arguments.data()) +
            words[named - 1].size() + 1;
        // A line that ends right after that blank sets an empty name; without the blank it is a
        // query.
        if (nameAt <= arguments.size()) {
            *name = TrunkName(arguments.substr(nameAt));
            return Accepted();
        }
        // Only a memory name that is empty or all blanks is answered with kUnnamed; banks, ranges,
        // IDs and tags are answered as kept.
        const bool unnamed = name->find_first_not_of(' ') == std::string::npos;
        return "TA" + std::string(arguments) + " " +
               (memory && unnamed ? std::string(kUnnamed) : TrunkName(*name));
    });
    // "TG A A1 012345" gives the slot its ID, "TG A A1" asks for it.
    Define("TG", [this](std::string_view arguments) -> Reply {
        const auto words = Words(arguments);
        SimBank45* bank = words.size() >= 2 ? Bank(Letter(words[0])) : nullptr;
        SimTrunkId63* id = bank ? Id(*bank, words[1]) : nullptr;
        if (!id || words.size() > 3) {
            return std::nullopt;
        }
        if (words.size() == 3) {
            // The ID is kept as written; an ID never given answers "------".
            id->text = words[2];
            return Accepted();
        }
        return "TG" + std::string(arguments) + " " +
               (id->text.empty() ? std::string(kEmpty) : id->text);
    });
    // "BAN C 005" and "BAN I A A1" switch a memory or an ID; "BA C 005" asks, answered with the
    // switch at 9 and the trunk mark at 11, "BA I A A1" with the switch at 10.
    const auto bankAssign = [this](const std::vector<std::string_view>& words) -> bool* {
        if (words.size() == 2 && words[0] == "C") {
            SimTrunkChannel63* channel = Select(words[1]);
            return channel ? &channel->bankAssign : nullptr;
        }
        SimBank45* bank = words.size() == 3 && words[0] == "I" ? Bank(Letter(words[1])) : nullptr;
        SimTrunkId63* id = bank ? Id(*bank, words[2]) : nullptr;
        return id ? &id->bankAssign : nullptr;
    };
    for (const bool on : {true, false}) {
        Define(std::string("BA") + SimSwitchLetter(on),
               [bankAssign, on](std::string_view arguments) -> Reply {
                   bool* kept = bankAssign(Words(arguments));
                   if (!kept) {
                       return std::nullopt;
                   }
                   *kept = on;
                   return Accepted();
               });
    }
    Define("BA", [this, bankAssign](std::string_view arguments) -> Reply {
        const auto words = Words(arguments);
        const bool* kept = bankAssign(words);
        if (!kept) {
            return std::nullopt;
        }
        std::string reply = "BA" + std::string(arguments) + " " + SimSwitchLetter(*kept);
        if (words[0] == "C") {
            // Selected() is the memory that bankAssign has just selected, so the trunk mark
            // belongs to the memory asked for.
            reply += Selected()->trunk ? " T" : " C";
        }
        return reply;
    });
}

void SimRadio45::DefineGlobalCommands() {
    Define("AC", [this](std::string_view arguments) -> Reply {
        if (!arguments.empty()) {
            return std::nullopt;
        }
        // A fresh SimMemory45 shows the first choice of every menu item; the menus are closed and
        // no memory is selected.
        m_memory = SimMemory45();
        m_menu.Close();
        m_selected = 0;
        return Accepted();
    });
    for (const char letter : kLtLetters) {
        // "LTN", "LTD" and "LTF" set the letter and ignore any arguments.
        Define(std::string("LT") + letter, [this, letter](std::string_view) -> Reply {
            m_memory.lt = letter;
            return Accepted();
        });
    }
    // "LL01500000 A" gives range A its lower limit, "LL A" asks for it; "LU" the upper.
    for (const bool lower : {true, false}) {
        const std::string word = lower ? "LL" : "LU";
        Define(word, [this, word, lower](std::string_view arguments) -> Reply {
            const auto words = Words(arguments);
            // The range letter is always the last word: one word asks, and two words set, with the
            // limit first.
            SimRange45* range = words.empty() ? nullptr : Range(Letter(words.back()));
            if (!range || words.size() > 2) {
                return std::nullopt;
            }
            std::uint32_t& limit = lower ? range->lower : range->upper;
            if (words.size() == 1) {
                char reply[24];
                // The limit is answered as kept, padded to eight digits: "LL01500000 A".
                std::snprintf(reply, sizeof reply, "%s%08u %c", word.c_str(), limit,
                              words.back()[0]);
                return reply;
            }
            const auto value = ParseNumber<std::uint32_t>(words[0]);
            if (!value) {
                return std::nullopt;
            }
            limit = *value;
            return Accepted();
        });
    }
    Define("LCD", [this](std::string_view arguments) -> Reply {
        const auto words = Words(arguments);
        // Only the three display lines are answered, each by the menus' Line.
        if (words.size() != 1 ||
            (words[0] != "LINE1" && words[0] != "LINE2" && words[0] != "FRQ")) {
            return std::nullopt;
        }
        return m_menu.Line(words[0]);
    });
}

} // namespace hb::engine::sim
