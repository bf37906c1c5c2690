/*
 * Builds an engine program block for benchmarks: a header holding the block size, magic value and
 * entry count, followed by `count` entries. Each entry carries one parm record with a channel
 * frequency and an object handle.
 */
#pragma once
// A scan program of `count` channels 12.5 kHz apart from `firstHz`, laid out as the core library
// compiles it, for an engine to scan.
#include "platform/engine/EngineApi.h"
#include "platform/records/ProgHeader.h"

#include <cstdint>
#include <span>
#include <vector>

inline std::uint32_t BenchChannelHz(std::uint32_t firstHz, std::size_t i) {
    // For example, a firstHz of 450000000 with i of 2 gives 450025000; sums that overflow wrap in
    // 32 bits.
    return static_cast<std::uint32_t>(firstHz + i * 12'500);
}

inline std::vector<std::uint8_t> BenchProgram(std::size_t count, std::uint32_t firstHz) {
    using hb::records::ProgEntry;
    using hb::records::ProgHeader;
    // The offset of entry `count` is the end of the last entry, which is the size of the whole
    // block.
    std::vector<std::uint8_t> block(hb::records::ProgEntryOffset(count));
    ProgHeader head;
    head.set(ProgHeader::kBlockSize, static_cast<std::uint32_t>(block.size()));
    head.set(ProgHeader::kMagic, ProgHeader::kMagicValue);
    // Counts above 65535 are truncated to 16 bits.
    head.set(ProgHeader::kEntryCount, static_cast<std::uint16_t>(count));
    head.copyTo(block);
    for (std::size_t i = 0; i < count; ++i) {
        ProgEntry entry;
        entry.set(ProgEntry::kKind, 53530005);
        parm record;
        record.set(parm::kFrequency, BenchChannelHz(firstHz, i));
        record.set(parm::kObjectHandle, static_cast<std::uint32_t>(1000 + i));
        entry.set(ProgEntry::kParm, record);
        entry.copyTo(std::span(block).subspan(hb::records::ProgEntryOffset(i)));
    }
    return block;
}
