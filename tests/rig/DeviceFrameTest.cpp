/*
 * Tests how the device frame stops its radios, mutes the radio of an inactive window and gives up
 * its radios on close. StopDevices sends each engine it stops a stop command and then a start
 * command. It then watches the engine in passes of 10 ms; each pass is one status read, a DTMF
 * message and a history message to the panel. The watch lasts 13 passes, longer while the engine
 * is still stopping, and at most 22.
 */
#include "platform/records/EngineCommands.h"
#include "platform/records/EngineStates.h"
#include "platform/records/PrivateMessages.h"
#include "platform/tessary/audio/AudioCalls.h"
#include "platform/tessary/audio/AudioLog.h"
#include "platform/win/core/Scheduler.h"
#include "tests/rig/DeviceFrameFixture.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace hb::app::test {
namespace {

using hb::records::EngineStatus;

DtmfRecord Dtmf(const char* text) {
    DtmfRecord record;
    record.setText(DtmfRecord::kText, text);
    return record;
}

// Each pass sends the panel its DTMF message, then its history message.
std::vector<UINT> Passes(std::size_t passes) {
    std::vector<UINT> messages;
    for (std::size_t i = 0; i < passes; ++i) {
        messages.push_back(WM_RADIO_DTMF);
        messages.push_back(WM_RADIO_HISTORY);
    }
    return messages;
}

// Each commanded engine's handle, in call order, one entry per stop or start command.
std::vector<std::uint16_t> CommandedEngines() {
    std::vector<std::uint16_t> handles;
    for (const auto& call : EngineSim::Calls("scan_engine_command")) {
        handles.push_back(call.handle);
    }
    return handles;
}

std::vector<std::string> Mutes(const CAudioLog& log) {
    std::vector<std::string> mutes;
    for (const std::string& call : hb::tessary::AudioCallsOf(&log)) {
        if (call.starts_with("Mute(")) {
            mutes.push_back(call);
        }
    }
    return mutes;
}

TEST_F(DeviceFrameTest, StoppingWatchesTheEngineThirteenPassesAndDrainsItsRecordsEachPass) {
    CTestRadioFrame* frame = Open(alpha);
    const std::uint16_t engine = Start(alpha, frame);
    EngineSim::QueueDtmf(engine, Dtmf("123"));
    EngineSim::QueueHistory(engine, HistoryRecord{});
    // Queued by the engine while it stops, in the sixth pass's wait.
    hb::win::ScheduleAfter(
        55, [engine] { EngineSim::QueueDtmf(engine, Dtmf("*9#")); }, "test");
    // The journal is cleared so that only the calls made while stopping are counted.
    EngineSim::ClearJournal();
    const DWORD before = GetTickCount();

    frame->StopDevices();
    const auto commands = EngineSim::Calls("scan_engine_command");
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].code(), hb::records::kEngineCmdStop);
    EXPECT_EQ(commands[1].code(), hb::records::kEngineCmdStart);
    EXPECT_EQ(CallCount("scan_engine_status"), 13u);
    // Thirteen passes of 10 ms each; the DTMF scheduled at 55 ms lands in the sixth pass's wait,
    // from 50 to 60, and is drained by the seventh.
    EXPECT_EQ(GetTickCount() - before, 130u);
    CTestPanel* panel = frame->Panel();
    EXPECT_EQ(panel->messages, Passes(13));
    EXPECT_EQ(panel->dtmf, (std::vector<std::string>{"123", "*9#"}));
    EXPECT_EQ(panel->histories, 1u);

    // An engine that is stopped already is watched as long.
    EngineStatus status;
    // The first stop left the engine stopped, and stopping it again still reads status 13 times.
    ASSERT_EQ(alpha->EngineStatus(status.data()), 0);
    EXPECT_EQ(status.get(EngineStatus::kState), hb::records::kEngineStopped);
    EngineSim::ClearJournal();
    frame->StopDevices();
    EXPECT_EQ(CallCount("scan_engine_status"), 13u);
}

TEST_F(DeviceFrameTest, AnEngineSlowToStopOrUnreadableIsWaitedForUpToTwentyTwoPasses) {
    CTestRadioFrame* frame = Open(alpha);
    // Fifteen steps to stop stretch the watch to 15 passes; with no step count set, the engine is
    // read 22 times, the limit.
    const std::pair<std::optional<unsigned>, std::size_t> cases[] = {{15u, 15u},
                                                                     {std::nullopt, 22u}};
    for (const auto& [steps, passes] : cases) {
        EngineSim::SetStopSteps(steps);
        Start(alpha, frame);
        EngineSim::ClearJournal();
        frame->StopDevices();
        EXPECT_EQ(CallCount("scan_engine_status"), passes);
        // Destroying the engine leaves the next case to start a fresh one.
        alpha->DestroyEngine();
    }

    // Stopped by the third pass, unreadable from the twelfth: a failed read is no "stopped".
    EngineSim::SetStopSteps(3u);
    Start(alpha, frame);
    int pass = 0;
    // Counts passes by the panel's DTMF messages, one per pass.
    frame->Panel()->afterDtmf = [&] {
        if (++pass == 12) {
            // Every later status read fails, and the watch goes on to its limit of 22 passes.
            alpha->DestroyEngine();
        }
    };
    EngineSim::ClearJournal();
    frame->StopDevices();
    EXPECT_EQ(pass, 22);
}

TEST_F(DeviceFrameTest, OnlyTheEnginesTheWindowOwnsAreStoppedTheFirstRadioFirst) {
    CTestRadioFrame* frame = Open(alpha, bravo);
    const std::uint16_t first = Start(alpha, frame);
    const std::uint16_t second = Start(bravo, frame);
    OwnerWindow analyzer;
    // While bravo has this second view attached, stopping commands only alpha's engine.
    ASSERT_EQ(bravo->AttachView(27299, &analyzer.wnd), 0);
    EngineSim::ClearJournal();
    frame->StopDevices();
    EXPECT_EQ(CommandedEngines(), (std::vector<std::uint16_t>{first, first}));

    bravo->DetachView(&analyzer.wnd);
    EngineSim::ClearJournal();
    frame->StopDevices();
    // With the view detached, both engines get stop then start, the first radio's engine first.
    EXPECT_EQ(CommandedEngines(), (std::vector<std::uint16_t>{first, first, second, second}));

    alpha->DestroyEngine();
    bravo->DestroyEngine();
    EngineSim::ClearJournal();
    frame->StopDevices();
    // With no engines left nothing is commanded, yet the panel still gets 13 passes per stop, 39
    // over the three stops.
    EXPECT_TRUE(EngineSim::Journal().empty());
    EXPECT_EQ(frame->Panel()->messages, Passes(13 + 13 + 13));
}

TEST_F(DeviceFrameTest, TheRadioOfAnInactiveWindowIsMutedWhenTheApplicationAsksForIt) {
    CAudioLog alphaLog, bravoLog;
    alpha->m_audio_log = &alphaLog;
    bravo->m_audio_log = &bravoLog;
    app.m_muteInactive = TRUE;
    CTestRadioFrame* first = Open(alpha);
    Open(bravo);
    CTestRadioFrame* third = Open(nullptr);
    // Each rig was unmuted when its window opened and muted when the next one opened; the third
    // window has no rig.
    EXPECT_EQ(Mutes(alphaLog), (std::vector<std::string>{"Mute(0)", "Mute(1)"}));
    EXPECT_EQ(Mutes(bravoLog), (std::vector<std::string>{"Mute(0)", "Mute(1)"}));

    main->MDIActivate(first);
    EXPECT_EQ(Mutes(alphaLog), (std::vector<std::string>{"Mute(0)", "Mute(1)", "Mute(0)"}));
    EXPECT_EQ(Mutes(bravoLog).size(), 2u);

    app.m_muteInactive = FALSE;
    // With the setting off, leaving alpha's window mutes nothing.
    main->MDIActivate(third);
    EXPECT_EQ(Mutes(alphaLog).size(), 3u);
    // The logs are locals, so the rigs drop them before the logs go out of scope.
    alpha->m_audio_log = bravo->m_audio_log = nullptr;
}

TEST_F(DeviceFrameTest, ClosingTheWindowGivesUpBothRadios) {
    CTestRadioFrame* frame = Open(alpha, bravo);
    Start(alpha, frame);
    Start(bravo, frame);
    frame->DestroyWindow();
    EXPECT_EQ(Frames().framesDeleted, 1);
    for (const CRig* rig : {alpha, bravo}) {
        EXPECT_EQ(rig->m_owner, nullptr);
        EXPECT_FALSE(rig->IsOpen());
    }
    EXPECT_EQ(EngineSim::EngineCount(), 0u);
}

} // namespace
} // namespace hb::app::test
