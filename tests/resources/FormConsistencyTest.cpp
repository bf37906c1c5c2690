// Every form of the resource library against what its window binds: the ids its view class
// looks for are there with the control kind the view drives, ids are unique within a form, the
// controls lie inside it, and each form has its number of controls.
#include "platform/afx/Afx.h"
#include "platform/afx/res/InstrumentFactory.h"
#include "platform/instruments/KindInfo.h"
#include "platform/testkit/PlatformTest.h"
#include "resources/ResourceIds.h"
#include "resources/program/ProgramResources.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// One control a form must carry: its id, and the window class that control must create, as KindOf
// reports it.
struct Binding {
    UINT id;
    // An instrument's window class, or a standard control's class.
    std::string kind;
};
using Bindings = std::vector<Binding>;

// Concatenates binding lists in order, taking the left one by value so that chains such as
// kReceiver + ... + ... build a fresh list. Repeated ids are kept and are simply checked twice.
Bindings operator+(Bindings a, const Bindings& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Bindings for count consecutive ids starting at first. Range(IDC_VFO_1, 5, kButton) gives
// IDC_VFO_1 to IDC_VFO_1 + 4, and a count of 0 gives none.
Bindings Range(UINT first, UINT count, const std::string& kind) {
    Bindings b;
    for (UINT n = 0; n < count; ++n) {
        b.push_back({first + n, kind});
    }
    return b;
}

// Gives every listed id the same kind, in list order.
Bindings All(std::vector<UINT> ids, const std::string& kind) {
    Bindings b;
    for (UINT id : ids) {
        b.push_back({id, kind});
    }
    return b;
}

// The instrument window classes and standard control classes the forms are checked against. Each
// string must match KindOf's result exactly.
const std::string kKnob = "TiKnob", kLamp = "TiLedRectangle", kSlider = "TiSwitchSlider",
                  kLabel = "TiLabel", kSegments = "TiSevenSegmentAnalog", kMatrix = "TiLedMatrix",
                  kButton = "Button", kEdit = "Edit", kSpin = "msctls_updown32",
                  kClock = "TiSevenSegmentClock", kInteger = "TiSevenSegmentInteger",
                  kBar = "TiLedBar";

// The controls every receiver form in Expectations shares; each receiver entry adds its own
// switches and lamps to these.
const Bindings kReceiver = Bindings{{IDC_TUNING_KNOB, kKnob},
                                    {IDC_KEYPAD_ENTRY, kEdit},
                                    {IDC_FREQUENCY_DISPLAY, kSegments},
                                    {IDC_S_METER, "TiAngularGauge"},
                                    {IDC_VU_BAR, "TiLedBar"},
                                    {IDC_VOLUME_KNOB, kKnob},
                                    {IDC_KEYPAD, "TiPhonePad"},
                                    {IDC_STEP_SPIN, kSpin},
                                    {IDC_STEP_ENTRY, kEdit},
                                    {IDC_ENTER_MHZ, kButton},
                                    {IDC_FREQUENCY_FOLLOWING, kButton}} +
                           Range(IDC_VFO_1, 5, kButton);

// Six kind lamps, required by the Optocom form, the audio player form and, through kTrunkBase,
// three trunk-tracker forms.
const Bindings kKindLamps =
    All({IDC_KIND_PL, IDC_KIND_DPL, IDC_KIND_LTR, IDC_KIND_M1, IDC_KIND_M2, IDC_KIND_ED}, kLamp);

// Shared by the PCR1000 and PCR1500 forms, which differ in the status lamp: the first must carry
// it and the second must not.
const Bindings kWideBand =
    kReceiver + Bindings{{IDC_MODE_SWITCH, kSlider}, {IDC_FILTER_SWITCH, kSlider},
                         {IDC_DSP_KNOB, kKnob},      {IDC_DECODER_DISPLAY, kSegments},
                         {IDC_TONE_SPIN, kSpin},     {IDC_DECODER_TEXT, kLabel}} +
    All({IDC_ATTENUATOR, IDC_NOISE_BLANKER, IDC_AGC, IDC_DSP, IDC_NOTCH, IDC_TONE_SQUELCH},
        kButton) +
    All({IDC_DSP_LAMP, IDC_CENTER_LAMP, IDC_TONE_LAMP}, kLamp);

// Used for both the R8500 and R75 forms, which must therefore carry the same ids with the same
// kinds.
const Bindings kR8500 =
    kReceiver +
    Bindings{{IDC_MODE_SWITCH, kSlider}, {IDC_ATTENUATOR_SWITCH, kSlider}, {IDC_APF_KNOB, kKnob}} +
    All({IDC_APF, IDC_NOISE_BLANKER, IDC_AGC}, kButton);

// The trunk-tracker panel's own controls, those of every model form.
const Bindings kTrunk =
    Bindings{{IDC_TUNING_KNOB, kKnob},           {IDC_KEYPAD_ENTRY, kEdit},
             {IDC_FREQUENCY_DISPLAY, kSegments}, {IDC_ID_DISPLAY, kSegments},
             {IDC_ID_MATRIX, kMatrix},           {IDC_BANK_MODE_COLUMN, kMatrix},
             {IDC_BANK_STRIP, kMatrix},          {IDC_STATUS_LINE, kLabel},
             {IDC_RADIO_NAME, kLabel},           {IDC_HOLD_LED, kLamp},
             {IDC_PRIORITY_MODE, kSlider},       {IDC_DATA_SKIP, kSlider}} +
    Range(IDC_TEXT_LINE_1, 3, kLabel) + Range(IDC_BANK_1, 5, kButton) +
    Range(IDC_DIGIT_0, 11, kButton) +
    All({IDC_KEY_SCAN, IDC_KEY_LOCK_OUT, IDC_KEY_11, IDC_KEY_12, IDC_KEY_RESET, IDC_KEY_MINI_BAR,
         IDC_KEY_SCAN_LIST, IDC_KEY_RECORD, IDC_ENTER_MHZ, IDC_MEMORY_STORE, IDC_MEMORY_RECALL},
        kButton) +
    All({IDC_HOLD_STATE_LAMP, IDC_TRUNK_LAMP, IDC_ID_HOLD_LAMP, IDC_SEARCH_LAMP, IDC_PRIORITY_LAMP,
         IDC_ACTIVE_LAMP},
        kLamp);

// Shared by the TrunkTracker, BC780 and BC898T forms. It adds to kTrunk the kind lamps, ids
// IDC_BANK_1 + 5 to + 9, five trunk VFO buttons, and extra keys and lamps, several of which the
// BC895, BC2052 and BCT8 entries require to be absent.
const Bindings kTrunkBase = kTrunk + kKindLamps + Range(IDC_BANK_1 + 5, 5, kButton) +
                            Range(IDC_TRUNK_VFO_1, 5, kButton) +
                            Bindings{{IDC_SIGNAL_BAR, "TiLedBar"},
                                     {IDC_CHANNEL_TAG, kLabel},
                                     {IDC_TONE_CONTROL, kSlider},
                                     {IDC_SHOW_IN_SCAN_LIST, kButton}} +
                            All({IDC_KEY_SEARCH, IDC_KEY_SERVICE, IDC_KEY_HOLD, IDC_KEY_TRUNK,
                                 IDC_KEY_LIMIT, IDC_KEY_WEATHER, IDC_KEY_ATTENUATOR},
                                kButton) +
                            All({IDC_DIGITAL_LAMP, IDC_ICALL_LAMP, IDC_EMERGENCY_LAMP}, kLamp);

// What one form must hold, checked by CheckForm.
struct FormExpectation {
    UINT form;
    // Exact size of the form's control list, counting the IDC_STATIC labels that the id checks
    // skip.
    std::size_t controls;
    // Ids that must be present with these kinds; other controls may exist as long as the count
    // holds.
    Bindings present;
    // Ids the form must not use, which tells apart forms that share a binding list.
    std::vector<UINT> absent{};
};

// Each receiver panel names its volume and squelch knobs, and the generic one its six tone lamps.
const std::vector<FormExpectation>& Expectations() {
    // Built once on the first call. The first test also requires one entry per dialog in the
    // library, so adding a form there needs an entry here. Entries with an empty binding list are
    // still checked for their count, their bounds and their unique ids.
    static const std::vector<FormExpectation> expectations{
        {IDD_RADIO_VIEW, 59, kReceiver + All({IDC_KIND_PL, IDC_KIND_ED}, "TiLedRound")},
        {IDD_BLAND_VIEW, 30, kReceiver},
        {IDD_OPTOCOM_VIEW, 50,
         kReceiver + kKindLamps +
             Bindings{{IDC_MODE_SWITCH, kSlider},
                      {IDC_DECODER_SWITCH, kSlider},
                      {IDC_DECODER_DISPLAY, kSegments},
                      {IDC_DECODER_TEXT, kLabel},
                      {IDC_TRUNK_LAMP, kLamp},
                      {IDC_ID_HOLD_LAMP, kLamp}}},
        {IDD_PCR1000_VIEW, 72, kWideBand + Bindings{{IDC_STATUS_LAMP, kLamp}}},
        {IDD_PCR1500_VIEW, 71, kWideBand, {IDC_STATUS_LAMP}},
        {IDD_R8500_VIEW, 60, kR8500},
        {IDD_R75_VIEW, 60, kR8500},
        {IDD_R9000_VIEW, 59,
         kReceiver + All({IDC_MODE_SWITCH, IDC_ATTENUATOR_SWITCH, IDC_FILTER_SWITCH}, kSlider)},
        {IDD_R7100_VIEW, 48,
         kReceiver + Bindings{{IDC_MODE_SWITCH, kSlider}, {IDC_ATTENUATOR_SWITCH, kButton}}},
        {IDD_R20_VIEW, 48, kReceiver + Bindings{{IDC_MODE_SWITCH, kSlider}}},
        {IDD_R10_VIEW, 48, kReceiver + Bindings{{IDC_MODE_SWITCH, kSlider}}},
        {IDD_OPTOSCAN_VIEW, 38,
         kReceiver + Bindings{{IDC_MODE_SWITCH, kSlider},
                              {IDC_DECODER_DISPLAY, kSegments},
                              {IDC_DECODER_TEXT, kLabel},
                              {IDC_KIND_PL, kLamp},
                              {IDC_KIND_DPL, kLamp}}},
        {IDD_PCR100_VIEW, 52,
         kReceiver + All({IDC_MODE_SWITCH, IDC_FILTER_SWITCH}, kSlider) +
             All({IDC_ATTENUATOR, IDC_NOISE_BLANKER}, "TiSwitchRocker")},
        {IDD_NRD535_VIEW, 65,
         kReceiver +
             All({IDC_MODE_SWITCH, IDC_AGC, IDC_ATTENUATOR, IDC_AUX_SWITCH, IDC_NB_SWITCH,
                  IDC_FILTER_SWITCH},
                 kSlider) +
             Bindings{{IDC_FILTER_2_KNOB, kKnob}}},
        {IDD_TRUNKTRACKER_VIEW,
         116,
         kTrunkBase + All({IDC_KEY_RESUME}, kButton),
         {IDC_KEY_MANUAL, IDC_BANK_STRIP_2}},
        {IDD_BC780_VIEW, 116, kTrunkBase + All({IDC_KEY_MANUAL}, kButton), {IDC_KEY_RESUME}},
        {IDD_BC898T_VIEW,
         116,
         kTrunkBase + All({IDC_KEY_RESUME}, kButton),
         {IDC_KEY_MANUAL, IDC_BANK_STRIP_2}},
        // The model panels carry every control of the whole panel: the memory "RCL" beside "STO",
        // and on the BCT8 the matrix captions and the group boxes.
        {IDD_BC895_VIEW,
         102,
         kTrunk + Range(IDC_BANK_1 + 5, 5, kButton) +
             All({IDC_KIND_PL, IDC_KIND_M1, IDC_KIND_M2, IDC_KIND_ED}, kLamp) +
             All({IDC_KEY_MANUAL, IDC_KEY_HOLD}, kButton),
         {IDC_KEY_SEARCH, IDC_KEY_SERVICE, IDC_KEY_TRUNK, IDC_KEY_RESUME, IDC_KEY_ATTENUATOR,
          IDC_TRUNK_VFO_1, IDC_DIGITAL_LAMP, IDC_ICALL_LAMP, IDC_EMERGENCY_LAMP, IDC_KIND_DPL}},
        {IDD_BC2052_VIEW,
         106,
         kTrunk + Range(IDC_BANK_1 + 5, 15, kButton) +
             Bindings{{IDC_BANK_STRIP_2, kMatrix}, {IDC_KEY_MANUAL, kButton}},
         {IDC_SIGNAL_BAR, IDC_TONE_CONTROL, IDC_KEY_RESUME, IDC_KEY_LIMIT, IDC_KEY_WEATHER,
          IDC_KEY_ATTENUATOR, IDC_SHOW_IN_SCAN_LIST, IDC_TRUNK_VFO_1, IDC_KIND_PL}},
        {IDD_BCT8_VIEW,
         104,
         kTrunk + All({IDC_KIND_LTR, IDC_KIND_M1, IDC_KIND_M2, IDC_KIND_ED}, kLamp) +
             All({IDC_KEY_DELAY, IDC_KEY_HOME_ROAM, IDC_KEY_MUTE}, kButton) +
             All({IDC_HIGHWAY_LAMP, IDC_PRIVATE_LAMP, IDC_MUTE_LAMP, IDC_ALERT_LAMP}, kLamp) +
             Bindings{{IDC_STATE_LIST, "ComboBox"}, {IDC_PATROL_BANKS, kSlider}},
         {IDC_BANK_1 + 5, IDC_SIGNAL_BAR, IDC_TONE_CONTROL, IDC_KEY_HOLD, IDC_KEY_RESUME,
          IDC_KEY_LIMIT, IDC_KEY_ATTENUATOR, IDC_SHOW_IN_SCAN_LIST, IDC_TRUNK_VFO_1,
          IDC_DIGITAL_LAMP, IDC_KIND_PL}},
        {IDD_AUDIO_PLAYER, 63,
         kKindLamps + Range(IDC_TEXT_LINE_1, 3, kLabel) +
             All({IDC_AUDIO_STOP, IDC_AUDIO_PAUSE, IDC_AUDIO_PLAY, IDC_AUDIO_REWIND, IDC_AUDIO_BACK,
                  IDC_AUDIO_FORWARD, IDC_AUDIO_END, IDC_AUDIO_MUTE, IDC_AUDIO_FILE,
                  IDC_AUDIO_SETTINGS, IDC_AUDIO_SPEAKERS},
                 kButton) +
             Bindings{{IDC_AUDIO_FREQUENCY, kSegments},
                      {IDC_AUDIO_ID, kSegments},
                      {IDC_AUDIO_CLOCK, "TiSevenSegmentClock"},
                      {IDC_AUDIO_YEAR, "TiSevenSegmentInteger"},
                      {IDC_AUDIO_MONTH, "TiSevenSegmentInteger"},
                      {IDC_AUDIO_DAY, "TiSevenSegmentInteger"},
                      {IDC_AUDIO_INDEX, "TiSevenSegmentInteger"},
                      {IDC_AUDIO_POSITION, "TiSevenSegmentInteger"},
                      {IDC_AUDIO_RADIO_NAME, kLabel},
                      {IDC_AUDIO_FILE_NAME, kLabel},
                      {IDC_VOLUME_KNOB, kKnob},
                      {IDC_SIGNAL_BAR, "TiLedBar"},
                      {IDC_VU_BAR, "TiLedBar"},
                      {IDC_PLAYBACK_AUTO_LEVEL, kSlider},
                      {IDC_CATALOG_SCOPE, "ComboBox"},
                      {IDC_CATALOG_SORT, "ComboBox"},
                      {IDC_PLAYER_SPEAKER, "ComboBox"},
                      {IDC_CATALOG_GROUP_HEADERS, kButton},
                      {IDC_CATALOG_FROM, "SysDateTimePick32"},
                      {IDC_CATALOG_TO, "SysDateTimePick32"},
                      {IDC_CATALOG_SEARCH, kEdit}}},
        {IDD_CUSTOMIZE_TOOLS, 8,
         Bindings{{IDC_TOOLS_LIST, "ListBox"}} +
             All({IDC_TOOLS_COMMAND, IDC_TOOLS_ARGUMENTS, IDC_TOOLS_DIRECTORY}, kEdit) +
             All({IDC_TOOLS_COMMAND_LABEL, IDC_TOOLS_ARGUMENTS_LABEL, IDC_TOOLS_DIRECTORY_LABEL},
                 "Static")},
        {IDD_SPARE_RECEIVER_1, 42, {}},
        {IDD_SPARE_RECEIVER_COMBOS, 68,
         All({IDC_DEEMPHASIS, IDC_HIGH_PASS, IDC_LOW_PASS, IDC_AGC_SPEED, IDC_CW_PITCH},
             "ComboBox")},
        {IDD_SPARE_RECEIVER_2, 29, {}},
        {IDD_SPARE_RECEIVER_3, 50, {}},
        {IDD_SPARE_BAND_SCOPE, 21, {}},
        {IDD_SPARE_GPS_PANEL, 82, {}},
        {IDD_SPARE_TRUNK_1, 62, {}},
        {IDD_SPARE_TRUNK_2, 63, {}},
        {IDD_SPARE_TRUNK_3, 62, {}},
        {IDD_SPARE_TRUNK_4, 62, {}},
        {IDD_SPARE_RECEIVER_4, 70, {}},
        {IDD_SPARE_RECEIVER_5, 58, {}},
    };
    return expectations;
}

// The window class a template control makes.
std::string KindOf(const hb::afx::DialogControl& control) {
    // A control named by a plain window class is reported as it stands. One named by a class id is
    // resolved through the instrument kind table.
    if (!hb::afx::IsClassId(control.className)) {
        return control.className;
    }
    const auto* kind = hb::instruments::FindKindByClassId(control.className);
    // An id with no kind becomes a text that matches no expected kind, so the mismatch message
    // shows the raw id.
    return kind ? kind->className : "unknown class id " + control.className;
}

// The form carries its controls inside itself, each id once, and what its window binds with the
// control kind the window drives.
void CheckForm(const FormExpectation& expected) {
    // The trace tags every failure below with the form's numeric id.
    SCOPED_TRACE("form " + std::to_string(expected.form));
    const hb::afx::DialogTemplate* form = hb::afx::FindDialogTemplate(expected.form);
    // ASSERT returns from CheckForm only, so a missing form stops its own checks and the caller's
    // loop goes on with the next one.
    ASSERT_NE(form, nullptr);
    // The count is checked apart from the bindings, so a stray or lost control fails even when
    // every expected id is still there.
    EXPECT_EQ(form->controls.size(), expected.controls);

    std::map<UINT, std::string> kinds;
    for (const hb::afx::DialogControl& control : form->controls) {
        // Each control must start at or past the form's left and top edges and end by its right
        // edge, in template units.
        EXPECT_GE(control.x, 0) << control.id;
        EXPECT_GE(control.y, 0) << control.id;
        EXPECT_LE(control.x + control.cx, form->cx) << control.id;
        // A drop-down list's height is that of its open list, which may open past the form.
        const bool dropDown = KindOf(control) == "ComboBox";
        // A ComboBox counts as one unit high, so only its top must lie inside the form. At y = 100
        // with cy = 80 in a form 120 high it passes, since 101 <= 120, while an edit control there
        // would fail on 180.
        EXPECT_LE(control.y + (dropDown ? 1 : control.cy), form->cy) << control.id;
        // IDC_STATIC is shared by plain labels, so it is left out of both the uniqueness check and
        // the map. A binding for it would always be reported missing.
        if (control.id != IDC_STATIC) {
            // emplace fails on an id already in the map, which flags the second control that
            // carries it.
            EXPECT_TRUE(kinds.emplace(control.id, KindOf(control)).second)
                << "id " << control.id << " twice";
        }
    }
    for (const Binding& binding : expected.present) {
        const auto it = kinds.find(binding.id);
        // A missing id ends this form's checks, skipping its remaining bindings and its absent
        // list.
        ASSERT_NE(it, kinds.end()) << "missing " << binding.id;
        EXPECT_EQ(it->second, binding.kind) << "control " << binding.id;
    }
    for (UINT id : expected.absent) {
        // Only non-static ids are in the map, so an absent id must not be on any labelled or bound
        // control.
        EXPECT_EQ(kinds.count(id), 0u) << "unexpected " << id;
    }
}

class FormConsistencyTest : public hb::testkit::PlatformTest {
protected:
    // The resource library is loaded for each test and freed when the fixture is destroyed. A
    // failed load leaves library null, which the tests that read it assert on first.
    FormConsistencyTest() : library(AfxLoadLibrary("Pellam.DLL")) {}
    ~FormConsistencyTest() override { AfxFreeLibrary(library); }

    HMODULE library;
};

TEST_F(FormConsistencyTest, EveryFormCarriesWhatItsWindowBindsAndNothingClashes) {
    ASSERT_TRUE(library);
    // The dialog table of the loaded module, holding one template per form.
    const auto& forms = hb::afx::ResourceModuleOf(library)->Tables().dialogs;
    // Equal sizes keep the list complete: a form the library gains or loses without a matching
    // entry fails here.
    EXPECT_EQ(forms.size(), Expectations().size());
    for (const FormExpectation& expected : Expectations()) {
        CheckForm(expected);
    }
}

TEST_F(FormConsistencyTest, TheProgramsAudioFormsCarryWhatTheirWindowsBind) {
    // The audio rack, recorder and mixer forms are looked up in the program's own tables, made
    // current here, not in the loaded library.
    UseProgramResources(ProgramResourceTables());
    // Transport buttons common to the rack and the recorder.
    const Bindings transport =
        All({IDC_AUDIO_STOP, IDC_AUDIO_PAUSE, IDC_AUDIO_PLAY, IDC_AUDIO_REWIND, IDC_AUDIO_FORWARD,
             IDC_AUDIO_BACK, IDC_AUDIO_END},
            kButton);
    // Controls both the rack and the recorder must carry; each adds its own on top.
    const Bindings shared =
        transport +
        Bindings{{IDC_AUDIO_FILE_NAME, kLabel},    {IDC_AUDIO_CLOCK, kClock},
                 {IDC_AUDIO_FREQUENCY, kSegments}, {IDC_AUDIO_ID, kSegments},
                 {IDC_AUDIO_STATE_LAMP, kLamp},    {IDC_SIGNAL_BAR, kBar},
                 {IDC_AUDIO_MODE, kSlider},        {IDC_AUDIO_KIND_LAMP, kLamp},
                 {IDC_AUDIO_MESSAGE, "Static"},    {IDC_AUDIO_POSITION_SLIDER, "TiSlider"},
                 {IDC_AUDIO_INDICATOR, kLamp},     {IDC_VU_BAR, kBar},
                 {IDC_AUDIO_RADIO_NAME, kLabel},   {IDC_VOLUME_KNOB, kKnob},
                 {IDC_INVERT_FREQUENCY, kKnob},    {IDC_INVERT_MODE, kSlider}} +
        All({IDC_AUDIO_INDEX, IDC_AUDIO_POSITION, IDC_AUDIO_DAY, IDC_AUDIO_YEAR, IDC_AUDIO_MONTH},
            kInteger) +
        All({IDC_AUDIO_FILE, IDC_AUDIO_AUTO_FILE, IDC_AUDIO_SETTINGS}, kButton);
    // The rack takes its skip, mute and chain controls as LED switches, while the recorder has the
    // same three ids as plain buttons.
    CheckForm({IDD_AUDIO_RACK, 44,
               shared + All({IDC_AUDIO_SKIP, IDC_AUDIO_MUTE, IDC_AUDIO_CHAIN}, "TiSwitchLed") +
                   All({IDC_AUDIO_ERASE, IDC_AUDIO_ZEROIZE}, kButton)});
    CheckForm(
        {IDD_AUDIO_RECORDER, 77,
         shared +
             All({IDC_AUDIO_COMMAND, IDC_AUDIO_SKIP, IDC_AUDIO_MUTE, IDC_AUDIO_CHAIN,
                  IDI_AUDIO_MUTE_PEERS, IDI_AUDIO_NO_ACTION, IDC_AUDIO_SPEAKERS,
                  IDC_AUDIO_RECORDING_MIXER, IDC_AUDIO_EXPLORE, IDC_AUDIO_SPARE,
                  IDC_AUDIO_PRESET_ADD, IDC_AUDIO_PRESET_REMOVE},
                 kButton) +
             All({IDC_AUDIO_KIND_PL, IDC_AUDIO_KIND_DPL, IDC_AUDIO_KIND_LTR, IDC_AUDIO_KIND_TYPE1,
                  IDC_AUDIO_KIND_TYPE2, IDC_AUDIO_KIND_EDACS, IDC_AUDIO_LIVE_LAMP},
                 kLamp) +
             All({IDC_AUDIO_FILE_TITLE, IDC_AUDIO_FREQUENCY_TEXT, IDC_AUDIO_ID_TEXT,
                  IDC_AUDIO_NAME_1, IDC_AUDIO_NAME_2, IDC_AUDIO_NAME_3},
                 kLabel) +
             All({IDC_AUDIO_MANUAL_LEVEL, IDC_AUDIO_RECORD_AUTO_LEVEL, IDC_PLAYBACK_AUTO_LEVEL},
                 kSlider) +
             Bindings{{IDC_AUDIO_ELAPSED, kClock},
                      {IDC_AUDIO_VU_RIGHT, kBar},
                      {IDC_AUDIO_LEVEL_GAUGE, "TiLinearGauge"},
                      {IDC_AUDIO_INPUT_LEVEL, kKnob},
                      {IDC_AUDIO_PRESET_SPIN, kSpin}}});
    // Each of the ten mixer rows takes its ids as a per-kind base plus the row number, so row 3's
    // knob is IDC_MIXER_KNOB + 3.
    Bindings rows{{IDC_MIXER_PICTURE, "Static"}, {IDC_MIXER_HEADING, kLabel}};
    for (UINT row = 0; row < 10; ++row) {
        rows = rows + Bindings{{IDC_MIXER_FRAME + row, kButton},
                               {IDC_MIXER_KNOB + row, kKnob},
                               {IDC_MIXER_LEVEL + row, kBar},
                               {IDC_MIXER_MUTE + row, kButton},
                               {IDC_MIXER_SHOW + row, kButton},
                               {IDC_MIXER_CAPTION + row, "Static"},
                               {IDC_MIXER_SPEAKER + row, "TiSlider"},
                               {IDC_MIXER_WAVE + row, "TiSlider"},
                               {IDC_MIXER_SPEAKER_LABEL + row, "Static"},
                               {IDC_MIXER_WAVE_LABEL + row, "Static"},
                               {IDC_MIXER_OUTPUT + row, "ComboBox"}};
    }
    // Ten rows of eleven controls plus the picture and heading make 112 bindings, the same as the
    // form's control count.
    CheckForm({IDD_MIXER, 112, rows});
}

TEST_F(FormConsistencyTest, FormsThatWindowsCreateAreChildPanelsAndThePageIsAPlainPropertyPage) {
    ASSERT_TRUE(library);
    for (const hb::afx::DialogTemplate& form :
         hb::afx::ResourceModuleOf(library)->Tables().dialogs) {
        // Each form in the library must have the child style and must not have WS_POPUP.
        EXPECT_TRUE(form.style & WS_CHILD) << form.id;
        EXPECT_FALSE(form.style & WS_POPUP) << form.id;
    }
    // The tools page is found through FindDialogTemplate and checked by its caption and style.
    const auto* page = hb::afx::FindDialogTemplate(IDD_CUSTOMIZE_TOOLS);
    EXPECT_EQ(page->caption, "Tools");
    // Masking keeps both bits, so the page must both have a caption and start disabled; either bit
    // alone fails.
    EXPECT_EQ(page->style & (WS_CAPTION | WS_DISABLED), WS_CAPTION | WS_DISABLED);
}

} // namespace
