/*
 * Hosts the audio logger in a form view and binds whichever of its instruments the form template
 * contains. Every use of an instrument is guarded by Present, so forms that leave out controls
 * still work. OnInitialUpdate creates the logger, sets up icons, presets and level switches from
 * the profile, and starts the 100 ms timer whose ticks drive the logger. The logger's Update
 * callbacks land here; each refreshes the controls and then passes on to CAudioLogClient. Display
 * rules come from AudioRackRules and shared control logic from the hb::audio helpers. Settings
 * persist through ReadInt and WriteInt in the radio's profile section.
 */
#include "audio/AudioView.h"

#include "audio/AudioRackRules.h"
#include "audio/LoggerControls.h"
#include "platform/afx/CDC.h"
#include "platform/afx/CFrameWnd.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/Ddx.h"
#include "platform/afx/EventSinkMap.h"
#include "platform/instruments/EventIds.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/win/controls/CommonControls.h"
#include "platform/win/gdi/Objects.h"
#include "platform/win/sys/Paths.h"
#include "platform/win/sys/Shell.h"
#include "radioview/AppLook.h"
#include "resources/ResourceIds.h"
#include "rig/Rig.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace di = hb::instruments;

IMPLEMENT_DYNCREATE(CAudioView, CEnhancedFormView)

namespace {

// Tag passed with __LINE__ to CScanApp::Trace around detaching from the rig.
constexpr const char* kSource = "DALFrame";
// Form item of the message text; OnCtlColor paints it green on black, and DoDataExchange binds it
// to m_message.
constexpr UINT kMessage = 26017;
constexpr UINT kVolume = 26043;
constexpr UINT kInvertFrequency = 26045;
constexpr UINT kManualLevel = 30063;
// Same order as m_transport. Each ID also serves as the icon resource of its button.
constexpr std::array<UINT, 7> kTransport{26006, 26005, 26007, 26018, 26001, 26003, 26002};
constexpr UINT kSkip = 26013;
constexpr UINT kMute = 26015;
constexpr UINT kChain = 26016;
constexpr UINT kPresets = 28696;
constexpr std::array<UINT, 3> kPlainButtons{28697, 28698, 30068};
struct IconButton {
    UINT id;
    UINT icon;
    int size;
};
// Each entry is a form ID, its icon resource and the icon's square size in pixels. Most icons
// share their button's ID, but the last four use other icon IDs.
constexpr std::array<IconButton, 9> kIconButtons{{{26008, 26008, 16},
                                                  {26009, 26009, 32},
                                                  {26010, 26010, 32},
                                                  {28730, 28730, 32},
                                                  {26049, 26049, 32},
                                                  {26046, 28145, 32},
                                                  {26047, 27017, 32},
                                                  {26048, 28343, 32},
                                                  {26051, 27362, 32}}};
// Paired by index with kIdKinds: the lamp at position i lights for ID kind kIdKinds[i].
constexpr std::array<UINT, 6> kIdKindLamps{27506, 27507, 27508, 27583, 27774, 27509};
// The ID kinds the lamps stand for, in the lamps' order.
constexpr std::array<int, 6> kIdKinds{4, 5, 6, 3, 1, 11};
// The form items of the voice inversion besides its knob and switch.
constexpr std::array<UINT, 7> kInversionItems{26044, 26045, 28293, 28696, 28699, 28697, 28698};
constexpr UINT kInversionExtra[] = {27933, 30072};
// Shown in role 2.
constexpr UINT kRoleItem = 27570;
// The value of the Windows CTLCOLOR_STATIC code.
constexpr int kCtlColorStatic = 6;
constexpr COLORREF kGreen = 0x00FF00;
// The bytes between a segment's start and its audio, and the file's header ahead of the first.
constexpr std::int64_t kSegmentAudioOffset = 249;
// Subtracted from byte offsets for the position counter, which therefore reads 0 at the first
// segment's audio.
constexpr std::int64_t kSegmentHeaderBytes = 281;
constexpr double kSecondsPerDay = 86400;
// Knob position used when the profile holds no "ManualInLevelValue".
constexpr int kDefaultManualLevel = 32768;
// Used only when the profile holds no presets. atoi reads each value from the text, so "2632 Hz"
// stores 2632, and the list is already ascending.
constexpr const char* kDefaultPresets[] = {"2632 Hz", "2718 Hz", "2729 Hz", "2868 Hz", "3023 Hz",
                                           "3107 Hz", "3196 Hz", "3300 Hz", "3333 Hz", "3339 Hz",
                                           "3496 Hz", "3500 Hz", "3729 Hz", "3750 Hz"};

// Rounds halves up: 2.5 gives 3 and -2.5 gives -2.
int Rounded(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

BEGIN_MESSAGE_MAP(CAudioView, CEnhancedFormView)
ON_WM_CREATE()
ON_WM_TIMER()
ON_WM_CTLCOLOR()
ON_MESSAGE(MM_WOM_DONE, &CAudioView::OnWomDone)
ON_MESSAGE(MM_WIM_DATA, &CAudioView::OnWimData)
ON_MESSAGE(MM_WOM_CLOSE, &CAudioView::OnWomClose)
ON_MESSAGE(MM_WIM_CLOSE, &CAudioView::OnWimClose)
ON_COMMAND(IDC_AUDIO_REWIND, &CAudioView::OnRewind)
ON_COMMAND(IDC_AUDIO_FORWARD, &CAudioView::OnForward)
ON_COMMAND(IDC_AUDIO_BACK, &CAudioView::OnBack)
ON_COMMAND(IDC_AUDIO_END, &CAudioView::OnEnd)
ON_COMMAND(IDC_AUDIO_STOP, &CAudioView::OnStop)
ON_COMMAND(IDC_AUDIO_PAUSE, &CAudioView::OnPause)
ON_COMMAND(IDC_AUDIO_PLAY, &CAudioView::OnPlay)
ON_COMMAND(IDC_AUDIO_FILE, &CAudioView::OnFile)
ON_COMMAND(IDC_AUDIO_AUTO_FILE, &CAudioView::OnAutoFile)
ON_COMMAND(IDC_AUDIO_ERASE, &CAudioView::OnErase)
ON_COMMAND(IDC_AUDIO_ZEROIZE, &CAudioView::OnZeroize)
ON_COMMAND(IDC_AUDIO_SETTINGS, &CAudioView::OnSettings)
ON_COMMAND(IDC_AUDIO_COMMAND, &CAudioView::OnMainWindowCommand)
ON_COMMAND(IDC_AUDIO_SPEAKERS, &CAudioView::OnVolumeMixer)
ON_COMMAND(IDC_AUDIO_RECORDING_MIXER, &CAudioView::OnRecordingMixer)
ON_COMMAND(IDC_AUDIO_EXPLORE, &CAudioView::OnExploreFolder)
ON_COMMAND(IDC_AUDIO_MUTE, &CAudioView::OnMuteButton)
ON_COMMAND(IDI_AUDIO_MUTE_PEERS, &CAudioView::OnMutePeers)
ON_COMMAND(IDC_AUDIO_PRESET_ADD, &CAudioView::OnAddPreset)
ON_COMMAND(IDC_AUDIO_PRESET_REMOVE, &CAudioView::OnRemovePreset)
ON_COMMAND(IDC_AUDIO_SPARE, &CAudioView::OnNothing)
ON_COMMAND(IDI_AUDIO_NO_ACTION, &CAudioView::OnNothing)
ON_NOTIFY(UDN_DELTAPOS, IDC_AUDIO_PRESET_SPIN, &CAudioView::OnSpin)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CAudioView, CEnhancedFormView)
ON_EVENT(CAudioView, IDC_AUDIO_MODE, di::switchSlider::kOnPositionChangeUser,
         &CAudioView::OnModeSwitch)
ON_EVENT(CAudioView, IDC_AUDIO_POSITION_SLIDER, di::slider::kOnPositionChange,
         &CAudioView::OnPositionSeek)
ON_EVENT(CAudioView, IDC_AUDIO_POSITION_SLIDER, di::slider::kOnMouseDown,
         &CAudioView::OnPositionHold)
ON_EVENT(CAudioView, IDC_AUDIO_POSITION_SLIDER, di::slider::kOnMouseUp,
         &CAudioView::OnPositionRelease)
ON_EVENT(CAudioView, IDC_AUDIO_PRESETS, di::modeComboBox::kOnChange, &CAudioView::OnPresetChosen)
ON_EVENT(CAudioView, IDC_AUDIO_LEVEL_GAUGE, di::linearGauge::kOnClick, &CAudioView::OnGaugeClick)
ON_EVENT(CAudioView, IDC_AUDIO_SKIP, di::switchLed::kOnClickUser, &CAudioView::OnSkipClick)
ON_EVENT(CAudioView, IDC_AUDIO_CHAIN, di::switchLed::kOnClickUser, &CAudioView::OnChainClick)
ON_EVENT(CAudioView, IDC_AUDIO_MUTE, di::switchLed::kOnClickUser, &CAudioView::OnNothing)
ON_EVENT(CAudioView, IDC_AUDIO_STATE_LAMP, di::ledRectangle::kOnClickUser, &CAudioView::OnNothing)
ON_EVENT(CAudioView, IDC_VOLUME_KNOB, di::knob::kOnPositionChangeUser, &CAudioView::OnVolumeKnob)
ON_EVENT(CAudioView, IDC_VOLUME_KNOB, di::knob::kOnMouseDown, &CAudioView::OnVolumeDown)
ON_EVENT(CAudioView, IDC_VOLUME_KNOB, di::knob::kOnMouseUp, &CAudioView::OnVolumeUp)
ON_EVENT(CAudioView, IDC_VOLUME_KNOB, di::knob::kOnDragEnd, &CAudioView::OnVolumeDragEnd)
ON_EVENT(CAudioView, IDC_INVERT_FREQUENCY, di::knob::kOnPositionChange, &CAudioView::OnInvertKnob)
ON_EVENT(CAudioView, IDC_INVERT_FREQUENCY, di::knob::kOnMouseUp, &CAudioView::OnInvertKnobReleased)
ON_EVENT(CAudioView, IDC_AUDIO_INPUT_LEVEL, di::knob::kOnPositionChange,
         &CAudioView::OnManualLevelKnob)
ON_EVENT(CAudioView, IDC_AUDIO_INPUT_LEVEL, di::knob::kOnMouseUp,
         &CAudioView::OnManualLevelReleased)
ON_EVENT(CAudioView, IDC_INVERT_MODE, di::switchSlider::kOnPositionChangeUser,
         &CAudioView::OnInvertMode)
ON_EVENT(CAudioView, IDC_AUDIO_MANUAL_LEVEL, di::switchSlider::kOnPositionChangeUser,
         &CAudioView::OnManualLevelSwitch)
ON_EVENT(CAudioView, IDC_AUDIO_RECORD_AUTO_LEVEL, di::switchSlider::kOnPositionChangeUser,
         &CAudioView::OnRecordLevelSwitch)
ON_EVENT(CAudioView, IDC_PLAYBACK_AUTO_LEVEL, di::switchSlider::kOnPositionChangeUser,
         &CAudioView::OnPlaybackLevelSwitch)
END_EVENTSINK_MAP()

CAudioView::CAudioView(CString name, CString secondName, UINT form, CAudioFile::Access access)
    : CEnhancedFormView(form), CAudioLogClient(name.GetString(), secondName.GetString(), access),
      m_name(std::move(name)), m_secondName(std::move(secondName)), m_form(form) {}

// Leaves the rig first, between two trace points.
CAudioView::~CAudioView() {
    CScanApp::Trace(kSource, __LINE__);
    CRig::DetachAudioLog(this);
    CScanApp::Trace(kSource, __LINE__);
}

// DDX_ControlIfPresent binds only the IDs the form template has. Unbound members keep no window,
// and Present sees that.
void CAudioView::DoDataExchange(CDataExchange* pDX) {
    CEnhancedFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 26014, m_fileName);
    const std::pair<UINT, CWnd*> controls[] = {{kVolume, &m_volumeKnob},
                                               {kInvertFrequency, &m_invertKnob},
                                               {kManualLevel, &m_levelKnob},
                                               {kSkip, &m_skipButton},
                                               {kMute, &m_muteButton},
                                               {kChain, &m_chainButton},
                                               {27510, &m_frequencyText},
                                               {27819, &m_idText},
                                               {27027, &m_fileTitle},
                                               {26036, &m_radioName},
                                               {28451, &m_names[0]},
                                               {28452, &m_names[1]},
                                               {28453, &m_names[2]},
                                               {26025, &m_signal},
                                               {26034, &m_vuLeft},
                                               {30070, &m_vuRight},
                                               {26012, &m_positionSlider},
                                               {28882, &m_gauge},
                                               {26011, &m_modeSwitch},
                                               {26044, &m_invertModeSwitch},
                                               {30064, &m_recordLevelSwitch},
                                               {30071, &m_playbackLevelSwitch},
                                               {30069, &m_manualLevelSwitch},
                                               {kPresets, &m_presets},
                                               {26022, &m_kindLamp},
                                               {26023, &m_stateLamp},
                                               {26024, &m_indicator},
                                               {27641, &m_roleLamp},
                                               {26019, &m_clock},
                                               {26050, &m_elapsedClock},
                                               {26020, &m_frequency},
                                               {26021, &m_id},
                                               {26028, &m_day},
                                               {26029, &m_year},
                                               {26030, &m_month},
                                               {26026, &m_index},
                                               {26027, &m_position}};
    for (const auto& [id, control] : controls) {
        DDX_ControlIfPresent(pDX, static_cast<int>(id), *control);
    }
    for (std::size_t i = 0; i < kTransport.size(); ++i) {
        DDX_ControlIfPresent(pDX, static_cast<int>(kTransport[i]), m_transport[i]);
    }
    for (std::size_t i = 0; i < kIconButtons.size(); ++i) {
        DDX_ControlIfPresent(pDX, static_cast<int>(kIconButtons[i].id), m_iconButtons[i]);
    }
    for (std::size_t i = 0; i < kIdKindLamps.size(); ++i) {
        DDX_ControlIfPresent(pDX, static_cast<int>(kIdKindLamps[i]), m_idKindLamps[i]);
    }
    for (std::size_t i = 0; i < kPlainButtons.size(); ++i) {
        DDX_ControlIfPresent(pDX, static_cast<int>(kPlainButtons[i]), m_plainButtons[i]);
    }
    // The message text is exchanged only on forms that have the item.
    if (GetDlgItem(kMessage)) {
        DDX_Text(pDX, kMessage, m_message);
    }
}

// Creates with an empty title at a fixed starting rectangle.
BOOL CAudioView::Create(CWnd* parent, UINT id, DWORD style, CCreateContext* context) {
    return Create(nullptr, "", style, CRect(10, 10, 100, 100), parent, id, context);
}

BOOL CAudioView::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    // A second call on a view that already has a window reports success without creating another.
    if (GetSafeHwnd()) {
        return TRUE;
    }
    if (!CEnhancedFormView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID,
                                   pContext)) {
        return FALSE;
    }
    m_owner = this;
    return TRUE;
}

int CAudioView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    CEnhancedFormView::OnCreate(lpCreateStruct);
    return 0;
}

// The logger is created on the parent frame after m_owner and m_created are set. Its result tells
// whether a sound card exists; the timer and the rest of the setup run either way.
void CAudioView::OnInitialUpdate() {
    CEnhancedFormView::OnInitialUpdate();
    m_owner = this;
    m_created = true;
    const bool noSoundCard = !CAudioLog::Create(GetParentFrame(), 0);
    if (noSoundCard) {
        ShowMessage(hb::audio::kNoSoundCardMessage);
    }
    for (std::size_t i = 0; i < kTransport.size(); ++i) {
        if (Present(m_transport[i])) {
            m_transport[i].SetIcon(CSize(16, 16), kTransport[i]);
        }
    }
    for (std::size_t i = 0; i < kIconButtons.size(); ++i) {
        if (Present(m_iconButtons[i])) {
            const auto [id, icon, size] = kIconButtons[i];
            m_iconButtons[i].SetIcon(CSize(size, size), icon);
        }
    }
    // The mute button gets its icon and, when an app look exists, that look's button theme.
    if (Present(m_muteButton)) {
        m_muteButton.SetIcon(CSize(32, 32), kMute);
        if (AppLook* look = Look()) {
            look->ApplyButtonTheme(&m_muteButton, nullptr);
        }
    }
    SetTimer(kTimerId, kTimerMs, nullptr);
    OnRoleHook();
    LoadInvertPresets();
    for (const UINT id : kInversionItems) {
        if (CWnd* control = GetDlgItem(id)) {
            control->ShowWindow(SW_SHOW);
        }
    }
    for (const UINT id : kInversionExtra) {
        if (CWnd* control = GetDlgItem(id)) {
            control->ShowWindow(SW_SHOW);
        }
    }
    // Both auto-level flags follow the switch's position after it is set from the profile, which
    // defaults to 0 (off).
    if (Present(m_recordLevelSwitch)) {
        m_recordLevelSwitch.SetPosition(ReadInt("RecordAutoLevelControl", 0));
        m_recordAutoLevel = m_recordLevelSwitch.GetPosition() > 0;
    }
    if (Present(m_playbackLevelSwitch)) {
        m_playbackLevelSwitch.SetPosition(ReadInt("PlaybackAutoLevelControl", 0));
        m_playbackAutoLevel = m_playbackLevelSwitch.GetPosition() > 0;
    }
    if (Present(m_manualLevelSwitch)) {
        // Without a profile entry the manual-level switch keeps the position the form gave it.
        m_manualLevelSwitch.SetPosition(
            ReadInt("ManualInLevelControl", static_cast<int>(m_manualLevelSwitch.GetPosition())));
    }
    if (Present(m_levelKnob)) {
        m_levelKnob.SetPosition(ReadInt("ManualInLevelValue", kDefaultManualLevel));
    }
    // Seeds the indicators: mute lit if the view or the master monitor is muted, volume as a
    // percent (0.75 gives 75), and file state 1 or 0 by whether a file is open.
    UpdateIndicators(1, m_muted || al_monitor_master_mute ? 1 : 0);
    UpdateIndicators(9, Rounded(m_volume * 100));
    UpdateIndicators(4, m_file.IsOpen() ? 1 : 0);
    // The rig sets the logger's role, and with it the mode, before the view's first update: the
    // mode switch shows that mode rather than Off.
    UpdateStatus();
    // The file state's text would hide why nothing records.
    if (noSoundCard) {
        ShowMessage(hb::audio::kNoSoundCardMessage);
    }
}

// The role hook runs before CAudioLog::SetRole changes the role.
int CAudioView::SetRole(int role) {
    OnRoleHook();
    return CAudioLog::SetRole(role);
}

void CAudioView::DestroyClientWindow() {
    if (GetSafeHwnd()) {
        DestroyWindow();
    }
}

// Without an app or a profile section the default comes back unread.
int CAudioView::ReadInt(const char* entry, int value) const {
    CScanApp* app = CScanApp::GetScanApp();
    return app && !m_section.empty() ? app->GetProfileIntA(m_section.c_str(), entry, value) : value;
}

// Without an app or a profile section the write is dropped.
void CAudioView::WriteInt(const char* entry, int value) const {
    if (CScanApp* app = CScanApp::GetScanApp(); app && !m_section.empty()) {
        app->WriteProfileInt(m_section.c_str(), entry, value);
    }
}

// Rebuilds the preset list from the profile, keeping it ascending by inserting each value after
// any equal ones: stored 3000, 2700, 3000 give 2700, 3000, 3000. Values are printed four digits
// wide, so 800 shows as "0800 Hz". A stored count of 0, or none, brings back the defaults, and the
// count is held to 0..kMostPresets. The current inversion frequency is then selected if some
// preset matches it.
void CAudioView::LoadInvertPresets() {
    if (!Present(m_presets)) {
        return;
    }
    m_presets.RemoveAllItems();
    const int count = std::clamp(ReadInt("InvertPresetCount", 0), 0, kMostPresets);
    if (count > 0) {
        std::vector<int> values;
        for (int i = 0; i < count; ++i) {
            CString entry;
            entry.Format("InvertPreset%d", i);
            const int value = ReadInt(entry, 0);
            values.insert(std::upper_bound(values.begin(), values.end(), value), value);
        }
        for (const int value : values) {
            CString text;
            text.Format("%04d Hz", value);
            m_presets.AddItem(text, value);
        }
    } else {
        for (const char* text : kDefaultPresets) {
            m_presets.AddItem(text, std::atoi(text));
        }
    }
    SelectPresetOf(static_cast<int>(m_invertFrequency));
}

// Writes the non-zero values under consecutive indices and then the count, so skipped zeros leave
// no gaps. Higher stale entries from a longer list stay in the profile, but the count keeps them
// from being read.
void CAudioView::SaveInvertPresets() {
    if (!Present(m_presets)) {
        return;
    }
    int counter = 0;
    for (int i = 0; i < m_presets.GetItemCount(); ++i) {
        const int value = static_cast<int>(m_presets.GetItemValue(i));
        if (value != 0) {
            CString entry;
            entry.Format("InvertPreset%d", counter++);
            WriteInt(entry, value);
        }
    }
    WriteInt("InvertPresetCount", counter);
}

// Selects the first item with this value; with no match the selection stays as it was.
void CAudioView::SelectPresetOf(int value) {
    for (int i = 0; i < m_presets.GetItemCount(); ++i) {
        if (static_cast<int>(m_presets.GetItemValue(i)) == value) {
            m_presets.SetItemIndex(i);
            return;
        }
    }
}

// Sets the frequency, moves the knob, stores the frequency and rebuilds the inversion, in that
// order.
void CAudioView::TakePreset(int index) {
    m_presets.SetItemIndex(index);
    m_invertFrequency = m_presets.GetItemValue(index);
    if (Present(m_invertKnob)) {
        m_invertKnob.SetPosition(m_invertFrequency);
    }
    WriteInt("InvertFreq", static_cast<int>(m_invertFrequency));
    DSPInvertSetup();
}

// The knob position is truncated, not rounded. Saving and reloading puts the new value into sorted
// place and reselects the current frequency.
void CAudioView::OnAddPreset() {
    if (!Present(m_presets)) {
        return;
    }
    const int value = static_cast<int>(m_invertKnob.GetPosition());
    CString text;
    text.Format("%04d Hz", value);
    m_presets.AddItem(text, value);
    SaveInvertPresets();
    LoadInvertPresets();
}

// Saves and reloads even when nothing was selected. Removing the last preset makes the next load
// bring back the defaults.
void CAudioView::OnRemovePreset() {
    if (!Present(m_presets)) {
        return;
    }
    const int chosen = m_presets.GetItemIndex();
    if (chosen >= 0) {
        m_presets.RemoveItem(chosen);
    }
    SaveInvertPresets();
    LoadInvertPresets();
}

// A step of 0 or more moves to the previous item, wrapping from the first (or from no selection)
// to the last. A negative step moves to the next item, wrapping from the last (or from no
// selection) to the first. With 5 items: index 0 and step 1 give 4; index 4 and step -1 give 0.
void CAudioView::StepPreset(int step) {
    const int count = Present(m_presets) ? m_presets.GetItemCount() : 0;
    if (count == 0) {
        return;
    }
    int index = m_presets.GetItemIndex();
    if (step >= 0) {
        index = index <= 0 ? count - 1 : index - 1;
    } else {
        index = index < 0 || index >= count - 1 ? 0 : index + 1;
    }
    TakePreset(index);
}

// The spin's iDelta gives only the direction.
void CAudioView::OnSpin(NMHDR* header, LRESULT* result) {
    StepPreset(reinterpret_cast<NMUPDOWN*>(header)->iDelta);
    *result = 0;
}

void CAudioView::OnPresetChosen() {
    const int chosen = m_presets.GetItemIndex();
    if (chosen >= 0) {
        TakePreset(chosen);
    }
}

// Clearing the average makes the next UpdateStatus seed it from the current level.
void CAudioView::OnGaugeClick() {
    m_average = 0;
    m_gauge.SetPointersPosition(0, m_level);
    m_gauge.SetPointersPosition(1, 0);
}

// Positions above 100 are capped; lower values pass as they are.
void CAudioView::OnVolumeKnob() {
    Volume(std::min(static_cast<int>(m_volumeKnob.GetPosition()), 100));
}

// The knob position is rounded, and a matching preset is selected. The frequency reaches the
// profile only when the knob is released.
void CAudioView::OnInvertKnob() {
    const int value = Rounded(m_invertKnob.GetPosition());
    if (Present(m_presets)) {
        SelectPresetOf(value);
    }
    m_invertFrequency = value;
    DSPInvertSetup();
}

void CAudioView::OnInvertKnobReleased(short, short, long, long) {
    WriteInt("InvertFreq", static_cast<int>(m_invertFrequency));
}

// Turning the knob applies its level only while the manual switch is on.
void CAudioView::OnManualLevelKnob() {
    if (m_manualLevelSwitch.GetPosition() != 0) {
        CAudioLog::AutoGainControl(1, static_cast<int>(m_levelKnob.GetPosition()));
    }
}

void CAudioView::OnManualLevelReleased(short, short, long, long) {
    if (m_manualLevelSwitch.GetPosition() != 0) {
        WriteInt("ManualInLevelValue", static_cast<int>(m_levelKnob.GetPosition()));
    }
}

// Off hands the level back to automatic control with AutoGainControl(0, 0); on applies the knob's
// level at once.
void CAudioView::OnManualLevelSwitch() {
    const int position = static_cast<int>(m_manualLevelSwitch.GetPosition());
    if (position != 0) {
        CAudioLog::AutoGainControl(1, static_cast<int>(m_levelKnob.GetPosition()));
    } else {
        CAudioLog::AutoGainControl(0, 0);
    }
    WriteInt("ManualInLevelControl", position);
}

void CAudioView::OnRecordLevelSwitch() {
    const int position = static_cast<int>(m_recordLevelSwitch.GetPosition());
    m_recordAutoLevel = position > 0;
    WriteInt("RecordAutoLevelControl", position);
}

void CAudioView::OnPlaybackLevelSwitch() {
    const int position = static_cast<int>(m_playbackLevelSwitch.GetPosition());
    m_playbackAutoLevel = position > 0;
    WriteInt("PlaybackAutoLevelControl", position);
}

void CAudioView::OnInvertMode() {
    m_invertMode = static_cast<int>(m_invertModeSwitch.GetPosition());
    WriteInt("InvertMode", m_invertMode);
}

// Toggles by the button's checked state. With no mute button on the form it always mutes.
void CAudioView::OnMuteButton() {
    if (Present(m_muteButton) && m_muteButton.GetChecked()) {
        m_muteButton.SetChecked(FALSE);
        Mute(0);
    } else {
        if (Present(m_muteButton)) {
            m_muteButton.SetChecked(TRUE);
        }
        Mute(1);
    }
}

void CAudioView::OnMutePeers() {
    MutePeers();
}

// Windows major versions below 6 run SNDVOL32.EXE, later ones SNDVOL.EXE, and "/RECORD" opens the
// recording mixer. Without an app object the newer program runs.
void CAudioView::RunVolumeProgram(bool record) const {
    CScanApp* app = CScanApp::GetScanApp();
    const bool old = app && app->GetWindowsMajorVersion() < 6;
    WinExec(record ? (old ? "SNDVOL32.EXE /RECORD" : "SNDVOL.EXE /RECORD")
                   : (old ? "SNDVOL32.EXE" : "SNDVOL.EXE"),
            SW_SHOW);
}

void CAudioView::OnVolumeMixer() {
    RunVolumeProgram(false);
}

void CAudioView::OnRecordingMixer() {
    RunVolumeProgram(true);
}

// Opens the folder of the current file as a document path, keeping the trailing separator. A name
// with no separator passes an empty folder to ShellExecute.
void CAudioView::OnExploreFolder() {
    CString path = m_file.m_name.c_str();
    if (CScanApp* app = CScanApp::GetScanApp()) {
        app->MakeDocPath(path);
    }
    std::string folder = path.GetString();
    const std::size_t slash = folder.find_last_of("/\\");
    folder = slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
    CWnd* main = AfxGetMainWnd();
    ShellExecute(main ? main->m_hWnd : HWND{}, "explore", folder.c_str(), nullptr, nullptr,
                 SW_SHOWNORMAL);
}

void CAudioView::OnMainWindowCommand() {
    if (CWnd* main = AfxGetMainWnd()) {
        // Forwards command 26031 to the main window.
        main->SendMessage(WM_COMMAND, 26031, 0);
    }
}

// Other timers go to the base class. On each tick of the view's own timer, the state lamp follows
// the logger's activity for roles above 1. While manual level is off, the level knob follows the
// automatic level. The logger's tick runs last.
void CAudioView::OnTimer(UINT_PTR id) {
    if (id != kTimerId) {
        CEnhancedFormView::OnTimer(id);
        return;
    }
    if (m_role > 1 && Present(m_stateLamp)) {
        m_stateLamp.SetActive(m_activity != 0);
    }
    if (Present(m_manualLevelSwitch) && m_manualLevelSwitch.GetPosition() == 0 &&
        Present(m_levelKnob)) {
        m_levelKnob.SetPosition(GetAutoLevel());
    }
    OnTimerTick();
}

HBRUSH CAudioView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH brush = CEnhancedFormView::OnCtlColor(pDC, pWnd, nCtlColor);
    // The message item gets black ground, green text and the stock black brush, which must not be
    // deleted.
    if (pWnd && pWnd->GetDlgCtrlID() == static_cast<int>(kMessage)) {
        pDC->SetBkColor(0);
        pDC->SetTextColor(kGreen);
        return static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    }
    // Static items keep the base brush but take the app's static text colour.
    if (nCtlColor == kCtlColorStatic) {
        if (CScanApp* app = CScanApp::GetScanApp()) {
            pDC->SetTextColor(app->Colors().staticText);
        }
    }
    return brush;
}

// The text is kept in m_message even before the window exists, so a later data exchange still
// shows it.
void CAudioView::ShowMessage(const CString& text) {
    m_message = text;
    if (CWnd* control = GetSafeHwnd() ? GetDlgItem(kMessage) : nullptr) {
        control->SetWindowText(text);
    }
}

void CAudioView::ShowStateLamp() {
    if (Present(m_stateLamp)) {
        hb::audio::ShowStateLamp(m_stateLamp, *this);
    }
}

void CAudioView::UpdateStatus() {
    if (m_role == 2) {
        for (const UINT id : {26025u, 27641u, kRoleItem}) {
            if (CWnd* control = GetDlgItem(id)) {
                control->ShowWindow(SW_SHOW);
            }
        }
    }
    if (Present(m_gauge)) {
        const double level = m_level;
        m_average = m_average == 0 ? level : (m_average + 0.01 * level) * 0.99;
        m_gauge.SetPointersPosition(0, level);
        m_gauge.SetPointersPosition(1, m_average);
    }
    if (Present(m_modeSwitch)) {
        m_modeSwitch.SetPosition(m_mode);
    }
    CAudioLogClient::UpdateStatus();
}

void CAudioView::UpdateSegment(const char* file, const wlseg* segment, std::uint32_t n) {
    CAudioLogClient::UpdateSegment(file, segment, n);
}

void CAudioView::UpdateAnnotation(const wlseg* segment) {
    CAudioLogClient::UpdateAnnotation(segment);
}

// Needs the bound file-name label as a sign that the form's controls exist. Recording (record mode
// in role 1 or 2) counts from the file's end and the last segment header; otherwise the count runs
// from the current offset and segment. Elapsed time is bytes after the segment's audio start over
// the byte rate, as a day fraction: 480000 bytes at 8000 bytes per second is 60 s, or 60 / 86400.
void CAudioView::UpdatePosition() {
    if (!Present(m_fileName)) {
        return;
    }
    if (m_role == 1) {
        ShowStateLamp();
    }
    const std::int64_t dataStart = static_cast<std::int64_t>(m_file.m_dataStart);
    const bool recording = m_mode == kModeRecord && (m_role == 1 || m_role == 2);
    const wlseg& segment = recording ? m_file.LastHeader() : m_file.CurrentHeader();
    const auto segmentStart = static_cast<std::int64_t>(segment.get(wlseg::kOwnOffset));
    const double perSecond =
        m_file.IsOpen() ? m_file.m_format.get(hb::records::SwqWaveFormat::kAverageBytesPerSecond)
                        : 0;
    // Without a file or a byte rate the clock stands at 0.
    const auto elapsed = [perSecond](std::int64_t bytes) {
        return perSecond > 0 ? std::max<std::int64_t>(bytes, 0) / perSecond / kSecondsPerDay : 0.0;
    };
    if (recording) {
        const std::int64_t end = static_cast<std::int64_t>(m_file.m_size);
        m_position.SetValue(hb::audio::CounterValue(end - dataStart - kSegmentHeaderBytes));
        ShowTime(m_elapsedClock, elapsed(end - segmentStart - kSegmentAudioOffset));
        m_index.SetValue(static_cast<long>(m_file.m_recordCount));
    } else {
        m_index.SetValue(static_cast<long>(m_file.m_currentRecord));
        const std::int64_t offset = static_cast<std::int64_t>(m_file.m_currentOffset);
        const std::int64_t position = offset - dataStart - kSegmentHeaderBytes;
        // While playback is held the counter and the elapsed clock keep their values; the index
        // still updates.
        if (!hb::audio::PlaybackHeld(*this)) {
            m_position.SetValue(hb::audio::CounterValue(position));
            ShowTime(m_elapsedClock, elapsed(offset - segmentStart - kSegmentAudioOffset));
        }
        if (m_mode == kModePlay && Present(m_positionSlider)) {
            const double length = static_cast<double>(m_file.m_size) - dataStart;
            // m_seekGuard keeps OnPositionSeek from seeking while the slider is moved here. The
            // slider shows the position as a percent of the file after its data start: 250000 of
            // 1000000 gives 25.
            m_seekGuard = true;
            m_positionSlider.SetPosition(
                length > 0 ? std::clamp(position / length * 100, 0.0, 100.0) : 0.0);
            m_seekGuard = false;
        }
    }
    CAudioLogClient::UpdatePosition();
}

// Needs the bound clock; the date goes to the clock, year, month and day displays together.
void CAudioView::UpdateTime(std::uint32_t time, int n) {
    if (!Present(m_clock)) {
        return;
    }
    hb::audio::ShowSegmentDate({m_clock, m_year, m_month, m_day}, *this, time);
    CAudioLogClient::UpdateTime(time, n);
}

// A missing record, or one with frequency 0, clears the frequency, ID, signal, names and lamps.
// Otherwise the record fills them.
void CAudioView::UpdateInfo(const dal* record, const char* text) {
    if (!GetSafeHwnd()) {
        return;
    }
    CString message;
    const auto lamps = [this](int kind) {
        for (std::size_t i = 0; i < m_idKindLamps.size(); ++i) {
            if (Present(m_idKindLamps[i])) {
                m_idKindLamps[i].SetActive(kIdKinds[i] == kind);
            }
        }
    };
    const auto label = [this](CiLabelX& control, const std::string& caption) {
        if (Present(control)) {
            control.SetCaption(caption.c_str());
        }
    };
    if (!record || record->get(dal::kFrequency) == 0) {
        m_frequency.SetValue(0);
        m_id.SetValue(0);
        m_id.SetPrecision(0);
        m_signal.SetPosition(0);
        label(m_frequencyText, "0.0");
        label(m_idText, "");
        for (CiLabelX& name : m_names) {
            label(name, "");
        }
        lamps(-1);
        if (Present(m_indicator)) {
            m_indicator.SetActive(FALSE);
        }
        if (Present(m_kindLamp)) {
            m_kindLamp.SetActive(FALSE);
            m_kindLamp.SetCaption("ID Code");
        }
    } else {
        const std::uint32_t hz = record->get(dal::kFrequency);
        // 145500000 Hz shows as 145.5000 MHz; in kHz, 7100000 Hz shows as 7100.000.
        if (hz > 30'000'000) {
            m_frequency.SetPrecision(4);
            m_frequency.SetValue(hz * 0.000001);
        } else if (m_hfInMHz) {
            m_frequency.SetPrecision(6);
            m_frequency.SetValue(hz * 0.000001);
        } else {
            m_frequency.SetPrecision(3);
            m_frequency.SetValue(hz * 0.001);
        }
        m_signal.SetPosition(record->get(dal::kLevel));
        const std::string names[] = {record->text(dal::kName1), record->text(dal::kName2),
                                     record->text(dal::kName3)};
        for (std::size_t i = 0; i < m_names.size(); ++i) {
            label(m_names[i], names[i]);
        }
        label(m_radioName, record->text(dal::kRadioName));
        label(m_frequencyText, hb::audio::FrequencyText(hz, m_hfInMHz));
        message = hb::audio::ChannelMessage(*record, text, m_hfInMHz).c_str();
        const hb::audio::IdShown id = hb::audio::ShowId(*record);
        m_id.SetPrecision(id.decimals);
        m_id.SetValue(id.value);
        CString idText;
        if (id.value != 0) {
            idText.Format("%.*f", id.decimals, id.value);
        }
        label(m_idText, idText.GetString());
        // The kind lamps follow the kind field of the user ID, while ShowId chooses its layout by
        // the record's ID kind.
        lamps(record->get(dal::kUserId).get(hb::records::UserId::kKind));
        if (Present(m_kindLamp)) {
            m_kindLamp.SetCaption(id.caption.c_str());
            m_kindLamp.SetActive(id.value != 0);
        }
        if (Present(m_indicator)) {
            m_indicator.SetActive(TRUE);
        }
    }
    // A stop message from the logger takes the message's place, whatever the record.
    if (const std::string stop = hb::audio::StopMessage(*this); !stop.empty()) {
        message = stop.c_str();
    }
    ShowMessage(message);
    CAudioLogClient::UpdateInfo(record, text);
}

// Needs the bound file-name label. Kinds 0 to 2 check the skip, mute and chain buttons, kind 3
// zeroes the position displays, kind 4 shows a file state, kinds 5 and 6 light the indicator and
// the state lamp, and kinds 9 to 11 set the volume knob, the inversion knob and the inversion mode
// switch. Other kinds change nothing here.
void CAudioView::UpdateIndicators(int kind, int value) {
    if (!Present(m_fileName)) {
        return;
    }
    const auto check = [value, this](CXTPButton& button) {
        if (Present(button)) {
            button.SetChecked(value != 0);
        }
    };
    switch (kind) {
    case 0:
        check(m_skipButton);
        break;
    case 1:
        check(m_muteButton);
        break;
    case 2:
        check(m_chainButton);
        break;
    case 3:
        m_position.SetValue(0);
        ShowTime(m_elapsedClock, 0);
        m_index.SetValue(0);
        if (Present(m_positionSlider)) {
            m_positionSlider.SetPosition(0);
        }
        break;
    case 4: {
        const hb::audio::FileStateTexts texts = hb::audio::FileState(value);
        const std::string stem = hb::win::PathStem(m_file.m_name);
        // File state 1 shows the open file's name without folder or extension; the title label
        // shows it only in that state.
        if (value == 1) {
            m_fileName.SetCaption(stem.c_str());
        } else if (texts.name) {
            m_fileName.SetCaption(texts.name);
        }
        if (Present(m_fileTitle)) {
            m_fileTitle.SetCaption(value == 1 ? stem.c_str() : "");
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
        if (Present(m_stateLamp)) {
            m_stateLamp.SetActive(value != 0);
        }
        break;
    case 9:
        // The volume knob is left alone while the user drags it.
        if (Present(m_volumeKnob) && !m_volumeDrag) {
            m_volumeKnob.SetPosition(value);
        }
        break;
    case 10:
        if (Present(m_invertKnob)) {
            m_invertKnob.SetPosition(value);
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

void CAudioView::UpdateVUMeter(int left, int right) {
    if (Present(m_vuLeft)) {
        m_vuLeft.SetPosition(left);
    }
    if (Present(m_vuRight)) {
        m_vuRight.SetPosition(right);
    }
    CAudioLogClient::UpdateVUMeter(left, right);
}

void CAudioView::OnModeSwitch() {
    hb::audio::TakeModeSwitch(*this, m_modeSwitch, GetSafeHwnd());
}

void CAudioView::OnPositionSeek() {
    // Seeks only in play mode, and not while UpdatePosition is setting the slider itself.
    if (m_mode == kModePlay && !m_seekGuard) {
        hb::audio::SeekToPercent(*this, m_positionSlider.GetPosition());
    }
}

void CAudioView::OnPositionHold(short, short, long, long) {
    hb::audio::HoldPlayback(*this);
}

void CAudioView::OnPositionRelease(short, short, long, long) {
    hb::audio::ReleasePlayback(*this);
}
