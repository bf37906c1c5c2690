/*
 * Checks that CommandText turns each control character, NUL, CR, LF, tab and DEL among them, into
 * a blank and leaves printable and high bytes alone, and that CommandLine formats printf-style but
 * cleans only its arguments.
 */
#include "platform/records/CommandText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace hb::records;

TEST(CommandText, EveryControlCharacterBecomesABlankAndNothingElseChanges) {
    const std::pair<std::string, std::string> cases[] = {
        {"Police\rAC", "Police AC"},  {std::string("a\0b", 3), "a b"},
        {"\x01\x1f\x7f", "   "},      {"Tab\there\nLine", "Tab here Line"},
        {" ~\x80\xff", " ~\x80\xff"}, {"", ""},
    };
    for (const auto& [text, safe] : cases) {
        EXPECT_EQ(CommandText(text), safe) << text;
    }
}

TEST(CommandText, ALineKeepsItsOwnCarriageReturnsAndCleansWhatItIsGiven) {
    const std::string name = "Police\rAC";
    // The format's own carriage return survives; the one in the name becomes a blank, and %-16.16s
    // pads "Police AC" to 16 characters.
    EXPECT_EQ(CommandLine("TA B %c %-16.16s\r", 'A', name), "TA B A Police AC       \r");
    EXPECT_EQ(CommandLine("TA C %03u %s\r", 7u, "Fire\nAC"), "TA C 007 Fire AC\r");
    EXPECT_EQ(CommandLine("MA%03u\rLON\r", 12u), "MA012\rLON\r");
}
