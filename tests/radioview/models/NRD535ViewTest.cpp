/*
 * Tests the NRD535 panel opened on the HF receiver type: its nine-position mode switch in both
 * directions, the front switches that each set a byte of the active record, the filter rules that
 * depend on the mode and enable or disable the second filter and BFO knobs, and the second filter
 * knob's scaled value stored in the record and the profile.
 */
#include "radioview/models/NRD535View.h"

#include "platform/tessary/model/Radio.h"
#include "rig/Rig.h"
#include "tests/radioview/models/ModelViewTest.h"

#include <cmath>

namespace hb::app::test {
namespace {

class NRD535ViewTest : public ModelViewTest {
protected:
    CNRD535View* panel = nullptr;

    // OpenModel starts the receiver type on its first call and fails on a second type, so each
    // test opens this one panel once, here.
    void SetUp() override {
        ModelViewTest::SetUp();
        panel = OpenModel<CNRD535View>("CNRD535View", kHf);
        ASSERT_NE(panel, nullptr);
    }
};

// codes[position] is the mode each switch position gives. The walk runs down from 8, so each slide
// is a change; Show then feeds the same mode back and the switch must return to the position that
// gave it.
TEST_F(NRD535ViewTest, TheModeSwitchRunsInTheReceiversOrderBothWays) {
    const std::uint8_t codes[] = {6, 5, 3, 4, 1, 0, 7, 8, 9};
    ASSERT_EQ(panel->m_modeSwitch.GetPositionCount(), 9);
    for (long position = 8; position >= 0; --position) {
        Slide(panel->m_modeSwitch, position);
        EXPECT_EQ(Active(*panel).get(parm::kMode), codes[position]);
        Show(*panel, codes[position]);
        EXPECT_EQ(panel->m_modeSwitch.GetPosition(), position);
    }
    EXPECT_TRUE(panel->IsManualMode());
}

// AGC sets kSwitch92, the attenuator kSwitch96, the aux switch kVoiceInversionOn and the noise
// blanker kSwitch95, each to the position it was slid to.
TEST_F(NRD535ViewTest, TheFrontSwitchesSetTheirBytesAndTheFilterNormalisesTheRecord) {
    Slide(panel->m_agcSwitch, 2);
    Slide(panel->m_attenuatorSwitch, 1);
    Slide(panel->m_auxSwitch, 2);
    Slide(panel->m_noiseBlankerSwitch, 1);
    const parm& record = Active(*panel);
    EXPECT_EQ(record.get(parm::kSwitch92), 2u);
    EXPECT_EQ(record.get(parm::kSwitch96), 1u);
    EXPECT_EQ(record.get(parm::kVoiceInversionOn), 2u);
    EXPECT_EQ(record.get(parm::kSwitch95), 1u);

    Show(*panel, 0);
    Slide(panel->m_filterSwitch, 3);
    // Mode 0 always runs on filter 2.
    EXPECT_EQ(Active(*panel).get(parm::kFilter), 2u);
    EXPECT_FALSE(panel->m_filter2Knob.IsWindowEnabled());
    EXPECT_FALSE(panel->m_bfoKnob.IsWindowEnabled());
    // In mode 5 filter position 3 is kept and both knobs enable; in mode 3 only the second filter
    // knob is enabled.
    Show(*panel, 5);
    Slide(panel->m_filterSwitch, 3);
    EXPECT_EQ(Active(*panel).get(parm::kFilter), 3u);
    EXPECT_TRUE(panel->m_filter2Knob.IsWindowEnabled());
    EXPECT_TRUE(panel->m_bfoKnob.IsWindowEnabled());
    Show(*panel, 3);
    EXPECT_TRUE(panel->m_filter2Knob.IsWindowEnabled());
    EXPECT_FALSE(panel->m_bfoKnob.IsWindowEnabled());
}

// ResetFilter2 reads the knob and stores the knob value times the radio's filter2 scale, rounded,
// as kBandwidth. A scale of 10 would turn 2.4 into 24. The same number is written to the profile
// under "Filter".
TEST_F(NRD535ViewTest, TheSecondFilterStoresTheScaledKnobValueAndSavesItAsFilter) {
    Show(*panel, 5);
    const float scale = panel->m_rig->m_radio->controls().filter2.scale;
    panel->m_filter2Knob.SetPosition(2.4);
    panel->ResetFilter2();
    const std::uint32_t stored = Active(*panel).get(parm::kBandwidth);
    EXPECT_EQ(stored, static_cast<std::uint32_t>(std::lround(2.4 * scale)));
    EXPECT_EQ(Profile("Filter"), static_cast<int>(stored));
}

} // namespace
} // namespace hb::app::test
