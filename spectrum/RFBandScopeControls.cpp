// The band scope's face: its controls bound and built from the radio, refreshed from the sweep
// settings, its commands and control events, and the settings it keeps.
#include "platform/afx/CFrameWnd.h"
#include "platform/afx/Ddx.h"
#include "platform/afx/EventSinkMap.h"
#include "platform/instruments/EventIds.h"
#include "platform/records/PrivateMessages.h"
#include "platform/tessary/app/BandSelect.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/app/SweepDoc.h"
#include "platform/tessary/model/Format.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/Rounding.h"
#include "platform/tessary/model/SweepSettings.h"
#include "platform/win/core/NoCase.h"
#include "resources/BandScopeIds.h"
#include "rig/App.h"
#include "rig/ModeTables.h"
#include "rig/Rig.h"
#include "spectrum/RFAnalyzerFrame.h"
#include "spectrum/RFBandScopeView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace di = hb::instruments;

// Each start, pause and restart command is reachable from the base's generic command id, the scope
// button's id and its key id; ID_SCOPE_IGNORED has a handler and an update handler. In the event
// sink, the colour-scheme selector calls ApplyColorScheme directly. The range switch's left, up,
// right and down pushes move down half a span, zoom in, move up half a span and zoom out.
BEGIN_MESSAGE_MAP(CRFBandScopeView, CSweepView)
ON_WM_TIMER()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_MESSAGE(WM_ENGINE_STATUS, &CRFBandScopeView::OnScopeEngineStatus)
ON_MESSAGE(WM_SPAN_SWEEP, &CRFBandScopeView::OnSweepBytes)
ON_COMMAND(CSweepView::kCommandStart, &CRFBandScopeView::OnStart)
ON_COMMAND(ID_SCOPE_START, &CRFBandScopeView::OnStart)
ON_COMMAND(ID_SCOPE_START_KEY, &CRFBandScopeView::OnStart)
ON_COMMAND(CSweepView::kCommandPause, &CRFBandScopeView::OnPause)
ON_COMMAND(ID_SCOPE_PAUSE, &CRFBandScopeView::OnPause)
ON_COMMAND(ID_SCOPE_PAUSE_KEY, &CRFBandScopeView::OnPause)
ON_COMMAND(ID_SCOPE_RESTART, &CRFBandScopeView::OnRestart)
ON_COMMAND(ID_SCOPE_RESTART_KEY, &CRFBandScopeView::OnRestart)
ON_COMMAND(ID_SCOPE_SELECT_BAND, &CRFBandScopeView::OnSelectBand)
ON_COMMAND(ID_SCOPE_AXES, &CRFBandScopeView::ResetAxes)
ON_COMMAND(ID_SCOPE_RESET_MAXIMUM, &CRFBandScopeView::OnResetMaximum)
ON_COMMAND(ID_SCOPE_RESET_MINIMUM, &CRFBandScopeView::OnResetMinimum)
ON_COMMAND(ID_SCOPE_MARK_STEP, &CRFBandScopeView::OnMarkStep)
ON_COMMAND(ID_SCOPE_CLEAR_MARKS, &CRFBandScopeView::OnClearMarks)
ON_COMMAND(ID_SCOPE_ACTIVITY_LOG, &CRFBandScopeView::OnShowActivityLog)
ON_COMMAND(ID_SCOPE_IGNORED, &CRFBandScopeView::OnIgnored)
ON_UPDATE_COMMAND_UI(ID_SCOPE_IGNORED, &CRFBandScopeView::OnUpdateIgnored)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CRFBandScopeView, CSweepView)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_DISPLAY_MODE, di::switchSlider::kOnPositionChangeUser,
         &CRFBandScopeView::OnDisplayMode)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_PLOT, di::plot::kOnPointerMove,
         &CRFBandScopeView::OnPlotMouseMove)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_PLOT, di::plot::kOnClick, &CRFBandScopeView::OnPlotClick)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_PLOT, di::plot::kOnDataAreaLimits,
         &CRFBandScopeView::OnPlotAreaLimits)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_START, di::analogOutput::kOnCommit,
         &CRFBandScopeView::OnStartChange)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_END, di::analogOutput::kOnCommit,
         &CRFBandScopeView::OnEndChange)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_STEP, di::analogOutput::kOnCommit,
         &CRFBandScopeView::OnStepChange)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_BANDWIDTH, di::modeComboBox::kOnChange,
         &CRFBandScopeView::OnBandwidthChange)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_LIST_A, di::modeComboBox::kOnChange,
         &CRFBandScopeView::OnListAChange)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_LIST_C, di::modeComboBox::kOnChange,
         &CRFBandScopeView::OnListCChange)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_LIST_B, di::modeComboBox::kOnChange,
         &CRFBandScopeView::OnListBChange)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_MODE, di::modeComboBox::kOnChange,
         &CRFBandScopeView::OnModeChange)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_SQUELCH, di::knob::kOnPositionChangeUser,
         &CRFBandScopeView::OnSquelchKnob)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_SQUELCH, di::knob::kOnDoubleClick,
         &CRFBandScopeView::OnSquelchDefault)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_SQUELCH, di::knob::kOnMouseUp,
         &CRFBandScopeView::OnSquelchRelease)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_VOLUME, di::knob::kOnPositionChangeUser,
         &CRFBandScopeView::OnVolumeKnob)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_VOLUME, di::knob::kOnDoubleClick,
         &CRFBandScopeView::OnVolumeDefault)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_VOLUME, di::knob::kOnMouseUp,
         &CRFBandScopeView::OnVolumeRelease)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_THIRD_KNOB, di::knob::kOnPositionChangeUser,
         &CRFBandScopeView::OnThirdKnob)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_THIRD_KNOB, di::knob::kOnDoubleClick,
         &CRFBandScopeView::OnThirdDefault)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_THIRD_KNOB, di::knob::kOnMouseUp,
         &CRFBandScopeView::OnThirdRelease)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_COLOR_SCHEME, di::modeComboBox::kOnChange,
         &CRFBandScopeView::ApplyColorScheme)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_THRESHOLD_SLIDER, di::slider::kOnPositionChangeUser,
         &CRFBandScopeView::OnThresholdSlider)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_ALERT_HOLD, di::switchSlider::kOnPositionChange,
         &CRFBandScopeView::OnAlertHoldSwitch)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_ALERT_LOG, di::switchSlider::kOnPositionChange,
         &CRFBandScopeView::OnAlertLogSwitch)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_RECORD, di::switchSlider::kOnPositionChange,
         &CRFBandScopeView::OnRecordSwitch)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_ALERT_SOUND, di::modeComboBox::kOnChange,
         &CRFBandScopeView::OnAlertSoundChange)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_TIME_OUT, di::modeComboBox::kOnChange,
         &CRFBandScopeView::OnTimeOutChange)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_ALERT_DELAY, di::modeComboBox::kOnChange,
         &CRFBandScopeView::OnAlertDelayChange)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_RANGE_BUTTONS, di::switchQuad::kOnPushLeft,
         &CRFBandScopeView::OnHalfSpanDown)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_RANGE_BUTTONS, di::switchQuad::kOnPushUp,
         &CRFBandScopeView::OnZoomIn)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_RANGE_BUTTONS, di::switchQuad::kOnPushRight,
         &CRFBandScopeView::OnHalfSpanUp)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_RANGE_BUTTONS, di::switchQuad::kOnPushDown,
         &CRFBandScopeView::OnZoomOut)
ON_EVENT(CRFBandScopeView, IDC_SCOPE_FAST_MODE, di::switchSlider::kOnPositionChange,
         &CRFBandScopeView::OnFastModeSwitch)
END_EVENTSINK_MAP()

namespace {

using hb::records::Parm;

// Size of every button icon set in OnInitialUpdate.
constexpr CSize kIconSize{16, 16};
// Alert lamp colours, used with the captions Ready and Off when the hold switch is on or off.
constexpr COLORREF kReady = 0x00FF00;
constexpr COLORREF kOff = 0x0000FF;
// The plot counts its lines and texts each on their own.
constexpr int kThresholdLine = 0;
// The first vertical line, which marks the current position; OnInitialUpdate adds it first.
constexpr int kPositionLine = 0;
// Texts in the order OnInitialUpdate adds them: the bandwidth at the left, then the step at the
// right.
constexpr int kBandwidthText = 0;
constexpr int kStepText = 1;

// The colours of one scheme: the channels in their order, then the rest.
struct Scheme {
    // Used for both the plot and its data area.
    COLORREF background;
    // Used for the frame, both axes, the legend and the plot title.
    COLORREF axes;
    // Colour of the vertical position line.
    COLORREF position;
    // Colour of the bandwidth and step texts.
    COLORREF texts;
    // One colour per plot channel, in the order of kChannelTitles.
    COLORREF channels[BandScopePlot::kChannels];
};
// All five channels share one colour in the dark scheme.
constexpr Scheme kDark{
    0x000000, 0xFFFF00, 0xFFFF00, 0x00FFFF, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}};
// Dark ink on white: no trace disappears into the background.
constexpr Scheme kLight{
    0xFFFFFF, 0x800000, 0x800000, 0x800000, {0x800000, 0x0000C0, 0x008000, 0x808080, 0x808080}};
// The data area's grid colour, the same in both schemes.
constexpr COLORREF kGrid = 0xC0C0B6;
// Titles by channel index; ApplyColorScheme reads one per channel, up to BandScopePlot::kChannels.
constexpr const char* kChannelTitles[] = {"Signal", "Maximum", "Minimum", "Marked Maximum",
                                          "Marked Signal"};

// The items of the selectors the radio does not fill; time-outs in scan_timer_read milliseconds.
struct Item {
    const char* text;
    double value;
};
// The order must match ApplyColorScheme, which treats index 0 as dark and index 1 as light.
constexpr Item kSchemes[] = {{"Dark", 0}, {"Light", 1}};
// The chosen value is stored in the document, and UpdateSweepLabels restores it as an item index;
// this works because each value equals its index.
constexpr Item kAlertSounds[] = {{"None", 0}, {"Chime", 1}, {"Beep", 2}, {"Siren", 3}};
// OnAlertDelayChange stores the item index in the profile, not these values.
constexpr Item kAlertDelays[] = {{"None", 0}, {"1 s", 1}, {"2 s", 2}, {"5 s", 5}};
// OnTimeOutChange stores the value, and OnInitialUpdate finds the item by that value.
constexpr Item kTimeOuts[] = {
    {"Never", 0}, {"5 s", 5'000}, {"10 s", 10'000}, {"30 s", 30'000}, {"1 min", 60'000}};

// Leaves an unbound selector alone, and clears the items first, so filling twice gives no
// duplicates.
template <std::size_t N>
void AddItems(CiModeComboBoxX& selector, const Item (&items)[N]) {
    if (selector.GetSafeHwnd() == HWND{}) {
        return;
    }
    selector.RemoveAllItems();
    for (const Item& item : items) {
        selector.AddItem(item.text, item.value);
    }
}

bool Exists(const CWnd& control) {
    return control.GetSafeHwnd() != HWND{};
}

// Returns the selected item's value as an int, or -1 when nothing is selected.
int SelectedData(const CiModeComboBoxX& selector) {
    const int index = selector.GetItemIndex();
    return index < 0 ? -1 : static_cast<int>(selector.GetItemValue(index));
}

// Rounds halves upward: 2.5 gives 3, -2.5 gives -2 and -2.6 gives -3.
int RoundHalfUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

// Uses the section set in OnInitialUpdate, so it is meaningful only after that.
int CRFBandScopeView::ProfileInt(const char* key, int fallback) {
    return App().GetProfileIntA(m_section, key, fallback);
}

void CRFBandScopeView::WriteProfile(const char* key, int value) {
    App().WriteProfileInt(m_section, key, value);
}

// Marks the document changed, so the framework asks to save it before it closes.
void CRFBandScopeView::Modified() {
    GetSweepDoc()->SetModifiedFlag(TRUE);
}

// Controls bound with DDX_ControlIfPresent may be missing from a form, and most uses of them check
// Exists first; those bound with DDX_Control are used without a check.
void CRFBandScopeView::DoDataExchange(CDataExchange* pDX) {
    CSweepView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCOPE_PLOT, m_plot);
    DDX_Control(pDX, IDC_SCOPE_VOLUME, m_volume);
    DDX_Control(pDX, IDC_SCOPE_SQUELCH, m_squelch);
    DDX_Control(pDX, IDC_SCOPE_THIRD_KNOB, m_third);
    DDX_Control(pDX, IDC_SCOPE_BANDWIDTH, m_bandwidth);
    DDX_Control(pDX, IDC_SCOPE_LIST_A, m_listA);
    DDX_Control(pDX, IDC_SCOPE_LIST_B, m_listB);
    DDX_Control(pDX, IDC_SCOPE_LIST_C, m_listC);
    DDX_Control(pDX, IDC_SCOPE_COLOR_SCHEME, m_colorScheme);
    DDX_ControlIfPresent(pDX, IDC_SCOPE_MODE, m_modeSelector);
    DDX_ControlIfPresent(pDX, IDC_SCOPE_ALERT_SOUND, m_alertSound);
    DDX_ControlIfPresent(pDX, IDC_SCOPE_ALERT_DELAY, m_alertDelay);
    DDX_ControlIfPresent(pDX, IDC_SCOPE_TIME_OUT, m_timeOut);
    DDX_Control(pDX, IDC_SCOPE_START, m_startEntry);
    DDX_Control(pDX, IDC_SCOPE_END, m_endEntry);
    DDX_Control(pDX, IDC_SCOPE_STEP, m_stepEntry);
    DDX_ControlIfPresent(pDX, IDC_SCOPE_ALERT_LAMP, m_alertLamp);
    DDX_Control(pDX, IDC_SCOPE_POINTER_FREQUENCY, m_pointerFrequency);
    DDX_Control(pDX, IDC_SCOPE_POINTER_LEVEL, m_pointerLevel);
    DDX_ControlIfPresent(pDX, IDC_SCOPE_THRESHOLD, m_threshold);
    DDX_ControlIfPresent(pDX, IDC_SCOPE_THRESHOLD_SLIDER, m_thresholdSlider);
    DDX_ControlIfPresent(pDX, IDC_SCOPE_FAST_MODE, m_fastMode);
    DDX_ControlIfPresent(pDX, IDC_SCOPE_DISPLAY_MODE, m_displayMode);
    DDX_ControlIfPresent(pDX, IDC_SCOPE_ALERT_LOG, m_alertLog);
    DDX_ControlIfPresent(pDX, IDC_SCOPE_RECORD, m_record);
    DDX_ControlIfPresent(pDX, IDC_SCOPE_ALERT_HOLD, m_alertHold);
    DDX_ControlIfPresent(pDX, ID_SCOPE_RESET_MINIMUM, m_resetMinimum);
    DDX_ControlIfPresent(pDX, ID_SCOPE_RESET_MAXIMUM, m_resetMaximum);
    DDX_ControlIfPresent(pDX, ID_SCOPE_ACTIVITY_LOG, m_activityLog);
    DDX_ControlIfPresent(pDX, ID_SCOPE_SEARCH, m_search);
    DDX_Control(pDX, ID_SCOPE_RESTART, m_restart);
    DDX_Control(pDX, ID_SCOPE_START, m_start);
    DDX_Control(pDX, ID_SCOPE_PAUSE, m_pause);
    DDX_Control(pDX, ID_SCOPE_SELECT_BAND, m_selectBand);
    DDX_Control(pDX, ID_SCOPE_AXES, m_axes);
}

// Base set-up runs first; without a rig, document or radio, the view returns unready and never
// starts.
void CRFBandScopeView::OnInitialUpdate() {
    CSweepView::OnInitialUpdate();
    CSweepDoc* doc = GetSweepDoc();
    if (m_rig == nullptr || doc == nullptr || m_rig->m_radio == nullptr) {
        return;
    }
    // The base is done; this view is ready once its own set-up is.
    m_ready = 0;
    // Null when the parent frame is not an analyzer frame; later uses of m_frame check for that.
    m_frame = dynamic_cast<CRFAnalyzerFrame*>(GetParentFrame());
    if (m_frame != nullptr) {
        m_frame->ShowWindow(SW_SHOWNORMAL);
    }
    const Radio& radio = *m_rig->m_radio;
    const auto& values = radio.sweepValues();
    // A new document gets a default .swv path from the rig's section, kept off the recent-file
    // list.
    if (doc->GetPathName().IsEmpty()) {
        CString path = m_rig->m_section + ".swv";
        App().MakeDocPath(path);
        doc->SetPathName(path, FALSE);
    }
    m_section = m_rig->m_section + "_RFBandScope";
    // The trace store shares the sweep settings and the plot channels, and hands each sweep point
    // back to ProcessSweepPoint. It must exist before anything calls m_traces, such as
    // OnThresholdSlider.
    m_traces = std::make_unique<BandScopeTraces>(
        Settings(), m_channels, [this](SpanPoint& point) { ProcessSweepPoint(point); });
    // The radio's level range; OnThresholdSlider places the threshold line within the trace
    // store's floor and ceiling.
    m_traces->SetLevelRange(values.minLevel, values.maxLevel);
    CString caption;
    caption.Format("RF Band Scope - %s", static_cast<const char*>(m_rig->m_section));
    doc->SetCaption(caption);
    for (int channel = 0; channel < BandScopePlot::kChannels; ++channel) {
        // Each channel's base value sits two below the radio's lowest level: a minLevel of -127
        // gives -129.
        m_plot.Channel(channel).SetBaseValue(values.minLevel - 2);
    }
    auto annotations = m_plot.Annotations();
    annotations.AddHorizontalLine(0, 0x00FFFF);
    annotations.AddVerticalLine(0, kDark.position);
    annotations.AddText(2, 96, "", kDark.texts);
    annotations.AddText(98, 96, "", kDark.texts);
    m_axes.SetIcon(kIconSize, IDI_SCOPE_AXES);
    // Each button's icon resource has the same id as the button.
    for (CXTPButton* button : {&m_start, &m_pause, &m_restart, &m_selectBand}) {
        button->SetIcon(kIconSize, static_cast<UINT>(button->GetDlgCtrlID()));
    }
    // The optional buttons get icons only when the form has them.
    for (CXTPButton* button : {&m_search, &m_activityLog}) {
        if (Exists(*button)) {
            button->SetIcon(kIconSize, static_cast<UINT>(button->GetDlgCtrlID()));
        }
    }
    Parm& settings = Settings();
    // Turns on the low four bits of the switch byte and keeps the others.
    settings.set(Parm::Sweep::kSwitchByte,
                 static_cast<std::uint8_t>(settings.get(Parm::Sweep::kSwitchByte) | 0x0F));
    // Fixed items come first, then the radio's bandwidths and modes, then its three lists with
    // their captions. All are filled before the profile and settings select items in them.
    AddItems(m_colorScheme, kSchemes);
    AddItems(m_alertSound, kAlertSounds);
    AddItems(m_alertDelay, kAlertDelays);
    AddItems(m_timeOut, kTimeOuts);
    FillSelectors();
    FillSelector(m_listA, IDC_SCOPE_LIST_A_CAPTION, values.listA);
    FillSelector(m_listC, IDC_SCOPE_LIST_C_CAPTION, values.listC);
    FillSelector(m_listB, IDC_SCOPE_LIST_B_CAPTION, values.listB);
    SetupKnobs({{m_squelch, IDC_SCOPE_SQUELCH_CAPTION},
                {m_volume, IDC_SCOPE_VOLUME_CAPTION},
                {m_third, IDC_SCOPE_THIRD_CAPTION}});
    LimitRangeEntries(m_startEntry, m_endEntry);
    // The step in kHz: from the radio's smallest step up to its highest frequency.
    m_stepEntry.SetLowerLimit(values.smallestStep * 0.001);
    m_stepEntry.SetUpperLimit(values.highest * 0.001);
    // The profile's fast-mode choice overrides the flag in the settings only on forms that have
    // the switch; otherwise the flag stays as the document had it.
    if (Exists(m_fastMode)) {
        const bool fast = ProfileInt("FastMode", 0) != 0;
        const std::uint16_t flags = settings.get(Parm::Sweep::kFlags);
        settings.set(Parm::Sweep::kFlags,
                     fast ? static_cast<std::uint16_t>(flags | Parm::Sweep::kFlagFastMode)
                          : static_cast<std::uint16_t>(flags & ~Parm::Sweep::kFlagFastMode));
        m_fastMode.SetPosition(fast ? 1 : 0);
    }
    if (Exists(m_timeOut)) {
        const int timeOut = ProfileInt("TimeOut", 0);
        // Selects the item whose value in milliseconds equals the stored time-out; with no match,
        // the selection stays as it was.
        for (int i = 0; i < m_timeOut.GetItemCount(); ++i) {
            if (static_cast<int>(m_timeOut.GetItemValue(i)) == timeOut) {
                m_timeOut.SetItemIndex(i);
            }
        }
    }
    // Only bit 0 is kept, so the index is 0 or 1 even for a stored 3, which gives 1.
    m_colorScheme.SetItemIndex(ProfileInt("ColorScheme", 0) & 1);
    // This also writes the index back to the profile.
    ApplyColorScheme();
    // A document saved with recording on gets its audio rack now, when the frame has none yet.
    if ((settings.get(Parm::Sweep::kSwitchBits) & Parm::Sweep::kSwitchRecord) != 0 &&
        m_frame != nullptr && m_frame->m_rack == nullptr) {
        m_frame->CreateAudioRack();
    }
    // Plot and labels are built from the settings before the axes, and the view is marked ready
    // only just before the first start.
    SetupPlot();
    UpdateSweepLabels();
    ResetAxes();
    m_ready = kOn;
    OnStart();
    // The view was sized before its frame was known.
    StretchPlot();
    // The log, aging, the position line and the logger's feed all run on this timer.
    SetTimer(kTimerId, kTimerPeriod);
}

void CRFBandScopeView::FillSelectors() {
    FillBandwidths();
    if (Exists(m_modeSelector)) {
        FillSelector(m_modeSelector, IDC_SCOPE_MODE_CAPTION, m_rig->m_radio->sweepValues().modes);
    }
}

// Item values are table indices, not bandwidths, so OnBandwidthChange reads the entry through
// SelectedData. The text is the formatted bandwidth, which UpdateSweepLabels also puts in the
// plot's RES BW label.
void CRFBandScopeView::FillBandwidths() {
    m_bandwidth.RemoveAllItems();
    const auto& table = m_rig->m_radio->sweepValues().bandwidths;
    for (std::size_t i = 0; i < table.size(); ++i) {
        m_bandwidth.AddItem(format_bandwidth(table[i].bandwidth).c_str(), static_cast<double>(i));
    }
}

void CRFBandScopeView::SelectModeOf(std::uint8_t code) {
    // The name comes from the combined mode table and is matched without regard to case, and the
    // first match wins. An empty name, a missing selector or no matching item leaves the selection
    // unchanged.
    const std::string_view name = hb::spectrum::CombinedModeName(code);
    if (!Exists(m_modeSelector) || name.empty()) {
        return;
    }
    for (int i = 0; i < m_modeSelector.GetItemCount(); ++i) {
        if (hb::win::EqualNoCase(static_cast<const char*>(m_modeSelector.GetItemText(i)), name)) {
            m_modeSelector.SetItemIndex(i);
            return;
        }
    }
}

void CRFBandScopeView::UpdateSweepLabels() {
    const Parm& settings = Settings();
    const auto& values = m_rig->m_radio->sweepValues();
    // Start and end are shown in MHz and the step in kHz: 12'500 Hz shows as 12.5.
    m_startEntry.SetValue(settings.get(Parm::kStart) * 1e-6);
    m_endEntry.SetValue(settings.get(Parm::kEnd) * 1e-6);
    m_stepEntry.SetValue(settings.get(Parm::kStep) * 0.001);
    // A knob of scale 0 keeps its place rather than go to infinity.
    if (Exists(m_volume) && values.volume.scale != 0) {
        // Converts a setting to a knob position by subtracting the offset and dividing by the
        // scale: an offset of 0 and a scale of 2 put a volume of 40 at 20.
        m_volume.SetPosition((settings.get(Parm::kVolume) - values.volume.offset) /
                             values.volume.scale);
    }
    if (Exists(m_third) && values.third.scale != 0) {
        m_third.SetPosition((settings.get(Parm::kGain) - values.third.offset) / values.third.scale);
    }
    if (Exists(m_squelch)) {
        m_squelch.SetPosition(m_rig->m_radio->SquelchFromDevice(settings.get(Parm::kSquelch)));
    }
    // By item index: list A shows field 96, list B field 92, and list C the voice inversion field.
    m_listB.SetItemIndex(settings.get(Parm::kSwitch92));
    m_listA.SetItemIndex(settings.get(Parm::kSwitch96));
    m_listC.SetItemIndex(settings.get(Parm::kVoiceInversionOn));
    if (Exists(m_threshold) && Exists(m_thresholdSlider)) {
        // The threshold display mirrors the slider's position when the form has both.
        m_threshold.SetValue(m_thresholdSlider.GetPosition());
    }
    const std::uint16_t switches = settings.get(Parm::Sweep::kSwitchBits);
    // Each switch the form has shows its own bit of the sweep switch bits.
    const std::pair<CiSwitchSliderX*, std::uint16_t> shown[] = {
        {&m_alertHold, Parm::Sweep::kSwitchAlertHold},
        {&m_record, Parm::Sweep::kSwitchRecord},
        {&m_alertLog, Parm::Sweep::kSwitchAlertLog},
    };
    for (const auto& [control, bit] : shown) {
        if (Exists(*control)) {
            control->SetPosition((switches & bit) != 0 ? 1 : 0);
        }
    }
    if (Exists(m_alertSound)) {
        // The document's stored sound is used as the item index.
        m_alertSound.SetItemIndex(
            static_cast<std::int8_t>(GetSweepDoc()->GetObject().alertSound()));
    }
    SelectModeOf(settings.get(Parm::kMode));
    const auto& table = values.bandwidths;
    // A bandwidth found in the radio's table selects its item and sets the label to RES BW
    // followed by that item's text; a bandwidth not found changes neither.
    const auto found = std::find_if(table.begin(), table.end(), [&](const auto& entry) {
        return entry.bandwidth == settings.get(Parm::kBandwidth);
    });
    if (found != table.end()) {
        const auto index = static_cast<int>(found - table.begin());
        m_bandwidth.SetItemIndex(index);
        m_plot.Annotations().SetText(kBandwidthText,
                                     "RES BW " + std::string(m_bandwidth.GetItemText(index)));
    }
    char step[40];
    // No decimals: a 6'250 Hz step reads STEP 6 kHz.
    std::snprintf(step, sizeof step, "STEP %.f kHz", settings.get(Parm::kStep) * 0.001);
    m_plot.Annotations().SetText(kStepText, step);
    m_frequencyDisplay.SetFocus();
}

void CRFBandScopeView::ApplyColorScheme() {
    // Stores the index as chosen, even -1. Index 0 is dark and 1 is light; any other index leaves
    // all colours as they were. Titles, line widths and the plot title are still set in that case,
    // the title in the dark scheme's axis colour.
    const int index = m_colorScheme.GetItemIndex();
    WriteProfile("ColorScheme", index);
    const CString title = "RF Band Scope - " + m_rig->m_section;
    const Scheme* scheme = index == 0 ? &kDark : index == 1 ? &kLight : nullptr;
    if (scheme != nullptr) {
        m_plot.SetBackColor(scheme->background);
        m_plot.DataView().SetColors(scheme->background, kGrid);
        m_plot.SetFrameColor(scheme->axes);
        m_plot.XAxis().SetColors(scheme->axes, scheme->axes);
        m_plot.YAxis().SetColors(scheme->axes, scheme->axes);
        m_plot.SetLegendColor(scheme->axes);
        auto annotations = m_plot.Annotations();
        annotations.SetVerticalLineColor(kPositionLine, scheme->position);
        annotations.SetTextColor(kBandwidthText, scheme->texts);
        annotations.SetTextColor(kStepText, scheme->texts);
        for (int channel = 0; channel < BandScopePlot::kChannels; ++channel) {
            m_plot.Channel(channel).SetColor(scheme->channels[channel]);
        }
    }
    for (int channel = 0; channel < BandScopePlot::kChannels; ++channel) {
        m_plot.Channel(channel).SetTitle(kChannelTitles[channel]);
        m_plot.Channel(channel).SetLineWidth(1);
    }
    m_plot.SetTitle(static_cast<const char*>(title), scheme != nullptr ? scheme->axes : kDark.axes);
}

// Both axes from the current settings.
void CRFBandScopeView::ResetAxes() {
    SetupFrequencyAxis();
    SetupLevelAxis();
}

// Pauses before the plot is rebuilt and starts again afterwards; unlike OnRestart, it also resets
// both axes to the new settings.
void CRFBandScopeView::RestartSequence() {
    OnPause();
    ResetAxes();
    SetupPlot();
    UpdateSweepLabels();
    OnStart();
}

void CRFBandScopeView::OnRestart() {
    OnPause();
    SetupPlot();
    UpdateSweepLabels();
    OnStart();
}

void CRFBandScopeView::OnSelectBand() {
    // The dialog edits a copy, so any result other than 1 leaves the settings untouched.
    Parm copy = Settings();
    if (CBandSelect::SelectBand(&copy) != 1) {
        return;
    }
    Settings() = copy;
    Modified();
    RestartSequence();
}

void CRFBandScopeView::OnShowActivityLog() {
    // Modal: returns when the log is closed.
    m_log.DoModal();
}

// Both handlers do nothing: the command is accepted, and its interface state is left as it is.
void CRFBandScopeView::OnIgnored() {}

void CRFBandScopeView::OnUpdateIgnored(CCmdUI*) {}

// When paused, the changed settings go straight to the radio's VFO; when sweeping, the sequence
// restarts so the next sweep uses them. The document is marked changed either way.
void CRFBandScopeView::SettingChanged() {
    if (IsPaused()) {
        WriteVfo(Settings());
    } else {
        RestartSequence();
    }
    Modified();
}

void CRFBandScopeView::OnListAChange() {
    // The selected item's value becomes field 96.
    Settings().set(Parm::kSwitch96, static_cast<std::uint8_t>(SelectedData(m_listA)));
    SettingChanged();
}

void CRFBandScopeView::OnListBChange() {
    Settings().set(Parm::kSwitch92, static_cast<std::uint8_t>(SelectedData(m_listB)));
    SettingChanged();
}

void CRFBandScopeView::OnListCChange() {
    Settings().set(Parm::kVoiceInversionOn, static_cast<std::uint8_t>(SelectedData(m_listC)));
    SettingChanged();
}

void CRFBandScopeView::OnBandwidthChange() {
    const auto& table = m_rig->m_radio->sweepValues().bandwidths;
    // The item value is the table index; no selection, or an index past the end of the table, does
    // nothing.
    const int index = SelectedData(m_bandwidth);
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
        return;
    }
    const auto& entry = table[static_cast<std::size_t>(index)];
    Parm& settings = Settings();
    settings.set(Parm::kFilter, entry.filter);
    settings.set(Parm::kBandwidth, entry.bandwidth);
    // While paused, only the filter and bandwidth go to the VFO; while sweeping, the table entry's
    // mode is also set before the restart.
    if (IsPaused()) {
        WriteVfo(settings);
    } else {
        settings.set(Parm::kMode, entry.mode);
        RestartSequence();
    }
    Modified();
}

void CRFBandScopeView::OnModeChange() {
    const int index = m_modeSelector.GetItemIndex();
    if (index >= 0) {
        const CString text = m_modeSelector.GetItemText(index);
        // Searches the codes for the first whose mode name matches the item text, ignoring case.
        // With no match the mode stays as it was, but the document is still marked changed, and
        // the settings are still written or the sweep restarted.
        for (std::uint8_t code = 0; code < hb::spectrum::kModeTableSize; ++code) {
            if (hb::win::EqualNoCase(static_cast<const char*>(text),
                                     hb::spectrum::ModeName(hb::spectrum::kFirstModeNames, code))) {
                Settings().set(Parm::kMode, code);
                break;
            }
        }
    }
    Modified();
    if (IsPaused()) {
        WriteVfo(Settings());
    } else {
        RestartSequence();
    }
}

void CRFBandScopeView::ApplySquelch(bool send) {
    const double position = m_squelch.GetPosition();
    // The knob position is rounded half up, then converted to the radio's squelch value.
    const std::uint8_t value = m_rig->m_radio->SquelchToDevice(RoundHalfUp(position));
    // The value is sent to the rig at once only while the knob moves; the release path stores it
    // without sending.
    if (send) {
        const std::uint32_t squelch = value;
        m_rig->SetSquelch(&squelch);
    }
    Settings().set(Parm::kSquelch, value);
    if (IsPaused()) {
        WriteVfo(Settings());
    }
}

void CRFBandScopeView::OnSquelchKnob() {
    ApplySquelch(true);
}

void CRFBandScopeView::OnSquelchRelease() {
    // Without the knob there is no position to read, so only the current settings go to the VFO.
    if (!Exists(m_squelch)) {
        WriteVfo(Settings());
        return;
    }
    ApplySquelch(false);
    Modified();
}

void CRFBandScopeView::OnSquelchDefault() {
    // Jumps to the radio's default squelch and takes the release path. That path stores the value
    // and writes the VFO only while paused, without the direct send that moving the knob makes.
    m_squelch.SetPosition(m_rig->m_radio->sweepValues().squelch.def);
    OnSquelchRelease();
}

void CRFBandScopeView::ApplyVolume() {
    // The position is truncated, not rounded: 37.8 stores 37.
    Settings().set(Parm::kVolume,
                   static_cast<std::uint8_t>(static_cast<int>(m_volume.GetPosition())));
    if (IsPaused()) {
        WriteVfo(Settings());
    }
}

void CRFBandScopeView::OnVolumeKnob() {
    ApplyVolume();
}

void CRFBandScopeView::OnVolumeRelease() {
    ApplyVolume();
    Modified();
}

void CRFBandScopeView::OnVolumeDefault() {
    // Sets the default volume, then takes the release path, which stores it and marks the document
    // changed.
    m_volume.SetPosition(m_rig->m_radio->sweepValues().volume.def);
    OnVolumeRelease();
}

void CRFBandScopeView::ApplyThird() {
    const auto& third = m_rig->m_radio->sweepValues().third;
    const double position = m_third.GetPosition();
    // Rounded in knob units counted from the minimum, then scaled and offset. With a minimum of 0,
    // scale 2 and offset 10, a position of 3.6 rounds to 4 and gives 18. The result is then
    // truncated and held within 0 to 255.
    const double value =
        (third.min + RoundHalfUp(position - third.min)) * third.scale + third.offset;
    Settings().set(Parm::kGain,
                   static_cast<std::uint8_t>(std::clamp(std::trunc(value), 0.0, 255.0)));
}

void CRFBandScopeView::OnThirdKnob() {
    // Only updates the setting; the radio gets it on release, through SettingChanged.
    ApplyThird();
}

void CRFBandScopeView::OnThirdRelease() {
    // When paused, the gain goes to the VFO; when sweeping, the sequence restarts.
    SettingChanged();
}

void CRFBandScopeView::OnThirdDefault() {
    // The default is applied before the release, because the release sends only what the setting
    // already holds.
    m_third.SetPosition(m_rig->m_radio->sweepValues().third.def);
    ApplyThird();
    OnThirdRelease();
}

void CRFBandScopeView::OnThresholdSlider() {
    const double value = m_thresholdSlider.GetPosition();
    if (Exists(m_threshold)) {
        m_threshold.SetValue(value);
    }
    const int floor = m_traces->Floor();
    const int span = m_traces->Ceiling() - floor;
    // Floor and ceiling alike leave no room to place the line in.
    if (span != 0) {
        // The line's height is the value's share of the trace store's level range, in percent: a
        // floor of -130, a ceiling of 0 and a value of -65 give 50.
        m_plot.Annotations().SetHorizontalLine(kThresholdLine, (value - floor) / span * 100, true);
    }
    // Stored truncated toward zero: -65.7 stores -65.
    WriteProfile("GlobalThreshold", static_cast<int>(value));
}

void CRFBandScopeView::OnAlertHoldSwitch() {
    const bool on = m_alertHold.GetPosition() != 0;
    Parm& settings = Settings();
    const std::uint16_t switches = settings.get(Parm::Sweep::kSwitchBits);
    // Turning hold off while paused starts the sweep again before the bit is cleared.
    if (on) {
        settings.set(Parm::Sweep::kSwitchBits,
                     static_cast<std::uint16_t>(switches | Parm::Sweep::kSwitchAlertHold));
    } else {
        if (IsPaused()) {
            OnStart();
        }
        settings.set(Parm::Sweep::kSwitchBits,
                     static_cast<std::uint16_t>(switches & ~Parm::Sweep::kSwitchAlertHold));
    }
    // The lamp is always lit; only its colour and caption tell on from off.
    if (Exists(m_alertLamp)) {
        m_alertLamp.SetActive(TRUE);
        m_alertLamp.SetActiveColor(on ? kReady : kOff);
        m_alertLamp.SetCaption(on ? "Ready" : "Off");
    }
    Modified();
}

void CRFBandScopeView::OnAlertLogSwitch() {
    Parm& settings = Settings();
    const std::uint16_t switches = settings.get(Parm::Sweep::kSwitchBits);
    settings.set(Parm::Sweep::kSwitchBits,
                 m_alertLog.GetPosition() != 0
                     ? static_cast<std::uint16_t>(switches | Parm::Sweep::kSwitchAlertLog)
                     : static_cast<std::uint16_t>(switches & ~Parm::Sweep::kSwitchAlertLog));
    Modified();
}

void CRFBandScopeView::OnRecordSwitch() {
    Parm& settings = Settings();
    const std::uint16_t switches = settings.get(Parm::Sweep::kSwitchBits);
    settings.set(Parm::Sweep::kSwitchBits,
                 m_record.GetPosition() != 0
                     ? static_cast<std::uint16_t>(switches | Parm::Sweep::kSwitchRecord)
                     : static_cast<std::uint16_t>(switches & ~Parm::Sweep::kSwitchRecord));
    // The monitor is refreshed after the record bit changes, so it sees the new state.
    UpdateMonitor();
    Modified();
}

void CRFBandScopeView::OnAlertSoundChange() {
    GetSweepDoc()->GetObject().setAlertSound(static_cast<std::uint8_t>(SelectedData(m_alertSound)));
    Modified();
}

void CRFBandScopeView::OnTimeOutChange() {
    // Stores the value in milliseconds; with nothing selected it stores 0.
    WriteProfile("TimeOut", std::max(SelectedData(m_timeOut), 0));
}

void CRFBandScopeView::OnAlertDelayChange() {
    // Stores the item index, not its value in seconds.
    WriteProfile("AlertDelay", m_alertDelay.GetItemIndex());
}

void CRFBandScopeView::OnDisplayMode() {
    WriteProfile("DisplayMode", static_cast<int>(m_displayMode.GetPosition()));
    // The colour scheme is re-applied after the display mode changes.
    ApplyColorScheme();
}

void CRFBandScopeView::OnFastModeSwitch() {
    const bool fast = m_fastMode.GetPosition() != 0;
    WriteProfile("FastMode", fast ? 1 : 0);
    Parm& settings = Settings();
    const std::uint16_t flags = settings.get(Parm::Sweep::kFlags);
    settings.set(Parm::Sweep::kFlags,
                 fast ? static_cast<std::uint16_t>(flags | Parm::Sweep::kFlagFastMode)
                      : static_cast<std::uint16_t>(flags & ~Parm::Sweep::kFlagFastMode));
    // The sweep flags changed, so the sequence restarts to use them.
    RestartSequence();
    Modified();
}

void CRFBandScopeView::OnStartChange() {
    // Converts the MHz entry to Hz: 145.5 becomes 145'500'000.
    Settings().set(Parm::kStart, hb::tessary::RoundToU32(m_startEntry.GetValue() * 1e6));
    RestartSequence();
    Modified();
}

void CRFBandScopeView::OnEndChange() {
    Settings().set(Parm::kEnd, hb::tessary::RoundToU32(m_endEntry.GetValue() * 1e6));
    RestartSequence();
    Modified();
}

void CRFBandScopeView::OnStepChange() {
    // Converts the kHz entry to Hz: 12.5 becomes 12'500.
    Settings().set(Parm::kStep, hb::tessary::RoundToU32(m_stepEntry.GetValue() * 1e3));
    RestartSequence();
    Modified();
}

void CRFBandScopeView::OnRangeButton(RangeButton button) {
    const auto& values = m_rig->m_radio->sweepValues();
    Parm& settings = Settings();
    const std::int64_t start = settings.get(Parm::kStart);
    const std::int64_t end = settings.get(Parm::kEnd);
    // Computed in 64 bits, so a range moved below zero stays negative until ClampFrequencyRange
    // instead of wrapping.
    const std::int64_t span = end - start;
    // The sweep is paused before the settings change and started again after the plot is rebuilt;
    // the axes are not reset here.
    OnPause();
    std::int64_t from = start;
    std::int64_t to = end;
    // With a start of 100 MHz and an end of 110 MHz: down half a span gives 95 to 105, zoom in
    // gives 102.5 to 107.5, up half a span gives 105 to 115, and zoom out gives 90 to 120.
    switch (button) {
    case kHalfSpanDown:
        from = start - span / 2;
        to = end - span / 2;
        break;
    case kZoomIn:
        from = start + span / 4;
        to = end - span / 4;
        break;
    case kHalfSpanUp:
        from = start + span / 2;
        to = end + span / 2;
        break;
    case kZoomOut:
        from = start - span;
        to = end + span;
        break;
    }
    // The moved range is held within the radio's lowest and highest frequencies.
    const auto range = hb::tessary::ClampFrequencyRange(from, to, values.lowest, values.highest);
    settings.set(Parm::kStart, range.start);
    settings.set(Parm::kEnd, range.end);
    SetupPlot();
    UpdateSweepLabels();
    OnStart();
    Modified();
}

void CRFBandScopeView::OnHalfSpanDown() {
    OnRangeButton(kHalfSpanDown);
}

void CRFBandScopeView::OnZoomIn() {
    OnRangeButton(kZoomIn);
}

void CRFBandScopeView::OnHalfSpanUp() {
    OnRangeButton(kHalfSpanUp);
}

void CRFBandScopeView::OnZoomOut() {
    OnRangeButton(kZoomOut);
}

void CRFBandScopeView::OnPlotAreaLimits(long*, long*, long* right, long* bottom, BOOL*) {
    // m_inAreaLimits is set only around the pixel queries, so an event that arrives during them
    // returns at once.
    if (m_inAreaLimits || !Exists(m_plot)) {
        return;
    }
    m_inAreaLimits = true;
    // The limits can only shrink: right to the data view's 100% X pixel, and bottom to its 0% Y
    // pixel.
    const long width = m_plot.DataView().PercentToPixelX(100);
    const long height = m_plot.DataView().PercentToPixelY(0);
    m_inAreaLimits = false;
    *right = std::min(*right, width);
    *bottom = std::min(*bottom, height);
}
