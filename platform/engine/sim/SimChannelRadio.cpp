/*
 * Simulates a radio with numbered memories that answers two-letter commands. LL and LU read or set
 * the scan limits at any time, while the memory commands go through DefineProgramming and give no
 * reply unless Programming() holds. MA selects a memory and echoes it, MW stores a whole record
 * with its flags and trunk word, and RM, DL, DLN and LON read or change the selected one. Memories
 * live in a map by number; selecting or changing one that is not stored creates an empty record.
 */
#include "platform/engine/sim/SimChannelRadio.h"

#include "platform/engine/sim/SimFields.h"
#include "platform/engine/sim/SimRecordLine.h"

#include <charconv>
#include <cstdio>

namespace hb::engine::sim {

namespace {

using hb::records::Parm;

// On, the radio's delay holds for two seconds.
constexpr std::int16_t kDelayOnMs = 2000;
// Digits in each of the two numbers that follow a record in MW.
constexpr std::size_t kFlagsWidth = 5;

// " <flags> <trunk word>", five digits each.
std::string FlagWords(const Parm& record) {
    char text[16];
    std::snprintf(text, sizeof text, " %05u %05u", record.get(Parm::Channel::kFlags),
                  record.get(Parm::Channel::kTrunkWord));
    return text;
}

bool ReadFlagWords(std::string_view text, Parm& record) {
    // Text without the leading space is cut to nothing, so both numbers are missing and the read
    // fails.
    SimFields fields(text.substr(text.starts_with(' ') ? 1 : text.size()));
    const auto flags = fields.Number(kFlagsWidth);
    const auto word = fields.Number(kFlagsWidth);
    // Nothing may follow the trunk word, and each value must fit 16 bits.
    if (!flags || !word || !fields.AtEnd() || *flags > 0xFFFF || *word > 0xFFFF) {
        return false;
    }
    record.set(Parm::Channel::kFlags, static_cast<std::uint16_t>(*flags));
    record.set(Parm::Channel::kTrunkWord, static_cast<std::uint16_t>(*word));
    return true;
}

} // namespace

SimChannelRadio::SimChannelRadio(std::uint16_t memories) : m_count(memories) {
    Define("LL", [this](std::string_view arguments) { return Limit(m_lower, "LL", arguments); });
    Define("LU", [this](std::string_view arguments) { return Limit(m_upper, "LU", arguments); });
    DefineProgramming("MA", [this](std::string_view arguments) { return SelectMemory(arguments); });
    DefineProgramming("MW", [this](std::string_view arguments) { return WriteMemory(arguments); });
    DefineProgramming("RM", [this](std::string_view) {
        char line[8];
        std::snprintf(line, sizeof line, "RM %03u", m_memories[m_selected].get(Parm::kMode));
        return std::string(line);
    });
    DefineProgramming("DL", [this](std::string_view) {
        const Parm& record = m_memories[m_selected];
        return std::string("DL ") + (record.get(Parm::Channel::kDelay) != 0 ? 'N' : 'F') +
               FlagWords(record);
    });
    DefineProgramming("DLN", [this](std::string_view) {
        return Selected([](Parm& record) { record.set(Parm::Channel::kDelay, kDelayOnMs); });
    });
    DefineProgramming("LON", [this](std::string_view) {
        return Selected([](Parm& record) { record.set(Parm::Channel::kLockOut, 0xFF); });
    });
}

// Accepts only digits all the way; empty text, a sign or trailing characters give none.
std::optional<unsigned> SimChannelRadio::Number(std::string_view text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<unsigned> SimChannelRadio::SlotIndex(std::string_view name, unsigned slots) {
    if (name.size() != 2 || name[0] < 'A' || name[1] < '0' || name[1] > '9') {
        return std::nullopt;
    }
    const unsigned ten = static_cast<unsigned>(name[0] - 'A');
    const unsigned digit = static_cast<unsigned>(name[1] - '0');
    // A letter counts groups of ten from 'A', and within a group 1 to 9 come before 0: "A1" is 0,
    // "A0" is 9, "B3" is 12.
    const unsigned index = ten * 10 + (digit == 0 ? 9 : digit - 1);
    return index < slots ? std::optional(index) : std::nullopt;
}

// Returns a copy, or none when the number was never selected, written or changed.
std::optional<Parm> SimChannelRadio::Memory(std::uint16_t number) const {
    const auto it = m_memories.find(number);
    return it != m_memories.end() ? std::optional(it->second) : std::nullopt;
}

void SimChannelRadio::DefineProgramming(std::string word, Command command) {
    Define(std::move(word), [this, command = std::move(command)](std::string_view arguments) {
        return Programming() ? command(arguments) : std::nullopt;
    });
}

void SimChannelRadio::EraseChannels() {
    m_memories.clear();
    m_selected = 1;
    m_lower = m_upper = 0;
}

std::optional<std::string> SimChannelRadio::SelectMemory(std::string_view arguments) {
    // Exactly three digits; "000" selects the top memory, so with 200 memories "000" and "200"
    // both select 200, and "201" is refused.
    const auto number = arguments.size() == 3 ? Number(arguments) : std::nullopt;
    if (!number || *number > m_count) {
        return std::string(kRefused);
    }
    m_selected = static_cast<std::uint16_t>(*number == 0 ? m_count : *number);
    // The record gets its number stamped so that the echoed line names it, even when it was just
    // created empty.
    Parm& record = m_memories[m_selected];
    record.set(Parm::kMemoryChannel, m_selected);
    return "MA " + SimRecordText(record);
}

std::optional<std::string> SimChannelRadio::WriteMemory(std::string_view arguments) {
    // "MW <record> <flags> <trunk word>".
    std::string_view flags;
    auto record =
        arguments.starts_with(' ') ? SimReadRecord(arguments.substr(1), &flags) : std::nullopt;
    if (record && !ReadFlagWords(flags, *record)) {
        record.reset();
    }
    // A record that failed to parse gives 0 and is refused like a number past the count.
    const std::uint16_t number = record ? record->get(Parm::kMemoryChannel) : 0;
    if (number == 0 || number > m_count) {
        return std::string(kRefused);
    }
    // The memory written is the one selected; its delay and lock-out are set by commands of
    // their own.
    record->set(Parm::Channel::kDelay, 0);
    record->set(Parm::Channel::kLockOut, 0);
    m_memories[number] = *record;
    m_selected = number;
    return std::string(kAccepted);
}

// The change applies to the selected memory, which is created first if it is not stored.
std::optional<std::string> SimChannelRadio::Selected(void (*change)(Parm&)) {
    change(m_memories[m_selected]);
    return std::string(kAccepted);
}

std::optional<std::string> SimChannelRadio::Limit(std::uint32_t& limit, std::string_view word,
                                                  std::string_view arguments) {
    if (arguments.empty()) {
        char line[16];
        // Limits are kept in Hz and shown as eight digits of hundreds of Hz, right after the
        // command word: 145500000 Hz reads "LL01455000".
        std::snprintf(line, sizeof line, "%08u", limit / 100 % 100'000'000u);
        return std::string(word) + line;
    }
    // Setting takes exactly eight digits, multiplied back to Hz.
    const auto value = arguments.size() == 8 ? Number(arguments) : std::nullopt;
    if (!value) {
        return std::string(kRefused);
    }
    limit = *value * 100;
    return std::string(kAccepted);
}

} // namespace hb::engine::sim
