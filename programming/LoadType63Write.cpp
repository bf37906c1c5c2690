// PC to Radio for the trunk-tracking scanners of types 63 to 92: the radio erased when everything
// goes to it, each chosen bank with its trunking settings, channels, IDs and ID-list tags, then the
// search ranges and the global settings of the group's settings record.
#include "platform/records/TrunkChannelWords.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Radio.h"
#include "programming/ChannelName.h"
#include "programming/CommandMemory.h"
#include "programming/Loader.h"
#include "programming/RadioSettingsRecord.h"
#include "programming/TrunkCommandCodec.h"
#include "programming/TrunkCommandCodec63.h"
#include "rig/Rig.h"

namespace {

using hb::records::TrunkSwitchLetter;

namespace codec = TrunkCommandCodec;
using hb::records::Parm;
using hb::records::UserId;
using BankByte = RadioSettingsRecord::BankByte;
using Setting = RadioSettingsRecord::Setting;

// Writes a group to the radio as numbered text commands, each sent through SendCommandsChecked
// with its own reference code or keyed into a menu through OpenMenu63, OpenTrunkOption63 and
// SendAndLeave63. DownloadType63 drives the run: it may erase, sends the opening commands, and
// hands each bank to DownloadBank63. DownloadBank63 writes the bank settings, then passes each
// channel to WriteChannel63 and each ID to WriteUserId63, then sends the tags and the bank name.
// WriteSettings63 follows with WriteSearchRange63 for each range and then the global settings.
// Every writer returns 0 on success and 1 at its first failed send. When m_erased is set, the
// writers skip lines that would only restore what an erase leaves.
constexpr std::uint32_t kEraseWaitMs = 25000;
// Trunk type value whose banks also get the fleet-map block lines in DownloadBank63.
constexpr std::uint8_t kTypeI = 1;
// Search ranges are named by the letters A to J.
constexpr unsigned kRangeLetters = 10;

// Reference codes passed with each kind of command, numbered upward from 6320 in declaration
// order, so kRefTrunkType is 6321 and every send step has its own code.
enum Ref63Write : int {
    kRefBankMemory = 6320,
    kRefTrunkType,
    kRefTrunkOn,
    kRefFleetMap,
    kRefIr,
    kRefTc,
    kRefPriority,
    kRefEa,
    kRefEndCode,
    kRefEdacsFormat,
    kRefBankOptionByte,
    kRefBankOption,
    kRefBankDelay,
    kRefIdMemory,
    kRefIdListTag,
    kRefBankName,
    kRefMemory,
    kRefStep,
    kRefLockOut,
    kRefDelay,
    kRefAttenuator,
    kRefMarker,
    kRefMode,
    kRefTone,
    kRefChannelName,
    kRefChannelBa,
    kRefIdText,
    kRefIdTag,
    kRefIdBa,
    kRefIdOption,
    kRefRangeName,
    kRefRangeLower,
    kRefRangeUpper,
    kRefRangeMode,
    kRefRangeStep,
    kRefFips,
    kRefLt,
    kRefSwitches,
    kRefCt,
    kRefChainSearch,
};

// After an erase, an entry with nothing in it is left as the erase made it.
bool ErasedId(const UserId& id) {
    // True only when both the value and the flags are zero; the ID walk in DownloadBank63 uses it
    // to skip such entries when m_erased is set.
    return id.get(UserId::kValue) == 0 && id.get(UserId::kFlags) == 0;
}

} // namespace

// Stops without sending anything if the trunk model cannot be taken, root is not a Group, or
// CheckGroup returns nonzero. Root's own change mark is cleared after the bank walk, whether the
// banks and settings succeeded or not.
void CLoader::DownloadType63(Object* root, CLoadProgressDlg* dialog) {
    if (!TakeTrunkModel63(root)) {
        return;
    }
    auto* group = dynamic_cast<Group*>(root);
    if (!group || m_radio->CheckGroup(*root) != 0) {
        return;
    }
    // The erase runs only when the settings and every one of the kBanks banks are chosen and
    // m_no_erase is off. A partial choice, such as one bank left unchecked, writes over the radio
    // without erasing, so unchosen banks keep their contents.
    const bool settings = m_bank_dialog.SettingsChosen();
    bool allBanks = true;
    for (std::size_t n = 0; n < RadioSettingsRecord::kBanks; ++n) {
        allBanks = allBanks && m_bank_dialog.BankChosen(n);
    }
    if (!m_no_erase && settings && allBanks) {
        Progress(dialog).SetCurrentItem("Erasing Radio Memory");
        // A failed erase clears root's own change mark and returns before any opening command is
        // sent.
        if (!EraseRadio(kEraseWaitMs, dialog)) {
            root->clearOwnChanged();
            return;
        }
    }
    SendOpeningCommands63(dialog);
    // A bank's own change mark is cleared only when DownloadBank63 returns 0. The settings and
    // closing commands follow only when the walk's result is 0.
    const int ended = WalkBanks63(*group, [&](Bank& bank) {
        const int result = DownloadBank63(bank, root, dialog);
        if (result == 0) {
            bank.clearOwnChanged();
        }
        return result;
    });
    if (ended == 0) {
        // Settings are written only if chosen. The closing commands are skipped when
        // WriteSettings63 fails.
        if (!settings || WriteSettings63(*group, dialog) == 0) {
            SendClosingCommands63(false, dialog);
        }
    }
    root->clearOwnChanged();
}

// Sends the search ranges first, then FIPS codes, LT, the four switches and CT, then the
// chain-search menu items on models that have them. A range's change mark is cleared only after it
// is written.
int CLoader::WriteSettings63(Group& group, CLoadProgressDlg* dialog) {
    CLoadProgressDlg& shown = Progress(dialog);
    shown.SetCurrentItem("Search Ranges");
    if (WalkSearchRanges63(group, [&](Chan& range) {
            const int result = WriteSearchRange63(range, dialog);
            if (result == 0) {
                range.clearChanged();
            }
            return result;
        }) != 0) {
        return 1;
    }
    RadioSettingsRecord record = RadioSettingsRecord::Fetch(group.records());
    shown.SetCurrentItem("Global Settings");
    // FIPS codes go only to model variant 0. Slots count from 1, so the third code goes out as "FP
    // 03 " followed by the code, padded or cut to six characters.
    if (m_model_variant == 0) {
        shown.SetItemLabel("Slot:");
        shown.SetBankText("FIPS");
        unsigned slot = 0;
        for (const std::string& code : record.FipsCodes()) {
            ++slot;
            shown.SetChannelText(codec::Printf("%02u", slot).c_str());
            shown.SetFipsCode(code.c_str());
            if (SendCommandsChecked(kRefFips, codec::Printf("FP %02u %-6.6s\r", slot, code.c_str()),
                                    dialog) != 0) {
                return 1;
            }
        }
    }
    // An LT index beyond kLtLetters sends nothing.
    if (const std::uint8_t lt = record.Get(Setting::kLt); lt < codec::kLtLetters.size()) {
        SendCommandsChecked(kRefLt, codec::Printf("LT%c\r", codec::kLtLetters[lt]), dialog);
    }
    // Each of LM, BP, EL and DS is sent as its word plus the letter TrunkSwitchLetter gives for
    // whether the stored byte is nonzero.
    for (const auto& [word, setting] :
         {std::pair{"LM", Setting::kLm}, std::pair{"BP", Setting::kBp},
          std::pair{"EL", Setting::kEl}, std::pair{"DS", Setting::kDs}}) {
        if (SendCommandsChecked(
                kRefSwitches,
                codec::Printf("%s%c\r", word, TrunkSwitchLetter(record.Get(setting) != 0)),
                dialog) != 0) {
            return 1;
        }
    }
    // The modulo wraps any stored byte onto a letter. With four letters, for example, a stored 5
    // picks index 1.
    const char ct = codec::kCtLetters[record.Get(Setting::kCt) % codec::kCtLetters.size()];
    if (SendCommandsChecked(kRefCt, codec::Printf("CT%c\r", ct), dialog) != 0) {
        return 1;
    }
    // Models without chain search end the settings here with success.
    if (!m_trunk_model->chainSearch) {
        return 0;
    }
    const auto onOff = [&](Setting option) {
        return codec::ChoiceKeys(record.Get(option) != 0 ? codec::kOn : codec::kOff);
    };
    // The stored choice counts from 0 and the menu counts from 1, so a stored 0 keys position 1. A
    // stored 9 gives 10, which fails the test below, so that item is left out.
    const unsigned choice = record.Get(Setting::kChainSearchChoice) + 1u;
    const std::array<std::optional<std::string>, 3> excursions{
        codec::ChainSearchItemKeys(codec::kChainItemOption4) + onOff(Setting::kChainSearchItem4),
        codec::ChainSearchItemKeys(codec::kChainItemOption6) + onOff(Setting::kChainSearchItem6),
        // A choice the menu cannot show is left as the radio has it.
        choice <= 9 ? std::optional(codec::ChainSearchItemKeys(codec::kChainItemChoice) +
                                    codec::ChoiceKeys(choice))
                    : std::nullopt};
    // Each item present opens the search menu afresh before its keys are sent, and the first
    // failure of either step returns 1.
    for (const auto& keys : excursions) {
        if (keys && (OpenMenu63(codec::kSearchMenuKeys, codec::kChainSearchText, kRefChainSearch,
                                dialog) != 0 ||
                     SendAndLeave63(*keys, kRefChainSearch, dialog) != 0)) {
            return 1;
        }
    }
    return 0;
}

// Fails with 1 if root is not a Group. The memory pointer is set first, then the trunk settings,
// the channels, the ID list, the tags, and finally the bank name.
int CLoader::DownloadBank63(Bank& bank, Object* root, CLoadProgressDlg* dialog) {
    auto* group = dynamic_cast<Group*>(root);
    if (!group) {
        return 1;
    }
    CLoadProgressDlg& shown = Progress(dialog);
    const unsigned number = bank.number;
    const char letter = codec::BankLetter(bank.number);
    const std::uint8_t type = bank.trunkType;
    const TrunkCommandCodec::TrunkModel63& model = *m_trunk_model;
    const auto& organisation = m_radio->organisation();
    shown.SetBank(number);
    RadioSettingsRecord record = RadioSettingsRecord::Fetch(group->records());
    // Memory offset of the bank's first channel. With firstBank 1, 50 channels per bank and bank
    // 3, it is (3-1)*50 = 100, so MA101 is sent.
    const unsigned firstMemory = (number - organisation.firstBank) * organisation.channelsPerBank;
    if (SendCommandsChecked(kRefBankMemory, codec::Printf("MA%03u\r", firstMemory + 1), dialog) !=
        0) {
        return 1;
    }
    shown.SetCurrentItem("Bank Settings");
    // TrunkTypeLines63 builds the type lines from the bank and the record. TBN is added only when
    // it reports switchOn.
    const codec::TrunkTypeLines typeLines = codec::TrunkTypeLines63(bank, record);
    for (const std::string& line : typeLines.lines) {
        if (SendCommandsChecked(kRefTrunkType, line, dialog) != 0) {
            return 1;
        }
    }
    if (typeLines.switchOn &&
        SendCommandsChecked(kRefTrunkOn, codec::Printf("TBN %c\r", letter), dialog) != 0) {
        return 1;
    }
    // Only type-I banks send their kFleetBlocks fleet-map values, each as the bank letter, the
    // block index and a two-digit value.
    if (type == kTypeI) {
        for (unsigned block = 0; block < codec::kFleetBlocks; ++block) {
            if (SendCommandsChecked(kRefFleetMap,
                                    codec::Printf("FB %c %u %02u\r", letter, block,
                                                  static_cast<unsigned>(bank.fleetMap[block])),
                                    dialog) != 0) {
                return 1;
            }
        }
    }
    // IR is sent only for types that have it and when the stored index is within kIrLetters.
    const std::uint8_t ir = record.Get(BankByte::kIrSetting, number);
    if (codec::HasIrSetting(type) && ir < codec::kIrLetters.size() &&
        SendCommandsChecked(kRefIr, codec::Printf("IR%c %c\r", codec::kIrLetters[ir], letter),
                            dialog) != 0) {
        return 1;
    }
    if (codec::IsMotorola(type)) {
        // A nonzero TC value sends TCN with that value after P, and zero sends TCF.
        const unsigned tc = record.Get(BankByte::kTcSetting, number);
        const std::string command =
            tc ? codec::Printf("TCN %c P%u\r", letter, tc) : codec::Printf("TCF %c\r", letter);
        if (SendCommandsChecked(kRefTc, command, dialog) != 0) {
            return 1;
        }
    }
    // A held priority channel of 0 means none, and no PC line is sent.
    if (const unsigned priority = record.HeldPriorityChannel(number, organisation.channelsPerBank);
        priority != 0 &&
        SendCommandsChecked(kRefPriority, codec::Printf("PC %c%03u\r", letter, priority), dialog) !=
            0) {
        return 1;
    }
    if (codec::IsEdacs(type) &&
        SendCommandsChecked(
            kRefEa,
            codec::Printf("EA%c %c\r", TrunkSwitchLetter(bank.trunkFlags & Bank::kTrunkEa), letter),
            dialog) != 0) {
        return 1;
    }
    // Builds KEY04 followed by the keys that select a one-based menu position.
    const auto choose = [&](unsigned position) { return "KEY04\r" + codec::ChoiceKeys(position); };
    // Only the low bit of the stored end code counts: a stored 3 gives (3&1)+1 = position 2.
    if (codec::IsMotorola(type) &&
        (OpenTrunkOption63(bank, codec::kEndCodeText, kRefEndCode, dialog) != 0 ||
         SendAndLeave63(choose((record.Get(BankByte::kEndCode, number) & 1u) + 1), kRefEndCode,
                        dialog) != 0)) {
        return 1;
    }
    if (codec::IsEdacs(type) &&
        (OpenTrunkOption63(bank, codec::kEdacsFormatText, kRefEdacsFormat, dialog) != 0 ||
         SendAndLeave63(
             choose(bank.trunkFlags & Bank::kTrunkEdacsFormat ? codec::kOn : codec::kOff),
             kRefEdacsFormat, dialog) != 0)) {
        return 1;
    }
    const auto onOff = [](bool on) { return codec::ChoiceKeys(on ? codec::kOn : codec::kOff); };
    // The bank option menu item exists only on models with optionMenus.
    if (model.optionMenus && SendAndLeave63(codec::BankMenuKeys(number, codec::kBankItemOption) +
                                                onOff(bank.option != 0),
                                            kRefBankOptionByte, dialog) != 0) {
        return 1;
    }
    if (codec::IsMotorola(type) &&
        SendAndLeave63(codec::BankMenuKeys(number, model.bankOptionItem) +
                           onOff(record.Get(BankByte::kBankOption, number) != 0),
                       kRefBankOption, dialog) != 0) {
        return 1;
    }
    // The delay is sent for every bank, with a menu position from BankDelayPosition that depends
    // on fullDelay.
    if (SendAndLeave63(codec::BankMenuKeys(number, codec::kBankItemDelay) +
                           codec::ChoiceKeys(codec::BankDelayPosition(bank.delay, model.fullDelay)),
                       kRefBankDelay, dialog) != 0) {
        return 1;
    }
    shown.SetItemLabel("Channel:");
    shown.SetCurrentItem("Channel Data");
    // After an erase, zero-frequency channels are skipped and count as success, though their marks
    // stay set.
    if (WalkChannels63(bank, [&](Chan& channel) {
            if (m_erased && channel.frequency() == 0) {
                return 0;
            }
            const int result = WriteChannel63(channel, dialog);
            // A channel the radio cannot hold keeps its mark: the radio does not have it.
            if (result == 0 && StorableFrequency(channel.frequency())) {
                channel.clearChanged();
            }
            return result;
        }) != 0) {
        return 1;
    }
    // The ID list is written only for trunk types that have one. The pointer first moves to the
    // bank's first channel as CommandMemory numbers it.
    if (codec::HasIdList(type)) {
        shown.SetItemLabel("ID Code:");
        shown.SetCurrentItem("ID List");
        SendCommandsChecked(
            kRefIdMemory,
            codec::Printf("MA%03u\r", CommandMemory(firstMemory + organisation.firstChannel)),
            dialog);
        // After an erase, entries that ErasedId calls blank are skipped.
        if (WalkUserIds63(bank, [&](UserIdEntry& entry, unsigned slot) {
                if (m_erased && ErasedId(entry.id())) {
                    return 0;
                }
                return WriteUserId63(entry, bank, dialog, slot);
            }) != 0) {
            return 1;
        }
    }
    // The list letter is the bank's offset from firstBank, so the third bank is 'C'. The other
    // commands use codec::BankLetter for their letter.
    const auto listLetter = static_cast<char>('A' + (number - organisation.firstBank));
    // Every one of the kTagsPerBank tags is sent, blank or not, lettered from A, and padded or cut
    // to 16 characters.
    for (unsigned entry = 0; entry < RadioSettingsRecord::kTagsPerBank; ++entry) {
        if (SendCommandsChecked(kRefIdListTag,
                                codec::Printf("TA L %c %c %-16.16s\r", listLetter,
                                              static_cast<char>('A' + entry),
                                              record.IdTag(number, entry).c_str()),
                                dialog) != 0) {
            return 1;
        }
    }
    shown.SetCurrentItem("Bank Settings");
    // The name goes last. Any failure in this bank returns 1, and its mark stays set.
    return SendCommandsChecked(kRefBankName,
                               codec::Printf("TA B %c %-16.16s\r", letter, bank.name().c_str()),
                               dialog) != 0
               ? 1
               : 0;
}

// Returns 0 without sending when the frequency is zero after an erase, or when it cannot be
// stored.
int CLoader::WriteChannel63(Chan& channel, CLoadProgressDlg* dialog) {
    const Parm record = channel.record();
    const std::uint32_t hz = record.get(Parm::kFrequency);
    if (hz == 0 && m_erased) {
        return 0;
    }
    CLoadProgressDlg& shown = Progress(dialog);
    const unsigned memory = record.get(Parm::kMemoryChannel);
    shown.SetChannel(memory);
    shown.SetName(ChannelName(channel).c_str());
    if (!StorableFrequency(hz)) {
        return 0;
    }
    // CommandMemory turns the record's memory number into the number used in the commands.
    const unsigned number = CommandMemory(memory);
    const bool trunk =
        (record.get(Parm::Channel::kTrunkWord) & Parm::Channel::kTrunkFrequency) != 0;
    // The frequency is sent in 100 Hz units with eight digits: 851012500 Hz becomes 08510125. 'T'
    // marks a trunk frequency.
    if (SendCommandsChecked(kRefMemory,
                            codec::Printf("PM%03u%c%08u\r", number, trunk ? 'T' : ' ', hz / 100),
                            dialog) != 0) {
        return 1;
    }
    // Counts every PM sent. A zero frequency with no erase sends only that PM and none of the
    // lines below.
    ++m_channels_written;
    if (hz == 0) {
        return 0;
    }
    const TrunkCommandCodec::TrunkModel63& model = *m_trunk_model;
    // After an erase a switch that is off is already so.
    const auto switchLine = [&](const char* word, bool on) {
        return m_erased && !on ? std::string()
                               : codec::Printf("%s%c\r", word, TrunkSwitchLetter(on));
    };
    const std::uint8_t mode = record.get(Parm::kMode);
    // Tones go only with modes 0 and 11, and a zero tone after an erase is not sent.
    const bool toned = (mode == 0 || mode == 11) && !(m_erased && record.tone() == 0);
    const bool assigned = (record.get(Parm::Channel::kFlags) & Parm::Channel::kFlagBankAssign) != 0;
    // The bank-assign line follows the same rule as the switches: an unassigned channel after an
    // erase sends nothing.
    const std::string bankAssign =
        m_erased && !assigned ? std::string()
                              : codec::Printf("BA%c C %03u\r", TrunkSwitchLetter(assigned), number);
    // The nine lines go in this fixed order, and empty ones are skipped. AR exists only on models
    // with optionMenus.
    const std::array<std::pair<int, std::string>, 9> lines{{
        {kRefStep, codec::StepCommand63(record.get(Parm::kStep))},
        {kRefLockOut, switchLine("LO", record.get(Parm::kLockOut) != 0)},
        {kRefDelay, codec::DelayCommand(record.get(Parm::Channel::kDelay), model.fullDelay)},
        {kRefAttenuator, switchLine("AT", record.get(Parm::Channel::kAttenuator) != 0)},
        {kRefMarker,
         model.optionMenus ? switchLine("AR", record.get(Parm::Channel::kMarker) != 0) : ""},
        {kRefMode, codec::ModeCommand(mode)},
        {kRefTone, toned ? codec::ToneCommand(record) : ""},
        {kRefChannelName, codec::Printf("TA C %03u %-16.16s\r", number, ChannelName(channel))},
        {kRefChannelBa, bankAssign},
    }};
    for (const auto& [ref, line] : lines) {
        if (!line.empty() && SendCommandsChecked(ref, line, dialog) != 0) {
            return 1;
        }
    }
    return 0;
}

// An empty ID sends only its TG line, and after an erase not even that. A non-empty ID also gets
// its tag, its BA line and, on option-menu models, its option.
int CLoader::WriteUserId63(UserIdEntry& entry, const Bank& bank, CLoadProgressDlg* dialog,
                           unsigned slot) {
    UserId& id = entry.id();
    const bool empty = codec::IsEmptyId(id);
    if (empty && m_erased) {
        return 0;
    }
    CLoadProgressDlg& shown = Progress(dialog);
    // The slot number maps to a letter and digit pair that names the ID in the TG, TA and BA
    // lines.
    const codec::UserIdSlot place = codec::UserIdSlotAt(slot);
    const char letter = codec::BankLetter(bank.number);
    shown.SetChannelText(place.Name().c_str());
    shown.SetTag(entry.tag().c_str());
    const std::string text = codec::IdText63(id, bank);
    if (SendCommandsChecked(
            kRefIdText,
            codec::Printf("TG %c %c%u %s\r", letter, place.letter, place.digit, text.c_str()),
            dialog) != 0) {
        return 1;
    }
    if (empty) {
        return 0;
    }
    if (SendCommandsChecked(kRefIdTag,
                            codec::Printf("TA I %c %c%u %-16.16s\r", letter, place.letter,
                                          place.digit, entry.tag().c_str()),
                            dialog) != 0) {
        return 1;
    }
    const bool ba = (entry.options() & UserIdEntry::kOptionBa) != 0;
    if (!(m_erased && !ba) &&
        SendCommandsChecked(kRefIdBa,
                            codec::Printf("BA%c I %c %c%u\r", TrunkSwitchLetter(ba), letter,
                                          place.letter, place.digit),
                            dialog) != 0) {
        return 1;
    }
    const bool option = entry.optionByte(UserIdEntry::kOptionRadio) != 0;
    // The option is keyed into a menu only on optionMenus models, and not when it is off after an
    // erase.
    if (!m_trunk_model->optionMenus || (m_erased && !option)) {
        return 0;
    }
    // After the choice, KEY04 and KEY07 are appended to the keys sent.
    return SendAndLeave63(codec::IdOptionKeys(bank.number, slot) +
                              codec::ChoiceKeys(option ? codec::kOn : codec::kOff) +
                              "KEY04\rKEY07\r",
                          kRefIdOption, dialog);
}

// Numbers above kRangeLetters return 0 without sending, so the caller clears the range's mark.
int CLoader::WriteSearchRange63(Chan& range, CLoadProgressDlg* dialog) {
    Parm record = range.record();
    const unsigned number = record.get(Parm::kMemoryChannel);
    if (number > kRangeLetters) {
        return 0;
    }
    CLoadProgressDlg& shown = Progress(dialog);
    const auto letter = codec::BankLetter(number);
    // The name is sent before the limits are checked, so a range with no limits still gets its
    // name.
    shown.SetBankText(codec::Printf("SR-%u", number).c_str());
    shown.SetName(range.name().c_str());
    if (SendCommandsChecked(kRefRangeName,
                            codec::Printf("TA S %c %-16.16s\r", letter, range.name().c_str()),
                            dialog) != 0) {
        return 1;
    }
    std::uint32_t lower = record.get(Parm::Channel::kLowerLimit);
    std::uint32_t upper = record.get(Parm::Channel::kUpperLimit);
    // A range without both limits is not sent, and stays as it is.
    if (lower == 0 || upper == 0) {
        return 0;
    }
    // Reversed limits are swapped and stored back through SetParm, so the range holds what is
    // sent. A lower of 470000000 and an upper of 450000000 go out as LL04500000 and LU04700000.
    if (upper < lower) {
        std::swap(lower, upper);
        record.set(Parm::Channel::kLowerLimit, lower);
        record.set(Parm::Channel::kUpperLimit, upper);
        range.SetParm(record);
    }
    if (SendCommandsChecked(kRefRangeLower, codec::Printf("LL%08u %c\r", lower / 100, letter),
                            dialog) != 0 ||
        SendCommandsChecked(kRefRangeUpper, codec::Printf("LU%08u %c\r", upper / 100, letter),
                            dialog) != 0) {
        return 1;
    }
    const TrunkCommandCodec::TrunkModel63& model = *m_trunk_model;
    // The mode is set only on chain-search models. The step is set only when the model lists range
    // steps, and its position comes from RangeStepPosition over that list.
    if (model.chainSearch &&
        (OpenMenu63(codec::kSearchMenuKeys, codec::kChainSearchText, kRefRangeMode, dialog) != 0 ||
         SendAndLeave63(codec::RangeItemKeys(number, codec::kRangeItemMode) +
                            codec::ChoiceKeys(codec::RangeModePosition(record.get(Parm::kMode))),
                        kRefRangeMode, dialog) != 0)) {
        return 1;
    }
    if (!model.rangeSteps.empty() &&
        (OpenMenu63(codec::kSearchMenuKeys, codec::kChainSearchText, kRefRangeStep, dialog) != 0 ||
         SendAndLeave63(codec::RangeItemKeys(number, codec::kRangeItemStep) +
                            codec::ChoiceKeys(codec::RangeStepPosition(record.get(Parm::kStep),
                                                                       model.rangeSteps)),
                        kRefRangeStep, dialog) != 0)) {
        return 1;
    }
    return 0;
}
