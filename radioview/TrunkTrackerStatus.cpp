// The trunk-tracker panel's status display: the current channel and bank, the name lines, the
// status line and tag, the lamps, the talkgroup on the ID display, and the recalls.
#include "platform/records/DeviceStatus.h"
#include "platform/records/EngineCommands.h"
#include "platform/records/EngineStatus.h"
#include "platform/records/TypeISizeTable.h"
#include "platform/tessary/app/BandSelect.h"
#include "platform/tessary/app/ObjectDoc.h"
#include "platform/tessary/model/Format.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/LocateBank.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/Roster.h"
#include "programming/ScanListView.h"
#include "radioview/MiniStatusWnd.h"
#include "radioview/PanelFrame.h"
#include "radioview/TrunkStatusTable.h"
#include "radioview/TrunkTrackerView.h"
#include "resources/ResourceIds.h"
#include "rig/DeviceFrame.h"
#include "rig/Rig.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

using hb::records::DeviceStatus;
using hb::records::EngineCommandRecord;
using hb::records::EngineStatus;
using hb::records::UserId;

// Turns the raw engine and device status records into what the trunk-tracker panel shows.
// UpdateStatusDisplay is the entry point: it first resolves the current channel and bank into
// m_currentChannel and m_currentBank, then fills the name lines, status line and tag, copies both
// to the mini status window, and updates the banks and the trunk lamp. UpdateControlsFromParm
// reads fresh status from the rig itself to set the lamps, keys and talkgroup display. ShowableId
// turns a user ID into display text, precision and kind lamp. The recall methods send a scanner
// key with a memory number.
constexpr std::uint8_t kEngineManual = 7;
constexpr std::uint8_t kRecallKey = 13;
constexpr std::uint8_t kTypeWithBands = 99;
constexpr std::uint32_t kFirstBankOfChannelZero = 9;
constexpr std::uint16_t kShowsChannel1000 = 1000;
constexpr std::size_t kIdDelayFlag = 1489;

// The byte buffers arrive untyped, so each reader copies exactly kSize bytes into a typed record
// and reads fields by name from the copy.
DeviceStatus DeviceOf(const BYTE* bytes) {
    DeviceStatus device;
    std::copy_n(bytes, DeviceStatus::kSize, device.data());
    return device;
}

EngineStatus EngineOf(const BYTE* bytes) {
    EngineStatus engine;
    std::copy_n(bytes, EngineStatus::kSize, engine.data());
    return engine;
}

// Controls missing from the dialog template have no window, so every write is skipped for them.
void SetLamp(CiLedRectangleX& lamp, bool on) {
    if (lamp.m_hWnd) {
        lamp.SetActive(on);
    }
}

void SetText(CiLabelX& label, LPCSTR text) {
    if (label.m_hWnd) {
        label.SetCaption(text);
    }
}

// Pads to sixteen characters and cuts at sixteen, then trims: "ABC" becomes "ABC", and a
// 20-character name keeps only its first 16.
CString Name16(const std::string& name) {
    CString text;
    text.Format("%-16.16s", name.c_str());
    text.Trim();
    return text;
}

// The site or highway code's first character as the radio means it.
char SiteDigit(std::uint8_t c) {
    // Subtracts 16 from the byte, so bytes 64 to 73 give '0' to '9'; any other byte shows as '0'.
    const int digit = static_cast<int>(c) - 16;
    return digit >= '0' && digit <= '9' ? static_cast<char>(digit) : '0';
}

} // namespace

// Channels count from 1, so with 50 channels per bank channel 50 gives (49)/50 = 0 and channel 51
// gives 1. Channel 0 is sent to index 9, which is where channel 1000 falls with 100 per bank. Zero
// channels per bank gives -1, which callers treat as no bank.
int CTrunkTrackerView::BankIndexOf(std::uint32_t channel, std::uint32_t channelsPerBank) {
    if (channel == 0) {
        return static_cast<int>(kFirstBankOfChannelZero);
    }
    return channelsPerBank == 0 ? -1 : static_cast<int>((channel - 1) / channelsPerBank);
}

// Handles are resolved through the roster on each call, so a stale or zero handle, or an object of
// another type, yields null.
Chan* CTrunkTrackerView::CurrentChannel() const {
    const Roster* roster = TheRoster();
    return roster && m_currentChannel ? dynamic_cast<Chan*>(roster->TagToObject(m_currentChannel))
                                      : nullptr;
}

Bank* CTrunkTrackerView::CurrentBank() const {
    const Roster* roster = TheRoster();
    return roster && m_currentBank ? dynamic_cast<Bank*>(roster->TagToObject(m_currentBank))
                                   : nullptr;
}

// The base display runs first in every case. The rest is skipped during replay (m_hold), without a
// hold LED or rig, or while the frame's first state byte is set. FindCurrent must run before
// ShowNameLines, which reads the channel and bank it stores, and ShowMiniNames must follow the two
// methods whose captions it copies.
void CTrunkTrackerView::UpdateStatusDisplay(const BYTE* engineStatus, BYTE* deviceStatus,
                                            Object* channel, Object* user) {
    CRadioView::UpdateStatusDisplay(engineStatus, deviceStatus, channel, user);
    if (!engineStatus || !deviceStatus || !m_rig || !m_holdLed.m_hWnd || m_hold ||
        (m_frame && m_frame->Window()->m_state[0] != 0)) {
        return;
    }
    const DeviceStatus device = DeviceOf(deviceStatus);
    if (m_signalBar.m_hWnd) {
        m_signalBar.SetPosition(device.get(DeviceStatus::kSignalLevel));
    }
    FindCurrent(engineStatus, deviceStatus, channel);
    ShowNameLines(engineStatus, deviceStatus, user);
    ShowStatusLine(engineStatus, deviceStatus);
    ShowMiniNames();
    ShowBanks(deviceStatus);
    ShowIdBanks(deviceStatus);
    ShowTrunkLamp(EngineOf(engineStatus).get(EngineStatus::kState));
}

// A channel passed in wins: a non-channel object clears the current channel and bank, and a new
// channel also takes its bank and syncs its lockout and attenuator. A channel that is already
// current is left as is, so its flags are not synced again.
void CTrunkTrackerView::FindCurrent(const BYTE* engineStatus, const BYTE* deviceStatus,
                                    Object* channel) {
    const DeviceStatus device = DeviceOf(deviceStatus);
    const bool hold = EngineOf(engineStatus).get(EngineStatus::kHold) != 0;
    const Radio* radio = Model();
    const std::uint16_t number = device.get(DeviceStatus::kCurrentChannel);
    const std::uint32_t hz = device.get(DeviceStatus::kCurrentFrequency);
    auto forget = [this] {
        m_currentChannel = 0;
        m_currentBank = 0;
    };
    if (channel) {
        auto* given = dynamic_cast<Chan*>(channel);
        if (!given) {
            forget();
        } else if (given->handle() != m_currentChannel) {
            m_currentChannel = given->handle();
            const Bank* bank = scan_locate_bank(given);
            m_currentBank = bank ? bank->handle() : 0;
            UpdateChannelFlags(given, deviceStatus);
        }
        return;
    }
    // Channels count from 1: the radio's last channel is its channel count.
    if (hold || !radio || number > radio->organisation().channels) {
        forget();
        return;
    }
    // The stored channel is kept while both frequency and memory number still match, so the bank
    // search runs only when the radio moves.
    if (const Chan* current = CurrentChannel();
        current && current->frequency() == hz &&
        current->record().get(parm::kMemoryChannel) == number) {
        return;
    }
    forget();
    // The bank is taken from the channel number, not found by search; the bank is stored even when
    // none of its members matches, leaving the channel zero.
    const int index = BankIndexOf(number, radio->organisation().channelsPerBank);
    const Group* group = DocumentGroup();
    if (index < 0 || !group || static_cast<std::size_t>(index) >= group->banks().size()) {
        return;
    }
    Bank& bank = *group->banks()[static_cast<std::size_t>(index)];
    m_currentBank = bank.handle();
    for (const auto& member : bank.members()) {
        if (member->frequency() == hz && member->record().get(parm::kMemoryChannel) == number) {
            m_currentChannel = member->handle();
            UpdateChannelFlags(member.get(), deviceStatus);
            break;
        }
    }
}

// The branches are tried in order: hold blanks all three lines, a manual VFO shows " Manually
// Tuned", scan codes 3 to 6 show the band name or the radio's own lines, 9 to 12 show Highway
// Scan, code 2 or the scanning flag blanks, and otherwise the current channel's names are shown.
void CTrunkTrackerView::ShowNameLines(const BYTE* engineStatus, const BYTE* deviceStatus,
                                      const Object* parent) {
    const EngineStatus engine = EngineOf(engineStatus);
    const DeviceStatus device = DeviceOf(deviceStatus);
    const std::uint8_t scan = device.get(DeviceStatus::kScanStateCode);
    if (engine.get(EngineStatus::kHold) != 0) {
        SetText(m_textLine1, "");
        SetText(m_textLine2, "");
        SetText(m_textLine3, "");
    } else if (engine.get(EngineStatus::kState) == kEngineManual && m_vfos.ActiveIndex() != 0) {
        SetText(m_textLine1, " Manually Tuned");
        SetText(m_textLine2, "");
        SetText(m_textLine3, "");
    } else if (scan >= 3 && scan <= 6) {
        if (m_rig->m_radio && m_rig->m_radio->RadioTypeCode() == kTypeWithBands) {
            if (m_scanningFlag) {
                SetText(m_textLine2, "");
            } else {
                const parm record = device.get(DeviceStatus::kCurrentParm);
                band found;
                if (CBandSelect::LocateBand(&record, &found)) {
                    SetText(m_textLine2, CBandSelect::BandName(found));
                }
            }
        } else {
            CiLabelX* lines[] = {&m_textLine1, &m_textLine2, &m_textLine3};
            for (std::size_t i = 0; i < 3; ++i) {
                CString text = device.text(DeviceStatus::kTextLines, i).c_str();
                text.Trim();
                SetText(*lines[i], text);
            }
        }
    } else if (scan >= 9 && scan <= 12) {
        SetText(m_textLine1, "");
        SetText(m_textLine2, m_scanningFlag ? "" : "  Highway Scan");
        SetText(m_textLine3, "");
    } else if (scan == 2 || m_scanningFlag) {
        SetText(m_textLine1, "");
        SetText(m_textLine2, "");
        SetText(m_textLine3, "");
    } else {
        const Chan* current = CurrentChannel();
        if (!current) {
            SetText(m_textLine1, "");
        } else if (!parent || parent == current) {
            SetText(m_textLine1, Name16(current->name()));
            SetText(m_textLine2, Name16(current->description()));
        } else {
            SetText(m_textLine1, Name16(parent->name()));
            SetText(m_textLine2, Name16(current->name()));
        }
        const Bank* bank = CurrentBank();
        SetText(m_textLine3, bank ? Name16(bank->name()) : CString());
    }
}

// The table row for the scan code supplies the status text; a row with no tag lets ShowChannelTag
// compute one from the live status.
void CTrunkTrackerView::ShowStatusLine(const BYTE* engineStatus, const BYTE* deviceStatus) {
    const DeviceStatus device = DeviceOf(deviceStatus);
    const std::uint8_t scan = device.get(DeviceStatus::kScanStateCode);
    const hb::radioview::TrunkStatusRow row =
        hb::radioview::TrunkStatusOf(scan, m_scanningFlag != 0);
    SetText(m_statusLine, row.status);
    if (row.tag) {
        SetText(m_channelTag, row.tag);
    } else {
        ShowChannelTag(engineStatus, deviceStatus);
    }
    SetLamp(m_lamps[kLampHold], hb::radioview::IsTrunkHoldState(scan));
}

// Precedence is hold, then the scanning flag (empty tag), then the active VFO number, then the
// site code while trunking, then the channel number. While trunking and still searching, or with a
// zero site byte, the tag is empty.
void CTrunkTrackerView::ShowChannelTag(const BYTE* engineStatus, const BYTE* deviceStatus) {
    if (!m_channelTag.m_hWnd || !engineStatus || !deviceStatus) {
        return;
    }
    const EngineStatus engine = EngineOf(engineStatus);
    const DeviceStatus device = DeviceOf(deviceStatus);
    const std::uint32_t flags = device.get(DeviceStatus::kTrunkFlags);
    CString tag;
    if (engine.get(EngineStatus::kHold) != 0) {
        tag = "HOLD";
    } else if (m_scanningFlag) {
        tag = "";
    } else if (engine.get(EngineStatus::kState) == kEngineManual && m_vfos.ActiveIndex() != 0) {
        tag.Format("VFO %u", static_cast<unsigned>(m_vfos.ActiveIndex()));
    } else if (flags & DeviceStatus::kTrunkTrunking) {
        const std::uint8_t first = device.get(DeviceStatus::kSiteChar1);
        const std::uint8_t second = device.get(DeviceStatus::kSiteChar2);
        if ((flags & DeviceStatus::kTrunkNotSearching) && first != 0 && second != 0) {
            tag.Format("%c-%c", SiteDigit(first), static_cast<char>(second));
        }
    } else if (const std::uint16_t number = device.get(DeviceStatus::kCurrentChannel);
               number != DeviceStatus::kNoChannel) {
        // Three digits with leading zeros: channel 7 shows as C007, and channel 0 shows as C1000.
        tag.Format("C%03u", number == 0 ? kShowsChannel1000 : static_cast<unsigned>(number));
    }
    m_channelTag.SetCaption(tag);
}

// Copies captions rather than recomputing them, so the mini window always matches what the panel
// lines last showed.
void CTrunkTrackerView::ShowMiniNames() {
    auto* mini = m_frame ? DYNAMIC_DOWNCAST(CMiniStatusWnd, m_frame->MiniStatus()) : nullptr;
    if (!mini) {
        return;
    }
    const CiLabelX* lines[] = {&m_textLine1, &m_textLine2, &m_textLine3};
    for (std::size_t i = 0; i < 3; ++i) {
        if (mini->panel.m_nameLines[i].m_hWnd && lines[i]->m_hWnd) {
            mini->panel.m_nameLines[i].SetCaption(lines[i]->GetCaption());
        }
    }
    if (mini->panel.m_statusLine.m_hWnd && m_statusLine.m_hWnd) {
        mini->panel.m_statusLine.SetCaption(m_statusLine.GetCaption());
    }
}

// Acts only on a change of engine state; the state is recorded even when the table answers with a
// negative value, which leaves the lamp as it was.
void CTrunkTrackerView::ShowTrunkLamp(std::uint8_t state) {
    if (state == m_lastTrunkState) {
        return;
    }
    m_lastTrunkState = state;
    if (const int lit = hb::radioview::TrunkLampOf(state); lit >= 0) {
        SetLamp(m_lamps[kLampTrunk], lit != 0);
    }
}

// Reads its own copy of both status records from the rig; a non-zero return from either read means
// no update at all.
void CTrunkTrackerView::UpdateControlsFromParm(const parm* rec, const CString* info) {
    CRadioView::UpdateControlsFromParm(rec, info);
    if (m_hold || !m_holdLed.m_hWnd || !m_rig) {
        return;
    }
    EngineStatus engine;
    DeviceStatus device;
    if (m_rig->EngineStatus(engine.data()) != 0 || m_rig->DeviceStatus(device.data()) != 0) {
        return;
    }
    const std::uint32_t flags = device.get(DeviceStatus::kTrunkFlags);
    const UserId id = device.get(DeviceStatus::kCurrentId);
    const std::uint16_t call = id.get(UserId::kFlags);
    // The search lamp is lit when the not-searching bit is clear.
    SetLamp(m_lamps[kLampTrunk], (flags & DeviceStatus::kTrunkTrunking) != 0);
    SetLamp(m_lamps[kLampSearch], (flags & DeviceStatus::kTrunkNotSearching) == 0);
    SetLamp(m_lamps[kLampActive], m_scanningFlag == 0);
    SetLamp(m_lamps[kLampPriority], (flags & DeviceStatus::kTrunkPriority) != 0);
    SetLamp(m_lamps[kLampDigital], (flags & DeviceStatus::kTrunkDigital) != 0);
    SetLamp(m_lamps[kLampIdHold], (flags & DeviceStatus::kTrunkIdHold) != 0);
    SetLamp(m_lamps[kLampICall], (call & UserId::kFlagIndividual) != 0);
    SetLamp(m_lamps[kLampEmergency], (call & UserId::kFlagEmergency) != 0);
    if (CXTPButton* trunk = Key(IDC_KEY_TRUNK)) {
        trunk->SetChecked((flags & DeviceStatus::kTrunkKeyOn) != 0);
    }
    if (CXTPButton* delay = Key(IDC_KEY_DELAY)) {
        std::uint16_t value = 0;
        // The two bytes sit at a fixed offset of the raw record; memcpy reads them whatever their
        // alignment.
        std::memcpy(&value, device.data() + kIdDelayFlag, sizeof value);
        delay->SetChecked(value != 0);
    }
    // Runs after the panel lamps are set, so the mini window copies the new states.
    if (auto* mini = m_frame ? DYNAMIC_DOWNCAST(CMiniStatusWnd, m_frame->MiniStatus()) : nullptr) {
        const std::pair<CiLedRectangleX*, CiLedRectangleX*> mirrors[] = {
            {&mini->panel.m_idHoldLamp, &m_lamps[kLampIdHold]},
            {&mini->panel.m_trunkLamp, &m_lamps[kLampTrunk]},
            {&mini->panel.m_stoppedLamp, &m_stoppedLamp},
        };
        for (const auto& [to, from] : mirrors) {
            if (to->m_hWnd && from->m_hWnd) {
                to->SetActive(from->GetActive());
            }
        }
    }
    // While the engine holds the ID, the talkgroup display and kind lamps keep their last values.
    if (engine.get(EngineStatus::kIdHold) != 0) {
        return;
    }
    if (m_scanningFlag) {
        ClearIdDisplay();
    } else {
        FormatTrunkId(id);
    }
}

// Zero precision and value blank the ID display; all six kind lamps go off.
void CTrunkTrackerView::ClearIdDisplay() {
    if (m_idDisplay.m_hWnd) {
        m_idDisplay.SetPrecision(0);
        m_idDisplay.SetValue(0);
    }
    for (Lamp lamp : {kLampPl, kLampDpl, kLampLtr, kLampEd, kLampM1, kLampM2}) {
        SetLamp(m_lamps[lamp], false);
    }
}

// ShowIdValue reads the text back with strtod, so every format here yields only digits and at most
// one point. An unknown kind leaves the ShownId as constructed.
CTrunkTrackerView::ShownId CTrunkTrackerView::ShowableId(const UserId& id, int edacsQuery) {
    const std::uint32_t value = id.get(UserId::kValue);
    const std::uint8_t kind = id.get(UserId::kKind);
    ShownId shown;
    CString& text = shown.text;
    long& decimals = shown.decimals;
    int& lamp = shown.lamp;
    auto typeII = [&] {
        // With style 2, value 16 gives 16 × 0.0625 + 800000 = "800001.0000"; otherwise the raw
        // value is printed.
        if (format_motorola_style(kAskStyle) == 2) {
            text.Format("%.4f", value * 0.0625 + 800000.0);
        } else {
            text.Format("%u", static_cast<unsigned>(value));
        }
        lamp = kLampM2;
    };
    switch (kind) {
    case hb::records::kIdKindMotorola: {
        // A size whose table row has no layout falls back to the Type II format.
        const std::uint8_t size = hb::records::TypeISizeCode(id.get(UserId::kSizeCode));
        const hb::records::TypeISize& row = hb::records::TypeISizeTable[size];
        if (!row.hasLayout()) {
            typeII();
            break;
        }
        const unsigned block = id.get(UserId::kBlock) & row.blockMask;
        const unsigned fleet = id.get(UserId::kFleet) % row.fleetModulus;
        const unsigned subfleet = id.get(UserId::kSubfleet) % row.subfleetModulus;
        // Block 2, fleet 5, subfleet 3 give "2005.3" with one decimal for size 1 and "205.03" with
        // two decimals otherwise; fleet and subfleet are first reduced by the row's moduli.
        if (size == 1) {
            text.Format("%u%03u.%u", block, fleet, subfleet);
            decimals = 1;
        } else {
            text.Format("%u%02u.%02u", block, fleet, subfleet);
            decimals = 2;
        }
        lamp = kLampM1;
        break;
    }
    case hb::records::kIdKindMotorolaTypeII:
        typeII();
        break;
    case hb::records::kIdKindLtr:
        // Bit 13, bits 8 to 12 and bits 0 to 7 become one, two and three digits: 0x2105 gives
        // "101005".
        text.Format("%u%02lu%03lu", static_cast<unsigned>((value >> 13) & 1),
                    static_cast<unsigned long>((value >> 8) & 0x1F),
                    static_cast<unsigned long>(value & 0xFF));
        lamp = kLampLtr;
        break;
    case hb::records::kIdKindCtcss:
        // The value is in tenths: 1000 gives "100.0".
        text.Format("%.1f", value * 0.1);
        decimals = 1;
        lamp = kLampPl;
        break;
    case hb::records::kIdKindDcs:
        // The low nine bits as three octal digits: 19 gives "023".
        text.Format("%03o", static_cast<unsigned>(value & 0x1FF));
        lamp = kLampDpl;
        break;
    case hb::records::kIdKindEdacs:
    case hb::records::kIdKindEdacsOther:
        if (format_edacs_style(edacsQuery) == 2) {
            // Bits 7 to 10, 3 to 6 and 0 to 2 become one digit, two digits and one digit: 410
            // gives "3.032" with three decimals.
            text.Format("%d.%02d%d", static_cast<int>((value >> 7) & 0xF),
                        static_cast<int>((value >> 3) & 0xF), static_cast<int>(value & 7));
            decimals = 3;
        } else {
            text.Format("%u", static_cast<unsigned>(value));
        }
        lamp = kLampEd;
        break;
    default:
        break;
    }
    return shown;
}

void CTrunkTrackerView::ShowIdValue(const ShownId& shown) {
    if (m_idDisplay.m_hWnd) {
        m_idDisplay.SetPrecision(shown.decimals);
        m_idDisplay.SetValue(std::strtod(shown.text, nullptr));
    }
}

// Exactly the lamp equal to the kind is lit; a kind matching none of the listed lamps turns all of
// them off.
void CTrunkTrackerView::LightKindLamp(std::initializer_list<Lamp> lamps, int lit) {
    for (Lamp kindLamp : lamps) {
        SetLamp(m_lamps[kindLamp], kindLamp == lit);
    }
}

void CTrunkTrackerView::FormatTrunkId(const UserId& id) {
    const ShownId shown = ShowableId(id, kAskStyle);
    ShowIdValue(shown);
    LightKindLamp({kLampPl, kLampDpl, kLampLtr, kLampM1, kLampM2, kLampEd}, shown.lamp);
}

// Syncs the channel's stored lockout and attenuator with what the radio reports. Nothing changes
// when both already match; otherwise a local copy of the record is edited and set back, the scan
// list row redrawn and the document marked modified.
void CTrunkTrackerView::UpdateChannelFlags(Chan* channel, const BYTE* deviceStatus) {
    if (!channel || !deviceStatus) {
        return;
    }
    const DeviceStatus device = DeviceOf(deviceStatus);
    const std::uint8_t lockOut = device.get(DeviceStatus::kCurrentLockOut);
    const std::uint8_t attenuator = device.get(DeviceStatus::kCurrentAttenuator);
    parm record = channel->record();
    if (lockOut == channel->lockOut() && attenuator == record.get(parm::Channel::kAttenuator)) {
        return;
    }
    record.set(parm::kLockOut, lockOut);
    record.set(parm::Channel::kAttenuator, attenuator);
    channel->SetParm(record);
    if (m_frame && m_frame->ScanListView()) {
        m_frame->ScanListView()->RefreshObject(channel);
    }
    if (auto* document = DYNAMIC_DOWNCAST(CObjectDoc, GetDocument())) {
        document->SetModifiedFlag(1);
    }
}

void CTrunkTrackerView::NotifyAudioLog(dal* rec, BYTE decision, BYTE channelFlag,
                                       const BYTE* engineStatus, const BYTE* deviceStatus) {
    if (engineStatus && deviceStatus) {
        const DeviceStatus device = DeviceOf(deviceStatus);
        const bool manual = EngineOf(engineStatus).get(EngineStatus::kState) == kEngineManual;
        std::array<CString, 3> lines;
        for (std::size_t i = 0; i < 3; ++i) {
            lines[i] = Name16(i == 0 && manual ? std::string(" Manually Tuned")
                                               : device.text(DeviceStatus::kTextLines, i));
        }
        // A new first line means a new channel, so the old second and third lines are dropped
        // instead of being paired with it.
        if (!lines[0].IsEmpty() && lines[0] != m_lastNames[0]) {
            m_lastNames[1].Empty();
            m_lastNames[2].Empty();
        }
        for (std::size_t i = 0; i < 3; ++i) {
            if (!lines[i].IsEmpty()) {
                m_lastNames[i] = lines[i];
            }
        }
    }
    if (rec) {
        rec->setText(dal::kName1, m_lastNames[0].str());
        rec->setText(dal::kName2, m_lastNames[1].str());
        rec->setText(dal::kName3, m_lastNames[2].str());
    }
    // A skip with a zero channel flag is passed on as a record decision; every other decision
    // passes unchanged.
    const BYTE passed = decision == kDecisionSkip && channelFlag == 0 ? kDecisionRecord : decision;
    if (m_rig) {
        m_rig->NotifyAudioLog(rec, passed);
    }
}

// Sends the recall key with the record's memory channel number, then blanks the ID display so the
// old talkgroup is not left showing.
void CTrunkTrackerView::RecallChannel(const parm* rec) {
    if (!rec) {
        return;
    }
    EngineCommandRecord record = EngineCommandRecord::Make(
        hb::records::kEngineCmdScannerKey, kRecallKey, 0, 0, rec->get(parm::kMemoryChannel));
    Send(record);
    ClearIdDisplay();
}

// Switches the logger to live even if no match is found. The first entry in bank order with the
// value wins: with 100 IDs per bank, bank index 1 entry 4 is number 105. Without a radio the
// per-bank count is 0, so the number is just the entry position plus 1.
void CTrunkTrackerView::RecallTrunkId(std::uint32_t value) {
    GoLive();
    const Group* group = DocumentGroup();
    if (!group) {
        return;
    }
    const std::size_t perBank =
        m_rig && m_rig->m_radio ? m_rig->m_radio->organisation().idsPerBank : 0;
    for (std::size_t i = 0; i < group->banks().size(); ++i) {
        const auto& entries = group->banks()[i]->userIds();
        for (std::size_t j = 0; j < entries.size(); ++j) {
            if (entries[j]->id().get(UserId::kValue) == value) {
                // The radio numbers its ID entries through all banks from 1.
                EngineCommandRecord record =
                    EngineCommandRecord::Make(hb::records::kEngineCmdScannerKey, kRecallKey, 0, 0,
                                              static_cast<std::uint16_t>(i * perBank + j + 1));
                Send(record);
                ClearIdDisplay();
                return;
            }
        }
    }
}
