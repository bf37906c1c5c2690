#pragma once
// How another dBASE reader takes a table's bytes, written from the format alone and not through
// the table class: the header's record count, header length and record length must account for
// the whole file, with or without the end marker after the last record, and every record starts
// with its deletion flag.

#include <cstdint>
#include <string>

namespace hb::tessary::test {

struct DbaseFileLayout {
    std::uint32_t records = 0;
    std::uint32_t headerLength = 0;
    std::uint32_t recordLength = 0;
    // Year (since 1900), month and day of the last update.
    int year = 0;
    int month = 0;
    int day = 0;
    // Empty when a reader takes the file whole; else what it stumbles on.
    std::string fault;
};

inline DbaseFileLayout ReadDbaseLayout(const std::string& bytes) {
    DbaseFileLayout layout;
    if (bytes.size() < 32) {
        layout.fault = "no header";
        return layout;
    }
    const auto byte = [&](std::size_t at) -> std::uint32_t {
        return static_cast<unsigned char>(bytes[at]);
    };
    layout.year = static_cast<int>(byte(1));
    layout.month = static_cast<int>(byte(2));
    layout.day = static_cast<int>(byte(3));
    layout.records = byte(4) | byte(5) << 8 | byte(6) << 16 | byte(7) << 24;
    layout.headerLength = byte(8) | byte(9) << 8;
    layout.recordLength = byte(10) | byte(11) << 8;
    const std::uint64_t end =
        std::uint64_t{layout.headerLength} + std::uint64_t{layout.records} * layout.recordLength;
    const bool marked = bytes.size() == end + 1 && bytes.back() == '\x1a';
    if (bytes.size() != end && !marked) {
        layout.fault = "the count and lengths give " + std::to_string(end) +
                       " bytes, the file has " + std::to_string(bytes.size());
        return layout;
    }
    for (std::uint32_t record = 0; record < layout.records; ++record) {
        const char flag = bytes[layout.headerLength + std::size_t{record} * layout.recordLength];
        if (flag != ' ' && flag != '*') {
            layout.fault = "record " + std::to_string(record) + " has no deletion flag";
            return layout;
        }
    }
    return layout;
}

} // namespace hb::tessary::test
