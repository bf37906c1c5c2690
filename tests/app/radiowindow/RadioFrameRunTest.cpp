/*
 * Runs a radio window through its run commands against the simulated engine: opening, start and
 * stop, the guard for an empty list, engine open failures, the watchdog, the panel's messages, the
 * compact tab timer, being displaced by another view, and closing. Each test sets up radios
 * through Radios and opens a window. It then sends commands or messages to the frame and reads
 * back what EngineSim journaled, the engine status, frame fields and profile values.
 * EngineSim::ClearJournal before a step limits the journal to that step's calls, and
 * AdvanceAndPump moves the clock so that timers fire.
 */
#include "platform/afx/CDocument.h"
#include "platform/records/EngineCommands.h"
#include "platform/records/EngineStates.h"
#include "platform/records/PrivateMessages.h"
#include "platform/tessary/app/AppHooks.h"
#include "platform/toolkit/CXTPToolBar.h"
#include "platform/win/core/MessageBox.h"
#include "tests/app/radiowindow/RadioWindowTest.h"
#include "tests/app/radiowindow/RecordingPanel.h"
#include "tests/rig/RigTest.h"

#include <utility>

namespace hb::app::test {
namespace {

using hb::records::EngineStatus;
using Codes = std::vector<std::uint8_t>;

// Adds a MultiRadio section to kTwoRadios that joins Receiver and Tracker, so a window opened on
// that row runs both rigs.
const std::string kPair = std::string(kTwoRadios) + "[MultiRadio]\nB=1\nB1=Receiver\nB2=Tracker\n";

class RadioFrameRunTest : public RadioWindowTest {
protected:
    // Reads the state byte from the rig's engine status record. A nonzero return from the read
    // fails the test, but the byte is still taken from the record.
    static std::uint8_t State(CRig& rig) {
        auto status = std::make_unique<EngineStatus>();
        EXPECT_EQ(rig.EngineStatus(status->data()), 0);
        return status->get(EngineStatus::kState);
    }
    // Counts reload calls only since the last ClearJournal, because the journal is the only
    // source.
    static std::size_t Reloads() { return EngineSim::Calls("scan_reload_engine").size(); }
    // A scan list named after the receiver whose entries hold nothing to scan.
    // In the scan view, which shows the list as it is: the standard view would ask for a group.
    void OpenEmptyList() {
        // Set before the document opens, because the window reads the view type when it is
        // created.
        CRig::FindByName("Receiver")->m_view_type = 0;
        Roster roster;
        ASSERT_TRUE(File(Doc("Receiver.sws"), &roster).save());
        // Opening is what raises the empty-list box, so callers queue ExpectBox first.
        app->OpenDocumentFile(Doc("Receiver.sws").c_str());
    }
};

TEST_F(RadioFrameRunTest, TheFirstUpdateStartsTheRadioForThePanelAndPausesIt) {
    Radios(kReceiverOnly, {{"Receiver", 42}});
    CRig* rig = CRig::FindByName("Receiver");
    rig->m_view_type = 1;
    CRadioFrame* frame = OpenWindow();
    ASSERT_NE(frame, nullptr);
    const HWND panel = frame->FrontPanel()->GetSafeHwnd();
    // Exactly one engine is created, and it is bound to the front panel's window handle, not the
    // frame's.
    const auto created = EngineSim::Calls("scan_create_single_engine");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].window, panel);
    EXPECT_EQ(created[0].programEntries, std::optional<std::uint16_t>(4));
    EXPECT_EQ(rig->m_owner, frame);
    EXPECT_TRUE(rig->IsEngineOpenFor(frame));
    // The latest device-window notice must also name the panel, so engine messages reach it.
    const auto notified = EngineSim::Calls("scan_device_hwnd");
    ASSERT_FALSE(notified.empty());
    EXPECT_EQ(notified.back().window, panel);
    // The standard view type of a radio that does not trunk ends paused.
    EXPECT_EQ(EngineCodes(), Codes{hb::records::kEngineCmdPause});
    EXPECT_EQ(EngineSim::Calls("scan_engine_command")[0].subCode(), hb::records::kEngineSubPause);
    EXPECT_EQ(frame->m_state[1], 0u);
    // A second of pumping lets the pause be processed before the status is read.
    AdvanceAndPump(1000);
    EXPECT_EQ(State(*rig), hb::records::kEnginePaused);

    // Pausing a paused radio sends nothing; resuming sends the start pair (the engine is still
    // paused when the start asks again).
    EngineSim::ClearJournal();
    frame->SendMessage(WM_COMMAND, CRig::kCommandStop);
    EXPECT_TRUE(EngineCodes().empty());
    frame->SendMessage(WM_COMMAND, CRig::kCommandStart);
    EXPECT_EQ(EngineCodes(), (Codes{19, 9}));
    AdvanceAndPump(1000);
    const std::uint8_t running = State(*rig);
    ASSERT_NE(running, hb::records::kEnginePaused);

    // Start on a running radio leaves it running.
    EngineSim::ClearJournal();
    // Start sends the same pair whether the engine is paused or running.
    frame->SendMessage(WM_COMMAND, CRig::kCommandStart);
    EXPECT_EQ(EngineCodes(), (Codes{19, 9}));
    AdvanceAndPump(1000);
    EXPECT_NE(State(*rig), hb::records::kEnginePaused);
}

TEST_F(RadioFrameRunTest, AResumedPairSendsTheStartPairThenStartsTheSecondRadio) {
    Radios(kPair, {{"Receiver", 42}, {"Tracker", 17}});
    ChooseRow(2);
    CRadioFrame* frame = OpenWindow();
    ASSERT_NE(frame, nullptr);
    CRig* receiver = frame->m_rig;
    CRig* tracker = frame->m_rig2;
    ASSERT_EQ(receiver, CRig::FindByName("Receiver"));
    ASSERT_NE(tracker, nullptr);
    // Opening the pair joins the two engines exactly once.
    EXPECT_EQ(EngineSim::Calls("scan_engine_join").size(), 1u);
    // Zeroed so that this resume is not skipped; a nonzero value makes the next resume send
    // nothing.
    frame->m_skipStartPair = 0;
    EngineSim::ClearJournal();

    frame->SendMessage(WM_COMMAND, CRig::kCommandStart);
    const auto commands = EngineSim::Calls("scan_engine_command");
    // The receiver's start pair comes first, then the tracker's single start code; further
    // commands are allowed.
    ASSERT_GE(commands.size(), 3u);
    EXPECT_EQ(commands[0].code(), 19);
    EXPECT_EQ(commands[0].handle, receiver->m_engine);
    EXPECT_EQ(commands[1].code(), 9);
    EXPECT_EQ(commands[1].handle, receiver->m_engine);
    EXPECT_EQ(commands[2].code(), 9);
    EXPECT_EQ(commands[2].handle, tracker->m_engine);

    // After a sweep window the next resume sends no start pair.
    frame->m_skipStartPair = 0xFF;
    EngineSim::ClearJournal();
    frame->SendMessage(WM_COMMAND, CRig::kCommandStart);
    // The skip value is spent by this resume: nothing is sent and the field is back to 0.
    EXPECT_EQ(EngineCodes(), Codes{});
    EXPECT_EQ(frame->m_skipStartPair, 0u);
}

TEST_F(RadioFrameRunTest, AnEmptyListSaysSoLeavesTheDocumentUnmodifiedAndAStartInsideDoesNothing) {
    Radios(kReceiverOnly, {{"Receiver", 42}});
    // Queued before opening, because the opening itself shows the empty-list box.
    ExpectBox("scan list is empty", IDOK, "Empty Scan List");
    OpenEmptyList();
    CRadioFrame* frame = RadioWindow();
    ASSERT_NE(frame, nullptr);
    // An empty list gets no engine at all.
    EXPECT_EQ(EngineSim::EngineCount(), 0u);

    CDocument* doc = frame->GetActiveDocument();
    // Marked modified so the test can see the start path clear the flag.
    doc->SetModifiedFlag(TRUE);
    int nested = 0;
    // Replaces the box. It checks the caption and the owner, counts the box, and re-enters
    // OnRadioStart while the box is up. Nested staying at 1 shows that the re-entry raised no
    // second box.
    hb::win::SetMessageBoxHandler([&](const hb::win::BoxRequest& box) {
        EXPECT_EQ(box.caption, "Empty Scan List");
        EXPECT_EQ(box.owner, frame->GetSafeHwnd());
        ++nested;
        frame->OnRadioStart();
        return IDOK;
    });
    // One beep is expected from the refused start.
    const std::size_t beeps = Beeps().size();
    frame->SendMessage(WM_COMMAND, CRig::kCommandStart);
    // Removed before the assertions so that later boxes go back to the queued expectations.
    hb::win::SetMessageBoxHandler(nullptr);
    EXPECT_EQ(nested, 1);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Beeps().size(), beeps + 1);
    // The guard is down again.
    ExpectBox("scan list is empty", IDOK, "Empty Scan List");
    frame->OnRadioStart();
}

TEST_F(RadioFrameRunTest, AnEngineThatCannotOpenIsReportedAsTheDecodersOrTheRadios) {
    Radios(kReceiverOnly, {{"Receiver", 42}});
    // Two create failures, each of which must be reported under its own source name.
    for (const auto& [status, who] :
         {std::pair<std::uint16_t, const char*>{0x9C00, "Decoder"}, {0x8100, "Radio"}}) {
        // Only the next create fails, so each pass of the loop fails its own open once.
        EngineSim::FailNextCreate(status);
        ExpectBox("Engine Open", IDOK, "Engine Open");
        CRadioFrame* frame = OpenWindow();
        ASSERT_NE(frame, nullptr);
        ASSERT_FALSE(hb::tessary::ErrorMessages().empty());
        const auto& error = hb::tessary::ErrorMessages().back();
        EXPECT_EQ(error.who, who);
        EXPECT_EQ(error.title, "Engine Open");
        EXPECT_EQ(error.source, "RadioFrame");
        EXPECT_EQ(error.status, status);
        EXPECT_EQ(error.type, 0x10u);
        EXPECT_EQ(error.reserved, 0);
        EXPECT_FALSE(frame->m_rig->IsEngineOpen());
        // Closed so that the next pass opens a fresh window.
        frame->SendMessage(WM_CLOSE);
    }
}

TEST_F(RadioFrameRunTest, TheWatchdogRestartsAQuietEngineTwoSecondsAfterTheCheck) {
    Radios(kReceiverOnly, {{"Receiver", 42}});
    CRadioFrame* frame = OpenWindow();
    ASSERT_NE(frame, nullptr);
    CRig* rig = frame->m_rig;
    // Stops 1000 ms short of the radio timer period, so the next tick lands one second after the
    // check, under the wait. The tick after that comes kRadioTimerMs later and is past it.
    AdvanceAndPump(CRadioFrame::kRadioTimerMs - 1000);
    EngineSim::SetState(rig->m_engine, 20);
    frame->SendMessage(WM_ENGINE_CHECK);
    EXPECT_EQ(frame->m_check_mark, CDeviceFrame::kCheckPending);
    // The check is stamped with the current tick count, and the wait is measured from this stamp.
    EXPECT_EQ(frame->m_check_time, GetTickCount());
    // The tick one second on is too early.
    AdvanceAndPump(1000);
    EXPECT_EQ(Reloads(), 0u);
    AdvanceAndPump(CRadioFrame::kRadioTimerMs);
    EXPECT_EQ(Reloads(), 1u);
    // A restart clears both the mark and the stamp, so one check gives at most one reload.
    EXPECT_EQ(frame->m_check_mark, 0u);
    EXPECT_EQ(frame->m_check_time, 0u);
    // A restart is not paused afterwards.
    EXPECT_NE(State(*rig), hb::records::kEnginePaused);

    // A paused engine at the check is left alone, and the check is spent.
    frame->SendMessage(WM_COMMAND, CRig::kCommandStop);
    frame->SendMessage(WM_ENGINE_CHECK);
    // Even a full period after the check on a paused engine, the count stays at the one reload
    // from before.
    AdvanceAndPump(CRadioFrame::kRadioTimerMs);
    EXPECT_EQ(Reloads(), 1u);
    EXPECT_EQ(frame->m_check_time, 0u);

    // Nor while an upload or a reset holds the watchdog off.
    EngineSim::SetState(rig->m_engine, 20);
    // A nonzero first state slot holds the watchdog off.
    frame->m_state[0] = 1;
    frame->SendMessage(WM_ENGINE_CHECK);
    AdvanceAndPump(2 * CRadioFrame::kRadioTimerMs);
    EXPECT_EQ(Reloads(), 1u);
    // Two periods pass with no reload, yet the stamp survives, so the check is kept rather than
    // spent.
    EXPECT_NE(frame->m_check_time, 0u);
}

TEST_F(RadioFrameRunTest, ARadioThatAsksForNoCheckIsNeverRestarted) {
    Radios(std::string(kTwoRadios), {{"Receiver", 42}, {"Tracker", 17}});
    ChooseRow(1);
    CRadioFrame* frame = OpenWindow();
    ASSERT_NE(frame, nullptr);
    // The test relies on the chosen row's radio having this capability bit set.
    ASSERT_NE(frame->m_rig->m_radio->caps1() & 0x80, 0u);
    EngineSim::SetState(frame->m_rig->m_engine, 20);
    frame->SendMessage(WM_ENGINE_CHECK);
    // The mark stays 0, so the check is never armed and no timer can act on it.
    EXPECT_EQ(frame->m_check_mark, 0u);
    AdvanceAndPump(2 * CRadioFrame::kRadioTimerMs);
    EXPECT_EQ(Reloads(), 0u);
}

TEST_F(RadioFrameRunTest, ThePanelsMessagesReachItOnlyWithAFrequency) {
    // Alive for the whole test so that every call the panel receives is recorded.
    const PanelRecording recording;
    Radios(kReceiverOnly, {{"Receiver", 42}});
    CRadioFrame* frame = OpenWindow();
    ASSERT_NE(frame, nullptr);
    // Startup traffic is pumped through and then cleared, so only the messages below count.
    PumpUntilIdle();
    auto& calls = PanelRecording::Of(*frame).calls;
    calls.clear();
    parm record;
    const auto lparam = reinterpret_cast<LPARAM>(&record);
    // A zero frequency in wParam makes each of these messages stop at the frame.
    frame->SendMessage(WM_RADIO_TUNE, 0, lparam);
    frame->SendMessage(WM_RADIO_ENTRY_KEY, 0, 3);
    // Not in manual mode.
    frame->SendMessage(WM_RADIO_TUNE_FREQUENCY, 155'010'000, 1);
    EXPECT_TRUE(calls.empty());

    // With a parm record the frequency loads the record into the active VFO. Without one, the next
    // line tunes straight to its frequency.
    frame->SendMessage(WM_RADIO_TUNE, 155'010'000, lparam);
    frame->SendMessage(WM_RADIO_TUNE, 155'475'000);
    frame->SendMessage(WM_RADIO_ENTRY_KEY, 162'000'000, 3);
    // A device-open message has the panel read the device status again.
    frame->SendMessage(WM_RADIO_DEVICE_OPEN, 5, 6);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].name, "LoadParmIntoActiveVfo");
    EXPECT_EQ(calls[0].second, 1u);
    EXPECT_EQ(calls[1].name, "TuneFrequency");
    EXPECT_EQ(calls[1].first, 155'475'000u);
    EXPECT_EQ(calls[2].name, "SetManualChannel");
    EXPECT_EQ(calls[2].second, 3u);
    // The device status is read again.
    EXPECT_EQ(calls[3].name, "RefreshFromDevice");

    // A device status that cannot be read gives the rig's last channel, never stale bytes.
    frame->m_rig->m_parm.set(hb::records::Parm::kFrequency, 146'520'000);
    std::array<std::uint8_t, sizeof(parm)> buffer;
    // The fill makes any byte the handler leaves unwritten differ from the rig's parm and fail the
    // compare.
    buffer.fill(0xCD);
    // The device is gone from under the rig.
    const std::uint16_t device = std::exchange(frame->m_rig->m_device, 0xFFFF);
    frame->SendMessage(WM_RADIO_GET_PARM, 0, reinterpret_cast<LPARAM>(buffer.data()));
    frame->m_rig->m_device = device;
    parm copied;
    // Copied out byte for byte into a parm so it can be compared as a record.
    std::memcpy(&copied, buffer.data(), sizeof copied);
    EXPECT_EQ(copied, frame->m_rig->m_parm);
    EXPECT_EQ(copied.get(hb::records::Parm::kFrequency), 146'520'000u);
}

TEST_F(RadioFrameRunTest, ACompactWindowGoesBackToItsFirstTabAfterFifteenQuietSeconds) {
    // Written before the radios are set up so the window opens in the compact layout.
    UserValue("Settings", "UseCompactView", 1);
    Radios(kReceiverOnly, {{"Receiver", 42}});
    CRadioFrame* frame = OpenWindow();
    ASSERT_NE(frame, nullptr);
    frame->Tabs().SetActiveIndex(2);
    // A key passed through PreTranslateMessage counts as activity.
    MSG key{};
    key.hwnd = frame->GetSafeHwnd();
    key.message = WM_KEYDOWN;
    frame->PreTranslateMessage(&key);
    // Each activity restarts the quiet period. At this check, kCompactTimerMs minus 1000 have
    // passed since the mouse move, so the tab is still 2. One more second reaches the full period
    // and tab 0 comes back.
    AdvanceAndPump(CRadioFrame::kCompactTimerMs - 1000);
    MSG mouse{};
    mouse.hwnd = frame->GetSafeHwnd();
    mouse.message = WM_MOUSEMOVE;
    frame->PreTranslateMessage(&mouse);
    AdvanceAndPump(CRadioFrame::kCompactTimerMs - 1000);
    EXPECT_EQ(frame->Tabs().GetActiveIndex(), 2);
    AdvanceAndPump(1000);
    EXPECT_EQ(frame->Tabs().GetActiveIndex(), 0);
}

TEST_F(RadioFrameRunTest, ANormalWindowNeverReturnsToItsFirstTabEvenAfterTheLayoutSettingChanges) {
    Radios(kReceiverOnly, {{"Receiver", 42}});
    CRadioFrame* frame = OpenWindow();
    ASSERT_NE(frame, nullptr);
    // The layout setting changes after the window is open, and this window stays normal.
    Command(ID_VIEW_COMPACT);
    frame->Tabs().SetActiveIndex(1);
    MSG key{};
    key.hwnd = frame->GetSafeHwnd();
    key.message = WM_KEYDOWN;
    frame->PreTranslateMessage(&key);
    // Two full compact periods pass with no return to the first tab.
    AdvanceAndPump(2 * CRadioFrame::kCompactTimerMs);
    EXPECT_EQ(frame->Tabs().GetActiveIndex(), 1);
}

TEST_F(RadioFrameRunTest, ADisplacedWindowIsPausedAndResumesWhenTheRadioComesBack) {
    Radios(kReceiverOnly, {{"Receiver", 42}});
    // The scan view type leaves the radio running.
    CRig::FindByName("Receiver")->m_view_type = 0;
    CRadioFrame* frame = OpenWindow();
    ASSERT_NE(frame, nullptr);
    CRig* rig = frame->m_rig;
    ASSERT_NE(State(*rig), hb::records::kEnginePaused);
    {
        // The other owner window lives only inside this block, and its view is detached before it
        // goes.
        OwnerWindow other;
        EngineSim::ClearJournal();
        // Attaching another view takes the radio from the frame, returns 0 and sends a single
        // engine command.
        ASSERT_EQ(rig->AttachView(CRig::kCommandCorrelatorFiles, &other.wnd), 0);
        EXPECT_EQ(EngineCodes(), Codes{8});
        EngineSim::ClearJournal();
        rig->DetachView(&other.wnd);
    }
    // Pumping hands the radio back to the frame, which resumes it with the start pair.
    PumpUntilIdle();
    EXPECT_EQ(rig->m_owner, frame);
    EXPECT_EQ(EngineCodes(), (Codes{19, 9}));
}

TEST_F(RadioFrameRunTest, ClosingKeepsTheChoicesSavesTheBarAndEndsTheEngine) {
    Radios(kReceiverOnly, {{"Receiver", 42}});
    CRadioFrame* frame = OpenWindow();
    ASSERT_NE(frame, nullptr);
    CRig* rig = frame->m_rig;
    CAudioLog* log = rig->GetAudioLog();
    ASSERT_NE(log, nullptr);
    // The tab and the bar's visibility are changed before closing, so the values saved on close
    // can be checked.
    frame->Tabs().SetActiveIndex(3);
    frame->ScanToolBar()->SetVisible(FALSE);
    frame->SendMessage(WM_CLOSE);
    // Closing writes the active tab under the radio's section, and also MiniStatus as 0 because no
    // mini status window was open.
    EXPECT_EQ(app->GetProfileIntA("Receiver", "ActiveView", -1), 3);
    EXPECT_EQ(app->GetProfileIntA("Receiver", "MiniStatus", -1), 0);
    // The engine is destroyed, and the rig loses both its owner and its audio logger.
    EXPECT_EQ(EngineSim::EngineCount(), 0u);
    EXPECT_EQ(rig->m_owner, nullptr);
    EXPECT_EQ(rig->GetAudioLog(), nullptr);

    // The bar comes back as it was left.
    frame = OpenWindow();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->ScanToolBar()->IsVisible());
}

} // namespace
} // namespace hb::app::test
