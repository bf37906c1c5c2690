// Radio type 43, the twenty-bank trunk scanner, read into a group ("Radio to PC"): the search
// ranges, then each chosen bank's trunk system, fleet map, channels and talkgroups. The radio
// cannot report the base and step of a VHF or UHF system; the user is told to set them.
#include "platform/engine/EngineApi.h"
#include "platform/engine/device/Type43Lines.h"
#include "platform/records/ReplyText.h"
#include "platform/tessary/app/ObjectDoc.h"
#include "platform/tessary/model/ConvertUser.h"
#include "platform/tessary/model/Format.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Radio.h"
#include "platform/win/core/Hooks.h"
#include "platform/win/core/MessageBox.h"
#include "programming/CommandMemory.h"
#include "programming/FamilyMembers.h"
#include "programming/Loader.h"
#include "programming/PacedRetry.h"
#include "programming/PlainIdStyles.h"
#include "programming/Type43Codes.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using hb::records::DeviceStatus;
using hb::records::Parm;
using TrunkCommandCodec::Printf;

// Where each failure of this family comes from, as its report shows it.
enum ReadType43Ref : int {
    // The read references of type 43 run in the 5100s: bank keys and trunking from 5110, channels
    // from 5120, talkgroups at 5130 and search ranges from 5140.
    kRefOpen = 5101,
    kRefClose = 5102,
    kRefBankKeys = 5110,
    kRefTrunkType = 5111,
    kRefFleetMap = 5112,
    kRefMemory = 5120,
    kRefMode = 5121,
    kRefDelay = 5122,
    kRefTalkgroup = 5130,
    kRefLowerLimit = 5140,
    kRefUpperLimit = 5141,
    kRefRangeMode = 5142,
    kRefRangeStep = 5143,
    kRefRangeMenu = 5144,
};

// Trunk type values as a bank stores them in trunkType.
constexpr std::uint8_t kTypeI = 1;
constexpr std::uint8_t kTypeII = 2;
constexpr std::uint8_t kEdacs = 6;
// Banks from 11 up take an extra KEY14 before and after the bank digit.
constexpr unsigned kFirstHighBank = 11;
constexpr std::uint32_t kBankKeyPauseMs = 250;
// Where the ID text starts in a TG reply, as handed to ReplyFrom1.
constexpr std::size_t kTalkgroupAt = 9;
// Where the value digit sits in the search menu's LCD line.
constexpr std::size_t kMenuValueAt = 9;
// The ID text of an empty talkgroup slot starts with this, and it reads as an empty ID.
constexpr std::string_view kEmptySlot = "------";
// Bytes 32 to 43 of a trunk frequency: its tone and squelch, which hold its trunk type instead.
constexpr hb::records::ArrayField<std::uint8_t, 32, 12> kTrunkBytes{};
// The flag byte at 28; its 0x80 marks a trunk frequency.
constexpr hb::records::Field<std::uint8_t, 28> kTrunkFlagByte{};

constexpr LPCSTR kVhfUhfCaption = "Warning - VHF/UHF Trunking";
constexpr LPCSTR kVhfUhfText =
    "The transfer completed normally, however one or more banks are configured for VHF or UHF "
    "Type 2 trunking. It is not possible to read the base and step for VHF/UHF systems from this "
    "radio type. You must manually set the correct base and step in the trunking system settings "
    "on the bank sheet.";

bool IsVhfUhfTypeII(const Bank& bank) {
    return bank.trunkType == kTypeII &&
           (bank.trunkFlags & (Bank::kTrunkVhf | Bank::kTrunkUhf)) != 0;
}

// None for any other trunk type, so the dialog keeps the item it showed before.
const char* SystemName(std::uint8_t trunkType) {
    switch (trunkType) {
    case kTypeI:
        return "Type I";
    case kTypeII:
        return "Type II";
    case kEdacs:
        return "EDACS";
    default:
        return nullptr;
    }
}

// The device's record, as the last reply left it.
Parm DeviceRecord(const CLoader& loader) {
    // Every reading below takes its values from here, so a value is meaningful only right after a
    // reply that fits.
    return loader.m_device_status.get(DeviceStatus::kCurrentParm);
}

// One reading command tried as list A tries each. A reply `fits` refuses (noise, or the answer
// about another memory) is a failed try, so that nothing is taken from it; the last such try is
// reported, as a reply that never came reports itself.
RetryOutcome AskRetried(CLoader& loader, const std::string& command, int ref,
                        const std::function<bool()>& fits) {
    bool unreadable = false;
    // A reply that came but does not fit becomes -1, so PacedRetry treats it as a failure and
    // tries again.
    const RetryOutcome outcome = PacedRetry{}.Run(loader, [&] {
        const int result = loader.SendCommand(command.c_str(), ref, &loader.m_progress);
        unreadable = result == 0 && !fits();
        return unreadable ? -1 : result;
    });
    // Only a give-up whose last try got an unfitting reply is reported here.
    if (outcome == RetryOutcome::GaveUp && unreadable) {
        loader.ReportTransferError(CLoader::kSourcePath, ref);
    }
    return outcome;
}

// Whether the last reply is the line of the command's own word ("RM", "DL", ...).
bool RepliedWith(const CLoader& loader, std::string_view word) {
    return loader.Reply().starts_with(word);
}

// The commands of a list, one after another.
std::vector<std::string> Commands(std::string_view list) {
    std::vector<std::string> commands;
    while (!list.empty()) {
        // Each command keeps its '\r'; a tail without one is taken whole, since find gives npos
        // and min turns it into the last index: "KEY01\rLCD" gives "KEY01\r" and "LCD".
        const std::size_t end = std::min(list.find('\r'), list.size() - 1);
        commands.emplace_back(list.substr(0, end + 1));
        list.remove_prefix(end + 1);
    }
    return commands;
}

} // namespace

void CLoader::UploadType43(TransferCursor&) {
    if (m_radio->CheckGroup(*m_root) != 0) {
        return;
    }
    auto& group = dynamic_cast<Group&>(*m_root);
    const auto& organisation = m_radio->organisation();
    // complete records that every chosen part was read; vhfUhf records whether any bank read is a
    // VHF or UHF Type II system.
    bool complete = false;
    bool vhfUhf = false;
    const auto readAll = [&] {
        // Search ranges are read before the banks, and any failure ends the pass.
        if (m_bank_dialog.SettingsChosen()) {
            const auto ranges = GroupSearchRanges(group, organisation.ranges);
            for (std::size_t index = 0; index < ranges.size(); ++index) {
                if (ReadSearchRange43(*ranges[index],
                                      static_cast<unsigned>(organisation.firstBank + index)) != 0) {
                    return false;
                }
            }
        }
        const auto& banks = group.banks();
        for (std::size_t index = 0; index < banks.size() && index < organisation.banks; ++index) {
            if (!m_bank_dialog.BankChosen(index)) {
                continue;
            }
            const auto number = static_cast<std::uint16_t>(organisation.firstBank + index);
            if (ReadBank43(*banks[index], number) != 0) {
                return false;
            }
            vhfUhf = vhfUhf || IsVhfUhfTypeII(*banks[index]);
        }
        return true;
    };
    if (SendCommandList(kRefOpen, "IDF\rQUF\rMUN\r", &m_progress) == 0 && readAll()) {
        complete = true;
        m_read_complete = true;
        // Unlike type 17, the closing list is sent only after a complete read.
        SendCommandList(kRefClose, "KEY01\rIDN\rQUN\rMUA\r", &m_progress);
    }
    // The document is marked modified even after a failed or stopped read, as banks read before
    // the failure have already been changed.
    if (m_document) {
        m_document->SetModifiedFlag(TRUE);
    }
    // The driver closes the progress dialog.
    if (complete && vhfUhf) {
        MessageBeep(MB_ICONASTERISK);
        ::MessageBox(m_owner ? m_owner->m_hWnd : HWND{}, kVhfUhfText, kVhfUhfCaption,
                     MB_OK | MB_ICONEXCLAMATION);
    }
}

int CLoader::ReadBank43(Bank& bank, std::uint16_t number) {
    const auto& organisation = m_radio->organisation();
    const char letter = TrunkCommandCodec::BankLetter(number);
    m_progress.SetBankText(std::to_string(number).c_str());
    if (Stopped()) {
        return 1;
    }
    // The bank is chosen on the keys for "TB"; what the keys answer is not looked at.
    const auto press = [this](const std::string& key) {
        SendCommand(key.c_str(), kRefBankKeys, &m_progress);
        return !Stopped();
    };
    // Bank 13 is high: its keys are MA001, KEY13H, KEY14, KEY02 3, a pause, KEY14 and KEY04; bank
    // 3 sends the same without the two KEY14s.
    const bool high = number >= kFirstHighBank;
    if (!press("MA001\r") || !press("KEY13H\r") || (high && !press("KEY14\r")) ||
        !press(Printf("KEY02 %u\r", number % 10u))) {
        return 1;
    }
    scan_delay(kBankKeyPauseMs);
    if ((high && !press("KEY14\r")) || !press("KEY04\r")) {
        return 1;
    }
    // Type II variant flags are cleared first, so a TB reply that does not parse leaves the trunk
    // type as it was, with no variant.
    bank.trunkFlags &= ~Bank::kTrunkTypeIIVariants;
    const int asked = SendCommand("TB\r", kRefTrunkType, &m_progress);
    if (Stopped()) {
        return 1;
    }
    if (asked == 0) {
        if (const auto system = Type43Codes::TrunkTypeOfReply(Reply())) {
            bank.trunkType = system->type;
            bank.trunkFlags |= system->variant;
        }
    }
    if (const char* name = SystemName(bank.trunkType)) {
        m_progress.SetCurrentItem(name);
    }
    if (bank.trunkType == kTypeI) {
        // On success ReadFleetMapReply decides the next block to ask for; a give-up moves on by
        // one block and Stop ends the bank.
        for (unsigned block = 0; block < TrunkCommandCodec::kFleetBlocks;) {
            const RetryOutcome outcome =
                SendRetried43(Printf("FB %c %u\r", letter, block), kRefFleetMap);
            if (outcome == RetryOutcome::Stopped) {
                return 1;
            }
            // A reply that never came leaves the block as it was.
            block = outcome == RetryOutcome::Succeeded
                        ? TrunkCommandCodec::ReadFleetMapReply(Reply(), block, bank.fleetMap)
                        : block + 1;
        }
    }
    m_progress.SetItemLabel("Channel:");
    const std::uint16_t first = FirstMemoryOfBank(*m_radio, number);
    const auto channels = BankChannels(bank, organisation.channelsPerBank);
    for (std::size_t position = 0; position < channels.size(); ++position) {
        Chan& channel = *channels[position];
        if (ReadChannel43(channel, static_cast<std::uint16_t>(first + position)) != 0) {
            return 1;
        }
        // The flag byte tested here was copied from the DL reply in ReadChannel43.
        if (channel.record().get(kTrunkFlagByte) & Parm::Channel::kTrunkFrequency) {
            Parm record = channel.record();
            record.clear(kTrunkBytes);
            record.set(Parm::Channel::kTrunkKind, bank.trunkType);
            channel.SetParm(record);
        }
    }
    m_progress.SetItemLabel("ID Code:");
    const auto& entries = bank.userIds();
    // Talkgroups stop at idsPerBank even when the bank holds more entries; the first one that
    // cannot be read ends the bank.
    for (std::size_t slot = 0; slot < entries.size() && slot < organisation.idsPerBank; ++slot) {
        if (ReadTalkgroup43(*entries[slot], bank, number, static_cast<unsigned>(slot)) != 0) {
            return 1;
        }
    }
    return 0;
}

int CLoader::ReadChannel43(Chan& channel, std::uint16_t memory) {
    m_progress.SetChannelText(std::to_string(memory).c_str());
    // An unreadable reply leaves the device's record as the memory before left it.
    const auto isAsked = [&] {
        // The reply must be a memory line about this very memory, so an answer about the previous
        // memory is retried.
        return RepliedWith(*this, hb::engine::type43::kMemory) &&
               DeviceRecord(*this).get(Parm::kMemoryChannel) == memory;
    };
    // The command carries CommandMemory(memory), while the check compares the record with memory
    // itself.
    if (AskRetried(*this, Printf("MA%03u\r", CommandMemory(memory)), kRefMemory, isAsked) !=
        RetryOutcome::Succeeded) {
        return 1;
    }
    Parm record = DeviceRecord(*this);
    m_progress.SetFrequency(format_frequency(record.get(Parm::kFrequency)).c_str());
    // An empty memory is stored as read and reset for this radio, without asking for its mode and
    // delay.
    if (record.get(Parm::kFrequency) == 0) {
        channel.SetParm(record);
        channel.reset(m_radio.get());
        return 0;
    }
    if (AskRetried(*this, "RM\r", kRefMode, [this] {
            return RepliedWith(*this, hb::engine::type43::kMode);
        }) != RetryOutcome::Succeeded) {
        return 1;
    }
    // Only the mode is taken from the RM reply; the memory record read before stays the base.
    record.set(Parm::kMode, DeviceRecord(*this).get(Parm::kMode));
    if (AskRetried(*this, "DL\r", kRefDelay, [this] {
            return RepliedWith(*this, hb::engine::type43::kDelay);
        }) != RetryOutcome::Succeeded) {
        return 1;
    }
    const Parm delay = DeviceRecord(*this);
    // From the DL reply come the delay, the flags and the trunk flag byte, and the marker records
    // a full read.
    record.set(Parm::Channel::kDelay, delay.get(Parm::Channel::kDelay));
    record.set(Parm::Channel::kFlags, delay.get(Parm::Channel::kFlags));
    record.set(kTrunkFlagByte, delay.get(kTrunkFlagByte));
    record.set(Parm::Channel::kMarker, Parm::Channel::kMarkerFullRead);
    channel.SetParm(record);
    return 0;
}

int CLoader::ReadTalkgroup43(UserIdEntry& entry, const Bank& bank, std::uint16_t number,
                             unsigned slot) {
    const auto place = TrunkCommandCodec::UserIdSlotAt(slot);
    // Without its '\r' the command is also the prefix that a fitting reply must start with.
    const std::string command =
        Printf("TG %c %c%u", TrunkCommandCodec::BankLetter(number), place.letter, place.digit);
    // The entry is replaced only by an ID read from the slot's own reply.
    hb::records::UserId read;
    const auto isRead = [&] {
        const std::string reply = Reply();
        if (!reply.starts_with(command)) {
            return false;
        }
        const std::string text(hb::records::ReplyFrom1(reply, kTalkgroupAt));
        // read is reset on each try, and entry takes it only after a fitting reply.
        read = hb::records::UserId{};
        if (text.starts_with(kEmptySlot)) {
            return true;
        }
        const PlainIdStyles plain;
        // An ID that convert_user cannot read with the bank's trunk type and fleet map counts as
        // an unfitting reply and is asked for again.
        return convert_user(text.c_str(), &read, bank.trunkType, bank.fleetMap) == 0;
    };
    if (AskRetried(*this, command + "\r", kRefTalkgroup, isRead) != RetryOutcome::Succeeded) {
        return 1;
    }
    entry.id() = read;
    m_progress.SetChannelText(place.Name().c_str());
    m_progress.SetTag(entry.tag().c_str());
    return 0;
}

int CLoader::ReadSearchLimits43(Chan& range, unsigned number) {
    m_progress.SetBankText(Printf("SR-%u", number).c_str());
    // Both limits go into a copy that is stored only when LL and LU both succeed.
    Parm record = range.record();
    if (SendRetried43("LL\r", kRefLowerLimit) != RetryOutcome::Succeeded) {
        return 1;
    }
    record.set(Parm::Channel::kLowerLimit, DeviceRecord(*this).get(Parm::Channel::kLowerLimit));
    if (SendRetried43("LU\r", kRefUpperLimit) != RetryOutcome::Succeeded) {
        return 1;
    }
    record.set(Parm::Channel::kUpperLimit, DeviceRecord(*this).get(Parm::Channel::kUpperLimit));
    range.SetParm(record);
    return 0;
}

int CLoader::ReadSearchRange43(Chan& range, unsigned number) {
    if (ReadSearchLimits43(range, number) != 0) {
        return 1;
    }
    // An item of the search menu opened and shown: its value is the digit after its "[~".
    const auto readItem = [&](char item, int ref, std::optional<std::uint8_t>& digit) {
        for (const std::string& command :
             Commands(Type43Codes::RangeMenuKeys(number, item) + "LCD LINE1\r")) {
            if (SendCommand(command.c_str(), ref, &m_progress) != 0) {
                return false;
            }
        }
        const std::string reply = Reply();
        // The digit is none when the line is too short, and ModeOfKey or StepOfKey receive it as
        // it is.
        digit = hb::records::ReplyAt1(reply, kMenuValueAt);
        return true;
    };
    std::optional<std::uint8_t> mode;
    std::optional<std::uint8_t> step;
    if (!readItem(Type43Codes::kModeItem, kRefRangeMode, mode) ||
        !readItem(Type43Codes::kStepItem, kRefRangeStep, step) ||
        SendCommand("KEY01\r", kRefRangeMenu, &m_progress) != 0) {
        return 1;
    }
    Parm record = range.record();
    record.set(Parm::kMode, Type43Codes::ModeOfKey(mode));
    record.set(Parm::kStep, Type43Codes::StepOfKey(step));
    range.SetParm(record);
    return 0;
}
