/*
 * Exercises the audio logger against a simulated sound card. The tests cover recording channel
 * segments into a file, playing them back, losing and regaining the input, file and disk limits,
 * erasing, settings, muting, volume and the mixer's device list. The fixture owns a test window
 * whose four wave messages are forwarded to the logger's handlers, so device buffers return the
 * way an owner window would deliver them. Ticks moves simulated time in 100 ms steps and runs the
 * logger's timer after each step, and that timer drives both recording and play. WatchedLog turns
 * each update hook into a string, so tests can compare what was reported and in what order, and
 * ReadRecordingFile reads the written file back by its segment layout.
 */
#include "platform/tessary/audio/AudioLog.h"

#include "platform/afx/CComboBox.h"
#include "platform/afx/CFileDialog.h"
#include "platform/afx/CWnd.h"
#include "platform/afx/Input.h"
#include "platform/afx/ModalScript.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/audio/AudioCalls.h"
#include "platform/tessary/audio/AudioLogSettings.h"
#include "platform/tessary/audio/Mixer.h"
#include "platform/testkit/PlatformTest.h"
#include "platform/testkit/TempFolder.h"
#include "platform/testkit/TestWindow.h"
#include "platform/win/core/MessageBox.h"
#include "platform/win/mm/SimAudio.h"
#include "platform/win/store/Folders.h"
#include "platform/win/sys/Paths.h"
#include "tests/platform/tessary/audio/RecordingFileReader.h"

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace hb::tessary::test {
namespace {

namespace sim = hb::win::mm::sim;
using hb::testkit::TestWindow;

// A logger whose update calls are kept, in order.
class WatchedLog : public CAudioLog {
public:
    using CAudioLog::CAudioLog;
    // Each override keeps only what the tests compare; "status N" prints m_state as it stands when
    // the logger calls the hook.
    void UpdateStatus() override { updates.push_back("status " + std::to_string(m_state)); }
    void UpdateInfo(const dal* record, const char*) override {
        // A call without a record is kept as "info -", so it still shows in the trail.
        updates.push_back("info " + (record ? record->text(dal::kName1) : std::string("-")));
    }
    void UpdateTime(std::uint32_t, int n) override {
        updates.push_back("time " + std::to_string(n));
    }
    void UpdateSegment(const char* file, const wlseg* segment, std::uint32_t n) override {
        // A null segment is how an emptied file is reported; the file name and number are kept
        // because the erase test expects 0 there and the zeroize test expects 4294967295.
        if (!segment) {
            updates.push_back("segment " + std::string(file) + " null " + std::to_string(n));
            return;
        }
        updates.push_back("segment " + std::to_string(n));
    }
    void UpdateIndicators(int kind, int value) override {
        updates.push_back("indicator " + std::to_string(kind) + "=" + std::to_string(value));
    }

    // Oldest first; tests clear it just before the step whose updates they check.
    std::vector<std::string> updates;
};

class AudioLogTest : public hb::testkit::PlatformTest {
protected:
    // The section the logger is built with; values the tests write here (RecordingFile,
    // MinDiskSpace, InvertFreq, InvertMode) are read back by the logger under this name.
    static constexpr const char* kSection = "Rx1_AudioRecorder";

    // Records one segment on each channel in turn, a few ticks each.
    void RecordChannels(const std::vector<std::uint32_t>& frequencies) {
        // Each code 2 request opens a segment of its own, even on a frequency already used, and
        // two ticks give it audio; the final code 1 with no record closes the last one before
        // recording is switched off.
        log.SetMode(CAudioLog::kModeRecord);
        for (const std::uint32_t frequency : frequencies) {
            const dal record = ChannelRecord("Ch", frequency);
            log.ProcessRequest(2, &record, 0);
            Ticks(2);
        }
        log.ProcessRequest(1, nullptr, 0);
        log.SetMode(CAudioLog::kModeOff);
    }

    // The handlers are installed before the window is created; the lambda captures its message, so
    // one loop serves all four wave messages.
    AudioLogTest() {
        for (const UINT message : {MM_WIM_DATA, MM_WOM_DONE, MM_WIM_CLOSE, MM_WOM_CLOSE}) {
            window.On(message, [this, message](WPARAM w, LPARAM l) {
                switch (message) {
                case MM_WIM_DATA:
                    return log.ProcessWIMData(w, l);
                case MM_WOM_DONE:
                    return log.ProcessWOMDone(w, l);
                case MM_WIM_CLOSE:
                    return log.ProcessWIMClose(w, l);
                // Only MM_WOM_CLOSE is left in the list, so it needs no case of its own.
                default:
                    return log.ProcessWOMClose(w, l);
                }
            });
        }
        window.Create();
        // owner wraps the test window's handle, and the logger's m_owner points at it, which is
        // why the device open and close messages counted later land on this window.
        owner.Attach(window.hwnd());
        log.m_owner = &owner;
    }
    // Detaching first leaves the handle to TestWindow, so it is not destroyed through two objects.
    ~AudioLogTest() override { owner.Detach(); }

    void DeclareCard() {
        // Source 0 plays a 1000 Hz tone at 0.5 of full scale; the peak tests rely on this, since
        // half of 32768 is 16384.
        sim::AddCard({"Radio", {"Receiver"}, {"Speaker"}});
        sim::SetSource(0, {1000, 0.5});
        log.SetInputLine(CMixer::LineOf(0, 0));
        // -4 is the item data the mixer gives its "Default Output" entry, as the mixer test shows.
        log.SetMonitorLine(-4);
    }

    void UseFile() {
        // The name must be in the section before SetRole, which reads the section; the logger then
        // has the file open before Create is called.
        app.WriteProfileStringA(kSection, "RecordingFile", path.c_str());
        log.SetRole(1);
    }

    // Starts recording a segment of the "Fire" channel into the file.
    void RecordFire() {
        // The ASSERT here only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to end the test as well.
        DeclareCard();
        UseFile();
        ASSERT_TRUE(log.Create(&owner, 0));
        log.SetMode(CAudioLog::kModeRecord);
        const dal fire = ChannelRecord("Fire", 155'010'000);
        log.ProcessRequest(2, &fire, 0);
    }

    // The owner's 100 ms timer, as the logger windows run it.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock step and its pumped messages come before the timer tick, so buffers filled
            // during those 100 ms reach the logger before its timer work runs.
            AdvanceAndPump(100);
            log.OnTimerTick();
        }
    }

    CScanApp app{"Halbridge Pro"};
    TestWindow window;
    CWnd owner;
    // Declared after window and owner, so it is built after them and destroyed before them.
    WatchedLog log{kSection, "Rx1"};
    hb::testkit::TempFolder folder;
    // Built from folder, so folder must stay declared above it.
    std::string path = folder.File("RX1_AUDIO.SWQ");
};

TEST_F(AudioLogTest, WithoutASoundCardCreateFailsAndTheLoggerStaysClosed) {
    // No card was declared, so Create fails and neither device handle is set.
    EXPECT_FALSE(log.Create(&owner, 0));
    EXPECT_EQ(log.m_waveIn, 0u);
    EXPECT_EQ(log.m_waveOut, 0u);
}

TEST_F(AudioLogTest, ChannelRequestsRecordSegmentsThatReadBackByTheFileLayout) {
    DeclareCard();
    UseFile();
    // UseFile alone opens the file; Create is not needed for that.
    ASSERT_EQ(log.m_file.m_state, CAudioFile::kFileOpen);
    ASSERT_TRUE(log.Create(&owner, 0));
    // SetMode returns 0 when the mode is taken; play without a file returns -1, as a later test
    // shows.
    ASSERT_EQ(log.SetMode(CAudioLog::kModeRecord), 0);
    EXPECT_TRUE(log.m_recording);
    EXPECT_EQ(log.m_state, CAudioLog::kStateActive);
    // Cleared so that the four updates checked below are exactly those of the segment start.
    log.updates.clear();

    const dal fire = ChannelRecord("Fire", 155'010'000);
    log.ProcessRequest(2, &fire, 0);
    EXPECT_EQ(log.m_state, CAudioLog::kStateSegment);
    EXPECT_EQ(log.m_runState, CAudioLog::kRecording);
    ASSERT_NE(log.m_openSegment, nullptr);
    // The start reports its status first, then time and segment number 1, then the channel's name.
    EXPECT_EQ((std::vector<std::string>{log.updates.begin(), log.updates.begin() + 4}),
              (std::vector<std::string>{"status 5", "time 1", "segment 1", "info Fire"}));
    Ticks(3);
    dal newId = fire;
    newId.set(dal::kLevel, 40);
    newId.setText(dal::kName1, "Fire Ground");
    // Code 4 brings a changed record into the open segment; the header read back shows the last
    // name and level given, not the first.
    log.ProcessRequest(4, &newId, 0);
    Ticks(2);
    // Code 1 closes the segment, and state falls back from kStateSegment to kStateActive.
    log.ProcessRequest(1, nullptr, 0);
    EXPECT_EQ(log.m_state, CAudioLog::kStateActive);
    EXPECT_EQ(log.m_openSegment, nullptr);
    Ticks(2);
    const dal police = ChannelRecord("Police", 460'125'000);
    // Code 8 opens the second segment, and 8 is the value its header's state byte keeps.
    log.ProcessRequest(8, &police, 0);
    Ticks(1);
    log.ProcessRequest(1, nullptr, 0);

    // Two segments, numbered 1 and 2 in file order, whatever the request codes were.
    const auto segments = ReadRecordingFile(path);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].header.get(wlseg::kSegmentNumber), 1u);
    EXPECT_EQ(segments[1].header.get(wlseg::kSegmentNumber), 2u);
    const dal first = segments[0].header.get(wlseg::kDal);
    EXPECT_EQ(first.text(dal::kName1), "Fire Ground");
    EXPECT_EQ(first.get(dal::kLevel), 40);
    EXPECT_EQ(first.get(dal::kState), 2) << "the state byte takes the request's code";
    EXPECT_EQ(segments[1].header.get(wlseg::kDal).get(dal::kState), 8);
    // Five ticks of a tenth of a second each, less the buffers still on their way.
    EXPECT_GE(segments[0].header.get(wlseg::kPayloadLength), 3u * 1600);
    // That is between 4800 and 8000 bytes for the first segment.
    EXPECT_LE(segments[0].header.get(wlseg::kPayloadLength), 5u * 1600);
    EXPECT_GT(log.m_level, 40);
    // Played(0) gathers every byte the simulated output played, so a non-empty list shows that the
    // input was passed through while recording.
    EXPECT_FALSE(sim::Played(0).empty()) << "the input is monitored";
}

TEST_F(AudioLogTest, RecordingStoppedAndStartedAgainAtOnceKeepsToTheRate) {
    DeclareCard();
    UseFile();
    ASSERT_TRUE(log.Create(&owner, 0));
    log.SetMode(CAudioLog::kModeRecord);
    Ticks(2);
    // The buffers the stop gives back are still on their way when recording starts again.
    log.SetMode(CAudioLog::kModeOff);
    log.SetMode(CAudioLog::kModeRecord);
    const dal fire = ChannelRecord("Fire", 155'010'000);
    log.ProcessRequest(2, &fire, 0);
    // Five ticks after the restart must still give 4800 to 8000 bytes; buffers left over from
    // before the stop would push the count past the upper bound.
    Ticks(5);
    log.ProcessRequest(1, nullptr, 0);
    const std::uint32_t recorded = ReadRecordingFile(path).at(0).header.get(wlseg::kPayloadLength);
    EXPECT_GE(recorded, 3u * 1600);
    EXPECT_LE(recorded, 5u * 1600);
}

TEST_F(AudioLogTest, AMutedLoggerMonitorsNothingButStillRecords) {
    DeclareCard();
    UseFile();
    ASSERT_TRUE(log.Create(&owner, 0));
    log.SetMode(CAudioLog::kModeRecord);
    // Muting is set before the segment starts; it silences the output only, as the two checks
    // below show.
    log.Mute(1);
    const dal fire = ChannelRecord("Fire", 155'010'000);
    log.ProcessRequest(2, &fire, 0);
    Ticks(3);
    EXPECT_TRUE(sim::Played(0).empty());
    EXPECT_GT(ReadRecordingFile(path).at(0).header.get(wlseg::kPayloadLength), 0u);
}

TEST_F(AudioLogTest, PlayNeedsAFileAndPlaysItsSegmentsOnTheOutput) {
    DeclareCard();
    ASSERT_TRUE(log.Create(&owner, 0));
    // With no file set, play is refused with -1 and the mode stays off.
    EXPECT_EQ(log.SetMode(CAudioLog::kModePlay), -1);
    EXPECT_EQ(log.m_mode, CAudioLog::kModeOff);

    UseFile();
    log.SetMode(CAudioLog::kModeRecord);
    const dal fire = ChannelRecord("Fire", 155'010'000);
    log.ProcessRequest(2, &fire, 0);
    Ticks(4);
    log.ProcessRequest(1, nullptr, 0);
    log.SetMode(CAudioLog::kModeOff);
    // The bytes played while recording are counted here, so the later difference counts playback
    // alone.
    const std::size_t monitored = sim::Played(0).size();
    const std::uint32_t recorded = ReadRecordingFile(path).at(0).header.get(wlseg::kPayloadLength);

    ASSERT_EQ(log.SetMode(CAudioLog::kModePlay), 0);
    // Play starts in kPlayStarting and moves to kPlayPlaying at the next tick.
    EXPECT_EQ(log.m_playState, CAudioLog::kPlayStarting);
    Ticks(1);
    EXPECT_EQ(log.m_playState, CAudioLog::kPlayPlaying);
    Ticks(9);
    // After ten ticks the output has played exactly as many bytes as the segment's payload length.
    EXPECT_EQ(sim::Played(0).size() - monitored, recorded) << "the whole segment was played";
    // With the file's only segment played, play ends in kPlayFileEnd and the logger's state is
    // kStateStopped.
    EXPECT_EQ(log.m_playState, CAudioLog::kPlayFileEnd);
    EXPECT_EQ(log.m_state, CAudioLog::kStateStopped);
}

TEST_F(AudioLogTest, AHeldOutputResumesAtTheTickWherePlayingReturns) {
    ASSERT_NO_FATAL_FAILURE(RecordFire());
    Ticks(10);
    log.SetMode(CAudioLog::kModeOff);
    ASSERT_EQ(log.SetMode(CAudioLog::kModePlay), 0);
    Ticks(1);

    // What the position slider does while it is dragged.
    log.m_playState = CAudioLog::kPlayHeld;
    // The output is paused by hand alongside kPlayHeld; over five ticks no byte is played.
    waveOutPause(log.m_waveOut);
    const std::size_t held = sim::Played(0).size();
    Ticks(5);
    EXPECT_EQ(sim::Played(0).size(), held);
    // Once the state is kPlayPlaying again, two ticks are enough for output to resume.
    log.m_playState = CAudioLog::kPlayPlaying;
    Ticks(2);
    EXPECT_GT(sim::Played(0).size(), held);
}

TEST_F(AudioLogTest, ASecondCreateReleasesTheFirstDevicesAndOpensThemAgain) {
    DeclareCard();
    ASSERT_TRUE(log.Create(&owner, 0));
    const HWAVEIN firstIn = log.m_waveIn;
    ASSERT_NE(firstIn, 0u);
    // The second Create gives a new input handle, so the first devices were closed rather than
    // reused.
    ASSERT_TRUE(log.Create(&owner, 0));
    EXPECT_NE(log.m_waveIn, firstIn);
    PumpUntilIdle();
    EXPECT_EQ(window.Count(MM_WIM_CLOSE), 1u);
    EXPECT_EQ(window.Count(MM_WIM_OPEN), 2u);
    // One close each for input and output, and two input opens in all, once the messages have been
    // pumped.
    EXPECT_EQ(window.Count(MM_WOM_CLOSE), 1u);

    // The next device open fails; the failed Create must then leave both handles at zero rather
    // than keep the previous ones.
    sim::FailNextOpen(MMSYSERR_ALLOCATED);
    EXPECT_FALSE(log.Create(&owner, 0));
    EXPECT_EQ(log.m_waveIn, 0u);
    EXPECT_EQ(log.m_waveOut, 0u);
}

TEST_F(AudioLogTest, LowDiskSpaceStopsTheRecordingWithReason2) {
    DeclareCard();
    UseFile();
    // The largest int as the minimum cannot be met, so the first tick's check stops the recording.
    app.WriteProfileInt(kSection, "MinDiskSpace", 0x7FFFFFFF);
    ASSERT_TRUE(log.Create(&owner, 0));
    log.SetMode(CAudioLog::kModeRecord);
    const dal fire = ChannelRecord("Fire", 155'010'000);
    log.ProcessRequest(2, &fire, 0);
    Ticks(1);
    EXPECT_TRUE(log.m_diskSpaceStop);
    EXPECT_EQ(log.m_stopReason, CAudioLog::kStopDiskSpace);
    EXPECT_EQ(log.m_openSegment, nullptr);
    // A further start request while stopped adds nothing; the file keeps only the segment begun
    // before the stop.
    log.ProcessRequest(2, &fire, 0);
    EXPECT_EQ(ReadRecordingFile(path).size(), 1u) << "no new segment while stopped";
}

TEST_F(AudioLogTest, AWriteBeyondTheFileSizeLimitStopsTheRecordingWithAWholeFile) {
    // As the program starts: the limit's signal would end it. Making a logger ignores it.
    std::signal(SIGXFSZ, SIG_DFL);
    // Made before recording starts, so the signal is already ignored when a write passes the cap.
    const WatchedLog another{"Rx2_AudioRecorder", "Rx2"};
    ASSERT_NO_FATAL_FAILURE(RecordFire());
    Ticks(3);
    // The file's size after three ticks of audio, all written in full.
    const auto size = static_cast<rlim_t>(std::filesystem::file_size(hb::win::NativePath(path)));
    // Room for part of the next buffer only, as on a disk that fills up.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit saved = limit;
    // The cap leaves 1000 bytes, less than one tick's 1600; with a size of 5000 the cap is 6000,
    // so the next buffer is cut short and the write fails with EFBIG.
    limit.rlim_cur = size + 1000;
    setrlimit(RLIMIT_FSIZE, &limit);
    log.updates.clear();
    Ticks(3);
    const dal police = ChannelRecord("Police", 460'125'000);
    log.ProcessRequest(2, &police, 0);
    // Restored before the checks, so a failing ASSERT below cannot leave the small cap in place
    // for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_EQ(log.m_stopReason, CAudioLog::kStopWriteFailed);
    // The write's errno is kept in m_writeError.
    EXPECT_EQ(log.m_file.m_writeError, EFBIG);
    EXPECT_EQ(log.m_openSegment, nullptr);
    // The segment's end is reported once, when the write fails, not again when the next request
    // comes in.
    EXPECT_EQ(std::ranges::count(log.updates, std::string("info Fire")), 1) << "said at once";
    EXPECT_EQ(std::filesystem::file_size(hb::win::NativePath(path)), size)
        << "the part of a buffer written is taken back";
    const auto segments = ReadRecordingFile(path);
    ASSERT_EQ(segments.size(), 1u) << "no segment while stopped";
    // The file ends exactly where the last whole segment ends: its offset, plus the header size,
    // plus its payload length.
    EXPECT_EQ(segments[0].offset + wlseg::kSize + segments[0].header.get(wlseg::kPayloadLength),
              size);

    // Starting again records once there is room.
    log.SetMode(CAudioLog::kModeRecord);
    log.ProcessRequest(2, &police, 0);
    Ticks(2);
    // Switching to record again clears the stop reason, and the next request writes a second
    // segment.
    EXPECT_EQ(log.m_stopReason, 0);
    EXPECT_EQ(ReadRecordingFile(path).size(), 2u);
}

TEST_F(AudioLogTest, AVanishedInputEndsItsSegmentWritesNoEmptyOnesAndComesBack) {
    ASSERT_NO_FATAL_FAILURE(RecordFire());
    Ticks(3);
    log.updates.clear();
    // Source 0 is unplugged after three ticks of audio, so the open segment already holds data.
    sim::Unplug(0);
    Ticks(1);
    EXPECT_TRUE(log.InputMissing());
    EXPECT_EQ(log.m_openSegment, nullptr);
    // The logger ends the segment but stays in kStateActive, ready for the input to return.
    EXPECT_EQ(log.m_state, CAudioLog::kStateActive);
    // After the audio the device still gave back, the loss is said.
    const std::vector<std::string> said{"status 4", "status 4", "info Fire"};
    // search finds the three updates as one run anywhere in the trail, after whatever the device
    // returned last.
    EXPECT_FALSE(std::ranges::search(log.updates, said).empty());
    // The scan goes on stopping on channels.
    for (const std::uint32_t frequency : {460'125'000u, 155'010'000u, 462'550'000u}) {
        const dal record = ChannelRecord("Ch", frequency);
        // While the input is missing, each start request writes no segment, not even an empty one.
        log.ProcessRequest(2, &record, 0);
        Ticks(5);
    }
    EXPECT_EQ(ReadRecordingFile(path).size(), 1u);
    EXPECT_TRUE(log.InputMissing()) << "tried again, still gone";

    sim::PlugIn(0);
    // Twenty ticks, two seconds of simulated time, for the logger to find the input again.
    Ticks(20);
    EXPECT_FALSE(log.InputMissing());
    const dal back = ChannelRecord("Back", 155'010'000);
    log.ProcessRequest(2, &back, 0);
    Ticks(3);
    log.ProcessRequest(1, nullptr, 0);
    const auto segments = ReadRecordingFile(path);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_GT(segments[1].header.get(wlseg::kPayloadLength), 0u);
}

TEST_F(AudioLogTest, StartingToRecordOpensAnInputThatCameBack) {
    ASSERT_NO_FATAL_FAILURE(RecordFire());
    sim::Unplug(0);
    Ticks(1);
    log.SetMode(CAudioLog::kModeOff);
    sim::PlugIn(0);
    // Switching to record reopens a returned input at once, with no tick needed.
    log.SetMode(CAudioLog::kModeRecord);
    EXPECT_FALSE(log.InputMissing());
    const dal fire = ChannelRecord("Fire", 155'010'000);
    log.ProcessRequest(2, &fire, 0);
    Ticks(2);
    EXPECT_GT(ReadRecordingFile(path).back().header.get(wlseg::kPayloadLength), 0u);
}

TEST_F(AudioLogTest, TheFileButtonTakesTheChosenFileAndKeepsItInTheSection) {
    DeclareCard();
    UseFile();
    const std::string chosen = folder.File("BASE.SWQ");
    // The hook answers the file dialog with the chosen path; a hook that returns nullopt acts as
    // cancel.
    hb::afx::SetFileDialogHook([&](const hb::afx::FileDialogRequest&) { return chosen; });
    log.OnFileButton();
    EXPECT_EQ(log.m_file.m_name, chosen);
    EXPECT_EQ(log.m_file.m_state, CAudioFile::kFileOpen);
    // The chosen name is written back to the section's RecordingFile, so it is used the next time
    // the role is set.
    EXPECT_EQ(app.GetProfileStringA(kSection, "RecordingFile", "").str(), chosen);

    hb::afx::SetFileDialogHook([](const hb::afx::FileDialogRequest&) { return std::nullopt; });
    log.OnFileButton();
    EXPECT_EQ(log.m_file.m_name, chosen) << "cancel keeps the file";
}

TEST_F(AudioLogTest, AnAutomaticFileIsMadeWhenRecordingBegins) {
    DeclareCard();
    UseFile();
    ASSERT_TRUE(log.Create(&owner, 0));
    log.SetMode(CAudioLog::kModeRecord);
    // Pressing the button only marks a new file as pending and reports indicator 4 as 2; the file
    // is made when the next segment starts.
    log.OnAutoFileButton();
    EXPECT_EQ(log.m_file.m_state, CAudioFile::kNewFilePending);
    EXPECT_EQ(log.updates.back(), "indicator 4=2");
    Ticks(3);
    const dal fire = ChannelRecord("Fire", 155'010'000);
    log.ProcessRequest(2, &fire, 0);
    Ticks(2);
    const std::string made =
        hb::win::PathJoin(hb::win::DocumentsFolder(), "Rx1_20260101_000000.SWQ");
    EXPECT_EQ(hb::win::NativePath(log.m_file.m_name), made);
    EXPECT_EQ(log.m_file.m_state, CAudioFile::kFileOpen);
    EXPECT_EQ(ReadRecordingFile(made).size(), 1u);
}

TEST_F(AudioLogTest, EraseAndZeroizeAskFirstThenEmptyTheFile) {
    DeclareCard();
    UseFile();
    ASSERT_TRUE(log.Create(&owner, 0));
    RecordChannels({155'010'000});
    // ExpectBox gives the answer for the next message box; cancel leaves the one segment in place.
    ExpectBox("Erase every recording in RX1_AUDIO.SWQ?", IDCANCEL);
    log.OnFileErase();
    EXPECT_EQ(ReadRecordingFile(path).size(), 1u);

    log.updates.clear();
    ExpectBox("Erase every recording in RX1_AUDIO.SWQ?", IDOK);
    log.OnFileErase();
    EXPECT_TRUE(ReadRecordingFile(path).empty());
    EXPECT_EQ(log.m_file.m_state, CAudioFile::kFileOpen);
    // After the erase, the first update is the null segment with 0 for the emptied file.
    EXPECT_EQ(log.updates.front(), "segment " + path + " null 0");

    RecordChannels({155'010'000});
    log.updates.clear();
    ExpectBox("with zeros", IDOK);
    log.OnFileZeroize();
    EXPECT_TRUE(ReadRecordingFile(path).empty());
    // Zeroize reports its emptied file with 4294967295 instead of the 0 used by erase.
    EXPECT_EQ(log.updates.front(), "segment " + path + " null 4294967295");
}

TEST_F(AudioLogTest, TheStoredVoiceInversionComesBackWithTheRole) {
    log.SetRole(1);
    // With no stored values, setting the role changes neither the inversion nor indicators 10 and
    // 11.
    EXPECT_DOUBLE_EQ(log.m_invertFrequency, 0) << "nothing stored, nothing changes";
    EXPECT_TRUE(std::ranges::none_of(log.updates, [](const std::string& update) {
        return update.starts_with("indicator 10") || update.starts_with("indicator 11");
    }));
    app.WriteProfileInt(kSection, "InvertFreq", 3496);
    app.WriteProfileInt(kSection, "InvertMode", 2);
    log.updates.clear();
    // Once stored, the values are applied by the next SetRole and reported as the first two
    // updates.
    log.SetRole(1);
    EXPECT_DOUBLE_EQ(log.m_invertFrequency, 3496);
    EXPECT_EQ(log.m_invertMode, 2);
    EXPECT_EQ((std::vector<std::string>{log.updates.begin(), log.updates.begin() + 2}),
              (std::vector<std::string>{"indicator 10=3496", "indicator 11=2"}));
}

TEST_F(AudioLogTest, AnEraseThatCannotWriteTheFileSaysSoAndReportsNoEmptyFile) {
    DeclareCard();
    UseFile();
    ASSERT_TRUE(log.Create(&owner, 0));
    RecordChannels({155'010'000});
    log.updates.clear();
    std::vector<std::string> boxes;
    // While the question is asked the file gives way to a folder of its name, which no one can
    // write, not even the superuser.
    hb::win::SetMessageBoxHandler([&](const hb::win::BoxRequest& box) {
        boxes.push_back(box.text);
        // Only the first box, the question, swaps the file for a folder; the second box is the
        // error message.
        if (boxes.size() == 1) {
            std::filesystem::remove(hb::win::NativePath(path));
            std::filesystem::create_directory(hb::win::NativePath(path));
        }
        return IDOK;
    });
    log.OnFileZeroize();
    // Reset so later message boxes go back to the default handling.
    hb::win::SetMessageBoxHandler(nullptr);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "The recording file RX1_AUDIO.SWQ could not be overwritten and erased.");
    // A failed zeroize reports no emptied file at all.
    EXPECT_TRUE(std::ranges::none_of(
        log.updates, [](const std::string& update) { return update.starts_with("segment"); }));
}

TEST_F(AudioLogTest, ChainPlaysOnlyTheChainedChannelAndSkipLeavesTheSegment) {
    DeclareCard();
    UseFile();
    ASSERT_TRUE(log.Create(&owner, 0));
    RecordChannels({155'010'000, 460'125'000, 155'010'000, 460'125'000});
    // RecordChannels left segments 1 and 3 on 155'010'000 and 2 and 4 on 460'125'000; chaining
    // from segment 1 makes 155'010'000 the channel.
    log.OnGotoSegment(1, 0);
    log.OnClickChain();
    EXPECT_TRUE(log.m_chain);
    // ChainMatch gives 0 when the current segment is on the chained channel.
    EXPECT_EQ(log.ChainMatch(), 0);
    log.OnGotoSegment(2, 0);
    EXPECT_NE(log.ChainMatch(), 0) << "the second segment is off the chained channel";

    log.updates.clear();
    // With 1 as the second argument, play follows the move, as the ticks below show.
    log.OnGotoSegment(1, 1);
    Ticks(30);
    std::vector<std::string> started;
    for (const std::string& update : log.updates) {
        if (update.starts_with("time ")) {
            started.push_back(update);
        }
    }
    // Only segments 1 and 3 start during play, the two on the chained frequency.
    EXPECT_EQ(started, (std::vector<std::string>{"time 1", "time 3"}));
    EXPECT_EQ(log.m_playState, CAudioLog::kPlayFileEnd);

    // A second click turns chaining off, so every segment plays again.
    log.OnClickChain();
    log.OnGotoSegment(1, 1);
    log.updates.clear();
    log.OnClickSkip();
    Ticks(1);
    // The skip's first update sets indicator 0 to 1.
    EXPECT_EQ(log.updates.front(), "indicator 0=1");
    // Segment 2 starts exactly once after segment 1 is skipped.
    EXPECT_EQ(std::ranges::count(log.updates, std::string("time 2")), 1)
        << "the skip leaves the segment being heard for the next";
}

TEST_F(AudioLogTest, PlayStatesFollowStartSeekSkipAndTheHeardSegmentIsShown) {
    DeclareCard();
    UseFile();
    ASSERT_TRUE(log.Create(&owner, 0));
    RecordChannels({155'010'000, 460'125'000, 155'010'000});

    log.updates.clear();
    ASSERT_EQ(log.SetMode(CAudioLog::kModePlay), 0);
    EXPECT_EQ(log.m_playState, CAudioLog::kPlayStarting);
    Ticks(1);
    EXPECT_EQ(log.m_playState, CAudioLog::kPlayPlaying);
    // Forward seeks, which puts play back in kPlayStarting until the next tick.
    log.OnForwardButton();
    EXPECT_EQ(log.m_playState, CAudioLog::kPlayStarting) << "seeking";
    Ticks(1);
    EXPECT_EQ(log.m_playState, CAudioLog::kPlayPlaying);

    log.OnClickSkip();
    Ticks(1);
    // The skip lands on record 3, the last one, so there is nothing left to read.
    EXPECT_EQ(log.m_file.m_currentRecord, 3u);
    // The last segment is read out: the output plays what it holds, then play ends.
    EXPECT_EQ(log.m_playState, CAudioLog::kPlaySegmentEnd);
    Ticks(10);
    EXPECT_EQ(log.m_playState, CAudioLog::kPlayFileEnd);

    // Each segment's time is shown once, when it starts.
    std::vector<std::string> times;
    for (const std::string& update : log.updates) {
        if (update.starts_with("time ")) {
            times.push_back(update);
        }
    }
    // Each of the three segments reports its time once, in order, even though forward and skip
    // moved play along.
    EXPECT_EQ(times, (std::vector<std::string>{"time 1", "time 2", "time 3"}));
}

TEST_F(AudioLogTest, TheTimeOfASegmentReadAheadIsShownOnlyWhenItIsHeard) {
    DeclareCard();
    UseFile();
    ASSERT_TRUE(log.Create(&owner, 0));
    // Segments shorter than the output's read-ahead.
    log.SetMode(CAudioLog::kModeRecord);
    for (const char* name : {"One", "Two"}) {
        const dal record = ChannelRecord(name, 155'010'000);
        log.ProcessRequest(2, &record, 0);
        Ticks(2);
    }
    log.ProcessRequest(1, nullptr, 0);
    log.SetMode(CAudioLog::kModeOff);

    log.updates.clear();
    ASSERT_EQ(log.SetMode(CAudioLog::kModePlay), 0);
    // Play reads both short segments ahead, but only the first one's name is shown at the start.
    EXPECT_EQ(std::ranges::count(log.updates, std::string("info Two")), 0)
        << "the second segment is queued but not heard yet";
    Ticks(20);
    EXPECT_EQ(std::ranges::count(log.updates, std::string("info Two")), 1);
}

TEST_F(AudioLogTest, ChannelInputIsBlockedWhileDisabledOrInTheSettingsDialog) {
    log.Disable();
    // Disable sets the block; Enable clears it.
    EXPECT_NE(log.m_blockChannelInput, 0);
    log.Enable();
    EXPECT_EQ(log.m_blockChannelInput, 0);

    BYTE during = 0;
    // The script runs while the dialog is open, so it captures the block as the dialog sees it.
    hb::afx::SetModalScript("CAudioLogSettings", [&](CDialog& dialog) {
        during = log.m_blockChannelInput;
        hb::afx::ClickButton(dialog, IDCANCEL);
    });
    log.Settings();
    EXPECT_NE(during, 0);
    // Cancelling the dialog still clears the block.
    EXPECT_EQ(log.m_blockChannelInput, 0);
}

TEST_F(AudioLogTest, ANewChannelEndsTheSegmentOfAnotherFrequencyOnly) {
    ASSERT_NO_FATAL_FAILURE(RecordFire());
    ASSERT_NE(log.m_openSegment, nullptr);
    // A channel on the frequency being recorded keeps the segment open; any other frequency ends
    // it at once.
    log.AnticipateNewChannel(155'010'000);
    EXPECT_NE(log.m_openSegment, nullptr);
    log.AnticipateNewChannel(460'125'000);
    EXPECT_EQ(log.m_openSegment, nullptr);
    EXPECT_EQ(log.m_state, CAudioLog::kStateActive);
}

// The loudest sample of 16-bit audio.
int Peak(const std::vector<std::uint8_t>& audio, std::size_t from) {
    int peak = 0;
    // Samples are little-endian pairs starting at from; a trailing odd byte is ignored, and from
    // past the end gives 0. For example, 0x00 0x40 is 16384, and -32768 gives 32768 because it is
    // widened to int before abs.
    for (std::size_t i = from; i + 1 < audio.size(); i += 2) {
        peak = std::max(peak,
                        std::abs(int{static_cast<std::int16_t>(audio[i] | (audio[i + 1] << 8))}));
    }
    return peak;
}

TEST_F(AudioLogTest, TheInversionFrequencyIsMixedIntoTheMonitoredAudio) {
    DeclareCard();
    ASSERT_TRUE(log.Create(&owner, 0));
    log.SetMode(CAudioLog::kModeRecord);
    Ticks(2);
    // The tone at 0.5 of full scale peaks at 16384, within 2.
    EXPECT_NEAR(Peak(sim::Played(0), 0), 16384, 2) << "the plain 1 kHz tone at half scale";

    // A 1 kHz tone mixed with a 1 kHz carrier becomes 2 kHz at half the level.
    log.m_invertMode = 1;
    log.m_invertFrequency = 1000;
    // DSPInvertSetup applies the mode and frequency just set on the fields.
    log.DSPInvertSetup();
    const std::size_t before = sim::Played(0).size();
    Ticks(3);
    // Skipping 3200 bytes, two ticks' worth, leaves out audio that may have been prepared before
    // the change.
    EXPECT_NEAR(Peak(sim::Played(0), before + 3200), 8192, 2);

    log.m_invertMode = 0;
    // Mode 0 turns inversion off while the frequency stays at 1000, so the full tone comes back.
    log.DSPInvertSetup();
    const std::size_t plain = sim::Played(0).size();
    Ticks(3);
    EXPECT_NEAR(Peak(sim::Played(0), plain + 3200), 16384, 2);
}

TEST_F(AudioLogTest, TheGainControlRaisesQuietAudioAtMostEightfold) {
    DeclareCard();
    // At 0.05 of full scale the tone peaks near 0.05 × 32768 ≈ 1638, so a gain capped at eight
    // gives 8 × 1638 = 13104, within 8.
    sim::SetSource(0, {1000, 0.05});
    UseFile();
    ASSERT_TRUE(log.Create(&owner, 0));
    log.m_autoGain = TRUE;
    log.SetMode(CAudioLog::kModeRecord);
    const dal fire = ChannelRecord("Fire", 155'010'000);
    log.ProcessRequest(2, &fire, 0);
    Ticks(3);
    log.ProcessRequest(1, nullptr, 0);
    const std::string bytes = hb::testkit::ReadFileBytes(path);
    // The audio starts right after the first segment's header.
    const std::size_t audio = ReadRecordingFile(path).at(0).offset + wlseg::kSize;
    EXPECT_NEAR(Peak({bytes.begin() + static_cast<std::ptrdiff_t>(audio), bytes.end()}, 0),
                8 * 1638, 8);
}

TEST_F(AudioLogTest, TheSettingsDialogKeepsWhatTheUserSetsInTheSection) {
    std::string shownSpace;
    // The script reads the value shown, sets 500 and auto gain, then confirms with OK.
    hb::afx::SetModalScript("CAudioLogSettings", [&shownSpace](CDialog& dialog) {
        CString text;
        dialog.GetDlgItemText(CAudioLogSettings::IDC_MIN_DISK_SPACE, text);
        shownSpace = text.str();
        dialog.SetDlgItemText(CAudioLogSettings::IDC_MIN_DISK_SPACE, "500");
        dialog.CheckDlgButton(CAudioLogSettings::IDC_AUTO_GAIN, BST_CHECKED);
        hb::afx::ClickButton(dialog, IDOK);
    });
    log.Settings();
    // Nothing is stored yet, so 20 is what the dialog shows by default.
    EXPECT_EQ(shownSpace, "20");
    EXPECT_EQ(app.GetProfileIntA(kSection, "MinDiskSpace", 0), 500);
    EXPECT_EQ(app.GetProfileIntA(kSection, "AutoGain", 0), 1);
    EXPECT_TRUE(log.m_autoGain);

    hb::afx::SetModalScript("CAudioLogSettings", [](CDialog& dialog) {
        dialog.SetDlgItemText(CAudioLogSettings::IDC_MIN_DISK_SPACE, "7");
        hb::afx::ClickButton(dialog, IDCANCEL);
    });
    log.Settings();
    // Cancel discards the 7, and the stored 500 stays.
    EXPECT_EQ(app.GetProfileIntA(kSection, "MinDiskSpace", 0), 500) << "cancel keeps the settings";
}

TEST_F(AudioLogTest, MutePeersMutesEveryOtherLogger) {
    WatchedLog other{"Rx2_AudioRecorder", "Rx2"};
    log.Mute(1);
    // MutePeers mutes every other logger and unmutes this one, even though it was muted just
    // before.
    log.MutePeers();
    EXPECT_FALSE(log.m_muted);
    EXPECT_TRUE(other.m_muted);
    EXPECT_EQ(other.updates.back(), "indicator 1=1");
    // The list holds both loggers alive at this point.
    EXPECT_EQ(CAudioLog::al_list.size(), 2u);
}

TEST_F(AudioLogTest, ATonePanelAttachesItsDecoderAndTheLoggerForgetsItWithoutCallingIt) {
    // Any call on this stand-in would read beyond one byte and fail under the sanitizer.
    auto* decoder = reinterpret_cast<CWaveToneDecoder*>(new char[1]);
    {
        WatchedLog other{"Rx2_AudioRecorder", "Rx2"};
        // Attach stores the pointer, and null clears it; AudioCallsOf records each call by name,
        // with the argument given as "decoder" or "null".
        other.DSPAttachFastDecoder(decoder);
        EXPECT_EQ(other.m_fastDecoder, decoder);
        other.DSPAttachFastDecoder(nullptr);
        EXPECT_EQ(other.m_fastDecoder, nullptr);
        other.DSPAttachFastDecoder(decoder);
        EXPECT_EQ(
            AudioCallsOf(&other),
            (std::vector<std::string>{"DSPAttachFastDecoder(decoder)", "DSPAttachFastDecoder(null)",
                                      "DSPAttachFastDecoder(decoder)"}));
    }
    // other is gone by the end of the block, so the bytes are freed only after the logger that
    // held the pointer has been destroyed.
    delete[] reinterpret_cast<char*>(decoder);
}

TEST_F(AudioLogTest, VolumeKeepsWithinItsRangeAndTheMuteFlagFollowsMute) {
    // Volume is kept within 0 to 100 and stored as a fraction, so 150 becomes 1.0 (reported as
    // 100), -5 becomes 0.0 and 40 becomes 0.4.
    log.Volume(150);
    EXPECT_DOUBLE_EQ(log.m_volume, 1.0);
    EXPECT_EQ(log.updates.back(), "indicator 9=100");
    log.Volume(-5);
    EXPECT_DOUBLE_EQ(log.m_volume, 0.0);
    log.Volume(40);
    EXPECT_DOUBLE_EQ(log.m_volume, 0.4);
    log.Mute(1);
    EXPECT_TRUE(log.m_muted);
    log.Mute(0);
    EXPECT_FALSE(log.m_muted);
    EXPECT_EQ(log.updates.back(), "indicator 1=0");
}

TEST_F(AudioLogTest, TheMixerListsTheCardsSourcesAndOutputs) {
    sim::AddCard({"Front", {"Line In"}, {"Speakers"}});
    sim::AddCard({"Radio", {"Receiver 1", "Receiver 2"}, {}});
    CMixer::BuildAudioDeviceList(1);
    // The list holds every source of every card in card order: Line In, Receiver 1, Receiver 2.
    ASSERT_EQ(CMixer::m_mix_list.size(), 3u);
    EXPECT_EQ(CMixer::m_mix_list[2].name, "Receiver 2");
    // 0x01000001 names Receiver 2, the second source on card 1, the same form as 0x01000000 for
    // Receiver 1.
    EXPECT_EQ(CMixer::m_mix_list[2].line, 0x01000001);
    EXPECT_EQ(CMixer::m_mix_list[2].mixer, 1u);
    EXPECT_EQ(CMixer::MapInputToOutput(0x00000000), 0x00000000);
    // Card 1 has no outputs, so its sources map to -1.
    EXPECT_EQ(CMixer::MapInputToOutput(0x01000001), -1) << "the radio card plays nothing";
    // Marking one source in use marks every source on its card, and card 0 is left alone.
    CMixer::SetSourceInUse(0x01000000, 1);
    EXPECT_FALSE(CMixer::m_mix_list[0].inUse);
    EXPECT_TRUE(CMixer::m_mix_list[1].inUse);
    EXPECT_TRUE(CMixer::m_mix_list[2].inUse) << "the whole card is marked";

    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 100, 100), &owner, 5));
    // The combo gets a "Default Output" entry with item data -4, followed by each output; the
    // named "Speakers" becomes the selection at index 1.
    CMixer::EnumerateOutputs(&combo, "Speakers");
    ASSERT_EQ(combo.GetCount(), 2);
    CString text;
    combo.GetLBText(0, text);
    EXPECT_EQ(text.str(), "Default Output");
    EXPECT_EQ(static_cast<std::int32_t>(combo.GetItemData(0)), -4);
    EXPECT_EQ(combo.GetCurSel(), 1);
}

} // namespace
} // namespace hb::tessary::test
