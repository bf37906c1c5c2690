/*
 * Tests for CAudioLogClient as a recorder: each test builds a logger on a simulated rig, feeds it
 * engine or device statuses, and checks the logger's fields, the request codes it passed to the
 * audio calls, and the segments that ReadRecordingFile finds in its recording file. Recorder must
 * run before any status is fed, because it writes the profile section the constructor reads and
 * attaches the logger to the rig. Status and Heard supply the two inputs of OnEngineStatus: the
 * raw engine status bytes and the channel record.
 */
#include "audio/AudioLogClient.h"

#include "platform/records/DeviceStatus.h"
#include "platform/records/EngineStatus.h"
#include "platform/tessary/audio/AudioCalls.h"
#include "platform/win/core/Clock.h"
#include "platform/win/store/PrivateProfile.h"
#include "tests/platform/tessary/audio/RecordingFileReader.h"
#include "tests/rig/RigTest.h"

#include <memory>
#include <string>
#include <vector>

namespace hb::app::test {
namespace {

using hb::records::DeviceStatus;
using hb::records::EngineStatus;
using hb::tessary::AudioCallsOf;
using hb::tessary::test::ReadRecordingFile;

// Profile section shared by every Recorder logger here; RecordingFile and Mode are written into it
// before a logger is constructed.
constexpr const char* kSection = "Rx1_AudioRecorder";

// The segment requests the client made, as "code" texts.
std::vector<std::string> Requests(const void* log) {
    std::vector<std::string> codes;
    for (const std::string& call : AudioCallsOf(log)) {
        if (call.starts_with("ProcessRequest(")) {
            codes.push_back(call.substr(15, call.find(',') - 15));
        }
    }
    return codes;
}

// Channel record as a rig reports it: the frequency in Hz, the first name, and a user ID wrapped
// in a UserId record; `id` defaults to 0.
dal Heard(std::uint32_t hz, const char* name, std::uint32_t id = 0) {
    dal channel;
    channel.set(dal::kFrequency, hz);
    channel.setText(dal::kName1, name);
    hb::records::UserId user;
    user.set(hb::records::UserId::kValue, id);
    channel.set(dal::kUserId, user);
    return channel;
}

class AudioLogClientTest : public RigTest {
protected:
    AudioLogClientTest() {
        // Settings are seeded before AddRig so both rigs find their [Alpha] and [Bravo] sections,
        // each with Type 42 on the SIM port.
        Settings("[Alpha]\nType=42\nPort=SIM\n[Bravo]\nType=42\nPort=SIM\n");
        alpha = AddRig("Alpha", kReceiver);
        bravo = AddRig("Bravo", kReceiver);
    }

    // A recording logger on `rig`, writing to a file in the documents folder.
    std::unique_ptr<CAudioLogClient> Recorder(CRig* rig) {
        // Written before make_unique because the constructor reads the section; with Mode 1 the
        // tests then expect m_recording to be set.
        app.WriteProfileStringA(kSection, "RecordingFile", path.c_str());
        app.WriteProfileInt(kSection, "Mode", 1);
        auto log = std::make_unique<CAudioLogClient>(kSection, "Rx1");
        // Setting m_rig and attaching the logger lets rig-side calls such as NotifyAudioLog reach
        // this logger as well as direct OnEngineStatus calls.
        log->m_rig = rig;
        rig->AttachAudioLog(nullptr, log.get());
        return log;
    }

    // An engine status in `state` on the channel whose object handle is `key`.
    static std::vector<BYTE> Status(std::uint8_t state, std::uint32_t key = 7,
                                    std::uint32_t activityTimer = 0) {
        // The start time and time stamp are fixed so the segment header can be compared against
        // 0x1'0000'0002 and 1'700'000'000; `key` fills kCurrentObject, so a new key reads as a new
        // channel.
        EngineStatus status;
        status.set(EngineStatus::kState, state);
        status.set(EngineStatus::kCurrentObject, key);
        status.set(EngineStatus::kActivityTimer, activityTimer);
        status.set(EngineStatus::kStartTime, 0x1'0000'0002ull);
        status.set(EngineStatus::kTimeStamp, 1'700'000'000u);
        return {status.bytes().begin(), status.bytes().end()};
    }

    CRig* alpha = nullptr;
    CRig* bravo = nullptr;
    // Initialised before the constructor body runs; every Recorder logger writes to this file and
    // ReadRecordingFile reads it back.
    std::string path = Doc("RX1_AUDIO.SWQ");
};

TEST_F(AudioLogClientTest, ActiveStatusesRecordSegmentsAndANewIdWithinTheAirTimeContinuesOne) {
    auto log = Recorder(alpha);
    ASSERT_TRUE(log->m_recording);
    const dal fire = Heard(155'010'000, "Fire", 100);
    log->OnEngineStatus(alpha, &fire, Status(5).data(), 2);
    // GetChannelState reports the last argument passed to OnEngineStatus: 2 here, and 8 for bravo
    // in the second-rig test.
    EXPECT_EQ(log->GetChannelState(), 2);
    EXPECT_EQ(log->m_state, CAudioLog::kStateSegment);
    // A repeated report changes nothing.
    log->OnEngineStatus(alpha, &fire, Status(5).data(), 2);

    // After 300 ms the activity timer is set 200 ms back, so ID 101 arrives within the air time
    // and continues the open segment rather than starting a new one.
    AdvanceAndPump(300);
    const dal newId = Heard(155'010'000, "Fire", 101);
    log->OnEngineStatus(alpha, &newId, Status(5, 7, GetTickCount() - 200).data(), 2);
    EXPECT_EQ(log->m_state, CAudioLog::kStateSegment);

    // Past the air time, another ID is a segment of its own.
    const dal later = Heard(155'010'000, "Fire", 102);
    // The activity timer is now 5000 ms back, so ID 102 opens a second segment; Status(1) then
    // returns the channel to idle.
    log->OnEngineStatus(alpha, &later, Status(5, 7, GetTickCount() - 5000).data(), 2);
    log->OnEngineStatus(alpha, &later, Status(1).data(), 2);
    EXPECT_EQ(log->GetChannelState(), CAudioLogClient::kIdle);
    // A new channel first ends whatever segment is in progress.
    EXPECT_EQ(Requests(log.get()), (std::vector<std::string>{"1", "2", "4", "1", "2", "1"}));

    const auto segments = ReadRecordingFile(path);
    // Two segments: ID 100 continued by 101, then 102; segment numbers count from 1.
    ASSERT_EQ(segments.size(), 2u);
    for (std::uint32_t n = 0; n < segments.size(); ++n) {
        EXPECT_EQ(segments[n].header.get(wlseg::kSegmentNumber), n + 1);
    }
    const dal first = segments[0].header.get(wlseg::kDal);
    // The header carries 101, not 100, so a continued segment takes the ID of its latest report.
    EXPECT_EQ(first.get(dal::kUserId).get(hb::records::UserId::kValue), 101u);
    EXPECT_EQ(first.text(dal::kRadioName), "Alpha");
    EXPECT_EQ(first.get(dal::kKind), dal::kKindClient);
    EXPECT_EQ(first.get(dal::kTime), 1'700'000'000u);
    EXPECT_EQ(first.segmentStart(), 0x1'0000'0002ull);
}

TEST_F(AudioLogClientTest, AScanRecordingIsDatedByTheRunningEngine) {
    auto log = Recorder(alpha);
    OwnerWindow radio;
    ASSERT_FALSE(IsFailureStatus(StartEngine(*alpha, &radio.wnd)));
    // A minute into the run: the date is today's, not the time since the start.
    AdvanceAndPump(60'000);
    // Only the state byte of the running simulated engine is patched; the NotifyAudioLog calls
    // with 2 and then 1 open and close one segment from the engine's own status.
    EngineSim::PatchStatus(alpha->m_engine, EngineStatus::kState.kOffset, std::uint8_t{5});
    const dal fire = Heard(155'010'000, "Fire");
    alpha->NotifyAudioLog(&fire, 2);
    alpha->NotifyAudioLog(&fire, 1);
    const auto segments = ReadRecordingFile(path);
    ASSERT_EQ(segments.size(), 1u);
    // The header time is the wall clock, even though the engine has been running for 60 s of
    // simulated time.
    EXPECT_EQ(segments[0].header.get(wlseg::kDal).get(dal::kTime),
              static_cast<std::uint32_t>(hb::win::WallTime()));
    alpha->DestroyEngine();
}

TEST_F(AudioLogClientTest, TheSignalStatesRecordHoweverLongTheEngineHasRun) {
    auto log = Recorder(alpha);
    const dal fire = Heard(155'010'000, "Fire");
    // States 6 and 27 are each fed once, with large counters, and each must open a segment that
    // Status(4) with argument 8 then closes.
    for (const std::uint8_t state : {6, 27}) {
        SCOPED_TRACE(int{state});
        std::vector<BYTE> status = Status(state);
        EngineStatus read;
        read.copyFrom(status);
        // Thousands of steps in, with the channel's delay where the second counter stands.
        read.set(EngineStatus::kCounter, 4000);
        read.set(EngineStatus::kCounter2, 2000);
        status.assign(read.bytes().begin(), read.bytes().end());
        log->OnEngineStatus(alpha, &fire, status.data(), 2);
        EXPECT_EQ(log->m_state, CAudioLog::kStateSegment);
        log->OnEngineStatus(alpha, &fire, Status(4).data(), 8);
        EXPECT_EQ(log->GetChannelState(), CAudioLogClient::kIdle);
    }
    // One segment for each of the two states.
    EXPECT_EQ(ReadRecordingFile(path).size(), 2u);
}

TEST_F(AudioLogClientTest, ASecondRigIsIgnoredWhileTheFirstRecordsAndTakenAfter) {
    auto log = Recorder(alpha);
    const dal fire = Heard(155'010'000, "Fire");
    const dal police = Heard(460'125'000, "Police");
    log->OnEngineStatus(alpha, &fire, Status(5).data(), 2);
    // Bravo reports while alpha's segment is open, so m_loggedRig stays alpha and the record keeps
    // alpha's 155.01 MHz.
    log->OnEngineStatus(bravo, &police, Status(5, 9).data(), 2);
    EXPECT_EQ(log->m_loggedRig, alpha);
    EXPECT_EQ(log->m_record.get(dal::kFrequency), 155'010'000u);
    // Status(0) with argument 0 ends alpha's segment; bravo's next report is then taken and its
    // segment becomes the second one in the file.
    log->OnEngineStatus(alpha, &fire, Status(0).data(), 0);
    log->OnEngineStatus(bravo, &police, Status(5, 9).data(), 8);
    EXPECT_EQ(log->m_loggedRig, bravo);
    EXPECT_EQ(log->GetChannelState(), 8);
    EXPECT_EQ(ReadRecordingFile(path).size(), 2u);
    // Null input ends the segment and forgets the channel.
    log->OnEngineStatus(bravo, nullptr, nullptr, 2);
    EXPECT_EQ(log->GetChannelState(), CAudioLogClient::kIdle);
    EXPECT_EQ(log->m_record.get(dal::kFrequency), 0u);
}

TEST_F(AudioLogClientTest, AChannelWithoutANameIsNamedByItsFrequency) {
    auto log = Recorder(alpha);
    const dal vhf = Heard(30'000'001, "");
    // No name, so the frequency becomes the name: 30,000,001 Hz shows four decimals ("30.0000"),
    // while exactly 30,000,000 Hz shows six ("30.000000").
    log->OnEngineStatus(alpha, &vhf, Status(5, 1).data(), 2);
    EXPECT_EQ(log->m_record.text(dal::kName1), "30.0000");
    const dal hf = Heard(30'000'000, "");
    log->OnEngineStatus(alpha, &hf, Status(5, 2).data(), 2);
    EXPECT_EQ(log->m_record.text(dal::kName1), "30.000000");

    // With HFFreqDisplayMHz at 0, a fresh logger with m_role 1 names the same 30,000,000 Hz in kHz
    // with three decimals: "30000.000".
    app.WriteProfileInt("Settings", "HFFreqDisplayMHz", 0);
    CAudioLogClient inKhz("Rx2_AudioRecorder", "Rx2");
    inKhz.m_role = 1;
    inKhz.OnEngineStatus(alpha, &hf, Status(5, 2).data(), 2);
    EXPECT_EQ(inKhz.m_record.text(dal::kName1), "30000.000");
}

TEST_F(AudioLogClientTest, ARecorderWithoutAFileGetsOneInTheDocumentsFolder) {
    {
        // Scoped so this logger is destroyed before the next one is built; with no RecordingFile
        // in the section, the constructor stores the documents-folder path and Mode 1.
        CAudioLogClient log(kSection, "Rx1");
        CString expected = "RX1_AUDIO.SWQ";
        app.MakeDocPath(expected);
        EXPECT_EQ(app.GetProfileStringA(kSection, "RecordingFile", ""), expected);
        EXPECT_EQ(app.GetProfileIntA(kSection, "Mode", 0), 1);
    }
    // Values that are already present are kept as they are: the relative file name and Mode 0
    // survive construction.
    app.WriteProfileStringA(kSection, "RecordingFile", "mine.swq");
    app.WriteProfileInt(kSection, "Mode", 0);
    CAudioLogClient log(kSection, "Rx1");
    EXPECT_EQ(app.GetProfileStringA(kSection, "RecordingFile", ""), "mine.swq");
    EXPECT_EQ(app.GetProfileIntA(kSection, "Mode", 9), 0);

    // The Rx3 logger picks up a MinAirTime of 250 from the seeded section of the shared settings
    // file.
    ASSERT_TRUE(hb::win::ini::Seed(app.GetSettingsFile().str(), "[Vela*Quin]\nMinAirTime=250\n"));
    EXPECT_EQ(CAudioLogClient("Rx3_AudioRecorder", "Rx3").m_minAirTime, 250u);
}

TEST_F(AudioLogClientTest, TheSegmentControlDefaultComesFromTheRadio) {
    auto log = Recorder(alpha);
    const std::uint32_t caps = alpha->m_radio->caps1();
    // The default mirrors the radio's caps1 bits: 4 when bit 0x100 is set, otherwise 2 when bit
    // 0x80 is set, otherwise 0.
    EXPECT_EQ(log->m_segmentControl, (caps & 0x100) ? 4 : (caps & 0x80) ? 2 : 0);
    app.WriteProfileInt(kSection, "SegmentControl", 3);
    // SetupRecordSettings rereads the section, so the stored SegmentControl of 3 replaces the
    // radio's default.
    log->SetupRecordSettings();
    EXPECT_EQ(log->m_segmentControl, 3);
    // The output line is passed through unchanged to the rig's m_audio_monitor.
    log->ChangeMonitorOutputLine(0x01000002);
    EXPECT_EQ(alpha->m_audio_monitor, 0x01000002);
}

TEST_F(AudioLogClientTest, TheDeviceFeedRecordsWhileTheSquelchIsOpen) {
    auto log = Recorder(alpha);
    DeviceStatus status;
    status.set(DeviceStatus::kSquelchOpen, 1);
    status.set(DeviceStatus::kCurrentFrequency, 162'550'000);
    status.set(DeviceStatus::kCurrentObject, 3);
    status.set(DeviceStatus::kSignalLevel, 20);
    // The frequency comes from the device status (162.55 MHz) and the name from the record, whose
    // own frequency is 0.
    const dal names = Heard(0, "Weather");
    log->OnDeviceStatus(alpha, &names, status.data(), 2);
    EXPECT_EQ(log->m_record.get(dal::kFrequency), 162'550'000u);
    EXPECT_EQ(log->m_record.text(dal::kName1), "Weather");
    // A new level and a new ID on the frequency rewrite the segment.
    status.set(DeviceStatus::kSignalLevel, 30);
    log->OnDeviceStatus(alpha, &names, status.data(), 2);
    hb::records::UserId id;
    id.set(hb::records::UserId::kValue, 5);
    status.set(DeviceStatus::kCurrentId, id);
    log->OnDeviceStatus(alpha, &names, status.data(), 2);
    status.set(DeviceStatus::kSquelchOpen, 0);
    log->OnDeviceStatus(alpha, &names, status.data(), 2);
    // The level change and the ID change each add a request rather than a new segment, so the file
    // still holds a single segment.
    EXPECT_EQ(Requests(log.get()), (std::vector<std::string>{"1", "2", "4", "4", "1"}));
    const auto segments = ReadRecordingFile(path);
    ASSERT_EQ(segments.size(), 1u);
    const dal written = segments[0].header.get(wlseg::kDal);
    // The written header holds the latest level, 30, and the latest ID, 5, not the values at
    // opening.
    EXPECT_EQ(written.get(dal::kLevel), 30);
    EXPECT_EQ(written.get(dal::kUserId).get(hb::records::UserId::kValue), 5u);

    // A logger that does not record takes nothing in.
    log->SetMode(CAudioLog::kModeOff);
    status.set(DeviceStatus::kSquelchOpen, 1);
    log->OnDeviceStatus(alpha, &names, status.data(), 2);
    EXPECT_EQ(log->GetChannelState(), CAudioLogClient::kIdle);
}

TEST_F(AudioLogClientTest, BlockedInputAndAnotherRoleLeaveTheChannelAlone) {
    auto log = Recorder(alpha);
    const dal fire = Heard(155'010'000, "Fire");
    // While input is blocked, a status makes no request at all.
    log->m_blockChannelInput = 1;
    log->OnEngineStatus(alpha, &fire, Status(5).data(), 2);
    EXPECT_TRUE(Requests(log.get()).empty());
    log->m_blockChannelInput = 0;
    log->OnEngineStatus(alpha, &fire, Status(5).data(), 2);
    // After a second report opens a segment, a logger whose m_role is 2 leaves the channel idle.
    log->m_role = 2;
    log->OnEngineStatus(alpha, &fire, Status(5).data(), 2);
    EXPECT_EQ(log->GetChannelState(), CAudioLogClient::kIdle);
    // Reset clears the remembered frequency and object key.
    log->Reset();
    EXPECT_EQ(log->m_lastFrequency, 0u);
    EXPECT_EQ(log->m_lastKey, 0u);
}

} // namespace
} // namespace hb::app::test
