// "PC to Radio" for the type-43 trunk scanner: the exact commands of its banks and search ranges,
// the erase and what it lets the writing pass over, and channels whose write fails.
#include "programming/TransferCursor.h"
#include "tests/app/programming/Type43TransferTest.h"

namespace hb::app::test {
namespace {

using hb::engine::RequestKind;
using Fault = FaultyDevice::Fault;

// Adds nothing to the shared type-43 fixture.
class Type43WriteTest : public Type43TransferTest {};

TEST_F(Type43WriteTest, EachBankGetsItsTrunkSystemAndAVhfOrUhfSystemTheRadiosDefaults) {
    AddBank(2, Bank::kTrunkUhf);
    AddBank(1, 0, {4, 4, 12, 12, 13, 13, 13, 13});
    AddBank(6);
    AddBank(8);
    AddBank(0);
    Choose({1, 2, 3, 4, 5}, false);
    Download();

    // Each bank's TR line goes out before its MA001; the type-1 bank adds one FB line per block,
    // and the type-8 and type-0 banks send no TR line at all.
    const std::vector<std::string> sent{
        "IDF",       "QUF",       "MUN",       "TR A 4 04060000 2500",
        "MA001",     "TR B 1",    "FB B 0 04", "FB B 1 04",
        "FB B 2 12", "FB B 3 12", "FB B 4 13", "FB B 5 13",
        "FB B 6 13", "FB B 7 13", "MA001",     "TR C 6",
        "MA001",     "MA001",     "MA001",     "KEY01",
        "IDN",       "QUN",       "MUA"};
    EXPECT_EQ(Sent(), sent);
    const Bank& uhf = *Root().banks()[0];
    // The radio's UHF defaults are written back into the group's bank as well as onto the radio.
    EXPECT_EQ(uhf.base, 406'000'000u);
    EXPECT_EQ(uhf.spacing, 25'000u);
    EXPECT_EQ(uhf.offset, 380);
    EXPECT_EQ(Sim().BankNumbered(1).base, 406'000'000u);
    EXPECT_EQ(Sim().BankNumbered(2).fleetMap[7], 13);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(TransferErrors(), std::vector<std::string>{});
    ExpectClosed();
}

// Lower limit above upper: the radio receives them swapped, LL at 162,400,000 and LU at
// 162,550,000.
TEST_F(Type43WriteTest, ASearchRangeGoesOutInOrderAndTheGroupKeepsItsOwnLimits) {
    AddRange(162'550'000, 162'400'000, 11, 12'500);
    // An upper limit not set yet: nothing goes out for it, and it stays as it was.
    AddRange(162'000'000, 0, 1, 5'000);
    // No banks chosen, only the settings, so nothing but the search ranges is written.
    Choose({}, true);
    Download();

    // Mode 11 goes out as KEY02 4 after KEY02 3, and the 12,500 Hz step as KEY02 4 after KEY02 2;
    // nothing of the second range follows.
    const std::vector<std::string> sent{
        "IDF",     "QUF",     "MUN",     "LL01624000", "LU01625500", "KEY01", "KEY11",   "KEY02 4",
        "KEY02 1", "KEY02 1", "KEY02 3", "KEY02 4",    "KEY01",      "KEY11", "KEY02 4", "KEY02 1",
        "KEY02 1", "KEY02 2", "KEY02 4", "KEY01",      "KEY01",      "IDN",   "QUN",     "MUA"};
    EXPECT_EQ(Sent(), sent);
    const Parm first = Root().extras()[0]->record();
    EXPECT_EQ(first.get(Parm::Channel::kLowerLimit), 162'550'000u);
    EXPECT_EQ(first.get(Parm::Channel::kUpperLimit), 162'400'000u);
    const Parm second = Root().extras()[1]->record();
    EXPECT_EQ(second.get(Parm::Channel::kLowerLimit), 162'000'000u);
    EXPECT_EQ(second.get(Parm::Channel::kUpperLimit), 0u);
    EXPECT_EQ(Sim().LowerLimit(), 162'400'000u);
    EXPECT_EQ(Sim().UpperLimit(), 162'550'000u);
    EXPECT_EQ(Sim().Range(1).mode, '4');
    EXPECT_EQ(Sim().Range(1).step, '4');
}

// Twelve ranges, each 1 MHz wide and starting 1 MHz above the one before.
TEST_F(Type43WriteTest, NoMoreSearchRangesAreWrittenThanTheRadioHolds) {
    for (std::uint32_t n = 0; n < 12; ++n) {
        AddRange(150'000'000 + n * 1'000'000, 151'000'000 + n * 1'000'000);
    }
    Choose({}, true);
    Download();
    EXPECT_EQ(Lines("LL").size(), 10u);
    // The tenth range starts at 159,000,000 Hz, so ranges 11 and 12 never go out.
    EXPECT_EQ(Lines("LL").back(), "LL01590000");
    EXPECT_EQ(Sim().Range(10).mode, '2');
    // Range 10 is keyed as digit 0, once when its mode is set and once when its step is set.
    EXPECT_EQ(Lines("KEY02 0").size(), 2u);
}

// Bank A: channels at positions 0 to 4, the one at 3 empty; an empty ID in slot A1.
class Type43EraseTest : public Type43WriteTest {
protected:
    // A type-2 bank whose fourth channel has 0 Hz, with a blank ID first and a real ID second.
    Type43EraseTest() {
        Bank& bank = AddBank(2);
        for (const std::uint32_t hz :
             {851'000'000u, 852'000'000u, 853'000'000u, 0u, 855'000'000u}) {
            AddChannel(bank, hz);
        }
        bank.addUserId(std::make_unique<UserIdEntry>());
        AddId(bank, "004711");
    }
    // The memories written, by number.
    std::vector<std::uint16_t> Written() const {
        std::vector<std::uint16_t> numbers;
        // Takes the five digits after "MW " as the memory number, e.g. "MW 00005" gives 5.
        for (const std::string& line : Lines("MW ")) {
            numbers.push_back(static_cast<std::uint16_t>(std::stoi(line.substr(3, 5))));
        }
        return numbers;
    }
};

// With every bank and the settings chosen, the radio is erased before anything else is written.
TEST_F(Type43EraseTest, EverythingChosenErasesFirstAndPassesOverEmptyEntries) {
    Choose(AllBanks(), true);
    Download();
    ASSERT_FALSE(Sent().empty());
    EXPECT_EQ(Sent().front(), "AC");
    // The empty channel is not written, and the next keeps its own memory.
    EXPECT_EQ(Written(), (std::vector<std::uint16_t>{1, 2, 3, 5}));
    EXPECT_EQ(Sim().Memory(5)->get(Parm::kFrequency), 855'000'000u);
    // The blank ID in slot A1 is skipped for the same reason.
    EXPECT_EQ(Lines("TG"), std::vector<std::string>{"TG A A2 004711"});
}

TEST_F(Type43EraseTest, WithoutAnEraseEveryEntryIsWritten) {
    std::set<unsigned> banks = AllBanks();
    // Leaving out bank 20 is enough to drop the erase.
    banks.erase(20);
    Choose(banks, true);
    Download();
    EXPECT_EQ(Lines("AC"), std::vector<std::string>{});
    // Without an erase the empty channel is written too, and the blank ID goes out as 000000.
    EXPECT_EQ(Written(), (std::vector<std::uint16_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Lines("TG"), (std::vector<std::string>{"TG A A1 000000", "TG A A2 004711"}));

    // Settings not chosen: no erase either.
    Choose(AllBanks(), false);
    Download();
    EXPECT_EQ(Lines("AC"), std::vector<std::string>{});
}

TEST_F(Type43EraseTest, AnEraseTheEngineRefusedErasesNothing) {
    // The engine refuses the first raw command, the AC, with status 0x8001.
    UseFaulty({RequestKind::RawCommand, 1, Fault::Refuse, 0x8001, nullptr});
    Choose(AllBanks(), true);
    Download();
    EXPECT_EQ(Sent().front(), "AC");
    EXPECT_EQ(Lines("AC"), std::vector<std::string>{});
    // The radio never got the AC, so every entry is written, as with no erase, and no box is
    // shown.
    EXPECT_EQ(Written(), (std::vector<std::uint16_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Lines("TG").size(), 2u);
    EXPECT_TRUE(boxes.empty());
}

// The radio never finishes the AC.
TEST_F(Type43EraseTest, AnEraseTheRadioNeverFinishedErasesNothing) {
    Sim().FailOn("AC", hb::engine::sim::Fault::Silent);
    Choose(AllBanks(), true);
    const std::int64_t start = hb::win::NowMs();
    Download();
    // The wait for the erase ran out before anything else was sent.
    EXPECT_GE(hb::win::NowMs() - start, 10'000);
    EXPECT_EQ(Sim().Journal().front(), "AC");
    // After the wait the write goes on as if nothing had been erased.
    EXPECT_EQ(Written(), (std::vector<std::uint16_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Type43EraseTest, StopWhileTheRadioErasesEndsTheTransfer) {
    CLoader loader;
    // Cancel is posted on the first raw command, the AC itself.
    UseFaulty({RequestKind::MemRead, 0, Fault::Refuse, 0, [&loader](RequestKind kind) {
                   if (kind == RequestKind::RawCommand) {
                       ::PostMessage(loader.m_progress.m_hWnd, WM_COMMAND, IDCANCEL, 0);
                   }
                   return false;
               }});
    Choose(AllBanks(), true);
    Download(loader);
    EXPECT_EQ(Sim().Journal(), std::vector<std::string>{"AC"});
    EXPECT_TRUE(boxes.empty());
    ExpectClosed();
}

// The first channel has a delay and 0xFF, the second a delay only, and the trunk channel a delay
// set on its record.
TEST_F(Type43WriteTest, AChannelWhoseWriteFailsIsReportedOnceAndEndsTheTransfer) {
    Bank& bank = AddBank();
    AddChannel(bank, 151'000'000, "First", 2000, 0xFF);
    AddChannel(bank, 152'000'000, "Second", 2000);
    // A trunk frequency never gets a delay or lock-out.
    Chan& trunk = AddTrunkChannel(bank, 853'000'000);
    Parm record = trunk.record();
    record.set(Parm::Channel::kDelay, 2000);
    trunk.SetParm(record);
    Choose({1}, false);

    // The radio refuses the first write; then the wait for it fails; then all goes well.
    UseFaulty({RequestKind::MemWrite, 1, Fault::Refuse, 0x8001, nullptr});
    Download();
    bool first = true;
    // Second download: the write reaches the radio, but the device-status wait after it fails with
    // 0x8123.
    UseFaulty({RequestKind::MemRead, 0, Fault::Refuse, 0, [&first](RequestKind kind) {
                   if (kind == RequestKind::MemWrite && first) {
                       first = false;
                       EngineSim::FailNext("scan_device_status", 0x8123);
                   }
                   return false;
               }});
    Download();
    // Third download: no fault.
    UseFaulty({RequestKind::MemRead, 0, Fault::Refuse, 0, nullptr});
    Download();

    // The last number is each failure's status in decimal: 32769 is 0x8001 and 33059 is 0x8123.
    EXPECT_EQ(TransferErrors(),
              (std::vector<std::string>{"Write Channel 5528 32769", "Write Channel 5529 33059"}));
    // Only the third download writes all three channels; the first gets DLN and LON, the second
    // DLN, and the trunk channel neither, despite its delay.
    const std::vector<std::string> written{"MW 00001", "MW 00001", "DLN",     "LON",
                                           "MW 00002", "DLN",      "MW 00003"};
    std::vector<std::string> seen;
    for (const std::string& line : Sim().Journal()) {
        if (line.starts_with("MW") || line == "DLN" || line == "LON") {
            seen.push_back(line.substr(0, 8));
        }
    }
    EXPECT_EQ(seen, written);
    // Each failure is one report and one word on how far the transfer got.
    const auto ends = BoxesCaptioned("PC to Radio");
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_NE(ends[0].text.find("0 channels were written"), std::string::npos) << ends[0].text;
    // Two error reports plus two end-of-transfer boxes.
    EXPECT_EQ(boxes.size(), 4u);
}

// The progress window is made by hand, as the driver would, so the test can check who destroys it.
TEST_F(Type43WriteTest, AGroupTheRadioRefusesIsLeftAloneAndTheDriverClosesTheProgress) {
    CLoader loader;
    ASSERT_FALSE(hb::records::IsFailureStatus(rig->OpenDevice(&owner.wnd)));
    ASSERT_TRUE(loader.m_progress.Create(&owner.wnd));
    loader.m_rig = rig;
    loader.m_radio = Radio::CreateRadio(kType);
    Group other;
    // Type 17 is not the type-43 radio, so neither direction may send anything.
    other.setRadioType(17);
    loader.m_root = &other;
    TransferCursor cursor;
    loader.DownloadType43(cursor);
    loader.UploadType43(cursor);
    EXPECT_TRUE(Sim().Journal().empty());

    // Either way the family leaves its progress window to the driver.
    loader.m_root = &Root();
    loader.DownloadType43(cursor);
    loader.UploadType43(cursor);
    EXPECT_EQ(Sim().Journal().back(), "MUA");
    // Even after a full write and read, the window is still open for the driver to close.
    EXPECT_TRUE(::IsWindow(loader.m_progress.m_hWnd));
    loader.m_progress.DestroyWindow();
}

} // namespace
} // namespace hb::app::test
