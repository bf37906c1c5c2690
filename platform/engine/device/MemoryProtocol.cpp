/*
 * Writes and reads the fixed-width text lines of a memory transfer. A record line is a word, a
 * blank and 63 characters: numeric fields, each followed by a blank, and then a 16-character name.
 * A bank line is the word and a 3-digit bank, optionally followed by a blank and a padded name.
 * The writers cut or wrap each value to its width. The parsers check the leading word with After,
 * then read each field in turn with Fields. A line of the wrong length, a non-digit, a missing
 * blank or a value too large for its record field gives none, never a partial record.
 */
#include "platform/engine/device/MemoryProtocol.h"

#include "platform/records/CommandText.h"

#include <cstdio>

namespace hb::engine::memory {

namespace {

using hb::records::Parm;

// Names are cut or blank-padded to this width on writing, and must be exactly this long on
// reading.
constexpr std::size_t kNameWidth = 16;
// The numeric fields and their blanks take 47 characters ("%05u " through "%c%05d "), and the name
// takes the other 16.
constexpr std::size_t kRecordWidth = 63; // after the word and its blank
constexpr std::size_t kBankWidth = 3;

// Reads the fields of a line one after another, each followed by one blank but the last.
class Fields {
public:
    explicit Fields(std::string_view text) : m_text(text) {}

    // Takes exactly `width` digits and then a blank or the end; for example, "00042 " with width 5
    // gives 42. A short text or a non-digit fails before the position moves.
    std::optional<std::uint32_t> Number(std::size_t width) {
        if (m_pos + width > m_text.size()) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const char c = m_text[m_pos + i];
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            value = value * 10 + static_cast<std::uint32_t>(c - '0');
        }
        m_pos += width;
        return Separated() ? std::optional(value) : std::nullopt;
    }

    // The sign is required, so "-00150" gives -150 but "00150" fails.
    std::optional<std::int32_t> Signed(std::size_t width) {
        if (m_pos >= m_text.size() || (m_text[m_pos] != '+' && m_text[m_pos] != '-')) {
            return std::nullopt;
        }
        const bool negative = m_text[m_pos++] == '-';
        const auto value = Number(width);
        if (!value) {
            return std::nullopt;
        }
        return negative ? -static_cast<std::int32_t>(*value) : static_cast<std::int32_t>(*value);
    }

    // The rest of the line, which must be exactly `width` characters.
    std::optional<std::string> Rest(std::size_t width) {
        // The position never passes the end, because Number, Signed and Separated advance only
        // within the text, so this subtraction cannot wrap.
        if (m_text.size() - m_pos != width) {
            return std::nullopt;
        }
        return std::string(m_text.substr(m_pos));
    }

    bool AtEnd() const { return m_pos == m_text.size(); }

private:
    // The end of the text counts as a separator, so the last field needs no trailing blank.
    bool Separated() {
        if (m_pos == m_text.size()) {
            return true;
        }
        if (m_text[m_pos] != ' ') {
            return false;
        }
        ++m_pos;
        return true;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

// What follows "WORD " in a line, or none when the line is another word's.
std::optional<std::string_view> After(std::string_view word, std::string_view line) {
    // There must be the word, one blank and at least one more character, so "BANKS 001" is refused
    // when the word is "BANK".
    if (line.size() <= word.size() || !line.starts_with(word) || line[word.size()] != ' ') {
        return std::nullopt;
    }
    return line.substr(word.size() + 1);
}

std::string Padded(std::string_view name) {
    std::string text = hb::records::CommandText(name.substr(0, kNameWidth));
    // Pads with blanks or cuts whatever CommandText returned, so the result is always exactly
    // kNameWidth characters, as the parsers require.
    text.resize(kNameWidth, ' ');
    return text;
}

} // namespace

std::string RecordLine(std::string_view word, const Parm& record) {
    // The sign is written as its own character and the magnitude fills "%05d", so -150 becomes
    // "-00150".
    const std::int16_t delay = record.get(Parm::Channel::kDelay);
    char fields[kRecordWidth + 1];
    // The memory and step are reduced modulo the width of their fields, the tone is masked to 15
    // bits, and the two switches are written as 0 or 1.
    std::snprintf(fields, sizeof fields, "%05u %010u %08u %03u %1u %1u %05u %c%05d ",
                  record.get(Parm::kMemoryChannel) % 100000u, record.get(Parm::kFrequency),
                  record.get(Parm::kStep) % 100000000u, record.get(Parm::kMode),
                  record.get(Parm::Channel::kAttenuator) != 0 ? 1u : 0u,
                  record.get(Parm::Channel::kLockOut) != 0 ? 1u : 0u,
                  record.get(Parm::Channel::kTone) & 0x7FFFu, delay < 0 ? '-' : '+',
                  delay < 0 ? -delay : delay);
    return std::string(word) + ' ' + fields + Padded(record.text(Parm::kName));
}

std::optional<Parm> ParseRecordLine(std::string_view word, std::string_view line) {
    const auto text = After(word, line);
    if (!text || text->size() != kRecordWidth) {
        return std::nullopt;
    }
    Fields fields(*text);
    const auto memory = fields.Number(5);
    const auto frequency = fields.Number(10);
    const auto step = fields.Number(8);
    const auto mode = fields.Number(3);
    const auto attenuator = fields.Number(1);
    const auto lockOut = fields.Number(1);
    const auto tone = fields.Number(5);
    const auto delay = fields.Signed(5);
    const auto name = fields.Rest(kNameWidth);
    // These range checks match the narrowing casts below, so no value is silently cut.
    if (!memory || !frequency || !step || !mode || *mode > 0xFF || !attenuator || !lockOut ||
        !tone || *tone > 0x7FFF || !delay || *delay < INT16_MIN || *delay > INT16_MAX || !name) {
        return std::nullopt;
    }
    Parm record;
    record.set(Parm::kMemoryChannel, static_cast<std::uint16_t>(*memory));
    record.set(Parm::kFrequency, *frequency);
    record.set(Parm::kStep, *step);
    record.set(Parm::kMode, static_cast<std::uint8_t>(*mode));
    record.set(Parm::Channel::kAttenuator, static_cast<std::uint8_t>(*attenuator));
    record.set(Parm::Channel::kLockOut, static_cast<std::uint8_t>(*lockOut));
    record.set(Parm::Channel::kTone, *tone);
    record.set(Parm::Channel::kDelay, static_cast<std::int16_t>(*delay));
    record.setText(Parm::kName, *name);
    return record;
}

std::string BankLine(std::string_view word, std::uint16_t bank) {
    char number[8];
    // A bank above 999 keeps its last three digits; for example, 1234 is written as "234".
    std::snprintf(number, sizeof number, "%03u", bank % 1000u);
    return std::string(word) + ' ' + number;
}

std::string BankLine(std::string_view word, const BankName& bank) {
    // Adds a blank and the 16-character name, giving the 20 characters ParseBankNameLine expects
    // after the word.
    return BankLine(word, bank.bank) + ' ' + Padded(bank.name);
}

std::optional<std::uint16_t> ParseBankLine(std::string_view word, std::string_view line) {
    const auto text = After(word, line);
    if (!text || text->size() != kBankWidth) {
        return std::nullopt;
    }
    Fields fields(*text);
    const auto bank = fields.Number(kBankWidth);
    if (!bank || !fields.AtEnd()) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(*bank);
}

std::optional<BankName> ParseBankNameLine(std::string_view word, std::string_view line) {
    const auto text = After(word, line);
    // 3 digits, 1 blank (consumed by Number) and a 16-character name make 20 characters.
    if (!text || text->size() != kBankWidth + 1 + kNameWidth) {
        return std::nullopt;
    }
    Fields fields(*text);
    const auto bank = fields.Number(kBankWidth);
    auto name = fields.Rest(kNameWidth);
    if (!bank || !name) {
        return std::nullopt;
    }
    return BankName{static_cast<std::uint16_t>(*bank), std::move(*name)};
}

} // namespace hb::engine::memory
