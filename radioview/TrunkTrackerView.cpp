// The trunk-tracker panel's structure: its controls, its first update, tooltips, the audio
// logger's live rule and the replay displays.
#include "radioview/TrunkTrackerView.h"

#include "platform/afx/Ddx.h"
#include "platform/instruments/EventIds.h"
#include "platform/records/EngineCommands.h"
#include "platform/tessary/app/ObjectHint.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/audio/AudioLog.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/Roster.h"
#include "platform/win/controls/ControlMessages.h"
#include "radioview/PanelFrame.h"
#include "resources/ResourceIds.h"
#include "rig/App.h"
#include "rig/DeviceFrame.h"
#include "rig/Rig.h"

#include <algorithm>
#include <ctime>

namespace di = hb::instruments;

namespace {

using hb::records::EngineCommandRecord;

// The scanner keys and their 32 by 32 icons, in the panel's order.
struct KeyIcon {
    // Sets up the trunk-tracker panel and reacts to its controls. kKeyIcons and kLampIds list
    // control IDs in the index order of m_keys and m_lamps, so binding, icons and Key() all rely
    // on that order. OnInitialUpdate, which needs a rig, colours the lamps and displays, styles
    // the bank buttons, loads icons, reads each bank's ID word from the profile and resends the
    // stored switch positions. Every command goes through Send, which first switches the audio
    // logger from replay to live. During replay (m_hold) the Show methods fill the panel from the
    // logged record.
    UINT id;
    UINT icon;
};
// Position i here is position i in m_keys; reordering breaks Key(), LoadIcons and the bindings
// together.
constexpr std::array<KeyIcon, CTrunkTrackerView::kPushButtonCount> kKeyIcons{{
    {IDC_KEY_SCAN, 27350},
    {IDC_KEY_SEARCH, 28053},
    {IDC_KEY_SERVICE, 28499},
    {IDC_KEY_HOLD, 27421},
    {IDC_KEY_RESUME, 27872},
    {IDC_KEY_TRUNK, 28501},
    {IDC_KEY_LIMIT, 27271},
    {IDC_KEY_LOCK_OUT, 28498},
    {IDC_KEY_WEATHER, 27450},
    {IDC_KEY_ATTENUATOR, 27531},
    {IDC_KEY_11, 28543},
    {IDC_KEY_12, 28544},
    {IDC_KEY_MANUAL, 28520},
    {IDC_KEY_DELAY, 28638},
    {IDC_KEY_RESET, 27029},
    {IDC_KEY_MINI_BAR, 27169},
    {IDC_KEY_SCAN_LIST, 27767},
    {IDC_KEY_RECORD, 27036},
}};

// In the order of CTrunkTrackerView::Lamp.
constexpr std::array<UINT, CTrunkTrackerView::kLampCount> kLampIds{
    IDC_KIND_PL,     IDC_KIND_DPL,        IDC_KIND_LTR,   IDC_KIND_M1,      IDC_KIND_M2,
    IDC_KIND_ED,     IDC_HOLD_STATE_LAMP, IDC_TRUNK_LAMP, IDC_ID_HOLD_LAMP, IDC_DIGITAL_LAMP,
    IDC_SEARCH_LAMP, IDC_PRIORITY_LAMP,   IDC_ICALL_LAMP, IDC_ACTIVE_LAMP,  IDC_EMERGENCY_LAMP,
};

// Scanner keys that send one fixed key code; the restart comes before or after the key.
enum class Restart : std::uint8_t { None, Before, After };
// PressKey looks a pressed ID up here; an ID not listed sends nothing.
struct FixedKey {
    UINT id;
    std::uint8_t code;
    Restart restart;
};
constexpr FixedKey kFixedKeys[] = {
    {IDC_KEY_SCAN, 0, Restart::After},    {IDC_KEY_WEATHER, 1, Restart::Before},
    {IDC_KEY_SEARCH, 2, Restart::Before}, {IDC_KEY_RESUME, 4, Restart::After},
    {IDC_KEY_LIMIT, 5, Restart::None},    {IDC_KEY_TRUNK, 6, Restart::None},
    {IDC_KEY_MANUAL, 10, Restart::None},  {IDC_KEY_11, 11, Restart::None},
    {IDC_KEY_12, 12, Restart::None},      {IDC_KEY_DELAY, 23, Restart::None},
    {IDC_ENTER_MHZ, 15, Restart::None},   {IDC_DIGIT_POINT, 16, Restart::None},
};

// Inactive lamp colour for every lamp, in COLORREF form.
constexpr COLORREF kLampOff = 0xC0C0C0;
constexpr int kFirstStyle = 7;
constexpr int kLaterStyle = 4;
// Bank buttons at least this many pixels tall get button flag 4.
constexpr int kTallButton = 17;
// Tooltips are cut to this many characters.
constexpr std::size_t kToolTipLimit = 80;
constexpr int kMeterRecord = 6;
constexpr BYTE kLoggerLive = 1;
// Logger modes as GetMode and SetMode use them; GoLive moves only from replay to live.
constexpr BYTE kLoggerReplay = 2;

} // namespace

IMPLEMENT_DYNCREATE(CTrunkTrackerView, CRadioView)

BEGIN_MESSAGE_MAP(CTrunkTrackerView, CRadioView)
ON_NOTIFY_EX(TTN_NEEDTEXT, IDC_TOOL_TIPS, &CTrunkTrackerView::OnTrunkToolTip)
ON_COMMAND_RANGE(IDC_BANK_1, IDC_BANK_20, &CTrunkTrackerView::OnBankButton)
ON_COMMAND_RANGE(IDC_KEY_SCAN, IDC_KEY_SCAN, &CTrunkTrackerView::PressKey)
ON_COMMAND_RANGE(IDC_KEY_WEATHER, IDC_KEY_WEATHER, &CTrunkTrackerView::PressKey)
ON_COMMAND_RANGE(IDC_KEY_SEARCH, IDC_KEY_SEARCH, &CTrunkTrackerView::PressKey)
ON_COMMAND_RANGE(IDC_KEY_RESUME, IDC_KEY_RESUME, &CTrunkTrackerView::PressKey)
ON_COMMAND_RANGE(IDC_KEY_LIMIT, IDC_KEY_LIMIT, &CTrunkTrackerView::PressKey)
ON_COMMAND_RANGE(IDC_KEY_TRUNK, IDC_KEY_TRUNK, &CTrunkTrackerView::PressKey)
ON_COMMAND_RANGE(IDC_KEY_MANUAL, IDC_KEY_MANUAL, &CTrunkTrackerView::PressKey)
ON_COMMAND_RANGE(IDC_KEY_11, IDC_KEY_11, &CTrunkTrackerView::PressKey)
ON_COMMAND_RANGE(IDC_KEY_12, IDC_KEY_12, &CTrunkTrackerView::PressKey)
ON_COMMAND_RANGE(IDC_KEY_DELAY, IDC_KEY_DELAY, &CTrunkTrackerView::PressKey)
ON_COMMAND_RANGE(IDC_ENTER_MHZ, IDC_ENTER_MHZ, &CTrunkTrackerView::PressKey)
ON_COMMAND_RANGE(IDC_DIGIT_POINT, IDC_DIGIT_POINT, &CTrunkTrackerView::PressKey)
ON_COMMAND_RANGE(IDC_DIGIT_0, IDC_DIGIT_0 + 9, &CTrunkTrackerView::OnDigitKey)
ON_COMMAND(IDC_KEY_SERVICE, &CTrunkTrackerView::OnServiceKey)
ON_COMMAND(IDC_KEY_HOLD, &CTrunkTrackerView::OnHoldKey)
ON_COMMAND(IDC_KEY_ATTENUATOR, &CTrunkTrackerView::OnAttKey)
ON_COMMAND(IDC_KEY_LOCK_OUT, &CTrunkTrackerView::OnLockOutKey)
ON_COMMAND(IDC_KEY_RESET, &CTrunkTrackerView::OnResetKey)
ON_COMMAND(IDC_KEY_MINI_BAR, &CTrunkTrackerView::OnMiniBarKey)
ON_COMMAND(IDC_KEY_SCAN_LIST, &CTrunkTrackerView::OnScanListKey)
ON_COMMAND(IDC_KEY_RECORD, &CTrunkTrackerView::OnRecordKey)
ON_BN_CLICKED(IDC_SHOW_IN_SCAN_LIST, &CTrunkTrackerView::OnGoToKey)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CTrunkTrackerView, CRadioView)
ON_EVENT(CTrunkTrackerView, IDC_ID_MATRIX, di::ledMatrix::kOnClick,
         &CTrunkTrackerView::OnIdMatrixClick)
ON_EVENT(CTrunkTrackerView, IDC_BANK_MODE_COLUMN, di::ledMatrix::kOnClick,
         &CTrunkTrackerView::OnBankModeClick)
ON_EVENT(CTrunkTrackerView, IDC_TONE_CONTROL, di::switchSlider::kOnPositionChangeUser,
         &CTrunkTrackerView::OnToneControl)
ON_EVENT(CTrunkTrackerView, IDC_PRIORITY_MODE, di::switchSlider::kOnPositionChangeUser,
         &CTrunkTrackerView::OnPriorityMode)
ON_EVENT(CTrunkTrackerView, IDC_DATA_SKIP, di::switchSlider::kOnPositionChangeUser,
         &CTrunkTrackerView::OnDataSkip)
END_EVENTSINK_MAP()

CTrunkTrackerView::CTrunkTrackerView() : CTrunkTrackerView(IDD_TRUNKTRACKER_VIEW) {}

CTrunkTrackerView::CTrunkTrackerView(UINT nIDTemplate) : CRadioView(nIDTemplate) {}

// Every control is optional: later code tests m_hWnd before each use, so a form lacking some of
// them still works.
void CTrunkTrackerView::DoDataExchange(CDataExchange* pDX) {
    CRadioView::DoDataExchange(pDX);
    const struct {
        UINT id;
        CWnd& control;
    } optional[] = {
        {IDC_SIGNAL_BAR, m_signalBar},     {IDC_TEXT_LINE_1, m_textLine1},
        {IDC_TEXT_LINE_2, m_textLine2},    {IDC_TEXT_LINE_3, m_textLine3},
        {IDC_STATUS_LINE, m_statusLine},   {IDC_CHANNEL_TAG, m_channelTag},
        {IDC_ID_MATRIX, m_idMatrix},       {IDC_BANK_MODE_COLUMN, m_modeColumn},
        {IDC_TONE_CONTROL, m_toneControl}, {IDC_PRIORITY_MODE, m_priorityMode},
        {IDC_DATA_SKIP, m_dataSkip},       {IDC_ID_DISPLAY, m_idDisplay},
        {IDC_BANK_STRIP, m_bankStrip},     {IDC_BANK_STRIP_2, m_bankStrip2},
    };
    for (const auto& [id, control] : optional) {
        DDX_ControlIfPresent(pDX, static_cast<int>(id), control);
    }
    for (std::size_t i = 0; i < kKeyIcons.size(); ++i) {
        DDX_ControlIfPresent(pDX, static_cast<int>(kKeyIcons[i].id), m_keys[i]);
    }
    for (std::size_t i = 0; i < kLampIds.size(); ++i) {
        DDX_ControlIfPresent(pDX, static_cast<int>(kLampIds[i]), m_lamps[i]);
    }
    // Bank button n is bound to IDC_BANK_1 + n, so the bank IDs must be consecutive.
    for (int n = 0; n < kBankCount; ++n) {
        DDX_ControlIfPresent(pDX, static_cast<int>(IDC_BANK_1) + n, m_banks[n]);
    }
}

// Returns null both for IDs not in kKeyIcons and for keys without a window, so callers need only
// one check.
CXTPButton* CTrunkTrackerView::Key(UINT id) {
    for (std::size_t i = 0; i < kKeyIcons.size(); ++i) {
        if (kKeyIcons[i].id == id) {
            return m_keys[i].m_hWnd ? &m_keys[i] : nullptr;
        }
    }
    return nullptr;
}

Radio* CTrunkTrackerView::Model() const {
    return m_rig ? m_rig->m_radio : nullptr;
}

// The group is taken as the roster's first entry; an empty roster or a first entry of another type
// gives null.
Group* CTrunkTrackerView::DocumentGroup() const {
    const Roster* roster = TheRoster();
    if (!roster || roster->entries().empty()) {
        return nullptr;
    }
    return dynamic_cast<Group*>(roster->entries().front()->object());
}

// m_rig is needed by everything after the base update, including the profile reads in LoadIdBanks
// and SendSwitches.
void CTrunkTrackerView::OnInitialUpdate() {
    CRadioView::OnInitialUpdate();
    if (!m_rig) {
        return;
    }
    m_audioLog = m_rig->GetAudioLog();
    m_mhzDisplay = kOn;
    const hb::tessary::NamedColors& colors = App().Colors();
    for (CiLedRectangleX& lamp : m_lamps) {
        if (lamp.m_hWnd) {
            lamp.SetActiveColor(colors.lamp);
            lamp.SetInactiveColor(kLampOff);
        }
    }
    for (CiLedRectangleX* lamp : {&m_liveLed, &m_holdLed, &m_scanningLamp, &m_signalLamp}) {
        if (lamp->m_hWnd) {
            lamp->SetActiveColor(colors.lamp);
            lamp->SetInactiveColor(kLampOff);
        }
    }
    ColourDisplays(colors.displayNormal);
    StyleBankButtons();
    LoadIcons();
    LoadIdBanks();
    SendSwitches();
}

void CTrunkTrackerView::ColourDisplays(COLORREF first) {
    if (m_idDisplay.m_hWnd) {
        m_idDisplay.SetSegmentColor(first);
    }
    for (CiLabelX* label :
         {&m_textLine1, &m_textLine2, &m_textLine3, &m_statusLine, &m_channelTag}) {
        if (label->m_hWnd) {
            label->SetFontColor(first);
        }
    }
}

// Buttons 6 to 10 are styled only when the sixth exists and 11 onward only when the eleventh does.
// The first nine get style 7, the rest style 4. Height is measured on the first button only.
void CTrunkTrackerView::StyleBankButtons() {
    const bool sixth = m_banks[5].m_hWnd != nullptr;
    const bool eleventh = m_banks[10].m_hWnd != nullptr;
    DWORD flags = 0;
    if (m_banks[0].m_hWnd) {
        CRect client;
        m_banks[0].GetClientRect(&client);
        flags = client.Height() >= kTallButton ? 4 : 0;
    }
    for (int n = 0; n < kBankCount; ++n) {
        CXTButton& button = m_banks[n];
        if (!button.m_hWnd || (n >= 5 && n < 10 && !sixth) || (n >= 10 && !eleventh)) {
            continue;
        }
        button.SetXButtonStyle(n < 9 ? kFirstStyle : kLaterStyle);
        button.SetXButtonFlags(flags);
        // A bank the radio does not have cannot be switched.
        button.EnableWindow(n < BankCount());
    }
}

void CTrunkTrackerView::LoadIcons() {
    for (std::size_t i = 0; i < kKeyIcons.size(); ++i) {
        if (m_keys[i].m_hWnd) {
            m_keys[i].SetIcon(CSize(32, 32), kKeyIcons[i].icon);
        }
    }
}

// Reads TrunkIDBank0, TrunkIDBank1 and so on, up to the smaller of the radio's bank count and
// kBankCount, keeping only kIdLoadMask bits. Each word's scan bit sets the SCAN or SRCH label, and
// its low bits light the ID matrix.
void CTrunkTrackerView::LoadIdBanks() {
    const Radio* radio = Model();
    if (!radio) {
        return;
    }
    const int banks = std::min<int>(radio->organisation().banks, kBankCount);
    for (int i = 0; i < banks; ++i) {
        CString entry;
        entry.Format("TrunkIDBank%d", i);
        const auto word = static_cast<std::uint16_t>(
            App().GetProfileIntA(m_rig->m_section, entry, 0) & kIdLoadMask);
        m_idBanks[i] = word;
        ShowModeRow(i, (word & kIdScanning) ? "SCAN" : "SRCH", kScanColor);
        if (m_modeColumn.m_hWnd && i < m_modeColumn.GetRowCount()) {
            m_modeColumn.SetIndicatorActive(i, 0, TRUE);
        }
        ShowIdRow(i, word);
    }
}

void CTrunkTrackerView::ShowModeRow(int bank, LPCSTR text, COLORREF color) {
    if (!m_modeColumn.m_hWnd || bank >= m_modeColumn.GetRowCount()) {
        return;
    }
    m_modeColumn.SetIndicatorCaption(bank, 0, text);
    m_modeColumn.SetIndicatorColor(bank, 0, color);
}

// Column j shows bit j. The column count is the smallest of a tenth of idsPerBank, 10 and the
// matrix width: 100 IDs per bank give 10 columns, 50 give 5, so word 0x0005 lights columns 0 and
// 2.
void CTrunkTrackerView::ShowIdRow(int bank, std::uint16_t word) {
    const Radio* radio = Model();
    if (!radio || !m_idMatrix.m_hWnd || bank >= m_idMatrix.GetRowCount()) {
        return;
    }
    const long columns =
        std::min<long>({radio->organisation().idsPerBank / 10, 10, m_idMatrix.GetColCount()});
    for (long j = 0; j < columns; ++j) {
        m_idMatrix.SetIndicatorActive(bank, j, (word >> j) & 1 ? TRUE : FALSE);
    }
}

// The tone switch is sent only when its control exists; priority and data skip are sent from the
// profile even without one, and then without clamping.
void CTrunkTrackerView::SendSwitches() {
    SendSwitch(m_toneControl, "SquelchMode", hb::records::kEngineCmdToneSwitch,
               m_toneControl.m_hWnd != nullptr);
    SendSwitch(m_priorityMode, "PriorityMode", hb::records::kEngineCmdPrioritySwitch, true);
    SendSwitch(m_dataSkip, "DataSkip", hb::records::kEngineCmdDataSkipSwitch, true);
}

// The stored position goes to the switch and the radio, and is written back. A position the
// switch does not have (stored for another model's form) becomes the nearest one it has.
void CTrunkTrackerView::SendSwitch(CiSwitchSliderX& slider, LPCSTR entry, std::uint8_t code,
                                   bool present) {
    if (!present) {
        return;
    }
    int position = App().GetProfileIntA(m_rig->m_section, entry, 0);
    if (slider.m_hWnd) {
        position = ClampedPosition(slider, position);
        slider.SetPosition(position);
    }
    SwitchMoved(position, entry, code);
}

// Keeps the position within the switch's range: with three positions a stored 5 becomes 2, and a
// switch with none gives 0.
int CTrunkTrackerView::ClampedPosition(const CiSwitchSliderX& slider, int position) {
    const long last = std::max(slider.GetPositionCount() - 1, 0L);
    return static_cast<int>(std::clamp<long>(position, 0, last));
}

// The radio gets the position first, then the profile stores it for the next start.
void CTrunkTrackerView::SwitchMoved(int position, LPCSTR entry, std::uint8_t code) {
    EngineCommandRecord record =
        EngineCommandRecord::Make(code, static_cast<std::uint8_t>(position));
    Send(record);
    App().WriteProfileInt(m_rig->m_section, entry, position);
}

void CTrunkTrackerView::OnToneControl() {
    SwitchMoved(static_cast<int>(m_toneControl.GetPosition()), "SquelchMode",
                hb::records::kEngineCmdToneSwitch);
}

void CTrunkTrackerView::OnPriorityMode() {
    SwitchMoved(static_cast<int>(m_priorityMode.GetPosition()), "PriorityMode",
                hb::records::kEngineCmdPrioritySwitch);
}

void CTrunkTrackerView::OnDataSkip() {
    SwitchMoved(static_cast<int>(m_dataSkip.GetPosition()), "DataSkip",
                hb::records::kEngineCmdDataSkipSwitch);
}

void CTrunkTrackerView::GoLive() {
    if (m_audioLog && m_audioLog->GetMode() == kLoggerReplay) {
        m_audioLog->SetMode(kLoggerLive);
    }
}

// Returns the rig's result, or 0 without a rig.
std::uint16_t CTrunkTrackerView::Send(EngineCommandRecord& record) {
    GoLive();
    return m_rig ? m_rig->EngineCommand(&record) : 0;
}

// Before or After puts StartAgainIfManual around the key command as the table says; None sends the
// key alone.
void CTrunkTrackerView::PressKey(UINT id) {
    for (const FixedKey& key : kFixedKeys) {
        if (key.id != id) {
            continue;
        }
        if (key.restart == Restart::Before) {
            StartAgainIfManual();
        }
        EngineCommandRecord record =
            EngineCommandRecord::Make(hb::records::kEngineCmdScannerKey, key.code);
        Send(record);
        if (key.restart == Restart::After) {
            StartAgainIfManual();
        }
    }
}

void CTrunkTrackerView::SelectVfo(BYTE n, BOOL on) {
    CRadioView::SelectVfo(n, on);
    GoLive();
}

// n counts from 1. Names are padded to 70 characters and trimmed back, and the whole text is cut
// to 80; a number outside the group's banks gives just "Bank n".
CString CTrunkTrackerView::BankToolTip(int n) const {
    CString text;
    const Group* group = DocumentGroup();
    if (group && n >= 1 && static_cast<std::size_t>(n) <= group->banks().size()) {
        text.Format("Bank %u: %-70s", static_cast<unsigned>(n),
                    group->banks()[static_cast<std::size_t>(n - 1)]->name().c_str());
        text.TrimRight();
    } else {
        text.Format("Bank %u", static_cast<unsigned>(n));
    }
    if (static_cast<std::size_t>(text.GetLength()) > kToolTipLimit) {
        text = text.Left(static_cast<int>(kToolTipLimit));
    }
    return text;
}

// idFrom holds a window handle when TTF_IDISHWND is set and a control ID otherwise. Only bank
// buttons get a tip here; all other controls go to the base handler.
BOOL CTrunkTrackerView::OnTrunkToolTip(UINT id, NMHDR* pNMHDR, LRESULT* pResult) {
    auto* info = reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR);
    HWND control = hb::win::HwndFromParam(pNMHDR->idFrom);
    if (!(info->uFlags & TTF_IDISHWND)) {
        control = ::GetDlgItem(m_hWnd, static_cast<int>(pNMHDR->idFrom));
    }
    const int controlId = control ? ::GetDlgCtrlID(control) : 0;
    if (controlId < static_cast<int>(IDC_BANK_1) || controlId > static_cast<int>(IDC_BANK_20)) {
        return OnToolTipNotify(id, pNMHDR, pResult);
    }
    m_trunkTip = BankToolTip(controlId - static_cast<int>(IDC_BANK_1) + 1);
    // The tooltip reads the text after this returns, so it points into the member m_trunkTip, not
    // a local string.
    info->lpszText = const_cast<LPSTR>(static_cast<LPCSTR>(m_trunkTip));
    *pResult = 0;
    return TRUE;
}

// While scanning and stopped on a channel the base display is passed 0; while searching with no
// channel it gets the real frequency.
void CTrunkTrackerView::UpdateFrequencyDisplay(UINT hz) {
    if (m_hold || !m_rig) {
        return;
    }
    hb::records::DeviceStatus device;
    if (m_rig->DeviceStatus(device.data()) != 0) {
        return;
    }
    const bool searching = device.get(hb::records::DeviceStatus::kCurrentChannel) ==
                           hb::records::DeviceStatus::kNoChannel;
    CRadioView::UpdateFrequencyDisplay(m_scanningFlag && !searching ? 0 : hz);
}

// Meter kind 6 mirrors the recording state onto the record key.
void CTrunkTrackerView::ShowMeterValue(CAudioLog* log, int kind, int value) {
    CRadioView::ShowMeterValue(log, kind, value);
    if (kind == kMeterRecord) {
        if (CXTPButton* record = Key(IDC_KEY_RECORD)) {
            record->SetChecked(value != 0);
        }
    }
}

void CTrunkTrackerView::ClearTexts() {
    if (m_idDisplay.m_hWnd) {
        m_idDisplay.SetPrecision(0);
        m_idDisplay.SetValue(0);
    }
    for (CiLabelX* label :
         {&m_textLine1, &m_textLine2, &m_textLine3, &m_statusLine, &m_channelTag}) {
        if (label->m_hWnd) {
            label->SetCaption("");
        }
    }
}

// Runs only when hold differs from m_holdShown: the panel is cleared and recoloured for replay or
// normal before the base updates its state.
void CTrunkTrackerView::ShowAudioState(CAudioLog* log) {
    if (log && m_hold != m_holdShown) {
        ClearTexts();
        const hb::tessary::NamedColors& colors = App().Colors();
        ColourDisplays(m_hold ? colors.displayReplay : colors.displayNormal);
    }
    CRadioView::ShowAudioState(log);
}

// In replay with flag 0, the status line shows the record's local time as month/day/year and time;
// a zero time blanks it.
void CTrunkTrackerView::ShowRecordTime(const dal* rec, std::uint32_t time, BYTE flag) {
    CRadioView::ShowRecordTime(rec, time, flag);
    if (!rec || !m_statusLine.m_hWnd || flag != 0 || !m_hold) {
        return;
    }
    CString text;
    if (time != 0) {
        const std::time_t t = time;
        std::tm local{};
        localtime_r(&t, &local);
        char buffer[32] = {};
        std::strftime(buffer, sizeof buffer, "%m/%d/%y %H:%M:%S", &local);
        text = buffer;
    }
    m_statusLine.SetCaption(text);
}

// In replay the signal bar takes the logged level and the tag shows the shown record's number. A
// record with a frequency fills the name lines and ID from the log; one without clears the texts
// and zeroes the S-meter.
void CTrunkTrackerView::ShowPlaybackChannel(CAudioLog* log, const dal* rec, BYTE flag) {
    CRadioView::ShowPlaybackChannel(log, rec, flag);
    if (!rec || !m_signalBar.m_hWnd || !m_hold) {
        return;
    }
    m_signalBar.SetPosition(rec->get(dal::kLevel));
    if (m_channelTag.m_hWnd && log) {
        CString tag;
        tag.Format("#%u", static_cast<unsigned>(log->ShownRecord()));
        m_channelTag.SetCaption(tag);
    }
    CiLabelX* lines[] = {&m_textLine1, &m_textLine2, &m_textLine3};
    if (rec->get(dal::kFrequency) != 0) {
        const std::string names[] = {rec->text(dal::kName1), rec->text(dal::kName2),
                                     rec->text(dal::kName3)};
        for (int i = 0; i < 3; ++i) {
            if (lines[i]->m_hWnd) {
                lines[i]->SetCaption(names[i].c_str());
            }
        }
        FormatTrunkId(rec->get(dal::kUserId));
        return;
    }
    ClearTexts();
    if (m_sMeter.m_hWnd) {
        m_sMeter.SetPosition(0);
    }
}
