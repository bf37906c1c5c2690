/*
 * Tests the memory buttons and the channel spin of the front panel on a receiver with a given
 * number of memory channels. Store writes the active VFO to the shown channel through
 * scan_device_mem_write and reports in the main window's status pane. Recall reads the channel
 * back into the VFO. A recall of an empty channel and a store on a failing device both beep. The
 * spin wraps at both ends and saves the channel as the MemoryChannel setting. With zero memories,
 * none of these controls does anything.
 */
#include "app/mainframe/MainFrame.h"
#include "platform/engine/EngineCodes.h"
#include "platform/records/StatusCodes.h"
#include "platform/testkit/FailingDevice.h"
#include "tests/radioview/SpinArrows.h"
#include "tests/radioview/TuningTest.h"

namespace hb::radioview::test {
namespace {

class MemoryButtonsTest : public TuningTest {
protected:
    void OpenWithMemories(std::uint16_t count) {
        // Uses the coverage of kTwoRows and the control feature, with count memory channels.
        UseReceiver(kTwoRows, Radio::kFeatureControl, count);
        Open();
    }
    long Channel() const { return panel->m_memoryChannel.GetValue(); }
    void ShowChannel(long channel) const { panel->m_memoryChannel.SetValue(channel); }
    // What the main window's message pane says.
    std::string Pane() const {
        // The reference cast throws std::bad_cast if the main window is not a CMainFrame.
        return dynamic_cast<CMainFrame&>(*app->m_pMainWnd)
            .m_wndStatusBar.GetPaneText(0)
            .GetString();
    }
};

TEST_F(MemoryButtonsTest, StoreThenRecallBringsBackTheChannelButKeepsTheStep) {
    OpenWithMemories(100);
    panel->TuneFrequency(155'475'000, 0);
    Vfo().set(parm::kMode, 1);
    panel->m_vfos.ActiveInfo() = "County Fire";
    ShowChannel(7);
    Click(IDC_MEMORY_STORE);
    EXPECT_TRUE(KeypadHasFocus());
    const auto writes = EngineSim::Calls("scan_device_mem_write");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].record->get(parm::kMemoryChannel), 7);
    // The stored name is padded with spaces to 16 characters.
    EXPECT_EQ(writes[0].record->text(parm::kName), "County Fire     ");
    AdvanceAndPump(100); // the memory crosses the wire to the radio
    // The store is told where the user looks next, and stays until the next prompt.
    EXPECT_EQ(Pane(), "Stored in memory channel 7.");

    panel->TuneFrequency(330 * kMhz, 0);
    Vfo().set(parm::kMode, 0);
    Vfo().set(parm::kStep, 25'000);
    panel->m_vfos.ActiveInfo() = "";
    Click(IDC_MEMORY_RECALL);
    // Recall brings back the frequency, mode and name, but the step stays at the 25'000 set just
    // before. The change byte is cleared, m_recalled is set, and the working copy matches the VFO.
    EXPECT_EQ(Frequency(), 155'475'000u);
    EXPECT_EQ(Vfo().get(parm::kMode), 1);
    EXPECT_EQ(Vfo().get(parm::kStep), 25'000u);
    EXPECT_EQ(Vfo().text(parm::kName), "County Fire     ");
    EXPECT_EQ(panel->m_vfos.ActiveInfo(), "County Fire");
    EXPECT_EQ(Vfo().get(parm::kChangeByte), 0);
    EXPECT_EQ(panel->m_recalled, CRadioView::kOn);
    EXPECT_EQ(panel->m_vfos.Working(), Vfo());
    EXPECT_TRUE(KeypadHasFocus());
}

TEST_F(MemoryButtonsTest, AnEmptyChannelOrAFailedStoreBeepsAndTheVfoStaysAsItWas) {
    OpenWithMemories(100);
    panel->TuneFrequency(330 * kMhz, 0);
    const parm before = Vfo();
    ShowChannel(42);
    // Channel 42 was never stored, so recalling it leaves the VFO as it was and beeps once.
    Click(IDC_MEMORY_RECALL);
    EXPECT_EQ(Vfo(), before);
    EXPECT_EQ(panel->m_recalled, 0);
    ASSERT_EQ(Beeps().size(), 1u);
    EXPECT_EQ(Beeps()[0], MB_ICONASTERISK);

    // The next device request times out, so the store fails with a second beep and the pane
    // reports nothing stored.
    hb::engine::FailingDevice::Install(frame->m_rig->m_device)
        .FailNextRequest(hb::records::kStatusTimeOut);
    Click(IDC_MEMORY_STORE);
    EXPECT_EQ(Beeps().size(), 2u);
    EXPECT_EQ(Pane().find("Stored"), std::string::npos);
    ExpectBeeps(2);
}

TEST_F(MemoryButtonsTest, TheSpinWrapsAtBothEndsAndStoresTheChannel) {
    OpenWithMemories(100);
    ShowChannel(0);
    // A spin of +1 steps down: from 0 it wraps to 99, the last of the 100 channels.
    Spin(IDC_MEMORY_SPIN, 1);
    EXPECT_EQ(Channel(), 99);
    EXPECT_EQ(Setting("MemoryChannel"), 99);
    Spin(IDC_MEMORY_SPIN, 1);
    EXPECT_EQ(Channel(), 98);
    // Two steps of -1 from 98 go up to 99 and then wrap to 0.
    Spin(IDC_MEMORY_SPIN, -1);
    Spin(IDC_MEMORY_SPIN, -1);
    EXPECT_EQ(Channel(), 0);
    EXPECT_EQ(Setting("MemoryChannel"), 0);
}

TEST_F(MemoryButtonsTest, ThePressedArrowOfTheSpinShowsTheNextOrPreviousChannel) {
    OpenWithMemories(100);
    ShowChannel(7);
    // The up arrow goes from 7 to 8, the opposite direction to a Spin of +1.
    PressSpinArrow(Control(IDC_MEMORY_SPIN), true);
    EXPECT_EQ(Channel(), 8);
    PressSpinArrow(Control(IDC_MEMORY_SPIN), false);
    PressSpinArrow(Control(IDC_MEMORY_SPIN), false);
    EXPECT_EQ(Channel(), 6);
    EXPECT_EQ(Setting("MemoryChannel"), 6);
}

TEST_F(MemoryButtonsTest, ARadioWithoutMemoriesLeavesTheButtonsAndSpinIdle) {
    OpenWithMemories(0);
    const long shown = Channel();
    Spin(IDC_MEMORY_SPIN, 1);
    Click(IDC_MEMORY_STORE);
    Click(IDC_MEMORY_RECALL);
    EXPECT_EQ(Channel(), shown);
    EXPECT_TRUE(EngineSim::Calls("scan_device_mem_write").empty());
    EXPECT_TRUE(EngineSim::Calls("scan_device_mem_to_vfo").empty());
    // The setting was never written, so the default of -5 comes back.
    EXPECT_EQ(Setting("MemoryChannel", -5), -5);
}

} // namespace
} // namespace hb::radioview::test
