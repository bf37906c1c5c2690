/*
 * Drives a second rig that follows the first one in the same frame. Priority mode and preempt
 * level go to both engines and are kept under rig A's section in m_name. The squelch knob drives
 * only rig B and is kept under rig B's section. A timer lists rig A's engine queue and resends the
 * settings once rig A's engine opens. OnInitialUpdate must find both rigs before it does any of
 * this.
 */
#include "radioview/SearchSlaveView.h"

#include "platform/afx/Ddx.h"
#include "platform/instruments/EventIds.h"
#include "platform/records/EngineCommands.h"
#include "platform/records/EngineStatus.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Radio.h"
#include "platform/win/controls/CommonControls.h"
#include "radioview/PanelFrame.h"
#include "radioview/RadioView.h"
#include "rig/App.h"
#include "rig/DeviceFrame.h"
#include "rig/Rig.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace di = hb::instruments;

IMPLEMENT_DYNCREATE(CSearchSlaveView, CEnhancedFormView)

BEGIN_MESSAGE_MAP(CSearchSlaveView, CEnhancedFormView)
ON_WM_DESTROY()
ON_WM_TIMER()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CSearchSlaveView, CEnhancedFormView)
ON_EVENT(CSearchSlaveView, IDC_PREEMPT_LEVEL, di::slider::kOnPositionChangeUser,
         &CSearchSlaveView::OnPreemptChange)
ON_EVENT(CSearchSlaveView, IDC_PREEMPT_LEVEL, di::slider::kOnMouseUp,
         &CSearchSlaveView::OnPreemptMouseUp)
ON_EVENT(CSearchSlaveView, IDC_SLAVE_SQUELCH_KNOB, di::knob::kOnPositionChangeUser,
         &CSearchSlaveView::OnSquelchChange)
ON_EVENT(CSearchSlaveView, IDC_SLAVE_SQUELCH_KNOB, di::knob::kOnMouseUp,
         &CSearchSlaveView::OnSquelchMouseUp)
ON_EVENT(CSearchSlaveView, IDC_SLAVE_SQUELCH_KNOB, di::knob::kOnDoubleClick,
         &CSearchSlaveView::OnSquelchReset)
ON_EVENT(CSearchSlaveView, IDC_PRIORITY_MODE, di::switchRotary::kOnChange,
         &CSearchSlaveView::OnPriorityModeChange)
END_EVENTSINK_MAP()

namespace {

using hb::records::EngineStatus;

constexpr int kLowestPreempt = -127;
constexpr int kHighestPreempt = 127;
// The list's grid lines.
constexpr DWORD kGridLines = 0x1;
// Windows from this major version write knob texts in the newer face.
constexpr DWORD kNewerFontVersion = 5;
// The colour table's panel face.
constexpr int kPanelFace = 18;

// Defaults for inserting each queue column; the stored widths are applied after the insert.
struct Column {
    const char* heading;
    int format;
    int width;
};
constexpr Column kColumns[CSearchSlaveView::kColumnCount] = {
    {"Frequency", LVCFMT_RIGHT, 70},
    {"Pri", LVCFMT_CENTER, 45},
    {"Name", LVCFMT_LEFT, 140},
};

// Does nothing for a null rig, so either rig may be missing.
void Send(CRig* rig, std::uint8_t code, std::uint8_t subCode) {
    if (rig) {
        const auto record = EngineCommandRecord::Make(code, subCode);
        rig->EngineCommand(&record);
    }
}

// The value as a whole number: the whole part, one more from a half up.
int RoundedUp(double value) {
    // Negative values are only truncated: -2.5 gives -2; 2.5 gives 3 and 2.4 gives 2.
    const double whole = std::trunc(value);
    return static_cast<int>(whole) + (value - whole >= 0.5 ? 1 : 0);
}

} // namespace

CSearchSlaveView::CSearchSlaveView() : CEnhancedFormView(IDD) {}

// NaN gives 0, and everything else is held to ±127 so the level fits a signed byte when it is
// sent.
int CSearchSlaveView::PreemptLevelOf(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    return RoundedUp(std::clamp(value, double{kLowestPreempt}, double{kHighestPreempt}));
}

void CSearchSlaveView::DoDataExchange(CDataExchange* pDX) {
    CEnhancedFormView::DoDataExchange(pDX);
    DDX_ControlIfPresent(pDX, IDC_SLAVE_SQUELCH_KNOB, m_squelchKnob);
    DDX_ControlIfPresent(pDX, IDC_SLAVE_RIG_B_NAME, m_rigBName);
    DDX_ControlIfPresent(pDX, IDC_SLAVE_RIG_A_NAME, m_rigAName);
    DDX_ControlIfPresent(pDX, IDC_PREEMPT_LEVEL, m_preemptSlider);
    DDX_ControlIfPresent(pDX, IDC_PRIORITY_MODE, m_priorityMode);
    DDX_ControlIfPresent(pDX, IDC_PREEMPT_DISPLAY, m_preemptDisplay);
    DDX_ControlIfPresent(pDX, IDC_SLAVE_QUEUE, m_queue);
}

PanelFrame* CSearchSlaveView::Frame() const {
    return dynamic_cast<PanelFrame*>(GetParentFrame());
}

CRig* CSearchSlaveView::RigA() const {
    CDeviceFrame* window = WindowOf(Frame());
    return window ? window->m_rig : nullptr;
}

CRig* CSearchSlaveView::RigB() const {
    CDeviceFrame* window = WindowOf(Frame());
    return window ? window->m_rig2 : nullptr;
}

// m_name must be set before the two Apply calls, which write under it. Returning early when a rig
// is missing starts no timer and leaves m_name empty, which also stops OnDestroy from saving
// column widths. If rig A's engine is not open yet, m_settingsPending makes the timer resend the
// settings later.
void CSearchSlaveView::OnInitialUpdate() {
    CEnhancedFormView::OnInitialUpdate();
    CRig* a = RigA();
    CRig* b = RigB();
    if (!a || !b) {
        return;
    }
    const COLORREF face = App().Color(kPanelFace);
    if (m_squelchKnob.m_hWnd) {
        m_squelchKnob.SetBackGroundColor(face);
    }
    for (CiLabelX* label : {&m_rigAName, &m_rigBName}) {
        if (label->m_hWnd) {
            label->SetBackGroundColor(face);
        }
    }
    if (m_preemptSlider.m_hWnd) {
        m_preemptSlider.SetProperty(hb::instruments::slider::kBackGroundColor, face);
    }
    if (m_priorityMode.m_hWnd) {
        m_priorityMode.SetBackGroundColor(face);
    }
    if (m_rigAName.m_hWnd) {
        m_rigAName.SetCaption(a->m_section);
    }
    if (m_rigBName.m_hWnd) {
        m_rigBName.SetCaption(b->m_section);
    }
    m_name = a->m_section;
    if (m_preemptSlider.m_hWnd) {
        m_preemptSlider.SetPosition(App().GetProfileIntA(m_name, "PreemptLevel", 0));
    }
    ApplyPreemptLevel();
    if (m_priorityMode.m_hWnd) {
        m_priorityMode.SetPosition(App().GetProfileIntA(m_name, "PriorityMode", 0));
    }
    ApplyPriorityMode();
    m_settingsPending = !a->IsEngineOpenFor(WindowOf(Frame()));
    if (m_queue.m_hWnd) {
        m_queue.SetExtendedStyle(m_queue.GetExtendedStyle() | kGridLines);
        for (int n = 0; n < kColumnCount; ++n) {
            m_queue.InsertColumn(n, kColumns[n].heading, kColumns[n].format, kColumns[n].width);
            m_queue.SetColumnWidth(
                n, App().GetProfileIntA("Settings", ColumnEntry(n), kDefaultColumnWidth));
        }
    }
    CRadioView* panel = Frame()->FrontPanel();
    // Squelch is shown only when both the front panel and this view have a knob; its range then
    // comes from rig B's radio.
    const bool squelch = panel && panel->m_squelchKnob.m_hWnd && m_squelchKnob.m_hWnd;
    if (CWnd* caption = GetDlgItem(IDC_SLAVE_SQUELCH_CAPTION)) {
        caption->ShowWindow(squelch ? SW_SHOW : SW_HIDE);
    }
    if (m_squelchKnob.m_hWnd) {
        m_squelchKnob.ShowWindow(squelch ? SW_SHOW : SW_HIDE);
    }
    if (squelch && b->m_radio) {
        const hb::records::Descriptor& range = b->m_radio->controls().squelch;
        m_squelchKnob.SetPositionMin(range.min);
        m_squelchKnob.SetPositionMax(range.max);
        if (App().GetWindowsMajorVersion() >= kNewerFontVersion) {
            m_squelchKnob.GetFont().SetName("Tahoma");
        }
    }
    SetTimer(kQueueTimer, kQueueTimerMs, nullptr);
}

// Gives m_name followed by "SlaveQueueColumn" and the column index; the entries live in
// "Settings".
CString CSearchSlaveView::ColumnEntry(int column) const {
    CString entry;
    entry.Format("%sSlaveQueueColumn%d", static_cast<LPCSTR>(m_name), column);
    return entry;
}

// With no switch the mode is 0. It is sent to both rigs and written on every change.
void CSearchSlaveView::ApplyPriorityMode() {
    const long mode = m_priorityMode.m_hWnd ? m_priorityMode.GetPosition() : 0;
    Send(RigA(), hb::records::kEngineCmdPriorityMode, static_cast<std::uint8_t>(mode));
    Send(RigB(), hb::records::kEngineCmdPriorityMode, static_cast<std::uint8_t>(mode));
    App().WriteProfileInt(m_name, "PriorityMode", static_cast<int>(mode));
}

// The signed level is sent as its byte: -1 becomes 0xFF and -127 becomes 0x81. The level is only
// shown here; it is saved on mouse up.
void CSearchSlaveView::ApplyPreemptLevel() {
    const int level = PreemptLevelOf(m_preemptSlider.m_hWnd ? m_preemptSlider.GetPosition() : 0);
    const auto subCode = static_cast<std::uint8_t>(static_cast<std::int8_t>(level));
    Send(RigA(), hb::records::kEngineCmdPreempt, subCode);
    Send(RigB(), hb::records::kEngineCmdPreempt, subCode);
    if (m_preemptDisplay.m_hWnd) {
        m_preemptDisplay.SetValue(level);
    }
}

void CSearchSlaveView::OnPriorityModeChange() {
    ApplyPriorityMode();
}

void CSearchSlaveView::OnPreemptChange() {
    ApplyPreemptLevel();
}

// Saves once the drag ends, not on every move of the slider.
void CSearchSlaveView::OnPreemptMouseUp(short, short, long, long) {
    App().WriteProfileInt(m_name, "PreemptLevel", PreemptLevelOf(m_preemptSlider.GetPosition()));
}

// The radio maps the rounded knob value to a device level, and only its low byte is sent and
// returned.
std::uint8_t CSearchSlaveView::ApplySquelch() {
    CRig* b = RigB();
    if (!b || !b->m_radio) {
        return 0;
    }
    const std::uint32_t level = b->m_radio->SquelchToDevice(RoundedUp(m_squelchKnob.GetPosition()));
    const std::uint32_t value = level & 0xFF;
    b->SetSquelch(&value);
    return static_cast<std::uint8_t>(value);
}

// Rig B's panel reads "Squelch" as a knob value, so the knob's value is kept, not the byte sent.
void CSearchSlaveView::SaveSquelch() {
    if (CRig* b = RigB()) {
        App().WriteProfileInt(b->m_section, "Squelch", RoundedUp(m_squelchKnob.GetPosition()));
    }
}

void CSearchSlaveView::OnSquelchChange() {
    ApplySquelch();
}

void CSearchSlaveView::OnSquelchMouseUp(short, short, long, long) {
    SaveSquelch();
}

// Sets the radio's default squelch, sends it and saves it in one step.
void CSearchSlaveView::OnSquelchReset() {
    CRig* b = RigB();
    if (!b || !b->m_radio) {
        return;
    }
    m_squelchKnob.SetPosition(b->m_radio->controls().squelch.def);
    ApplySquelch();
    SaveSquelch();
}

// The pending settings are sent once, on the first tick that finds rig A's engine open.
void CSearchSlaveView::OnTimer(UINT_PTR nIDEvent) {
    CEnhancedFormView::OnTimer(nIDEvent);
    if (nIDEvent != kQueueTimer) {
        return;
    }
    CRig* a = RigA();
    const bool open = a && a->IsEngineOpenFor(WindowOf(Frame()));
    if (m_settingsPending && open) {
        m_settingsPending = false;
        ApplyPriorityMode();
        ApplyPreemptLevel();
    }
    if (!m_refresh) {
        return;
    }
    // Cleared even when the engine is closed, so that refresh request is lost rather than kept for
    // a later tick.
    m_refresh = 0;
    if (open && a->m_radio) {
        ShowQueue();
    }
}

// The list is emptied and rebuilt from the engine's queue. Entries with zero frequency are
// skipped, frequencies follow the front panel's MHz setting, and names are padded or cut to 16
// characters.
void CSearchSlaveView::ShowQueue() {
    CRig* a = RigA();
    const auto status = std::make_unique<EngineStatus>();
    if (!m_queue.m_hWnd || a->EngineStatus(status->data()) != 0) {
        return;
    }
    CRadioView* panel = Frame()->FrontPanel();
    const bool mhz = panel && panel->m_mhzDisplay;
    m_queue.DeleteAllItems();
    for (std::size_t n = 0; n < EngineStatus::kParmQueue.kCount; ++n) {
        const parm entry = status->get(EngineStatus::kParmQueue, n);
        const std::uint32_t hz = entry.get(parm::kFrequency);
        if (hz == 0) {
            continue;
        }
        CString frequency = a->m_radio->FormatFrequency(hz, mhz).c_str();
        frequency.TrimLeft();
        CString priority;
        priority.Format("%d", entry.get(parm::kPriority));
        CString name;
        name.Format("%-16.16s", entry.text(parm::kName).c_str());
        const int row = m_queue.InsertItem(m_queue.GetItemCount(), frequency);
        m_queue.SetItemText(row, 1, priority);
        m_queue.SetItemText(row, 2, name);
    }
}

void CSearchSlaveView::OnDestroy() {
    // Widths are saved only if OnInitialUpdate got past its rig check and set m_name.
    if (m_queue.m_hWnd && !m_name.IsEmpty()) {
        for (int n = 0; n < kColumnCount; ++n) {
            App().WriteProfileInt("Settings", ColumnEntry(n), m_queue.GetColumnWidth(n));
        }
    }
    CEnhancedFormView::OnDestroy();
}
