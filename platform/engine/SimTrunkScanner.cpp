/*
 * Adds trunking to the simulated receiver: ID-bank words, a bank mask, scanner keys and channel
 * switches, all shown in the status it fills. Trunk commands either act at once or queue a Delayed
 * entry. EngineStep counts that entry down and Apply carries it out, marking the bank's word as
 * changed; StatusRead then ages the new-data marks. Calls on a trunked channel get a talkgroup
 * hashed from the seed, frequency and time slot, so equal inputs repeat the same call. Lockout and
 * attenuator switches live in the simulated radio of the same name when it has ChannelSwitches,
 * else in a local map.
 */
#include "platform/engine/SimTrunkScanner.h"

#include "platform/engine/RadioSettings.h"
#include "platform/engine/sim/SimRadios.h"
#include "platform/records/EngineCommands.h"
#include "platform/win/core/Clock.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace hb::engine {

namespace {

namespace rec = hb::records;

// The low ten bits of an ID-bank word hold its groups. The bits above mark a pending change, the
// requested scan, the applied scan, and new data as shown in the status.
constexpr std::uint16_t kGroups = 0x03FF;
constexpr std::uint16_t kPending = 0x0800;
constexpr std::uint16_t kRequested = 0x1000;
constexpr std::uint16_t kScanning = 0x2000;
constexpr std::uint16_t kNewData = 0x4000;
// Its parameter is a channel, used when the tuned record names no memory channel.
constexpr std::uint8_t kRecallKey = 13;
// Scanner keys whose effect the status shows.
constexpr std::uint8_t kKeyScan = 0;
constexpr std::uint8_t kKeySearch = 2;
constexpr std::uint8_t kKeyHold = 3;
constexpr std::uint8_t kKeyResume = 4;
constexpr std::uint8_t kKeyTrunk = 6;
constexpr std::uint8_t kKeyService = 7;
constexpr std::uint8_t kKeyLockOutOn = 8;
constexpr std::uint8_t kKeyManual = 10;
constexpr std::uint8_t kKeyAttOn = 17;
constexpr std::uint8_t kKeyAttOff = 18;
constexpr std::uint8_t kKeyLockOutOff = 19;
constexpr std::uint8_t kKeyState = 20;
constexpr std::uint8_t kKeyPatrolBanks = 22;
constexpr std::uint8_t kKeyDelay = 23;
constexpr std::uint8_t kKeyMute = 24;
constexpr std::uint8_t kKeyHoldBank = 25;
constexpr std::uint8_t kHighwayPatrolType = 99;
// A raw offset into the status data, where FillStatus writes m_delay low byte first.
constexpr std::size_t kDelayWord = 1489;
constexpr std::uint8_t kScanStateHold = 1;
constexpr std::uint8_t kScanStateManual = 2;
constexpr std::uint8_t kScanStateSearch = 3;
constexpr std::uint8_t kScanStateService = 5;
constexpr std::uint8_t kScanStateScanning = 0;
constexpr std::uint8_t kScanStateTrunkScan = 17;
constexpr std::uint8_t kScanStateTrunkHold = 18;
// A changed word carries the new-data bit for this many reads.
constexpr std::uint8_t kNewDataReads = 2;
// After it is connected the scanner reports every word as new for a while, so that a program
// that has just opened learns what it holds.
constexpr std::int64_t kFirstReportMs = 3000;
// What a talkgroup list of the radio's settings may hold.
constexpr unsigned kTalkgroupListSize = 512;
// The alert tone byte while an alert talkgroup is heard; otherwise FillStatus writes 0.
constexpr std::uint8_t kAlertToneOn = 0xFF;

// The talkgroups of a list in the radio's section of the settings.
std::vector<std::uint32_t> TalkgroupList(const std::string& radio, const char* key) {
    // Called only from the constructor, so the lists are read once for each scanner.
    return FrequencyList(ReadSetting(SettingsFile(), radio.c_str(), key, kTalkgroupListSize));
}

// A fixed scramble of 64 bits: equal input gives equal output, which makes CallId repeat for the
// same seed, frequency and time slot.
std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDULL;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ULL;
    x ^= x >> 33;
    return x;
}

} // namespace

// Banks are clamped to 1..kIdBanks. Each present bank starts with all groups, requested and
// scanning, and the mask enables every bank: 3 banks give 0b111. The connect time opens the
// kFirstReportMs window.
SimTrunkScanner::SimTrunkScanner(std::string name, BandActivity activity,
                                 unsigned channelsPerSecond, std::uint8_t type,
                                 std::unique_ptr<Link> link, std::int64_t replyTimeoutMs,
                                 const rec::Organisation& organisation, std::uint64_t seed,
                                 std::vector<std::uint32_t> talkgroups)
    : SimReceiver(name, std::move(activity), channelsPerSecond, type, std::move(link),
                  replyTimeoutMs),
      m_radioName(std::move(name)), m_organisation(organisation), m_seed(seed),
      m_talkgroups(std::move(talkgroups)),
      m_digitalTalkgroups(TalkgroupList(m_radioName, "Digital")),
      m_alertTalkgroups(TalkgroupList(m_radioName, "Alert")), m_type(type),
      m_connectedMs(hb::win::NowMs()) {
    const int banks = std::clamp<int>(m_organisation.banks, 1, kIdBanks);
    m_bankMask = (1u << banks) - 1;
    for (int i = 0; i < banks; ++i) {
        m_idBanks[static_cast<std::size_t>(i)] = kGroups | kRequested | kScanning;
    }
}

// Only raw text commands are read here, and every request still goes on to SimReceiver::Handle.
Reply SimTrunkScanner::Handle(const Request& request) {
    if (request.kind != RequestKind::RawCommand || request.text == nullptr) {
        return SimReceiver::Handle(request);
    }
    // The lines also go the way every raw command goes, to the radio's memory and its replies. A
    // radio that keeps its channels' switches itself takes them there; otherwise they are kept
    // here.
    const bool keptHere = &ChannelMemory() == &m_looseSwitches;
    std::string_view text = request.text;
    while (keptHere && !text.empty()) {
        // Lines end at a carriage return. A last line without one runs to the end, and
        // remove_prefix never passes the end.
        const std::size_t end = std::min(text.find('\r'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        sim::ChannelSwitches::Switches switches = m_looseSwitches.SwitchesOf(m_textChannel);
        // MA plus three characters selects the channel for later LON, LOF, ATN and ATF lines. atoi
        // reads leading digits, so MA007 selects 7, and non-digits give 0.
        if (line.size() == 5 && line.starts_with("MA")) {
            m_textChannel =
                static_cast<std::uint16_t>(std::atoi(std::string(line.substr(2)).c_str()));
        } else if (line == "LON" || line == "LOF") {
            switches.lockOut = line == "LON" ? 1 : 0;
            m_looseSwitches.SetSwitches(m_textChannel, switches);
        } else if (line == "ATN" || line == "ATF") {
            switches.attenuator = line == "ATN" ? 1 : 0;
            m_looseSwitches.SetSwitches(m_textChannel, switches);
        }
    }
    return SimReceiver::Handle(request);
}

// The base receiver sees every trunk command first. Bank-mask and bank-mode changes wait
// kDelaySteps engine steps. Groups, keys and the priority switch act at once. Bank numbers at or
// past kIdBanks are ignored.
void SimTrunkScanner::TrunkCommand(const EngineCommandRecord& record) {
    SimReceiver::TrunkCommand(record);
    const std::uint8_t code = record.get(EngineCommandRecord::kCode);
    const std::uint16_t bank = record.get(EngineCommandRecord::kShort);
    if (code == rec::kEngineCmdBankMask) {
        m_delayed.push_back({code, 0, record.get(EngineCommandRecord::kFirst), 0, kDelaySteps});
    } else if (code == rec::kEngineCmdIdGroups && bank < kIdBanks) {
        std::uint16_t& word = m_idBanks[bank];
        word = static_cast<std::uint16_t>((word & ~kGroups) |
                                          (record.get(EngineCommandRecord::kFirst) & kGroups));
        MarkChanged(bank);
    } else if (code == rec::kEngineCmdIdBankMode && bank < kIdBanks) {
        const std::uint8_t scan = record.get(EngineCommandRecord::kSubCode);
        std::uint16_t& word = m_idBanks[bank];
        // The word shows pending at once, with the requested bit set to the new mode. The scanning
        // bit keeps its old value until Apply.
        word = static_cast<std::uint16_t>((word & ~kRequested) | kPending |
                                          (scan != 0 ? kRequested : 0));
        m_delayed.push_back({code, scan, 0, bank, kDelaySteps});
    } else if (code == rec::kEngineCmdScannerKey) {
        PressKey(record.get(EngineCommandRecord::kSubCode), bank);
    } else if (code == rec::kEngineCmdPrioritySwitch) {
        m_priority = record.get(EngineCommandRecord::kSubCode) != 0;
    }
}

// The channel is read before the key acts, so lock-out and attenuator keys change the channel
// tuned or recalled now. Scan-state keys only set what ScanState reports, trunk and delay keys
// toggle, and unlisted keys change nothing. The state, patrol-bank and mute keys count only on the
// highway-patrol type.
void SimTrunkScanner::PressKey(std::uint8_t key, std::uint16_t parameter) {
    const std::uint16_t channel = ChannelNumber();
    switch (key) {
    case kRecallKey:
        m_recalled = parameter;
        break;
    case kKeyScan:
    case kKeyResume:
        m_keyState = KeyState::Scanning;
        break;
    case kKeyHold:
    case kKeyHoldBank:
        m_keyState = KeyState::Holding;
        break;
    case kKeySearch:
        m_keyState = KeyState::Searching;
        break;
    case kKeyService:
        m_keyState = KeyState::ServiceSearch;
        break;
    case kKeyManual:
        m_keyState = KeyState::Manual;
        break;
    case kKeyTrunk:
        m_trunkKey = !m_trunkKey;
        break;
    case kKeyDelay:
        m_delay = m_delay != 0 ? 0 : 1;
        break;
    case kKeyAttOn:
    case kKeyAttOff:
    case kKeyLockOutOn:
    case kKeyLockOutOff: {
        sim::ChannelSwitches::Switches switches = ChannelMemory().SwitchesOf(channel);
        if (key == kKeyAttOn || key == kKeyAttOff) {
            switches.attenuator = key == kKeyAttOn ? 1 : 0;
        } else {
            switches.lockOut = key == kKeyLockOutOn ? 1 : 0;
        }
        ChannelMemory().SetSwitches(channel, switches);
        break;
    }
    default:
        break;
    }
    if (m_type != kHighwayPatrolType) {
        return;
    }
    if (key == kKeyState) {
        m_state = static_cast<std::uint8_t>(parameter);
    } else if (key == kKeyPatrolBanks) {
        m_patrolBanks = static_cast<std::uint8_t>(parameter);
    } else if (key == kKeyMute) {
        m_muted = m_muted != 0 ? 0 : 1;
    }
}

// Only hold reports differently on a trunked call; scanning takes the trunk-scan code there.
std::uint8_t SimTrunkScanner::ScanState(bool trunked) const {
    switch (m_keyState) {
    case KeyState::Holding:
        return trunked ? kScanStateTrunkHold : kScanStateHold;
    case KeyState::Manual:
        return kScanStateManual;
    case KeyState::Searching:
        return kScanStateSearch;
    case KeyState::ServiceSearch:
        return kScanStateService;
    case KeyState::Scanning:
        break;
    }
    // Stopping on a call is part of scanning, not a hold.
    return trunked ? kScanStateTrunkScan : kScanStateScanning;
}

// Each entry loses one step per call and is applied on reaching zero. Entries at zero are then
// erased, so each applies once. Returns whether any applied.
bool SimTrunkScanner::EngineStep() {
    bool applied = false;
    for (Delayed& command : m_delayed) {
        if (command.stepsLeft > 0 && --command.stepsLeft == 0) {
            Apply(command);
            applied = true;
        }
    }
    std::erase_if(m_delayed, [](const Delayed& command) { return command.stepsLeft == 0; });
    return applied;
}

// Each call takes one from every bank's count, so a changed word shows new data for kNewDataReads
// calls.
void SimTrunkScanner::StatusRead() {
    for (std::uint8_t& unread : m_unread) {
        if (unread > 0) {
            --unread;
        }
    }
}

// A delayed mask keeps only existing banks: with 2 banks, 0b1101 becomes 0b01. A bank mode clears
// pending and sets both scanning and requested to the chosen mode.
void SimTrunkScanner::Apply(const Delayed& command) {
    if (command.code == rec::kEngineCmdBankMask) {
        const int banks = std::clamp<int>(m_organisation.banks, 1, kIdBanks);
        m_bankMask = command.value & ((1u << banks) - 1);
        return;
    }
    std::uint16_t& word = m_idBanks[command.bank];
    word = static_cast<std::uint16_t>((word & ~(kPending | kScanning | kRequested)) |
                                      (command.subCode != 0 ? kScanning | kRequested : 0));
    MarkChanged(command.bank);
}

// The bank comes from TrunkCommand's range check or a queued command, both below kIdBanks.
void SimTrunkScanner::MarkChanged(std::size_t bank) {
    m_unread[bank] = kNewDataReads;
}

sim::ChannelSwitches::Switches
SimTrunkScanner::LooseSwitches::SwitchesOf(std::uint16_t channel) const {
    const auto known = m_channels.find(channel);
    // A channel never set reads as default switches.
    return known != m_channels.end() ? known->second : Switches{};
}

void SimTrunkScanner::LooseSwitches::SetSwitches(std::uint16_t channel, Switches switches) {
    m_channels[channel] = switches;
}

sim::ChannelSwitches& SimTrunkScanner::ChannelMemory() {
    // Looked up by name on each call, so a radio added or removed later changes where the switches
    // are kept.
    auto* radio = dynamic_cast<sim::ChannelSwitches*>(sim::FindRadio(m_radioName));
    return radio ? *radio : m_looseSwitches;
}

const sim::ChannelSwitches& SimTrunkScanner::ChannelMemory() const {
    const auto* radio = dynamic_cast<const sim::ChannelSwitches*>(sim::FindRadio(m_radioName));
    return radio ? *radio : m_looseSwitches;
}

bool SimTrunkScanner::Trunked() const {
    return (Tuned().get(Parm::Channel::kTrunkWord) & Parm::Channel::kTrunkFrequency) != 0;
}

// A trunked channel with no talkgroups configured never carries a call, so CallId stays empty.
bool SimTrunkScanner::TrunkedCall() const {
    return Trunked() && !m_talkgroups.empty();
}

// No ID off a trunked call or while nothing is heard. Within one kCallMs slot, the hash, and with
// it the talkgroup and flags, stay the same. Kind 0 in the record defaults to Motorola Type II. As
// a Type I ID, value 0x2345 gives block 1, fleet 0x34 and subfleet 1.
UserId SimTrunkScanner::CallId(std::int64_t nowMs) const {
    UserId id;
    if (!TrunkedCall() || Signal(nowMs) == 0) {
        return id;
    }
    const std::uint32_t hz = Tuned().get(Parm::kFrequency);
    const std::uint64_t hash =
        Mix(m_seed ^ (std::uint64_t{hz} << 20) ^ static_cast<std::uint64_t>(nowMs / kCallMs));
    const std::uint32_t talkgroup = m_talkgroups[hash % m_talkgroups.size()];
    const std::uint8_t kind = Tuned().get(Parm::Channel::kTrunkKind);
    id.set(UserId::kValue, talkgroup);
    id.set(UserId::kKind, kind != 0 ? kind : rec::kIdKindMotorolaTypeII);
    if (kind == rec::kIdKindMotorola) {
        // A Type I ID of size code 1: block, fleet and subfleet from the value.
        id.set(UserId::kSizeCode, 1);
        id.set(UserId::kBlock, static_cast<std::uint8_t>((talkgroup >> 13) & 7));
        id.set(UserId::kFleet, static_cast<std::uint8_t>((talkgroup >> 4) & 0x7F));
        id.set(UserId::kSubfleet, static_cast<std::uint8_t>(talkgroup & 3));
    }
    // Hash bits 16 and up pick the flag: one case in 16 gives individual, one gives emergency, the
    // rest give none.
    switch ((hash >> 16) % 16) {
    case 0:
        id.set(UserId::kFlags, UserId::kFlagIndividual);
        break;
    case 1:
        id.set(UserId::kFlags, UserId::kFlagEmergency);
        break;
    default:
        break;
    }
    return id;
}

std::uint16_t SimTrunkScanner::ChannelNumber() const {
    const std::uint16_t tuned = Tuned().get(Parm::kMemoryChannel);
    // A recalled channel stands in only while the tuned record's channel is 0.
    return m_recalled && tuned == 0 ? *m_recalled : tuned;
}

// The base status is filled first, then partly overwritten. The trunk flags start from the bank
// mask in their low bits, and searching means the channel is kNoChannel.
void SimTrunkScanner::FillStatus(DeviceStatus& status, std::int64_t nowMs) const {
    SimReceiver::FillStatus(status, nowMs);
    const std::uint16_t channel = ChannelNumber();
    const bool searching = channel == DeviceStatus::kNoChannel;
    const bool trunked = TrunkedCall();
    std::uint32_t flags = m_bankMask;
    if (trunked) {
        flags |= DeviceStatus::kTrunkTrunking;
    }
    if (!searching) {
        flags |= DeviceStatus::kTrunkNotSearching;
    }
    if (m_trunkKey) {
        flags |= DeviceStatus::kTrunkKeyOn;
    }
    if (m_priority) {
        flags |= DeviceStatus::kTrunkPriority;
    }
    const UserId id = CallId(nowMs);
    const auto heard = [&id](const std::vector<std::uint32_t>& talkgroups) {
        return id.inUse() &&
               std::ranges::find(talkgroups, id.get(UserId::kValue)) != talkgroups.end();
    };
    if (heard(m_digitalTalkgroups)) {
        flags |= DeviceStatus::kTrunkDigital;
    }
    // Held on a trunked channel, the scanner holds on the talkgroup it stopped for, between its
    // calls too.
    if (m_keyState == KeyState::Holding && trunked) {
        flags |= DeviceStatus::kTrunkIdHold;
    }
    status.set(DeviceStatus::kTrunkFlags, flags);
    status.set(DeviceStatus::kCurrentId, id);
    // While the status shows what the radio answered, the record is the answer's.
    if (!ShowsAnswer()) {
        const sim::ChannelSwitches::Switches switches = ChannelMemory().SwitchesOf(channel);
        status.set(DeviceStatus::kCurrentChannel, channel);
        status.set(rec::Within(DeviceStatus::kCurrentParm, Parm::kLockOut), switches.lockOut);
        status.set(rec::Within(DeviceStatus::kCurrentParm, Parm::Channel::kAttenuator),
                   switches.attenuator);
    }
    const std::uint16_t perBank = std::max<std::uint16_t>(m_organisation.channelsPerBank, 1);
    // With 10 channels a bank, channel 25 is bank 2. Channel 0 and searching give bank 0, and the
    // index is capped at the last ID bank.
    const int bank = channel == 0 || searching ? 0 : (channel - 1) / perBank;
    status.set(DeviceStatus::kBankIndex, static_cast<std::uint8_t>(std::min(bank, kIdBanks - 1)));
    const int banks = std::clamp<int>(m_organisation.banks, 1, kIdBanks);
    for (int i = 0; i < banks; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // A word shows new data while its read count lasts and through the first kFirstReportMs
        // after connecting.
        const bool fresh = m_unread[index] > 0 || nowMs - m_connectedMs < kFirstReportMs;
        status.set(DeviceStatus::kIdBankWords, index,
                   static_cast<std::uint16_t>(m_idBanks[index] | (fresh ? kNewData : 0)));
    }
    if (trunked) {
        // The site number is bank + 1: bank 2 shows Site 3.
        status.setText(DeviceStatus::kTextLines, 0, "Site " + std::to_string(bank + 1));
        if (id.inUse()) {
            status.setText(DeviceStatus::kTextLines, 1,
                           "TG " + std::to_string(id.get(UserId::kValue)));
        }
        status.set(DeviceStatus::kSiteChar1, static_cast<std::uint8_t>('0' + 16 + bank % 10));
        status.set(DeviceStatus::kSiteChar2, static_cast<std::uint8_t>('1'));
    }
    status.setText(DeviceStatus::kTextLines, 2, Tuned().text(Parm::kName));
    status.set(DeviceStatus::kScanStateCode, ScanState(trunked));
    // While the status shows the radio's answer, the delay bytes stay as the answer had them.
    if (!ShowsAnswer()) {
        status.data()[kDelayWord] = static_cast<std::uint8_t>(m_delay);
        status.data()[kDelayWord + 1] = static_cast<std::uint8_t>(m_delay >> 8);
    }
    if (m_type == kHighwayPatrolType) {
        status.set(DeviceStatus::kTrunkState, m_state);
        status.set(DeviceStatus::kPatrolBits, m_patrolBanks);
        status.set(DeviceStatus::kMute, m_muted);
        const bool alert = heard(m_alertTalkgroups);
        status.set(DeviceStatus::kAlert, static_cast<std::uint8_t>(alert ? 1 : 0));
        status.set(DeviceStatus::kAlertTone, static_cast<std::uint8_t>(alert ? kAlertToneOn : 0));
    }
}

} // namespace hb::engine
