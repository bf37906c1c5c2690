/*
 * Tests CommitActiveVfo, which the fixture calls once per simulated timer tick. SetUp tunes a
 * receiver to 146.52 by keypad and commits it once, so every test starts with nothing pending. It
 * then clears the engine journal and installs a failing device, so each test counts only the fast
 * writes, volume calls and beeps its own edits cause. TrunkCommitTest separately checks the change
 * LED on the radio set up by StartWith(63).
 */
#include "platform/testkit/FailingDevice.h"
#include "tests/radioview/FrontPanelTest.h"
#include "tests/radioview/KeypadTest.h"

namespace hb::radioview::test {
namespace {

using hb::records::kEngineCmdManualMode;

// The commit as each tick of the panel's timer runs it, on a receiver tuned by hand.
class CommitTest : public KeypadTest {
protected:
    void SetUp() override {
        UseReceiver();
        Open();
        Type("146.52");
        PressInKeypad(VK_RETURN);
        // After this commit Working equals the active VFO; clearing the journal afterwards drops
        // that commit's writes from the counts.
        panel->CommitActiveVfo();
        ASSERT_EQ(panel->m_vfos.Working(), Vfo());
        EngineSim::ClearJournal();
        m_faults = &hb::engine::FailingDevice::Install(frame->m_rig->m_device);
    }
    hb::engine::FailingDevice& Faults() const { return *m_faults; }
    // The active VFO edited as the mode knob would edit it.
    void Edit(std::uint8_t mode) const { Vfo().set(parm::kMode, mode); }

    hb::engine::FailingDevice* m_faults = nullptr;
};

TEST_F(CommitTest, AnUnchangedRecordSendsNothing) {
    panel->CommitActiveVfo();
    EXPECT_EQ(FastWrites(), 0u);
    EXPECT_FALSE(Sent(kEngineCmdManualMode));
}

TEST_F(CommitTest, ARecordWithoutAFrequencyIsNeverSentButTakesTheWorkingRecordBack) {
    // A zero frequency is expected to send nothing and to read 146520000 again afterwards.
    Vfo().set(parm::kFrequency, 0);
    panel->CommitActiveVfo();
    EXPECT_EQ(FastWrites(), 0u);
    EXPECT_EQ(Frequency(), 146'520'000u);
}

TEST_F(CommitTest, ABusyRadioIsAskedAgainOnTheNextTick) {
    // After result 0x8400 the change stays pending. Once the result is 0, the next tick writes it,
    // and a third tick finds nothing to send, leaving two writes in all.
    Faults().SetVfoFastWriteResult(0x8400);
    Edit(1);
    panel->CommitActiveVfo();
    EXPECT_EQ(FastWrites(), 1u);
    EXPECT_NE(panel->m_vfos.Working(), Vfo());
    Faults().SetVfoFastWriteResult(0);
    panel->CommitActiveVfo();
    EXPECT_EQ(FastWrites(), 2u);
    EXPECT_EQ(panel->m_vfos.Working(), Vfo());
    panel->CommitActiveVfo();
    EXPECT_EQ(FastWrites(), 2u);
}

TEST_F(CommitTest, ARequestTheRadioLacksIsNotRetried) {
    // After result 0x8B00 the second tick sends nothing, so there is one write in all.
    Faults().SetVfoFastWriteResult(0x8B00);
    Edit(1);
    panel->CommitActiveVfo();
    panel->CommitActiveVfo();
    EXPECT_EQ(FastWrites(), 1u);
}

TEST_F(CommitTest, AFailedWriteIsRetriedAndBeepsOnceForEachRecord) {
    // With result 0x8100 both ticks write and Working stays behind, yet only one beep sounds.
    // Editing to mode 2 makes a new record, which beeps again.
    Faults().SetVfoFastWriteResult(0x8100);
    Edit(1);
    panel->CommitActiveVfo();
    panel->CommitActiveVfo();
    EXPECT_EQ(FastWrites(), 2u);
    EXPECT_NE(panel->m_vfos.Working(), Vfo());
    EXPECT_EQ(Beeps().size(), 1u);
    Edit(2);
    panel->CommitActiveVfo();
    EXPECT_EQ(FastWrites(), 3u);
    ExpectBeeps(2);
}

TEST_F(CommitTest, APendingVolumeIsSentAloneAndItsRequestCleared) {
    // A volume request is expected to go out as scan_device_set_volume(77) rather than a fast
    // write. The volume is copied into Working and only the volume flag is cleared, so the VSC bit
    // stays.
    Vfo().set(parm::kVolume, 77);
    Vfo().set(parm::kRequestFlags, parm::kRequestVolume | parm::kRequestVsc);
    panel->CommitActiveVfo();
    const auto volumes = EngineSim::Calls("scan_device_set_volume");
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_EQ(volumes[0].value, 77u);
    EXPECT_EQ(panel->m_vfos.Working().get(parm::kVolume), 77);
    EXPECT_EQ(Vfo().get(parm::kRequestFlags), parm::kRequestVsc);
    EXPECT_EQ(FastWrites(), 0u);
}

class TrunkCommitTest : public hb::app::test::FrontPanelTest {};

TEST_F(TrunkCommitTest, TheChangeLedShowsWhatDiffersAndGoesOutWhenNothingDoes) {
    StartWith(63);
    CRadioView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->m_changeLed.m_hWnd);
    panel->EnterManualMode();
    ASSERT_TRUE(panel->IsManualMode());
    parm& active = panel->m_vfos.Active();
    // Flips the mode between 1 and 2, so the record differs whatever mode the radio started in.
    active.set(parm::kMode, active.get(parm::kMode) == 1 ? 2 : 1);
    // Taken before the commit, which makes Working equal the active VFO again.
    const ParmChangeCode code = CompareParm(panel->m_vfos.Working(), active);
    panel->CommitActiveVfo();
    EXPECT_TRUE(panel->m_changeLed.GetActive());
    EXPECT_EQ(panel->m_changeLed.GetCaption(), std::to_string(code).c_str());
    // Nothing differs on the second commit, so the LED is expected to go dark and lose its
    // caption.
    panel->CommitActiveVfo();
    EXPECT_FALSE(panel->m_changeLed.GetActive());
    EXPECT_EQ(panel->m_changeLed.GetCaption(), "");
}

} // namespace
} // namespace hb::radioview::test
