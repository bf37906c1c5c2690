/*
 * Tests reading and writing scanning files. File opens a name in the documents folder, parses it
 * into a root object or an error text, and writes its object on save or when destroyed, unless it
 * is abandoned, the object was deleted, or a read object was never marked changed. EncodeScanFile
 * and ParseScanFile are the byte-level pair beneath it, round-tripping every object kind.
 * ChannelFile builds files item by item to test how the reader settles conflicting, unknown and
 * damaged content.
 */
#include "platform/tessary/model/File.h"

#include "ModelTest.h"
#include "platform/tessary/model/ItemStream.h"
#include "platform/tessary/model/ScanFile.h"
#include "platform/tessary/model/TrunkSystem.h"
#include "platform/win/store/AtomicFile.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>

namespace hb::tessary::test {
namespace {

using FileTest = ModelTest;
using hb::records::Parm;

std::unique_ptr<Roster> TwoEntryRoster() {
    // Exactly two active entries: a group file tagged with its kind and set to record audio, and a
    // second file with log 0; any entries past the second are removed.
    auto roster = std::make_unique<Roster>();
    roster->setName("Scanner 1");
    RosterEntry& first = *roster->entries()[0];
    first.active = RosterEntry::kOn;
    first.setFileName("Police.swg");
    first.tag = static_cast<std::uint32_t>(Object::Kind::Group);
    first.audio = RosterEntry::kAudioRecordField;
    RosterEntry& second = *roster->entries()[1];
    second.active = RosterEntry::kOn;
    second.setFileName("Aviation.swr");
    second.log = 0;
    while (roster->entries().size() > 2) {
        roster->removeEntry(2);
    }
    return roster;
}

// The entries of a list as comparable tuples.
std::vector<std::tuple<int, std::string, std::uint32_t, int, int>> Entries(const Roster& r) {
    std::vector<std::tuple<int, std::string, std::uint32_t, int, int>> out;
    for (const auto& e : r.entries()) {
        // Only the fields TwoEntryRoster sets are compared.
        out.emplace_back(e->active, e->fileName(), e->tag, e->log, e->audio);
    }
    return out;
}

TEST_F(FileTest, ScanListSavedAndReadBackEqual) {
    auto roster = TwoEntryRoster();
    { File out("Radio 1.sws", roster.get()); }
    // The File above was only built and destroyed; its destructor wrote the file that is read
    // here.
    File in("Radio 1.sws");
    ASSERT_NE(in.root(), nullptr) << in.error();
    EXPECT_TRUE(in.error().empty());
    auto* read = dynamic_cast<Roster*>(in.root());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->name(), "Scanner 1");
    EXPECT_EQ(read->entries().size(), 2u);
    EXPECT_EQ(Entries(*read), Entries(*roster));
    // The name read back is the full path Doc gives, not the bare name passed in.
    EXPECT_EQ(read->fileName(), Doc("Radio 1.sws"));
    // A freshly read object is not changed, so destroying `in` writes nothing.
    EXPECT_FALSE(read->isChanged());
}

TEST_F(FileTest, TruncatedCorruptForeignAndNewerFilesAreRefusedWithoutChange) {
    auto roster = TwoEntryRoster();
    ASSERT_TRUE(File("Radio 1.sws", roster.get()).save());
    const std::string good = ReadBytes(Doc("Radio 1.sws"));

    struct Case {
        std::string bytes;
        std::string says;
    };
    std::string flipped = good;
    // Flipping bit 0x20 of the middle byte keeps the length and structure but breaks the checksum.
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x20);
    std::string newer = good;
    // Byte 6 is the first of the two version bytes that follow the six-byte magic (see
    // ChannelFile); 2 is beyond the version written.
    newer[6] = 2;
    // Nine bytes short reads as truncated; five bytes is shorter than the magic; a text file has
    // no magic; one extra byte is refused as data after the end.
    const Case cases[] = {
        {good.substr(0, good.size() - 9), "truncated"},
        {good.substr(0, 5), "not a scanning file"},
        {flipped, "checksum"},
        {"[Radios]\nRadio#1=Scanner\n", "not a scanning file"},
        {newer, "newer format"},
        {good + "x", "data after its end"},
    };
    for (const Case& c : cases) {
        WriteBytes(Doc("Bad.sws"), c.bytes);
        File in("Bad.sws");
        // Each refusal yields no root and an error naming both the reason and the file.
        EXPECT_EQ(in.root(), nullptr);
        EXPECT_NE(in.error().find(c.says), std::string::npos) << in.error();
        EXPECT_NE(in.error().find("Bad.sws"), std::string::npos);
    }
    // Nothing of those reads wrote anything back.
    EXPECT_EQ(ReadBytes(Doc("Bad.sws")), good + "x");

    // A file that does not exist gives "cannot be opened".
    File missing("None.sws");
    EXPECT_EQ(missing.root(), nullptr);
    EXPECT_NE(missing.error().find("cannot be opened"), std::string::npos);
}

// A FIFO would hold the open for ever (start-up with it, and a signal with it); a folder holds
// nothing to read. Both are refused at once, by name.
TEST_F(FileTest, AFifoOrAFolderWhereAFileBelongsIsRefusedAtOnce) {
    ASSERT_EQ(mkfifo(Doc("Pipe.swg").c_str(), 0600), 0);
    std::filesystem::create_directories(Doc("Folder.swg"));
    for (const auto& [name, says] : {std::pair{"Pipe.swg", "cannot be opened: it is not a file"},
                                     std::pair{"Folder.swg", "cannot be opened: it is a folder"}}) {
        File in(name);
        EXPECT_EQ(in.root(), nullptr) << name;
        // The error quotes the name and then states the reason, e.g. Pipe.swg" cannot be opened:
        // it is not a file.
        EXPECT_NE(in.error().find(std::string(name) + "\" " + says), std::string::npos)
            << in.error();
    }
}

TEST_F(FileTest, EveryObjectKindRoundTrips) {
    // Unusual values are set in each part of the tree, so any field the encoder or parser dropped
    // would change the re-encoded bytes.
    auto group = SampleGroup();
    Bank& bank = *group->banks()[0];
    bank.trunkType = 1;
    bank.trunkFlags = Bank::kTrunkEdacsFormat;
    bank.base = 851'012'500;
    bank.spacing = 25'000;
    bank.offset = 380;
    bank.fleetMap = {1, 2, 3, 4, 5, 6, 7, 8};
    bank.delay = -2;
    bank.option = 0xFF;
    auto& id = bank.addUserId(std::make_unique<UserIdEntry>());
    id.setTag("Fire TG");
    id.id().set(hb::records::UserId::kValue, 2003);
    id.id().set(hb::records::UserId::kKind, 2);
    id.setOptions(UserIdEntry::kOptionBa);
    id.setOptionByte(UserIdEntry::kOptionAlarm, 3);
    id.statistics().addHit(1500, 1'700'000'000);
    Chan& channel = *bank.members()[0];
    channel.setLockOut(1);
    channel.setFlags(Chan::kFlagKeepPartial);
    channel.setValue(1, 7);
    channel.statistics().idMarker = Statistics::kKeepsNoIds;
    auto log = std::make_unique<Log>();
    log->frequency = 155'010'000;
    log->name = "Dispatch 1";
    log->dtmf = std::make_unique<Dtmf>(Dtmf{1'700'000'001, "123#"});
    channel.statistics().addRecent(std::move(log));
    auto* range = dynamic_cast<Range*>(group->extras()[0].get());
    range->setOptions(Range::kOptionStoreHits | Range::kOptionLockOutHits);
    // Byte 9 of the 20-byte record fetched under tag 53420000, key 255 is set, so its contents
    // must survive too.
    scan_fetch_blob(range->records(), 53420000, 255, 20)->data[9] = 0x81;
    range->addFound(Channel(121'500'000, "Guard", Object::Kind::StandaloneChannel));
    scan_fetch_blob(group->records(), 53420009, 255, 2732)->data[2731] = 7;
    group->addExtra(Channel(162'550'000, "Weather", Object::Kind::StandaloneChannel));

    auto system = std::make_unique<TrunkSystem>();
    system->setRadioType(105);
    system->addBank(std::make_unique<Bank>()).number = 4;

    std::vector<std::unique_ptr<Object>> roots;
    roots.push_back(std::move(group));
    roots.push_back(std::move(system));
    roots.push_back(Channel(146'520'000, "Simplex", Object::Kind::StandaloneChannel));
    roots.push_back(SearchRange(430'000'000, 440'000'000, 12'500));
    roots.push_back(TwoEntryRoster());
    for (const auto& root : roots) {
        // Each root is encoded, parsed and encoded again; the kinds and both encodings must match.
        const std::string encoded = EncodeScanFile(*root);
        const auto bytes =
            std::span(reinterpret_cast<const std::uint8_t*>(encoded.data()), encoded.size());
        ScanFileRead read = ParseScanFile(bytes, "x");
        ASSERT_NE(read.root, nullptr) << read.error;
        EXPECT_EQ(read.root->kind(), root->kind());
        // Written again, the object read gives the same bytes: nothing was lost on the way.
        EXPECT_TRUE(EncodeScanFile(*read.root) == encoded) << root->descr();
    }
    // Byte equality is backed by spot checks on values deep in the read tree.
    const std::string encoded = EncodeScanFile(*roots[0]);
    auto read = ParseScanFile(
        std::span(reinterpret_cast<const std::uint8_t*>(encoded.data()), encoded.size()), "x");
    auto& g = dynamic_cast<Group&>(*read.root);
    EXPECT_EQ(g.banks()[0]->userIds()[0]->tag(), "Fire TG");
    EXPECT_EQ(g.banks()[0]->members()[0]->statistics().recent()[0]->dtmf->text, "123#");
    EXPECT_EQ(dynamic_cast<Range&>(*g.extras()[0]).found()[0]->name(), "Guard");
    // Handles are the reader's own; each record names its new object.
    const Chan& readChannel = *g.banks()[0]->members()[0];
    EXPECT_EQ(readChannel.record().get(Parm::kObjectHandle), readChannel.handle());
}

TEST_F(FileTest, ASettingsRecordOfAnotherSizeIsReplacedAndReported) {
    auto group = SampleGroup();
    // A 10-byte record under tag 53420009, key 255; the same tag and key are fetched elsewhere at
    // 2732 bytes.
    auto shortRecord = std::make_unique<Blob>();
    shortRecord->tag = 53420009;
    shortRecord->key = 255;
    shortRecord->data.assign(10, 0xAB);
    group->records().push_back(std::move(shortRecord));
    scan_fetch_blob(group->records(), 53420000, 255, 12)->data[8] = 0x81;
    { File out("Police.swg", group.get()); }
    const std::string onDisk = ReadBytes(Doc("Police.swg"));

    {
        File in("Police.swg");
        auto* read = dynamic_cast<Group*>(in.root());
        ASSERT_NE(read, nullptr) << in.error();
        EXPECT_TRUE(in.error().empty());
        // The read succeeds with an empty error; repaired() names the path, says the file is
        // damaged and gives the 10 bytes found.
        EXPECT_NE(in.repaired().find("\"" + Doc("Police.swg") + "\" is damaged"), std::string::npos)
            << in.repaired();
        EXPECT_NE(in.repaired().find("10 bytes"), std::string::npos) << in.repaired();
        // The rest of the group is all there.
        EXPECT_EQ(read->banks().size(), 2u);
        EXPECT_EQ(read->banks()[0]->members()[1]->name(), "Car to car");
        // After the read the settings record is first, now 2732 zero bytes, and the 12-byte record
        // second, with byte 8 kept.
        ASSERT_EQ(read->records().size(), 2u);
        EXPECT_EQ(read->records()[1]->data.size(), 12u);
        EXPECT_EQ(read->records()[1]->data[8], 0x81);
        Blob* settings = scan_fetch_blob(read->records(), 53420009, 255, 2732);
        EXPECT_EQ(settings, read->records()[0].get());
        EXPECT_EQ(settings->data, std::vector<std::uint8_t>(2732, 0));
        // The repaired object is not marked changed, so destroying `in` leaves the file as it was.
        EXPECT_FALSE(read->isChanged());
    }
    // The file is mended only when the user saves it.
    EXPECT_EQ(ReadBytes(Doc("Police.swg")), onDisk);

    // Once saved, it reads clean.
    {
        File again("Police.swg");
        // Marking it changed makes this File write the mended group when destroyed, so the next
        // read reports no repair.
        again.root()->markChanged();
    }
    File clean("Police.swg");
    ASSERT_NE(clean.root(), nullptr);
    EXPECT_TRUE(clean.repaired().empty()) << clean.repaired();
}

// A file of one stand-alone channel made of the items `write` gives.
ScanFileRead ChannelFile(const std::function<void(ItemWriter&)>& write) {
    // Magic, version bytes 1 and 0, one stand-alone channel holding whatever `write` adds, then a
    // CRC-32 of every byte so far.
    ItemWriter out;
    out.raw("HBSCAN");
    out.raw(std::string("\x01\x00", 2));
    // begin returns a mark that end takes to close that same object.
    const std::size_t root = out.begin(static_cast<std::uint32_t>(Object::Kind::StandaloneChannel));
    write(out);
    out.end(root);
    std::string bytes = out.data();
    const std::uint32_t crc =
        Crc32(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    // The CRC goes least significant byte first: i = 0 writes bits 0-7, i = 3 bits 24-31.
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<char>(crc >> (8 * i)));
    }
    return ParseScanFile(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "x");
}

TEST_F(FileTest, AChannelsLockOutAndItsRecordByteStayInStep) {
    // The item ids the reader takes for a channel's record bytes and its lock-out state.
    constexpr std::uint32_t kRecordItem = 20;
    constexpr std::uint32_t kLockOutItem = 21;
    auto channel = Channel(146'520'000, "Simplex", Object::Kind::StandaloneChannel);
    // Saved through File, the lock-out comes back as 1 both in the field and in the record's byte.
    channel->setLockOut(1);
    { File out("Simplex.swc", channel.get()); }
    {
        File in("Simplex.swc");
        auto* read = dynamic_cast<Chan*>(in.root());
        ASSERT_NE(read, nullptr) << in.error();
        EXPECT_EQ(read->lockOut(), 1);
        EXPECT_EQ(read->record().get(Parm::kLockOut), 1);
    }

    Parm lockedRecord;
    lockedRecord.set(Parm::kFrequency, 146'520'000);
    // The record says locked out with 0xFF, while the item written beside it says 0.
    lockedRecord.set(Parm::kLockOut, 0xFF);
    // The two disagree: the channel's own lock-out state wins, whichever comes first.
    for (const bool itemFirst : {false, true}) {
        ScanFileRead read = ChannelFile([&](ItemWriter& out) {
            if (itemFirst) {
                out.u8(kLockOutItem, 0);
            }
            out.bytes(kRecordItem, lockedRecord.bytes());
            if (!itemFirst) {
                out.u8(kLockOutItem, 0);
            }
        });
        auto* readChannel = dynamic_cast<Chan*>(read.root.get());
        ASSERT_NE(readChannel, nullptr) << read.error;
        EXPECT_EQ(readChannel->lockOut(), 0) << itemFirst;
        EXPECT_EQ(readChannel->record().get(Parm::kLockOut), 0) << itemFirst;
    }
    // Without the item, the record's byte is the state.
    ScanFileRead read =
        ChannelFile([&](ItemWriter& out) { out.bytes(kRecordItem, lockedRecord.bytes()); });
    auto* readChannel = dynamic_cast<Chan*>(read.root.get());
    ASSERT_NE(readChannel, nullptr) << read.error;
    EXPECT_EQ(readChannel->lockOut(), 0xFF);
    EXPECT_EQ(readChannel->record().get(Parm::kLockOut), 0xFF);
}

TEST_F(FileTest, UnknownItemsAreSkipped) {
    // Item 1 sets the name; field 0x7777 and the nested object of unknown kind, with its own item,
    // are skipped without error.
    ScanFileRead read = ChannelFile([](ItemWriter& out) {
        out.text(1, "Simplex");
        out.u32(0x7777, 42);                            // a field of a later program
        const std::size_t child = out.begin(0x330CDFF); // an object kind of a later program
        out.u8(1, 1);
        out.end(child);
    });
    ASSERT_NE(read.root, nullptr) << read.error;
    EXPECT_EQ(read.root->name(), "Simplex");
}

TEST_F(FileTest, WritesOnDestructionUnlessAbandonedAndNeverForADeletedObject) {
    auto channel = Channel(146'520'000, "Simplex", Object::Kind::StandaloneChannel);
    {
        auto doomed = Channel(146'550'000, "Doomed", Object::Kind::StandaloneChannel);
        // Destroyed in reverse order: gone, whose object is already deleted, writes nothing;
        // dropped is abandoned; only kept writes.
        File kept("kept.swc", channel.get());
        File dropped("dropped.swc", channel.get());
        dropped.abandon();
        File gone("gone.swc", doomed.get());
        doomed.reset();
    }
    EXPECT_TRUE(std::filesystem::exists(Doc("kept.swc")));
    EXPECT_FALSE(std::filesystem::exists(Doc("dropped.swc")));
    EXPECT_FALSE(std::filesystem::exists(Doc("gone.swc")));

    // A file read and changed is written back when the File goes; unchanged, it is left alone.
    {
        File in("kept.swc");
        ASSERT_NE(in.root(), nullptr);
        // Renaming alone is not enough; markChanged is what makes the File write on destruction.
        in.root()->setName("Calling");
        in.root()->markChanged();
    }
    // A fresh File reads back the name written when `in` was destroyed.
    EXPECT_EQ(File("kept.swc").root()->name(), "Calling");
}

TEST_F(FileTest, FailedSaveKeepsTheOldFile) {
    auto channel = Channel(146'520'000, "Simplex", Object::Kind::StandaloneChannel);
    ASSERT_TRUE(File("a.swc", channel.get()).save());
    const std::string before = ReadBytes(Doc("a.swc"));

    channel->setName("Changed");
    // Saving now fails at the rename step, after the new bytes are written but before they take
    // the old file's place.
    hb::win::SetFileWriteFault(hb::win::FileWriteStage::Rename);
    File out("a.swc", channel.get());
    EXPECT_FALSE(out.save());
    EXPECT_NE(out.error().find("could not be written"), std::string::npos);
    // Abandoning keeps the destructor from writing again, so the old bytes are checked as they
    // are.
    out.abandon();
    EXPECT_EQ(ReadBytes(Doc("a.swc")), before);
}

} // namespace
} // namespace hb::tessary::test
