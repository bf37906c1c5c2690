// The receivers whose panel has the mode switch as its only own control: each opens under its own
// class name on its own form, and its switch shows and gives the modes of its positions.
#include "radioview/models/ModeSwitchView.h"

#include "resources/ResourceIds.h"
#include "tests/radioview/models/ModelViewTest.h"

#include <array>
#include <ostream>
#include <string>

namespace hb::app::test {
namespace {

struct ModelCase {
    const char* className;
    UINT form;
    // What the form has beside the mode switch: the R8500's peak filter knob, the R7100's
    // attenuator button or the R8500's attenuator switch.
    bool peakFilterKnob;
    bool attenuator;
    std::array<const char*, 6> captions;
    std::array<std::uint8_t, 6> codes;
};

void PrintTo(const ModelCase& model, std::ostream* os) {
    *os << model.className;
}

constexpr std::array<const char*, 6> kCaptions = {"FM", "FM-W", "AM", "USB", "LSB", "CW"};
constexpr std::array<std::uint8_t, 6> kCodes = {0, 2, 1, 3, 4, 5};

const ModelCase kModels[] = {
    {"CR10View", IDD_R10_VIEW, false, false, kCaptions, kCodes},
    {"CR20View", IDD_R20_VIEW, false, true, kCaptions, kCodes},
    {"CR75View", IDD_R75_VIEW, true, true, kCaptions, kCodes},
};

class ModeSwitchViewTest : public ModelViewTest, public ::testing::WithParamInterface<ModelCase> {
protected:
    CModeSwitchView* Open() { return OpenModel<CModeSwitchView>(GetParam().className); }
};

TEST_P(ModeSwitchViewTest, OpensUnderItsClassNameOnItsForm) {
    const ModelCase& model = GetParam();
    CModeSwitchView* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_STREQ(panel->GetRuntimeClass()->m_lpszClassName, model.className);
    EXPECT_EQ(panel->GetRuntimeClass()->m_pBaseClass, RUNTIME_CLASS(CRadioView));
    EXPECT_TRUE(panel->IsKindOf(RUNTIME_CLASS(CRadioView)));
    EXPECT_EQ(panel->GetTemplateId(), model.form);
    EXPECT_NE(panel->m_modeSwitch.m_hWnd, nullptr);
    EXPECT_EQ(panel->GetDlgItem(IDC_APF_KNOB) != nullptr, model.peakFilterKnob);
    EXPECT_EQ(panel->GetDlgItem(IDC_ATTENUATOR_SWITCH) != nullptr, model.attenuator);
}

TEST_P(ModeSwitchViewTest, EachPositionIsCaptionedWithTheModeItGivesAndShowsThatModeBack) {
    const ModelCase& model = GetParam();
    CModeSwitchView* panel = Open();
    ASSERT_NE(panel, nullptr);
    CiSwitchSliderX& modeSwitch = panel->m_modeSwitch;
    ASSERT_EQ(modeSwitch.GetPositionCount(), static_cast<long>(model.codes.size()));
    // From the far end, so that each position is a change.
    for (long position = modeSwitch.GetPositionCount() - 1; position >= 0; --position) {
        SCOPED_TRACE(position);
        const auto at = static_cast<std::size_t>(position);
        EXPECT_EQ(std::string(modeSwitch.GetPositionCaption(position).GetString()),
                  model.captions[at]);
        Slide(modeSwitch, position);
        EXPECT_TRUE(panel->IsManualMode());
        EXPECT_EQ(Active(*panel).get(parm::kMode), model.codes[at]);
    }
    for (std::size_t position = 0; position < model.codes.size(); ++position) {
        Show(*panel, model.codes[position]);
        EXPECT_EQ(modeSwitch.GetPosition(), static_cast<long>(position));
    }
}

INSTANTIATE_TEST_SUITE_P(Models, ModeSwitchViewTest, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<ModelCase>& info) {
                             return std::string(info.param.className);
                         });

} // namespace
} // namespace hb::app::test
