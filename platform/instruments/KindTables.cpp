/*
 * Builds the one table that describes every instrument kind the program hosts, and answers lookups
 * into it. Each KindInfo pairs a Kind with its window class name, its class id string, the
 * properties a form may set (with their types and initial values), and the events it fires, each
 * with the gesture it stands for and its arguments. The small builders below keep each
 * PropertySpec's initial value in the C++ type that matches its PropType. The table is built once,
 * on the first call of Kinds(). The finders and KindInfo::FindProperty scan it in order and hand
 * out pointers into it, which live as long as that static table.
 */
#include "platform/instruments/Dispids.h"
#include "platform/instruments/EventIds.h"
#include "platform/instruments/KindInfo.h"
#include "platform/win/core/NoCase.h"

#include <cstdint>
#include <string>

namespace hb::instruments {

namespace {

// Wraps the initial value as std::int32_t, so the value handed over has that exact width and type
// whatever int is on the platform.
PropertySpec Int(long dispid, const char* name, int initial) {
    return {dispid, name, PropType::Int, std::int32_t{initial}};
}
// Double properties take their initial value as a double, so integer literals such as 0 or 100 in
// the table arrive converted.
PropertySpec Double(long dispid, const char* name, double initial) {
    return {dispid, name, PropType::Double, initial};
}
// Colours take a 64-bit initial value, so the named constants below and literals such as 0xFFFFFF
// pass in without narrowing.
PropertySpec Color(long dispid, const char* name, std::int64_t initial) {
    return {dispid, name, PropType::Color, initial};
}
// Bool properties keep a bool initial value, distinct by type from the Int and Double builders.
PropertySpec Bool(long dispid, const char* name, bool initial) {
    return {dispid, name, PropType::Bool, initial};
}
// The initial text is handed over as a std::string built here, not as the raw pointer the caller
// passed.
PropertySpec Text(long dispid, const char* name, const char* initial) {
    return {dispid, name, PropType::Text, std::string(initial)};
}
// Every font property is named Font and starts with the same face name; only the dispid differs
// from kind to kind.
PropertySpec Font(long dispid) {
    return {dispid, "Font", PropType::Font, std::string("MS Sans Serif")};
}
// Uses the shared kBackColor dispid rather than one from a kind's namespace, so one id names the
// background of every kind that lists it. The knob, angular gauge, label and the seven-segment
// analog and integer displays list no BackColor at all.
PropertySpec BackColor(std::int64_t initial) {
    return Color(kBackColor, "BackColor", initial);
}

// Initial colours shared by several kinds. kFace serves both as a usual BackColor and as the
// BackGroundColor of the face-coloured kinds.
constexpr std::int64_t kFace = 0xC0C0C0;
constexpr std::int64_t kGreen = 0x00FF00;
constexpr std::int64_t kDarkGreen = 0x004000;

// The kinds that forms only colour: a background and the properties the program's styles set.
void AddStyledKinds(std::vector<KindInfo>& kinds) {
    {
        using namespace edit;
        // Each push_back gives, in order: the kind, its window class name, its class id, the
        // property list and the event list. An empty event list means the table binds no events
        // for that kind.
        kinds.push_back({Kind::Edit,
                         "TiEdit",
                         "{C5412DFB-2E2F-11D3-85BF-00105AC8B715}",
                         {BackColor(0xFFFFFF), Color(kFontColor, "FontColor", 0),
                          Int(kBorderStyle, "BorderStyle", 1)},
                         {}});
    }
    {
        using namespace analogOutput;
        // The two events go to different gestures: kOnChange (1) to Change, and kOnCommit (10),
        // typing ended with Enter, to Commit. LowerLimit and UpperLimit both start at 0.
        kinds.push_back({Kind::AnalogOutput,
                         "TiAnalogOutput",
                         "{C5412E0B-2E2F-11D3-85BF-00105AC8B715}",
                         {BackColor(0xFFFFFF), Int(kBorderStyle, "BorderStyle", 1),
                          Color(kFontColor, "FontColor", 0), Double(kValue, "Value", 0),
                          Int(kPrecision, "Precision", 3), Double(kLowerLimit, "LowerLimit", 0),
                          Double(kUpperLimit, "UpperLimit", 0), Font(kFont)},
                         {{kOnChange, Gesture::Change, {}}, {kOnCommit, Gesture::Commit, {}}}});
    }
    {
        using namespace sevenSegmentClockSMPTE;
        // LeadingZeros starts true here and on the plain clock, but false on the analog and
        // integer seven-segment displays.
        kinds.push_back(
            {Kind::SevenSegmentClockSMPTE,
             "TiSevenSegmentClockSMPTE",
             "{0A362375-2E5E-11D3-85BF-00105AC8B715}",
             {BackColor(0), Color(kSegmentColor, "SegmentColor", kGreen),
              Bool(kLeadingZeros, "LeadingZeros", true),
              Color(kBackGroundColor, "BackGroundColor", 0), Int(kBorderStyle, "BorderStyle", 1)},
             {}});
    }
    {
        using namespace switchQuad;
        // One event per arrow, each with its own gesture and no arguments, bound in dispid order 1
        // to 4.
        kinds.push_back({Kind::SwitchQuad,
                         "TiSwitchQuad",
                         "{0A36239C-2E5E-11D3-85BF-00105AC8B715}",
                         {BackColor(kFace), Bool(kTransparent, "Transparent", false),
                          Color(kBackGroundColor, "BackGroundColor", kFace)},
                         {{kOnPushLeft, Gesture::PushLeft, {}},
                          {kOnPushUp, Gesture::PushUp, {}},
                          {kOnPushRight, Gesture::PushRight, {}},
                          {kOnPushDown, Gesture::PushDown, {}}}});
    }
    {
        using namespace panel;
        // Caption starts as an empty Text property, and Font uses the common face from the Font
        // builder.
        kinds.push_back(
            {Kind::Panel,
             "TiPanel",
             "{C5412E3F-2E2F-11D3-85BF-00105AC8B715}",
             {BackColor(kFace), Color(kBackGroundColor, "BackGroundColor", kFace),
              Int(kBorderStyle, "BorderStyle", 1), Color(kEdgeColor, "EdgeColor", 0),
              Text(kCaption, "Caption", ""), Color(kFontColor, "FontColor", 0), Font(kFont)},
             {}});
    }
    {
        using namespace analogDisplay;
        // Both the BackColor and the BackGroundColor property start at the same value.
        kinds.push_back({Kind::AnalogDisplay,
                         "TiAnalogDisplay",
                         "{C5412E4B-2E2F-11D3-85BF-00105AC8B715}",
                         {BackColor(0xFFFFFF), Color(kBackGroundColor, "BackGroundColor", 0xFFFFFF),
                          Int(kBorderStyle, "BorderStyle", 1), Color(kFontColor, "FontColor", 0)},
                         {}});
    }
    {
        using namespace modeComboBox;
        // The only event is Change, bound from kOnChange (2) with no arguments.
        kinds.push_back({Kind::ModeComboBox,
                         "TiModeComboBox",
                         "{C5412E57-2E2F-11D3-85BF-00105AC8B715}",
                         {BackColor(0xFFFFFF), Color(kFontColor, "FontColor", 0),
                          Color(kButtonColor, "ButtonColor", kFace)},
                         {{kOnChange, Gesture::Change, {}}}});
    }
}

// Made with the tables rather than as globals of their own: the window classes are registered,
// and the tables built, while this module's globals are still being initialised.
std::vector<KindInfo> MakeKinds() {
    using G = Gesture;
    // The four arguments every mouse down, move and up event carries, in this order: Button and
    // Shift as shorts, then X and Y as longs. Each kind's dispids are its own, but their argument
    // lists all come from this vector.
    const std::vector<EventArgSpec> kMouseArgs{{"Button", ArgType::Short},
                                               {"Shift", ArgType::Short},
                                               {"X", ArgType::Long},
                                               {"Y", ArgType::Long}};
    // The label's and the phone pad's key events share these two arguments. EventIds.h notes that
    // the key code comes by reference.
    const std::vector<EventArgSpec> kKeyArgs{{"KeyCode", ArgType::Short},
                                             {"Shift", ArgType::Short}};
    std::vector<KindInfo> kinds;
    {
        using namespace knob;
        // Both position-change ids map to PositionChange, so a container bound to either one
        // reacts to the same gesture; only the knob also reports DoubleClick and DragEnd. For
        // example, FindKindByClassName("TiKnob") answers this entry, and
        // FindProperty(kPositionMax) on it answers the Double spec whose initial value is 100.
        kinds.push_back(
            {Kind::Knob,
             "TiKnob",
             "{C5412DC7-2E2F-11D3-85BF-00105AC8B715}",
             {Font(kFont), Double(kPosition, "Position", 0), Double(kPositionMin, "PositionMin", 0),
              Color(kKnobColor, "KnobColor", 0x808080),
              Color(kKnobEdgeColor, "KnobEdgeColor", 0x404040),
              Double(kPositionMax, "PositionMax", 100), Text(kUnitsText, "UnitsText", ""),
              Double(kRotationDegrees, "RotationDegrees", 300), Double(kIncrement, "Increment", 1),
              Int(kKnobStyle, "KnobStyle", 0), Bool(kTicksVisible, "TicksVisible", true),
              Int(kIndicatorStyle, "IndicatorStyle", 0),
              Color(kBackGroundColor, "BackGroundColor", kFace),
              Color(kTickLabelColor, "TickLabelColor", 0), Color(kTickColor, "TickColor", 0),
              Bool(kTransparent, "Transparent", false),
              Color(kIndicatorHubColor, "IndicatorHubColor", 0x404040),
              Color(kIndicatorColor, "IndicatorColor", 0xFFFFFF),
              Bool(kPositionLabelVisible, "PositionLabelVisible", true)},
             {{kOnPositionChange, G::PositionChange, {}},
              {kOnPositionChangeUser, G::PositionChange, {}},
              {kOnDoubleClick, G::DoubleClick, {}},
              {kOnMouseDown, G::MouseDown, kMouseArgs},
              {kOnMouseUp, G::MouseUp, kMouseArgs},
              {kOnDragEnd, G::DragEnd, {}}}});
    }
    {
        using namespace ledRectangle;
        // Click is bound twice, from kOnClick (2) and kOnClickUser (3). The down, move and up
        // events carry kMouseArgs.
        kinds.push_back(
            {Kind::LedRectangle,
             "TiLedRectangle",
             "{0A362345-2E5E-11D3-85BF-00105AC8B715}",
             {BackColor(kFace), Int(kBorderStyle, "BorderStyle", 1),
              Bool(kShowReflection, "ShowReflection", true), Bool(kActive, "Active", false),
              Text(kCaption, "Caption", ""), Color(kCaptionColor, "CaptionColor", 0),
              Color(kActiveColor, "ActiveColor", kGreen),
              Color(kInactiveColor, "InactiveColor", kDarkGreen), Int(kBevelOuter, "BevelOuter", 1),
              Int(kBevelInner, "BevelInner", 0)},
             {{kOnClick, G::Click, {}},
              {kOnClickUser, G::Click, {}},
              {kOnMouseDown, G::MouseDown, kMouseArgs},
              {kOnMouseMove, G::MouseMove, kMouseArgs},
              {kOnMouseUp, G::MouseUp, kMouseArgs}}});
    }
    {
        using namespace sevenSegmentAnalog;
        // Value is a Double here but an Int on the integer display below, so the same property
        // name has a different PropType per kind; look a property up on its own kind.
        kinds.push_back(
            {Kind::SevenSegmentAnalog,
             "TiSevenSegmentAnalog",
             "{C5412E33-2E2F-11D3-85BF-00105AC8B715}",
             {Double(kValue, "Value", 0), Int(kPrecision, "Precision", 2),
              Int(kDigitCount, "DigitCount", 8), Color(kSegmentColor, "SegmentColor", kGreen),
              Bool(kLeadingZeros, "LeadingZeros", false),
              Color(kBackGroundColor, "BackGroundColor", 0), Int(kBorderStyle, "BorderStyle", 1)},
             {}});
    }
    {
        using namespace sevenSegmentInteger;
        kinds.push_back(
            {Kind::SevenSegmentInteger,
             "TiSevenSegmentInteger",
             "{0A362383-2E5E-11D3-85BF-00105AC8B715}",
             {Int(kValue, "Value", 0), Int(kDigitCount, "DigitCount", 4),
              Color(kSegmentColor, "SegmentColor", kGreen),
              Bool(kLeadingZeros, "LeadingZeros", false),
              Color(kBackGroundColor, "BackGroundColor", 0), Int(kBorderStyle, "BorderStyle", 1)},
             {}});
    }
    {
        using namespace angularGauge;
        // SectionCount starts at 0 while three section ends and colours are listed, and each end
        // starts at 0.
        kinds.push_back(
            {Kind::AngularGauge,
             "TiAngularGauge",
             "{C5412DD5-2E2F-11D3-85BF-00105AC8B715}",
             {Double(kPosition, "Position", 0), Double(kPositionMin, "PositionMin", 0),
              Double(kPositionMax, "PositionMax", 100), Text(kCaption, "Caption", ""),
              Bool(kLabelVisible, "LabelVisible", false), Text(kLabelText, "LabelText", ""),
              Int(kTickMajorCount, "TickMajorCount", 5), Int(kSectionCount, "SectionCount", 0),
              Double(kSection1End, "Section1End", 0),
              Color(kSection1Color, "Section1Color", kGreen),
              Double(kSection2End, "Section2End", 0),
              Color(kSection2Color, "Section2Color", 0x00FFFF),
              Double(kSection3End, "Section3End", 0),
              Color(kSection3Color, "Section3Color", 0x0000FF),
              Color(kPointerColor, "PointerColor", 0x0000FF),
              Color(kBackGroundColor, "BackGroundColor", 0xFFFFFF),
              Int(kBorderStyle, "BorderStyle", 1), Color(kArcColor, "ArcColor", 0),
              Color(kTickColor, "TickColor", 0)},
             {}});
    }
    {
        using namespace ledBar;
        // Position runs between PositionMin 0 and PositionMax 100 at the start, shown over
        // SegmentCount 10 segments.
        kinds.push_back(
            {Kind::LedBar,
             "TiLedBar",
             "{C5412E14-2E2F-11D3-85BF-00105AC8B715}",
             {BackColor(0), Double(kPosition, "Position", 0),
              Double(kPositionMin, "PositionMin", 0), Double(kPositionMax, "PositionMax", 100),
              Int(kSegmentCount, "SegmentCount", 10), Color(kActiveColor, "ActiveColor", kGreen),
              Int(kBorderStyle, "BorderStyle", 1),
              Color(kInactiveColor, "InactiveColor", kDarkGreen)},
             {}});
    }
    {
        using namespace switchToggle;
        // Change is its only event, with no arguments; Active starts false.
        kinds.push_back({Kind::SwitchToggle,
                         "TiSwitchToggle",
                         "{0A362397-2E5E-11D3-85BF-00105AC8B715}",
                         {BackColor(kFace), Bool(kActive, "Active", false),
                          Int(kSwitchStyle, "SwitchStyle", 0), Int(kBorderStyle, "BorderStyle", 1)},
                         {{kOnChange, G::Change, {}}}});
    }
    {
        using namespace label;
        // BorderStyle starts at 0 here, while every other kind that lists it starts at 1.
        kinds.push_back(
            {Kind::Label,
             "TiLabel",
             "{EBF31E97-980B-4C2B-9645-8FEBD518356B}",
             {Font(kFont), Text(kCaption, "Caption", ""), Int(kBorderStyle, "BorderStyle", 0),
              Bool(kShrinkToFit, "ShrinkToFit", false), Bool(kTransparent, "Transparent", false),
              Color(kBackGroundColor, "BackGroundColor", kFace),
              Bool(kHighlight, "Highlight", false), Color(kFontColor, "FontColor", 0),
              Bool(kEditable, "Editable", false)},
             {{kOnChange, G::Change, {}},
              {kOnMouseDown, G::MouseDown, kMouseArgs},
              {kOnKey, G::Key, kKeyArgs}}});
    }
    // Built outside a namespace block, so its event id is qualified by hand. Its only property is
    // BackColor.
    kinds.push_back({Kind::PhonePad,
                     "TiPhonePad",
                     "{A8BB3D6D-ACF3-4516-9090-FF76D4EEC5FA}",
                     {BackColor(kFace)},
                     {{phonePad::kOnKey, G::Key, kKeyArgs}}});
    {
        using namespace ledRound;
        kinds.push_back({Kind::LedRound,
                         "TiLedRound",
                         "{0A362353-2E5E-11D3-85BF-00105AC8B715}",
                         {BackColor(kFace), Bool(kActive, "Active", false),
                          Color(kActiveColor, "ActiveColor", kGreen),
                          Color(kInactiveColor, "InactiveColor", kDarkGreen)},
                         {}});
    }
    {
        using namespace switchSlider;
        // Position and PositionCount are Int here, whereas the knob and slider hold a Double
        // position. Both change ids map to PositionChange, as on the knob.
        kinds.push_back(
            {Kind::SwitchSlider,
             "TiSwitchSlider",
             "{46B4AAB4-2E6B-11D3-85BF-00105AC8B715}",
             {BackColor(kFace), Int(kPosition, "Position", 0),
              Color(kActiveColor, "ActiveColor", kGreen),
              Color(kInactiveColor, "InactiveColor", kDarkGreen),
              Int(kPositionCount, "PositionCount", 2), Int(kPointerStyle, "PointerStyle", 0),
              Color(kPointerColor, "PointerColor", 0x808080),
              Bool(kPointerHighlight, "PointerHighlight", false),
              Color(kBackGroundColor, "BackGroundColor", kFace),
              Color(kTickLabelColor, "TickLabelColor", 0), Bool(kTransparent, "Transparent", false),
              Int(kBorderStyle, "BorderStyle", 1), Bool(kShowFocusRect, "ShowFocusRect", true),
              Color(kTrackColor, "TrackColor", 0), Color(kTrackEdgeColor, "TrackEdgeColor", 0),
              Color(kTickColor, "TickColor", 0), Color(kTickShadowColor, "TickShadowColor", 0),
              Text(kPositionCaptions, "PositionCaptions", "")},
             {{kOnPositionChange, G::PositionChange, {}},
              {kOnPositionChangeUser, G::PositionChange, {}}}});
    }
    {
        using namespace switchLed;
        // Like the LED rectangle, it binds Click from two ids, here 1 and 2, with no arguments.
        kinds.push_back(
            {Kind::SwitchLed,
             "TiSwitchLed",
             "{0A36238C-2E5E-11D3-85BF-00105AC8B715}",
             {BackColor(kFace), Bool(kActive, "Active", false), Text(kCaption, "Caption", ""),
              Bool(kTransparent, "Transparent", false), Int(kBevelStyle, "BevelStyle", 1),
              Color(kActiveColor, "ActiveColor", kGreen), Color(kCaptionColor, "CaptionColor", 0),
              Color(kFaceColor, "FaceColor", kFace),
              Color(kInactiveColor, "InactiveColor", kDarkGreen)},
             {{kOnClick, G::Click, {}}, {kOnClickUser, G::Click, {}}}});
    }
    {
        using namespace ledMatrix;
        // Its click is the only event in the table with an argument list of its own: the row and
        // column as shorts, naming the cell clicked.
        kinds.push_back(
            {Kind::LedMatrix,
             "TiLedMatrix",
             "{A8B345A5-74B5-11D3-85C2-00105AC8B715}",
             {BackColor(0), Int(kRowCount, "RowCount", 1), Int(kColCount, "ColCount", 8),
              Color(kIndicatorActiveColor, "IndicatorActiveColor", kGreen),
              Color(kIndicatorInactiveColor, "IndicatorInactiveColor", kDarkGreen),
              Color(kCaptionColor, "CaptionColor", 0)},
             {{kOnClick, G::Click, {{"Row", ArgType::Short}, {"Col", ArgType::Short}}},
              {kOnMouseDown, G::MouseDown, kMouseArgs},
              {kOnMouseMove, G::MouseMove, kMouseArgs},
              {kOnMouseUp, G::MouseUp, kMouseArgs}}});
    }
    {
        using namespace switchRocker;
        // Position is an Int, and Change, with no arguments, is its only event.
        kinds.push_back({Kind::SwitchRocker,
                         "TiSwitchRocker",
                         "{E5F63B8D-D2A6-11D3-85C2-00A0CC3A58C9}",
                         {BackColor(kFace), Int(kPosition, "Position", 0),
                          Color(kFaceColor, "FaceColor", 0x404040)},
                         {{kOnChange, G::Change, {}}}});
    }
    // Lists only BackColor and no events.
    kinds.push_back({Kind::SpectrumDisplay,
                     "TiSpectrumDisplay",
                     "{62B89339-CB7D-4F5E-B22E-6D2CE7DE2791}",
                     {BackColor(0)},
                     {}});
    {
        using namespace sevenSegmentClock;
        // Time is a Double starting at 0, with the same segment, zero and border properties as the
        // other seven-segment kinds.
        kinds.push_back(
            {Kind::SevenSegmentClock,
             "TiSevenSegmentClock",
             "{0A362370-2E5E-11D3-85BF-00105AC8B715}",
             {BackColor(0), Double(kTime, "Time", 0), Color(kSegmentColor, "SegmentColor", kGreen),
              Bool(kLeadingZeros, "LeadingZeros", true),
              Color(kBackGroundColor, "BackGroundColor", 0), Int(kBorderStyle, "BorderStyle", 1)},
             {}});
    }
    {
        using namespace lcdMatrix;
        // Its inactive indicator colour has an initial value of its own instead of kDarkGreen,
        // unlike the LED kinds.
        kinds.push_back(
            {Kind::LCDMatrix,
             "TiLCDMatrix",
             "{7D3A1C40-5B2E-4F61-9C0A-2B8E4D6F1A53}",
             {BackColor(0x102010), Int(kColumnCount, "ColumnCount", 16), Text(kText, "Text", ""),
              Color(kIndicatorActiveColor, "IndicatorActiveColor", kGreen),
              Color(kIndicatorInactiveColor, "IndicatorInactiveColor", 0x183018)},
             {}});
    }
    {
        using namespace slider;
        // Its events match the knob's except that it reports no double click or drag end.
        kinds.push_back(
            {Kind::Slider,
             "TiSlider",
             "{C5412E23-2E2F-11D3-85BF-00105AC8B715}",
             {BackColor(kFace), Color(kTrackColor, "TrackColor", 0),
              Color(kPointerColor, "PointerColor", 0x808080),
              Bool(kTransparent, "Transparent", false), Color(kTrackEdgeColor, "TrackEdgeColor", 0),
              Color(kBackGroundColor, "BackGroundColor", kFace), Color(kTickColor, "TickColor", 0),
              Color(kTickLabelColor, "TickLabelColor", 0), Int(kBorderStyle, "BorderStyle", 1),
              Bool(kShowFocusRect, "ShowFocusRect", true), Double(kPosition, "Position", 0),
              Double(kPositionMin, "PositionMin", 0), Double(kPositionMax, "PositionMax", 100)},
             {{kOnPositionChange, G::PositionChange, {}},
              {kOnPositionChangeUser, G::PositionChange, {}},
              {kOnMouseDown, G::MouseDown, kMouseArgs},
              {kOnMouseUp, G::MouseUp, kMouseArgs}}});
    }
    {
        using namespace switchRotary;
        // Change is its only event; its position is an Int, like the other switches'.
        kinds.push_back(
            {Kind::SwitchRotary,
             "TiSwitchRotary",
             "{5E2B7A31-84C6-4D0F-9B3E-61A7C2D4F980}",
             {BackColor(kFace), Int(kPosition, "Position", 0),
              Int(kPositionCount, "PositionCount", 2), Color(kKnobColor, "KnobColor", 0x808080),
              Color(kPointerColor, "PointerColor", 0xFFFFFF),
              Color(kTickLabelColor, "TickLabelColor", 0),
              Color(kBackGroundColor, "BackGroundColor", kFace)},
             {{kOnChange, G::Change, {}}}});
    }
    {
        using namespace linearGauge;
        // Click is its only event, with no arguments. Each of the two pointers has a position and
        // a colour of its own.
        kinds.push_back({Kind::LinearGauge,
                         "TiLinearGauge",
                         "{5B1E4A20-7C3D-4E8F-9A61-2D0B7C94E3A5}",
                         {BackColor(0), Double(kPositionMin, "PositionMin", 0),
                          Double(kPositionMax, "PositionMax", 100),
                          Double(kPointer0Position, "Pointer0Position", 0),
                          Double(kPointer1Position, "Pointer1Position", 0),
                          Color(kPointer0Color, "Pointer0Color", kGreen),
                          Color(kPointer1Color, "Pointer1Color", 0x00FFFF),
                          Int(kBorderStyle, "BorderStyle", 1)},
                         {{kOnClick, G::Click, {}}}});
    }
    // The styled kinds are appended last, so they follow every kind above in Kinds() order and in
    // the finders' search.
    AddStyledKinds(kinds);
    return kinds;
}

} // namespace

// Scans the properties in listing order: the first spec with this dispid wins, and nullptr means
// the kind does not list it. The pointer points into this KindInfo's vector, so it stays usable
// only while that vector is left unchanged.
const PropertySpec* KindInfo::FindProperty(long dispid) const {
    for (const PropertySpec& spec : properties) {
        if (spec.dispid == dispid) {
            return &spec;
        }
    }
    return nullptr;
}

// A function-local static built by MakeKinds on the first call; the language makes that first
// initialisation thread-safe, and every later call answers the same vector.
const std::vector<KindInfo>& Kinds() {
    static const std::vector<KindInfo> kinds = MakeKinds();
    return kinds;
}

// Compares each entry's class id with hb::win::EqualNoCase in Kinds() order, and answers the first
// match, or nullptr when none matches.
const KindInfo* FindKindByClassId(std::string_view classId) {
    for (const KindInfo& info : Kinds()) {
        if (hb::win::EqualNoCase(info.classId, classId)) {
            return &info;
        }
    }
    return nullptr;
}

// The same search by window class name; for example, "TiSlider" answers the slider entry built in
// MakeKinds.
const KindInfo* FindKindByClassName(std::string_view className) {
    for (const KindInfo& info : Kinds()) {
        if (hb::win::EqualNoCase(info.className, className)) {
            return &info;
        }
    }
    return nullptr;
}

} // namespace hb::instruments
