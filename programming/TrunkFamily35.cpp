/*
 * Shared steps for moving a trunk scanner's memory in either direction through a CLoader. Download
 * and Upload check the group, send the opening command list, hand the group to a caller's writer
 * or reader, and send the closing list with ref + 1. The bank, channel, ID-slot and search-range
 * walks first number each object from the radio's organisation and only then visit it, so the
 * memory numbers in the records match the radio's places. The write helpers send each channel and
 * its switch commands through PacedRetry, and the read helpers recall memories or take replies
 * into channels, banks and user IDs.
 */
#include "programming/TrunkFamily35.h"

#include "platform/records/DeviceStatus.h"
#include "platform/records/ReplyText.h"
#include "platform/records/TrunkChannelWords.h"
#include "platform/tessary/app/ObjectDoc.h"
#include "platform/tessary/model/ConvertUser.h"
#include "platform/tessary/model/Format.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Radio.h"
#include "programming/CommandMemory.h"
#include "programming/FamilyMembers.h"
#include "programming/Loader.h"
#include "programming/TrunkCommandCodec.h"
#include "rig/Rig.h"

#include <utility>

namespace TrunkFamily35 {

namespace {

using hb::records::DeviceStatus;
using hb::records::Parm;
using hb::records::TrunkSwitchLetter;
using hb::records::UserId;

// Erasing is allowed only with the Settings box and the boxes of banks A to J all checked.
constexpr std::size_t kEraseBoxes = 10;
// Offset in the reply where an ID slot's text starts; TakeUserIdReply passes it to ReplyFrom0.
constexpr std::size_t kSlotTextAt = 8;
// Slot text that starts with this is not converted, so the entry keeps its current ID.
constexpr std::string_view kEmptySlot = "------";

bool IsChannel(const Chan& member) {
    return hb::records::IsChannelKind(member.kind());
}

// The transfer's group; null when the radio refuses it.
Group* CheckedGroup(const CLoader& loader) {
    // A root that is not a Group, or a Group that CheckGroup answers with anything but 0, gives
    // null, and then Download and Upload send nothing.
    auto* group = dynamic_cast<Group*>(loader.m_root);
    return group && loader.m_radio->CheckGroup(*group) == 0 ? group : nullptr;
}

} // namespace

// The steps run in order and stop at the first that fails: the group check, the erase, the opening
// list (it must return 0), then the writer (it must return true). The closing list is sent only
// after the writer succeeds, and its result is ignored.
void Download(CLoader& loader, const Framing& framing, const std::function<bool(Group&)>& write) {
    CLoadProgressDlg* dialog = &loader.m_progress;
    Group* group = CheckedGroup(loader);
    if (group && EraseBeforeWriting(loader, dialog, framing.erase) &&
        loader.SendCommandList(framing.ref, framing.opening, dialog) == 0 && write(*group)) {
        loader.SendCommandList(framing.ref + 1, framing.closing, dialog);
    }
}

// Upload has no erase step. m_read_complete is set only when the reader succeeds, and the document
// is marked modified whenever the group passed its check, even when the opening list or the read
// failed.
void Upload(CLoader& loader, const Framing& framing, const std::function<bool(Group&)>& read) {
    CLoadProgressDlg* dialog = &loader.m_progress;
    Group* group = CheckedGroup(loader);
    if (!group) {
        return;
    }
    if (loader.SendCommandList(framing.ref, framing.opening, dialog) == 0 && read(*group)) {
        loader.m_read_complete = true;
        loader.SendCommandList(framing.ref + 1, framing.closing, dialog);
    }
    if (loader.m_document) {
        loader.m_document->SetModifiedFlag(TRUE);
    }
}

// Stops at the first bank whose step returns nonzero and gives false. It gives true when every
// step returned 0, and also when no bank is chosen.
bool EachChosenBank(const CLoader& loader, Group& group, const std::function<int(Bank&)>& step) {
    for (Bank* bank : SelectedBanks(loader, group)) {
        if (step(*bank) != 0) {
            return false;
        }
    }
    return true;
}

// Every bank up to organisation.banks gets a number, chosen or not, so later walks can derive
// memories from bank.number. Banks past that count are neither numbered nor returned. For example,
// with firstBank 1, the third bank (box 2) becomes bank 3 and is returned when BankChosen(2) is
// true.
std::vector<Bank*> SelectedBanks(const CLoader& loader, Group& group) {
    const auto& organisation = loader.m_radio->organisation();
    std::vector<Bank*> selected;
    std::size_t box = 0;
    for (const auto& bank : group.banks()) {
        if (box >= organisation.banks) {
            break;
        }
        bank->number = static_cast<std::uint16_t>(organisation.firstBank + box);
        if (loader.m_bank_dialog.BankChosen(box++)) {
            selected.push_back(bank.get());
        }
    }
    return selected;
}

// Channel members take memories first, first + 1, and so on in list order. Members of other kinds
// take no place. The number is set before the skipEmpty test, so a skipped empty channel still
// keeps its place; with first = 100, the channels at places 0 and 1 become 100 and 101 even if 100
// is empty. The first nonzero visit result is returned, otherwise 0.
int WalkBankChannels(Bank& bank, const Radio& radio, bool skipEmpty,
                     const std::function<int(Chan&)>& visit) {
    const std::uint16_t first = FirstMemoryOfBank(radio, bank.number);
    unsigned place = 0;
    for (const auto& member : bank.members()) {
        if (place >= radio.organisation().channelsPerBank) {
            break;
        }
        if (!IsChannel(*member)) {
            continue;
        }
        SetMemoryNumber(*member, static_cast<std::uint16_t>(first + place++));
        if (skipEmpty && member->frequency() == 0) {
            continue;
        }
        if (const int result = visit(*member)) {
            return result;
        }
    }
    return 0;
}

// The slot counts every entry, skipped ones included, so the slot given to visit is the entry's
// position in the list. An entry counts as empty only when both its value and its flags are 0.
int WalkBankUserIds(Bank& bank, const Radio& radio, bool skipEmpty,
                    const std::function<int(UserIdEntry&, unsigned slot)>& visit) {
    unsigned slot = 0;
    for (const auto& entry : bank.userIds()) {
        if (slot >= radio.organisation().idsPerBank) {
            break;
        }
        const UserId& id = entry->id();
        const unsigned place = slot++;
        if (skipEmpty && id.get(UserId::kValue) == 0 && id.get(UserId::kFlags) == 0) {
            continue;
        }
        if (const int result = visit(*entry, place)) {
            return result;
        }
    }
    return 0;
}

// Visits the group's search ranges and channel-kind extras, up to organisation.ranges of them.
// Other extras take no place. They are numbered from organisation.firstBank + place rather than
// from a bank's memories.
int WalkSearchRanges(Group& group, const Radio& radio, const std::function<int(Chan&)>& visit) {
    const auto& organisation = radio.organisation();
    std::uint16_t place = 0;
    for (const auto& extra : group.extras()) {
        if (place >= organisation.ranges) {
            break;
        }
        if (extra->kind() != Object::Kind::SearchRange && !IsChannel(*extra)) {
            continue;
        }
        SetMemoryNumber(*extra, static_cast<std::uint16_t>(organisation.firstBank + place++));
        if (const int result = visit(*extra)) {
            return result;
        }
    }
    return 0;
}

// A true result means writing may go on. The radio is erased only when the Settings box is
// checked, all ten bank boxes are checked, and the no-erase flag does not apply to this rule; in
// every other case the function gives true without erasing. EraseRadio's result decides whether
// the transfer continues.
bool EraseBeforeWriting(CLoader& loader, CLoadProgressDlg* dialog, const EraseRule& rule) {
    const CLoadBankDlg& boxes = loader.m_bank_dialog;
    if ((rule.keptByNoErase && loader.m_no_erase) || !boxes.SettingsChosen()) {
        return true;
    }
    for (std::size_t box = 0; box < kEraseBoxes; ++box) {
        if (!boxes.BankChosen(box)) {
            return true;
        }
    }
    // The status line is shown only while the erase runs, and it is cleared again afterwards.
    if (rule.statusLine) {
        dialog->SetCurrentItem(rule.statusLine);
    }
    const bool goOn = loader.EraseRadio(rule.waitMs, dialog);
    if (rule.statusLine) {
        dialog->SetCurrentItem("");
    }
    return goOn;
}

RetryOutcome SendPaced(CLoader& loader, const std::string& command, int ref,
                       CLoadProgressDlg* dialog, RetryBeep beep) {
    // Keeps PacedRetry's own pacing setting, whereas WriteChannel and SendRepeated turn pacing
    // off.
    PacedRetry retry;
    retry.beep = beep;
    return retry.Run(loader, [&] { return loader.SendCommand(command.c_str(), ref, dialog); });
}

// Shows the memory as three digits and the frequency, then runs the caller's programme step with
// unpaced retries that beep before each pause. A failure returns 1 and sets m_failed only for
// GaveUp; this code never clears m_failed. After a success the channel is counted, and the switch
// commands are sent only when the frequency is nonzero, so an empty memory returns 0 at that
// point.
int WriteChannel(CLoader& loader, const Parm& record, CLoadProgressDlg* dialog,
                 const std::function<int()>& programme, int switchRef, bool attenuator) {
    const std::uint32_t hz = record.get(Parm::kFrequency);
    dialog->SetChannelText(
        TrunkCommandCodec::Printf("%03u", record.get(Parm::kMemoryChannel)).c_str());
    dialog->SetFrequency(loader.m_radio->FormatFrequency(hz, loader.m_freq_mhz).c_str());
    PacedRetry retry;
    retry.paced = false;
    retry.beep = RetryBeep::BeforePause;
    const RetryOutcome outcome = retry.Run(loader, programme);
    if (outcome != RetryOutcome::Succeeded) {
        // A memory the radio would not take after every try ends the transfer.
        loader.m_failed = loader.m_failed || outcome == RetryOutcome::GaveUp;
        return 1;
    }
    ++loader.m_channels_written;
    return hz == 0 ? 0 : WriteChannelSwitches(loader, record, dialog, switchRef, attenuator);
}

// Sends lock-out, delay and, when asked, attenuator with consecutive refs. For example, ref 40
// gives LO 40, DL 41 and AT 42. The first failure returns 1 and the remaining commands are not
// sent.
int WriteChannelSwitches(CLoader& loader, const Parm& record, CLoadProgressDlg* dialog, int ref,
                         bool attenuator) {
    if (SendLockOut(loader, record.get(Parm::kLockOut) != 0, ref++, dialog) !=
        RetryOutcome::Succeeded) {
        return 1;
    }
    std::vector<std::string> switches{TrunkCommandCodec::Printf(
        "DL%c\r", TrunkSwitchLetter(record.get(Parm::Channel::kDelay) != 0))};
    if (attenuator) {
        switches.push_back(TrunkCommandCodec::Printf(
            "AT%c\r", TrunkSwitchLetter(record.get(Parm::Channel::kAttenuator) != 0)));
    }
    for (const std::string& command : switches) {
        if (SendRepeated(loader, command, ref++, dialog) != RetryOutcome::Succeeded) {
            return 1;
        }
    }
    return 0;
}

// Unpaced retries that beep after later failures; when a succeeded test is given, it decides which
// command results count as success.
RetryOutcome SendRepeated(CLoader& loader, const std::string& command, int ref,
                          CLoadProgressDlg* dialog,
                          const std::function<bool(int result)>& succeeded) {
    PacedRetry retry;
    retry.paced = false;
    retry.beep = RetryBeep::AfterLaterFailures;
    retry.succeeded = succeeded;
    return retry.Run(loader, [&] { return loader.SendCommand(command.c_str(), ref, dialog); });
}

// A nonzero reply still counts as success when the device status's kLinkControl1 word carries the
// kLinkRefusedLockOutDone bit.
RetryOutcome SendLockOut(CLoader& loader, bool on, int ref, CLoadProgressDlg* dialog) {
    return SendRepeated(loader, TrunkCommandCodec::Printf("LO%c\r", TrunkSwitchLetter(on)), ref,
                        dialog, [&loader](int result) {
                            return result == 0 ||
                                   (loader.m_device_status.get(DeviceStatus::kLinkControl1) &
                                    DeviceStatus::kLinkRefusedLockOutDone) != 0;
                        });
}

// Gives none when either limit is 0. Reversed limits are swapped and written back into the range,
// so the range is changed as a side effect; lower 500 and upper 300 come out as 300 and 500.
std::optional<Limits> LimitsToSend(Chan& range) {
    Parm record = range.record();
    Limits limits{record.get(Parm::Channel::kLowerLimit), record.get(Parm::Channel::kUpperLimit)};
    if (limits.lower == 0 || limits.upper == 0) {
        return std::nullopt;
    }
    if (limits.upper < limits.lower) {
        std::swap(limits.lower, limits.upper);
        record.set(Parm::Channel::kLowerLimit, limits.lower);
        record.set(Parm::Channel::kUpperLimit, limits.upper);
        range.SetParm(record);
    }
    return limits;
}

// The memory is recalled with MA and its three-digit CommandMemory form, and the device status's
// current record then becomes the channel's record. A failed send gives kEnded, a nonzero
// frequency gives kHeld, and otherwise the channel is reset and kEmpty is returned.
Recall RecallChannel(CLoader& loader, Chan& channel, CLoadProgressDlg* dialog, int ref) {
    const std::uint16_t memory = channel.record().get(Parm::kMemoryChannel);
    dialog->SetChannelText(std::to_string(memory).c_str());
    if (SendPaced(loader, TrunkCommandCodec::Printf("MA%03u\r", CommandMemory(memory)), ref,
                  dialog) != RetryOutcome::Succeeded) {
        return Recall::kEnded;
    }
    channel.SetParm(loader.m_device_status.get(DeviceStatus::kCurrentParm));
    // The reply names the memory by three digits; the channel keeps the memory it was walked to.
    SetMemoryNumber(channel, memory);
    const std::uint32_t hz = channel.frequency();
    dialog->SetFrequency(loader.m_radio->FormatFrequency(hz, loader.m_freq_mhz).c_str());
    if (hz != 0) {
        return Recall::kHeld;
    }
    channel.reset(loader.m_radio.get());
    // The number is set again after the reset so the empty channel keeps the memory it was walked
    // to.
    SetMemoryNumber(channel, memory);
    return Recall::kEmpty;
}

void TakeTrunkType(Bank& bank, const std::optional<TrunkCommandCodec::BankTrunkType>& trunkType) {
    // The Type II variant bits are cleared first so that no earlier variant remains. No trunk type
    // leaves type 0 and no variant bits.
    bank.trunkFlags &= ~Bank::kTrunkTypeIIVariants;
    bank.trunkType = trunkType ? trunkType->type : 0;
    bank.trunkFlags |= trunkType ? trunkType->variant : 0;
}

void TakeChannelSettings(Chan& channel, const Parm& answer) {
    // Only delay, flags and the trunk word come from the answer; the rest of the channel's record
    // is kept, and the channel is marked as fully read.
    Parm record = channel.record();
    record.set(Parm::Channel::kDelay, answer.get(Parm::Channel::kDelay));
    record.set(Parm::Channel::kFlags, answer.get(Parm::Channel::kFlags));
    record.set(Parm::Channel::kTrunkWord, answer.get(Parm::Channel::kTrunkWord));
    record.set(Parm::Channel::kMarker, Parm::Channel::kMarkerFullRead);
    channel.SetParm(record);
}

// Reads every channel place, empty ones included. A nonzero result from the reader ends the walk
// with 1; after each successful read, the bank's trunk type is applied to the channel.
int ReadBankChannels(CLoader& loader, Bank& bank, CLoadProgressDlg* dialog, ChannelReader read) {
    dialog->SetItemLabel("Frequency:");
    dialog->SetCurrentItem("Channel Data");
    return WalkBankChannels(bank, *loader.m_radio, false, [&](Chan& channel) {
        if ((loader.*read)(channel, dialog)) {
            return 1;
        }
        TakeTrunkKind(channel, bank);
        return 0;
    });
}

// Applies only to channels whose trunk word carries kTrunkFrequency. Their model words are zeroed
// and their trunk kind becomes the bank's trunk type; all other channels are left untouched.
void TakeTrunkKind(Chan& channel, const Bank& bank) {
    Parm record = channel.record();
    if (record.get(Parm::Channel::kTrunkWord) & Parm::Channel::kTrunkFrequency) {
        for (std::size_t word = 0; word < Parm::kModelWords.kCount; ++word) {
            record.set(Parm::kModelWords, word, 0);
        }
        record.set(Parm::Channel::kTrunkKind, bank.trunkType);
        channel.SetParm(record);
    }
}

// Visits every slot, empty ones included. A nonzero reader result ends the walk, but the walk's
// result is discarded and not reported to the caller.
void ReadBankUserIds(CLoader& loader, Bank& bank, CLoadProgressDlg* dialog, UserIdReader read) {
    dialog->SetCurrentItem("ID List");
    dialog->SetItemLabel("ID Code:");
    dialog->SetIdText("");
    WalkBankUserIds(bank, *loader.m_radio, false, [&](UserIdEntry& entry, unsigned slot) {
        return (loader.*read)(entry, bank, dialog, slot);
    });
}

// The slot text is taken from the last reply, starting at kSlotTextAt. After the conversion, an ID
// with zero value, no individual flag, and zero block and fleet is treated as blank, so its tag
// and its alarm and radio option bytes are cleared, even when the text was converted.
void TakeUserIdReply(const CLoader& loader, UserIdEntry& entry, const Bank& bank,
                     CLoadProgressDlg* dialog, unsigned slot) {
    const std::string reply = loader.Reply();
    const std::string text(hb::records::ReplyFrom0(reply, kSlotTextAt));
    UserId& id = entry.id();
    if (!text.starts_with(kEmptySlot)) {
        convert_user(text.c_str(), &id, bank.trunkType, bank.fleetMap);
    }
    if (id.get(UserId::kValue) == 0 && !(id.get(UserId::kFlags) & UserId::kFlagIndividual) &&
        id.get(UserId::kBlock) == 0 && id.get(UserId::kFleet) == 0) {
        entry.setTag("");
        entry.setOptionByte(UserIdEntry::kOptionAlarm, 0);
        entry.setOptionByte(UserIdEntry::kOptionRadio, 0);
    }
    dialog->SetChannelText(TrunkCommandCodec::UserIdSlotAt(slot).Name().c_str());
    dialog->SetIdText(format_user(id).c_str());
}

} // namespace TrunkFamily35
