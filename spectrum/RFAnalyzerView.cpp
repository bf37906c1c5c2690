/*
 * Drives the RF spectrum analyzer view. The maps route window messages, menu and key commands and
 * the instrument controls' events to handlers. Set-up binds the controls, restores them from the
 * application profile and the radio's sweep values, then starts sweeping. PrepareSweep turns the
 * range, bandwidth and detail into sweep settings and computes the step count that sizes the four
 * trace buffers and the plot channels; the axis methods read the same settings back. Every plot
 * call here goes through Guarded, so a failing call is counted and logged instead of leaving the
 * method. The profile section must be set before any profile read, and the detail selector must be
 * filled before PrepareSweep reads it.
 */
#include "spectrum/RFAnalyzerView.h"

#include "platform/afx/CFrameWnd.h"
#include "platform/afx/Ddx.h"
#include "platform/afx/EventSinkMap.h"
#include "platform/instruments/EventIds.h"
#include "platform/records/PrivateMessages.h"
#include "platform/tessary/app/BandSelect.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/app/SweepDoc.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/Rounding.h"
#include "platform/win/core/Hooks.h"
#include "resources/AnalyzerIds.h"
#include "rig/App.h"
#include "rig/ModeTables.h"
#include "rig/Rig.h"
#include "spectrum/RFAnalyzerFrame.h"

#include <algorithm>
#include <cstdio>

namespace di = hb::instruments;

// Lets the framework create the view at run time from its document template. In the message map
// below, each start, pause and restart command has a button id and a key id that reach the same
// handler. The event sink sends the pan/zoom switch's four pushes to four separate handlers.
IMPLEMENT_DYNCREATE(CRFAnalyzerView, CSweepView)

BEGIN_MESSAGE_MAP(CRFAnalyzerView, CSweepView)
ON_WM_SIZE()
ON_WM_DESTROY()
ON_MESSAGE(WM_ENGINE_STATUS, &CRFAnalyzerView::OnAnalyzerEngineStatus)
ON_MESSAGE(WM_SPAN_SWEEP, &CRFAnalyzerView::OnAnalyzerSweep)
ON_MESSAGE(WM_SPAN_BLOCK, &CRFAnalyzerView::OnAnalyzerBlock)
ON_COMMAND(ID_ANALYZER_START, &CRFAnalyzerView::OnStart)
ON_COMMAND(ID_ANALYZER_START_KEY, &CRFAnalyzerView::OnStart)
ON_COMMAND(ID_ANALYZER_PAUSE, &CRFAnalyzerView::OnPause)
ON_COMMAND(ID_ANALYZER_PAUSE_KEY, &CRFAnalyzerView::OnPause)
ON_COMMAND(ID_ANALYZER_RESTART, &CRFAnalyzerView::OnRestart)
ON_COMMAND(ID_ANALYZER_RESTART_KEY, &CRFAnalyzerView::OnRestart)
ON_COMMAND(ID_ANALYZER_SELECT_BAND, &CRFAnalyzerView::OnSelectBand)
ON_COMMAND(ID_ANALYZER_ZOOM_MARKERS, &CRFAnalyzerView::OnZoomToMarkers)
ON_COMMAND(ID_ANALYZER_AXES, &CRFAnalyzerView::OnAxes)
ON_COMMAND(ID_ANALYZER_FIT_LEVELS, &CRFAnalyzerView::OnFitLevels)
ON_COMMAND(ID_ANALYZER_RESET_AVERAGE, &CRFAnalyzerView::OnResetAverage)
ON_COMMAND(ID_ANALYZER_RESET_MAXIMUM, &CRFAnalyzerView::OnResetMaximum)
ON_COMMAND(ID_ANALYZER_RESET_MINIMUM, &CRFAnalyzerView::OnResetMinimum)
ON_COMMAND(ID_ANALYZER_BAND_SNAP_TUNE, &CRFAnalyzerView::OnBandSnapTune)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CRFAnalyzerView, CSweepView)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_PLOT, di::plot::kOnPointerMove,
         &CRFAnalyzerView::OnPlotPointer)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_PLOT, di::plot::kOnCursorMove,
         &CRFAnalyzerView::OnPlotCursor)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_PLOT, di::plot::kOnClick, &CRFAnalyzerView::OnPlotClick)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_START, di::analogOutput::kOnCommit,
         &CRFAnalyzerView::OnStartEntry)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_END, di::analogOutput::kOnCommit,
         &CRFAnalyzerView::OnEndEntry)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_DETAIL, di::modeComboBox::kOnChange,
         &CRFAnalyzerView::OnDetail)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_COLOR_SCHEME, di::modeComboBox::kOnChange,
         &CRFAnalyzerView::OnSchemeChosen)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_BAND_SNAP, di::switchLed::kOnClickUser,
         &CRFAnalyzerView::OnBandSnap)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_MARKERS, di::switchLed::kOnClickUser,
         &CRFAnalyzerView::OnMarkers)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_SIGNAL_TRACE, di::switchLed::kOnClickUser,
         &CRFAnalyzerView::OnSignalTrace)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_AVERAGE_TRACE, di::switchLed::kOnClickUser,
         &CRFAnalyzerView::OnAverageTrace)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_MINIMUM_TRACE, di::switchLed::kOnClickUser,
         &CRFAnalyzerView::OnMinimumTrace)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_MAXIMUM_TRACE, di::switchLed::kOnClickUser,
         &CRFAnalyzerView::OnMaximumTrace)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_FILTER, di::modeComboBox::kOnChange,
         &CRFAnalyzerView::OnFilterChosen)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_MODE, di::modeComboBox::kOnChange,
         &CRFAnalyzerView::OnModeChosen)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_LIST_A, di::modeComboBox::kOnChange,
         &CRFAnalyzerView::OnListAChosen)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_LIST_B, di::modeComboBox::kOnChange,
         &CRFAnalyzerView::OnListBChosen)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_LIST_C, di::modeComboBox::kOnChange,
         &CRFAnalyzerView::OnListCChosen)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_VOLUME, di::knob::kOnPositionChangeUser,
         &CRFAnalyzerView::OnVolumeMoving)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_VOLUME, di::knob::kOnDoubleClick,
         &CRFAnalyzerView::OnVolumeReset)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_VOLUME, di::knob::kOnMouseUp,
         &CRFAnalyzerView::OnVolumeReleased)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_SQUELCH, di::knob::kOnPositionChangeUser,
         &CRFAnalyzerView::OnSquelchMoving)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_SQUELCH, di::knob::kOnDoubleClick,
         &CRFAnalyzerView::OnSquelchReset)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_SQUELCH, di::knob::kOnMouseUp,
         &CRFAnalyzerView::OnSquelchReleased)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_GAIN, di::knob::kOnPositionChangeUser,
         &CRFAnalyzerView::OnGainMoving)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_GAIN, di::knob::kOnDoubleClick,
         &CRFAnalyzerView::OnGainReset)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_GAIN, di::knob::kOnMouseUp, &CRFAnalyzerView::OnGainReleased)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_PAN_ZOOM, di::switchQuad::kOnPushLeft,
         &CRFAnalyzerView::OnPanLeft)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_PAN_ZOOM, di::switchQuad::kOnPushUp,
         &CRFAnalyzerView::OnZoomIn)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_PAN_ZOOM, di::switchQuad::kOnPushRight,
         &CRFAnalyzerView::OnPanRight)
ON_EVENT(CRFAnalyzerView, IDC_ANALYZER_PAN_ZOOM, di::switchQuad::kOnPushDown,
         &CRFAnalyzerView::OnZoomOut)
END_EVENTSINK_MAP()

namespace {

using hb::instruments::PlotError;
using hb::records::Parm;

// PrepareSweep uses this step in place of a zero step, in the same units that the radio's
// SweepStep returns.
constexpr std::uint32_t kZeroStepFallback = 5'000;
// Indexed by Trace, from kSignal to kMaximum: the profile key for whether each trace is shown, and
// in kTraceDefaults whether it starts shown, so a fresh profile shows only the signal trace.
constexpr const char* kTraceKeys[] = {"SignalTrace", "AverageTrace", "MinimumTrace",
                                      "MaximumTrace"};
constexpr int kTraceDefaults[] = {1, 0, 0, 0};
// Profile keys and default positions for the two lines of each of the two cursors; OnInitialUpdate
// picks entry cursor * 2 + line, so cursor 0 uses the first two entries and cursor 1 the last two.
constexpr const char* kMarkerKeys[] = {"MarkerOne", "MarkerTwo", "MarkerThree", "MarkerFour"};
constexpr int kMarkerDefaults[] = {25, 75, 25, 75};
// Titles and colours in Trace order; OnInitialUpdate gives them to channel kChannels[trace], so
// the minimum's title and colour land on channel 3 and the maximum's on channel 2.
constexpr const char* kTraceTitles[] = {"Signal", "Average", "Minimum", "Maximum"};
constexpr COLORREF kTraceColors[] = {0x00C000, 0xFF8000, 0x0000C0, 0xC000C0};

// Down to the next multiple of ten, or up to it.
int FloorTen(int value) {
    // Steps down one at a time, at most nine steps; the C++ remainder keeps the sign, so negative
    // levels also move toward minus infinity: 37 becomes 30 and -15 becomes -20.
    while (value % 10 != 0) {
        --value;
    }
    return value;
}

int CeilTen(int value) {
    // Mirror of FloorTen: 37 becomes 40 and -15 becomes -10, so the level range only ever widens.
    while (value % 10 != 0) {
        ++value;
    }
    return value;
}

// The buttons that show icons, and the icon of each.
struct IconButton {
    UINT button;
    UINT icon;
};
// DoDataExchange and SetButtonIcons walk m_iconButtons by index into this table, so its order must
// match those members and it needs at least as many entries (seven each). The fit-levels button
// shares the zoom-to-markers icon, and the axes button uses IDC_KEY_RESET's icon.
constexpr IconButton kIconButtons[] = {
    {ID_ANALYZER_ZOOM_MARKERS, ID_ANALYZER_ZOOM_MARKERS},
    {ID_ANALYZER_FIT_LEVELS, ID_ANALYZER_ZOOM_MARKERS},
    {ID_ANALYZER_AXES, IDC_KEY_RESET},
    {ID_ANALYZER_START, ID_ANALYZER_START},
    {ID_ANALYZER_PAUSE, ID_ANALYZER_PAUSE},
    {ID_ANALYZER_RESTART, ID_ANALYZER_RESTART},
    {ID_ANALYZER_SELECT_BAND, ID_ANALYZER_SELECT_BAND},
};

int Decimals(std::uint32_t hz) {
    // Decimal places for a frequency shown in MHz, chosen by the sweep's end: 88'000'000 gives 6,
    // 433'920'000 gives 5 and 1'296'000'000 gives 4, so each shows eight digits in all.
    return hz < 100'000'000 ? 6 : hz < 1'000'000'000 ? 5 : 4;
}

} // namespace

CRFAnalyzerView::CRFAnalyzerView()
    : CSweepView({IDD_SPECTRUM_ANALYZER, kTemplateId, 27022, 27023, "SpectrumAnalyzerFile"}) {}

// Binds the form's controls to members. The trace switches and the log and options buttons use
// DDX_ControlIfPresent, so on forms without them those members have no window, and each later use
// checks GetSafeHwnd first.
void CRFAnalyzerView::DoDataExchange(CDataExchange* pDX) {
    CSweepView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYZER_PLOT, m_plot);
    DDX_Control(pDX, IDC_ANALYZER_START, m_startEntry);
    DDX_Control(pDX, IDC_ANALYZER_END, m_endEntry);
    DDX_Control(pDX, IDC_ANALYZER_POINTER_FREQUENCY, m_pointerFrequency);
    DDX_Control(pDX, IDC_ANALYZER_POINTER_LEVEL, m_pointerLevel);
    // Same order as m_markerDisplays, which PrepareSweep sets to the frequency precision.
    const UINT markers[] = {IDC_ANALYZER_MARKER_ONE, IDC_ANALYZER_MARKER_TWO,
                            IDC_ANALYZER_MARKER_THREE, IDC_ANALYZER_MARKER_FOUR};
    for (std::size_t i = 0; i < m_markerDisplays.size(); ++i) {
        DDX_Control(pDX, static_cast<int>(markers[i]), m_markerDisplays[i]);
    }
    DDX_Control(pDX, IDC_ANALYZER_FIRST_DIFFERENCE, m_differenceDisplays[0]);
    DDX_Control(pDX, IDC_ANALYZER_SECOND_DIFFERENCE, m_differenceDisplays[1]);
    const UINT switches[] = {IDC_ANALYZER_SIGNAL_TRACE, IDC_ANALYZER_AVERAGE_TRACE,
                             IDC_ANALYZER_MINIMUM_TRACE, IDC_ANALYZER_MAXIMUM_TRACE};
    for (std::size_t i = 0; i < m_traceSwitches.size(); ++i) {
        DDX_ControlIfPresent(pDX, static_cast<int>(switches[i]), m_traceSwitches[i]);
    }
    DDX_Control(pDX, IDC_ANALYZER_MARKERS, m_markerSwitch);
    DDX_Control(pDX, IDC_ANALYZER_BAND_SNAP, m_bandSnapSwitch);
    DDX_Control(pDX, IDC_ANALYZER_DETAIL, m_detail);
    DDX_Control(pDX, IDC_ANALYZER_COLOR_SCHEME, m_colorScheme);
    DDX_Control(pDX, IDC_ANALYZER_VOLUME, m_volumeKnob);
    DDX_Control(pDX, IDC_ANALYZER_SQUELCH, m_squelchKnob);
    DDX_Control(pDX, IDC_ANALYZER_GAIN, m_gainKnob);
    DDX_Control(pDX, IDC_ANALYZER_FILTER, m_filter);
    DDX_Control(pDX, IDC_ANALYZER_MODE, m_modeSelector);
    const UINT lists[] = {IDC_ANALYZER_LIST_A, IDC_ANALYZER_LIST_B, IDC_ANALYZER_LIST_C};
    for (std::size_t i = 0; i < m_lists.size(); ++i) {
        DDX_Control(pDX, static_cast<int>(lists[i]), m_lists[i]);
    }
    DDX_Control(pDX, IDC_ANALYZER_PAN_ZOOM, m_panZoom);
    DDX_Control(pDX, IDC_ANALYZER_FORM_PANEL, m_formPanel);
    for (std::size_t i = 0; i < m_iconButtons.size(); ++i) {
        DDX_Control(pDX, static_cast<int>(kIconButtons[i].button), m_iconButtons[i]);
    }
    DDX_ControlIfPresent(pDX, ID_ANALYZER_LOG, m_logButton);
    DDX_ControlIfPresent(pDX, ID_ANALYZER_OPTIONS, m_optionsButton);
}

// Only PlotError is caught: the rest of the lambda after the failing call is skipped,
// m_plotFailures grows by one and the message goes to stderr. Any other exception still leaves the
// method.
void CRFAnalyzerView::Guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const PlotError& error) {
        ++m_plotFailures;
        std::fprintf(stderr, "RF Spectrum Analyzer: %s\n", error.what());
    }
}

// Reads from the section that OnInitialUpdate builds from the rig's section, so it is meaningful
// only after that assignment.
int CRFAnalyzerView::ProfileInt(const char* key, int fallback) {
    return App().GetProfileIntA(m_section, key, fallback);
}

void CRFAnalyzerView::WriteProfile(const char* key, int value) {
    App().WriteProfileInt(m_section, key, value);
}

// Base set-up runs first; without a rig, document or radio, the view returns before any control is
// filled and never starts a sweep.
void CRFAnalyzerView::OnInitialUpdate() {
    CSweepView::OnInitialUpdate();
    CSweepDoc* doc = GetSweepDoc();
    if (m_rig == nullptr || doc == nullptr || m_rig->m_radio == nullptr) {
        return;
    }
    const Radio& radio = *m_rig->m_radio;
    SetButtonIcons();
    // A new document gets a default path named after the rig's section with the .swa suffix, and
    // FALSE keeps it off the recent-file list.
    if (doc->GetPathName().IsEmpty()) {
        CString path = m_rig->m_section + ".swa";
        App().MakeDocPath(path);
        doc->SetPathName(path, FALSE);
    }
    // Must come before the first ProfileInt below; every profile key of this view lives in this
    // section.
    m_section = m_rig->m_section + "_RFSpectrumAnalyzer";
    // The level axis runs from the radio's lowest to its highest level, widened to tens: levels of
    // -127 and -3 give a floor of -130 and a ceiling of 0.
    m_floor = FloorTen(radio.sweepValues().minLevel);
    m_ceiling = CeilTen(radio.sweepValues().maxLevel);
    const CString title = "RF Spectrum Analyzer - " + m_rig->m_section;
    doc->SetCaption(title);
    // Turns on the low four bits of the switch byte and keeps the others.
    Settings().set(Parm::Sweep::kSwitchByte, Settings().get(Parm::Sweep::kSwitchByte) | 0x0F);
    FillFilters();
    FillLists();
    FillModes();
    SetupKnobs({{m_squelchKnob, IDC_ANALYZER_SQUELCH_CAPTION},
                {m_volumeKnob, IDC_ANALYZER_VOLUME_CAPTION},
                {m_gainKnob, IDC_ANALYZER_GAIN_CAPTION}});
    LimitRangeEntries(m_startEntry, m_endEntry);
    // The item index is the detail: PrepareSweep shifts the radio's step right by it, so 1/8
    // (index 3) asks for an eighth of the step.
    for (const char* item : {"1", "1/2", "1/4", "1/8"}) {
        m_detail.AddItem(item, 0);
    }
    // The item index is what ApplyColorScheme receives further down.
    m_colorScheme.AddItem("Light", 0);
    m_colorScheme.AddItem("Dark", 1);
    // One guarded block: a failing title or colour call also skips restoring the marker switch and
    // the cursor positions that follow it.
    Guarded([&] {
        m_plot.SetTitle(static_cast<const char*>(title), 0);
        for (std::size_t trace = 0; trace < kChannels.size(); ++trace) {
            auto channel = m_plot.Channel(kChannels[trace]);
            channel.SetTitle(kTraceTitles[trace]);
            channel.SetColor(kTraceColors[trace]);
        }
        const bool markers = ProfileInt("MarkerVisible", 0) != 0;
        m_markerSwitch.SetActive(markers);
        ShowMarkers(markers);
        for (int cursor = 0; cursor < 2; ++cursor) {
            for (int line = 0; line < 2; ++line) {
                const int key = cursor * 2 + line;
                m_plot.Cursor(cursor).SetPosition(
                    line, ProfileInt(kMarkerKeys[key], kMarkerDefaults[key]));
            }
        }
    });
    // Detail defaults to index 1 (1/2); PrepareSweep below reads this selection, so it must be set
    // first.
    m_detail.SetItemIndex(ProfileInt("Detail", 1));
    const int scheme = ProfileInt("ColorScheme", 0);
    m_colorScheme.SetItemIndex(scheme);
    m_bandSnapSwitch.SetActive(ProfileInt("BandSnap", 0) != 0);
    // ShowTrace runs for every trace even when its switch is absent, so the profile alone decides
    // what is drawn.
    for (int trace = kSignal; trace <= kMaximum; ++trace) {
        const bool shown = ProfileInt(kTraceKeys[trace], kTraceDefaults[trace]) != 0;
        if (m_traceSwitches[static_cast<std::size_t>(trace)].GetSafeHwnd() != HWND{}) {
            m_traceSwitches[static_cast<std::size_t>(trace)].SetActive(shown);
        }
        ShowTrace(static_cast<Trace>(trace), shown);
    }
    ApplyColorScheme(scheme);
    if (m_logButton.GetSafeHwnd() != HWND{}) {
        m_logButton.ShowWindow(SW_HIDE);
    }
    // Order matters. PrepareSweep fixes the settings and the step count, then the controls and
    // axes show those settings. Only after FitPlot is the view marked ready and the sweep started.
    PrepareSweep();
    UpdateControlsFromSettings();
    SetupFrequencyAxis();
    SetupLevelAxis();
    FitPlot();
    m_ready = kOn;
    OnStart();
}

// The icons of the command buttons; the form's button 27232 has no use here.
void CRFAnalyzerView::SetButtonIcons() {
    for (std::size_t i = 0; i < m_iconButtons.size(); ++i) {
        m_iconButtons[i].SetIcon(App().LoadIcon(kIconButtons[i].icon));
    }
    if (m_optionsButton.GetSafeHwnd() != HWND{}) {
        m_optionsButton.ShowWindow(SW_HIDE);
    }
}

// The number of sweep points from the last PrepareSweep that got past TakeStepCount.
std::uint32_t CRFAnalyzerView::CountSteps() {
    return m_stepCount;
}

// Without a radio, or when TakeSweepRange or TakeStepCount refuses, the method returns and leaves
// the traces and plot as they were.
void CRFAnalyzerView::PrepareSweep() {
    if (m_rig == nullptr || m_rig->m_radio == nullptr) {
        return;
    }
    const Radio& radio = *m_rig->m_radio;
    const auto& values = radio.sweepValues();
    Parm& settings = Settings();
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    if (!TakeSweepRange(start, end)) {
        return;
    }
    // The bandwidth is chosen before the step, because the step below is derived from it.
    ChooseSweepBandwidth();
    // The tuning and resume frequencies both start at the range's start.
    settings.set(Parm::kFrequency, start);
    settings.set(Parm::Sweep::kResumeFrequency, start);
    settings.set(Parm::Sweep::kSetup111, 0xFF);
    settings.set(Parm::Sweep::kSetup108, 0xFF);
    settings.set(Parm::kSweepKind, 0);
    settings.set(Parm::Sweep::kSetup109, 0);
    m_mode = settings.get(Parm::kMode);
    settings.set(Parm::Sweep::kValue66, static_cast<std::int16_t>(values.value66));
    settings.set(Parm::Sweep::kValue64, values.value64);
    // The radio's step for the chosen bandwidth at the start frequency.
    std::uint32_t step = radio.SweepStep(settings.get(Parm::kBandwidth), start);
    // Without a detail selector the detail is 1, a halved step; an index of -1 (nothing selected)
    // leaves the radio's step unshifted.
    const int detail = m_detail.GetSafeHwnd() != HWND{} ? m_detail.GetItemIndex() : 1;
    if (detail >= 0 && detail <= 3) {
        settings.set(Parm::Sweep::kValue62, 1);
        // The shifted step goes back through the radio, which may adjust it: 12'500 at detail 2 is
        // offered as 3'125.
        step = radio.SweepStep(step >> detail, start);
    }
    // A step that came out 0 would make every reading land on the first point.
    if (step == 0) {
        step = kZeroStepFallback;
    }
    settings.set(Parm::kStep, step);
    if (!TakeStepCount(start, end, step)) {
        return;
    }
    AcceptSettings();
    // Rounds the point count up so the last partial step still gets a point: a 1'000'000 span with
    // a 3'000 step gives 333 whole steps plus 1, which is 334 points.
    m_stepCount = (end - start) / step + ((end - start) % step != 0 ? 1 : 0);
    // Each trace restarts with one zeroed level per point.
    for (auto& trace : m_traces) {
        trace.assign(m_stepCount, 0);
    }
    // The channels are cleared and sized between BeginUpdate/DisableLayout and
    // EnableLayout/EndUpdate, so the plot lays out and redraws once at the end.
    Guarded([&] {
        m_plot.BeginUpdate();
        m_plot.DisableLayout();
        for (const int channel : kChannels) {
            m_plot.Channel(channel).Clear();
            m_plot.Channel(channel).SetCapacity(static_cast<int>(m_stepCount));
        }
        m_plot.EnableLayout();
        m_plot.EndUpdate();
    });
    // Set after AcceptSettings so the axis follows the accepted range.
    SetupFrequencyAxis();
    // When a marker frequency falls outside the new range, OnPlotCursor refreshes the markers from
    // the cursors. Here "outside" means the first of a pair below the start, or the second at or
    // past the end.
    if (m_markers[0] < start || m_markers[1] >= end || m_markers[2] < start ||
        m_markers[3] >= end) {
        OnPlotCursor();
    }
    // Precision follows the end frequency, as in Decimals.
    const int decimals = Decimals(end);
    m_frequencyDisplay.SetPrecision(decimals);
    m_pointerFrequency.SetPrecision(decimals);
    for (auto& display : m_markerDisplays) {
        display.SetPrecision(decimals);
    }
    // Empties the rig's queue: points are read and thrown away while the rig is open and
    // SpanGetData returns 0, so no queued reading reaches the new traces.
    SpanPoint dropped;
    while (m_rig->IsOpen() && m_rig->SpanGetData(&dropped) == 0) {
    }
}

// Start and end are shown in MHz even when there is no radio; the rest needs the radio's sweep
// values.
void CRFAnalyzerView::UpdateControlsFromSettings() {
    const Parm& settings = Settings();
    const std::uint32_t start = settings.get(Parm::kStart);
    const std::uint32_t end = settings.get(Parm::kEnd);
    const std::uint32_t step = settings.get(Parm::kStep);
    m_startEntry.SetValue(start * 1e-6);
    m_endEntry.SetValue(end * 1e-6);
    if (m_rig == nullptr || m_rig->m_radio == nullptr) {
        return;
    }
    const Radio& radio = *m_rig->m_radio;
    const auto& values = radio.sweepValues();
    // Each knob is set only when the form has it. Volume and gain settings are divided by the
    // radio's scales, and squelch goes through the radio's conversion.
    if (m_volumeKnob.GetSafeHwnd() != HWND{}) {
        m_volumeKnob.SetPosition(settings.get(Parm::kVolume) / values.volumeScale);
    }
    if (m_gainKnob.GetSafeHwnd() != HWND{}) {
        m_gainKnob.SetPosition(settings.get(Parm::kGain) / values.third.scale);
    }
    if (m_squelchKnob.GetSafeHwnd() != HWND{}) {
        m_squelchKnob.SetPosition(radio.SquelchFromDevice(settings.get(Parm::kSquelch)));
    }
    // By item index: list A shows field 96, list B the voice inversion field, and list C field 92.
    m_lists[0].SetItemIndex(settings.get(Parm::kSwitch96));
    m_lists[1].SetItemIndex(settings.get(Parm::kVoiceInversionOn));
    m_lists[2].SetItemIndex(settings.get(Parm::kSwitch92));
    SelectByText(m_modeSelector,
                 hb::spectrum::ModeName(hb::spectrum::kFirstModeNames, settings.get(Parm::kMode)));
    // The filter item is the bandwidth's position in the radio's table; a bandwidth the table
    // lacks leaves the filter selection as it was.
    const auto& table = values.bandwidths;
    const auto chosen = std::find_if(table.begin(), table.end(), [&](const auto& entry) {
        return entry.bandwidth == settings.get(Parm::kBandwidth);
    });
    if (chosen != table.end()) {
        m_filter.SetItemIndex(static_cast<int>(chosen - table.begin()));
    }
    Guarded([&] {
        // The signal trace shows points only for sweeps of at most 50 steps. A 1 MHz span at 25
        // kHz is 40 steps and shows them; at 12.5 kHz it is 80 steps and does not. A zero step
        // never shows them.
        m_plot.Channel(kChannels[kSignal]).SetPointDisplay(step != 0 && (end - start) / step <= 50);
    });
    if (m_frequencyDisplay.GetSafeHwnd() != HWND{}) {
        m_frequencyDisplay.SetFocus();
    }
}

void CRFAnalyzerView::SetupFrequencyAxis() {
    const Parm& settings = Settings();
    const std::uint32_t start = settings.get(Parm::kStart);
    const std::uint32_t end = settings.get(Parm::kEnd);
    Guarded([&] {
        m_plot.XAxis().SetMin(start * 1e-6);
        // The span is computed in 64 bits, so an end below the start gives a negative span rather
        // than a wrapped unsigned one. The axis uses two fewer decimals than the displays: 3 for a
        // 433.92 MHz end.
        m_plot.XAxis().SetSpan((std::int64_t{end} - start) * 1e-6);
        m_plot.XAxis().SetDecimals(Decimals(end) - 2);
        m_plot.XAxis().SetUnit(kFrequencyUnit);
    });
}

void CRFAnalyzerView::SetupLevelAxis() {
    Guarded([&] {
        // Uses the bounds set in OnInitialUpdate: a floor of -130 and a ceiling of 0 give a span
        // of 130.
        m_plot.YAxis().SetMin(m_floor);
        m_plot.YAxis().SetSpan(m_ceiling - m_floor);
        m_plot.YAxis().SetUnit(kLevelUnit);
    });
}
