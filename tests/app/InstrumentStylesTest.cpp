/*
 * Checks how the application's visual style, theme and display colour mode reach the instrument
 * controls and buttons of a form. The fixture builds a popup form from a dialog template holding
 * one control per instrument kind and four "Button" controls. It subclasses each instrument window
 * with the wrapper its window class maps to, and three of the buttons with button classes. Each
 * test sets style, theme and colour mode on the app and calls ApplyVisualStyle on the form. It
 * then reads properties back by dispid, comparing them with entries of the app's colour table or
 * with fixed values.
 */
#include "app/HalbridgeApp.h"
#include "app/StyledGroupBox.h"
#include "app/mainframe/StyleButtonTheme.h"
#include "platform/afx/res/TemplateControls.h"
#include "platform/afx/res/TemplateLookup.h"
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
#include "platform/instruments/Instrument.h"
#include "platform/toolkit/CXTButton.h"
#include "platform/toolkit/CXTPButton.h"
#include "resources/ResourceIds.h"
#include "tests/app/ProgramTest.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace hb::app::test {
namespace {

using hb::afx::Value;
using hb::instruments::InstrumentWrapper;
using Factory = std::function<std::unique_ptr<InstrumentWrapper>()>;

// Returns a factory that makes a new wrapper of the given type on every call, so one table can
// both test a class name and build a separate wrapper for each window of that class.
template <class Wrapper>
Factory Make() {
    return [] { return std::make_unique<Wrapper>(); };
}

// The styled kinds by window class, with the wrapper each form binds.
const std::map<std::string, Factory>& Wrappers() {
    // Built on the first call and shared by every test. Lookups use the exact class name
    // GetClassName returns, so a window whose class is missing here gets no wrapper and cannot be
    // read through `controls`.
    static const std::map<std::string, Factory> wrappers{
        {"TiKnob", Make<CiKnobX>()},
        {"TiLedRectangle", Make<CiLedRectangleX>()},
        {"TiAngularGauge", Make<CiAngularGaugeX>()},
        {"TiEdit", Make<CiEditX>()},
        {"TiLabel", Make<CiLabelX>()},
        {"TiAnalogOutput", Make<CiAnalogOutputX>()},
        {"TiSevenSegmentClock", Make<CiSevenSegmentClockX>()},
        {"TiSevenSegmentClockSMPTE", Make<CiSevenSegmentClockSMPTEX>()},
        {"TiSwitchToggle", Make<CiSwitchToggleX>()},
        {"TiSwitchSlider", Make<CiSwitchSliderX>()},
        {"TiSwitchQuad", Make<CiSwitchQuadX>()},
        {"TiSlider", Make<CiSliderX>()},
        {"TiPanel", Make<CiPanelX>()},
        {"TiLedBar", Make<CiLedBarX>()},
        {"TiSwitchLed", Make<CiSwitchLedX>()},
        {"TiAnalogDisplay", Make<CiAnalogDisplayX>()},
        {"TiModeComboBox", Make<CiModeComboBoxX>()},
        {"TiSevenSegmentAnalog", Make<CiSevenSegmentAnalogX>()},
        {"TiSevenSegmentInteger", Make<CiSevenSegmentIntegerX>()},
    };
    return wrappers;
}

// Ids of the buttons the fixture gives C++ objects or finds by id; the button helper also places
// them at x = (id - kXtpButton) * 40, so these three sit at 0, 40 and 80.
constexpr UINT kXtpButton = 100;
constexpr UINT kXtButton = 101;
constexpr UINT kGroupBox = 102;
// Instrument ids start here and rise by one per kind in Kinds() order; the panel test recomputes
// its id with the same walk.
constexpr UINT kFirstInstrument = 200;

class InstrumentStylesTest : public ProgramTest {
protected:
    // Settings and the resource library are chosen here because SetUp starts the program and both
    // must be in place before Start.
    InstrumentStylesTest() {
        Settings(kTwoRadios);
        UseResourceLibrary();
    }
    // Start returns an empty optional on success; a fatal assertion here stops the test before its
    // body runs.
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_EQ(Start(), std::nullopt);
    }
    // The wrappers are released while their windows still exist, then the form and its children
    // are destroyed, and only then does the base fixture tear down.
    void TearDown() override {
        wrappers.clear();
        form.DestroyWindow();
        ProgramTest::TearDown();
    }

    // Dereferences the fixture's app pointer, so it is usable only after Start has succeeded in
    // SetUp.
    CHalbridgeApp& App() const { return *app; }

    // One control of every instrument kind and the four kinds of "Button", each bound as a form
    // binds it; the group box has no object.
    void MakeForm(bool bindPanel = true) {
        // A fatal assertion in this helper returns from MakeForm only, so the calling test goes on
        // with whatever part of the form was built.
        ASSERT_TRUE(
            form.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 900, 400, HWND{}, 0));
        hb::afx::DialogTemplate tpl{.cx = 600, .cy = 240};
        // Ids are handed out in Kinds() order, starting at kFirstInstrument.
        UINT id = kFirstInstrument;
        int x = 0;
        for (const auto& kind : hb::instruments::Kinds()) {
            tpl.controls.push_back({.id = id++,
                                    .className = kind.classId,
                                    .style = WS_CHILD | WS_VISIBLE,
                                    .x = x,
                                    .y = 0,
                                    .cx = 20,
                                    .cy = 20});
            // Each instrument is 20 wide and the next starts 22 further right, so all kinds sit in
            // one row at y 0.
            x += 22;
        }
        // Builds a "Button" child from its id and style. Every button shares y 40 and size 36 by
        // 14; only the x offset derives from the id.
        const auto button = [](UINT buttonId, DWORD style) {
            return hb::afx::DialogControl{.id = buttonId,
                                          .className = "Button",
                                          .text = "B",
                                          .style = WS_CHILD | WS_VISIBLE | style,
                                          .x = static_cast<int>(buttonId - kXtpButton) * 40,
                                          .y = 40,
                                          .cx = 36,
                                          .cy = 14};
        };
        // Two push buttons for the two toolkit button classes, a group box that gets no object
        // here, and an icon-style button with IDI_RADIO_1 as its id.
        tpl.controls.push_back(button(kXtpButton, BS_PUSHBUTTON));
        tpl.controls.push_back(button(kXtButton, BS_PUSHBUTTON));
        tpl.controls.push_back(button(kGroupBox, BS_GROUPBOX));
        tpl.controls.push_back(button(IDI_RADIO_1, BS_ICON));
        ASSERT_TRUE(hb::afx::CreateTemplateControls(form.m_hWnd, tpl));
        // Visits every child. "Button" is not in Wrappers(), so only instrument windows get
        // wrappers here.
        for (HWND child = ::GetWindow(form.m_hWnd, GW_CHILD); child;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            // Zeroed 65-byte buffer; GetClassName truncates longer names, and a truncated name
            // would find no entry.
            char name[65] = {};
            ::GetClassName(child, name, sizeof name);
            const auto found = Wrappers().find(name);
            // With bindPanel false the panel window is left with no C++ object, which the panel
            // test checks afterwards.
            if (found == Wrappers().end() || (!bindPanel && found->first == "TiPanel")) {
                continue;
            }
            auto wrapper = found->second();
            ASSERT_TRUE(wrapper->SubclassWindow(child));
            // Keyed by class name. Each kind appears once in the template, so no entry is
            // overwritten; the pointer stays valid until TearDown clears `wrappers`.
            controls[name] = wrapper.get();
            // Ownership moves into `wrappers`, which outlives every use of the raw pointer kept in
            // `controls`.
            wrappers.push_back(std::move(wrapper));
        }
        // The buttons are attached by control id after the instrument loop; the group box stays
        // unbound.
        ASSERT_TRUE(xtpButton.SubclassDlgItem(kXtpButton, &form));
        ASSERT_TRUE(xtButton.SubclassDlgItem(kXtButton, &form));
        ASSERT_TRUE(iconButton.SubclassDlgItem(IDI_RADIO_1, &form));
    }
    // Sets style and theme on the app, then the colour mode, and only then restyles the form, so
    // the form sees all three values together.
    void Style(int style, int theme, int mode) {
        App().m_visualStyle = style;
        App().m_visualTheme = theme;
        App().SetDisplayColorMode(mode);
        App().ApplyVisualStyle(&form);
    }
    // `controls.at` throws std::out_of_range for a class that was not bound, for example TiPanel
    // after MakeForm(false). A property the control does not report yields a default-constructed
    // Value.
    Value Property(const std::string& className, long dispid) const {
        return hb::instruments::GetProperty(controls.at(className)->m_hWnd, dispid)
            .value_or(Value{});
    }
    // Both helpers wrap a COLORREF as a 64-bit integer Value so they compare directly with what
    // GetProperty returns for colour properties: ColorValue from the app's table by index, Color
    // from a literal.
    Value ColorValue(int index) const { return Value(std::int64_t{App().Color(index)}); }
    static Value Color(COLORREF color) { return Value(std::int64_t{color}); }

    // Parent of every test control; it is created visible and destroyed in TearDown.
    CWnd form;
    // Owns every instrument wrapper made by MakeForm.
    std::vector<std::unique_ptr<InstrumentWrapper>> wrappers;
    // Raw, non-owning lookup from window class name to that class's single wrapper.
    std::map<std::string, InstrumentWrapper*> controls;
    CXTPButton xtpButton;
    CXTButton xtButton;
    CButton iconButton;
};

// With style and theme 0, colour mode 0 gives the knob table colours, a font and an indicator
// style. Modes 1 and 2 set fixed tick, label, indicator and hub colours, and the two modes differ
// in tick, tick label and hub colour.
TEST_F(InstrumentStylesTest, AKnobTakesTheColoursOfTheDisplayColourMode) {
    MakeForm();
    using namespace hb::instruments::knob;
    Style(0, 0, 0);
    EXPECT_EQ(Property("TiKnob", kBackGroundColor), ColorValue(18));
    EXPECT_EQ(Property("TiKnob", kKnobColor), ColorValue(27));
    EXPECT_EQ(Property("TiKnob", kFont), Value(std::string("Tahoma")));
    EXPECT_EQ(Property("TiKnob", kIndicatorStyle), Value(std::int32_t{1}));
    Style(0, 0, 1);
    EXPECT_EQ(Property("TiKnob", kTickColor), Color(0x0000FF));
    EXPECT_EQ(Property("TiKnob", kTickLabelColor), Color(0x0000FF));
    EXPECT_EQ(Property("TiKnob", kIndicatorColor), Color(0x00FF00));
    EXPECT_EQ(Property("TiKnob", kIndicatorHubColor), Color(0x000080));
    EXPECT_EQ(Property("TiKnob", kKnobStyle), Value(std::int32_t{2}));
    Style(0, 0, 2);
    EXPECT_EQ(Property("TiKnob", kTickColor), Color(0x00FF00));
    EXPECT_EQ(Property("TiKnob", kTickLabelColor), Color(0x00FF00));
    EXPECT_EQ(Property("TiKnob", kIndicatorColor), Color(0x00FF00));
    EXPECT_EQ(Property("TiKnob", kIndicatorHubColor), Color(0x008000));
}

TEST_F(InstrumentStylesTest, UnderTheDarkStylesAKnobsLabelAndTicksShowInTheStylesTextColour) {
    MakeForm();
    using namespace hb::instruments::knob;
    // Each dark-style command is followed by an explicit restyle of this form. The failure message
    // carries the command id so the failing style can be told apart.
    for (const UINT command : {ID_VIEW_STYLE_3, ID_VIEW_STYLE_4}) {
        Command(command);
        App().ApplyVisualStyle(&form);
        // Orange on the black face, not black on black.
        EXPECT_EQ(Property("TiKnob", kBackGroundColor), Color(0x000000)) << command;
        EXPECT_EQ(Property("TiKnob", kTickLabelColor), Color(0x3F85CD)) << command;
        EXPECT_EQ(Property("TiKnob", kTickColor), Color(0x3F85CD)) << command;
    }
}

TEST_F(InstrumentStylesTest, EveryKindGetsTheTablesValuesUnderStyleAndTheme) {
    MakeForm();
    namespace di = hb::instruments;
    // One expected property. A colorIndex of -1 means the comparison uses `value` instead of the
    // colour table.
    struct Expected {
        std::string className;
        long dispid;
        int colorIndex; // of the colour table; -1 for `value`
        Value value{};
    };
    const std::vector<Expected> styled{
        {"TiLedRectangle", di::ledRectangle::kActiveColor, 12},
        {"TiLedRectangle", di::ledRectangle::kInactiveColor, -1, Color(0x008080)},
        {"TiKnob", di::knob::kIndicatorHubColor, 28},
        {"TiKnob", di::knob::kKnobEdgeColor, 14},
        {"TiEdit", di::edit::kFontColor, 12},
        {"TiEdit", di::kBackColor, 13},
        {"TiEdit", di::edit::kBorderStyle, -1, Value(std::int32_t{0})},
        {"TiPanel", di::panel::kBackGroundColor, 18},
        {"TiPanel", di::panel::kEdgeColor, 29},
        {"TiLabel", di::label::kFontColor, 12},
        {"TiLabel", di::label::kBackGroundColor, 13},
        {"TiSevenSegmentClock", di::sevenSegmentClock::kSegmentColor, 12},
        {"TiSevenSegmentClockSMPTE", di::sevenSegmentClockSMPTE::kBackGroundColor, 13},
        {"TiAngularGauge", di::angularGauge::kArcColor, 20},
        {"TiLedBar", di::ledBar::kBorderStyle, -1, Value(std::int32_t{0})},
        {"TiSwitchToggle", di::switchToggle::kSwitchStyle, -1, Value(std::int32_t{1})},
        {"TiSwitchSlider", di::switchSlider::kTickShadowColor, -1, Color(0x008080)},
        {"TiSwitchSlider", di::switchSlider::kTickLabelColor, 17},
        {"TiSwitchQuad", di::switchQuad::kBackGroundColor, 18},
        {"TiSlider", di::slider::kTickColor, 14},
        {"TiSlider", di::slider::kBackGroundColor, 18},
        {"TiSwitchLed", di::switchLed::kBevelStyle, -1, Value(std::int32_t{2})},
        {"TiAnalogOutput", di::analogOutput::kFontColor, 12},
        {"TiAnalogDisplay", di::analogDisplay::kBackGroundColor, 13},
        {"TiModeComboBox", di::kBackColor, 21},
        {"TiModeComboBox", di::modeComboBox::kFontColor, 29},
        {"TiSevenSegmentAnalog", di::sevenSegmentAnalog::kSegmentColor, 12},
        {"TiSevenSegmentInteger", di::sevenSegmentInteger::kBackGroundColor, 13},
    };
    // Style 1 with theme 2 in colour mode 0 is the combination every row of the table describes.
    Style(1, 2, 0);
    for (const Expected& expected : styled) {
        // A row's expected Value comes from the colour table when its index is 0 or more,
        // otherwise from its fixed value.
        EXPECT_EQ(Property(expected.className, expected.dispid),
                  expected.colorIndex >= 0 ? ColorValue(expected.colorIndex) : expected.value)
            << expected.className << " " << expected.dispid;
    }
    // The toolkit push button gets a CStyleButtonTheme, and the other push button gets a set
    // button style with table colour 12 as its face.
    EXPECT_NE(dynamic_cast<CStyleButtonTheme*>(xtpButton.GetTheme()), nullptr);
    EXPECT_EQ(xtButton.GetXButtonStyle(), 0x1024u);
    EXPECT_EQ(xtButton.GetColorFace(), App().Color(12));

    // In a display colour mode the slider and the switch slider take the mode's colours.
    Style(1, 2, 1);
    // In mode 1 the slider's track and the switch slider's tick labels both take table entry 29,
    // and the combo box font moves from 29 to 26.
    EXPECT_EQ(Property("TiSlider", di::slider::kTrackColor), ColorValue(29));
    EXPECT_EQ(Property("TiSwitchSlider", di::switchSlider::kTickLabelColor), ColorValue(29));
    EXPECT_EQ(Property("TiModeComboBox", di::modeComboBox::kFontColor), ColorValue(26));

    // Style 0 with theme 1 moves the button face to table entry 17 and the switch slider tick
    // labels to entry 11.
    Style(0, 1, 0);
    EXPECT_EQ(xtButton.GetColorFace(), App().Color(17));
    EXPECT_EQ(Property("TiSwitchSlider", di::switchSlider::kTickLabelColor), ColorValue(11));
}

TEST_F(InstrumentStylesTest, APanelIsLeftAloneWithoutStyleOrThemeAndABarePanelKeepsNoObject) {
    MakeForm(false);
    // Finds the panel's id by repeating MakeForm's walk over Kinds(). It yields 0 when no kind is
    // a panel, and then ASSERT_TRUE(panel) stops the test if no window has that id.
    const HWND panel = ::GetDlgItem(form.m_hWnd, [] {
        UINT id = kFirstInstrument;
        for (const auto& kind : hb::instruments::Kinds()) {
            if (kind.kind == hb::instruments::Kind::Panel) {
                return id;
            }
            ++id;
        }
        return 0u;
    }());
    ASSERT_TRUE(panel);
    // Snapshot of the properties last set on the bare panel; style 0 with theme 0 must leave it
    // exactly as it was.
    const auto before = hb::instruments::LastProperties(panel);
    Style(0, 0, 0);
    EXPECT_EQ(hb::instruments::LastProperties(panel), before);
    Style(0, 1, 0);
    // Once a theme is set, the edge colour is written to the panel's window, yet the panel still
    // has no permanent CWnd afterwards.
    EXPECT_EQ(hb::instruments::GetProperty(panel, hb::instruments::panel::kEdgeColor),
              ColorValue(29));
    EXPECT_EQ(CWnd::FromHandlePermanent(panel), nullptr);
}

TEST_F(InstrumentStylesTest, AGroupBoxGetsOneStyledBoxAndAnIconButtonItsIcon) {
    MakeForm();
    const HWND groupBox = ::GetDlgItem(form.m_hWnd, kGroupBox);
    // The first restyle attaches a CStyledGroupBox as the group box's permanent window object. The
    // second restyle must reuse that same object rather than attach another.
    Style(0, 0, 0);
    CWnd* styled = CWnd::FromHandlePermanent(groupBox);
    ASSERT_NE(dynamic_cast<CStyledGroupBox*>(styled), nullptr);
    Style(0, 0, 0);
    EXPECT_EQ(CWnd::FromHandlePermanent(groupBox), styled);
    // BM_GETIMAGE returns nonzero only if restyling gave the icon button an icon.
    EXPECT_NE(iconButton.SendMessage(BM_GETIMAGE, IMAGE_ICON), 0);
    // The box goes with its window (the leak check would see it otherwise).
    ::DestroyWindow(groupBox);
}

TEST_F(InstrumentStylesTest, TheFrontPanelAndToolsFormsAreStyledWithoutAFault) {
    namespace di = hb::instruments;
    // A styled property of some kinds the front panel carries, by window class.
    const std::map<std::string, std::pair<long, int>> styled{
        {"TiKnob", {di::knob::kKnobEdgeColor, 14}},
        {"TiLabel", {di::label::kFontColor, 12}},
        {"TiLedRectangle", {di::ledRectangle::kActiveColor, 12}},
        {"TiSevenSegmentAnalog", {di::sevenSegmentAnalog::kSegmentColor, 12}},
    };
    // Each dialog template is paired with whether it is expected to hold any of the classes in
    // `styled`.
    for (const auto& [id, instruments] :
         {std::pair{IDD_RADIO_VIEW, true}, std::pair{IDD_CUSTOMIZE_TOOLS, false}}) {
        SCOPED_TRACE(id);
        const hb::afx::DialogTemplate* tpl = hb::afx::FindDialogTemplate(id);
        ASSERT_NE(tpl, nullptr);
        // Created hidden and wider than the test form, so the template's controls fit.
        CWnd page;
        ASSERT_TRUE(page.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 1100, 300, HWND{}, 0));
        ASSERT_TRUE(hb::afx::CreateTemplateControls(page.m_hWnd, *tpl));
        // Each instrument bound as the form's view binds it.
        std::vector<std::unique_ptr<InstrumentWrapper>> bound;
        for (HWND child = ::GetWindow(page.m_hWnd, GW_CHILD); child;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            char name[65] = {};
            ::GetClassName(child, name, sizeof name);
            if (const auto found = Wrappers().find(name); found != Wrappers().end()) {
                bound.push_back(found->second());
                ASSERT_TRUE(bound.back()->SubclassWindow(child)) << name;
            }
        }
        // Style and theme are set directly, leaving the colour mode as the app already has it.
        App().m_visualStyle = 1;
        App().m_visualTheme = 2;
        App().ApplyVisualStyle(&page);
        // Styling twice lets the later checks show that a second pass adds no windows and leaves
        // the checked properties at their values.
        App().ApplyVisualStyle(&page);
        std::size_t checked = 0;
        std::size_t children = 0;
        for (HWND child = ::GetWindow(page.m_hWnd, GW_CHILD); child;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            ++children;
            char name[65] = {};
            ::GetClassName(child, name, sizeof name);
            const auto found = styled.find(name);
            if (found == styled.end()) {
                continue;
            }
            ++checked;
            EXPECT_EQ(hb::instruments::GetProperty(child, found->second.first).value_or(Value{}),
                      ColorValue(found->second.second))
                << name << " " << ::GetDlgCtrlID(child);
        }
        // Styling twice changes the styled form's windows no further and adds none.
        EXPECT_EQ(children, tpl->controls.size());
        // A nonzero count must match the flag, so the front panel must hold some styled kinds and
        // the tools form none of them.
        EXPECT_EQ(checked != 0, instruments);
        // As in TearDown, the wrappers go before the windows they are attached to.
        bound.clear();
        page.DestroyWindow();
    }
}

} // namespace
} // namespace hb::app::test
