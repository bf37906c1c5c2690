/*
 * Drives the audio logger's rack panel. It binds the instrument controls and hands the waveform
 * driver's output and input messages to the logger's processing. It turns the panel's clicks,
 * switches, knobs and slider into logger calls, and shows what the logger reports through its
 * Update callbacks. Controls bound with DDX_ControlIfPresent are checked with Present before each
 * use, while the rest are used directly. A timer started in Create calls OnTimerTick every
 * kTimerMs, and the invert knob and switch are also written under the rack's profile section.
 */
#include "audio/AudioRack.h"

#include "audio/AudioRackRules.h"
#include "audio/LoggerControls.h"
#include "platform/afx/CDC.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/Ddx.h"
#include "platform/afx/EventSinkMap.h"
#include "platform/instruments/Dispids.h"
#include "platform/instruments/EventIds.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/win/core/Hooks.h"
#include "platform/win/gdi/Objects.h"
#include "platform/win/sys/Paths.h"
#include "resources/ResourceIds.h"
#include "rig/Rig.h"

#include <algorithm>

namespace di = hb::instruments;

IMPLEMENT_DYNAMIC(CAudioRack, CRack)

namespace {

constexpr UINT kFileName = 26014;
constexpr UINT kClock = 26019;
constexpr UINT kFrequency = 26020;
constexpr UINT kId = 26021;
constexpr UINT kStateLamp = 26023;
constexpr UINT kSignal = 26025;
constexpr UINT kIndex = 26026;
constexpr UINT kPosition = 26027;
constexpr UINT kDay = 26028;
constexpr UINT kYear = 26029;
constexpr UINT kMonth = 26030;
constexpr UINT kMode = 26011;
constexpr UINT kKindLamp = 26022;
constexpr UINT kMessage = 26017;
constexpr UINT kPositionSlider = 26012;
constexpr UINT kSkip = 26013;
constexpr UINT kMute = 26015;
constexpr UINT kChain = 26016;
constexpr UINT kIndicator = 26024;
constexpr UINT kVu = 26034;
constexpr UINT kLabel = 26036;
constexpr UINT kVolume = 26043;
constexpr UINT kInvertFrequency = 26045;
constexpr UINT kInvertMode = 26044;
constexpr UINT kSettings = 26046;
constexpr UINT kSettingsIcon = 28145;
constexpr UINT kCtlColorStatic = 6;
// The header ahead of the audio of the first segment.
constexpr std::int64_t kSegmentHeaderBytes = 281;

} // namespace

BEGIN_MESSAGE_MAP(CAudioRack, CRack)
ON_WM_TIMER()
ON_WM_CTLCOLOR()
ON_MESSAGE(MM_WOM_DONE, &CAudioRack::OnWomDone)
ON_MESSAGE(MM_WIM_DATA, &CAudioRack::OnWimData)
ON_MESSAGE(MM_WOM_CLOSE, &CAudioRack::OnWomClose)
ON_MESSAGE(MM_WIM_CLOSE, &CAudioRack::OnWimClose)
ON_COMMAND(IDC_AUDIO_REWIND, &CAudioRack::OnRewind)
ON_COMMAND(IDC_AUDIO_FORWARD, &CAudioRack::OnForward)
ON_COMMAND(IDC_AUDIO_BACK, &CAudioRack::OnBack)
ON_COMMAND(IDC_AUDIO_END, &CAudioRack::OnEnd)
ON_COMMAND(IDC_AUDIO_STOP, &CAudioRack::OnStop)
ON_COMMAND(IDC_AUDIO_PAUSE, &CAudioRack::OnPause)
ON_COMMAND(IDC_AUDIO_PLAY, &CAudioRack::OnPlay)
ON_COMMAND(IDC_AUDIO_FILE, &CAudioRack::OnFile)
ON_COMMAND(IDC_AUDIO_FILE_CHOICE, &CAudioRack::OnFile)
ON_COMMAND(IDC_AUDIO_AUTO_FILE, &CAudioRack::OnAutoFile)
ON_COMMAND(IDC_AUDIO_ERASE, &CAudioRack::OnErase)
ON_COMMAND(IDC_AUDIO_ZEROIZE, &CAudioRack::OnZeroize)
ON_COMMAND(IDC_AUDIO_SETTINGS, &CAudioRack::OnSettings)
ON_COMMAND(IDC_AUDIO_COMMAND, &CAudioRack::OnMainWindowCommand)
ON_COMMAND(IDC_AUDIO_NO_ACTION, &CAudioRack::OnNoAction)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CAudioRack, CRack)
ON_EVENT(CAudioRack, IDC_AUDIO_MODE, di::switchSlider::kOnPositionChangeUser,
         &CAudioRack::OnModeSwitch)
ON_EVENT(CAudioRack, IDC_AUDIO_POSITION_SLIDER, di::slider::kOnPositionChange,
         &CAudioRack::OnPositionSeek)
ON_EVENT(CAudioRack, IDC_AUDIO_SKIP, di::switchLed::kOnClickUser, &CAudioRack::OnSkipClick)
ON_EVENT(CAudioRack, IDC_AUDIO_MUTE, di::switchLed::kOnClickUser, &CAudioRack::OnMuteClick)
ON_EVENT(CAudioRack, IDC_AUDIO_CHAIN, di::switchLed::kOnClickUser, &CAudioRack::OnChainClick)
ON_EVENT(CAudioRack, IDC_AUDIO_POSITION_SLIDER, di::slider::kOnMouseDown,
         &CAudioRack::OnPositionHold)
ON_EVENT(CAudioRack, IDC_AUDIO_POSITION_SLIDER, di::slider::kOnMouseUp,
         &CAudioRack::OnPositionRelease)
ON_EVENT(CAudioRack, IDC_AUDIO_STATE_LAMP, di::ledRectangle::kOnClickUser,
         &CAudioRack::OnStateLampEvent)
ON_EVENT(CAudioRack, IDC_INVERT_MODE, di::switchSlider::kOnPositionChangeUser,
         &CAudioRack::OnInvertMode)
ON_EVENT(CAudioRack, IDC_VOLUME_KNOB, di::knob::kOnPositionChange, &CAudioRack::OnVolumeKnob)
ON_EVENT(CAudioRack, IDC_INVERT_FREQUENCY, di::knob::kOnPositionChange, &CAudioRack::OnInvertKnob)
ON_EVENT(CAudioRack, IDC_INVERT_FREQUENCY, di::knob::kOnMouseUp, &CAudioRack::OnInvertKnobReleased)
END_EVENTSINK_MAP()

CAudioRack::CAudioRack(const char* section, const char* name) : CAudioLogClient(section, name) {}

CAudioRack::~CAudioRack() {
    // Detaching is done in the destructor, so it happens however the rack is torn down.
    CRig::DetachAudioLog(this);
}

void CAudioRack::DoDataExchange(CDataExchange* pDX) {
    // The first eleven controls are always bound, and the rest may be missing from the template.
    // The message text is exchanged only when its control exists.
    CRack::DoDataExchange(pDX);
    DDX_Control(pDX, kFileName, m_fileName);
    DDX_Control(pDX, kClock, m_clock);
    DDX_Control(pDX, kFrequency, m_frequency);
    DDX_Control(pDX, kId, m_id);
    DDX_Control(pDX, kStateLamp, m_stateLamp);
    DDX_Control(pDX, kSignal, m_signal);
    DDX_Control(pDX, kIndex, m_index);
    DDX_Control(pDX, kPosition, m_position);
    DDX_Control(pDX, kDay, m_day);
    DDX_Control(pDX, kYear, m_year);
    DDX_Control(pDX, kMonth, m_month);
    DDX_ControlIfPresent(pDX, kMode, m_modeSwitch);
    DDX_ControlIfPresent(pDX, kKindLamp, m_kindLamp);
    DDX_ControlIfPresent(pDX, kPositionSlider, m_positionSlider);
    DDX_ControlIfPresent(pDX, kSkip, m_skipSwitch);
    DDX_ControlIfPresent(pDX, kMute, m_muteSwitch);
    DDX_ControlIfPresent(pDX, kChain, m_chainSwitch);
    DDX_ControlIfPresent(pDX, kIndicator, m_indicator);
    DDX_ControlIfPresent(pDX, kVu, m_vu);
    DDX_ControlIfPresent(pDX, kLabel, m_label);
    DDX_ControlIfPresent(pDX, kVolume, m_volumeKnob);
    DDX_ControlIfPresent(pDX, kInvertFrequency, m_invertFrequencyKnob);
    DDX_ControlIfPresent(pDX, kInvertMode, m_invertModeSwitch);
    DDX_ControlIfPresent(pDX, kSettings, m_settingsButton);
    if (GetDlgItem(kMessage)) {
        DDX_Text(pDX, kMessage, m_message);
    }
}

BOOL CAudioRack::Create(CWnd* parent, UINT templateId, UINT style) {
    // The rack window is created first, with the template id also as its control id. m_created and
    // the owner are set before the logger is created on the parent. When the logger cannot be
    // created, the no-sound-card message is shown and Create returns FALSE with no timer started.
    if (!CRack::Create(parent, templateId, style, templateId)) {
        return FALSE;
    }
    m_created = true;
    m_owner = this;
    if (!CAudioLog::Create(parent, style)) {
        ShowMessage(hb::audio::kNoSoundCardMessage);
        return FALSE;
    }
    SetTimer(kTimerId, kTimerMs, nullptr);
    ApplyColors();
    if (Present(m_settingsButton)) {
        m_settingsButton.SetIcon(CSize(16, 16), kSettingsIcon);
    }
    // The indicators start from the current state. Mute is on when either the rack or the master
    // is muted, the volume knob shows m_volume as a percent (0.75 shows 75), and the file name
    // shows whether m_file is open.
    UpdateIndicators(1, m_muted || al_monitor_master_mute ? 1 : 0);
    UpdateIndicators(9, static_cast<int>(m_volume * 100));
    UpdateIndicators(4, m_file.IsOpen() ? 1 : 0);
    return TRUE;
}

void CAudioRack::ApplyColors() {
    // Nothing is recolored without the app. Present sliders, knobs and the label take the control
    // color, and every segment display takes the segment colors.
    const CScanApp* app = CScanApp::GetScanApp();
    if (!app) {
        return;
    }
    const COLORREF control = app->Colors().control;
    for (CiSwitchSliderX* slider : {&m_modeSwitch, &m_invertModeSwitch}) {
        if (Present(*slider)) {
            slider->SetProperty(hb::instruments::switchSlider::kBackGroundColor, control);
        }
    }
    for (CiKnobX* knob : {&m_volumeKnob, &m_invertFrequencyKnob}) {
        if (Present(*knob)) {
            knob->SetBackGroundColor(control);
        }
    }
    if (Present(m_label)) {
        m_label.SetBackGroundColor(control);
    }
    const COLORREF segments = app->Colors().segmentForeground;
    const COLORREF background = app->Colors().segmentBackground;
    m_clock.SetProperty(hb::instruments::sevenSegmentClock::kSegmentColor, segments);
    m_clock.SetProperty(hb::instruments::sevenSegmentClock::kBackGroundColor, background);
    for (CiSevenSegmentAnalogX* display : {&m_frequency, &m_id}) {
        display->SetSegmentColor(segments);
        display->SetBackGroundColor(background);
    }
    for (CiSevenSegmentIntegerX* display : {&m_day, &m_year, &m_month, &m_index, &m_position}) {
        display->SetSegmentColor(segments);
        display->SetBackGroundColor(background);
    }
}

int CAudioRack::SetRole(int role) {
    return CAudioLog::SetRole(role);
}

void CAudioRack::DestroyClientWindow() {
    if (GetSafeHwnd()) {
        DestroyWindow();
    }
}

void CAudioRack::OnTimer(UINT_PTR) {
    OnTimerTick();
    if (IsFloating()) {
        CWnd* frame = reinterpret_cast<CWnd*>(GetParentFrame());
        // A floating rack whose frame has no title gets one on the next tick; a title already set
        // is left alone.
        if (frame && frame->GetWindowTextLength() == 0) {
            frame->SetWindowText("Digital Audio Logger");
        }
    }
}

HBRUSH CAudioRack::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    // The message control is drawn in panel text on black with the stock black brush, which is not
    // owned here. Other static controls only change their text color and keep the base brush.
    HBRUSH brush = CRack::OnCtlColor(pDC, pWnd, nCtlColor);
    const CScanApp* app = CScanApp::GetScanApp();
    if (!app) {
        return brush;
    }
    if (pWnd && pWnd->GetDlgCtrlID() == static_cast<int>(kMessage)) {
        pDC->SetBkColor(0);
        pDC->SetTextColor(app->Colors().panelText);
        return static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    }
    if (nCtlColor == kCtlColorStatic) {
        pDC->SetTextColor(app->Colors().staticText);
    }
    return brush;
}

LRESULT CAudioRack::OnWomDone(WPARAM wParam, LPARAM lParam) {
    return ProcessWOMDone(wParam, lParam);
}

LRESULT CAudioRack::OnWimData(WPARAM wParam, LPARAM lParam) {
    return ProcessWIMData(wParam, lParam);
}

LRESULT CAudioRack::OnWomClose(WPARAM wParam, LPARAM lParam) {
    return ProcessWOMClose(wParam, lParam);
}

LRESULT CAudioRack::OnWimClose(WPARAM wParam, LPARAM lParam) {
    return ProcessWIMClose(wParam, lParam);
}

void CAudioRack::OnMainWindowCommand() {
    if (CWnd* main = AfxGetMainWnd()) {
        // Sends a fixed command to the main window and waits until it is handled.
        main->SendMessage(WM_COMMAND, 26031, 0);
    }
}

void CAudioRack::ShowMessage(const CString& text) {
    // m_message is kept even without a window, so the next DoDataExchange shows it; with a window,
    // the control is updated at once.
    m_message = text;
    if (CWnd* control = GetSafeHwnd() ? GetDlgItem(kMessage) : nullptr) {
        control->SetWindowText(text);
    }
}

void CAudioRack::ShowStateLamp() {
    if (Present(m_stateLamp)) {
        hb::audio::ShowStateLamp(m_stateLamp, *this);
    }
}

void CAudioRack::UpdateStatus() {
    ShowStateLamp();
    // An active skip switch is turned off once m_skipCount is nonzero.
    if (Present(m_skipSwitch) && m_skipSwitch.GetActive() && m_skipCount != 0) {
        m_skipSwitch.SetActive(FALSE);
    }
    if (Present(m_modeSwitch)) {
        m_modeSwitch.SetPosition(m_mode);
        // The mode switch follows m_mode; its middle position reads Live in role 2 and Rec
        // otherwise.
        const char* const captions[] = {"Off", m_role == 2 ? "Live" : "Rec", "Play"};
        for (long position = 0; position < 3; ++position) {
            m_modeSwitch.SetPositionCaption(position, captions[position]);
        }
    }
    CAudioLogClient::UpdateStatus();
}

void CAudioRack::UpdatePosition() {
    ShowStateLamp();
    // Nothing is updated unless the index display exists. Counters measure bytes past the data
    // start and the first segment's header: with m_dataStart 512 and m_size 100,000, recording
    // shows CounterValue(99,207).
    if (Present(m_index)) {
        const std::int64_t dataStart = static_cast<std::int64_t>(m_file.m_dataStart);
        if (m_mode == kModeRecord) {
            m_position.SetValue(hb::audio::CounterValue(static_cast<std::int64_t>(m_file.m_size) -
                                                        dataStart - kSegmentHeaderBytes));
            m_index.SetValue(static_cast<long>(m_file.m_recordCount));
        } else {
            // The file is read ahead of the output: the counters follow what is heard.
            std::uint32_t record = m_file.m_currentRecord;
            std::uint64_t offset = m_file.m_currentOffset;
            HeardPosition(record, offset);
            m_index.SetValue(static_cast<long>(record));
            const std::int64_t position =
                static_cast<std::int64_t>(offset) - dataStart - kSegmentHeaderBytes;
            // The counter is left alone while PlaybackHeld is true; OnPositionHold and
            // OnPositionRelease call HoldPlayback and ReleasePlayback around a slider drag.
            if (!hb::audio::PlaybackHeld(*this)) {
                m_position.SetValue(hb::audio::CounterValue(position));
            }
            // The slider shows the position as a percent of the data bytes, clamped to 0 to 100:
            // position 50,000 of 100,000 gives 50, and no data gives 0. m_seekGuard is set around
            // SetPosition so OnPositionSeek ignores the change this causes instead of seeking.
            if (m_mode == kModePlay && Present(m_positionSlider)) {
                const double length = static_cast<double>(m_file.m_size) - dataStart;
                m_seekGuard = true;
                m_positionSlider.SetPosition(
                    length > 0 ? std::clamp(position / length * 100, 0.0, 100.0) : 0.0);
                m_seekGuard = false;
            }
        }
    }
    CAudioLogClient::UpdatePosition();
}

void CAudioRack::UpdateTime(std::uint32_t time, int n) {
    // The date goes to the clock and to the year, month and day displays only when the clock is
    // present.
    if (Present(m_clock)) {
        hb::audio::ShowSegmentDate({m_clock, m_year, m_month, m_day}, *this, time);
    }
    CAudioLogClient::UpdateTime(time, n);
}

void CAudioRack::UpdateInfo(const dal* record, const char* text) {
    if (!GetSafeHwnd()) {
        return;
    }
    CString message;
    // No record, or a record with frequency 0, clears the frequency, ID, signal and lamps and
    // leaves no channel message.
    if (!record || record->get(dal::kFrequency) == 0) {
        m_frequency.SetValue(0);
        m_id.SetValue(0);
        m_id.SetPrecision(0);
        m_signal.SetPosition(0);
        if (Present(m_indicator)) {
            m_indicator.SetActive(FALSE);
        }
        if (Present(m_kindLamp)) {
            m_kindLamp.SetActive(FALSE);
            m_kindLamp.SetCaption("ID Code");
        }
    } else {
        const std::uint32_t hz = record->get(dal::kFrequency);
        // Hz is shown as MHz: 146,520,000 becomes 146.52.
        m_frequency.SetValue(hz * 0.000001);
        m_signal.SetPosition(record->get(dal::kLevel));
        message = hb::audio::ChannelMessage(*record, text, m_hfInMHz).c_str();
        // ShowId chooses the ID's value, decimals and caption; the kind lamp lights only for a
        // nonzero ID.
        const hb::audio::IdShown id = hb::audio::ShowId(*record);
        m_id.SetPrecision(id.decimals);
        m_id.SetValue(id.value);
        if (Present(m_kindLamp)) {
            m_kindLamp.SetCaption(id.caption.c_str());
            m_kindLamp.SetActive(id.value != 0);
        }
        if (Present(m_indicator)) {
            m_indicator.SetActive(TRUE);
        }
    }
    // A non-empty stop message replaces the channel message.
    if (const std::string stop = hb::audio::StopMessage(*this); !stop.empty()) {
        message = stop.c_str();
    }
    ShowMessage(message);
    CAudioLogClient::UpdateInfo(record, text);
}

void CAudioRack::UpdateIndicators(int kind, int value) {
    // Without a window, nothing is shown and the base class is not called either. Kinds 0, 1 and 2
    // set the skip, mute and chain switches, and 3 zeroes the counters and slider. Kind 4 shows
    // the file state, 5 and 6 the indicator and state lamp, and 9, 10 and 11 the volume, invert
    // knob and invert switch. Other kinds only reach the base class.
    if (!GetSafeHwnd()) {
        return;
    }
    ShowStateLamp();
    const auto setSwitch = [this, value](CiSwitchLedX& control) {
        if (Present(control)) {
            control.SetActive(value != 0);
        }
    };
    switch (kind) {
    case 0:
        setSwitch(m_skipSwitch);
        break;
    case 1:
        setSwitch(m_muteSwitch);
        break;
    case 2:
        setSwitch(m_chainSwitch);
        break;
    case 3:
        m_position.SetValue(0);
        m_index.SetValue(0);
        if (Present(m_positionSlider)) {
            m_positionSlider.SetPosition(0);
        }
        break;
    case 4: {
        const hb::audio::FileStateTexts texts = hb::audio::FileState(value);
        // A value of 1 shows PathStem of the open file's name; other values show FileState's name
        // text when it has one.
        if (value == 1) {
            m_fileName.SetCaption(hb::win::PathStem(m_file.m_name).c_str());
        } else if (texts.name) {
            m_fileName.SetCaption(texts.name);
        }
        if (texts.message) {
            ShowMessage(texts.message);
        }
        break;
    }
    case 5:
        if (Present(m_indicator)) {
            m_indicator.SetActive(value != 0);
        }
        break;
    case 6:
        m_stateLamp.SetActive(value != 0);
        break;
    case 9:
        if (Present(m_volumeKnob)) {
            m_volumeKnob.SetPosition(value);
        }
        break;
    case 10:
        if (Present(m_invertFrequencyKnob)) {
            m_invertFrequencyKnob.SetPosition(value);
        }
        break;
    case 11:
        if (Present(m_invertModeSwitch)) {
            m_invertModeSwitch.SetPosition(value);
        }
        break;
    default:
        break;
    }
    CAudioLogClient::UpdateIndicators(kind, value);
}

void CAudioRack::UpdateVUMeter(int left, int) {
    // Only the left level is shown; the right is ignored.
    if (Present(m_vu)) {
        m_vu.SetPosition(left);
    }
}

void CAudioRack::OnModeSwitch() {
    hb::audio::TakeModeSwitch(*this, m_modeSwitch, GetSafeHwnd());
}

void CAudioRack::OnPositionSeek() {
    // Seeks only in play mode and only on changes the user made, not those UpdatePosition makes
    // under m_seekGuard.
    if (m_mode == kModePlay && !m_seekGuard) {
        hb::audio::SeekToPercent(*this, m_positionSlider.GetPosition());
    }
}

void CAudioRack::OnSkipClick() {
    OnClickSkip();
}

void CAudioRack::OnMuteClick() {
    Mute(m_muteSwitch.GetActive() ? 1 : 0);
}

void CAudioRack::OnChainClick() {
    OnClickChain();
}

void CAudioRack::OnPositionHold(short, short, long, long) {
    hb::audio::HoldPlayback(*this);
}

void CAudioRack::OnPositionRelease(short, short, long, long) {
    hb::audio::ReleasePlayback(*this);
}

void CAudioRack::OnInvertMode() {
    // In role 2, position 1 is refused with a beep and the switch moved to 2. The position taken
    // is saved as InvertMode when the rack has a section.
    int position = static_cast<int>(m_invertModeSwitch.GetPosition());
    if (m_role == 2 && position == 1) {
        ::MessageBeep(MB_ICONASTERISK);
        position = 2;
        m_invertModeSwitch.SetPosition(2);
    }
    m_invertMode = position;
    if (CScanApp* app = CScanApp::GetScanApp(); app && !m_section.empty()) {
        app->WriteProfileInt(m_section.c_str(), "InvertMode", position);
    }
}

void CAudioRack::OnVolumeKnob() {
    // Knob positions above 100 are passed as 100, so 120 sets volume 100.
    Volume(std::min(static_cast<int>(m_volumeKnob.GetPosition()), 100));
}

void CAudioRack::OnInvertKnob() {
    // Each turn of the knob is applied at once. OnInvertKnobReleased saves the frequency only when
    // the mouse is released, so a drag writes the profile once.
    m_invertFrequency = m_invertFrequencyKnob.GetPosition();
    DSPInvertSetup();
}

void CAudioRack::OnInvertKnobReleased(short, short, long, long) {
    if (CScanApp* app = CScanApp::GetScanApp(); app && !m_section.empty()) {
        app->WriteProfileInt(m_section.c_str(), "InvertFreq", static_cast<int>(m_invertFrequency));
    }
}
