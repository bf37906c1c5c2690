// The dBASE table the activity log writes: what is created reads back as stored, records append,
// and files that are no table are refused with a reason.
#include "platform/tessary/app/DbaseTable.h"

#include "platform/win/core/Clock.h"
#include "tests/platform/tessary/ModelTest.h"
#include "tests/platform/tessary/app/DbaseFileRules.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <vector>

namespace hb::tessary::test {
namespace {

class DbaseTableTest : public ModelTest {
protected:
    std::string Path(const std::string& name) const { return Doc(name); }

    const std::vector<DbaseField> fields{
        {"RADIO", 'C', 10, 0}, {"FREQUENCY", 'N', 12, 6}, {"radio", 'C', 4, 0}};
};

TEST_F(DbaseTableTest, ACreatedTableReadsBackItsFieldsAndRecords) {
    {
        DbaseTable table;
        std::string whyNot;
        ASSERT_TRUE(table.Create(Path("log.dbf"), fields, &whyNot)) << whyNot;
        EXPECT_TRUE(table.Append({std::string("Receiver"), 162.55, std::string("ab")}));
        // A blank value, a text cut at its field's width, a missing last value.
        EXPECT_TRUE(table.Append({DbaseValue(), std::string("Receiver 12345"), 1.5}));
        EXPECT_TRUE(table.Append({std::string("Scanner 2345"), 0.1}));
    }
    DbaseTable table;
    std::string whyNot;
    ASSERT_TRUE(table.Open(Path("log.dbf"), &whyNot)) << whyNot;
    ASSERT_EQ(table.FieldCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(table.Field(i), fields[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(table.FieldName(2), "radio") << "names keep their case";
    EXPECT_FALSE(table.Field(3));
    ASSERT_EQ(table.RecordCount(), 3);
    EXPECT_EQ(table.ReadText(0, 0), "Receiver");
    EXPECT_EQ(table.ReadText(0, 1), "162.550000");
    EXPECT_EQ(table.ReadText(0, 2), "ab");
    EXPECT_EQ(table.ReadText(1, 0), "");
    EXPECT_EQ(table.ReadText(1, 1), "") << "a text is not written into a numeric field";
    EXPECT_EQ(table.ReadText(1, 2), "") << "nor a number into a character field";
    EXPECT_EQ(table.ReadText(2, 0), "Scanner 23");
    EXPECT_EQ(table.ReadText(2, 2), "");
}

TEST_F(DbaseTableTest, ACharacterFieldIsStoredWithNoDecimals) {
    DbaseTable table;
    ASSERT_TRUE(table.Create(Path("radio.dbf"), {{"RADIO", 'C', 40, 6}}, nullptr));
    table.Close();
    ASSERT_TRUE(table.Open(Path("radio.dbf"), nullptr));
    EXPECT_EQ(table.Field(0), (DbaseField{"RADIO", 'C', 40, 0}));
    // The decimal byte of the descriptor itself: other readers take it as the width's high byte.
    EXPECT_EQ(ReadBytes(Path("radio.dbf")).at(32 + 17), '\0');
}

TEST_F(DbaseTableTest, WhatIsNoTableIsRefusedWithAReason) {
    DbaseTable table;
    std::string whyNot;
    EXPECT_FALSE(table.Open(Path("missing.dbf"), &whyNot));
    EXPECT_EQ(whyNot, "there is no such file");

    WriteBytes(Path("noise.dbf"), "\x03\x7a\x01\x01 this is no table at all");
    EXPECT_FALSE(table.Open(Path("noise.dbf"), &whyNot));
    EXPECT_EQ(whyNot, "it is not a dBASE table");
    EXPECT_FALSE(table.IsOpen());
    EXPECT_EQ(table.FieldCount(), 0);
    EXPECT_FALSE(table.Append({std::string("x")}));

    // The library would pick "log.dbf" beside it.
    ASSERT_TRUE(table.Create(Path("log.dbf"), fields, nullptr));
    table.Close();
    WriteBytes(Path("log.txt"), "text");
    EXPECT_FALSE(table.Open(Path("log.txt"), &whyNot));
    EXPECT_EQ(whyNot, "the name of a dBASE table ends in .dbf");
    EXPECT_FALSE(table.Create(Path("log.txt"), fields, &whyNot));
    EXPECT_EQ(ReadBytes(Path("log.txt")), "text");
}

// A table of three records as the log leaves it; returns its bytes.
class DamagedTableTest : public DbaseTableTest {
protected:
    std::string ThreeRecords() {
        DbaseTable table;
        EXPECT_TRUE(table.Create(Path("log.dbf"), fields, nullptr));
        for (const char* radio : {"First", "Second", "Third"}) {
            EXPECT_TRUE(table.Append({std::string(radio), 1.0, std::string("x")}));
        }
        table.Close();
        return ReadBytes(Path("log.dbf"));
    }
    static std::string WithCount(std::string bytes, std::uint32_t count) {
        for (int i = 0; i < 4; ++i) {
            bytes[static_cast<std::size_t>(4 + i)] = static_cast<char>(count >> (8 * i));
        }
        return bytes;
    }
    std::vector<std::string> Radios() {
        DbaseTable table;
        std::vector<std::string> radios;
        EXPECT_TRUE(table.OpenToRead(Path("log.dbf"), nullptr));
        for (int record = 0; record < table.RecordCount(); ++record) {
            radios.push_back(table.ReadText(record, 0));
        }
        return radios;
    }
};

TEST_F(DamagedTableTest, AWrongCountOverRecordsThatAreWholeIsCorrectedAndNothingIsOverwritten) {
    const std::string sound = ThreeRecords();
    ASSERT_EQ(ReadDbaseLayout(sound).fault, "");
    ASSERT_EQ(ReadDbaseLayout(sound).records, 3u);
    // Too small: a run that stopped before it counted its records. Too large: beyond any size.
    for (const std::uint32_t count : {1u, 0u, 50'000'000u}) {
        SCOPED_TRACE(count);
        WriteBytes(Path("log.dbf"), WithCount(sound, count));
        {
            DbaseTable table;
            std::string whyNot;
            ASSERT_TRUE(table.OpenToRead(Path("log.dbf"), &whyNot)) << whyNot;
            EXPECT_EQ(table.RecordCount(), static_cast<int>(std::min(count, 3u)));
        }
        DbaseTable table;
        std::string whyNot;
        ASSERT_TRUE(table.Open(Path("log.dbf"), &whyNot)) << whyNot;
        ASSERT_TRUE(table.Append({std::string("Fourth"), 2.0, std::string("y")}));
        table.Close();
        const std::string bytes = ReadBytes(Path("log.dbf"));
        EXPECT_EQ(ReadDbaseLayout(bytes).fault, "");
        EXPECT_EQ(ReadDbaseLayout(bytes).records, 4u);
        EXPECT_EQ(bytes.size(), sound.size() + ReadDbaseLayout(sound).recordLength);
        EXPECT_EQ(Radios(), (std::vector<std::string>{"First", "Second", "Third", "Fourth"}));
    }
}

TEST_F(DamagedTableTest, ATableThatCannotBeWrittenIsLeftAsItWasAndStillReads) {
    const std::string sound = ThreeRecords();
    struct Case {
        const char* what;
        std::function<void(const std::string&)> damage;
        const char* whyNot;
        std::size_t readable;
    };
    const Case cases[] = {
        {"cut in its last record",
         [&](const std::string& path) { WriteBytes(path, sound.substr(0, sound.size() - 6)); },
         "it is damaged: its last record is cut short, so nothing is added to it", 2},
        {"cut and counting more",
         [&](const std::string& path) {
             WriteBytes(path, WithCount(sound.substr(0, sound.size() - 6), 50'000'000));
         },
         "it is damaged: its last record is cut short, so nothing is added to it", 2},
        {"read-only", [](const std::string& path) { chmod(path.c_str(), 0444); }, "it is read-only",
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(Path("log.dbf"), sound);
        c.damage(Path("log.dbf"));
        const std::string before = ReadBytes(Path("log.dbf"));
        DbaseTable table;
        std::string whyNot;
        EXPECT_FALSE(table.Open(Path("log.dbf"), &whyNot));
        EXPECT_EQ(whyNot, c.whyNot);
        EXPECT_FALSE(table.Append({std::string("Fourth"), 2.0, std::string("y")}));
        table.Close();
        EXPECT_EQ(ReadBytes(Path("log.dbf")), before);
        EXPECT_EQ(Radios().size(), c.readable);
        chmod(Path("log.dbf").c_str(), 0644);
    }
}

TEST_F(DbaseTableTest, EveryWriteDatesTheHeaderToday) {
    hb::win::SetWallTime(1'772'712'000); // 5 March 2026, noon
    DbaseTable table;
    ASSERT_TRUE(table.Create(Path("log.dbf"), fields, nullptr));
    const DbaseFileLayout created = ReadDbaseLayout(ReadBytes(Path("log.dbf")));
    EXPECT_EQ((std::vector{created.year, created.month, created.day}), (std::vector{126, 3, 5}));
    hb::win::SetWallTime(1'772'712'000 + 40 * 86'400); // 14 April
    ASSERT_TRUE(table.Append({std::string("Receiver"), 1.0, std::string("x")}));
    const DbaseFileLayout appended = ReadDbaseLayout(ReadBytes(Path("log.dbf")));
    EXPECT_EQ((std::vector{appended.year, appended.month, appended.day}),
              (std::vector{126, 4, 14}));
}

} // namespace
} // namespace hb::tessary::test
