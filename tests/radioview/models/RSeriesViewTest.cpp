/*
 * Tests the receiver model panels: each is opened by its class name through the ModelViewTest
 * fixture, its controls are driven with Slide and Click, and the result is read back from the
 * active VFO record through Active. In the other direction, Show feeds a mode code in and the test
 * reads the mode switch's position back. kModeTables gives, for each model, the mode code that
 * each switch position stands for. ModeSwitchOf reaches that switch through the base CRadioView by
 * its control id. Where a test opens more than one panel, it closes each earlier one with
 * CloseWindow first.
 */
#include "radioview/BlandView.h"
#include "radioview/models/ModeSwitchView.h"
#include "radioview/models/R7100View.h"
#include "radioview/models/R8500View.h"
#include "radioview/models/R9000View.h"
#include "tests/radioview/models/ModelViewTest.h"

#include <vector>

namespace hb::app::test {
namespace {

// For each model, the mode code behind each switch position: codes[p] is what position p stores,
// so the vector's size is also the switch's position count.
struct ModeTable {
    const char* className;
    std::vector<std::uint8_t> codes;
};

// Codes are listed in switch order, not sorted, and CR10View, CR20View and CR75View share one
// table. Each code appears once per model, so the reverse check through Show has a single position
// to land on.
const ModeTable kModeTables[] = {
    {"CR8500View", {0, 11, 2, 1, 12, 14, 5, 15, 3, 4}},
    {"CR9000View", {0, 2, 1, 5, 6, 3, 4}},
    {"CR7100View", {0, 11, 2, 1, 14, 3, 4}},
    {"CR10View", {0, 2, 1, 3, 4, 5}},
    {"CR20View", {0, 2, 1, 3, 4, 5}},
    {"CR75View", {0, 2, 1, 3, 4, 5}},
};

// Reaches the mode slider through the base class by its control id, so the tables need no model
// types. The panel must carry IDC_MODE_SWITCH as a CiSwitchSliderX.
CiSwitchSliderX& ModeSwitchOf(CRadioView& panel) {
    return static_cast<CiSwitchSliderX&>(*panel.GetDlgItem(IDC_MODE_SWITCH));
}

using RSeriesViewTest = ModelViewTest;

// Opening a model by name must create that runtime class and leave VFO 0 at 162,550,000. Closing
// the window writes the record, so the stored VFO0 blob is exactly one parm in size.
TEST_F(RSeriesViewTest, EachModelIsMadeByNameBindsItsSwitchesStartsTheRadioAndSavesItsVfos) {
    const char* names[] = {"CBlandView", "CR8500View", "CR9000View", "CR7100View",
                           "CR10View",   "CR20View",   "CR75View",   "CNRD535View"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        CRadioView* panel = OpenModel<CRadioView>(name);
        ASSERT_NE(panel, nullptr);
        EXPECT_STREQ(panel->GetRuntimeClass()->m_lpszClassName, name);
        EXPECT_EQ(panel->m_vfos.Record(0).get(parm::kFrequency), 162'550'000u);
        CloseWindow();
        EXPECT_EQ(Binary("VFO0").size(), sizeof(parm));
    }
    auto* r8500 = OpenModel<CR8500View>("CR8500View");
    ASSERT_NE(r8500, nullptr);
    // A non-null m_hWnd shows that opening the panel bound each member control to its form
    // control.
    for (CWnd* control : std::initializer_list<CWnd*>{
             &r8500->m_modeSwitch, &r8500->m_attenuatorSwitch, &r8500->m_apfKnob,
             &r8500->m_apfButton, &r8500->m_noiseBlankerButton, &r8500->m_agcButton}) {
        EXPECT_NE(control->m_hWnd, nullptr);
    }
    CloseWindow();
    auto* r9000 = OpenModel<CR9000View>("CR9000View");
    ASSERT_NE(r9000, nullptr);
    EXPECT_NE(r9000->m_filterSwitch.m_hWnd, nullptr);
    EXPECT_NE(r9000->m_attenuatorSwitch.m_hWnd, nullptr);
}

TEST_F(RSeriesViewTest, EveryModeSwitchPositionGivesItsCodeAndTheCodeShowsItBack) {
    for (const auto& [name, codes] : kModeTables) {
        SCOPED_TRACE(name);
        CRadioView* panel = OpenModel<CRadioView>(name);
        ASSERT_NE(panel, nullptr);
        CiSwitchSliderX& modeSwitch = ModeSwitchOf(*panel);
        // The switch's position count must match the table, so a position added to the form
        // without a code fails here.
        EXPECT_EQ(modeSwitch.GetPositionCount(), static_cast<long>(codes.size()));
        // A freshly opened panel is not in manual mode, and any slide of the mode switch puts it
        // there.
        EXPECT_FALSE(panel->IsManualMode());
        // Walking from the last position down means each slide lands on a position other than the
        // previous one. For CR8500View that is positions 9 to 0, storing 4, 3, 15 and so on down
        // to 0.
        for (long position = static_cast<long>(codes.size()) - 1; position >= 0; --position) {
            Slide(modeSwitch, position);
            EXPECT_TRUE(panel->IsManualMode());
            EXPECT_EQ(Active(*panel).get(parm::kMode), codes[static_cast<std::size_t>(position)])
                << position;
        }
        // In the reverse direction, showing a stored code moves the switch to the position the
        // table lists it at; for example, code 14 on CR7100View goes to position 4.
        for (std::size_t position = 0; position < codes.size(); ++position) {
            Show(*panel, codes[position]);
            EXPECT_EQ(modeSwitch.GetPosition(), static_cast<long>(position))
                << int{codes[position]};
        }
        // Only the low four bits of a stored code choose the position.
        Show(*panel, 0x13);
        // 0x13 & 0x0F is 3, so the switch must sit where the table holds 3: position 8 on
        // CR8500View and position 3 on CR10View.
        EXPECT_EQ(codes[static_cast<std::size_t>(modeSwitch.GetPosition())], 3);
        CloseWindow();
    }
}

TEST_F(RSeriesViewTest, ACodeTheModelLacksShowsTheNearestPosition) {
    auto* panel = OpenModel<CModeSwitchView>("CR10View");
    ASSERT_NE(panel, nullptr);
    // CR10View has only the codes 0 to 5, so 9 is not among them; it lands on position 5, whose
    // code is 5.
    Show(*panel, 9);
    EXPECT_EQ(panel->m_modeSwitch.GetPosition(), 5);
    // 0xFF keeps 15 in its low four bits, which is also absent on this model, and it again lands
    // on position 5, the table's largest code.
    Show(*panel, 0xFF);
    EXPECT_EQ(panel->m_modeSwitch.GetPosition(), 5);
}

TEST_F(RSeriesViewTest, TheR8500PeakFilterTakesTheKnobsLevelAndOffDisablesTheKnob) {
    auto* panel = OpenModel<CR8500View>("CR8500View");
    ASSERT_NE(panel, nullptr);
    // 77.4 on the knob stores as 77 once the filter is switched on. Switching off stores 0 and
    // disables the knob.
    panel->m_apfKnob.SetPosition(77.4);
    Click(*panel, panel->m_apfButton);
    EXPECT_TRUE(panel->m_apfButton.GetChecked());
    EXPECT_EQ(Active(*panel).get(parm::kControlWord72), 77u);
    EXPECT_TRUE(panel->m_apfKnob.IsWindowEnabled());
    Click(*panel, panel->m_apfButton);
    EXPECT_FALSE(panel->m_apfButton.GetChecked());
    EXPECT_EQ(Active(*panel).get(parm::kControlWord72), 0u);
    EXPECT_FALSE(panel->m_apfKnob.IsWindowEnabled());

    // The noise blanker and AGC buttons each set a one-bit field of the active record, and the
    // attenuator slider stores its position unchanged.
    Click(*panel, panel->m_noiseBlankerButton);
    Click(*panel, panel->m_agcButton);
    EXPECT_EQ(Active(*panel).get(parm::kVoiceInversionOn), 1u);
    EXPECT_EQ(Active(*panel).get(parm::kSwitch92), 1u);
    EXPECT_TRUE(panel->m_agcButton.GetChecked());
    Slide(panel->m_attenuatorSwitch, 3);
    EXPECT_EQ(Active(*panel).get(parm::kSwitch96), 3u);
}

TEST_F(RSeriesViewTest, TheR8500KeepsItsSwitchesAndBfoOnlyInTheSidebandAndCwModes) {
    // Opened with kHf. NormaliseParm edits the record in place and also enables or disables the
    // BFO knob according to the record's mode.
    auto* panel = OpenModel<CR8500View>("CR8500View", kHf);
    ASSERT_NE(panel, nullptr);
    parm record;
    record.set(parm::kSwitch92, std::uint8_t{1});
    record.set(parm::kVoiceInversionOn, std::uint8_t{1});
    record.set(parm::kIfShift, std::int16_t{40});
    record.set(parm::kMode, std::uint8_t{3});
    // Under mode 3 nothing changes, so the copy must equal the record field for field.
    parm kept = record;
    panel->NormaliseParm(&kept);
    EXPECT_EQ(kept, record);
    EXPECT_TRUE(panel->m_bfoKnob.IsWindowEnabled());

    // Under mode 12 only the IF shift is cleared: kSwitch92 stays set and the BFO knob is
    // disabled.
    record.set(parm::kMode, std::uint8_t{12});
    parm narrow = record;
    panel->NormaliseParm(&narrow);
    EXPECT_EQ(narrow.get(parm::kIfShift), 0);
    EXPECT_EQ(narrow.get(parm::kSwitch92), 1u);
    EXPECT_FALSE(panel->m_bfoKnob.IsWindowEnabled());

    // Under mode 0 all three fields are cleared.
    record.set(parm::kMode, std::uint8_t{0});
    panel->NormaliseParm(&record);
    EXPECT_EQ(record.get(parm::kSwitch92), 0u);
    EXPECT_EQ(record.get(parm::kVoiceInversionOn), 0u);
    EXPECT_EQ(record.get(parm::kIfShift), 0);
}

TEST_F(RSeriesViewTest, TheR7100AttenuatorAndTheR9000FilterAndAttenuatorSetTheActiveVfo) {
    auto* r7100 = OpenModel<CR7100View>("CR7100View");
    ASSERT_NE(r7100, nullptr);
    // Each click toggles both the button and the active record's kSwitch96 between 1 and 0.
    Click(*r7100, r7100->m_attenuatorButton);
    EXPECT_EQ(Active(*r7100).get(parm::kSwitch96), 1u);
    EXPECT_TRUE(r7100->m_attenuatorButton.GetChecked());
    Click(*r7100, r7100->m_attenuatorButton);
    EXPECT_EQ(Active(*r7100).get(parm::kSwitch96), 0u);
    CloseWindow();

    auto* r9000 = OpenModel<CR9000View>("CR9000View");
    ASSERT_NE(r9000, nullptr);
    // Slider positions are stored unchanged: filter position 2 gives filter 2, and attenuator
    // position 3 gives 3.
    Slide(r9000->m_filterSwitch, 2);
    Slide(r9000->m_attenuatorSwitch, 3);
    EXPECT_EQ(Active(*r9000).get(parm::kFilter), 2u);
    EXPECT_EQ(Active(*r9000).get(parm::kSwitch96), 3u);

    // The panel gives its filter switch three positions; a switch with more (a form of another
    // layout) still names one of the radio's three filters.
    r9000->m_filterSwitch.SetPositionCount(6);
    // On six positions, position 4 stores filter 1 and position 3 stores filter 0.
    Slide(r9000->m_filterSwitch, 4);
    EXPECT_EQ(Active(*r9000).get(parm::kFilter), 1u);
    Slide(r9000->m_filterSwitch, 3);
    EXPECT_EQ(Active(*r9000).get(parm::kFilter), 0u);
}

} // namespace
} // namespace hb::app::test
