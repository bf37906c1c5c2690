// What the scan list views need of a list's entries: the further flag kept in the file, an entry
// emptied without losing its object's changes, an entry loaded alone, and a first group made for
// a list that has none yet.
#include "ModelTest.h"
#include "platform/tessary/model/File.h"
#include "platform/tessary/model/Radio.h"

#include <filesystem>

namespace hb::tessary::test {
namespace {

using Kind = Object::Kind;

class ScanListEntryTest : public ModelTest {
protected:
    // Before each test a sample group of radio type 42 is saved as Police.swg in the documents
    // folder; the radio below is made for the same type.
    ScanListEntryTest() {
        auto group = SampleGroup();
        group->setRadioType(42);
        EXPECT_TRUE(File(Doc("Police.swg"), group.get()).save());
    }
    // A fresh Roster already holds entries, so index 0 and 1 exist without adding any.
    RosterEntry& First() { return *list.entries()[0]; }
    // The first entry in use, naming the file.
    void Name(const std::string& file) {
        // Active, tagged as a group and naming the file: what BuildDefaultScanList takes as an
        // entry in use.
        First().active = RosterEntry::kOn;
        First().tag = static_cast<std::uint32_t>(Kind::Group);
        First().setFileName(file);
    }

    Roster list;
    std::unique_ptr<Radio> radio = Radio::CreateRadio(42);
};

TEST_F(ScanListEntryTest, TheFurtherFlagIsKeptInTheFile) {
    First().further = RosterEntry::kOn;
    list.entries()[1]->further = 0;
    ASSERT_TRUE(File(Doc("List.sws"), &list).save());
    File read(Doc("List.sws"));
    auto* back = dynamic_cast<Roster*>(read.root());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->entries()[0]->further, RosterEntry::kOn);
    EXPECT_EQ(back->entries()[1]->further, 0);
    // Abandoned so the read File writes nothing when destroyed.
    read.abandon();
}

TEST_F(ScanListEntryTest, AnEntryLoadsItsFileAloneAndResetEmptiesItKeepingItsObjectsChanges) {
    RosterEntry& entry = First();
    // With no file name Load returns non-zero.
    EXPECT_NE(entry.Load(0), 0) << "no file named";
    entry.setFileName("Police.swg");
    entry.setName("Police entry");
    entry.setDescription("County");
    // Loading sets the object and fills the tag with the object's kind.
    ASSERT_EQ(entry.Load(0), 0);
    ASSERT_NE(entry.object(), nullptr);
    EXPECT_EQ(entry.tag, static_cast<std::uint32_t>(Kind::Group));

    entry.object()->setName("Renamed");
    entry.object()->markChanged();
    entry.active = RosterEntry::kOn;
    // Reset clears the entry entirely, but the changed object is written to its file first, as the
    // read below shows.
    entry.Reset();
    EXPECT_FALSE(entry.isActive());
    EXPECT_EQ(entry.object(), nullptr);
    EXPECT_FALSE(entry.tagAssigned());
    EXPECT_EQ(entry.name(), "");
    EXPECT_EQ(entry.description(), "");
    EXPECT_EQ(entry.fileName(), "");
    File saved(Doc("Police.swg"));
    ASSERT_NE(saved.root(), nullptr);
    EXPECT_EQ(saved.root()->name(), "Renamed");
    saved.abandon();

    entry.setFileName("Missing.swg");
    // A missing file gives non-zero and no object.
    EXPECT_NE(entry.Load(0), 0);
    EXPECT_EQ(entry.object(), nullptr);
}

TEST_F(ScanListEntryTest, AFirstEntryWithoutItsFileGetsANewGroupOfTheRadio) {
    // A file that does not exist is made where the entry names it.
    Name("Missing.swg");
    // Returns 0 and makes a group named from the section and radio type, with one bank, saved
    // under the entry's name.
    EXPECT_EQ(list.BuildDefaultScanList(HWND{}, radio.get(), nullptr, "Receiver"), 0);
    auto* group = dynamic_cast<Group*>(First().object());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->name(), "Scan List Group for Receiver 42.");
    EXPECT_EQ(group->radioType(), 42);
    EXPECT_EQ(group->banks().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(Doc("Missing.swg")));
    EXPECT_EQ(First().fileName(), "Missing.swg");

    // An entry that names none gets "<section>.swg".
    Roster unnamed;
    unnamed.entries()[0]->active = RosterEntry::kOn;
    // With no name, the entry gets the section name plus ".swg", as a full path in the documents
    // folder.
    unnamed.BuildDefaultScanList(HWND{}, radio.get(), nullptr, "Receiver");
    ASSERT_NE(unnamed.entries()[0]->object(), nullptr);
    EXPECT_EQ(unnamed.entries()[0]->fileName(), Doc("Receiver.swg"));
}

TEST_F(ScanListEntryTest, AFileThatCannotBeReadOrAnEntryNotInUseIsLeftAlone) {
    WriteBytes(Doc("Broken.swg"), "not a scanning file");
    Name("Broken.swg");
    // An unreadable file gives 1, no object, and is not overwritten with a new group.
    EXPECT_EQ(list.BuildDefaultScanList(HWND{}, radio.get(), nullptr, "Receiver"), 1);
    EXPECT_EQ(First().object(), nullptr);
    EXPECT_EQ(ReadBytes(Doc("Broken.swg")), "not a scanning file");

    Roster idle;
    // No entry is in use, so nothing is loaded and no Receiver.swg is made.
    idle.BuildDefaultScanList(HWND{}, radio.get(), nullptr, "Receiver");
    EXPECT_EQ(idle.entries()[0]->object(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(Doc("Receiver.swg")));

    // A readable file is simply loaded.
    Name("Police.swg");
    // SampleGroup's name is "Police", so the group was loaded, not made.
    EXPECT_EQ(list.BuildDefaultScanList(HWND{}, radio.get(), nullptr, "Receiver"), 0);
    ASSERT_NE(First().object(), nullptr);
    EXPECT_EQ(First().object()->name(), "Police");
}

// A shared list may name any path; it reads and makes files only in the documents folder.
TEST_F(ScanListEntryTest, ANameFromTheListIsAFileInTheDocumentsFolder) {
    const std::string outside = Home() + "/Elsewhere";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(Doc("Sub"));
    const auto group = SampleGroup();
    for (const std::string& path : {outside + "/Police.swg", Doc("Sub/Police.swg")}) {
        ASSERT_TRUE(File(path, group.get()).save());
    }
    struct Case {
        std::string name;
        bool read;
    };
    // Relative names, backslashes with "..", and an absolute path inside the folder are read;
    // every path that resolves outside it is refused.
    const Case cases[] = {
        {"Police.swg", true},
        {"Sub/Police.swg", true},
        {"Sub\\..\\Police.swg", true},
        {Doc("Sub/Police.swg"), true},
        {outside + "/Police.swg", false},
        {"../Elsewhere/Police.swg", false},
        {"Sub/../../Elsewhere/Police.swg", false},
        {Doc("../Elsewhere/Police.swg"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RosterEntry entry;
        entry.active = RosterEntry::kOn;
        entry.setFileName(c.name);
        // Load returns 1 on refusal, and LoadError quotes the name as given.
        EXPECT_EQ(entry.Load(0), c.read ? 0 : 1);
        EXPECT_EQ(entry.object() != nullptr, c.read);
        EXPECT_EQ(entry.LoadError(),
                  c.read ? "" : "\"" + c.name + "\" is not a file in the documents folder");
    }
}

TEST_F(ScanListEntryTest, NoFirstGroupIsMadeOutsideTheDocumentsFolder) {
    // A relative escape and an absolute path outside both give 1, and no folder is made.
    for (const std::string& name : {std::string("../Made/Group.swg"), Home() + "/Made/Group.swg"}) {
        SCOPED_TRACE(name);
        Name(name);
        EXPECT_EQ(list.BuildDefaultScanList(HWND{}, radio.get(), nullptr, "Receiver"), 1);
        EXPECT_EQ(First().object(), nullptr);
        EXPECT_FALSE(std::filesystem::exists(Home() + "/Made"));
    }
}

TEST_F(ScanListEntryTest, ADamagedFileIsNamedWithItsReasonAndAMissingOneIsNot) {
    std::string bytes = ReadBytes(Doc("Police.swg"));
    // Changing a middle byte breaks the checksum; the error names the full path and that reason,
    // while a missing file gives 1 and an empty LoadError.
    bytes[bytes.size() / 2] ^= 0x55;
    WriteBytes(Doc("Damaged.swg"), bytes);
    RosterEntry entry;
    entry.active = RosterEntry::kOn;
    entry.setFileName("Damaged.swg");
    EXPECT_EQ(entry.Load(0), 1);
    EXPECT_EQ(entry.LoadError(),
              "\"" + Doc("Damaged.swg") + "\" is damaged: its checksum does not match");
    entry.setFileName("Gone.swg");
    EXPECT_EQ(entry.Load(0), 1);
    EXPECT_EQ(entry.LoadError(), "");
}

} // namespace
} // namespace hb::tessary::test
