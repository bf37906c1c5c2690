/*
 * Tests the mode-name tables. Each of the two tables names codes 0 to 15. The combined lookup
 * sends codes 16 to 31 to the second table. The name lookup turns a name back into a code from 0
 * to 15.
 */
#include "rig/ModeTables.h"

#include <gtest/gtest.h>

using namespace hb::spectrum;

TEST(ModeTables, EachTableNamesSixteenCodesAndNothingPast) {
    EXPECT_EQ(ModeName(kFirstModeNames, 0), "FM");
    EXPECT_EQ(ModeName(kFirstModeNames, 6), "RTTY");
    EXPECT_EQ(ModeName(kFirstModeNames, 15), "CW-N");
    EXPECT_EQ(ModeName(kSecondModeNames, 6), "FSK");
    EXPECT_EQ(ModeName(kSecondModeNames, 15), "LOG");
    // Every code from 16 upward, up to the largest 32-bit value, gives an empty name from both
    // tables rather than reading past them.
    for (const std::uint32_t code : {16U, 17U, 31U, 255U, 0xFFFFFFFFU}) {
        EXPECT_TRUE(ModeName(kFirstModeNames, code).empty()) << code;
        EXPECT_TRUE(ModeName(kSecondModeNames, code).empty()) << code;
    }
}

TEST(ModeTables, CombinedNamesRunThroughBothTablesThenStop) {
    // Combined codes 0 to 15 read the first table and 16 to 31 read the second at code minus 16,
    // so 22 gives second-table code 6, "FSK".
    EXPECT_EQ(CombinedModeName(13), "AM-SYN");
    EXPECT_EQ(CombinedModeName(16), "FM");
    EXPECT_EQ(CombinedModeName(22), "FSK");
    EXPECT_EQ(CombinedModeName(31), "LOG");
    EXPECT_TRUE(CombinedModeName(32).empty());
    EXPECT_TRUE(CombinedModeName(255).empty());
}

TEST(ModeTables, NamesFindTheirFirstCodeIgnoringCase) {
    // Matching ignores case, so "usb" finds the same code as its upper-case table entry.
    EXPECT_EQ(ModeCodeOfName("usb"), 3);
    EXPECT_EQ(ModeCodeOfName("Am-Syn"), 13);
    // A second-table name at a code whose first name differs.
    EXPECT_EQ(ModeCodeOfName("p25"), 11);
    // "AM-N" is code 12 in the first table before code 12 of the second.
    EXPECT_EQ(ModeCodeOfName("AM-N"), 12);
    // A second-table name gives its table code, 15, not its combined index 31.
    EXPECT_EQ(ModeCodeOfName("LOG"), 15);
    EXPECT_EQ(ModeCodeOfName("DSTAR"), -1);
    EXPECT_EQ(ModeCodeOfName(""), -1);
    // The trailing space is not trimmed, so only a whole-name match counts.
    EXPECT_EQ(ModeCodeOfName("FM "), -1);
}
