/*
 * Sweeps the radio across a frequency range, shows the received levels as traces on a plot, and
 * lets the user tune the radio by clicking the plot. SetupPlot writes the range and step into the
 * sweep settings, then sizes the traces and both axes. Levels arrive either as a byte array per
 * sweep (OnSweepBytes) or as span points drained from the rig (OnScopeEngineStatus). Both paths go
 * through ProcessSweepPoint, which drops points while m_paused is set. OnTimer polls device status
 * to move the position line, update the readouts and audio monitor, and restart after a hold
 * timeout.
 */
#include "spectrum/RFBandScopeView.h"

#include "audio/AudioRack.h"
#include "platform/afx/CFrameWnd.h"
#include "platform/engine/EngineApi.h"
#include "platform/records/DeviceStatus.h"
#include "platform/records/PrivateMessages.h"
#include "platform/records/StatusCodes.h"
#include "platform/tessary/app/BandSelect.h"
#include "platform/tessary/app/LogControls.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/app/SweepDoc.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/Rounding.h"
#include "platform/tessary/model/TimeFunctions.h"
#include "platform/win/core/MessageBox.h"
#include "resources/BandScopeIds.h"
#include "rig/App.h"
#include "rig/Rig.h"
#include "spectrum/RFAnalyzerFrame.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CRFBandScopeView, CSweepView)

namespace {

using hb::records::DeviceStatus;
using hb::records::Parm;

// Used as the step when the radio reports a step of zero, so that TakeStepCount is given a nonzero
// step.
constexpr std::uint32_t kZeroStepFallback = 5'000;
constexpr COLORREF kHoldColor = 0x0000FF;
constexpr COLORREF kHoldCaptionColor = 0xFFFFFF;
// Index of the vertical annotation that OnTimer moves to the tuned frequency.
constexpr int kPositionLine = 0;
// A quarter step, in Hz per MHz of the channels' x interval (half a step).
constexpr double kQuarterStepPerInterval = 500'000;
// Activity codes passed to NotifyAudioLogByName: running from OnStart, and record or listen from
// UpdateMonitor.
constexpr std::uint8_t kActivityRunning = 1;
constexpr std::uint8_t kActivityRecord = 2;
constexpr std::uint8_t kActivityListen = 8;

// Decimal places for a frequency shown in MHz, chosen from its size in Hz. For example,
// 450,000,000 gives 5.
int Decimals(std::uint32_t hz) {
    return hz < 100'000'000 ? 6 : hz < 1'000'000'000 ? 5 : 4;
}

} // namespace

// The profile key passed here is the same one OnDestroy writes the document path under.
CRFBandScopeView::CRFBandScopeView()
    : CSweepView({IDD_BAND_SCOPE, kTemplateId, 27024, 27025, "BandScopeFile"}),
      m_log(hb::tessary::log::kBandScopeTemplate, nullptr) {}

CRFBandScopeView::~CRFBandScopeView() = default;

// Returns 0 and drops the point when there is no rig, the sweep is paused or there are no traces.
// Otherwise the raw level is converted by its kind, folded into the traces, and the folded level
// is threshold-tested and returned.
std::int16_t CRFBandScopeView::ProcessSweepPoint(SpanPoint& point) {
    if (m_rig == nullptr || m_paused != 0 || m_traces == nullptr) {
        return 0;
    }
    const std::int16_t level = m_traces->Fold(
        point, ConvertLevel(point.get(SpanPoint::kRawLevel), point.get(SpanPoint::kLevelKind)));
    TestThreshold(point.get(SpanPoint::kFrequency), level);
    return level;
}

void CRFBandScopeView::FillSkippedSteps(std::uint32_t index) {
    m_traces->FillSkippedSteps(index);
}

// Called from OnTimer only while the fast-mode flag is set.
void CRFBandScopeView::AgeActivity() {
    m_traces->AgeActivity();
}

// The alert a reading over the threshold would raise is not part of the scope.
int CRFBandScopeView::TestThreshold(std::uint32_t, std::int16_t) {
    return 0;
}

// Returns early if the range or the step count cannot be taken, so later settings stay unwritten.
// The tuned and resume frequencies both start at the range start.
void CRFBandScopeView::SetupPlot() {
    const Radio& radio = *m_rig->m_radio;
    const auto& values = radio.sweepValues();
    Parm& settings = Settings();
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    if (!TakeSweepRange(start, end)) {
        return;
    }
    ChooseSweepBandwidth();
    settings.set(Parm::kFrequency, start);
    settings.set(Parm::Sweep::kResumeFrequency, start);
    settings.set(Parm::Sweep::kSetup111, 0xFF);
    settings.set(Parm::Sweep::kSetup108, 0xFF);
    settings.set(Parm::kSweepKind, 0xFF);
    settings.set(Parm::Sweep::kSetup109, 0);
    settings.set(Parm::Sweep::kValue62, 1);
    m_mode = settings.get(Parm::kMode);
    // The fast-mode profile value is applied only when its control exists; otherwise the flag
    // keeps its current value.
    if (m_fastMode.GetSafeHwnd() != HWND{}) {
        const std::uint16_t flags = settings.get(Parm::Sweep::kFlags);
        settings.set(Parm::Sweep::kFlags,
                     ProfileInt("FastMode", 0) != 0
                         ? static_cast<std::uint16_t>(flags | Parm::Sweep::kFlagFastMode)
                         : static_cast<std::uint16_t>(flags & ~Parm::Sweep::kFlagFastMode));
    }
    settings.set(Parm::Sweep::kValue66, static_cast<std::int16_t>(values.value66));
    settings.set(Parm::Sweep::kValue64, values.value64);
    // The radio turns the requested step into one it supports at the start frequency.
    std::uint32_t step = radio.SweepStep(settings.get(Parm::kStep), start);
    if (step == 0) {
        step = kZeroStepFallback;
    }
    settings.set(Parm::kStep, step);
    if (!TakeStepCount(start, end, step)) {
        return;
    }
    AcceptSettings();
    // The traces must be set up before their step count is read, because m_stepCount caps how many
    // bytes OnSweepBytes reads.
    m_traces->Setup();
    m_stepCount = m_traces->StepCount();
    SetupFrequencyAxis();
    const int decimals = Decimals(end);
    m_frequencyDisplay.SetPrecision(decimals);
    m_pointerFrequency.SetPrecision(decimals);
}

void CRFBandScopeView::SetupFrequencyAxis() {
    const Parm& settings = Settings();
    const std::uint32_t start = settings.get(Parm::kStart);
    const std::uint32_t end = settings.get(Parm::kEnd);
    // The axis is in MHz and starts a quarter step below the range start. For example, start
    // 144,000,000 and step 12,500 give a minimum of 143.996875.
    m_plot.XAxis().SetMin(start * 1e-6 - settings.get(Parm::kStep) * 2.5e-7);
    // The span is computed in 64 bits, so an end below the start gives a negative span instead of
    // wrapping. For example, an end of 146 MHz with the start above gives 2.0.
    m_plot.XAxis().SetSpan((std::int64_t{end} - start) * 1e-6);
    m_plot.XAxis().SetDecimals(Decimals(end) - 2);
    m_plot.XAxis().SetUnit(kFrequencyUnit);
}

void CRFBandScopeView::SetupLevelAxis() {
    m_plot.YAxis().SetMin(m_traces->Floor());
    m_plot.YAxis().SetSpan(m_traces->Ceiling() - m_traces->Floor());
    m_plot.YAxis().SetUnit(kLevelUnit);
}

void CRFBandScopeView::RedrawTraces() {
    m_traces->Redraw();
}

void CRFBandScopeView::WriteVfo(Parm& record) {
    m_rig->VfoFastWrite(&record);
}

// Running only sets the caption. Hold also sets the inactive and caption colours.
void CRFBandScopeView::ShowRunLamp(bool running) {
    m_runLamp.SetActive(running);
    if (running) {
        m_runLamp.SetCaption("Running");
        return;
    }
    m_runLamp.SetCaption("Hold");
    m_runLamp.SetInactiveColor(kHoldColor);
    m_runLamp.SetCaptionColor(kHoldCaptionColor);
}

void CRFBandScopeView::OnRadioReopened() {
    FillSelectors();
    UpdateSweepLabels();
}

// Starts only when the view is ready, currently paused, has a rig, is not refused, and wins the
// claim. It also stops if resuming the sweep fails, leaving m_paused set.
void CRFBandScopeView::OnStart() {
    if (m_ready == 0 || m_paused == 0 || m_rig == nullptr || IsRefused() ||
        !ClaimForStart("RFBandScope")) {
        return;
    }
    if (!StartFromResume()) {
        return;
    }
    m_holdTime = 0;
    m_paused = 0;
    const std::uint32_t on = 1;
    const std::uint32_t off = 0;
    m_rig->SetVolume(&on);
    m_rig->SetVolume(&off);
    ShowRunLamp(true);
    // The running activity is logged only when the rig is open for this view's frame.
    if (m_rig->IsOpenFor(GetParentFrame())) {
        m_rig->NotifyAudioLogByName(&m_section, kActivityRunning);
    }
    m_rig->DeviceHwnd(this);
}

void CRFBandScopeView::OnPause() {
    // Nothing changes unless the break succeeds. Then the lamp shows Hold and the current settings
    // are written to the VFO.
    if (m_ready == 0 || !BreakForPause()) {
        return;
    }
    ShowRunLamp(false);
    WriteVfo(Settings());
}

void CRFBandScopeView::UpdateMonitor() {
    if (m_rig == nullptr || !m_rig->IsOpenFor(GetParentFrame())) {
        return;
    }
    // The frame's audio rack is created the first time the monitor is updated.
    if (m_frame != nullptr && m_frame->m_rack == nullptr) {
        m_frame->CreateAudioRack();
    }
    // The record state comes from the record control's position when that control exists, and from
    // the settings' switch bits otherwise.
    const bool record =
        m_record.GetSafeHwnd() != HWND{}
            ? m_record.GetPosition() != 0
            : (Settings().get(Parm::Sweep::kSwitchBits) & Parm::Sweep::kSwitchRecord) != 0;
    m_rig->NotifyAudioLogByName(&m_section, record ? kActivityRecord : kActivityListen);
}

void CRFBandScopeView::OnTimer(UINT_PTR nIDEvent) {
    // The base class and the log get every tick, even when no rig is open.
    CSweepView::OnTimer(nIDEvent);
    m_log.OnTimer();
    if (m_rig == nullptr || !m_rig->IsOpen() || m_traces == nullptr) {
        return;
    }
    Parm& settings = Settings();
    if ((settings.get(Parm::Sweep::kFlags) & Parm::Sweep::kFlagFastMode) != 0) {
        AgeActivity();
    }
    const std::int64_t start = settings.get(Parm::kStart);
    const std::int64_t span = std::int64_t{settings.get(Parm::kEnd)} - start;
    const double interval = settings.get(Parm::kStep) * 5e-7;
    const std::uint32_t now = scan_timer_read();
    DeviceStatus status;
    m_rig->DeviceStatus(status.data());
    // A range of no width has no place for the line.
    const double position =
        span == 0 ? 0
                  : (static_cast<double>(std::int64_t{settings.get(Parm::kFrequency)} - start) +
                     interval * kQuarterStepPerInterval) /
                        static_cast<double>(span) * 100;
    // The position line is shown only while paused and over a range with width.
    m_plot.Annotations().SetVerticalLine(kPositionLine, position, m_paused != 0 && span != 0);
    m_plot.Repaint();
    const int level = m_rig->RadioRequest(status.get(DeviceStatus::kSignalLevel), 1);
    m_levelDisplay.SetValue(level);
    m_frequencyDisplay.SetValue(status.get(DeviceStatus::kCurrentFrequency) * 1e-6);
    TestThreshold(settings.get(Parm::kFrequency), static_cast<std::int16_t>(level));
    UpdateMonitor();
    if (m_timeOut.GetSafeHwnd() == HWND{}) {
        return;
    }
    const auto limit = static_cast<std::uint32_t>(ProfileInt("TimeOut", 0));
    // The unsigned difference stays correct when the timer count wraps. A TimeOut of 0 turns the
    // restart off.
    if (limit != 0 && m_holdTime != 0 && now - m_holdStart > limit) {
        m_holdTime = 0;
        OnStart();
    }
}

LRESULT CRFBandScopeView::OnScopeEngineStatus(WPARAM, LPARAM) {
    if (m_rig == nullptr) {
        return 0;
    }
    SpanPoint point;
    // Reads points until SpanGetData returns nonzero, reusing one point. The readouts end on the
    // last point drained.
    while (m_rig->SpanGetData(&point) == 0) {
        const std::int16_t level = ProcessSweepPoint(point);
        m_frequencyDisplay.SetValue(point.get(SpanPoint::kFrequency) * 1e-6);
        m_levelDisplay.SetValue(level);
    }
    m_peakPanel.SetCaption("Current Activity");
    return 0;
}

LRESULT CRFBandScopeView::OnSweepBytes(WPARAM wParam, LPARAM lParam) {
    if (m_rig == nullptr || m_paused != 0 || lParam == 0 || m_traces == nullptr) {
        return 0;
    }
    // The engine says how many bytes it sent: a sweep of an older, shorter range is not read past.
    const auto* levels = reinterpret_cast<const std::uint8_t*>(lParam);
    // The engine passes the byte count in wParam and the byte array in lParam.
    const std::uint32_t count = std::min<std::uint32_t>(m_stepCount, wParam);
    const Parm& settings = Settings();
    const std::uint32_t start = settings.get(Parm::kStart);
    const std::uint32_t step = settings.get(Parm::kStep);
    // Stamped now, so that fast-mode aging does not take a fresh sweep for an old one.
    const std::uint64_t now = GetLongTimeNow();
    // The peak starts at the trace floor, so a sweep with no level above the floor reports the
    // start frequency. The strict comparison keeps the first of equal peaks.
    int peak = m_traces->Floor();
    std::uint32_t peakFrequency = start;
    std::uint32_t frequency = start;
    for (std::uint32_t i = 0; i < count; ++i) {
        SpanPoint point;
        point.set(SpanPoint::kTime, now);
        point.set(SpanPoint::kFrequency, frequency);
        // Each byte fills the raw level and both level copies, marked as a byte-kind level. Point
        // i is given frequency start + i × step.
        point.set(SpanPoint::kRawLevel, levels[i]);
        point.set(SpanPoint::kLevelKind, SpanPoint::kLevelKindByte);
        point.set(SpanPoint::kLevelCopy1, levels[i]);
        point.set(SpanPoint::kLevelCopy2, levels[i]);
        const std::int16_t level = ProcessSweepPoint(point);
        if (level > peak) {
            peak = level;
            peakFrequency = frequency;
        }
        frequency += step;
    }
    m_peakPanel.SetCaption("Peak Level");
    m_frequencyDisplay.SetValue(peakFrequency * 1e-6);
    m_levelDisplay.SetValue(peak);
    return 0;
}

void CRFBandScopeView::OnPlotClick() {
    // Clicks are ignored while a plot tool is active.
    if (m_plot.ToolState() || m_rig == nullptr) {
        return;
    }
    m_holdTime = 0;
    OnPause();
    Parm& settings = Settings();
    // The pointer frequency is in MHz, set by OnPlotMouseMove.
    std::uint32_t frequency = hb::tessary::TruncateToU32(m_pointerFrequency.GetValue() * 1e6);
    settings.set(Parm::Sweep::kSetup108, 0);
    const std::uint32_t step = settings.get(Parm::kStep);
    if (step != 0) {
        // Rounds to the nearest step, with a half step rounding up. For example, step 12,500 and
        // 145,006,300 give a remainder of 6,300, which is at least 6,250, so the result is
        // 145,012,500.
        const std::uint32_t rest = frequency % step;
        frequency = frequency / step * step + (rest >= step / 2 ? step : 0);
    }
    settings.set(Parm::kFrequency, frequency);
    band found;
    // Only when a band is found does the mode change, to that band's first mode.
    if (CBandSelect::LocateBand(&settings, &found) == 1) {
        settings.set(Parm::kMode, found.get(hb::records::Band::kFirstMode));
    }
    const bool volume = m_volume.GetSafeHwnd() != HWND{};
    const bool squelch = m_squelch.GetSafeHwnd() != HWND{};
    if (volume) {
        OnVolumeRelease();
    }
    if (squelch) {
        OnSquelchRelease();
    }
    // The settings are written to the VFO directly only when neither the volume nor the squelch
    // control exists.
    if (!volume && !squelch) {
        m_rig->VfoFastWrite(&settings);
    }
    m_rig->DeviceWait();
    m_rig->DeviceMonitor(&settings);
    m_frequencyDisplay.SetValue(settings.get(Parm::kFrequency) * 1e-6);
    SelectModeOf(settings.get(Parm::kMode));
}

void CRFBandScopeView::OnPlotMouseMove(short, long x, long y) {
    const double xPercent = m_plot.DataView().PixelToPercentX(x);
    // Readouts update only while the pointer is inside the data area (0 to 100 percent).
    if (xPercent >= 0 && xPercent <= 100) {
        m_pointerFrequency.SetValue(m_plot.XAxis().Min() + m_plot.XAxis().Span() * xPercent * 0.01);
    }
    const double yPercent = m_plot.DataView().PixelToPercentY(y);
    if (yPercent >= 0 && yPercent <= 100) {
        m_pointerLevel.SetValue(m_plot.YAxis().Min() + m_plot.YAxis().Span() * yPercent * 0.01);
    }
}

void CRFBandScopeView::OnMarkStep() {
    // Marks only while paused.
    if (m_paused == 0 || m_rig == nullptr || m_traces == nullptr) {
        return;
    }
    DeviceStatus status;
    m_rig->DeviceStatus(status.data());
    const Parm& settings = Settings();
    const std::uint32_t step = settings.get(Parm::kStep);
    // Without a step every frequency is the first step's, as for a reading.
    m_traces->MarkStep(
        step == 0
            ? 0
            : (status.get(DeviceStatus::kCurrentFrequency) - settings.get(Parm::kStart)) / step);
    OnStart();
    Modified();
    RedrawTraces();
}

void CRFBandScopeView::OnClearMarks() {
    if (m_traces == nullptr) {
        return;
    }
    m_traces->ClearMarks();
    Modified();
    RedrawTraces();
}

// Resetting the maximum or minimum repaints but does not mark the document modified, unlike
// marking or clearing marks.
void CRFBandScopeView::OnResetMaximum() {
    if (m_traces != nullptr) {
        m_traces->ResetMaximum();
        m_plot.Repaint();
    }
}

void CRFBandScopeView::OnResetMinimum() {
    if (m_traces != nullptr) {
        m_traces->ResetMinimum();
        m_plot.Repaint();
    }
}

void CRFBandScopeView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    CSweepView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    auto* frame = dynamic_cast<CRFAnalyzerFrame*>(GetParentFrame());
    // An automatic restart needs an analyzer parent frame with m_restart set, a rig, and a rig
    // m_busy other than 4.
    if (bActivate && frame != nullptr && frame->m_restart != 0 && m_rig != nullptr &&
        m_rig->m_busy != 4) {
        OnStart();
    }
}

void CRFBandScopeView::OnDestroy() {
    // The timer is killed first so that OnTimer does not run during teardown.
    KillTimer(kTimerId);
    CSweepDoc* doc = GetSweepDoc();
    if (m_rig != nullptr) {
        // A window whose file did not open has no path: the radio keeps the file it had.
        if (doc != nullptr && doc->m_seeded == 0 && !doc->GetPathName().IsEmpty()) {
            App().WriteProfileString(m_rig->m_section, "BandScopeFile", doc->GetPathName());
        }
        // m_rig is cleared before DetachView, so this view's own null checks treat it as detached
        // from then on.
        CRig* rig = m_rig;
        m_rig = nullptr;
        rig->DetachView(GetParentFrame(), 1);
    }
    CSweepView::OnDestroy();
}

void CRFBandScopeView::OnSize(UINT nType, int cx, int cy) {
    CSweepView::OnSize(nType, cx, cy);
    if (m_frame != nullptr) {
        StretchPlot();
    }
}

// Keeps the plot's top-left corner and stretches it to the client's right and bottom edges. Each
// size is clamped at zero.
void CRFBandScopeView::StretchPlot() {
    if (m_plot.GetSafeHwnd() == HWND{}) {
        return;
    }
    CRect plot;
    m_plot.GetWindowRect(&plot);
    ScreenToClient(&plot);
    CRect client;
    GetClientRect(&client);
    m_plot.MoveWindow(plot.left, plot.top, std::max<LONG>(0, client.right - plot.left),
                      std::max<LONG>(0, client.bottom - plot.top));
    m_plot.Repaint();
}
