// "Radio to PC" for the type-43 trunk scanner: how a bank is chosen and its fleet map read, a
// group that comes back from the radio as it went, and how a silent radio and Stop end reading.
#include "tests/app/programming/Type43TransferTest.h"

#include <array>

namespace hb::app::test {
namespace {

using hb::engine::RequestKind;
using Fault = FaultyDevice::Fault;

class Type43ReadTest : public Type43TransferTest {
protected:
    // A group of the same banks, channels, IDs and ranges as the document's, all of them empty.
    static void CopyEmpty(const Group& from, Group& into) {
        for (const auto& bank : from.banks()) {
            auto copy = std::make_unique<Bank>();
            copy->number = bank->number;
            for (const auto& member : bank->members()) {
                copy->addMember(std::make_unique<Chan>(member->kind()));
            }
            for (std::size_t n = 0; n < bank->userIds().size(); ++n) {
                copy->addUserId(std::make_unique<UserIdEntry>());
            }
            into.addBank(std::move(copy));
        }
        for (std::size_t n = 0; n < from.extras().size(); ++n) {
            into.addExtra(std::make_unique<Range>());
        }
    }
    // The offsets at which the channels' records differ, but for the handle, which names the
    // channel object itself.
    static std::string Differences(const Chan& one, const Chan& other) {
        std::string offsets;
        for (std::size_t at = 0; at < Parm::kSize; ++at) {
            const bool handle =
                at >= Parm::kObjectHandle.kOffset && at < Parm::kObjectHandle.kOffset + 4;
            if (!handle && one.record().bytes()[at] != other.record().bytes()[at]) {
                offsets += std::to_string(at) + " ";
            }
        }
        return offsets;
    }
};

// Twelve plain banks, of which only the 10th and 12th are chosen; the scripted replies name them
// by letter, J and L being the 10th and 12th letters.
TEST_F(Type43ReadTest, ABankIsChosenOnTheKeysBeforeItsTrunkSystemIsAsked) {
    for (unsigned n = 0; n < 12; ++n) {
        AddBank();
    }
    Program({"TR J 2", "TR L 6"});
    Choose({10, 12}, false);
    Upload();

    // Each chosen bank is reached with MA001 and KEY13H, then its number on the keys (bank 10 as
    // digit 0, bank 12 as KEY14 and digit 2), a 250 ms pause, KEY04 and TB; the session opens with
    // IDF, QUF, MUN and closes with KEY01, IDN, QUN, MUA.
    const std::vector<std::string> sent{
        "IDF",   "QUF",   "MUN",   "MA001",  "KEY13H", "KEY02 0", "pause 250",
        "KEY04", "TB",    "MA001", "KEY13H", "KEY14",  "KEY02 2", "pause 250",
        "KEY14", "KEY04", "TB",    "KEY01",  "IDN",    "QUN",     "MUA"};
    EXPECT_EQ(Sent(), sent);
    EXPECT_EQ(Root().banks()[9]->trunkType, 2);
    EXPECT_EQ(Root().banks()[11]->trunkType, 6);
    // Bank 11 was not chosen, so its trunk type stays at the default 0.
    EXPECT_EQ(Root().banks()[10]->trunkType, 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(doc.IsModified());
    ExpectClosed();
}

// Three type-1 banks start with every fleet-map block at 9, so any block the read leaves alone
// still shows 9.
TEST_F(Type43ReadTest, TheFleetMapIsReadAsFarAsEachSizeReaches) {
    const std::array<std::uint8_t, 8> before{9, 9, 9, 9, 9, 9, 9, 9};
    for (int n = 0; n < 3; ++n) {
        AddBank(1, 0, before);
    }
    // 14 in bank B's block 0 fills all eight blocks, and 13 in bank C's block 6 fills block 7 too,
    // so neither is asked again.
    Program({"TR A 1", "TR B 1", "TR C 1", "FB A 4 04", "FB A 6 04", "FB B 0 14", "FB C 0 04",
             "FB C 1 04", "FB C 2 04", "FB C 3 04", "FB C 4 04", "FB C 5 04", "FB C 6 13"});
    // 12 in block 0 fills block 1 too; digits that are no size, and a reply that never came,
    // leave their block as it was; 12 in the last block fills that block only.
    Sim().Script("FB A 0", "FB A 0 12");
    Sim().Script("FB A 2", "FB A 2 05");
    Sim().FailOn("FB A 3", hb::engine::sim::Fault::Silent, 10);
    Sim().Script("FB A 5", "FB A 5 7x");
    Sim().Script("FB A 7", "FB A 7 12");
    Choose({1, 2, 3}, false);
    Upload();

    // FB A 1 is never asked because block 0's 12 covered it; FB A 3 is asked ten times before its
    // block is given up; bank B needs one question and bank C stops at block 6.
    std::vector<std::string> asked{"FB A 0", "FB A 2"};
    asked.insert(asked.end(), 10, "FB A 3");
    for (const char* line : {"FB A 4", "FB A 5", "FB A 6", "FB A 7", "FB B 0", "FB C 0", "FB C 1",
                             "FB C 2", "FB C 3", "FB C 4", "FB C 5", "FB C 6"}) {
        asked.emplace_back(line);
    }
    EXPECT_EQ(Lines("FB"), asked);
    using Map = std::array<std::uint8_t, 8>;
    // Traced: 12,12 from block 0; 5 from "05"; 9 kept for the silent block 3; 4; 9 kept for "7x";
    // 4; 12 for the last block alone.
    EXPECT_EQ(Root().banks()[0]->fleetMap, (Map{12, 12, 5, 9, 4, 9, 4, 12}));
    EXPECT_EQ(Root().banks()[1]->fleetMap, (Map{14, 14, 14, 14, 14, 14, 14, 14}));
    EXPECT_EQ(Root().banks()[2]->fleetMap, (Map{4, 4, 4, 4, 4, 4, 13, 13}));
    // One error box for each of the ten silent tries on FB A 3.
    EXPECT_EQ(BoxesCaptioned("Data Transfer Error").size(), 10u);
}

// Bank 1 is type 1 with IDs and channels, banks 2 to 4 use uniform sizes 12, 13 and 14, bank 5
// mixes sizes over eleven IDs, banks 6 to 9 are type 2 in its four variants, bank 10 is type 6,
// and the rest are conventional.
TEST_F(Type43ReadTest, AGroupOfTwentyBanksComesBackAsItWentButForVhfAndUhfPlans) {
    using Map = std::array<std::uint8_t, 8>;
    Bank& typeI = AddBank(1, 0, Map{4, 4, 4, 4, 4, 4, 4, 4});
    AddId(typeI, "200-01");
    AddId(typeI, "i01234");
    AddChannel(typeI, 851'012'500, "Dispatch", 2000, 0xFF);
    AddTrunkChannel(typeI, 851'512'500);
    AddId(AddBank(1, 0, Map{12, 12, 12, 12, 12, 12, 12, 12}), "600-15");
    AddId(AddBank(1, 0, Map{13, 13, 13, 13, 13, 13, 13, 13}), "400-01");
    AddId(AddBank(1, 0, Map{14, 14, 14, 14, 14, 14, 14, 14}), "000-05");
    Bank& mixed = AddBank(1, 0, Map{4, 4, 12, 12, 13, 13, 13, 13});
    for (const char* text : {"000-01", "000-02", "100-03", "100-04", "200-05", "", "200-06",
                             "400-07", "400-08", "i00042", "400-09"}) {
        AddId(mixed, text);
    }
    Bank& typeII = AddBank(2);
    AddId(typeII, "004711");
    AddTrunkChannel(typeII, 856'012'500);
    AddId(AddBank(2, Bank::kTrunk900), "012345");
    AddChannel(AddBank(2, Bank::kTrunkUhf), 460'025'000, "Plant");
    AddBank(2, Bank::kTrunkVhf);
    Bank& edacs = AddBank(6);
    AddId(edacs, "002001");
    AddId(edacs, "i02001");
    while (Root().banks().size() < kBanks) {
        Bank& conventional = AddBank();
        // Each conventional bank gets a frequency tied to its number, e.g. bank 11 gets
        // 154,110,000 Hz, then a blank member reset for the document's radio, then an unnamed
        // channel.
        AddChannel(conventional, 154'000'000 + conventional.number * 10'000, "Fire", 2000);
        conventional.addMember(std::make_unique<Chan>()).reset(doc.GetRadio());
        AddChannel(conventional, 155'000'000, "", 0, 0xFF);
    }
    AddRange(162'400'000, 162'550'000, 11, 12'500);
    // All banks and the settings are written to the radio first; the read that follows starts from
    // what the radio now holds.
    Choose(AllBanks(), true);
    Download();
    EXPECT_EQ(boxes.size(), 0u);
    EXPECT_EQ(TransferErrors(), std::vector<std::string>{});

    // The radio holds every bank's system, fleet map and talkgroups.
    const unsigned commands[] = {1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 0};
    for (unsigned n = 1; n <= kBanks; ++n) {
        const auto& held = Sim().BankNumbered(n);
        EXPECT_EQ(held.trunkCommand, commands[std::min(n, 11u) - 1]) << n;
        // Only type-1 banks hold a fleet map on the radio; every other bank holds all zeros.
        EXPECT_EQ(held.fleetMap,
                  Root().banks()[n - 1]->trunkType == 1 ? Root().banks()[n - 1]->fleetMap : Map{})
            << n;
    }
    // The empty ID keeps its slot, so the later IDs stay at slots 9 and 10 instead of moving up.
    EXPECT_EQ(Sim().BankNumbered(5).slots[5], "");
    EXPECT_EQ(Sim().BankNumbered(5).slots[9], "i00042");
    EXPECT_EQ(Sim().BankNumbered(5).slots[10], "400-09");
    EXPECT_EQ(Sim().BankNumbered(10).slots[1], "i02001");
    // Writing gave the UHF and VHF banks the radio's default bases.
    EXPECT_EQ(Root().banks()[7]->base, 406'000'000u);
    EXPECT_EQ(Root().banks()[8]->base, 150'000'000u);

    // A fresh group of the same shape, but empty, is read into, so every value it ends with came
    // from the radio.
    CGroupDoc copy;
    copy.NewGroup(kType);
    CopyEmpty(Root(), *copy.GetGroup());
    CLoader loader;
    Upload(loader, copy);
    const Group& back = *copy.GetGroup();
    for (std::size_t b = 0; b < kBanks; ++b) {
        const Bank& out = *Root().banks()[b];
        const Bank& in = *back.banks()[b];
        EXPECT_EQ(in.trunkType, out.trunkType) << b;
        EXPECT_EQ(in.trunkFlags, out.trunkFlags) << b;
        EXPECT_EQ(in.fleetMap, out.fleetMap) << b;
        // The base cannot be read back, so it stays 0; this is what the VHF/UHF warning below
        // tells the user.
        EXPECT_EQ(in.base, 0u) << b;
        for (std::size_t c = 0; c < out.members().size(); ++c) {
            // Records must match byte for byte apart from the object handle.
            EXPECT_EQ(Differences(*in.members()[c], *out.members()[c]), "") << b << " " << c;
        }
        for (std::size_t i = 0; i < out.userIds().size(); ++i) {
            EXPECT_EQ(in.userIds()[i]->id(), out.userIds()[i]->id()) << b << " " << i;
        }
    }
    const Parm range = back.extras()[0]->record();
    EXPECT_EQ(range.get(Parm::Channel::kLowerLimit), 162'400'000u);
    EXPECT_EQ(range.get(Parm::Channel::kUpperLimit), 162'550'000u);
    EXPECT_EQ(range.get(Parm::kMode), 11);
    EXPECT_EQ(range.get(Parm::kStep), 12'500u);
    EXPECT_TRUE(copy.IsModified());

    const auto warnings = BoxesCaptioned("Warning - VHF/UHF Trunking");
    // The warning is the only box, since the write above raised none.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text,
              "The transfer completed normally, however one or more banks are configured for VHF "
              "or UHF Type 2 trunking. It is not possible to read the base and step for VHF/UHF "
              "systems from this radio type. You must manually set the correct base and step in "
              "the trunking system settings on the bank sheet.");
    EXPECT_EQ(warnings[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(boxes.size(), 1u);
}

// The radio never answers MA001, for up to 100 tries, more than the read will make.
TEST_F(Type43ReadTest, ASilentMemoryEndsTheFamilyAfterItsTenthTry) {
    Bank& bank = AddBank();
    AddChannel(bank, 154'000'000);
    AddChannel(bank, 155'000'000);
    Sim().FailOn("MA001", hb::engine::sim::Fault::Silent, 100);
    Choose({1}, false);
    Upload();

    // The bank's own "MA001" is not looked at; the channel's is tried ten times.
    std::vector<std::string> journal{"IDF",    "QUF",     "MUN",   "MA001",
                                     "KEY13H", "KEY02 1", "KEY04", "TB"};
    journal.insert(journal.end(), 10, "MA001");
    EXPECT_EQ(Sim().Journal(), journal);
    // Eleven boxes share this caption, one more than the ten tries.
    EXPECT_EQ(BoxesCaptioned("Data Transfer Error").size(), 11u);
    // Then the word that the group was left as it was.
    ASSERT_EQ(boxes.size(), 12u);
    EXPECT_EQ(boxes.back().text,
              "The radio was not read to the end. Nothing in the group was changed.");
    // The first channel still has its old frequency, as the last box says.
    EXPECT_EQ(Root().banks()[0]->members()[0]->frequency(), 154'000'000u);
    ExpectClosed();
}

// Runs once as a read and once as a write, with Stop posted while bank 1 is being handled.
TEST_F(Type43ReadTest, StopBetweenBanksSendsNothingMoreButTheClosingSteps) {
    for (int n = 0; n < 3; ++n) {
        AddBank();
    }
    Choose({1, 2, 3}, false);
    for (const bool reading : {true, false}) {
        CLoader loader;
        // Declared inside the loop, so each pass counts its own raw commands from zero.
        unsigned commands = 0;
        // Stop comes with the last command of bank 1.
        const unsigned last = reading ? 8 : 4;
        // The callback only watches for raw commands and posts Cancel to this pass's progress
        // window; it returns false every time.
        UseFaulty({RequestKind::MemRead, 0, Fault::Refuse, 0, [&](RequestKind kind) {
                       if (kind == RequestKind::RawCommand && ++commands == last) {
                           ::PostMessage(loader.m_progress.m_hWnd, WM_COMMAND, IDCANCEL, 0);
                       }
                       return false;
                   }});
        // Both journals are cleared so the second pass is not judged by the first pass's lines.
        Sim().ClearJournal();
        EngineSim::ClearJournal();
        reading ? Upload(loader, doc) : Download(loader);
        const std::vector<std::string> journal =
            reading ? std::vector<std::string>{"IDF",    "QUF",     "MUN",   "MA001",
                                               "KEY13H", "KEY02 1", "KEY04", "TB"}
                    : std::vector<std::string>{"IDF", "QUF", "MUN", "MA001"};
        // The journal ends at the command that carried Stop; no line of banks 2 or 3 follows.
        EXPECT_EQ(Sim().Journal(), journal);
        EXPECT_TRUE(boxes.empty());
        ExpectClosed();
    }
}

} // namespace
} // namespace hb::app::test
