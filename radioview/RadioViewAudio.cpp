// The panel's side of the radio's audio logger: the hold switch and the LIVE/PLAY lamp, the
// recorder lamp, the logger's volume knob, the recording mark, the channel replayed while on hold,
// the meter and VU values, and the button that shows the current channel in the scan list.
#include "platform/records/DeviceStatus.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/audio/AudioLog.h"
#include "platform/tessary/audio/AudioSegment.h"
#include "platform/tessary/model/Roster.h"
#include "programming/ScanListView.h"
#include "radioview/MiniStatusWnd.h"
#include "radioview/PanelFrame.h"
#include "radioview/RadioView.h"
#include "rig/App.h"
#include "rig/DeviceFrame.h"
#include "rig/Rig.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using hb::records::DeviceStatus;
using Kind = hb::records::ObjectKind;

// Audio heard this recently shows a recording in progress.
constexpr DWORD kRecentAudioMs = 1500;
// The logger's live and paused modes.
constexpr BYTE kLive = 1;
// OnRecorderState treats every mode below this one as not held, so mode 0 and kLive both release
// the hold switch.
constexpr BYTE kPaused = 2;
// The meter report that carries the logger's volume.
constexpr int kVolumeReport = 9;
// The segment flag of a marked recording, and the mark's kind.
constexpr std::uint32_t kSegmentMarked = 0x1;
constexpr int kMarkKind = 4;

// COLORREF keeps red in the low byte and blue in the high byte, so red is 0x0000FF and blue is
// 0xFF0000.
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kYellow = 0x00FFFF;
constexpr COLORREF kBlack = 0;

struct RecorderText {
    const char* text;
    // Lit in these colours; unlit (the panel's colours) when not.
    bool lit;
    COLORREF textColor;
    COLORREF background;
};

// By recorder mode; modes above the table leave the lamp as it is.
constexpr RecorderText kRecorderTexts[] = {
    {"OFF", false, 0, 0},         {"PAUSE", false, 0, 0},         {"SAD", true, kBlue, kWhite},
    {"DSP", true, kBlue, kWhite}, {"MON", true, kYellow, kBlack}, {"REC", true, kRed, kWhite},
};
// Used while recording only if audio arrived within kRecentAudioMs. Otherwise kRecordingPaused
// shows "PAUSE" unlit.
constexpr RecorderText kRecording = {"REC", true, kRed, kWhite};
constexpr RecorderText kRecordingPaused = {"PAUSE", false, 0, 0};
constexpr RecorderText kMuted = {"MUTE", true, kYellow, kBlack};
// Same index as "MON" in the table. In this mode a held panel shows MUTE instead.
constexpr BYTE kMonitorMode = 4;

// Panel controls without a window are skipped, here and throughout, so a layout may leave any of
// them out.
void SetLed(CiLedRectangleX& led, bool on) {
    if (led.m_hWnd) {
        led.SetActive(on);
    }
}

} // namespace

// The argument is ignored and the log is fetched from the rig. The hold lamps repaint only when
// m_hold differs from what was last painted. The recorder lamp refreshes on every call.
void CRadioView::ShowAudioState(CAudioLog*) {
    if (m_hold != m_holdShown) {
        PaintHold();
        m_holdShown = m_hold;
    }
    CAudioLog* log = m_rig ? m_rig->GetAudioLog() : nullptr;
    if (m_recorderStatus.m_hWnd && log) {
        ShowRecorderStatus(*log);
    }
}

// Hold and live LEDs are always opposite. The channel and name labels, the S-meter pointer and the
// frequency segments all switch to the replay colour while held and back to the display colour
// when live.
void CRadioView::PaintHold() {
    const bool hold = m_hold != 0;
    SetLed(m_holdLed, hold);
    SetLed(m_liveLed, !hold);
    if (m_livePlayLamp.m_hWnd) {
        m_livePlayLamp.SetCaption(hold ? "PLAY" : "LIVE");
    }
    // The displays write in the style's display colour; a replay shows in the replay colour.
    const COLORREF color = hold ? App().Colors().displayReplay : App().Color(kDisplayForeground);
    for (CiLabelX* label : {&m_channelLabel, &m_nameField}) {
        if (label->m_hWnd) {
            label->SetFontColor(color);
        }
    }
    if (m_sMeter.m_hWnd) {
        m_sMeter.SetPointerColor(color);
    }
    if (m_frequencyDisplay.m_hWnd) {
        m_frequencyDisplay.SetSegmentColor(color);
    }
}

// Precedence is: an active recording, then monitor mode while held, then the mode table. For
// example, a recording whose last audio was 2000 ms ago fails the 1500 ms test and shows unlit
// "PAUSE". A mode of 6 or more matches nothing and leaves the lamp unchanged.
void CRadioView::ShowRecorderStatus(const CAudioLog& log) {
    const RecorderText* shown = nullptr;
    if (log.m_runState == CAudioLog::kRecording) {
        shown =
            GetTickCount() - log.m_lastActivity < kRecentAudioMs ? &kRecording : &kRecordingPaused;
    } else if (log.m_recorderMode == kMonitorMode && m_hold) {
        shown = &kMuted;
    } else if (log.m_recorderMode < std::size(kRecorderTexts)) {
        shown = &kRecorderTexts[log.m_recorderMode];
    }
    if (!shown) {
        return;
    }
    m_recorderStatus.SetCaption(shown->text);
    if (shown->lit) {
        m_recorderStatus.SetCaptionColor(shown->textColor);
        m_recorderStatus.SetActiveColor(shown->background);
    } else {
        // An unlit lamp gets the panel's text colour; its active colour is left as it was.
        m_recorderStatus.SetCaptionColor(App().Colors().panelText);
    }
    m_recorderStatus.SetActive(shown->lit);
}

// Modes 0 and 1 release the hold. If the panel was held, its controls are reloaded from the active
// VFO so they follow the radio again. Mode 2 engages the hold. Higher modes and a null log leave
// the hold alone, and only the display refresh runs.
void CRadioView::OnRecorderState(CAudioLog* log) {
    const BYTE mode = log ? log->GetMode() : 0;
    if (log && mode < kPaused) {
        if (m_holdSwitch.m_hWnd) {
            m_holdSwitch.SetActive(FALSE);
        }
        if (m_hold) {
            m_hold = 0;
            UpdateControlsFromParm(&m_vfos.Active(), &m_vfos.ActiveInfo());
        }
    } else if (log && mode == kPaused) {
        if (m_holdSwitch.m_hWnd) {
            m_holdSwitch.SetActive(TRUE);
        }
        m_hold = kOn;
    }
    ShowAudioState(log);
}

void CRadioView::OnAudioStateEvent(CAudioLog* log, const char*, const wlseg*) {
    ShowAudioState(log);
}

// Only while held, with a nonzero flag and a record. A record with frequency 0 clears the name
// labels and drops the meter to 0.
void CRadioView::ShowPlaybackChannel(CAudioLog*, const dal* rec, BYTE flag) {
    if (!flag || !rec || !m_hold) {
        return;
    }
    const UINT hz = rec->get(dal::kFrequency);
    FormatFrequency(hz);
    CString name;
    int level = 0;
    if (hz != 0) {
        // The stored level goes through the rig's RadioRequest before it moves the S-meter. With
        // no rig the meter reads 0.
        level = m_rig ? m_rig->RadioRequest(rec->get(dal::kLevel), 1) : 0;
        name = rec->text(dal::kName1).c_str();
    }
    if (m_sMeter.m_hWnd) {
        m_sMeter.SetPosition(level);
    }
    for (CiLabelX* label : {&m_channelLabel, &m_nameField}) {
        if (label->m_hWnd) {
            label->SetCaption(name);
        }
    }
}

// Only report kind 9 carries volume. The panel knob is not moved while the user is dragging it, so
// the logger does not pull it from under the mouse. The mini-status knob is always updated.
void CRadioView::ShowMeterValue(CAudioLog*, int kind, int value) {
    if (kind != kVolumeReport) {
        return;
    }
    if (m_volumeKnob.m_hWnd && !m_volumeDrag) {
        m_volumeKnob.SetPosition(value);
    }
    auto* mini = m_frame ? DYNAMIC_DOWNCAST(CMiniStatusWnd, m_frame->MiniStatus()) : nullptr;
    if (mini && mini->panel.m_volumeKnob.m_hWnd) {
        mini->panel.m_volumeKnob.SetPosition(value);
    }
}

void CRadioView::SetAuxMeter(CAudioLog*, int value) {
    if (m_vuBar.m_hWnd) {
        m_vuBar.SetPosition(value);
    }
}

// Releasing the switch from paused returns the logger to live. Engaging it from live asks for
// paused, and a nonzero return means the request was refused. In any other mode the hold changes
// without touching the logger.
void CRadioView::OnHoldSwitch() {
    m_hold = m_holdSwitch.GetActive() ? kOn : 0;
    CAudioLog* log = m_rig ? m_rig->GetAudioLog() : nullptr;
    if (log) {
        if (!m_hold && log->GetMode() == kPaused) {
            log->SetMode(kLive);
        } else if (m_hold && log->GetMode() == kLive && log->SetMode(kPaused) != 0) {
            // Nothing recorded to play: the panel goes on following the radio.
            MessageBeep(MB_ICONASTERISK);
            m_holdSwitch.SetActive(FALSE);
            m_hold = 0;
        }
    }
    ShowAudioState(log);
}

// The knob position is rounded, then clamped to 0..100. For example, 101.6 rounds to 102 and is
// sent as 100.
void CRadioView::OnVolumeKnobPosition() {
    CAudioLog* log = m_rig ? m_rig->GetAudioLog() : nullptr;
    if (log) {
        const long position = std::lround(m_volumeKnob.GetPosition());
        log->Volume(static_cast<int>(std::clamp(position, 0L, 100L)));
    }
}

// Set here and cleared by mouse-up or drag end; ShowMeterValue checks it.
void CRadioView::OnVolumeKnobMouseDown(short, short, long, long) {
    m_volumeDrag = kOn;
}

void CRadioView::OnVolumeKnobMouseUp(short, short, long, long) {
    m_volumeDrag = 0;
}

void CRadioView::OnVolumeKnobDragEnd() {
    m_volumeDrag = 0;
}

// Needs an open segment. The segment is flagged and saved before the mark is placed under its
// number.
void CRadioView::OnRecordingMark() {
    CAudioLog* log = m_rig ? m_rig->GetAudioLog() : nullptr;
    CAudioSegment* segment = log ? log->m_openSegment : nullptr;
    if (!segment) {
        return;
    }
    segment->m_flags |= kSegmentMarked;
    segment->Update();
    log->MarkNow(segment->m_number, kMarkKind, 0);
}

// In manual mode the object comes from the active VFO; otherwise it comes from the device's
// current object. A failed status read aborts. Only channels, standalone channels and search
// ranges are shown in the list.
void CRadioView::OnShowInScanList() {
    Roster* roster = TheRoster();
    if (!roster || !m_rig) {
        return;
    }
    std::uint32_t handle = 0;
    if (m_manualMode) {
        handle = m_vfos.Active().get(parm::kObjectHandle);
    } else {
        const auto status = std::make_unique<DeviceStatus>();
        if (m_rig->DeviceStatus(status->data()) != 0) {
            return;
        }
        handle = status->get(DeviceStatus::kCurrentObject);
    }
    Object* object = roster->TagToObject(handle);
    if (!object || !m_frame || !m_frame->ScanListView()) {
        return;
    }
    const Kind kind = object->kind();
    if (kind == Kind::Channel || kind == Kind::StandaloneChannel || kind == Kind::SearchRange) {
        m_frame->ScanListView()->GoToObject(object);
    }
}
