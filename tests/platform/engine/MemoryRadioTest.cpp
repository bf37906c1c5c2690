/*
 * Drives memory transfers against simulated memory radios on the SIM port, then checks the memory
 * numbering and the line format the transfers use. The fixture seeds one settings section per
 * radio, and each test opens a device by section name. A transfer request returns at once and
 * completes only as AdvanceAndPump moves the clock. Busy, Reply and Current then tell the outcome,
 * and a record whose mode is 0x10 was not read. Memories stay in the simulated radios across
 * closing and reopening a device, until EngineSim::Reset.
 */
#include "DeviceLinkTest.h"
#include "platform/engine/device/MemoryLayout.h"
#include "platform/engine/device/MemoryProtocol.h"
#include "platform/engine/sim/SimMemoryRadio.h"

namespace hb::engine {
namespace {

namespace rec = hb::records;

// Memory radios on the simulated port: type 14 keeps 400 memories in 10 banks, type 2 numbers its
// memories flat through its banks, type 74 has bank names, type 78 skips empty memories.
class MemoryRadioTest : public DeviceLinkTest {
protected:
    // Filled is the same type as Named, but its Memories key preloads two frequencies.
    MemoryRadioTest() {
        Radios("[Banked]\nType=14\nPort=SIM\n[Flat]\nType=2\nPort=SIM\n"
               "[Named]\nType=74\nPort=SIM\n[Skipping]\nType=78\nPort=SIM\n"
               "[Filled]\nType=74\nPort=SIM\nMemories=146520000, 162550000\n");
    }

    // Reads a memory as the transfer does: request, wait for the reply, take the record.
    parm ReadBack(std::uint16_t device, std::uint16_t number) {
        // The request carries only the memory number. Until the clock moves, the current record
        // still reads as not read, and 200 ms covers one exchange with the simulated radio.
        const parm asking = Asking(number);
        EXPECT_EQ(scan_device_mem_read(device, &asking), 0);
        EXPECT_EQ(Current(device).get(parm::kMode), 0x10); // not read yet
        AdvanceAndPump(200);
        EXPECT_FALSE(Busy(device));
        return Current(device);
    }

    // A write is busy as soon as it is requested and must be idle, with the reply OK, after 200
    // ms.
    void Write(std::uint16_t device, const parm& record) {
        EXPECT_EQ(scan_device_mem_write(device, &record), 0);
        EXPECT_TRUE(Busy(device));
        AdvanceAndPump(200);
        EXPECT_FALSE(Busy(device));
        EXPECT_EQ(Reply(device), "OK");
    }
};

TEST_F(MemoryRadioTest, AWrittenMemoryReadsBackWithEveryFieldOnBankedAndFlatRadios) {
    for (const char* name : {"Banked", "Flat"}) {
        SCOPED_TRACE(name);
        const std::uint16_t device = Open(name);
        // On Banked, 127 is bank 3 channel 7; on Flat the number is the channel itself, as the
        // layout test below shows.
        const parm written = Memory(127, 462'562'500, "Harbour Master");
        Write(device, written);
        EXPECT_EQ(ReadBack(device, 127), written);

        // Never written: an empty memory, frequency 0 in the radio's own mode.
        const parm empty = ReadBack(device, 128);
        EXPECT_EQ(empty.get(parm::kMemoryChannel), 128);
        EXPECT_EQ(empty.get(parm::kFrequency), 0u);
        // An empty memory still carries a real mode, which is what tells it apart from an unread
        // one.
        EXPECT_NE(empty.get(parm::kMode), 0x10);
        // A memory the radio cannot give: the request comes back, mode 0x10, "not read".
        sim::FindMemoryRadio(name)->MakeUnreadable(129);
        const parm unread = ReadBack(device, 129);
        // The channel number survives from the request while the frequency stays 0.
        EXPECT_EQ(unread.get(parm::kMemoryChannel), 129);
        EXPECT_EQ(unread.get(parm::kFrequency), 0u);
        EXPECT_EQ(unread.get(parm::kMode), 0x10);
        EXPECT_EQ(scan_close_device(device), 0);
    }
}

TEST_F(MemoryRadioTest, AMemoryThatNeverArrivesReadsAsNotRead) {
    const std::uint16_t device = Open("Banked");
    Write(device, Memory(5, 155'000'000, "Fire"));
    sim::RadioNamed("Banked").FailOn("MR", sim::Fault::Silent);
    parm asking = Asking(5);
    asking.set(parm::kFrequency, 99); // the driver's record is zeroed; the engine asks for none
    EXPECT_EQ(scan_device_mem_read(device, &asking), 0);
    // A silent radio never answers. By 2000 ms the transfer has given up, leaving the zeroed
    // record marked not read.
    AdvanceAndPump(2000);
    EXPECT_FALSE(Busy(device));
    EXPECT_EQ(Current(device).get(parm::kFrequency), 0u);
    EXPECT_EQ(Current(device).get(parm::kMode), 0x10);

    // A garbled reply leaves the record as the request set it.
    sim::RadioNamed("Banked").FailOn("MR", sim::Fault::Garbled);
    EXPECT_EQ(scan_device_mem_read(device, &asking), 0);
    AdvanceAndPump(200);
    // Unlike the silent case, a reply is stored, yet the record keeps mode 0x10.
    EXPECT_TRUE(ReplyPresent(device));
    EXPECT_EQ(Current(device).get(parm::kMode), 0x10);
}

TEST_F(MemoryRadioTest, TheSkippingTypeAnswersAnEmptyMemoryWithTheNextStoredOne) {
    const std::uint16_t device = Open("Skipping");
    Write(device, Memory(57, 155'000'000, "Next"));
    // Memory 40 is empty, so the radio answers with 57, the next stored one. Nothing is stored
    // above 57, so asking for 58 gives channel 0.
    EXPECT_EQ(ReadBack(device, 40).get(parm::kMemoryChannel), 57);
    EXPECT_EQ(ReadBack(device, 40).get(parm::kFrequency), 155'000'000u);
    EXPECT_EQ(ReadBack(device, 58).get(parm::kMemoryChannel), 0); // none above
}

TEST_F(MemoryRadioTest, BankNamesArriveWithPreUploadAndAnswerAtOnce) {
    std::uint16_t device = Open("Named");
    parm named = Asking(127); // bank 1 of 100 memories each
    named.setText(parm::kName, "Airport");
    EXPECT_EQ(scan_device_set_bank_name(device, &named), 0);
    // Setting a name takes one exchange, and 200 ms finishes it before the device is closed.
    AdvanceAndPump(200);
    EXPECT_EQ(scan_close_device(device), 0);

    // A new device knows no names until pre-upload has read them all from the radio.
    device = Open("Named");
    parm zero;
    EXPECT_EQ(scan_device_pre_upload(device, &zero), 0);
    const auto journal = sim::RadioNamed("Named").Journal();
    AdvanceAndPump(50);
    EXPECT_TRUE(Busy(device)); // eleven exchanges: the bracket and ten banks
    AdvanceAndPump(500);
    EXPECT_FALSE(Busy(device));
    parm asked = Asking(150);
    // Memory 150 is in bank 1 with 127, so it answers the stored name padded with blanks to 16
    // characters. Memory 250 is in bank 2, never named, and answers 16 blanks.
    EXPECT_EQ(scan_device_get_bank_name(device, &asked), 0);
    EXPECT_EQ(asked.text(parm::kName), "Airport         ");
    asked = Asking(250);
    EXPECT_EQ(scan_device_get_bank_name(device, &asked), 0);
    EXPECT_EQ(asked.text(parm::kName), std::string(16, ' '));
}

TEST_F(MemoryRadioTest, BracketsStayBusyUntilAnswered) {
    const std::uint16_t device = Open("Banked");
    parm zero;
    // Each bracket stays busy until 100 ms of clock has passed, then replies OK. The radio's
    // journal records their words in request order.
    for (auto request : {scan_device_pre_upload, scan_device_post_upload, scan_device_pre_download,
                         scan_device_post_download}) {
        EXPECT_EQ(request(device, &zero), 0);
        EXPECT_TRUE(Busy(device));
        AdvanceAndPump(100);
        EXPECT_FALSE(Busy(device));
        EXPECT_EQ(Reply(device), "OK");
    }
    EXPECT_EQ(sim::RadioNamed("Banked").Journal(),
              (std::vector<std::string>{"PU", "EU", "PD", "ED"}));
}

TEST_F(MemoryRadioTest, MemoriesOutliveTheDeviceAndTheFrontPanelRecallsThem) {
    std::uint16_t device = Open("Banked");
    const parm written = Memory(7, 155'475'000, "County Fire");
    Write(device, written);
    EXPECT_EQ(scan_close_device(device), 0);

    // The memories live in the simulated radio, so a new device recalls memory 7 at once. Memory 8
    // was never written and answers kStatusEmptyChannel.
    device = Open("Banked");
    parm recalled = Asking(7);
    EXPECT_EQ(scan_device_mem_to_vfo(device, &recalled), 0);
    EXPECT_EQ(recalled, written);
    parm empty = Asking(8);
    EXPECT_EQ(scan_device_mem_to_vfo(device, &empty), kStatusEmptyChannel);

    // Reset clears the simulated radios as well, so the settings file must be set again before
    // Open finds Banked, and memory 7 is now empty.
    EngineSim::Reset();
    EngineSim::SetSettingsFile(kSettings);
    device = Open("Banked");
    EXPECT_EQ(scan_device_mem_to_vfo(device, &recalled), kStatusEmptyChannel);
}

// The Memories key fills memories in layout order: its two frequencies go to the first two numbers
// and the third stays empty.
TEST_F(MemoryRadioTest, TheMemoriesKeyFillsTheRadioFromItsFirstMemory) {
    const std::uint16_t device = Open("Filled");
    const MemoryLayout layout(74);
    const std::uint16_t first = layout.Numbers()[0];
    const parm one = ReadBack(device, first);
    EXPECT_EQ(one.get(parm::kFrequency), 146'520'000u);
    EXPECT_EQ(ReadBack(device, layout.Numbers()[1]).get(parm::kFrequency), 162'550'000u);
    EXPECT_EQ(ReadBack(device, layout.Numbers()[2]).get(parm::kFrequency), 0u);
}

TEST(MemoryLayoutTest, NumbersMemoriesAsTheTransferDriverDoes) {
    // Type 98 numbers bank 3 channel 7 as 3 × 1000 + 7 = 3007.
    EXPECT_EQ(MemoryLayout(98).Number(3, 7), 3007);
    EXPECT_EQ(MemoryLayout(98).BankOf(3007), 3);
    // With 40 memories a bank, bank 3 channel 7 is 3 × 40 + 7 = 127.
    EXPECT_EQ(MemoryLayout(14).Number(3, 7), 127); // 400 in 10 banks
    EXPECT_EQ(MemoryLayout(14).BankOf(127), 3);
    EXPECT_EQ(MemoryLayout(2).Number(3, 47), 47); // flat: the channel itself
    // Memory 41 is in bank (41 − 1) / 20 = 2.
    EXPECT_EQ(MemoryLayout(2).BankOf(41), 2);     // 20 a bank from channel 1, banks from 0
    EXPECT_EQ(MemoryLayout(14).Numbers().size(), 400u);
    EXPECT_EQ(MemoryLayout(2).Numbers().front(), 1);
    // Type 2 numbers run from 1 to 200, ten banks of 20.
    EXPECT_EQ(MemoryLayout(2).Numbers().back(), 200);
    EXPECT_TRUE(MemoryLayout(74).HasBankNames());
    EXPECT_FALSE(MemoryLayout(14).HasBankNames());
}

TEST(MemoryProtocolTest, ReadsOnlyWellFormedLines) {
    // Each field is set to the edge of its range, so the round trip shows what survives the line
    // format.
    parm record;
    record.set(parm::kMemoryChannel, 65535);
    record.set(parm::kFrequency, 4'294'967'295u);
    record.set(parm::kStep, 99'999'999);
    record.set(parm::kMode, 255);
    record.set(parm::Channel::kTone, 0xFFFF); // only 15 bits travel
    record.set(parm::Channel::kDelay, -32768);
    record.setText(parm::kName, "A\tname; 16 wide!");
    const std::string line = memory::RecordLine(memory::kMemory, record);
    const auto parsed = memory::ParseRecordLine(memory::kMemory, line);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->get(parm::Channel::kTone), 0x7FFFu);
    EXPECT_EQ(parsed->get(parm::Channel::kDelay), -32768);
    // A control character travels as a blank: a carriage return would end the line.
    EXPECT_EQ(parsed->text(parm::kName), "A name; 16 wide!");
    EXPECT_EQ(parsed->get(parm::kFrequency), 4'294'967'295u);

    record.setText(parm::kName, "Police\rAC");
    // A write line drops the carriage return as well. A bank write pads the name to 16 characters
    // after a three-digit bank number.
    EXPECT_EQ(memory::RecordLine(memory::kWrite, record).find('\r'), std::string::npos);
    EXPECT_EQ(memory::BankLine(memory::kBankWrite, {3, "North\rAC"}), "BW 003 North AC        ");
    // Parsing needs the same word, the exact length and well-formed characters; changing the
    // character at index 5 alone rejects the line.
    EXPECT_FALSE(memory::ParseRecordLine(memory::kWrite, line));                // another word
    EXPECT_FALSE(memory::ParseRecordLine(memory::kMemory, line.substr(0, 40))); // cut short
    EXPECT_FALSE(memory::ParseRecordLine(memory::kMemory, line + "x"));         // too long
    std::string bad = line;
    bad[5] = 'x';
    EXPECT_FALSE(memory::ParseRecordLine(memory::kMemory, bad));
    EXPECT_FALSE(memory::ParseRecordLine(memory::kMemory, ""));
    EXPECT_FALSE(memory::ParseBankNameLine(memory::kBankName, "BN 01 name"));
    // BR 007 parses to bank 7, while the two-digit BR 07 is rejected.
    EXPECT_EQ(memory::ParseBankLine(memory::kBankRead, "BR 007"), 7);
    EXPECT_FALSE(memory::ParseBankLine(memory::kBankRead, "BR 07"));
}

} // namespace
} // namespace hb::engine
