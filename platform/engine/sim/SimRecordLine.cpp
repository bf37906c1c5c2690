/*
 * Writes and reads the fixed-width text form of a memory record, as laid out in SimRecordLine.h.
 * SimRecordText formats each field, padded or cut to its width, and SimReadRecord checks that form
 * and reads it back into a Parm.
 */
#include "platform/engine/sim/SimRecordLine.h"

#include "platform/engine/sim/SimFields.h"

#include <cstdio>

namespace hb::engine::sim {

namespace {

using hb::records::Parm;

constexpr std::size_t kNameWidth = 16;
// The fields before the name, with their blanks.
constexpr std::size_t kFieldsWidth = 6 + 11 + 9 + 4 + 2 + 2 + 6 + 7;

} // namespace

std::string SimRecordName(std::string_view name) {
    std::string text(name.substr(0, kNameWidth));
    text.resize(kNameWidth, ' ');
    return text;
}

std::string SimRecordText(const Parm& record) {
    const int delay = record.get(Parm::Channel::kDelay);
    char fields[kFieldsWidth + 1];
    // The modulo and mask keep each number within its width. For example, memory 12 at 145,500,000
    // Hz with a 12,500 Hz step, mode 1, locked out, no tone and delay -2 gives "00012 0145500000
    // 00012500 001 0 1 00000 -00002 ".
    std::snprintf(fields, sizeof fields, "%05u %010u %08u %03u %1u %1u %05u %c%05d ",
                  record.get(Parm::kMemoryChannel) % 100000u, record.get(Parm::kFrequency),
                  record.get(Parm::kStep) % 100000000u, record.get(Parm::kMode),
                  record.get(Parm::Channel::kAttenuator) != 0 ? 1u : 0u,
                  record.get(Parm::Channel::kLockOut) != 0 ? 1u : 0u,
                  record.get(Parm::Channel::kTone) & 0x7FFFu, delay < 0 ? '-' : '+',
                  delay < 0 ? -delay : delay);
    return fields + SimRecordName(record.text(Parm::kName));
}

std::optional<Parm> SimReadRecord(std::string_view text, std::string_view* rest) {
    const std::size_t width = kFieldsWidth + kNameWidth;
    // Without `rest`, the text must be exactly one record. With it, a longer text is allowed and
    // the remainder is handed back.
    if (text.size() < width || (!rest && text.size() != width)) {
        return std::nullopt;
    }
    SimFields fields(text.substr(0, width));
    const auto memory = fields.Number(5);
    const auto frequency = fields.Number(10);
    const auto step = fields.Number(8);
    const auto mode = fields.Number(3);
    const auto attenuator = fields.Number(1);
    const auto lockOut = fields.Number(1);
    const auto tone = fields.Number(5);
    const auto delay = fields.Signed(5);
    const auto name = fields.Rest(kNameWidth);
    // Each value must fit the Parm field it goes into: the switches must be 0 or 1, the tone at
    // most 0x7FFF, and the delay must fit in 16 bits.
    if (!memory || !frequency || !step || !mode || *mode > 0xFF || !attenuator || *attenuator > 1 ||
        !lockOut || *lockOut > 1 || !tone || *tone > 0x7FFF || !delay || *delay < INT16_MIN ||
        *delay > INT16_MAX || !name) {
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
    if (rest) {
        *rest = text.substr(width);
    }
    return record;
}

} // namespace hb::engine::sim
