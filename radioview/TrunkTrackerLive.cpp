// The trunk-tracker panel's live text commands: an edit of a channel, a talkgroup ID, a search
// range or a bank in the scan list is sent to the scanner at once as the lines it would be
// programmed with, so that it follows the edit without a memory transfer.
#include "platform/tessary/app/ObjectHint.h"
#include "platform/tessary/model/Bank.h"
#include "platform/tessary/model/Chan.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/LocateBank.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/Range.h"
#include "platform/tessary/model/UserIdEntry.h"
#include "programming/ChannelName.h"
#include "programming/CommandMemory.h"
#include "programming/RadioSettingsRecord.h"
#include "programming/TrunkCommandCodec.h"
#include "radioview/TrunkTrackerView.h"
#include "rig/Rig.h"

#include <algorithm>
#include <optional>

namespace {

using Kind = hb::records::ObjectKind;
namespace codec = TrunkCommandCodec;

// Hints of an edited field.
constexpr UINT kHintFrequency = 1001;
constexpr UINT kHintTone = 1003;
constexpr UINT kHintMode = 1005;
constexpr UINT kHintAttenuator = 1008;
constexpr UINT kHintDelay = 1017;
constexpr UINT kHintLockOut = 1018;
constexpr UINT kHintSwitch = 1019;
constexpr UINT kHintStep = 1021;
constexpr UINT kHintLowerLimit = 1022;
constexpr UINT kHintUpperLimit = 1023;
constexpr UINT kHintFrequencyEntered = 1035;
constexpr UINT kHintTrunking = 1036;
constexpr UINT kHintBankAssign = 1040;
constexpr UINT kHintName = 1100;
constexpr UINT kHintPriority = 1101;
// This hint is handled exactly like kHintTrunking in SendBankCommands.
constexpr UINT kHintTrunkSettings = 27742;

// These values are compared with a bank's trunk type to pick the fleet-map and TC lines.
constexpr std::uint8_t kTypeI = 1;
constexpr std::uint8_t kTypeII = 2;

// 'A' for 1.
char Letter(unsigned number) {
    // Example: 1 gives 'A' and 2 gives 'B'.
    return static_cast<char>('@' + number);
}

char OnOff(bool on) {
    // 'N' and 'F' are the on and off suffixes of the AT, LO, AR and BA commands.
    return on ? 'N' : 'F';
}

const char* ChannelMode(std::uint8_t mode) {
    // Modes 1, 7, 8, 9, 12, 13 and 14 all map to AM, 2 to WFM and 11 to NFM. Any other mode is
    // sent as FM.
    switch (mode) {
    case 1:
    case 7:
    case 8:
    case 9:
    case 12:
    case 13:
    case 14:
        return "RM AM\r";
    case 2:
        return "RM WFM\r";
    case 11:
        return "RM NFM\r";
    default:
        return "RM FM\r";
    }
}

const char* ChannelDelay(std::int16_t delay) {
    // Delays are matched exactly; any value not listed is sent as +2.
    switch (delay) {
    case 0:
        return "DLF\r";
    case 1000:
        return "DLN +1\r";
    case 4000:
        return "DLN +4\r";
    case -10:
        return "DLN -10\r";
    case -5:
        return "DLN -5\r";
    case -2:
        return "DLN -2\r";
    case -1:
        return "DLN +-\r";
    default:
        return "DLN +2\r";
    }
}

// The bank menu's item for a delay.
int BankDelayItem(std::int16_t delay) {
    // Any value not listed picks item 3, the slot between the items for 1000 and 4000.
    switch (delay) {
    case 0:
        return 1;
    case 1000:
        return 2;
    case 4000:
        return 4;
    case -1:
        return 5;
    case -2:
        return 6;
    case -5:
        return 7;
    case -10:
        return 8;
    default:
        return 3;
    }
}

unsigned RangeModeItem(std::uint8_t mode) {
    // Modes 0, 1, 2 and 11 pick items 2, 1, 3 and 4; any other mode picks item 5.
    switch (mode) {
    case 0:
        return 2;
    case 1:
        return 1;
    case 2:
        return 3;
    case 11:
        return 4;
    default:
        return 5;
    }
}

unsigned RangeStepItem(std::uint32_t step) {
    constexpr std::uint32_t kSteps[] = {5'000, 7'500, 10'000, 12'500, 25'000, 50'000, 100'000};
    const auto* found = std::find(std::begin(kSteps), std::end(kSteps), step);
    // Items count from 1 in list order: 12,500 gives 4. A step not in the list gives 8.
    return static_cast<unsigned>(found - std::begin(kSteps)) + 1;
}

} // namespace

void CTrunkTrackerView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    // The radio is told nothing of a settings record edit; the current channel and bank stay.
    if (lHint == kHintSettingsRecord) {
        CRadioView::OnUpdate(pSender, lHint, pHint);
        return;
    }
    Object* object = CObjectHint::ObjectOf(pHint);
    // With no hint or no object, the current channel and bank are forgotten and the base view does
    // a full update.
    if (lHint == 0 || !object) {
        m_currentChannel = 0;
        m_currentBank = 0;
        CRadioView::OnUpdate(pSender, lHint, pHint);
        return;
    }
    // The base view sees an object edit only when SendLiveCommands returns false, which happens
    // only for a bank trunking edit without a document group.
    if (!SendLiveCommands(static_cast<UINT>(lHint), *object)) {
        CRadioView::OnUpdate(pSender, lHint, pHint);
    }
}

bool CTrunkTrackerView::SendLiveCommands(UINT hint, Object& object) {
    switch (object.kind()) {
    case Kind::Channel:
    case Kind::StandaloneChannel:
        SendRaw(ChannelCommand(hint, static_cast<Chan&>(object)));
        return true;
    case Kind::UserIdEntry:
        SendRaw(IdEntryCommand(hint, static_cast<UserIdEntry&>(object)));
        return true;
    case Kind::SearchRange:
        SendRaw(RangeCommand(hint, static_cast<Range&>(object)));
        return true;
    case Kind::Bank:
        return SendBankCommands(hint, static_cast<Bank&>(object));
    default:
        // Other kinds of object are treated as handled: nothing is sent and the base update is
        // skipped.
        return true;
    }
}

void CTrunkTrackerView::SendRaw(const CString& text) {
    // An empty command, such as one for an unhandled hint, is not sent.
    if (m_rig && !text.IsEmpty()) {
        m_rig->RawCommand(text);
    }
}

CString CTrunkTrackerView::ChannelCommand(UINT hint, Chan& channel) {
    const parm& record = channel.record();
    // Every channel command except BA, TA and PC first selects the channel with "MA" and this
    // number.
    const unsigned number = CommandMemory(record.get(parm::kMemoryChannel));
    CString text;
    switch (hint) {
    case kHintFrequency:
    case kHintFrequencyEntered: {
        const std::uint32_t hz = record.get(parm::kFrequency);
        const bool trunked =
            (record.get(parm::Channel::kTrunkWord) & parm::Channel::kTrunkFrequency) != 0;
        // The frequency goes out in units of 100 Hz over eight digits. Example: channel 5 at
        // 851,012,500 Hz with the trunk bit set yields "PM005T08510125".
        text.Format("MA%03u\rST %s\rPM%03u%c%08u\r", number, codec::StepText(hz), number,
                    trunked ? 'T' : ' ', hz / 100);
        break;
    }
    case kHintTone:
        // When the tone option has the L-suffix flag, an 'L' is appended to the tone index.
        text.Format((record.get(parm::Channel::kToneOption) & parm::Channel::kToneOptionSuffixL)
                        ? "MA%03u\rCS%03uL\r"
                        : "MA%03u\rCS%03u\r",
                    number,
                    codec::ToneIndex(record.get(parm::Channel::kTone),
                                     record.get(parm::Channel::kSquelchKind)));
        break;
    case kHintMode:
        text.Format("MA%03u\r%s", number, ChannelMode(record.get(parm::kMode)));
        break;
    case kHintAttenuator:
        text.Format("MA%03u\rAT%c\r", number, OnOff(record.get(parm::Channel::kAttenuator) != 0));
        break;
    case kHintDelay:
        text.Format("MA%03u\r%s", number, ChannelDelay(record.get(parm::Channel::kDelay)));
        break;
    case kHintLockOut:
        text.Format("MA%03u\rLO%c\r", number, OnOff(channel.lockOut() != 0));
        break;
    case kHintSwitch:
        text.Format("MA%03u\rAR%c\r", number, OnOff(record.get(parm::Channel::kMarker) != 0));
        break;
    case kHintStep:
        text.Format("MA%03u\r%s", number, codec::StepCommand(record.get(parm::kStep)).c_str());
        break;
    case kHintBankAssign:
        text.Format(
            "BA%c C %03u\r",
            OnOff((record.get(parm::Channel::kFlags) & parm::Channel::kFlagBankAssign) != 0),
            number);
        break;
    case kHintName:
        // The name is padded or cut to exactly 16 characters.
        text = codec::Printf("TA C %03u %-16.16s\r", number, ChannelName(channel)).c_str();
        break;
    case kHintPriority: {
        Group* group = DocumentGroup();
        const Bank* bank = scan_locate_bank(&channel);
        // The priority line is built only when a group exists, the channel lies in a bank, and
        // that bank is in the settings record; otherwise the text stays empty and nothing is sent.
        if (group && bank && RadioSettingsRecord::HasBank(bank->number)) {
            const RadioSettingsRecord settings = RadioSettingsRecord::Fetch(group->records());
            text.Format("PC %c%03u\r", Letter(bank->number),
                        CommandMemory(settings.PriorityChannel(bank->number)));
        }
        break;
    }
    default:
        break;
    }
    return text;
}

CString CTrunkTrackerView::IdEntryCommand(UINT hint, UserIdEntry& entry) {
    auto* bank = dynamic_cast<Bank*>(entry.parent());
    // An entry that does not belong to a bank produces no command.
    if (!bank) {
        return {};
    }
    const auto& entries = bank->userIds();
    const auto at = std::find_if(entries.begin(), entries.end(),
                                 [&entry](const auto& e) { return e.get() == &entry; });
    const auto k = static_cast<unsigned>(at - entries.begin());
    const char idBank = Letter(bank->number);
    // The entry's position in its bank determines the group letter and digit used in its commands.
    const codec::UserIdSlot slot = codec::UserIdSlotAt(k);
    const char group = slot.letter;
    const unsigned digit = slot.digit;
    CString text;
    switch (hint) {
    case kHintTone:
        text.Format("TG %c %c%u %s\r", idBank, group, digit,
                    codec::IdText(entry.id(), *bank).c_str());
        break;
    case kHintSwitch:
        // The radio option is set by walking the menu with keys. The walk uses the last digit of
        // the bank number, the ten-entry group (k / 10 + 1) % 10, the slot digit, and 1 or 2 for
        // the option. Example: bank 12 with k = 23 sends 2, then 3.
        text.Format("KEY11\rKEY02 3\rKEY02 %u\rKEY02 5\rKEY02 %u\rKEY03\rKEY02 %u\rKEY04\r"
                    "KEY02 3\rKEY02 %u\rKEY04\rKEY01\r",
                    bank->number % 10u, (k / 10 + 1) % 10, digit,
                    entry.optionByte(UserIdEntry::kOptionRadio) != 0 ? 1u : 2u);
        break;
    case kHintBankAssign:
        text.Format("BA%c I %c %c%u\r", OnOff((entry.options() & UserIdEntry::kOptionBa) != 0),
                    idBank, group, digit);
        break;
    case kHintName:
        text = codec::Printf("TA I %c %c%u %-16.16s\r", idBank, group, digit, entry.name()).c_str();
        break;
    default:
        break;
    }
    return text;
}

CString CTrunkTrackerView::RangeCommand(UINT hint, Range& range) {
    const unsigned number = range.number();
    const char letter = Letter(number);
    CString text;
    switch (hint) {
    case kHintMode:
        // Like the step edit below, this walks the menu with the range number's last digit and
        // then the chosen item.
        text.Format("KEY11\rKEY02 4\rKEY02 1\rKEY02 %u\rKEY02 3\rKEY02 %u\rKEY01\r", number % 10,
                    RangeModeItem(range.record().get(parm::kMode)));
        break;
    case kHintStep:
        text.Format("KEY11\rKEY02 4\rKEY02 1\rKEY02 %u\rKEY02 2\rKEY02 %u\rKEY01\r", number % 10,
                    RangeStepItem(range.step()));
        break;
    case kHintLowerLimit:
    case kHintUpperLimit: {
        std::uint32_t lower = range.lower();
        std::uint32_t upper = range.upper();
        // A range still being filled in is neither reordered nor sent.
        if (lower == 0 || upper == 0) {
            break;
        }
        // Reversed limits are swapped and written back, so the model also keeps lower ≤ upper.
        // Example: 160,000,000 and 150,000,000 become 150,000,000 and 160,000,000.
        if (lower > upper) {
            std::swap(lower, upper);
            range.setLimits(lower, upper, range.step());
        }
        if (hint == kHintLowerLimit) {
            text.Format("LL%08u %c\r", lower / 100, letter);
        } else {
            text.Format("LU%08u %c\r", upper / 100, letter);
        }
        break;
    }
    case kHintName:
        text = codec::Printf("TA S %c %-16.16s\r", letter, range.name()).c_str();
        break;
    default:
        break;
    }
    return text;
}

bool CTrunkTrackerView::SendBankCommands(UINT hint, Bank& bank) {
    const char letter = Letter(bank.number);
    CString text;
    switch (hint) {
    case kHintDelay:
        // The delay and option edits walk the bank menu using the bank number's last digit, then
        // the item.
        text.Format("KEY11\rKEY02 3\rKEY02 %u\rKEY02 2\rKEY02 %d\rKEY01\r", bank.number % 10u,
                    BankDelayItem(bank.delay));
        break;
    case kHintSwitch:
        text.Format("KEY11\rKEY02 3\rKEY02 %u\rKEY02 3\rKEY02 %c\rKEY01\r", bank.number % 10u,
                    bank.option != 0 ? '1' : '2');
        break;
    case kHintTrunking:
    case kHintTrunkSettings:
        // The trunking sequence needs the document group. Without one, the bank is marked changed
        // and false is returned, so OnUpdate passes the edit on to the base view.
        if (Group* group = DocumentGroup()) {
            SendTrunkSequence(bank, *group);
            return true;
        }
        bank.markChanged();
        return false;
    case kHintName:
        text = codec::Printf("TA B %c %-16.16s\r", letter, bank.name()).c_str();
        break;
    default:
        break;
    }
    SendRaw(text);
    return true;
}

void CTrunkTrackerView::SendTrunkSequence(Bank& bank, Group& group) {
    const Radio* radio = Model();
    // Banks numbered below the model's first bank have no trunking settings to send.
    if (!radio || bank.number < radio->organisation().firstBank) {
        return;
    }
    const char letter = Letter(bank.number);
    const bool inRecord = RadioSettingsRecord::HasBank(bank.number);
    const RadioSettingsRecord settings = RadioSettingsRecord::Fetch(group.records());
    const unsigned type = bank.trunkType;
    CString text;
    // This selects the bank's first channel. Example: first bank 1, 50 channels per bank and bank
    // 3 give (3 - 1) * 50 + 1 = 101, so "MA101".
    text.Format("MA%03u\r", (bank.number - radio->organisation().firstBank) *
                                    radio->organisation().channelsPerBank +
                                1u);
    const std::optional<std::uint8_t> command = codec::TrunkTypeCommand(
        bank.trunkType, bank.trunkFlags, codec::TypeIIPrecedence::kVhfFirst);
    CString line;
    // No command sends nothing, 0 turns trunking off, and UHF or VHF sends one band-plan line per
    // plan. Any other value becomes a "TR" line.
    if (command == 0) {
        line.Format("TBF %c\r", letter);
    } else if (command == codec::kTrunkCommandUhf || command == codec::kTrunkCommandVhf) {
        // Banks past the record's ten have no band plans to send.
        for (unsigned plan = 1; inRecord && plan <= RadioSettingsRecord::kPlans; ++plan) {
            line += codec::BandPlanLine(settings, bank.number, *command, plan).c_str();
        }
    } else if (command) {
        line.Format("TR %c %u\r", letter, static_cast<unsigned>(*command));
    }
    text += line;
    // The trunking-on line is added only for a nonzero trunk type.
    if (type != 0) {
        line.Format("TBN %c\r", letter);
        text += line;
    }
    SendRaw(text);
    if (type == kTypeI) {
        text.Empty();
        for (unsigned block = 0; block < codec::kFleetBlocks; ++block) {
            line.Format("FB %c %u %02u\r", letter, block,
                        static_cast<unsigned>(bank.fleetMap[block]));
            text += line;
        }
        SendRaw(text);
    }
    constexpr char kIrLetters[] = {'F', 'N', 'Y'};
    // The IR byte 0, 1 or 2 sends F, N or Y; a larger byte sends nothing. Types 3 and 9, and banks
    // outside the record, are skipped.
    if (type != 3 && type != 9 && inRecord) {
        const std::uint8_t ir =
            settings.Get(RadioSettingsRecord::BankByte::kIrSetting, bank.number);
        if (ir < sizeof kIrLetters) {
            line.Format("IR%c %c\r", kIrLetters[ir], letter);
            SendRaw(line);
        }
    }
    if ((type == kTypeI || type == kTypeII) && inRecord) {
        const std::uint8_t tc =
            settings.Get(RadioSettingsRecord::BankByte::kTcSetting, bank.number);
        if (tc != 0) {
            line.Format("TCN %c P%u\r", letter, static_cast<unsigned>(tc));
        } else {
            line.Format("TCF %c\r", letter);
        }
        SendRaw(line);
    }
    // Types 6 and 8 send EA on or off according to the bank's kTrunkEa flag.
    if (type == 6 || type == 8) {
        line.Format((bank.trunkFlags & Bank::kTrunkEa) ? "EAN %c\r" : "EAF %c\r", letter);
        SendRaw(line);
    }
}
