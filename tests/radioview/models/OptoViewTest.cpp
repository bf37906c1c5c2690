/*
 * Tests the Opto panels: COptoComView with its decoder switch and COptoScanView without one. Hit
 * builds an engine status whose current ID carries a kind, a value and a sub-kind, and the panel
 * decodes it into the decoder display's value and precision, one lit lamp and a decoder switch
 * position. Other tests check that the decoder switch sets the record's squelch kind, that in
 * manual mode the switch follows the shown record rather than the engine, that the mode switch and
 * ID-hold lamp track the engine only while it exists, and the DTMF line.
 */
#include "platform/engine/EngineSim.h"
#include "platform/records/DeviceStatus.h"
#include "platform/records/EngineStates.h"
#include "platform/records/EngineStatus.h"
#include "platform/tessary/model/Format.h"
#include "radioview/models/OptoComView.h"
#include "radioview/models/OptoScanView.h"
#include "tests/radioview/models/ModelViewTest.h"

#include <memory>
#include <utility>

namespace hb::app::test {
namespace {

using hb::engine::EngineSim;
using hb::radioview::OptoPanel;
using hb::records::EngineStatus;
using hb::records::UserId;

class OptoViewTest : public ModelViewTest {
protected:
    // The EDACS and Motorola format styles set by some tests are reset here, so that later tests
    // see the default display.
    void TearDown() override {
        hb::tessary::ResetFormatStyles();
        ModelViewTest::TearDown();
    }
    // The engine reports a hit whose ID is of the kind, sub-kind and value; by default it is
    // scanning and holds on the hit, so the panel is not tuned by hand.
    static void Hit(OptoPanel& panel, std::uint8_t kind, std::uint32_t value,
                    std::uint8_t subKind = 0,
                    std::uint8_t state = hb::records::kEngineOnChannelActive) {
        // Fresh status blocks per hit; the device status stays at its defaults. The sub-kind rides
        // in the ID's size-code field, and the default state is on-channel-active, so the panel
        // treats the hit as engine-driven rather than manual tuning.
        auto engine = std::make_unique<EngineStatus>();
        auto device = std::make_unique<hb::records::DeviceStatus>();
        UserId id;
        id.set(UserId::kKind, kind);
        id.set(UserId::kValue, value);
        id.set(UserId::kSizeCode, subKind);
        engine->set(EngineStatus::kCurrentId, id);
        engine->set(EngineStatus::kState, state);
        panel.UpdateStatusDisplay(engine->data(), device->data(), nullptr, nullptr);
    }
    // Lamps in the order PL, DPL, LTR, M1, M2, ED. A lamp whose window was never created reads as
    // unlit instead of being queried.
    static std::vector<bool> Lamps(OptoPanel& panel) {
        std::vector<bool> lit;
        for (CiLedRectangleX* lamp : {&panel.m_plLamp, &panel.m_dplLamp, &panel.m_ltrLamp,
                                      &panel.m_m1Lamp, &panel.m_m2Lamp, &panel.m_edLamp}) {
            lit.push_back(lamp->m_hWnd && lamp->GetActive());
        }
        return lit;
    }
};

// Kind 4 value 1035 shows 103.5 to one decimal with the PL lamp and switch position 0. Kind 5
// value 0x13 (19) shows 23, its octal digits. LTR packs area, home and group as area*100000 +
// home*1000 + group, so 1, 5, 17 give 105017.
TEST_F(OptoViewTest, EachKindShowsItsValueWithOnlyItsLampAndMovesTheDecoderSwitch) {
    auto* panel = OpenModel<OptoPanel>("COptoComView");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->m_decoderSwitch.m_hWnd, nullptr);
    Hit(*panel, 4, 1035);
    EXPECT_DOUBLE_EQ(panel->m_decoderDisplay.GetValue(), 103.5);
    EXPECT_EQ(panel->m_decoderDisplay.GetPrecision(), 1);
    EXPECT_EQ(Lamps(*panel), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(panel->m_decoderSwitch.GetPosition(), 0);

    Hit(*panel, 5, 0x13);
    EXPECT_DOUBLE_EQ(panel->m_decoderDisplay.GetValue(), 23);
    EXPECT_EQ(Lamps(*panel), (std::vector<bool>{false, true, false, false, false, false}));

    // LTR: area 1, home 5, group 17.
    Hit(*panel, 3, (1u << 13) | (5u << 8) | 17u);
    EXPECT_DOUBLE_EQ(panel->m_decoderDisplay.GetValue(), 105017);
    EXPECT_EQ(Lamps(*panel), (std::vector<bool>{false, false, true, false, false, false}));
    EXPECT_EQ(panel->m_decoderSwitch.GetPosition(), 1);

    Hit(*panel, 6, 1234);
    EXPECT_DOUBLE_EQ(panel->m_decoderDisplay.GetValue(), 1234);
    // With EDACS style 2, agency 3, fleet 5, subfleet 2 show as 3.052 to three decimals, with the
    // ED lamp and switch position 2. Kind 2 lights M2 at position 4, and kind 0 clears the display
    // and every lamp.
    format_edacs_style(2);
    // Agency 3, fleet 5, subfleet 2.
    Hit(*panel, 8, (3u << 7) | (5u << 3) | 2u);
    EXPECT_NEAR(panel->m_decoderDisplay.GetValue(), 3.052, 1e-9);
    EXPECT_EQ(panel->m_decoderDisplay.GetPrecision(), 3);
    EXPECT_EQ(Lamps(*panel), (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_EQ(panel->m_decoderSwitch.GetPosition(), 2);

    Hit(*panel, 2, 4000);
    EXPECT_EQ(Lamps(*panel), (std::vector<bool>{false, false, false, false, true, false}));
    EXPECT_EQ(panel->m_decoderSwitch.GetPosition(), 4);

    Hit(*panel, 0, 0);
    EXPECT_EQ(Lamps(*panel), std::vector<bool>(6, false));
    EXPECT_DOUBLE_EQ(panel->m_decoderDisplay.GetValue(), 0);
}

// Motorola sub-kind 1 splits the ID as block*1000 + fleet + subfleet/10, so block 2, fleet 5,
// subfleet 3 give 2005.3, with M1 and position 3. Only the low four bits of the size byte count:
// 0x1E acts as 14, and 0xFFFF then gives 0.15. Sub-kind 0 shows 0 but keeps M1 lit, and sub-kind
// 15 shows the raw ID. Under Motorola style 2, 0x4320 shows as 0x432 + 800000.
TEST_F(OptoViewTest, MotorolaSubKindsSplitTheIdWithoutFaultingOnTheEdges) {
    auto* panel = OpenModel<OptoPanel>("COptoComView");
    ASSERT_NE(panel, nullptr);
    // Sub-kind 1: block 2, fleet 5 of 128, subfleet 3 of 4.
    Hit(*panel, 1, (2u << 13) | (5u * 64) | (3u * 16), 1);
    EXPECT_NEAR(panel->m_decoderDisplay.GetValue(), 2005.3, 1e-9);
    EXPECT_EQ(Lamps(*panel), (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_EQ(panel->m_decoderSwitch.GetPosition(), 3);
    // Sub-kind 14 spans all eight blocks; the high bits of the size byte do not count.
    Hit(*panel, 1, 0xFFFF, 0x1E);
    EXPECT_NEAR(panel->m_decoderDisplay.GetValue(), 0 * 100 + 0 + 15 / 100.0, 1e-9);
    Hit(*panel, 1, 0x4321, 0);
    EXPECT_DOUBLE_EQ(panel->m_decoderDisplay.GetValue(), 0);
    EXPECT_TRUE(panel->m_m1Lamp.GetActive());
    Hit(*panel, 1, 0x4321, 15);
    EXPECT_DOUBLE_EQ(panel->m_decoderDisplay.GetValue(), 0x4321);
    format_motorola_style(2);
    Hit(*panel, 1, 0x4320, 15);
    EXPECT_DOUBLE_EQ(panel->m_decoderDisplay.GetValue(), 0x432 + 800000);
}

// Decoder positions 4 down to 0 give squelch kinds 4, 3, 6, 1 and 2. Once the mode switch puts the
// panel in manual mode, paused hits no longer move the decoder switch, but the LTR lamp still
// lights for an LTR hit.
TEST_F(OptoViewTest, TheDecoderSwitchSetsTheKindAndStaysPutInManualMode) {
    auto* panel = OpenModel<OptoPanel>("COptoComView");
    ASSERT_NE(panel, nullptr);
    const std::uint8_t kinds[] = {4, 3, 6, 1, 2};
    for (long position = 4; position >= 0; --position) {
        Slide(panel->m_decoderSwitch, position);
        EXPECT_EQ(Active(*panel).get(parm::Channel::kSquelchKind), kinds[position]);
    }
    Slide(panel->m_modeSwitch, 1);
    ASSERT_TRUE(panel->IsManualMode());
    EXPECT_EQ(Active(*panel).get(parm::kMode), 2u);
    Hit(*panel, 4, 1000, 0, hb::records::kEnginePaused);
    EXPECT_EQ(panel->m_decoderSwitch.GetPosition(), 0);
    Hit(*panel, 3, 1000, 0, hb::records::kEnginePaused);
    EXPECT_EQ(panel->m_decoderSwitch.GetPosition(), 0);
    EXPECT_TRUE(panel->m_ltrLamp.GetActive());
}

// In manual mode the record shown sets the switch: squelch kind 1 moves it to 3 and kind 3 to 1,
// while kind 0 leaves it at 1, where the previous record put it.
TEST_F(OptoViewTest, TuningByHandTheDecoderSwitchShowsTheDecoderOfTheRecordShown) {
    auto* panel = OpenModel<OptoPanel>("COptoComView");
    ASSERT_NE(panel, nullptr);
    Slide(panel->m_modeSwitch, 1);
    ASSERT_TRUE(panel->IsManualMode());
    // Motorola and LTR sit at positions 3 and 1; a record without a decoder leaves the switch.
    for (const auto& [kind, position] : {std::pair{1, 3L}, std::pair{3, 1L}, std::pair{0, 1L}}) {
        parm record = Active(*panel);
        record.set(parm::Channel::kSquelchKind, static_cast<std::uint8_t>(kind));
        panel->UpdateControlsFromParm(&record, nullptr);
        EXPECT_EQ(panel->m_decoderSwitch.GetPosition(), position) << kind;
    }
}

// Mode positions 2, 1 and 0 give modes 1, 2 and 0. The ID-hold lamp is patched through the engine
// status byte at kIdHold and read on the next Show. Once the engine is destroyed, Show(1) no
// longer moves the mode switch from position 0.
TEST_F(OptoViewTest, TheModeSwitchFollowsTheRecordOnlyWhileTheEngineAnswers) {
    auto* panel = OpenModel<OptoPanel>("COptoComView");
    ASSERT_NE(panel, nullptr);
    const std::uint8_t codes[] = {0, 2, 1};
    for (long position = 2; position >= 0; --position) {
        Slide(panel->m_modeSwitch, position);
        EXPECT_EQ(Active(*panel).get(parm::kMode), codes[position]);
        Show(*panel, codes[position]);
        EXPECT_EQ(panel->m_modeSwitch.GetPosition(), position);
    }
    EXPECT_FALSE(panel->m_idHoldLamp.GetActive());
    // The ID-hold lamp follows the engine's hold byte.
    EngineSim::PatchStatus(panel->m_rig->m_engine, EngineStatus::kIdHold.kOffset, 0xFF);
    Show(*panel, 0);
    EXPECT_TRUE(panel->m_idHoldLamp.GetActive());
    EngineSim::PatchStatus(panel->m_rig->m_engine, EngineStatus::kIdHold.kOffset, 0);
    Show(*panel, 0);
    EXPECT_FALSE(panel->m_idHoldLamp.GetActive());
    panel->m_rig->DestroyEngine();
    Show(*panel, 1);
    EXPECT_EQ(panel->m_modeSwitch.GetPosition(), 0);
}

// The scan panel has no decoder switch and three mode positions. It shows PL (885 as 88.5) and DPL
// (0x13 as 23), but for an LTR ID the display reads 0 and the DPL lamp goes out. The DTMF line
// holds the digits followed by the channel name, cut to the last 25 characters: 20 digits plus 16
// characters leave "234567890" and the name.
TEST_F(OptoViewTest, TheTonePanelShowsTonesOnlyAndKeepsTheDtmfLine) {
    auto* panel = OpenModel<OptoPanel>("COptoScanView");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_decoderSwitch.m_hWnd, nullptr);
    EXPECT_EQ(panel->m_modeSwitch.GetPositionCount(), 3);
    Hit(*panel, 4, 885);
    EXPECT_DOUBLE_EQ(panel->m_decoderDisplay.GetValue(), 88.5);
    EXPECT_TRUE(panel->m_plLamp.GetActive());
    Hit(*panel, 5, 0x13);
    EXPECT_DOUBLE_EQ(panel->m_decoderDisplay.GetValue(), 23);
    EXPECT_TRUE(panel->m_dplLamp.GetActive());
    EXPECT_FALSE(panel->m_plLamp.GetActive());
    Hit(*panel, 3, 0x2111);
    EXPECT_DOUBLE_EQ(panel->m_decoderDisplay.GetValue(), 0);
    EXPECT_FALSE(panel->m_dplLamp.GetActive());

    panel->ShowChannelName("Sixteen chars ok");
    DtmfRecord rec;
    rec.setText(DtmfRecord::kText, "1234567890");
    panel->AppendDtmf(&rec);
    panel->AppendDtmf(&rec);
    EXPECT_EQ(std::string(panel->m_dtmfLabel.GetCaption()), "234567890Sixteen chars ok");
}

} // namespace
} // namespace hb::app::test
