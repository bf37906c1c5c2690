// The style appliers: one per kind of control, each setting the properties that the colour table,
// the visual style and theme and the display colour mode decide.
#include "app/HalbridgeApp.h"
#include "app/mainframe/StyleButtonTheme.h"
#include "app/mainframe/StyleCheckButtonTheme.h"
#include "platform/afx/CFont.h"
#include "platform/instruments/CiAnalogDisplayX.h"
#include "platform/instruments/CiAnalogOutputX.h"
#include "platform/instruments/CiAngularGaugeX.h"
#include "platform/instruments/CiEditX.h"
#include "platform/instruments/CiKnobX.h"
#include "platform/instruments/CiLabelX.h"
#include "platform/instruments/CiLedBarX.h"
#include "platform/instruments/CiLedRectangleX.h"
#include "platform/instruments/CiModeComboBoxX.h"
#include "platform/instruments/CiPanelX.h"
#include "platform/instruments/CiSevenSegmentAnalogX.h"
#include "platform/instruments/CiSevenSegmentClockSMPTEX.h"
#include "platform/instruments/CiSevenSegmentClockX.h"
#include "platform/instruments/CiSevenSegmentIntegerX.h"
#include "platform/instruments/CiSliderX.h"
#include "platform/instruments/CiSwitchLedX.h"
#include "platform/instruments/CiSwitchQuadX.h"
#include "platform/instruments/CiSwitchSliderX.h"
#include "platform/instruments/CiSwitchToggleX.h"
#include "platform/instruments/Dispids.h"
#include "platform/tessary/app/AppColors.h"
#include "platform/toolkit/CXTButton.h"
#include "platform/toolkit/CXTPButton.h"

namespace {

namespace di = hb::instruments;

// A COLORREF stores 0x00BBGGRR, so red is the low byte. 0x000080 is half red, 0x0000FF full red,
// 0x008000 half green, 0x00FF00 full green, and 0x008080 half red plus half green.
constexpr COLORREF kDarkRed = 0x000080;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kDarkGreen = 0x008000;
constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kOlive = 0x008080;
// The knob's font from this version of the system on.
constexpr DWORD kTahomaVersion = 5;
constexpr DWORD kXTButtonStyle = 0x1024;

// This is false for a null pointer or a control without a window; every applier then leaves the
// control alone.
bool Usable(const CWnd* control) {
    return control && control->m_hWnd;
}

} // namespace

// Only the visual style changes this control, so without it nothing is set. With it, bevels and
// border go flat, the lit colour comes from Color(12) and the unlit one is the fixed olive.
void CHalbridgeApp::ApplyLedRectangleStyle(CiLedRectangleX* control) {
    if (!Usable(control) || m_visualStyle == 0) {
        return;
    }
    using namespace di::ledRectangle;
    control->SetProperty(kBevelOuter, 0);
    control->SetProperty(kBorderStyle, 0);
    control->SetProperty(kBevelInner, 0);
    control->SetProperty(kActiveColor, Color(12));
    control->SetProperty(kInactiveColor, kOlive);
    control->SetProperty(kShowReflection, 0);
}

// Properties are set in order and the last setting wins. Knob colour 27 and edge 19 are replaced
// by 12 and 14 under the visual style. The red or green display mode then overrides the hub,
// ticks, labels and indicator again.
void CHalbridgeApp::ApplyKnobStyle(CiKnobX* control) {
    if (!Usable(control)) {
        return;
    }
    using namespace di::knob;
    control->SetProperty(kTransparent, 0);
    control->SetProperty(kBackGroundColor, Color(18));
    // Tahoma is used from major version 5 on; older systems keep the control's own font.
    if (GetWindowsMajorVersion() >= kTahomaVersion) {
        control->GetFont().SetName("Tahoma");
    }
    control->SetProperty(kKnobColor, Color(27));
    control->SetProperty(kKnobEdgeColor, Color(19));
    control->SetProperty(kIndicatorStyle, 1);
    // The scale and the position label in the text colour of the face's colour set, so that
    // the dark sets do not draw them black on black.
    control->SetProperty(kTickColor, Color(29));
    control->SetProperty(kTickLabelColor, Color(29));
    if (m_visualStyle != 0) {
        control->SetProperty(kIndicatorHubColor, Color(28));
        control->SetProperty(kIndicatorColor, Color(12));
        control->SetProperty(kKnobColor, Color(12));
        control->SetProperty(kKnobEdgeColor, Color(14));
    }
    const int mode = GetDisplayColorMode();
    // The normal mode and any other mode stop here, so only red and green reach the changes below.
    if (mode != hb::tessary::kDisplayColorRed && mode != hb::tessary::kDisplayColorGreen) {
        return;
    }
    // In red mode, for example, the ticks are hidden, the knob style is 2, the hub is 0x000080 and
    // the tick and label colour is 0x0000FF. The indicator is 0x00FF00 in both modes.
    const bool red = mode == hb::tessary::kDisplayColorRed;
    control->SetProperty(kTicksVisible, 0);
    control->SetProperty(kKnobStyle, 2);
    control->SetProperty(kIndicatorHubColor, red ? kDarkRed : kDarkGreen);
    control->SetProperty(kTickColor, red ? kRed : kGreen);
    control->SetProperty(kTickLabelColor, red ? kRed : kGreen);
    control->SetProperty(kIndicatorColor, kGreen);
}

void CHalbridgeApp::ApplyEditStyle(CiEditX* control) {
    if (!Usable(control)) {
        return;
    }
    // Text in Color(12) on Color(13) is the pairing most appliers here use; the visual style adds
    // a flat border.
    control->SetProperty(di::edit::kFontColor, Color(12));
    control->SetProperty(di::kBackColor, Color(13));
    if (m_visualStyle != 0) {
        control->SetProperty(di::edit::kBorderStyle, 0);
    }
}

void CHalbridgeApp::ApplyPanelStyle(CiPanelX* control) {
    if (!Usable(control)) {
        return;
    }
    using namespace di::panel;
    // A theme wins over the style. With any theme the panel takes 18 and 29 and returns, so the
    // flat border and the 13 and 17 colours are set only with theme 0.
    if (m_visualTheme != 0) {
        control->SetProperty(kBackGroundColor, Color(18));
        control->SetProperty(kEdgeColor, Color(29));
        return;
    }
    if (m_visualStyle != 0) {
        control->SetProperty(kBorderStyle, 0);
        control->SetProperty(kBackGroundColor, Color(13));
        control->SetProperty(kEdgeColor, Color(17));
    }
}

void CHalbridgeApp::ApplyLabelStyle(CiLabelX* control) {
    if (!Usable(control)) {
        return;
    }
    using namespace di::label;
    // A highlighted label takes text 29 on 18, and any other label 12 on 13. Transparency is
    // turned off so that the background colour shows.
    const bool highlighted = control->GetProperty(kHighlight) == hb::afx::Value(true);
    control->SetProperty(kFontColor, Color(highlighted ? 29 : 12));
    control->SetProperty(kBackGroundColor, Color(highlighted ? 18 : 13));
    control->SetProperty(kTransparent, 0);
    if (m_visualStyle != 0) {
        control->SetProperty(kBorderStyle, 0);
    }
}

void CHalbridgeApp::ApplyClockStyle(CiSevenSegmentClockX* control) {
    if (!Usable(control)) {
        return;
    }
    using namespace di::sevenSegmentClock;
    // Segments are 12 on background 13 with leading zeros off; the SMPTE clock and the
    // seven-segment displays below do the same.
    control->SetProperty(kSegmentColor, Color(12));
    control->SetProperty(kBackGroundColor, Color(13));
    control->SetProperty(kLeadingZeros, 0);
    if (m_visualStyle != 0) {
        control->SetProperty(kBorderStyle, 0);
    }
}

void CHalbridgeApp::ApplyClockSMPTEStyle(CiSevenSegmentClockSMPTEX* control) {
    if (!Usable(control)) {
        return;
    }
    using namespace di::sevenSegmentClockSMPTE;
    // These are the same settings as the plain clock.
    control->SetProperty(kSegmentColor, Color(12));
    control->SetProperty(kBackGroundColor, Color(13));
    control->SetProperty(kLeadingZeros, 0);
    if (m_visualStyle != 0) {
        control->SetProperty(kBorderStyle, 0);
    }
}

void CHalbridgeApp::ApplyAngularGaugeStyle(CiAngularGaugeX* control) {
    if (!Usable(control)) {
        return;
    }
    using namespace di::angularGauge;
    // The arc is in Color(20); the ticks and pointer are 12 on background 13.
    control->SetProperty(kArcColor, Color(20));
    control->SetProperty(kTickColor, Color(12));
    control->SetProperty(kPointerColor, Color(12));
    control->SetProperty(kBackGroundColor, Color(13));
    if (m_visualStyle != 0) {
        control->SetProperty(kBorderStyle, 0);
    }
}

void CHalbridgeApp::ApplyLedBarStyle(CiLedBarX* control) {
    // Only the border is touched, and only under the visual style.
    if (Usable(control) && m_visualStyle != 0) {
        control->SetProperty(di::ledBar::kBorderStyle, 0);
    }
}

void CHalbridgeApp::ApplySwitchToggleStyle(CiSwitchToggleX* control) {
    if (!Usable(control)) {
        return;
    }
    if (m_visualStyle != 0) {
        control->SetProperty(di::switchToggle::kBorderStyle, 0);
    }
    // Switch style 1 is set with or without the visual style, after the border.
    control->SetProperty(di::switchToggle::kSwitchStyle, 1);
}

void CHalbridgeApp::ApplySwitchSliderStyle(CiSwitchSliderX* control) {
    if (!Usable(control)) {
        return;
    }
    using namespace di::switchSlider;
    // Background, no focus rectangle and transparency are set in every case; the branch below then
    // picks the tick colours.
    control->SetProperty(kBackGroundColor, Color(18));
    control->SetProperty(kShowFocusRect, 0);
    control->SetProperty(kTransparent, 1);
    if (m_visualStyle != 0) {
        control->SetProperty(kBorderStyle, 0);
        control->SetProperty(kTickColor, Color(12));
        control->SetProperty(kTickShadowColor, kOlive);
        control->SetProperty(kTickLabelColor, Color(17));
        control->SetProperty(kPointerStyle, 2);
        control->SetProperty(kTrackColor, Color(17));
        control->SetProperty(kTrackEdgeColor, Color(17));
        control->SetProperty(kActiveColor, Color(12));
        control->SetProperty(kInactiveColor, Color(17));
        control->SetProperty(kPointerHighlight, 1);
        control->SetProperty(kPointerColor, Color(17));
    } else {
        control->SetProperty(kTickColor, Color(19));
        control->SetProperty(kTickShadowColor, Color(17));
        control->SetProperty(kTickLabelColor, Color(11));
    }
    // Any colour mode other than normal overrides the tick label chosen by either branch. For
    // example, without the style in red mode it is set to 11, then to 29.
    if (GetDisplayColorMode() != hb::tessary::kDisplayColorNormal) {
        control->SetProperty(kTickLabelColor, Color(29));
    }
}

void CHalbridgeApp::ApplySwitchQuadStyle(CiSwitchQuadX* control) {
    if (!Usable(control)) {
        return;
    }
    // The background is 18 and the control transparent, whatever the style.
    control->SetProperty(di::switchQuad::kBackGroundColor, Color(18));
    control->SetProperty(di::switchQuad::kTransparent, 1);
}

void CHalbridgeApp::ApplyStyleButtonTheme(CXTPButton* button, CFont* font) {
    if (!Usable(button)) {
        return;
    }
    button->SetUseVisualStyle(TRUE);
    button->InvalidateRect(nullptr, FALSE);
    // Themes 1 to 3 take the style button theme; 0 or any other value takes the plain button
    // theme. The invalidate passes FALSE, so the background is not erased.
    if (m_visualTheme >= 1 && m_visualTheme <= 3) {
        button->SetTheme(new CStyleButtonTheme());
    } else {
        button->SetTheme(new CXTPButtonTheme());
    }
    button->SetShowFocus(FALSE);
    // A null font leaves the button's font as it is; a given font is set with a redraw.
    if (font) {
        button->SetFont(font, TRUE);
    }
}

void CHalbridgeApp::ApplyButtonTheme(CXTPButton* button, CFont* font) {
    if (!Usable(button)) {
        return;
    }
    button->SetUseVisualStyle(TRUE);
    button->InvalidateRect(nullptr, FALSE);
    // The check button theme is used whatever the theme value is.
    button->SetTheme(new CStyleCheckButtonTheme());
    button->SetShowFocus(FALSE);
    if (font) {
        button->SetFont(font, TRUE);
    }
}

void CHalbridgeApp::ApplyXTButtonStyle(CXTButton* button, CFont* font) {
    if (!Usable(button)) {
        return;
    }
    // The toolkit's visual style is turned off, so the face colour set next shows: Color(12) with
    // the visual style, 17 without.
    button->SetXButtonStyle(kXTButtonStyle, TRUE);
    button->SetUseVisualStyle(FALSE);
    button->SetColorFace(Color(m_visualStyle != 0 ? 12 : 17));
    if (font) {
        button->SetFont(font, TRUE);
    }
}

void CHalbridgeApp::ApplySliderStyle(CiSliderX* control) {
    if (!Usable(control)) {
        return;
    }
    using namespace di::slider;
    control->SetProperty(kTransparent, 1);
    // A colour mode other than normal sets the ticks, labels and pointer to 26 and the track to
    // 29. It then returns before the style and theme steps.
    if (GetDisplayColorMode() != hb::tessary::kDisplayColorNormal) {
        control->SetProperty(kTickColor, Color(26));
        control->SetProperty(kTickLabelColor, Color(26));
        control->SetProperty(kPointerColor, Color(26));
        control->SetProperty(kTrackColor, Color(29));
        control->SetProperty(kTrackEdgeColor, Color(29));
        return;
    }
    if (m_visualStyle != 0) {
        control->SetProperty(kBorderStyle, 0);
        control->SetProperty(kTickColor, Color(14));
        control->SetProperty(kTickLabelColor, Color(14));
        control->SetProperty(kPointerColor, Color(12));
        control->SetProperty(kTrackColor, Color(14));
        control->SetProperty(kTrackEdgeColor, Color(14));
        control->SetProperty(kBackGroundColor, Color(18));
        control->SetProperty(kShowFocusRect, 0);
    }
    // Under a theme the background and focus rectangle change as they do under the style, so
    // either one alone gives background 18 and no focus rectangle.
    if (m_visualTheme != 0) {
        control->SetProperty(kBackGroundColor, Color(18));
        control->SetProperty(kShowFocusRect, 0);
    }
}

void CHalbridgeApp::ApplySwitchLedStyle(CiSwitchLedX* control) {
    if (!Usable(control)) {
        return;
    }
    using namespace di::switchLed;
    // The control is transparent in every style. Its face, caption and both lamp colours change
    // only under the visual style.
    control->SetProperty(kTransparent, 1);
    if (m_visualStyle != 0) {
        control->SetProperty(kFaceColor, Color(13));
        control->SetProperty(kCaptionColor, Color(12));
        control->SetProperty(kActiveColor, Color(12));
        control->SetProperty(kBevelStyle, 2);
        control->SetProperty(kInactiveColor, Color(12));
    }
}

void CHalbridgeApp::ApplyAnalogOutputStyle(CiAnalogOutputX* control) {
    if (!Usable(control)) {
        return;
    }
    // Text is 12 on 13; the back colour goes through the shared property id.
    control->SetProperty(di::analogOutput::kFontColor, Color(12));
    control->SetProperty(di::kBackColor, Color(13));
    if (m_visualStyle != 0) {
        control->SetProperty(di::analogOutput::kBorderStyle, 0);
    }
}

void CHalbridgeApp::ApplyAnalogDisplayStyle(CiAnalogDisplayX* control) {
    if (!Usable(control)) {
        return;
    }
    using namespace di::analogDisplay;
    // This is the same pairing as the analog output, with the control's own background property.
    control->SetProperty(kFontColor, Color(12));
    control->SetProperty(kBackGroundColor, Color(13));
    if (m_visualStyle != 0) {
        control->SetProperty(kBorderStyle, 0);
    }
}

void CHalbridgeApp::ApplyModeComboBoxStyle(CiModeComboBoxX* control) {
    if (!Usable(control)) {
        return;
    }
    // The background and button take Color(21) in every mode. The text is 26 in a colour mode and
    // 29 in the normal one.
    const bool colourMode = GetDisplayColorMode() != hb::tessary::kDisplayColorNormal;
    control->SetProperty(di::kBackColor, Color(21));
    control->SetProperty(di::modeComboBox::kFontColor, Color(colourMode ? 26 : 29));
    control->SetProperty(di::modeComboBox::kButtonColor, Color(21));
}

void CHalbridgeApp::ApplySevenSegmentAnalogStyle(CiSevenSegmentAnalogX* control) {
    if (!Usable(control)) {
        return;
    }
    using namespace di::sevenSegmentAnalog;
    // As with the clocks, segments are 12 on 13, leading zeros are off and the border is flat
    // under the style.
    control->SetProperty(kSegmentColor, Color(12));
    control->SetProperty(kBackGroundColor, Color(13));
    control->SetProperty(kLeadingZeros, 0);
    if (m_visualStyle != 0) {
        control->SetProperty(kBorderStyle, 0);
    }
}

void CHalbridgeApp::ApplySevenSegmentIntegerStyle(CiSevenSegmentIntegerX* control) {
    if (!Usable(control)) {
        return;
    }
    using namespace di::sevenSegmentInteger;
    // These are the same settings as the seven-segment analog display.
    control->SetProperty(kSegmentColor, Color(12));
    control->SetProperty(kBackGroundColor, Color(13));
    control->SetProperty(kLeadingZeros, 0);
    if (m_visualStyle != 0) {
        control->SetProperty(kBorderStyle, 0);
    }
}
