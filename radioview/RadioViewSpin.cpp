// The step LEDs beside the tuning knob: a press steps once, holding repeats, Shift, Ctrl and Alt
// make the step larger, and the right button steps the other way. The mouse wheel over the knob
// steps as the LEDs do.
#include "platform/tessary/app/BandSelect.h"
#include "radioview/RadioView.h"
#include "radioview/TuningArithmetic.h"
#include "resources/ResourceIds.h"

#include <cstdlib>

namespace {

constexpr COLORREF kPressedColor = 0x8000FF;
constexpr COLORREF kLitColor = 0xFF0000;
constexpr short kLeftButton = 1;
constexpr int kWheelNotch = 120;

} // namespace

// Any id other than IDC_STEP_DOWN selects the up LED.
CiLedRectangleX& CRadioView::SpinLed(UINT id) {
    return id == IDC_STEP_DOWN ? m_stepDown : m_stepUp;
}

// The step is the VFO's own. When band-step snap is on and LocateBand finds a band with a nonzero
// step, that band step is used instead. The modifier bits 0x1, 0x2 and 0x4 multiply it by 1000,
// 100 and 10; when several are set, only the first in that order applies.
void CRadioView::StepFromSpin(UINT id) {
    parm& vfo = m_vfos.Active();
    std::int64_t step = vfo.get(parm::kStep);
    band found;
    if (m_bandStepSnap && CBandSelect::LocateBand(&vfo, &found) == 1 &&
        found.get(band::kStep) != 0) {
        step = found.get(band::kStep);
    }
    if (m_spinShift & 0x1) {
        step *= 1000;
    } else if (m_spinShift & 0x2) {
        step *= 100;
    } else if (m_spinShift & 0x4) {
        step *= 10;
    }
    // The direction is down for the down LED with the left button, or the up LED with any other
    // button. For example, a right press on the up LED lowers the frequency.
    const bool lower = (id == IDC_STEP_DOWN) == (m_spinButton == kLeftButton);
    const std::int64_t frequency = vfo.get(parm::kFrequency);
    // The signed 64-bit arithmetic lets 5000 minus a 10000 step reach -5000 before ClampFrequency,
    // rather than wrapping as an unsigned 32-bit value would.
    TuneFrequency(hb::radioview::ClampFrequency(lower ? frequency - step : frequency + step), 0);
    PlaceTuningKnob();
}

bool CRadioView::WheelTunes(const MSG& msg) {
    if (msg.message != WM_MOUSEWHEEL || !m_tuningKnob.m_hWnd || msg.hwnd != m_tuningKnob.m_hWnd) {
        return false;
    }
    // The high word of wParam is the signed wheel distance. For example, 240 gives 2 steps up and
    // -120 gives 1 step down. 60 gives 0, so the message is taken without tuning.
    const int notches = static_cast<short>(HIWORD(msg.wParam)) / kWheelNotch;
    if (notches == 0) {
        return true;
    }
    // Each notch steps as a plain click on the step LED of its direction does.
    m_spinShift = 0;
    // Shift and button are reset so each notch steps plainly, whatever an earlier LED press left
    // behind.
    m_spinButton = kLeftButton;
    EnterManualMode();
    for (int n = 0; n < std::abs(notches); ++n) {
        StepFromSpin(notches > 0 ? IDC_STEP_UP : IDC_STEP_DOWN);
    }
    return true;
}

// The shift and button are stored for StepFromSpin. The mouse is captured only on the first press
// of an inactive LED. One step is taken at once, and a timer with the LED's id starts at
// kSpinFirstMs.
void CRadioView::SpinPressed(UINT id, short button, short shift) {
    CiLedRectangleX& led = SpinLed(id);
    m_spinShift = static_cast<std::uint16_t>(shift);
    m_spinButton = static_cast<std::uint16_t>(button);
    EnterManualMode();
    if (!led.GetActive()) {
        led.SetActive(TRUE);
        ::SetCapture(led.m_hWnd);
    }
    led.SetActiveColor(kPressedColor);
    StepFromSpin(id);
    SetTimer(id, kSpinFirstMs);
}

// The timer is killed by the same id SpinPressed used, so each LED's repeat stops independently.
void CRadioView::SpinReleased(UINT id) {
    CiLedRectangleX& led = SpinLed(id);
    ::ReleaseCapture();
    led.SetActive(FALSE);
    led.SetActiveColor(kLitColor);
    KillTimer(id);
}

// A move over an inactive LED only activates and captures it. Once active, a move outside its
// client rectangle acts as a release and stops the repeat.
void CRadioView::SpinMoved(UINT id, long x, long y) {
    CiLedRectangleX& led = SpinLed(id);
    if (!led.GetActive()) {
        led.SetActive(TRUE);
        ::SetCapture(led.m_hWnd);
        return;
    }
    CRect client;
    led.GetClientRect(&client);
    if (!client.PtInRect(CPoint(static_cast<int>(x), static_cast<int>(y)))) {
        SpinReleased(id);
    }
}

void CRadioView::OnStepDownMouseDown(short button, short shift, long, long) {
    SpinPressed(IDC_STEP_DOWN, button, shift);
}

void CRadioView::OnStepDownMouseMove(short, short, long x, long y) {
    SpinMoved(IDC_STEP_DOWN, x, y);
}

void CRadioView::OnStepDownMouseUp(short, short, long, long) {
    SpinReleased(IDC_STEP_DOWN);
}

void CRadioView::OnStepUpMouseDown(short button, short shift, long, long) {
    SpinPressed(IDC_STEP_UP, button, shift);
}

void CRadioView::OnStepUpMouseMove(short, short, long x, long y) {
    SpinMoved(IDC_STEP_UP, x, y);
}

void CRadioView::OnStepUpMouseUp(short, short, long, long) {
    SpinReleased(IDC_STEP_UP);
}
