// The keypad side of the front panel: the keypad entry field and what types into it, frequency
// entry, the keys the panel takes before its controls do, and the name field.
#include "platform/afx/CFrameWnd.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Radio.h"
#include "platform/win/controls/CommonControls.h"
#include "radioview/PanelCommands.h"
#include "radioview/RadioView.h"
#include "resources/ResourceIds.h"
#include "rig/Rig.h"

#include <cstring>
#include <optional>

namespace {

constexpr short kEscape = 27;
constexpr COLORREF kEditingBackground = 0xFFFFFF;
constexpr COLORREF kEditingText = 0;

// Covers WM_MOUSEMOVE through the middle-button double click, so the move and the left, right and
// middle button messages count. The wheel and extra-button messages come after that range and do
// not count.
bool IsMouseMessage(UINT message) {
    return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK;
}

bool IsArrow(WPARAM key) {
    return key >= VK_LEFT && key <= VK_DOWN;
}

// Class names longer than the 63 characters the buffer holds come back cut short, so RoutesKey
// compares only that prefix.
CString ClassOf(HWND window) {
    char name[64] = {};
    ::GetClassName(window, name, sizeof name);
    return name;
}

} // namespace

void CRadioView::OnDigit(UINT id) {
    m_frequencyEntry.TypeDigit(id);
}

void CRadioView::OnClearKeypad() {
    m_frequencyEntry.Clear();
}

void CRadioView::OnKeypadKey(long key) {
    FocusKeypad();
    m_frequencyEntry.TypeKey(key);
}

void CRadioView::OnEnterMhz() {
    EnterFrequency('M');
}

void CRadioView::OnEnterKhz() {
    EnterFrequency('K');
}

// When Take yields no frequency, the beep is the only effect and the typed text stays for the user
// to correct. On success the radio is tuned, and the entry is cleared for the next number.
void CRadioView::EnterFrequency(char unit) {
    const std::optional<std::uint32_t> hz = m_frequencyEntry.Take(unit, TheRadio());
    if (!hz) {
        MessageBeep(MB_ICONASTERISK);
        return;
    }
    TuneFrequency(*hz, 1);
    FocusKeypad();
    m_frequencyEntry.Clear();
}

// Any key press or mouse message restarts the idle timer, because SetTimer with an existing ID
// replaces that timer. A key the panel routes, or a wheel turn that tunes, returns TRUE and goes
// no further, so the tooltip never sees it.
BOOL CRadioView::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN || IsMouseMessage(pMsg->message)) {
        if (m_hWnd) {
            SetTimer(hb::radioview::kIdleTimer, hb::radioview::kIdleTimerMs, nullptr);
        }
    }
    if ((pMsg->message == WM_KEYDOWN && RoutesKey(*pMsg)) || WheelTunes(*pMsg)) {
        return TRUE;
    }
    if (m_toolTip.m_hWnd) {
        m_toolTip.RelayEvent(pMsg);
    }
    return CEnhancedFormView::PreTranslateMessage(pMsg);
}

// Takes only keys whose focus lies inside this view. Sliders, analog outputs, knobs (for arrows)
// and the name field keep their own keys. If focus is anywhere else in the view, it is pulled to
// the keypad entry and that key is swallowed, so the first press only moves focus. In the keypad
// or step entry, Enter, space and the arrows are handled here. Other keys return false and reach
// the edit field as typed.
bool CRadioView::RoutesKey(const MSG& msg) {
    const HWND focus = ::GetFocus();
    if (!m_hWnd || !focus || (focus != m_hWnd && !::IsChild(m_hWnd, focus))) {
        return false;
    }
    const WPARAM key = msg.wParam;
    const CString kind = ClassOf(focus);
    if (kind == "TiSlider" || kind == "TiAnalogOutput" || (kind == "TiKnob" && IsArrow(key)) ||
        (m_nameField.m_hWnd && focus == m_nameField.m_hWnd)) {
        return false;
    }
    const bool inStepEntry = m_stepEntry.m_hWnd && focus == m_stepEntry.m_hWnd;
    if (focus != m_keypadEntry.m_hWnd && !inStepEntry) {
        FocusKeypad();
        return true;
    }
    switch (key) {
    // In the step entry, Enter commits the step through its kill-focus handler. In the keypad, it
    // enters the frequency in the unit EnterUnit picks from the radio and the MHz display setting.
    case VK_RETURN: {
        if (inStepEntry) {
            OnStepEntryKillFocus();
            return true;
        }
        EnterFrequency(hb::radioview::FrequencyEntry::EnterUnit(TheRadio(), m_mhzDisplay != 0));
        return true;
    }
    // Space is consumed even when there is no parent frame to send the command to.
    case VK_SPACE:
        if (CWnd* frame = GetParentFrame()) {
            frame->SendMessage(WM_COMMAND, m_manualMode ? ID_RADIO_START : ID_RADIO_STOP);
        }
        return true;
    // Left and right reach OnStepSpin as a built up-down notification, left as a delta of +1 and
    // right as -1, so they step exactly as the spin control does.
    case VK_LEFT:
    case VK_RIGHT: {
        NMUPDOWN change{};
        change.hdr.hwndFrom = m_stepSpin.m_hWnd;
        change.hdr.idFrom = IDC_STEP_SPIN;
        change.hdr.code = UDN_DELTAPOS;
        change.iDelta = key == VK_LEFT ? 1 : -1;
        LRESULT result = 0;
        OnStepSpin(&change.hdr, &result);
        return true;
    }
    case VK_UP:
    case VK_DOWN:
        // A delta of one 120th of a notch scrolls nothing; the keys are taken all the same.
        OnMouseWheel(0, static_cast<short>(key == VK_UP ? 1 : -1), CPoint(0, 0));
        return true;
    default:
        return false;
    }
}

// Capturing the mouse sends every mouse message to the name field until EndNameEditing releases
// it. The colours mark the field as being edited.
void CRadioView::StartNameEditing() {
    ::SetCapture(m_nameField.m_hWnd);
    m_nameEditing = kOn;
    m_nameField.SetBackGroundColor(kEditingBackground);
    m_nameField.SetFontColor(kEditingText);
}

// The display colours come back only when the app object exists. Capture is released only if the
// field still holds it, so capture taken by another window is left alone. Focus then returns to
// the view itself.
void CRadioView::EndNameEditing() {
    CScanApp* app = CScanApp::GetScanApp();
    if (app) {
        m_nameField.SetFontColor(app->Color(kDisplayForeground));
        m_nameField.SetBackGroundColor(app->Color(kDisplayBackground));
    }
    m_nameEditing = 0;
    if (::GetCapture() == m_nameField.m_hWnd) {
        ::ReleaseCapture();
    }
    SetFocus();
}

void CRadioView::OnNameFieldMouseDown() {
    StartNameEditing();
}

// Escape ends editing, and any other key starts or continues it. The second argument is not used.
void CRadioView::OnNameFieldKey(short* key, short) {
    if (*key == kEscape) {
        EndNameEditing();
    } else {
        StartNameEditing();
    }
}

// The info text keeps the whole caption, while the record's name gets at most kParmNameWidth
// characters of it. Editing then ends.
void CRadioView::OnNameFieldChange() {
    const CString text = m_nameField.GetCaption();
    m_vfos.ActiveInfo() = text;
    m_vfos.Active().setText(parm::kName,
                            std::string_view(text.str()).substr(0, hb::records::kParmNameWidth));
    EndNameEditing();
}
