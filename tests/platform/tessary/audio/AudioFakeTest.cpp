/*
 * Checks the audio fakes. CAudioLog, CAudioSegment, CMixer and CAudioPlayerView record each call
 * as text. AudioCallsOf reads those records back for one object, or with nullptr for the static
 * calls. The tests cover how far back the record reaches, that logger calls leave their state in
 * fields, which lines the mixer maps, and how a view and its logger drop their links to each other
 * in either order of destruction.
 */
#include "platform/tessary/audio/AudioCalls.h"
#include "platform/tessary/audio/AudioLog.h"
#include "platform/tessary/audio/AudioPlayerView.h"
#include "platform/tessary/audio/AudioSegment.h"
#include "platform/tessary/audio/Mixer.h"
#include "platform/testkit/PlatformTest.h"

#include <memory>

namespace hb::tessary::test {
namespace {

using Texts = std::vector<std::string>;
using AudioFakeTest = hb::testkit::PlatformTest;

// After 50,000 calls the record keeps between 1,000 and 10,000 entries. Its last 1,000 are the
// newest in order, ending with Volume(49999).
TEST_F(AudioFakeTest, ALongRunKeepsOnlyTheLatestCalls) {
    CAudioLog log;
    for (int level = 0; level < 50'000; ++level) {
        log.Volume(level);
    }
    const std::vector<std::string> kept = AudioCallsOf(&log);
    EXPECT_LT(kept.size(), 10'000u);
    ASSERT_GE(kept.size(), 1'000u);
    for (int back = 1; back <= 1'000; ++back) {
        ASSERT_EQ(kept[kept.size() - static_cast<std::size_t>(back)],
                  "Volume(" + std::to_string(50'000 - back) + ")");
    }
}

TEST_F(AudioFakeTest, LoggerCallsAreRecordedAndLeaveTheirState) {
    CAudioLog log;
    CAudioSegment segment;
    // The record prints arguments in decimal, so 0x01000002 shows up as 16777218.
    log.SetInputLine(0x01000002);
    log.SetOutputLine(-1);
    log.SetMonitorLine(-4);
    log.DSPRole(2);
    // The record puts SetupRecordSettings() right after SetRole(1) although the test never calls
    // it, so SetRole(1) brings that call with it.
    log.SetRole(1);
    log.ProcessSpecial(6);
    log.Mute(1);
    // SetMode returns 0 and is recorded with kModeRecord as 1.
    EXPECT_EQ(log.SetMode(CAudioLog::kModeRecord), 0);
    log.Volume(80);
    log.AnticipateNewChannel(162'550'000);
    log.MarkNow(7, 4, 0);
    segment.Update();
    const std::uint8_t samples[4] = {};
    // The static driver hook is recorded against the log passed in, and it adds the 4 bytes to
    // m_driverBytes.
    CAudioLog::DriverWaveInterface(&log, samples, 4);
    log.Reset();
    log.Disable();
    EXPECT_EQ(
        AudioCallsOf(&log),
        (Texts{"SetInputLine(16777218)", "SetOutputLine(-1)", "SetMonitorLine(-4)", "DSPRole(2)",
               "SetRole(1)", "SetupRecordSettings()", "ProcessSpecial(6)", "Mute(1)", "SetMode(1)",
               "Volume(80)", "AnticipateNewChannel(162550000)", "MarkNow(7, 4, 0)",
               "DriverWaveInterface(samples, 4)", "Reset()", "Disable()"}));
    EXPECT_EQ(AudioCallsOf(&segment), Texts{"Update()"});
    EXPECT_EQ(log.m_inputLine, 0x01000002);
    EXPECT_EQ(log.m_monitorLine, -4);
    EXPECT_EQ(log.m_dspRole, 2);
    EXPECT_EQ(log.m_role, 1);
    EXPECT_TRUE(log.m_muted);
    EXPECT_EQ(log.GetMode(), CAudioLog::kModeOff) << "Disable turns the logger off";
    // Volume(80) is stored as the fraction 0.8.
    EXPECT_DOUBLE_EQ(log.m_volume, 0.8);
    EXPECT_EQ(log.m_driverBytes, 4u);
    EXPECT_TRUE(log.m_disabled);

    // MasterMute is static: its value lands in al_monitor_master_mute and its call in the nullptr
    // record.
    CAudioLog::MasterMute(1);
    EXPECT_EQ(CAudioLog::al_monitor_master_mute, 1);
    CAudioLog::MasterMute(0);
    EXPECT_EQ(CAudioLog::al_monitor_master_mute, 0);
    EXPECT_EQ(AudioCallsOf(nullptr), (Texts{"MasterMute(1)", "MasterMute(0)"}));
}

TEST_F(AudioFakeTest, TheMixerMapsOnlyRealInputLines) {
    CMixer::BuildAudioDeviceList(1);
    CMixer::SetOutputFor(0x01000002, 0x01000000);
    EXPECT_EQ(CMixer::MapInputToOutput(0x01000002), 0x01000000);
    EXPECT_EQ(CMixer::MapInputToOutput(3), -1);
    for (const std::int32_t special : {-1, -4, -5}) {
        EXPECT_EQ(CMixer::MapInputToOutput(special), -1) << special;
    }
    CMixer::SetSourceInUse(0x01000002, 1);
    EXPECT_TRUE(CMixer::IsSourceInUse(0x01000002));
    CMixer::SetSourceInUse(0x01000002, 0);
    EXPECT_FALSE(CMixer::IsSourceInUse(0x01000002));
    EXPECT_EQ(AudioCallsOf(nullptr),
              (Texts{"BuildAudioDeviceList(1)", "MapInputToOutput(16777218)", "MapInputToOutput(3)",
                     "MapInputToOutput(-1)", "MapInputToOutput(-4)", "MapInputToOutput(-5)",
                     "SetSourceInUse(16777218, 1)", "SetSourceInUse(16777218, 0)"}));
}

TEST_F(AudioFakeTest, AnIndexViewAndItsLoggerUnlinkWhicheverGoesFirst) {
    auto log = std::make_unique<CAudioLog>();
    auto view = std::make_unique<CAudioPlayerView>();
    view->m_log = log.get();
    // BindDocument links both ways: the file's m_indexView points at the view, and the view's
    // m_file points at the file.
    view->BindDocument(&log->m_file);
    EXPECT_EQ(log->m_file.m_indexView, view.get());
    EXPECT_EQ(view->m_file, &log->m_file);
    EXPECT_EQ(AudioCallsOf(view.get()), Texts{"BindDocument(file)"});
    // When the logger is destroyed first, the view's m_log and m_file become null.
    log.reset();
    EXPECT_EQ(view->m_log, nullptr);
    EXPECT_EQ(view->m_file, nullptr);

    log = std::make_unique<CAudioLog>();
    view->m_log = log.get();
    view->BindDocument(&log->m_file);
    // When the view is destroyed first, the logger's file drops m_indexView.
    view.reset();
    EXPECT_EQ(log->m_file.m_indexView, nullptr);
}

} // namespace
} // namespace hb::tessary::test
