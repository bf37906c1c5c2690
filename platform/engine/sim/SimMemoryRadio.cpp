#include "platform/engine/sim/SimMemoryRadio.h"

#include "platform/engine/sim/SimFields.h"
#include "platform/engine/sim/SimRecordLine.h"

#include <algorithm>
#include <cstdio>

namespace hb::engine::sim {

namespace {

using hb::records::Parm;

// The radio's lines: "MR <record>" reads a memory, answered "MM <record>"; "MW <record>" writes
// one; "BR <bank>" reads a bank's name, answered "BN <bank> <name>"; "BW <bank> <name>" writes it;
// "PU", "EU", "PD" and "ED" bracket an upload and a download. Banks have three digits.
constexpr std::string_view kAccepted = "OK";
constexpr std::size_t kBankWidth = 3;
constexpr std::size_t kNameWidth = 16;

// What follows "WORD " in the line; none when it is another word's.
std::optional<std::string_view> After(std::string_view word, std::string_view line) {
    if (line.size() <= word.size() || !line.starts_with(word) || line[word.size()] != ' ') {
        return std::nullopt;
    }
    return line.substr(word.size() + 1);
}

std::string BankText(std::uint16_t bank) {
    char text[8];
    std::snprintf(text, sizeof text, "%03u", bank % 1000u);
    return text;
}

// This type answers a read of an empty memory with the next stored memory above it.
constexpr std::uint8_t kSkippingType = 78;

} // namespace

SimMemoryRadio::SimMemoryRadio(std::uint8_t type) : m_layout(type) {}

void SimMemoryRadio::Fill(const std::vector<std::uint32_t>& frequencies) {
    const auto numbers = m_layout.Numbers();
    const auto* model = m_layout.model();
    for (std::size_t i = 0; i < std::min(numbers.size(), frequencies.size()); ++i) {
        Parm record;
        record.set(Parm::kMemoryChannel, numbers[i]);
        record.set(Parm::kFrequency, frequencies[i]);
        if (model != nullptr) {
            record.set(Parm::kMode, model->defaultMode);
            record.set(Parm::kStep, model->defaultStep);
        }
        Store(record);
    }
}

void SimMemoryRadio::Store(const Parm& record) {
    m_memories[record.get(Parm::kMemoryChannel)] = record;
}

std::optional<Parm> SimMemoryRadio::Memory(std::uint16_t number) const {
    const auto it = m_memories.find(number);
    return it != m_memories.end() ? std::optional(it->second) : std::nullopt;
}

Parm SimMemoryRadio::Read(const Parm& asked) const {
    const std::uint16_t number = asked.get(Parm::kMemoryChannel);
    if (m_unreadable.contains(number)) {
        return asked;
    }
    if (const auto stored = Memory(number)) {
        return *stored;
    }
    if (m_layout.type() != kSkippingType) {
        // An empty memory: no frequency, in the radio's own mode.
        Parm empty;
        empty.set(Parm::kMemoryChannel, number);
        if (const auto* model = m_layout.model()) {
            empty.set(Parm::kMode, model->defaultMode);
        }
        return empty;
    }
    if (const auto next = m_memories.upper_bound(number); next != m_memories.end()) {
        return next->second;
    }
    Parm none = asked;
    none.set(Parm::kMemoryChannel, 0);
    return none;
}

std::optional<std::string> SimMemoryRadio::Answer(std::string_view line) {
    if (const auto text = After("MR", line)) {
        if (const auto asked = SimReadRecord(*text)) {
            return "MM " + SimRecordText(Read(*asked));
        }
    }
    if (const auto text = After("MW", line)) {
        if (const auto record = SimReadRecord(*text)) {
            Store(*record);
            return std::string(kAccepted);
        }
    }
    if (const auto text = After("BR", line)) {
        SimFields fields(*text);
        if (const auto bank = fields.Number(kBankWidth); bank && fields.AtEnd()) {
            const auto name = m_bankNames.find(static_cast<std::uint16_t>(*bank));
            return "BN " + BankText(static_cast<std::uint16_t>(*bank)) + " " +
                   SimRecordName(name != m_bankNames.end() ? name->second : std::string());
        }
    }
    if (const auto text = After("BW", line)) {
        SimFields fields(*text);
        const auto bank = fields.Number(kBankWidth);
        if (auto name = fields.Rest(kNameWidth); bank && name) {
            m_bankNames[static_cast<std::uint16_t>(*bank)] = std::move(*name);
            return std::string(kAccepted);
        }
    }
    for (const std::string_view word : {"PU", "EU", "PD", "ED"}) {
        if (line == word) {
            return std::string(kAccepted);
        }
    }
    return std::nullopt;
}

} // namespace hb::engine::sim
