/*
 * Keeps a sweep view's link to its rig and turns the engine's readings into per-step levels.
 * Create picks the rig and refuses radios without the sweep feature. OnInitialUpdate attaches the
 * view, seeds the document's settings and counts the steps, leaving the view ready but paused.
 * OnStart and OnPause start and break the sweep through the rig. Polled points, per-sweep byte
 * arrays and header-led blocks each reach ProcessSweepPoint, which maps a point's frequency to a
 * step index for FoldLevel; m_paused, m_ready and m_stepCount gate that flow.
 */
#include "spectrum/SweepView.h"

#include "platform/afx/CCreateContext.h"
#include "platform/afx/CDocTemplate.h"
#include "platform/afx/CFrameWnd.h"
#include "platform/afx/Ddx.h"
#include "platform/records/DeviceStatus.h"
#include "platform/records/PrivateMessages.h"
#include "platform/records/SpanBlockHeader.h"
#include "platform/records/StatusCodes.h"
#include "platform/tessary/app/BandSelect.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/app/SweepDoc.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/SweepSettings.h"
#include "platform/win/core/MessageBox.h"
#include "platform/win/sys/Paths.h"
#include "resources/ResourceIds.h"
#include "rig/App.h"
#include "rig/Rig.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

IMPLEMENT_DYNAMIC(CSweepView, CEnhancedFormView)

BEGIN_MESSAGE_MAP(CSweepView, CEnhancedFormView)
ON_COMMAND(CSweepView::kCommandStart, &CSweepView::OnStart)
ON_COMMAND(CSweepView::kCommandPause, &CSweepView::OnPause)
ON_MESSAGE(WM_ENGINE_STATUS, &CSweepView::OnEngineStatus)
ON_MESSAGE(WM_SPAN_SWEEP, &CSweepView::OnSpanSweep)
ON_MESSAGE(WM_SPAN_BLOCK, &CSweepView::OnSpanBlock)
ON_MESSAGE(WM_QUERY_RUN_COMMAND, &CSweepView::OnQueryRunCommand)
END_MESSAGE_MAP()

namespace {

using hb::records::DeviceStatus;
using hb::records::Parm;
using hb::records::SpanBlockHeader;

// The status read of the seeding: larger than the record, and zeroed, so a failed read seeds
// nothing but zeros.
constexpr std::size_t kSeedBufferSize = 4150;
// Where the settings record begins inside the status read; Parm::kSize bytes are copied from here.
constexpr std::size_t kStatusParmOffset = 1423;
// Seeding around the VFO spans this many Hz on each side: a VFO at 145,000,000 gives 144,900,000
// to 145,100,000.
constexpr std::uint32_t kSeedHalfSpan = 100'000;
// With the 200,000 Hz span above, this step gives 10 steps.
constexpr std::uint32_t kSeedStep = 20'000;
// The upper clamp on the block size the engine asks for, 16,777,216 bytes.
constexpr std::uint32_t kMaxBlockBytes = 0x1000000;

} // namespace

CSweepView::CSweepView(const Kind& kind) : CEnhancedFormView(kind.form), m_kind(kind) {}

CSweepView::~CSweepView() = default;

CSweepDoc* CSweepView::GetSweepDoc() const {
    // Null when the document is not a CSweepDoc; OnInitialUpdate checks for that, but Settings
    // dereferences the result unchecked.
    return dynamic_cast<CSweepDoc*>(GetDocument());
}

hb::records::Parm& CSweepView::Settings() {
    return GetSweepDoc()->GetParm();
}

// Picks the rig in order: the current selection, then a rig named after the stem of the
// application's path, then the user's choice by the template's file type name. The first one found
// wins.
BOOL CSweepView::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    if (pContext == nullptr) {
        return FALSE;
    }
    m_rig = CRig::s_selection[0];
    if (m_rig == nullptr) {
        const std::string stem = hb::win::PathStem(App().GetPathName().str());
        // An empty stem skips the lookup rather than searching for an empty name.
        m_rig = stem.empty() ? nullptr : CRig::FindByName(stem.c_str());
    }
    if (m_rig == nullptr) {
        // Stays empty when there is no template, and SelectRig is still asked.
        CString typeName;
        if (pContext->m_pNewDocTemplate != nullptr) {
            pContext->m_pNewDocTemplate->GetDocString(typeName, CDocTemplate::regFileTypeName);
        }
        m_rig = CRig::SelectRig(typeName, CRig::kNoWizardOffer, 0);
    }
    if (m_rig == nullptr) {
        return FALSE;
    }
    // m_rig is cleared before failing, so the handlers that test it do nothing if the view lives
    // on.
    if (m_rig->m_radio == nullptr || (m_rig->m_radio->features() & Radio::kFeatureSweep) == 0) {
        MessageBeep(MB_ICONASTERISK);
        MessageBox(HWND{},
                   "This radio does not support this feature. Please select a different type of "
                   "radio.",
                   "Unsupported Radio Function", MB_ICONHAND);
        m_rig = nullptr;
        return FALSE;
    }
    return CEnhancedFormView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID,
                                     pContext);
}

// Every display is used only after GetSafeHwnd shows it has a window, so a form may lack any of
// these controls.
void CSweepView::DoDataExchange(CDataExchange* pDX) {
    CEnhancedFormView::DoDataExchange(pDX);
    DDX_ControlIfPresent(pDX, IDC_SWEEP_RUN_LAMP, m_runLamp);
    DDX_ControlIfPresent(pDX, IDC_SWEEP_FREQUENCY, m_frequencyDisplay);
    DDX_ControlIfPresent(pDX, IDC_SWEEP_LEVEL, m_levelDisplay);
    DDX_ControlIfPresent(pDX, IDC_SWEEP_PEAK_PANEL, m_peakPanel);
    DDX_ControlIfPresent(pDX, IDC_SWEEP_RIG_NAME, m_rigName);
}

void CSweepView::OnInitialUpdate() {
    CEnhancedFormView::OnInitialUpdate();
    // A failed Create leaves m_ready at 0, so OnStart and OnPause do nothing.
    if (m_rig == nullptr || GetSweepDoc() == nullptr) {
        return;
    }
    m_rig->AttachView(m_kind.templateId, GetParentFrame());
    SeedSettings();
    if (m_rigName.GetSafeHwnd() != HWND{}) {
        m_rigName.SetCaption(m_rig->GetNameString());
    }
    // Counted after seeding because CountSteps reads the seeded settings.
    m_stepCount = CountSteps();
    ShowRunState(false);
    // Set last, once the settings and the step count are in place.
    m_ready = kOn;
}

// Fills the document's settings for the rig. Some openers copy them from the device status. A file
// opened without seeding has its path remembered. The radio type is stamped on documents without
// one. Any settings that cannot be swept are replaced with a short default range.
void CSweepView::SeedSettings() {
    CSweepDoc& doc = *GetSweepDoc();
    Parm& settings = doc.GetParm();
    const std::uint32_t opener = m_rig->m_opener;
    // Other openers keep the settings the document already holds.
    if (opener == m_kind.aroundVfo || opener == m_kind.byBand) {
        std::vector<std::uint8_t> status(kSeedBufferSize, 0);
        m_rig->DeviceStatus(status.data());
        std::memcpy(settings.data(), status.data() + kStatusParmOffset, Parm::kSize);
        if (opener == m_kind.aroundVfo) {
            const std::uint32_t frequency = settings.get(Parm::kFrequency);
            settings.set(Parm::kStart, frequency - kSeedHalfSpan);
            settings.set(Parm::kEnd, frequency + kSeedHalfSpan);
            settings.set(Parm::kStep, kSeedStep);
        } else {
            band found;
            // Only a result of 1 snaps the settings to the located band; otherwise they keep what
            // was copied from the status.
            if (CBandSelect::LocateBand(&settings, &found) == 1) {
                CBandSelect::SnapBand(&settings, found);
            }
        }
        m_seeded = kOn;
    }
    // What the window fills in makes a file differ from what it holds, but a new document is
    // none of the user's doing: closing a new window the user left alone asks nothing.
    const bool fromFile = !doc.GetPathName().IsEmpty();
    // A document of another radio's type keeps it: its settings were made for that radio.
    if (m_rig->m_radio != nullptr && doc.GetObject().radioType() == 0) {
        doc.SetRadioType(static_cast<std::uint8_t>(m_rig->m_radio->RadioTypeCode()));
        if (fromFile) {
            doc.SetModifiedFlag(TRUE);
        }
    }
    // A seeded document is marked; a file opened without seeding is stored under the rig's section
    // with the kind's file key.
    if (m_seeded != 0) {
        doc.m_seeded = CSweepDoc::kSeeded;
    } else if (!doc.GetPathName().IsEmpty()) {
        App().WriteProfileString(m_rig->m_section, m_kind.fileKey, doc.GetPathName());
    }
    const std::uint32_t start = settings.get(Parm::kStart);
    // A zero start, a start at or past the end, or a zero step is replaced. For example, a first
    // band of 7,000,000 gives 7,000,000 to 7,100,000 in 10,000 Hz steps.
    if (start == 0 || start >= settings.get(Parm::kEnd) || settings.get(Parm::kStep) == 0) {
        const Radio* radio = m_rig->m_radio;
        radio->PrepareSweepRecord(settings);
        const std::uint32_t first = radio->sweepValues().firstBand;
        settings.set(Parm::kStart, first);
        settings.set(Parm::kEnd, first + kNoStepRange);
        settings.set(Parm::kStep, kNoStepStep);
        if (fromFile) {
            doc.SetModifiedFlag(TRUE);
        }
    }
}

// Rounds up in 64 bits, so end - start + step - 1 cannot wrap. For example, 144,900,000 to
// 145,100,000 at 30,000 Hz gives 229,999 / 30,000 = 7 steps.
std::uint32_t CSweepView::CountSteps() {
    const Parm& settings = Settings();
    const std::uint32_t start = settings.get(Parm::kStart);
    const std::uint32_t end = settings.get(Parm::kEnd);
    const std::uint32_t step = settings.get(Parm::kStep);
    if (step == 0 || end <= start) {
        return 1;
    }
    return static_cast<std::uint32_t>((std::uint64_t{end} - start + step - 1) / step);
}

std::int16_t CSweepView::ConvertLevel(std::uint32_t raw, std::uint16_t kind) {
    // The rig's RadioRequest does the conversion; its result is cut to 16 bits.
    return static_cast<std::int16_t>(m_rig->RadioRequest(static_cast<int>(raw), kind));
}

std::int16_t CSweepView::ProcessSweepPoint(SpanPoint& point) {
    if (m_rig == nullptr || m_paused != 0) {
        return 0;
    }
    const std::int16_t level =
        ConvertLevel(point.get(SpanPoint::kRawLevel), point.get(SpanPoint::kLevelKind));
    const Parm& settings = Settings();
    const std::uint32_t step = settings.get(Parm::kStep);
    // A frequency below the start wraps to a huge unsigned index that the bound check then
    // rejects. For example, start 144,900,000 at 20,000 Hz puts 144,960,000 at index 3.
    const std::uint32_t index =
        step == 0 ? 0 : (point.get(SpanPoint::kFrequency) - settings.get(Parm::kStart)) / step;
    if (index < m_stepCount) {
        FoldLevel(index, level, point);
    }
    return level;
}

// This hook does nothing here and is overridden by each display.
void CSweepView::FoldLevel(std::uint32_t, std::int16_t, const SpanPoint&) {}

// This hook does nothing here.
void CSweepView::OnRadioReopened() {}

void CSweepView::ShowPeak(double megahertz, double level) {
    if (m_frequencyDisplay.GetSafeHwnd() != HWND{}) {
        m_frequencyDisplay.SetValue(megahertz);
    }
    if (m_levelDisplay.GetSafeHwnd() != HWND{}) {
        m_levelDisplay.SetValue(level);
    }
}

void CSweepView::ShowRunState(bool running) {
    if (m_runLamp.GetSafeHwnd() != HWND{}) {
        m_runLamp.SetActive(running);
        m_runLamp.SetCaption(running ? "Running" : "Paused");
    }
}

bool CSweepView::ClaimForStart(const char* source) {
    CWnd* frame = GetParentFrame();
    // Any non-zero result from AttachView ends the start before the mode is written or the device
    // opened.
    if (m_rig->AttachView(m_kind.templateId, frame) != 0) {
        return false;
    }
    Settings().set(Parm::kMode, m_mode);
    if (!m_rig->IsOpen()) {
        const std::uint16_t status = m_rig->OpenDevice(this);
        if (hb::records::IsFailureStatus(status)) {
            App().ErrorMessage("Radio", "Device Open", source, __LINE__, status, 0x10, 0);
            // On an open failure the view is detached again, so a failed start leaves no claim on
            // the rig.
            m_rig->DetachView(frame, 0xFF);
            return false;
        }
    }
    // Reopening may have changed what the radio reports, so the selectors are refilled.
    if (m_rig->OnDeviceOpened() != 0) {
        OnRadioReopened();
    }
    return true;
}

bool CSweepView::StartFromResume() {
    Parm& settings = Settings();
    // Emptying the buffer makes the next block message size it afresh for this sweep.
    m_block.clear();
    settings.set(Parm::Sweep::kSetup108, 0xFF);
    const std::uint32_t resume = settings.get(Parm::Sweep::kResumeFrequency);
    // The end is exclusive: with 144,900,000 to 145,100,000, a resume at 145,000,000 is kept, but
    // one at 145,100,000 restarts at the start.
    const bool inside = resume >= settings.get(Parm::kStart) && resume < settings.get(Parm::kEnd);
    settings.set(Parm::kFrequency, inside ? resume : settings.get(Parm::kStart));
    const std::uint8_t volume = settings.get(Parm::kVolume);
    // The receiver is silenced only for the StartSweep call. The settings get their volume back,
    // so OnPause can restore it.
    settings.set(Parm::kVolume, 0);
    const std::uint16_t status = m_rig->StartSweep(&settings);
    settings.set(Parm::kVolume, volume);
    if (!hb::records::IsFailureStatus(status)) {
        ShowStatus("");
        return true;
    }
    MessageBeep(MB_ICONASTERISK);
    char text[160];
    if (status == hb::records::kStatusNotSupported) {
        std::snprintf(text, sizeof text, "The radio cannot sweep: it refused the start (%04X).",
                      status);
    } else {
        std::snprintf(text, sizeof text,
                      "The radio refused to sweep %.6f to %.6f MHz in %.3f kHz steps (%04X).",
                      settings.get(Parm::kStart) * 1e-6, settings.get(Parm::kEnd) * 1e-6,
                      settings.get(Parm::kStep) * 1e-3, status);
    }
    ShowStatus(text);
    return false;
}

void CSweepView::ShowStatus(const std::string& text) {
    if (CWnd* status = GetDlgItem(IDC_SWEEP_STATUS)) {
        status->SetWindowText(text.c_str());
    }
}

CString CSweepView::StatusText() const {
    CString text;
    if (CWnd* status = GetDlgItem(IDC_SWEEP_STATUS)) {
        status->GetWindowText(text);
    }
    return text;
}

// Pauses only a running sweep. The non-empty m_refusal makes IsRefused true, which blocks OnStart
// until AcceptSettings clears it.
void CSweepView::RefuseSettings(const std::string& reason) {
    MessageBeep(MB_ICONASTERISK);
    if (m_paused == 0) {
        OnPause();
    }
    m_refusal = reason;
    ShowStatus(reason);
}

bool CSweepView::TakeStepCount(std::uint32_t start, std::uint32_t end, std::uint32_t step) {
    // A zero step counts as one step. For example, 100 MHz at 1 Hz steps is 100,000,000 steps and
    // is refused.
    const std::uint64_t steps = step == 0 ? 1 : (std::uint64_t{end} - start + step - 1) / step;
    if (steps <= kMaxSteps) {
        return true;
    }
    char text[160];
    std::snprintf(text, sizeof text,
                  "%.6f to %.6f MHz in %.3f kHz steps is %llu steps; a sweep takes at most %llu.",
                  start * 1e-6, end * 1e-6, step * 1e-3, static_cast<unsigned long long>(steps),
                  static_cast<unsigned long long>(kMaxSteps));
    RefuseSettings(text);
    return false;
}

void CSweepView::AcceptSettings() {
    m_refusal.clear();
    ShowStatus("");
}

void CSweepView::OnStart() {
    // A view that is not paused is already running and is not restarted. ClaimForStart comes last
    // because it attaches the view and may open the device.
    if (m_ready == 0 || m_paused == 0 || m_rig == nullptr || IsRefused() ||
        !ClaimForStart("RFAnalyzer")) {
        return;
    }
    const Radio* radio = m_rig->m_radio;
    // The squelch is set to the radio's lowest setting, converted to device units.
    Settings().set(Parm::kSquelch, radio->SquelchToDevice(radio->controls().squelch.min));
    if (!StartFromResume()) {
        return;
    }
    ShowRunState(true);
    // Cleared only after the start succeeds, so readings are processed only from here on.
    m_paused = 0;
    const std::uint32_t silent = 0;
    m_rig->SetVolume(&silent);
    // Points the device at this view for its sweep messages.
    m_rig->DeviceHwnd(this);
}

bool CSweepView::BreakForPause() {
    // Only a rig that is open for this frame can be broken; otherwise the view stays as it was.
    if (m_rig == nullptr || !m_rig->IsOpenFor(GetParentFrame())) {
        MessageBeep(MB_ICONASTERISK);
        return false;
    }
    m_rig->DeviceBreak();
    m_paused = kOn;
    return true;
}

void CSweepView::OnPause() {
    if (m_ready == 0 || !BreakForPause()) {
        return;
    }
    ShowRunState(false);
    // Restores the volume that StartFromResume kept in the settings while the sweep ran silent.
    const std::uint32_t volume = Settings().get(Parm::kVolume);
    m_rig->SetVolume(&volume);
    DeviceStatus status;
    m_rig->DeviceStatus(status.data());
}

LRESULT CSweepView::OnEngineStatus(WPARAM, LPARAM) {
    if (m_rig == nullptr) {
        return 0;
    }
    SpanPoint point;
    // Drains queued points until SpanGetData returns non-zero.
    while (m_rig->SpanGetData(&point) == 0) {
        ProcessSweepPoint(point);
    }
    return 0;
}

LRESULT CSweepView::OnSpanSweep(WPARAM wParam, LPARAM lParam) {
    if (m_rig == nullptr || m_paused != 0 || lParam == 0) {
        return 0;
    }
    // The engine says how many bytes it sent: a sweep of an older, shorter range is not read past.
    const auto* levels = reinterpret_cast<const std::uint8_t*>(lParam);
    // wParam is the number of level bytes at lParam. Taking the smaller of it and m_stepCount
    // reads neither past the sent bytes nor past the traces.
    const std::uint32_t count = std::min<std::uint32_t>(m_stepCount, wParam);
    const Parm& settings = Settings();
    const std::uint32_t start = settings.get(Parm::kStart);
    const std::uint32_t step = settings.get(Parm::kStep);
    std::int16_t peak = 0;
    std::uint32_t peakFrequency = start;
    for (std::uint32_t i = 0; i < count; ++i) {
        SpanPoint point;
        const std::uint32_t frequency = start + i * step;
        point.set(SpanPoint::kFrequency, frequency);
        point.set(SpanPoint::kRawLevel, levels[i]);
        point.set(SpanPoint::kLevelKind, SpanPoint::kLevelKindByte);
        point.set(SpanPoint::kLevelCopy1, levels[i]);
        point.set(SpanPoint::kLevelCopy2, levels[i]);
        const std::int16_t level = ConvertLevel(levels[i], SpanPoint::kLevelKindByte);
        // The first level seeds the peak, even when it is negative.
        if (i == 0 || level > peak) {
            peak = level;
            peakFrequency = frequency;
        }
        ProcessSweepPoint(point);
    }
    if (count != 0) {
        ShowPeak(peakFrequency * 1e-6, peak);
    }
    return 0;
}

LRESULT CSweepView::OnSpanBlock(WPARAM, LPARAM) {
    // A block message that arrives while one is being handled is dropped.
    if (m_blockBusy != 0) {
        return 0;
    }
    m_blockBusy = kOn;
    if (m_rig != nullptr) {
        // Allocated once per start and kept until StartFromResume clears it. Its header tells the
        // engine the buffer's size.
        if (m_block.empty()) {
            // Clamped between the header size and kMaxBlockBytes, whatever size the engine asks
            // for.
            const std::uint32_t size = std::clamp<std::uint32_t>(
                m_rig->SpanGetBlockSize(0), SpanBlockHeader::kSize, kMaxBlockBytes);
            m_block.assign(size, 0);
            SpanBlockHeader header;
            header.set(SpanBlockHeader::kBufferSize, size);
            std::memcpy(m_block.data(), header.data(), SpanBlockHeader::kSize);
            if (m_peakPanel.GetSafeHwnd() != HWND{}) {
                m_peakPanel.SetCaption("Peak Level");
            }
        }
        if ((m_rig->SpanGetBlock(m_block.data(), 0) & hb::records::kStatusFailureBit) == 0) {
            SpanBlockHeader header;
            std::memcpy(header.data(), m_block.data(), SpanBlockHeader::kSize);
            // The header's count is capped by the bytes left after the header.
            const auto room = static_cast<std::uint32_t>(m_block.size() - SpanBlockHeader::kSize);
            const std::uint32_t count = std::min(header.get(SpanBlockHeader::kCount), room);
            if (count != 0) {
                const std::uint8_t* levels = m_block.data() + SpanBlockHeader::kLevelsOffset;
                const std::uint32_t step = header.get(SpanBlockHeader::kStep);
                std::uint32_t frequency = header.get(SpanBlockHeader::kStart);
                std::uint64_t time = header.get(SpanBlockHeader::kFirstStepTime);
                // Divides by the header's count, which is non-zero here because the capped count
                // is. For example, a duration of 1,000 over 250 steps gives 4 per step.
                const std::int64_t perStep =
                    header.get(SpanBlockHeader::kDuration) /
                    static_cast<std::int64_t>(header.get(SpanBlockHeader::kCount));
                // The peak is compared as a raw byte and converted only once, for the display.
                std::uint8_t peak = levels[0];
                std::uint32_t peakFrequency = frequency;
                for (std::uint32_t i = 0; i < count; ++i) {
                    SpanPoint point;
                    point.set(SpanPoint::kTime, time);
                    point.set(SpanPoint::kFrequency, frequency);
                    point.set(SpanPoint::kRawLevel, levels[i]);
                    point.set(SpanPoint::kLevelKind, SpanPoint::kLevelKindByte);
                    point.set(SpanPoint::kLevelCopy1, levels[i]);
                    point.set(SpanPoint::kLevelCopy2, levels[i]);
                    if (levels[i] > peak) {
                        peak = levels[i];
                        peakFrequency = frequency;
                    }
                    ProcessSweepPoint(point);
                    frequency += step;
                    time += static_cast<std::uint64_t>(perStep);
                }
                // In the plot's own unit, as the traces show the same byte.
                ShowPeak(peakFrequency * 1e-6, ConvertLevel(peak, SpanPoint::kLevelKindByte));
            }
        }
    }
    // Cleared on every path through the handler, so the next block message is handled.
    m_blockBusy = 0;
    return 0;
}

LRESULT CSweepView::OnQueryRunCommand(WPARAM wParam, LPARAM lParam) {
    // Returns wParam while paused and lParam while running.
    return m_paused != 0 ? static_cast<LRESULT>(wParam) : lParam;
}
