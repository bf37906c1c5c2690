/*
 * A control-bar panel that binds whichever of its controls the chosen template holds and drives
 * them from the radio's status. Create sets up pictures, display colours, the S-meter scale and
 * the tuning strip, but only when a front panel is reachable through frame. After that, the front
 * panel calls UpdateStatus on each refresh to light the lamps, move the meter and level bar, and
 * show the frequency, ID and radio name. A 333 ms timer relights the VFO switches. Keys go to the
 * front panel as commands, mute buttons go to the radio window, and lamp clicks go to the radio
 * window with the rack's handle attached.
 */
#include "radioview/MiniStatusRack.h"

#include "platform/afx/Ddx.h"
#include "platform/instruments/EventIds.h"
#include "platform/records/DeviceStatus.h"
#include "platform/records/EngineStatus.h"
#include "platform/tessary/audio/AudioLog.h"
#include "platform/tessary/model/Radio.h"
#include "radioview/AppLook.h"
#include "radioview/PanelFrame.h"
#include "radioview/RadioView.h"
#include "resources/ResourceIds.h"
#include "rig/App.h"
#include "rig/DeviceFrame.h"
#include "rig/Rig.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace di = hb::instruments;

IMPLEMENT_DYNAMIC(CMiniStatusRack, CRack)

BEGIN_MESSAGE_MAP(CMiniStatusRack, CRack)
ON_WM_TIMER()
ON_COMMAND_RANGE(IDC_KEY_RESET, IDC_KEY_RESET, &CMiniStatusRack::SendToFrontPanel)
ON_COMMAND_RANGE(IDC_KEY_SCAN, IDC_KEY_SCAN, &CMiniStatusRack::SendToFrontPanel)
ON_COMMAND_RANGE(IDC_KEY_HOLD, IDC_KEY_RESUME, &CMiniStatusRack::SendToFrontPanel)
ON_COMMAND_RANGE(IDC_KEY_LOCK_OUT, IDC_KEY_LOCK_OUT, &CMiniStatusRack::SendToFrontPanel)
ON_COMMAND_RANGE(IDC_KEY_11, IDC_KEY_12, &CMiniStatusRack::SendToFrontPanel)
ON_COMMAND_RANGE(IDC_AUDIO_MUTE, IDC_AUDIO_MUTE, &CMiniStatusRack::SendToRadioWindow)
ON_COMMAND_RANGE(IDI_AUDIO_MUTE_PEERS, IDI_AUDIO_MUTE_PEERS, &CMiniStatusRack::SendToRadioWindow)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CMiniStatusRack, CRack)
ON_EVENT(CMiniStatusRack, IDC_SCANNING_LAMP, di::ledRectangle::kOnClick,
         &CMiniStatusRack::OnStartLamp)
ON_EVENT(CMiniStatusRack, IDC_STOPPED_LAMP, di::ledRectangle::kOnClick,
         &CMiniStatusRack::OnStopLamp)
ON_EVENT(CMiniStatusRack, IDC_RECORDING_LAMP, di::ledRectangle::kOnClick,
         &CMiniStatusRack::OnRecordingLamp)
ON_EVENT(CMiniStatusRack, IDC_VOLUME_KNOB, di::knob::kOnPositionChange,
         &CMiniStatusRack::OnVolumeKnob)
ON_EVENT(CMiniStatusRack, IDC_VFO_1, di::switchLed::kOnClick, &CMiniStatusRack::OnVfoLamp<0>)
ON_EVENT(CMiniStatusRack, IDC_VFO_1 + 1, di::switchLed::kOnClick, &CMiniStatusRack::OnVfoLamp<1>)
ON_EVENT(CMiniStatusRack, IDC_VFO_1 + 2, di::switchLed::kOnClick, &CMiniStatusRack::OnVfoLamp<2>)
ON_EVENT(CMiniStatusRack, IDC_VFO_1 + 3, di::switchLed::kOnClick, &CMiniStatusRack::OnVfoLamp<3>)
ON_EVENT(CMiniStatusRack, IDC_VFO_1 + 4, di::switchLed::kOnClick, &CMiniStatusRack::OnVfoLamp<4>)
END_EVENTSINK_MAP()

namespace {

using hb::records::DeviceStatus;
using hb::records::EngineStatus;
using hb::records::UserId;

// Only this template sets trunkLamp in Create.
constexpr UINT kTrunkTemplate = IDD_MINI_STATUS_TRUNK;
// Upper end of the volume knob's clamp; the lower end is 0.
constexpr double kVolumeMax = 100;
// The device's ID words, cleared while the squelch is closed unless the radio keeps its ID.
constexpr std::size_t kDeviceIdOffset = 1455;
// The meter's three section colours as COLORREF values, lowest first: green, yellow, red.
constexpr COLORREF kSectionColors[] = {0x00FF00, 0x00FFFF, 0x0000FF};
// Each section ends this many dBm below the meter's ceiling; with a ceiling of -17 the ends are
// -57, -37 and -17.
constexpr int kSectionOffsets[] = {40, 20, 0};
constexpr int kGaugeSetting = 5;
// The mute buttons are narrow: their captions close up on their icons.
constexpr int kMuteTextImageGap = -12;

struct Pictures {
    UINT button;
    UINT normal;
    UINT selected;
    UINT focus;
};
// Bitmaps for each picture button, found by button ID in SetUpPictures; a miss is not checked, so
// every button listed there needs its row here.
constexpr Pictures kPictures[] = {
    {ID_RADIO_START, 27367, 27368, 27369},    {ID_RADIO_STOP, 27370, 27371, 27372},
    {ID_RADIO_LOCK_OUT, 27373, 27375, 27374}, {ID_RADIO_TEMP_LOCK_OUT, 27376, 27378, 27377},
    {ID_RADIO_HOLD_ID, 27380, 27382, 27381},  {ID_RADIO_LOCK_OUT_ID, 27383, 27385, 27384},
};

struct KeyIcon {
    UINT key;
    UINT icon;
};
// Icons for each key, found the same way; the reset key and keys 11 and 12 use their own control
// IDs as icon IDs.
constexpr KeyIcon kKeyIcons[] = {
    {IDC_KEY_RESET, IDC_KEY_RESET},
    {IDC_KEY_HOLD, IDI_KEY_HOLD},
    {IDC_KEY_LOCK_OUT, IDI_KEY_LOCK_OUT},
    {IDC_KEY_SCAN, IDI_KEY_SCAN},
    {IDC_KEY_RESUME, IDI_KEY_RESUME},
    {IDC_KEY_11, IDC_KEY_11},
    {IDC_KEY_12, IDC_KEY_12},
};

// Floors round down and ceilings up to whole tens of dBm.
int FloorToTen(int dbm) {
    // Dividing by 10.0 lets negatives round as named: -73 floors to -80 and ceils to -70, where
    // integer division would truncate both to -70. Exact tens such as -70 stay put.
    return static_cast<int>(std::floor(dbm / 10.0)) * 10;
}
int CeilToTen(int dbm) {
    return static_cast<int>(std::ceil(dbm / 10.0)) * 10;
}

template <class Control>
bool Has(const Control& control) {
    // A control the template lacks has no window, so every use below is guarded by this test.
    return control.GetSafeHwnd() != HWND{};
}

void Light(CiLedRectangleX& lamp, bool on) {
    if (Has(lamp)) {
        lamp.SetActive(on);
    }
}

} // namespace

void CMiniStatusRack::DoDataExchange(CDataExchange* pDX) {
    const std::pair<UINT, CWnd*> controls[] = {
        {IDC_SCANNING_LAMP, &m_scanningLamp},
        {IDC_STOPPED_LAMP, &m_stoppedLamp},
        {IDC_HIT_LAMP, &m_hitLamp},
        {IDC_SIGNAL_LAMP, &m_signalLamp},
        {IDC_RECORDING_LAMP, &m_recordingLamp},
        {IDC_FREQUENCY_DISPLAY, &m_frequency},
        {IDC_TUNING_STRIP, &m_tuningStrip},
        {IDC_AUDIO_MUTE, &m_muteButton},
        {IDI_AUDIO_MUTE_PEERS, &m_mutePeersButton},
        {IDC_VU_BAR, &m_levelBar},
        {IDC_KEY_SCAN, &m_scanKey},
        {IDC_KEY_RESUME, &m_resumeKey},
        {IDC_KEY_LOCK_OUT, &m_lockOutKey},
        {IDC_KEY_HOLD, &m_holdKey},
        {IDC_KEY_11, &m_key11},
        {IDC_KEY_12, &m_key12},
        {IDC_KEY_RESET, &m_resetKey},
        {ID_RADIO_START, &m_startButton},
        {ID_RADIO_STOP, &m_stopButton},
        {ID_RADIO_LOCK_OUT, &m_lockOutButton},
        {ID_RADIO_TEMP_LOCK_OUT, &m_tempLockOutButton},
        {ID_RADIO_LOCK_OUT_ID, &m_lockOutIdButton},
        {ID_RADIO_HOLD_ID, &m_holdIdButton},
        {IDC_VOLUME_KNOB, &m_volumeKnob},
        {IDC_TRUNK_LAMP, &m_trunkLamp},
        {IDC_ID_HOLD_LAMP, &m_idHoldLamp},
        {IDC_TEXT_LINE_1, &m_nameLines[0]},
        {IDC_TEXT_LINE_2, &m_nameLines[1]},
        {IDC_TEXT_LINE_3, &m_nameLines[2]},
        {IDC_STATUS_LINE, &m_statusLine},
        {IDC_RADIO_NAME, &m_radioName},
        {IDC_S_METER, &m_sMeter},
        {IDC_MINI_ID_DISPLAY, &m_idDisplay},
    };
    for (const auto& [id, control] : controls) {
        // Only controls on the template are bound; the rest stay without a window.
        DDX_ControlIfPresent(pDX, static_cast<int>(id), *control);
    }
    for (int n = 0; n < kVfoLamps; ++n) {
        // The VFO switches take consecutive IDs from IDC_VFO_1, matching the event sink entries
        // for OnVfoLamp<0> to OnVfoLamp<4>.
        DDX_ControlIfPresent(pDX, static_cast<int>(IDC_VFO_1) + n, m_vfoLamps[n]);
    }
}

BOOL CMiniStatusRack::Create(CWnd* parent, UINT templateId, UINT style) {
    // Set before the base creates the window, and decided by the template alone.
    trunkLamp = templateId == kTrunkTemplate ? 0xFF : 0;
    if (!CRack::Create(parent, templateId, style, templateId)) {
        return FALSE;
    }
    CRadioView* panel = FrontPanel();
    if (!panel) {
        // Without a front panel the rack still exists, but it gets no pictures, colours, meter
        // scale, tuning strip or VFO timer.
        return TRUE;
    }
    SetUpPictures();
    // Segment colours are applied only when an application look exists.
    if (Look()) {
        const COLORREF foreground = App().Colors().segmentForeground;
        const COLORREF background = App().Colors().segmentBackground;
        if (Has(m_frequency)) {
            m_frequency.SetSegmentColor(foreground);
            m_frequency.SetBackGroundColor(background);
        }
        if (Has(m_idDisplay)) {
            m_idDisplay.SetIndicatorActiveColor(foreground);
            m_idDisplay.SetProperty(hb::instruments::kBackColor, background);
        }
    }
    SetUpMeter();
    if (Has(m_tuningStrip)) {
        m_tuningStrip.Init(panel, 0, 4);
    }
    if (Has(m_vfoLamps[0])) {
        // The VFO timer runs only on templates that have the first VFO switch.
        SetTimer(kVfoTimerId, kVfoTimerMs, nullptr);
    }
    return TRUE;
}

void CMiniStatusRack::SetUpPictures() {
    const std::pair<UINT, CCoolButton*> buttons[] = {
        {ID_RADIO_START, &m_startButton},      {ID_RADIO_STOP, &m_stopButton},
        {ID_RADIO_LOCK_OUT, &m_lockOutButton}, {ID_RADIO_TEMP_LOCK_OUT, &m_tempLockOutButton},
        {ID_RADIO_HOLD_ID, &m_holdIdButton},   {ID_RADIO_LOCK_OUT_ID, &m_lockOutIdButton},
    };
    for (const auto& [id, button] : buttons) {
        // Looked up before the presence test and dereferenced without a check for a miss.
        const auto* pictures = std::ranges::find(kPictures, id, &Pictures::button);
        if (Has(*button)) {
            button->LoadBitmaps(pictures->normal, pictures->selected, pictures->focus);
        }
    }
    const std::pair<UINT, CXTPButton*> keys[] = {
        {IDC_KEY_RESET, &m_resetKey},
        {IDC_KEY_HOLD, &m_holdKey},
        {IDC_KEY_LOCK_OUT, &m_lockOutKey},
        {IDC_KEY_SCAN, &m_scanKey},
        {IDC_KEY_RESUME, &m_resumeKey},
        {IDC_KEY_11, &m_key11},
        {IDC_KEY_12, &m_key12},
    };
    for (const auto& [id, key] : keys) {
        const auto* icon = std::ranges::find(kKeyIcons, id, &KeyIcon::key);
        if (Has(*key)) {
            key->SetIcon(CSize(16, 16), icon->icon);
        }
    }
    AppLook* look = Look();
    if (Has(m_muteButton)) {
        if (look) {
            look->ApplyButtonTheme(&m_muteButton, nullptr);
        }
        m_muteButton.SetIcon(CSize(16, 16), IDI_MINI_MUTE);
        m_muteButton.SetTextImageGap(kMuteTextImageGap);
    }
    if (Has(m_mutePeersButton)) {
        if (look) {
            look->ApplyStyleButtonTheme(&m_mutePeersButton, nullptr);
        }
        m_mutePeersButton.SetIcon(CSize(16, 16), IDI_MINI_MUTE_PEERS);
        m_mutePeersButton.SetTextImageGap(kMuteTextImageGap);
    }
}

void CMiniStatusRack::SetUpMeter() {
    // Either the frame or its rig may be missing, and the meter is then left unscaled.
    const CRig* rig = frame ? frame->Window()->m_rig : nullptr;
    const Radio* radio = rig ? rig->m_radio : nullptr;
    if (!Has(m_sMeter) || !radio) {
        return;
    }
    const int floor = radio->meterFloor();
    const int ceiling = radio->meterCeiling();
    // The scale widens to whole tens around the radio's range: a floor of -127 and a ceiling of
    // -17 give -130 to -10, with the needle parked at -127.
    m_sMeter.SetPositionMin(FloorToTen(floor));
    m_sMeter.SetPositionMax(CeilToTen(ceiling));
    m_sMeter.SetTickMajorCount(kGaugeSetting);
    m_sMeter.SetPosition(floor);
    m_sMeter.SetSectionCount(3);
    for (int n = 0; n < 3; ++n) {
        // Sections are numbered from 1 here, while the tables are indexed from 0.
        m_sMeter.SetSectionEnd(n + 1, ceiling - kSectionOffsets[n]);
        m_sMeter.SetSectionColor(n + 1, kSectionColors[n]);
    }
    m_sMeter.SetCaption("S - dBm");
    if (Look()) {
        m_sMeter.SetBackGroundColor(App().Colors().segmentBackground);
    }
}

CRadioView* CMiniStatusRack::FrontPanel() const {
    return frame ? frame->FrontPanel() : nullptr;
}

void CMiniStatusRack::UpdateStatus(CString, const BYTE* engineStatus, BYTE* deviceStatus, CRig* rig,
                                   BYTE audioState) {
    // Both status buffers are required; a missing rig only skips the parts that use it.
    if (!engineStatus || !deviceStatus) {
        return;
    }
    // The signal part runs first, while the device status still holds its ID words.
    ShowSignal(deviceStatus, rig);
    if (CAudioLog* log = rig ? rig->GetAudioLog() : nullptr) {
        if (Has(m_levelBar)) {
            m_levelBar.SetPosition(log->m_level);
        }
        if (Has(m_muteButton)) {
            m_muteButton.SetChecked(log->m_muted);
        }
    }
    // Audio states 2 and 4 light the recording lamp; every other state turns it off.
    Light(m_recordingLamp, audioState == 2 || audioState == 4);
    const BYTE idHold = engineStatus[EngineStatus::kIdHold.kOffset];
    Light(m_idHoldLamp, idHold != 0);
    const BYTE state = engineStatus[EngineStatus::kState.kOffset];
    // ShowState sets the scan lamps before the ID display below reads the scanning lamp.
    ShowState(state, deviceStatus);
    if (trunkLamp) {
        // States 1 to 6 and 8 to 14 turn the trunk lamp off, and 20 to 36 turn it on. Any other
        // state, 0, 7 and 15 to 19 among them, leaves the lamp as it was.
        if ((state >= 1 && state <= 6) || (state >= 8 && state <= 14)) {
            Light(m_trunkLamp, false);
        } else if (state >= 20 && state <= 36) {
            Light(m_trunkLamp, true);
        }
    }
    // While an ID is held, the display is left as it was. Otherwise the current ID is copied out
    // of the engine status and shown, and no ID is passed while the scanning lamp is lit.
    if (idHold == 0 && Has(m_idDisplay)) {
        UserId id;
        std::memcpy(id.data(), engineStatus + EngineStatus::kCurrentId.kOffset, UserId::kSize);
        m_idDisplay.ShowID(Has(m_scanningLamp) && m_scanningLamp.GetActive() ? nullptr : &id);
    }
    if (Has(m_radioName) && rig) {
        m_radioName.SetCaption(rig->m_name);
    }
}

void CMiniStatusRack::ShowSignal(const BYTE* deviceStatus, CRig* rig) {
    Radio* radio = rig ? rig->m_radio : nullptr;
    // With the squelch open, the meter shows the radio's reading of the signal-level byte.
    if (deviceStatus[DeviceStatus::kSquelchOpen.kOffset] != 0) {
        Light(m_signalLamp, true);
        if (Has(m_sMeter) && radio) {
            m_sMeter.SetPosition(
                radio->Request(deviceStatus[DeviceStatus::kSignalLevel.kOffset], 1));
        }
        return;
    }
    Light(m_signalLamp, false);
    if (Has(m_sMeter) && radio) {
        // With the squelch closed, the needle drops to the radio's floor.
        m_sMeter.SetPosition(radio->meterFloor());
    }
    const BYTE mode = deviceStatus[DeviceStatus::kModeChar.kOffset];
    // Only modes '&' and 'i' keep their ID words. In any other mode they are zeroed in the
    // caller's device status, which the const_cast allows because UpdateStatus received that
    // buffer writable.
    if (mode != '&' && mode != 'i') {
        std::memset(const_cast<BYTE*>(deviceStatus) + kDeviceIdOffset, 0, UserId::kSize);
    }
}

void CMiniStatusRack::ShowState(BYTE state, const BYTE* deviceStatus) {
    std::uint32_t deviceHz = 0;
    // Copied bytewise, so the buffer needs no alignment for the four-byte frequency.
    std::memcpy(&deviceHz, deviceStatus + DeviceStatus::kCurrentFrequency.kOffset, sizeof deviceHz);
    const auto lamps = [this](bool scanning, bool stopped, bool hit) {
        Light(m_scanningLamp, scanning);
        Light(m_stoppedLamp, stopped);
        Light(m_hitLamp, hit);
    };
    // States 0 and 7 light the stopped lamp alone and show the frequency.
    if (state == 0 || state == 7) {
        lamps(false, true, false);
        ShowFrequency(deviceHz);
    } else if ((state >= 1 && state <= 4) || (state >= 9 && state <= 14) ||
               (state >= 20 && state <= 25) || (state >= 34 && state <= 36)) {
        // Scanning states light only the scanning lamp and blank the frequency to 0.
        lamps(true, false, false);
        if (Has(m_frequency)) {
            m_frequency.SetValue(0);
        }
    } else if (state == 5 || state == 8 || state == 26) {
        // States 5, 8 and 26 put out all three lamps but still show the frequency.
        lamps(false, false, false);
        ShowFrequency(deviceHz);
    } else if (state == 6 || (state >= 27 && state <= 33)) {
        // States 6 and 27 to 33 light the hit lamp; states outside every branch, such as 15 to 19,
        // change nothing.
        lamps(false, false, true);
        ShowFrequency(deviceHz);
    }
}

void CMiniStatusRack::ShowVfoLamps() {
    const CRadioView* panel = FrontPanel();
    // The active index counts from 1. Above 5 the switches are left as they were, and at 0 none
    // matches, so all go dark.
    if (!panel || panel->m_vfos.ActiveIndex() > kVfoLamps) {
        return;
    }
    for (int n = 0; n < kVfoLamps; ++n) {
        if (Has(m_vfoLamps[n])) {
            m_vfoLamps[n].SetProperty(hb::instruments::switchLed::kActive,
                                      panel->m_vfos.ActiveIndex() == n + 1);
        }
    }
}

void CMiniStatusRack::ShowFrequency(UINT hz) {
    const CRadioView* panel = FrontPanel();
    if (!panel) {
        return;
    }
    lastFrequency = hz;
    // frame is set here, since FrontPanel returned a panel through it.
    const CRig* rig = frame->Window()->m_rig;
    const std::uint32_t features = rig && rig->m_radio ? rig->m_radio->features() : 0;
    char text[32];
    int decimals = 4;
    // Examples: 162550000 Hz on a coarse or non-HF radio gives "162.5500", its last two hertz
    // digits dropped. On an HF radio, 14230000 Hz gives "14.230000" when the front panel shows MHz
    // and "14230.000" otherwise.
    if ((features & Radio::kFeatureCoarse) || !(features & Radio::kFeatureHf)) {
        std::snprintf(text, sizeof text, "%u.%04u", hz / 1000000, (hz % 1000000) / 100);
    } else if (panel->m_mhzDisplay) {
        std::snprintf(text, sizeof text, "%u.%06u", hz / 1000000, hz % 1000000);
        decimals = 6;
    } else {
        std::snprintf(text, sizeof text, "%u.%03u", hz / 1000, hz % 1000);
        decimals = 3;
    }
    if (Has(m_frequency)) {
        m_frequency.SetPrecision(decimals);
        // Going through text means the value carries only the chosen decimals, matching the
        // precision set just before.
        m_frequency.SetValue(std::atof(text));
    }
}

void CMiniStatusRack::OnTimer(UINT_PTR nIDEvent) {
    // The timer ID is not checked, so any timer of the rack relights the VFO switches.
    CControlBar::OnTimer(nIDEvent);
    ShowVfoLamps();
}

void CMiniStatusRack::SendToFrontPanel(UINT id) {
    if (CRadioView* panel = FrontPanel()) {
        // The key arrives as a command with no control handle.
        panel->SendMessage(WM_COMMAND, id, 0);
    }
}

void CMiniStatusRack::SendToRadioWindow(UINT id) {
    if (frame && frame->Window()->GetSafeHwnd()) {
        frame->Window()->SendMessage(WM_COMMAND, id, 0);
    }
}

void CMiniStatusRack::CommandRadioWindow(UINT id) {
    if (frame && frame->Window()->GetSafeHwnd()) {
        // Unlike SendToRadioWindow, this passes the rack's own window handle in the command's
        // lParam.
        frame->Window()->SendMessage(WM_COMMAND, id, hb::win::ParamFromHwnd(m_hWnd));
    }
}

void CMiniStatusRack::OnStartLamp() {
    CommandRadioWindow(ID_RADIO_START);
}

void CMiniStatusRack::OnStopLamp() {
    CommandRadioWindow(ID_RADIO_STOP);
}

void CMiniStatusRack::OnRecordingLamp() {
    // A click on the recording lamp acts as the record key.
    CommandRadioWindow(IDC_KEY_RECORD);
}

void CMiniStatusRack::OnVolumeKnob() {
    CRig* rig = frame ? frame->Window()->m_rig : nullptr;
    CAudioLog* log = rig ? rig->GetAudioLog() : nullptr;
    if (!log || !Has(m_volumeKnob)) {
        return;
    }
    // The knob position is clamped to 0 to 100 and truncated: 57.9 sets volume 57, and -3 sets 0.
    log->Volume(static_cast<int>(std::clamp(m_volumeKnob.GetPosition(), 0.0, kVolumeMax)));
}

void CMiniStatusRack::SelectVfo(int n) {
    CRadioView* panel = FrontPanel();
    // Needs both the front panel's button for VFO n + 1 and the rack's own switch.
    if (!panel || !panel->m_vfoButtons[n].GetSafeHwnd() || !Has(m_vfoLamps[n])) {
        return;
    }
    const auto on = std::get<bool>(m_vfoLamps[n].GetProperty(hb::instruments::switchLed::kActive));
    // The VFO command toggles its button: it leaves the button, and the VFO, as the switch is.
    panel->m_vfoButtons[n].SetChecked(!on);
    // The command carries the button's own control ID, so the front panel handles it as a click of
    // that button.
    panel->SendMessage(WM_COMMAND, static_cast<WPARAM>(panel->m_vfoButtons[n].GetDlgCtrlID()), 0);
}
