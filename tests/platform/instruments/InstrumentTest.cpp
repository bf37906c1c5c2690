/*
 * Builds a test panel window holding one control of each instrument kind from a dialog template,
 * and records the events they raise as lines of text. InstrumentTest's constructor creates the
 * panel, creates the template's controls inside it and runs UpdateData(FALSE), so that
 * DoDataExchange binds each member to its control by ID. The event sink map routes control events
 * to CTestPanel handlers, which append to log for tests to compare. Repaint forces an immediate
 * paint and returns the display list recorded for the window.
 */
#include "tests/platform/instruments/InstrumentTest.h"

#include "platform/instruments/EventIds.h"

#include <cstdint>

namespace hb::instruments::test {

using hb::afx::StartProperty;

// Every instrument is created visible, and its properties set its starting state.
hb::afx::DialogControl Instrument(UINT id, const char* classId, int x, int y, int cx, int cy,
                                  std::vector<StartProperty> properties) {
    return {.id = id,
            .className = classId,
            .style = WS_VISIBLE,
            .x = x,
            .y = y,
            .cx = cx,
            .cy = cy,
            .properties = std::move(properties)};
}

hb::afx::DialogTemplate PanelTemplate() {
    // A child panel 590 by 96 with its controls laid out left to right, each given starting values
    // such as a knob at 250 of 1000.
    return {.id = 27348,
            .style = WS_CHILD,
            .cx = 590,
            .cy = 96,
            .controls = {
                Instrument(kTuning, kKnobClass, 10, 10, 60, 64,
                           {{knob::kPositionMax, 1000.0}, {knob::kPosition, 250.0}}),
                Instrument(kStatusLamp, kLedRectangleClass, 80, 10, 40, 12,
                           {{ledRectangle::kCaption, std::string("OK")}}),
                Instrument(kFrequency, kSevenSegmentAnalogClass, 130, 10, 120, 20,
                           {{sevenSegmentAnalog::kPrecision, 4}}),
                Instrument(kChannel, kSevenSegmentIntegerClass, 260, 10, 30, 20,
                           {{sevenSegmentInteger::kDigitCount, 3}}),
                Instrument(kMeter, kAngularGaugeClass, 300, 10, 60, 60,
                           {{angularGauge::kCaption, std::string("Signal")}}),
                Instrument(kVu, kLedBarClass, 370, 10, 60, 8, {{ledBar::kSegmentCount, 20}}),
                Instrument(kHold, kSwitchToggleClass, 440, 10, 12, 24),
                Instrument(kName, kLabelClass, 460, 10, 100, 12,
                           {{label::kEditable, true}, {label::kCaption, std::string("Marine 16")}}),
                Instrument(kKeypad, kPhonePadClass, 460, 30, 60, 60),
                Instrument(kTone, kLedRoundClass, 530, 30, 10, 10,
                           {{ledRound::kActiveColor, std::int64_t{0x0000FF}}}),
            }};
}

// The controls must already exist for this to bind to them, which the constructor ensures by
// creating them before UpdateData.
void CTestPanel::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kTuning, tuning);
    DDX_Control(pDX, kStatusLamp, statusLamp);
    DDX_Control(pDX, kFrequency, frequency);
    DDX_Control(pDX, kChannel, channel);
    DDX_Control(pDX, kMeter, meter);
    DDX_Control(pDX, kVu, vu);
    DDX_Control(pDX, kHold, hold);
    DDX_Control(pDX, kName, name);
    DDX_Control(pDX, kKeypad, keypad);
    DDX_Control(pDX, kTone, tone);
}

// Knob position changes and lamp clicks each go to two handlers, so the log shows which of the two
// events fired.
BEGIN_EVENTSINK_MAP(CTestPanel, CWnd)
ON_EVENT(CTestPanel, kTuning, knob::kOnPositionChange, &CTestPanel::OnTuning4)
ON_EVENT(CTestPanel, kTuning, knob::kOnPositionChangeUser, &CTestPanel::OnTuning18)
ON_EVENT(CTestPanel, kTuning, knob::kOnDoubleClick, &CTestPanel::OnTuningReset)
ON_EVENT(CTestPanel, kTuning, knob::kOnMouseDown, &CTestPanel::OnTuningDown)
ON_EVENT(CTestPanel, kTuning, knob::kOnMouseUp, &CTestPanel::OnTuningUp)
ON_EVENT(CTestPanel, kTuning, knob::kOnDragEnd, &CTestPanel::OnTuningDragEnd)
ON_EVENT(CTestPanel, kStatusLamp, ledRectangle::kOnClick, &CTestPanel::OnLampClick2)
ON_EVENT(CTestPanel, kStatusLamp, ledRectangle::kOnClickUser, &CTestPanel::OnLampClick3)
ON_EVENT(CTestPanel, kStatusLamp, ledRectangle::kOnMouseDown, &CTestPanel::OnLampDown)
ON_EVENT(CTestPanel, kHold, switchToggle::kOnChange, &CTestPanel::OnHoldChange)
ON_EVENT(CTestPanel, kName, label::kOnChange, &CTestPanel::OnNameChange)
ON_EVENT(CTestPanel, kName, label::kOnMouseDown, &CTestPanel::OnNameDown)
ON_EVENT(CTestPanel, kName, label::kOnKey, &CTestPanel::OnNameKey)
ON_EVENT(CTestPanel, kKeypad, phonePad::kOnKey, &CTestPanel::OnKeypad)
END_EVENTSINK_MAP()

namespace {

// Formats the mouse arguments as "button shift x,y", for example "1 0 5,7".
std::string Mouse(short button, short shift, long x, long y) {
    return std::to_string(button) + " " + std::to_string(shift) + " " + std::to_string(x) + "," +
           std::to_string(y);
}

} // namespace

void CTestPanel::OnTuning4() {
    // Handlers see the new position already.
    log.push_back("tuning 4 at " + std::to_string(static_cast<int>(tuning.GetPosition())));
    // closeOnTurn lets a test destroy the panel from inside the event handler.
    if (closeOnTurn) {
        DestroyWindow();
    }
}
void CTestPanel::OnTuning18() {
    log.push_back("tuning 18 at " + std::to_string(static_cast<int>(tuning.GetPosition())));
}
void CTestPanel::OnTuningReset() {
    log.push_back("tuning reset");
}
void CTestPanel::OnTuningDown(short button, short shift, long x, long y) {
    log.push_back("tuning down " + Mouse(button, shift, x, y));
}
void CTestPanel::OnTuningUp(short button, short shift, long x, long y) {
    log.push_back("tuning up " + Mouse(button, shift, x, y));
}
void CTestPanel::OnTuningDragEnd() {
    log.push_back("tuning drag end");
}
void CTestPanel::OnLampClick2() {
    log.push_back("lamp 2");
}
void CTestPanel::OnLampClick3() {
    log.push_back("lamp 3");
}
void CTestPanel::OnLampDown(short button, short shift, long x, long y) {
    log.push_back("lamp down " + Mouse(button, shift, x, y));
}
void CTestPanel::OnHoldChange() {
    log.push_back(hold.GetActive() ? "hold on" : "hold off");
}
void CTestPanel::OnNameChange() {
    log.push_back("name changed to " + name.GetCaption().str());
}
void CTestPanel::OnNameDown(short button, short shift, long x, long y) {
    log.push_back("name down " + Mouse(button, shift, x, y));
}
// The key arrives by pointer, and the log records it before a key equal to swallowKey is set to 0
// for the control.
void CTestPanel::OnNameKey(short* key, short shift) {
    log.push_back("name key " + std::to_string(*key) + " " + std::to_string(shift));
    if (*key == swallowKey) {
        *key = 0;
    }
}
void CTestPanel::OnKeypad(short key, short shift) {
    log.push_back("keypad " + std::to_string(key) + " " + std::to_string(shift));
}

InstrumentTest::InstrumentTest() {
    // A top-level window of 900 by 200, wide enough for the 590-wide template.
    panel.CreateEx(0, nullptr, "panel", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 900, 200), nullptr,
                   0);
    EXPECT_TRUE(hb::afx::CreateTemplateControls(panel, PanelTemplate()));
    // The first UpdateData(FALSE) runs DoDataExchange, binding every member to its control before
    // any test uses it.
    panel.UpdateData(FALSE);
}

const hb::win::DisplayList& InstrumentTest::Repaint(HWND hwnd) {
    // Invalidating with erase and then calling UpdateWindow paints at once, so LastPaint returns
    // the list from this repaint.
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
    return hb::win::LastPaint(hwnd);
}

} // namespace hb::instruments::test
