// The full refresh of the front panel from the engine and the device: following the radio's own
// front panel, the channel hold, what the audio logger records, the alarms, the status display and
// the active VFO.
#include "platform/engine/EngineApi.h"
#include "platform/records/EngineStates.h"
#include "platform/records/EngineStatus.h"
#include "platform/records/StatusCodes.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/audio/AudioLog.h"
#include "platform/tessary/model/Chan.h"
#include "platform/tessary/model/Roster.h"
#include "platform/tessary/model/ScanHelpers.h"
#include "platform/tessary/model/UserIdEntry.h"
#include "radioview/ChannelRack.h"
#include "radioview/PanelFrame.h"
#include "radioview/RadioView.h"
#include "rig/DeviceFrame.h"
#include "rig/Rig.h"

#include <algorithm>
#include <cstring>
#include <memory>

using hb::records::DeviceStatus;
using hb::records::EngineStatus;

namespace {

// The engine states in which it stands on a channel of the program.
bool OnAChannel(BYTE state) {
    // Only state 0 and the two inclusive ranges count. In any other state OnRadioStatus does no
    // roster lookup, so the entry, object and user all stay null.
    return state == 0 || (state >= hb::records::kEngineOnChannel && state <= 8) ||
           (state >= hb::records::kEngineTrunkCall && state <= 33);
}

// A null object gives handle 0. The held and alarm handles use 0 to mean "nothing", so a missing
// object compares equal to an empty slot.
std::uint32_t HandleOf(const Object* object) {
    return object ? object->handle() : 0;
}

// The longest name the audio logger takes.
constexpr std::size_t kDalText = 50;

// substr from position 0 never throws, so short text passes through unchanged. A 70-character name
// keeps only its first 50 characters.
std::string Cut(const std::string& text) {
    return text.substr(0, kDalText);
}

} // namespace

// DYNAMIC_DOWNCAST yields null when the view's document is not a CRosterDoc. Every roster lookup
// below then finds nothing.
CRosterDoc* CRadioView::ScanListDoc() const {
    return DYNAMIC_DOWNCAST(CRosterDoc, GetDocument());
}

Roster* CRadioView::TheRoster() const {
    const CRosterDoc* document = ScanListDoc();
    return document ? document->GetRoster() : nullptr;
}

// With no object there is no user. The alarm and record-field pointers are passed on to
// scan_format_user_details together with the view's roster.
Object* CRadioView::UserOf(Object* object, const hb::records::UserId& id, BYTE* alarm,
                           BYTE* recordField) const {
    if (!object) {
        return nullptr;
    }
    return scan_format_user_details(object, TheRoster(), &id, alarm, recordField);
}

// The engine status must read cleanly. The device status must read cleanly or report a lost link.
// Otherwise nothing on the panel changes. The steps then run in a fixed order. The hold is
// released before the recording decision reads it. The decision is taken before the audio log is
// fed. The status display is drawn before the link-lost text, so that text replaces the channel
// name. The device is followed last, using the buffer the display may have cleared.
LRESULT CRadioView::OnRadioStatus(WPARAM, LPARAM) {
    if (!m_frequencyDisplay.m_hWnd || (m_frame && m_frame->Closing()) || !m_rig) {
        return 0;
    }
    auto engine = std::make_unique<EngineStatus>();
    auto device = std::make_unique<DeviceStatus>();
    // A nonzero engine read ends the refresh before any flag or control is touched.
    if (m_rig->EngineStatus(engine->data()) != 0) {
        return 0;
    }
    // A radio whose link is lost still fills its status; the panel says so over the channel text.
    const std::uint16_t deviceRead = m_rig->DeviceStatus(device->data());
    if (deviceRead != 0 && deviceRead != hb::records::kStatusLinkLost) {
        return 0;
    }
    // While the radio is under local control, OnFrequencyChanged runs only when the reported
    // frequency differs from the last one. For example, 146520000 reported twice in a row triggers
    // it once.
    if (device->get(DeviceStatus::kLocalControl) != 0) {
        m_following = kOn;
        const std::uint32_t hz = device->get(DeviceStatus::kCurrentFrequency);
        if (hz != m_lastReportedHz) {
            m_lastReportedHz = hz;
            OnFrequencyChanged();
        }
    } else {
        // Resetting to 0 makes the first report of the next local session count as a change, even
        // if it repeats an earlier frequency.
        m_lastReportedHz = 0;
        m_following = 0;
    }
    // After a recall with a pending frequency change, the device's current name is zeroed in the
    // buffer. The display, audio log and FollowDevice below all see it as blank.
    if (m_frequencyChanged && m_recalled) {
        std::ranges::fill(device->view(DeviceStatus::kCurrentName), 0);
    }

    const BYTE state = engine->get(EngineStatus::kState);
    RosterEntry* entry = nullptr;
    Object* object = nullptr;
    Object* user = nullptr;
    BYTE alarm = 0;
    BYTE recordField = 0;
    if (OnAChannel(state)) {
        const std::uint32_t handle = engine->get(EngineStatus::kCurrentObject);
        if (Roster* roster = TheRoster()) {
            entry = roster->EntryOf(handle);
            object = roster->TagToObject(handle);
        }
        user = UserOf(object, engine->get(EngineStatus::kCurrentId), &alarm, &recordField);
    }
    // A held handle of 0 places no limit. For example, with held object 12 and the engine now on
    // object 15, the hold and both handles are cleared, so RecordingDecision sees no hold this
    // pass.
    if (m_channelHold && ((m_heldObject && m_heldObject != HandleOf(object)) ||
                          (m_heldUser && m_heldUser != HandleOf(user)))) {
        m_channelHold = 0;
        m_heldObject = 0;
        m_heldUser = 0;
    }
    // The entry's audio setting is read only when an entry exists; otherwise 0 is passed.
    const BYTE decision = RecordingDecision(state, entry != nullptr, entry ? entry->audio : 0,
                                            recordField, object, user);
    // The logger is touched only when the rig is open for this frame's window. A permanent rig
    // only has its record switch flipped. Any other rig gets a full record through FeedAudioLog.
    if (m_rig->IsOpenFor(WindowOf(m_frame))) {
        if (m_rig->IsPermanent()) {
            if (CAudioLog* log = m_rig->GetAudioLog()) {
                log->m_recordSwitch = decision == kDecisionRecord ? kOn : 0;
            }
        } else {
            FeedAudioLog(decision, engine->data(), device->data(), object, user);
        }
    }
    RaiseAlarm(alarm, object, user);
    UpdateStatusDisplay(engine->data(), device->data(), object, user);
    // Either source of a lost link overwrites the channel name that UpdateStatusDisplay just
    // showed.
    if (deviceRead == hb::records::kStatusLinkLost || state == hb::records::kEngineLinkLost) {
        ShowChannelName(hb::records::StatusText(hb::records::kStatusLinkLost));
    }
    FollowDevice(device->data());
    if (m_frame && m_frame->TonePanel()) {
        m_frame->TonePanel()->UpdateStatus(engine->data(), device->data());
    }
    return 0;
}

// The checks run in priority order: engine paused, no roster entry, channel hold, then the entry's
// audio setting. The first that applies decides. A recording engine that is not open for this
// window overrides all of them with kDecisionNotOpen. The result is also kept in m_recordDecision.
BYTE CRadioView::RecordingDecision(BYTE state, bool withEntry, BYTE audio, BYTE recordField,
                                   Object*& object, Object*& user) {
    const bool hold = m_channelHold != 0;
    BYTE decision = kDecisionSkip;
    if (state == hb::records::kEnginePaused) {
        decision = hold ? kDecisionRecord : kDecisionSkip;
    } else if (!withEntry) {
        // Without an entry the held handles are forgotten but the hold flag stays. The next entry
        // met while holding is adopted by the branch below.
        m_heldObject = 0;
        m_heldUser = 0;
        decision = hold ? kDecisionRecord : kDecisionSkip;
    } else if (hold) {
        // The hold adopts what it holds now.
        decision = kDecisionRecord;
        m_heldObject = HandleOf(object);
        m_heldUser = HandleOf(user);
    } else if (audio == RosterEntry::kAudioAll ||
               (audio == RosterEntry::kAudioRecordField && recordField != 0)) {
        decision = kDecisionRecord;
    }
    if (!m_rig->IsEngineOpenFor(WindowOf(m_frame))) {
        decision = kDecisionNotOpen;
    }
    m_recordDecision = decision;
    return decision;
}

// A not-open decision sends an empty record. Otherwise the fields come from one of three places:
// the active VFO in manual mode, the device's current parm while paused, or the engine with the
// object and user names.
void CRadioView::FeedAudioLog(BYTE decision, const BYTE* engineStatus, const BYTE* deviceStatus,
                              Object* object, Object* user) {
    auto rec = std::make_unique<dal>();
    if (decision != kDecisionNotOpen) {
        // The raw buffers are copied into typed records so their get accessors can be used.
        EngineStatus engine;
        DeviceStatus device;
        std::memcpy(engine.data(), engineStatus, EngineStatus::kSize);
        std::memcpy(device.data(), deviceStatus, DeviceStatus::kSize);
        if (m_manualMode) {
            const parm& vfo = m_vfos.Active();
            rec->set(dal::kFrequency, vfo.get(parm::kFrequency));
            rec->set(dal::kVoiceInversion, vfo.get(parm::kVoiceInversion));
            rec->set(dal::kUserId, device.get(DeviceStatus::kCurrentId));
            rec->setText(dal::kName1, Cut(m_vfos.ActiveInfo().str()));
            // Active VFO index 0 is labelled "Paused"; any other index n gives "VFO n".
            CString vfoName = "Paused";
            if (m_vfos.ActiveIndex() != 0) {
                vfoName.Format("VFO %u", static_cast<unsigned>(m_vfos.ActiveIndex()));
            }
            rec->setText(dal::kName2, vfoName.str());
        } else if (engine.get(EngineStatus::kState) == hb::records::kEnginePaused) {
            const parm current = device.get(DeviceStatus::kCurrentParm);
            rec->set(dal::kFrequency, current.get(parm::kFrequency));
            rec->set(dal::kVoiceInversion, current.get(parm::kVoiceInversion));
            rec->setText(dal::kName1, current.text(parm::kName));
            rec->set(dal::kUserId, device.get(DeviceStatus::kCurrentId));
        } else {
            rec->set(dal::kFrequency, engine.get(EngineStatus::kCurrentFrequency));
            if (const auto* channel = dynamic_cast<const Chan*>(object)) {
                rec->set(dal::kVoiceInversion, channel->record().get(parm::kVoiceInversion));
            }
            rec->set(dal::kUserId, engine.get(EngineStatus::kCurrentId));
            if (user) {
                rec->setText(dal::kName1, Cut(user->name()));
                // The second name is the user's description. The object's description is used only
                // when the user's description is empty and an object exists.
                rec->setText(dal::kName2,
                             Cut(!user->description().empty() || !object ? user->description()
                                                                         : object->description()));
            } else if (object) {
                rec->setText(dal::kName1, Cut(object->name()));
                rec->setText(dal::kName2, Cut(object->description()));
            }
        }
    }
    // The third argument is kOn exactly when no object was found.
    NotifyAudioLog(rec.get(), decision, object ? 0 : kOn, engineStatus, deviceStatus);
}

// An alarm fires once per object and user pair. For example, code 5 on object 7 with user 3 fires
// and is remembered; the same pair on the next refresh stays silent. A zero code on a different
// object clears the memory, so 7 and 3 can alarm again later. A zero code while still on object 7
// keeps it.
void CRadioView::RaiseAlarm(BYTE code, Object* object, Object* user) {
    const std::uint32_t objectHandle = HandleOf(object);
    const std::uint32_t userHandle = HandleOf(user);
    if (code != 0 && object && (objectHandle != m_alarmObject || userHandle != m_alarmUser)) {
        scan_alarm(code, object->name().c_str(), object->description().c_str(),
                   user ? user->name().c_str() : nullptr,
                   user ? user->description().c_str() : nullptr);
        m_alarmObject = objectHandle;
        m_alarmUser = userHandle;
    } else if (code == 0 && objectHandle != m_alarmObject) {
        m_alarmObject = 0;
        m_alarmUser = 0;
    }
}

// When neither following nor recalled, the device status is cached only if no frequency change is
// pending, and the VFO is left alone. Otherwise it is always cached. A current parm with frequency
// 0 stops there, after caching.
void CRadioView::FollowDevice(BYTE* deviceStatus) {
    if (!m_following && !m_recalled) {
        if (!m_frequencyChanged) {
            std::memcpy(m_cachedDeviceStatus.data(), deviceStatus, DeviceStatus::kSize);
        }
        return;
    }
    std::memcpy(m_cachedDeviceStatus.data(), deviceStatus, DeviceStatus::kSize);
    parm current = m_cachedDeviceStatus.get(DeviceStatus::kCurrentParm);
    if (current.get(parm::kFrequency) == 0) {
        return;
    }
    // The active VFO's own step is kept rather than the device's, and it is written back into the
    // cache as well.
    current.set(parm::kStep, m_vfos.Active().get(parm::kStep));
    m_cachedDeviceStatus.set(DeviceStatus::kCurrentParm, current);
    // The comparison is with the Working copy, not the Active one that is overwritten next. So the
    // controls are redrawn whenever the device differs from the working VFO.
    const bool differs = std::memcmp(current.data(), m_vfos.Working().data(), parm::kSize) != 0;
    m_vfos.Active() = current;
    if (differs) {
        UpdateControlsFromParm(&m_vfos.Active(), &m_vfos.ActiveInfo());
    }
}
