/*
 * Looks mode names up by code and codes up by name in the two tables. Every lookup checks its
 * range first, so an out-of-table code yields an empty view.
 */
#include "rig/ModeTables.h"

#include <algorithm>
#include <cctype>

namespace hb::spectrum {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast to unsigned char keeps toupper defined for bytes above 127.
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

} // namespace

std::string_view ModeName(const ModeTable& table, std::uint32_t code) {
    return code < table.size() ? table[code] : std::string_view{};
}

std::string_view CombinedModeName(std::uint32_t code) {
    // Codes 16 to 31 index the second table from 0, so code 20 gives its entry 4, "LSB".
    return code < kModeTableSize ? ModeName(kFirstModeNames, code)
                                 : ModeName(kSecondModeNames, code - kModeTableSize);
}

int ModeCodeOfName(std::string_view text) {
    for (std::uint32_t code = 0; code < kModeTableSize; ++code) {
        if (SameIgnoringCase(text, kFirstModeNames[code]) ||
            SameIgnoringCase(text, kSecondModeNames[code])) {
            return static_cast<int>(code);
        }
    }
    return -1;
}

} // namespace hb::spectrum
