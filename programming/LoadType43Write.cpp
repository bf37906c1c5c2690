// Radio type 43, the twenty-bank trunk scanner, written from a group ("PC to Radio"): each chosen
// bank's trunk system, fleet map, channels and talkgroups, then the search ranges. The radio is
// erased first when everything is to be written.
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Radio.h"
#include "programming/ChannelName.h"
#include "programming/FamilyMembers.h"
#include "programming/Loader.h"
#include "programming/Type43Codes.h"
#include "rig/Rig.h"

#include <string>

namespace {

using hb::records::Parm;
using hb::records::UserId;
using TrunkCommandCodec::Printf;

// Where each failure of this family comes from, as its report shows it.
enum WriteType43Ref : int {
    // Each value is the reference that one kind of command reports under when it fails, so a
    // report points back to the step of the write that went wrong.
    kRefOpen = 5001,
    kRefClose = 5002,
    kRefTrunkType = 5010,
    kRefFleetMap = 5011,
    kRefBankMemory = 5012,
    kRefTalkgroup = 5013,
    kRefLowerLimit = 5020,
    kRefUpperLimit = 5021,
    kRefRangeMode = 5022,
    kRefRangeStep = 5023,
    kRefWriteChannel = 5528,
    kRefWriteChannelWait = 5529,
    kRefChannelDelay = 5530,
    kRefChannelLockOut = 5531,
};

// Passed to EraseRadio as its wait when the whole radio is to be erased.
constexpr std::uint32_t kEraseWaitMs = 10000;
// The trunk type value for which WriteBank43 sends the fleet map blocks.
constexpr std::uint8_t kTypeI = 1;
// The bit in a channel's trunk word that marks a trunk frequency, which gets no delay or lock-out
// commands.
constexpr std::uint16_t kTrunkedChannel = Parm::Channel::kTrunkFrequency;

// True only when both limits are non-zero. A range with either limit at zero sends nothing: no
// limits, no mode and no step.
bool HasSearchLimits(const Chan& range) {
    return range.record().get(Parm::Channel::kLowerLimit) != 0 &&
           range.record().get(Parm::Channel::kUpperLimit) != 0;
}

} // namespace

// Stops at the first failure: the group check, the erase, the opening list, a bank or a search
// range. The closing list is sent only when everything before it got through, and its result is
// not checked. The erase happens only when erasing is allowed and every bank is chosen.
void CLoader::DownloadType43(TransferCursor&) {
    if (m_radio->CheckGroup(*m_root) != 0) {
        return;
    }
    // A reference cast, so a root that is not a Group throws std::bad_cast rather than giving
    // null.
    auto& group = dynamic_cast<Group&>(*m_root);
    const auto& organisation = m_radio->organisation();
    // Only an erase the radio took and finished lets the writing pass over empty entries.
    if (!m_no_erase && m_bank_dialog.AllChosen(CLoadBankDlg::kBanks)) {
        m_progress.SetCurrentItem("Erasing Radio Memory");
        if (!EraseRadio(kEraseWaitMs, &m_progress)) {
            return;
        }
    }
    if (SendCommandList(kRefOpen, "IDF\rQUF\rMUN\r", &m_progress) != 0) {
        return;
    }
    const auto& banks = group.banks();
    // Bounded by both the group's bank count and the radio's, so extra banks in the group are
    // never written. Numbers start at firstBank: with firstBank 1, index 0 is bank 1.
    for (std::size_t index = 0; index < banks.size() && index < organisation.banks; ++index) {
        const auto number = static_cast<std::uint16_t>(organisation.firstBank + index);
        // An unchosen bank is skipped but still uses up its number, so bank numbers always follow
        // the index.
        if (m_bank_dialog.BankChosen(index) && WriteBank43(*banks[index], number) != 0) {
            return;
        }
    }
    if (m_bank_dialog.SettingsChosen()) {
        // Ranges are numbered from firstBank as banks are; with firstBank 1 the third range is
        // range 3.
        const auto ranges = GroupSearchRanges(group, organisation.ranges);
        for (std::size_t index = 0; index < ranges.size(); ++index) {
            if (WriteSearchRange43(*ranges[index],
                                   static_cast<unsigned>(organisation.firstBank + index)) != 0) {
                return;
            }
        }
    }
    SendCommandList(kRefClose, "KEY01\rIDN\rQUN\rMUA\r", &m_progress);
    // The driver closes the progress dialog.
}

int CLoader::WriteBank43(Bank& bank, std::uint16_t number) {
    const auto& organisation = m_radio->organisation();
    const char letter = TrunkCommandCodec::BankLetter(number);
    m_progress.SetBankText(std::to_string(number).c_str());
    if (const auto line = Type43Codes::TrunkTypeLine(bank, number)) {
        if (SendWritten43(*line, kRefTrunkType) != 0) {
            return 1;
        }
    }
    if (bank.trunkType == kTypeI) {
        // One FB command per block, with the block's size in two digits. For a bank whose letter
        // is A, block 3 with size 7 sends "FB A 3 07\r".
        for (unsigned block = 0; block < TrunkCommandCodec::kFleetBlocks; ++block) {
            if (SendWritten43(
                    Printf("FB %c %u %02u\r", letter, block, unsigned{bank.fleetMap[block]}),
                    kRefFleetMap) != 0) {
                return 1;
            }
        }
    }
    m_progress.SetItemLabel("Channel:");
    // Channels take consecutive memories from the bank's first, so position 5 goes to first + 5.
    const std::uint16_t first = FirstMemoryOfBank(*m_radio, number);
    const auto channels = BankChannels(bank, organisation.channelsPerBank);
    for (std::size_t position = 0; position < channels.size(); ++position) {
        // After an erase an empty channel is left empty, but keeps its memory.
        if (m_erased && channels[position]->frequency() == 0) {
            continue;
        }
        // The result is not checked, because WriteChannel43 records a failure in m_failed itself.
        // Only Stopped() ends the loop.
        WriteChannel43(*channels[position], static_cast<std::uint16_t>(first + position));
        if (Stopped()) {
            return 1;
        }
    }
    if (Stopped() || SendWritten43("MA001\r", kRefBankMemory) != 0) {
        return 1;
    }
    m_progress.SetItemLabel("ID Code:");
    const auto& entries = bank.userIds();
    for (std::size_t slot = 0; slot < entries.size() && slot < organisation.idsPerBank; ++slot) {
        const UserId& id = entries[slot]->id();
        // An entry counts as empty only when both its value and its flags are zero.
        if (m_erased && id.get(UserId::kValue) == 0 && id.get(UserId::kFlags) == 0) {
            continue;
        }
        if (WriteTalkgroup43(*entries[slot], bank, number, static_cast<unsigned>(slot)) != 0) {
            return 1;
        }
    }
    return Stopped() ? 1 : 0;
}

// Writes a copy of the record with the memory number set. It always returns 0 and leaves failures
// to m_failed and stops to Stopped().
int CLoader::WriteChannel43(const Chan& channel, std::uint16_t memory) {
    Parm record = channel.record();
    record.set(Parm::kMemoryChannel, memory);
    m_progress.SetChannelText(Printf("%03u", unsigned{memory}).c_str());
    m_progress.SetName(RecordName(record).c_str());
    switch (WriteMemory(record, kRefWriteChannel, kRefWriteChannelWait, &m_progress)) {
    case MemoryWrite::kWritten:
        break;
    case MemoryWrite::kFailed:
        // Reported; the radio's memory is in doubt from here on.
        m_failed = true;
        return 0;
    case MemoryWrite::kStopped:
        return 0;
    }
    // A trunk frequency has neither delay nor lock-out.
    if ((record.get(Parm::Channel::kTrunkWord) & kTrunkedChannel) ||
        record.get(Parm::kFrequency) == 0) {
        return 0;
    }
    // Delay and lock-out go as separate commands after the memory write, and their results are not
    // checked.
    if (record.get(Parm::Channel::kDelay) != 0) {
        SendCommand("DLN\r", kRefChannelDelay, &m_progress);
    }
    if (record.get(Parm::Channel::kLockOut) != 0) {
        SendCommand("LON\r", kRefChannelLockOut, &m_progress);
    }
    return 0;
}

int CLoader::WriteTalkgroup43(UserIdEntry& entry, const Bank& bank, std::uint16_t number,
                              unsigned slot) {
    // The slot index becomes a letter-and-digit place. The command is TG, the bank letter, the
    // place, then the text Type43Codes builds from the ID and the bank.
    const auto place = TrunkCommandCodec::UserIdSlotAt(slot);
    m_progress.SetChannelText(place.Name().c_str());
    m_progress.SetTag(entry.tag().c_str());
    const std::string text = Type43Codes::TalkgroupText(entry.id(), bank);
    return SendWritten43(Printf("TG %c %c%u %s\r", TrunkCommandCodec::BankLetter(number),
                                place.letter, place.digit, text.c_str()),
                         kRefTalkgroup);
}

// The progress text is set before the check, so a skipped range still shows as SR-number. Reversed
// limits are swapped, then each is sent divided by 100 in eight digits: a lower limit of 45000000
// sends "LL00450000\r".
int CLoader::WriteSearchLimits43(const Chan& range, unsigned number) {
    m_progress.SetBankText(Printf("SR-%u", number).c_str());
    if (!HasSearchLimits(range)) {
        return 0;
    }
    std::uint32_t lower = range.record().get(Parm::Channel::kLowerLimit);
    std::uint32_t upper = range.record().get(Parm::Channel::kUpperLimit);
    if (upper < lower) {
        std::swap(lower, upper);
    }
    if (SendWritten43(Printf("LL%08u\r", lower / 100), kRefLowerLimit) != 0 ||
        SendWritten43(Printf("LU%08u\r", upper / 100), kRefUpperLimit) != 0) {
        return 1;
    }
    return 0;
}

// Mode and step are sent only after both limits got through, and only for a range with limits.
// Each is a menu path from RangeMenuKeys followed by a KEY02 choice, and the step list also ends
// with KEY01.
int CLoader::WriteSearchRange43(const Chan& range, unsigned number) {
    if (WriteSearchLimits43(range, number) != 0) {
        return 1;
    }
    if (!HasSearchLimits(range)) {
        return 0;
    }
    const Parm& record = range.record();
    const std::string mode = Type43Codes::RangeMenuKeys(number, Type43Codes::kModeItem) +
                             Printf("KEY02 %c\r", Type43Codes::ModeKey(record.get(Parm::kMode)));
    const std::string step =
        Type43Codes::RangeMenuKeys(number, Type43Codes::kStepItem) +
        Printf("KEY02 %c\rKEY01\r", Type43Codes::StepKey(record.get(Parm::kStep)));
    if (SendCommandList(kRefRangeMode, mode.c_str(), &m_progress) != 0 ||
        SendCommandList(kRefRangeStep, step.c_str(), &m_progress) != 0) {
        return 1;
    }
    return 0;
}

// Runs SendCommand under a PacedRetry and hands back its outcome, which SendWritten43 turns into 0
// or 1.
RetryOutcome CLoader::SendRetried43(const std::string& command, int ref) {
    return PacedRetry{}.Run(*this, [&] { return SendCommand(command.c_str(), ref, &m_progress); });
}

// Returns 0 only on Succeeded. Any other outcome gives 1, but only GaveUp marks m_failed.
int CLoader::SendWritten43(const std::string& command, int ref) {
    const RetryOutcome outcome = SendRetried43(command, ref);
    // What the radio did not take after every try leaves it in doubt: the transfer ends there.
    m_failed = m_failed || outcome == RetryOutcome::GaveUp;
    return outcome == RetryOutcome::Succeeded ? 0 : 1;
}
