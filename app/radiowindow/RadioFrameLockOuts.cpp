// The radio window's engine commands: lock-outs, the hold, the engine setting, stored IDs and the
// lock-outs of the whole scan list.
#include "app/radiowindow/RadioFrame.h"
#include "platform/afx/CCmdUI.h"
#include "platform/records/EngineCommands.h"
#include "platform/records/EngineStates.h"
#include "platform/records/EngineStatus.h"
#include "platform/tessary/app/LockMapEdit.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Roster.h"
#include "platform/tessary/model/ScanHelpers.h"
#include "platform/win/core/MessageBox.h"
#include "radioview/RadioView.h"
#include "rig/Rig.h"

#include <memory>

namespace {

using hb::records::EngineStatus;
using Kind = hb::records::ObjectKind;

// 27031 stores the ID locked out; any other ID reaching OnStoreActiveId stores it free.
constexpr UINT kStoreLockedOut = 27031;
constexpr UINT kRestoreLockOuts = 27029;
// The second word of the setting request sent after an ID is stored: this one after a locked-out
// store, kSettingStoredId after a free store that returned a positive result.
constexpr std::uint32_t kSettingLockedOutId = 0x00060000;
constexpr std::uint32_t kSettingStoredId = 0x00020000;
// Update hints given to ShareUpdate so the scan list's views can tell a locked-out store from a
// plain one.
constexpr LPARAM kHintIdLockedOut = 1018;
constexpr LPARAM kHintIdStored = 1003;
// The hit value of a restore request, where no engine hit is known.
constexpr std::uint16_t kNoHitValue = 0xFFFF;
// Full lock-out; a channel's lockOut value other than 0 and this counts as partial.
constexpr std::uint8_t kOn = 0xFF;

// The engine stands on a channel, with or without a signal.
bool OnChannel(std::uint8_t state) {
    return state == hb::records::kEngineOnChannel || state == hb::records::kEngineOnChannelActive;
}

// The engine follows a trunked call, with or without a signal.
bool InTrunkCall(std::uint8_t state) {
    return state == hb::records::kEngineTrunkCall || state == hb::records::kEngineTrunkCallActive;
}

// Each caller in this file reads the status only after EngineReady has passed.
std::unique_ptr<EngineStatus> ReadStatus(CRig& rig) {
    auto status = std::make_unique<EngineStatus>();
    rig.EngineStatus(status->data());
    return status;
}

// The request that brings the engine's copy of a channel to its stored lock-out.
class LockOutRestorer {
public:
    explicit LockOutRestorer(CRig& rig) : m_rig(rig) {}

    // Groups go down to their banks and banks to their members. Channels and standalone channels
    // use the plain lock-out codes and keep a partial lock-out. A search range at entry level uses
    // the third-kind codes and does not keep it. Other kinds send nothing.
    void Entry(Object& object) {
        switch (object.kind()) {
        case Kind::Group:
            for (const auto& bank : static_cast<Group&>(object).banks()) {
                Bank(*bank);
            }
            break;
        case Kind::Bank:
            Bank(static_cast<::Bank&>(object));
            break;
        case Kind::Channel:
        case Kind::StandaloneChannel:
            Channel(static_cast<Chan&>(object), true, hb::records::kEngineCmdLockOut,
                    hb::records::kEngineCmdFree);
            break;
        case Kind::SearchRange:
            Channel(static_cast<Chan&>(object), false, hb::records::kEngineCmdThirdKindLocked,
                    hb::records::kEngineCmdThirdKindFree);
            break;
        default:
            break;
        }
    }

private:
    // Inside a bank, search ranges are treated like channels: plain codes, partial kept.
    void Bank(::Bank& bank) {
        for (const auto& member : bank.members()) {
            const Kind kind = member->kind();
            if (hb::records::IsChannelKind(kind) || kind == Kind::SearchRange) {
                Channel(*member, true, hb::records::kEngineCmdLockOut, hb::records::kEngineCmdFree);
            }
        }
    }

    // Example: lockOut 0x40 with kFlagKeepPartial and keepPartial true returns at once. Example:
    // lockOut 0 with kFlagLockedOut set wants 0xFF, stores it, clears kFlagChangeWaiting and sends
    // lockedCode with the channel's engine and value words.
    void Channel(Chan& channel, bool keepPartial, std::uint8_t lockedCode, std::uint8_t freeCode) {
        // A value word of zero counts as locked, whatever the flag says.
        const bool locked =
            (channel.flags() & Chan::kFlagLockedOut) != 0 || channel.valueWord() == 0;
        const std::uint8_t wanted = locked ? kOn : 0;
        const std::uint8_t now = channel.lockOut();
        const bool partial = now != 0 && now != kOn;
        if (keepPartial && partial && (channel.flags() & Chan::kFlagKeepPartial) != 0) {
            return;
        }
        // Only channels whose copy differs get a request, so a second restore in a row sends
        // nothing.
        if (wanted == now) {
            return;
        }
        channel.setLockOut(wanted);
        channel.setFlags(channel.flags() & ~Chan::kFlagChangeWaiting);
        const auto record =
            EngineCommandRecord::Make(locked ? lockedCode : freeCode, 0, channel.engineWord(),
                                      channel.valueWord(), kNoHitValue);
        m_rig.EngineCommand(&record);
    }

    CRig& m_rig;
};

} // namespace

void CRadioFrame::OnLockOut() {
    if (!EngineReady()) {
        return;
    }
    // On a channel the current frequency is locked out; in a trunked call the current ID's value
    // is. Other states send nothing and give no beep.
    const auto status = ReadStatus(*m_rig);
    const std::uint8_t state = status->get(EngineStatus::kState);
    const std::uint32_t object = status->get(EngineStatus::kCurrentObject);
    const std::uint16_t hit = status->get(EngineStatus::kHitValue);
    if (OnChannel(state)) {
        SendEngine(EngineCommandRecord::Make(hb::records::kEngineCmdLockOut, 0, object,
                                             status->get(EngineStatus::kCurrentFrequency), hit));
    }
    if (InTrunkCall(state)) {
        const std::uint32_t id =
            status->get(EngineStatus::kCurrentId).get(hb::records::UserId::kValue);
        SendEngine(EngineCommandRecord::Make(hb::records::kEngineCmdLockOutId, 0, object, id, hit));
    }
}

// Only on a channel, with or without a signal; in any other state the command does nothing.
void CRadioFrame::OnTempLockOut() {
    if (!EngineReady()) {
        return;
    }
    const auto status = ReadStatus(*m_rig);
    if (OnChannel(status->get(EngineStatus::kState))) {
        SendEngine(EngineCommandRecord::Make(
            hb::records::kEngineCmdTempLockOut, 0, status->get(EngineStatus::kCurrentObject),
            status->get(EngineStatus::kCurrentFrequency), status->get(EngineStatus::kHitValue)));
    }
}

void CRadioFrame::OnToggleHold() {
    if (EngineReady() && m_frontPanel) {
        m_frontPanel->ToggleHold();
    }
}

void CRadioFrame::OnUpdateToggleHold(CCmdUI* pCmdUI) {
    // Checked for any nonzero hold, including the 0xFF that OnAudioRequest sets.
    pCmdUI->SetCheck(m_frontPanel && m_frontPanel->m_channelHold != 0 ? 1 : 0);
}

void CRadioFrame::OnToggleEngineSetting() {
    if (!EngineReady()) {
        return;
    }
    const auto status = ReadStatus(*m_rig);
    // Flips the ID hold: a nonzero kIdHold sends 0, a zero one sends 0xFF.
    const std::uint8_t subCode = status->get(EngineStatus::kIdHold) != 0 ? 0 : kOn;
    SendEngine(EngineCommandRecord::Make(hb::records::kEngineCmdFrameSetting, subCode));
}

void CRadioFrame::OnStoreActiveId(UINT nID) {
    if (!EngineReady()) {
        return;
    }
    const auto status = ReadStatus(*m_rig);
    // A stored ID needs a call, or a channel without a signal.
    const std::uint8_t state = status->get(EngineStatus::kState);
    // The states with an active signal are refused with a beep, like every state other than these
    // two.
    if (state != hb::records::kEngineTrunkCall && state != hb::records::kEngineOnChannel) {
        MessageBeep(MB_ICONASTERISK);
        return;
    }
    CRosterDoc* doc = ScanListDoc();
    Roster* roster = doc ? doc->GetRoster() : nullptr;
    if (!roster) {
        return;
    }
    Object* object = roster->TagToObject(status->get(EngineStatus::kCurrentObject));
    const bool lockedOut = nID == kStoreLockedOut;
    const hb::records::UserId id = status->get(EngineStatus::kCurrentId);
    // A negative result is a failure; a positive one asks for the setting request even when the ID
    // is stored free.
    const int result = scan_store_active_id(object, &id, roster, 0, lockedOut ? kOn : 0);
    if (result < 0) {
        MessageBeep(MB_ICONASTERISK);
        return;
    }
    doc->ShareUpdate(object, nullptr, lockedOut ? kHintIdLockedOut : kHintIdStored);
    if (lockedOut || result > 0) {
        auto record = EngineCommandRecord::Make(hb::records::kEngineCmdSetting);
        record.set(EngineCommandRecord::kSecond,
                   lockedOut ? kSettingLockedOutId : kSettingStoredId);
        SendEngine(record);
    }
    // Marking the check pending makes OnRadioStart take the recompile-and-reload path, so the
    // engine runs the changed list.
    m_check_mark = kCheckPending;
    OnRadioStart();
}

void CRadioFrame::OnRackCommand() {
    if (!EngineReady()) {
        return;
    }
    // The restore reaches the engine first, then the radio is started or resumed.
    ApplyToScanList(kRestoreLockOuts);
    OnRadioStart();
}

void CRadioFrame::ApplyToScanList(UINT) {
    CRosterDoc* doc = ScanListDoc();
    Roster* roster = doc ? doc->GetRoster() : nullptr;
    if (!roster) {
        return;
    }
    LockOutRestorer restorer(*m_rig);
    // Inactive entries, and entries without an object, are skipped.
    for (const auto& entry : roster->entries()) {
        if (entry->isActive() && entry->object()) {
            restorer.Entry(*entry->object());
        }
    }
}

bool CRadioFrame::IsRadioPanel(const CView& view) const {
    return view.IsKindOf(RUNTIME_CLASS(CRadioView));
}

// The program ID is read before the radio is paused and used both to unload the maps and to load
// them again. A failed status read returns before anything is paused.
void CRadioFrame::ShowLockOutMap(Object* range) {
    if (!m_rig) {
        return;
    }
    const auto status = std::make_unique<EngineStatus>();
    if (m_rig->EngineStatus(status->data()) != 0) {
        return;
    }
    CRosterDoc* doc = ScanListDoc();
    Roster* roster = doc ? doc->GetRoster() : nullptr;
    const std::uint32_t program = status->get(EngineStatus::kProgramId);
    if (roster) {
        roster->UnloadMaps(program);
    }
    OnRadioStop();
    // The radio stays paused until the modal editor is closed; then the maps are loaded again and
    // the radio is started.
    CLockMapEdit(range, m_rig->m_radio, doc, this).DoModal();
    if (roster) {
        roster->LoadMaps(program);
    }
    OnRadioStart();
}
