/*
 * Drives a radio window's front panel through engine notifications, messages and timers. It covers
 * the recording decision reached from the entry, the hold and the engine, how often alarms are
 * raised, how the refresh follows the radio's local control, how engine messages reach the frame,
 * where the idle timer leaves the focus, and how a pair's queue changes reach its tab. Tests put
 * the simulated engine on a channel with StandOn, then call Refresh or advance timers and read the
 * panel's fields. A separate fixture creates a bare panel on its own form to check the status
 * lamp's captions and colours.
 */
#include "platform/afx/ModalScript.h"
#include "platform/instruments/Gestures.h"
#include "platform/win/core/ModalDepth.h"
#include "radioview/SearchSlaveView.h"
#include "rig/EngineProgressDlg.h"
#include "tests/app/radiowindow/EngineNotificationsTest.h"

namespace hb::app::test {
namespace {

using hb::records::UserId;

class PanelNotificationsTest : public EngineNotificationsTest {
protected:
    // Builds a user ID of kind 1 with the given value. AddUser and StandOn's user argument both
    // use this form, so a stored ID matches the one the engine reports.
    static UserId Talkgroup(std::uint32_t value) {
        UserId id;
        id.set(UserId::kValue, value);
        id.set(UserId::kKind, 1);
        return id;
    }
    // An ID of the channel's bank, with its alarm code and record option.
    UserIdEntry& AddUser(std::uint32_t value, const char* name, std::uint8_t alarm,
                         std::uint16_t options = 0) const {
        // Adds the entry to the group's first bank, which takes ownership. The returned reference
        // points into that bank.
        auto entry = std::make_unique<UserIdEntry>();
        entry->id() = Talkgroup(value);
        entry->setName(name);
        entry->setOptionByte(UserIdEntry::kOptionAlarm, alarm);
        entry->setOptions(options);
        return TheGroup().banks()[0]->addUserId(std::move(entry));
    }
    BYTE Decision() const { return panel->m_recordDecision; }
    HWND Focus() const { return ::GetFocus(); }
};

TEST_F(PanelNotificationsTest, TheRecordingDecisionFollowsTheEntryTheHoldAndTheEngine) {
    Open();
    Chan& car = At(kCarToCar);
    Chan& dispatch = At(kDispatch);
    // Paused: only the hold records.
    StandOn(&car, 7);
    Refresh();
    EXPECT_EQ(Decision(), CRadioView::kDecisionSkip);
    panel->ToggleHold();
    EXPECT_EQ(Decision(), CRadioView::kDecisionRecord);
    panel->ToggleHold();

    // On a channel: the entry's "Audio" byte, and the ID's record option for "Record Field".
    for (const auto& [audio, decision] :
         {std::pair{RosterEntry::kAudioNone, CRadioView::kDecisionSkip},
          std::pair{RosterEntry::kAudioRecordField, CRadioView::kDecisionSkip},
          std::pair{RosterEntry::kAudioAll, CRadioView::kDecisionRecord}}) {
        Entry().audio = audio;
        StandOn(&car, 5);
        Refresh();
        EXPECT_EQ(Decision(), decision) << int{audio};
    }
    // ID 100 with the record option turns the Record Field byte into a record decision once the
    // engine reports that ID on the channel.
    AddUser(100, "Fire", 0, UserIdEntry::kOptionRecord);
    Entry().audio = RosterEntry::kAudioRecordField;
    StandOn(&car, 5, Talkgroup(100));
    Refresh();
    EXPECT_EQ(Decision(), CRadioView::kDecisionRecord);

    // The hold adopts the channel and user, and records whatever the entry says...
    Entry().audio = RosterEntry::kAudioNone;
    // The hold records even with audio set to none. It remembers the channel's handle and a
    // nonzero user.
    panel->ToggleHold();
    EXPECT_EQ(Decision(), CRadioView::kDecisionRecord);
    EXPECT_EQ(panel->m_heldObject, car.handle());
    EXPECT_NE(panel->m_heldUser, 0u);
    // ... until the engine moves on: the new channel's byte decides again.
    StandOn(&dispatch, 6);
    Refresh();
    EXPECT_EQ(panel->m_channelHold, 0);
    EXPECT_EQ(panel->m_heldObject, 0u);
    EXPECT_EQ(Decision(), CRadioView::kDecisionSkip);

    // Scanning, the engine is on no entry: only the hold records.
    StandOn(nullptr, 4);
    Refresh();
    EXPECT_EQ(Decision(), CRadioView::kDecisionSkip);
    panel->ToggleHold();
    EXPECT_EQ(Decision(), CRadioView::kDecisionRecord);
    // A hold made while scanning records but has no channel to adopt, so m_heldObject stays 0.
    EXPECT_EQ(panel->m_heldObject, 0u);

    // A window the engine does not run for records nothing.
    CWnd* owner = rig->m_owner;
    // With the main window as the rig's owner, the engine does not run for this window, and the
    // decision becomes kDecisionNotOpen. The owner is put back at once.
    rig->m_owner = &Main();
    Refresh();
    rig->m_owner = owner;
    EXPECT_EQ(Decision(), CRadioView::kDecisionNotOpen);
}

TEST_F(PanelNotificationsTest, AnAlarmIsRaisedOncePerChannelAndUser) {
    Open();
    Chan& car = At(kCarToCar);
    // Both IDs carry alarm code 3, which becomes the alarm's index. The alarm's title is the
    // channel name and its text is the ID's name.
    AddUser(100, "Fire", 3);
    AddUser(200, "Rescue", 3);
    StandOn(&car, 26, Talkgroup(100));
    Refresh();
    // A second refresh on the same channel and user raises no further alarm.
    Refresh();
    ASSERT_EQ(EngineSim::Alarms().size(), 1u);
    EXPECT_EQ(EngineSim::Alarms()[0].index, 3u);
    EXPECT_EQ(EngineSim::Alarms()[0].title, "Car to car");
    EXPECT_EQ(EngineSim::Alarms()[0].text, "Fire");

    StandOn(&car, 26, Talkgroup(200));
    Refresh();
    ASSERT_EQ(EngineSim::Alarms().size(), 2u);
    EXPECT_EQ(EngineSim::Alarms()[1].text, "Rescue");
    // Another channel without alarm forgets it: coming back raises it again.
    StandOn(&At(kDispatch), 5);
    Refresh();
    StandOn(&car, 26, Talkgroup(200));
    Refresh();
    EXPECT_EQ(EngineSim::Alarms().size(), 3u);
}

TEST_F(PanelNotificationsTest, TheRefreshFollowsTheRadiosOwnPanelAndAFailedReadChangesNothing) {
    Open();
    // Local control is set, but the next two refreshes each fail one status read, first the
    // device's and then the engine's. In both cases m_following stays 0.
    EngineSim::PatchStatus(rig->m_device, hb::records::DeviceStatus::kLocalControl.kOffset, 1);
    EngineSim::FailNext("scan_device_status", 0x8001);
    Refresh();
    EXPECT_EQ(panel->m_following, 0);
    EngineSim::FailNext("scan_engine_status", 0x8001);
    Refresh();
    EXPECT_EQ(panel->m_following, 0);

    // Timer 2 refreshes.
    AdvanceAndPump(1'000);
    EXPECT_EQ(panel->m_following, CRadioView::kOn);
    const parm device = rig->m_device_status.get(hb::records::DeviceStatus::kCurrentParm);
    EXPECT_EQ(panel->m_lastReportedHz, device.get(parm::kFrequency));
    // Clearing local control stops the following and resets the reported frequency to 0.
    EngineSim::PatchStatus(rig->m_device, hb::records::DeviceStatus::kLocalControl.kOffset, 0);
    AdvanceAndPump(1'000);
    EXPECT_EQ(panel->m_following, 0);
    EXPECT_EQ(panel->m_lastReportedHz, 0u);
}

TEST_F(PanelNotificationsTest, WhileScanningTheBrowseViewShowsTheEnginesFrequency) {
    Open();
    std::array<std::uint8_t, 4> hz{};
    const std::uint32_t value = 162'550'000;
    // Writes the value little-endian: byte n takes bits 8n to 8n+7 of 162,550,000, lowest byte
    // first.
    for (std::size_t n = 0; n < hz.size(); ++n) {
        hz[n] = static_cast<std::uint8_t>(value >> (8 * n));
    }
    // Started again, the browsed radio scans, and its status says so.
    frame->SendMessage(WM_COMMAND, CRig::kCommandStart);
    AdvanceAndPump(1'000);
    ASSERT_EQ(panel->m_scanningFlag, 1);
    EngineSim::PatchStatus(engine, hb::records::EngineStatus::kCurrentFrequency.kOffset, hz);
    AdvanceAndPump(250);
    // The display shows megahertz, so 162,550,000 Hz reads 162.55.
    EXPECT_DOUBLE_EQ(panel->m_frequencyDisplay.GetValue(), 162.55);
}

TEST_F(PanelNotificationsTest, TheEngineReachesTheWindowThroughThePanel) {
    Open();
    // The engine's check request lands on its notify window, the panel.
    frame->m_check_mark = 0;
    EXPECT_EQ(panel->SendMessage(WM_ENGINE_CHECK), 0);
    EXPECT_EQ(frame->m_check_mark, CRadioFrame::kCheckPending);

    // The engine's status is read for the rig's copy; an opened device is read again.
    const std::size_t engineReads = EngineSim::Calls("scan_engine_status").size();
    const std::size_t deviceReads = EngineSim::Calls("scan_device_status").size();
    EXPECT_EQ(panel->SendMessage(WM_ENGINE_STATUS), 0);
    EXPECT_EQ(panel->SendMessage(WM_RADIO_DEVICE_OPEN), 0);
    EXPECT_EQ(EngineSim::Calls("scan_engine_status").size(), engineReads + 1);
    EXPECT_EQ(EngineSim::Calls("scan_device_status").size(), deviceReads + 1);

    // A restart request restarts the window; the idle timer firing in its wait leaves the focus.
    HWND focusInWait = nullptr;
    int depthInWait = 0;
    // The script runs inside the engine progress dialog shown during the restart. It records the
    // modal depth, puts focus on the tuning knob, fires the idle timer, and records where the
    // focus ends up.
    hb::afx::SetModalScript(IDD_ENGINE_PROGRESS, [&](CDialog&) {
        depthInWait = hb::win::ModalDepth();
        ::SetFocus(panel->m_tuningKnob.m_hWnd);
        panel->SendMessage(WM_TIMER, CRadioView::kIdleTimer);
        focusInWait = Focus();
    });
    const std::size_t destroyed = EngineSim::Calls("scan_destroy_engine").size();
    panel->PostMessage(WM_RADIO_RESTART);
    PumpUntilIdle();
    EXPECT_EQ(EngineSim::Calls("scan_destroy_engine").size(), destroyed + 1);
    // One engine is destroyed, and the progress dialog is the only modal level. While it is up the
    // idle timer leaves the knob's focus alone, and no modal level remains afterward.
    EXPECT_EQ(depthInWait, 1);
    EXPECT_EQ(focusInWait, panel->m_tuningKnob.m_hWnd);
    EXPECT_EQ(hb::win::ModalDepth(), 0);
}

TEST_F(PanelNotificationsTest, TheIdleTimerTakesTheFocusBackOnlyFromThePanelsOwnControls) {
    Open();
    ::SetFocus(panel->m_stepEntry.m_hWnd);
    panel->SendMessage(WM_TIMER, CRadioView::kIdleTimer);
    EXPECT_EQ(Focus(), panel->m_stepEntry.m_hWnd);
    ::SetFocus(panel->m_tuningKnob.m_hWnd);
    panel->SendMessage(WM_TIMER, CRadioView::kIdleTimer);
    EXPECT_EQ(Focus(), panel->m_keypadEntry.m_hWnd);
    // The history tab is another pane.
    ::SetFocus(history->m_hWnd);
    panel->SendMessage(WM_TIMER, CRadioView::kIdleTimer);
    EXPECT_EQ(Focus(), history->m_hWnd);
    // Focusing the panel itself gives the keypad entry the focus.
    panel->SetFocus();
    EXPECT_EQ(Focus(), panel->m_keypadEntry.m_hWnd);
}

TEST_F(PanelNotificationsTest, ThePanelsOwnTimersRunWhileTheEngineIsNotOpen) {
    Open();
    // With the engine gone, the frequency timer still clears both flags and the step-up timer
    // still changes the active VFO's frequency.
    rig->DestroyEngine();
    ASSERT_FALSE(rig->IsEngineOpenFor(frame));
    panel->m_frequencyChanged = CRadioView::kOn;
    panel->m_recalled = CRadioView::kOn;
    panel->SendMessage(WM_TIMER, CRadioView::kFrequencyTimer);
    EXPECT_EQ(panel->m_frequencyChanged, 0);
    EXPECT_EQ(panel->m_recalled, 0);

    const std::uint32_t before = panel->m_vfos.Active().get(parm::kFrequency);
    panel->SendMessage(WM_TIMER, IDC_STEP_UP);
    EXPECT_NE(panel->m_vfos.Active().get(parm::kFrequency), before);
    panel->KillTimer(IDC_STEP_UP);
}

TEST_F(PanelNotificationsTest, ThePairsQueueChangesAskTheMultiRadioTabToRedraw) {
    Radios(std::string(kTwoRadios) + "[MultiRadio]\nB=1\nB1=Receiver\nB2=Tracker\n",
           {{"Receiver", 42}, {"Tracker", 17}});
    ChooseRow(2);
    frame = OpenWindow();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->m_multiRadioView, nullptr);
    ASSERT_NE(frame->m_rig2, nullptr);
    panel = frame->FrontPanel();
    // WM_RADIO_FLAG sets the multi-radio view's m_refresh to 1, which its queue timer later
    // consumes.
    panel->SendMessage(WM_RADIO_FLAG);
    EXPECT_EQ(frame->m_multiRadioView->m_refresh, 1u);

    // The second radio's own hits are taken and dropped.
    HistoryRecord rec = Hit(nullptr, 162'550'000);
    EngineSim::QueueHistory(frame->m_rig2->m_engine, rec);
    EngineSim::QueueHistory(frame->m_rig->m_engine, rec);
    PumpUntilIdle();
    EXPECT_EQ(frame->m_historyView->SendMessage(LVM_GETITEMCOUNT), 1);
    HistoryRecord left;
    EXPECT_NE(frame->m_rig2->GetHistory(left.data()), 0);
}

// The status lamp is on the PCR-1000's form: a panel on it, bound as its first update binds it.
class StatusLampTest : public RadioWindowTest {
protected:
    // Creates the panel from its form as a child of the main window. UpdateData(FALSE) then runs
    // the first data exchange, which has to bind the lamp control.
    void SetUp() override {
        Radios(kReceiverOnly, {{"Receiver", 42}});
        panel = new CRadioView(IDD_PCR1000_VIEW);
        ASSERT_TRUE(panel->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 800, 400), &Main(), 1));
        panel->UpdateData(FALSE);
        ASSERT_TRUE(panel->m_statusLamp.m_hWnd);
    }
    void TearDown() override {
        // Destroys the panel only if its window was created, then runs the base teardown.
        if (panel && panel->m_hWnd) {
            panel->DestroyWindow();
        }
        RadioWindowTest::TearDown();
    }
    void Expect(const char* caption, COLORREF lamp, COLORREF text) const {
        EXPECT_EQ(panel->m_statusLamp.GetCaption(), caption);
        EXPECT_EQ(panel->m_statusLamp.GetActiveColor(), lamp) << caption;
        EXPECT_EQ(panel->m_statusLamp.GetCaptionColor(), text) << caption;
    }

    CRadioView* panel = nullptr;
};

TEST_F(StatusLampTest, BadAndResetShowOnTheLampAndAClickClearsIt) {
    // BAD shows a red lamp with white text and Reset a yellow lamp with black text. A click inside
    // the lamp returns it to a green OK.
    EXPECT_EQ(panel->SendMessage(WM_RADIO_BAD), 0);
    Expect("BAD", 0x0000FF, 0xFFFFFF);
    panel->SendMessage(WM_RADIO_RESET);
    Expect("Reset", 0x00FFFF, 0);
    ASSERT_TRUE(hb::instruments::UserClick(panel->m_statusLamp.m_hWnd, 1, 0, 3, 3));
    Expect("OK", 0x00FF00, 0);
}

} // namespace
} // namespace hb::app::test
