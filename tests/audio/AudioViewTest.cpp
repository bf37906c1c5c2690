// The "Audio Recorder" tab's view on simulated sound cards: presets, the channel display, level
// controls, the mixer and folder buttons, and a view without a sound card.
#include "audio/AudioView.h"

#include "app/HalbridgeApp.h"
#include "platform/records/UserId.h"
#include "platform/tessary/audio/Mixer.h"
#include "platform/testkit/PlatformTest.h"
#include "platform/testkit/TempFolder.h"
#include "platform/testkit/TestWindow.h"
#include "platform/win/controls/CommonControls.h"
#include "platform/win/mm/SimAudio.h"
#include "platform/win/sys/Shell.h"
#include "resources/program/ProgramResources.h"
#include "tests/platform/tessary/audio/RecordingFileReader.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>

namespace {

namespace sim = hb::win::mm::sim;
using hb::tessary::test::ChannelRecord;

// Profile section that every setting in these tests is written to and read from, and also the
// section the view is built with, so stored entries reach the view.
constexpr const char* kSection = "Rx1_AudioRecorder";

// Each test builds one view inside its own frame window, and the profile, temporary folder and
// simulated cards all start fresh.
class AudioViewTest : public hb::testkit::PlatformTest {
protected:
    AudioViewTest() {
        UseProgramResources(ProgramResourceTables());
        // The mixer state is reached through static calls, so it is reset here to keep device
        // lists from an earlier test out of this one.
        CMixer::ResetForTests();
        frame.Create({.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                      .rect = {0, 0, 1100, 400},
                      .text = "Receiver"});
    }
    // The window is destroyed only if it was created. Per the field's comment, destroying it
    // deletes the view, so the pointer is only cleared here and never deleted.
    void TearDown() override {
        if (view && view->GetSafeHwnd()) {
            view->DestroyWindow();
        }
        view = nullptr;
        PlatformTest::TearDown();
    }

    // Adds one simulated card with one capture and one playback device, and gives card 0 a source
    // so that there is input to record.
    void DeclareCard() {
        sim::AddCard({"Radio", {"Receiver"}, {"Speaker"}});
        sim::SetSource(0, {1000, 0.5});
    }
    // The view is created as a child of the frame, and OnInitialUpdate is called by hand. The
    // ASSERT in this void helper only returns from the helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void Open() {
        view = new CAudioView(kSection, "Rx1", CAudioView::kRecorderForm);
        ASSERT_TRUE(
            view->Create(CWnd::FromHandle(frame.hwnd()), 1, WS_CHILD | WS_VISIBLE, nullptr));
        view->OnInitialUpdate();
    }
    // The view records into a file from the card's input, monitoring on the default output.
    void RecordOnTheCard() {
        DeclareCard();
        // The recording file is stored before Open so that the view finds it in its section when
        // it starts.
        app.WriteProfileStringA(kSection, "RecordingFile", folder.File("RX1.SWQ").c_str());
        Open();
        view->SetInputLine(CMixer::LineOf(0, 0));
        view->SetMonitorLine(-4);
        // The view's CAudioLog base is created separately from the view's own window, on the same
        // frame, before the role and the record mode are set.
        ASSERT_TRUE(view->CAudioLog::Create(CWnd::FromHandle(frame.hwnd()), 0));
        view->SetRole(1);
        view->SetMode(CAudioLog::kModeRecord);
    }
    // Text of control 26017, where the view puts its status and error messages.
    CString Message() const {
        CString text;
        view->GetDlgItemText(26017, text);
        return text;
    }
    // Returns the texts in the box's own order, so comparing whole vectors checks the sorting too.
    std::vector<std::string> Presets() const {
        std::vector<std::string> texts;
        for (int i = 0; i < view->m_presets.GetItemCount(); ++i) {
            texts.push_back(view->m_presets.GetItemText(i).GetString());
        }
        return texts;
    }
    // The fallback -99 tells an entry that was never written apart from a stored 0 or 1.
    int Stored(const char* entry, int fallback = -99) {
        return app.GetProfileIntA(kSection, entry, fallback);
    }

    // Members are destroyed in reverse order, so the app outlives the frame and the folder.
    CHalbridgeApp app;
    hb::testkit::TestWindow frame;
    hb::testkit::TempFolder folder;
    // Deleted with its window, as a view is.
    CAudioView* view = nullptr;
};

TEST_F(AudioViewTest, PresetsLoadSortedAndAreAddedRemovedAndStepped) {
    Open();
    std::vector<std::string> defaults = Presets();
    ASSERT_EQ(defaults.size(), 14u) << "with nothing stored";
    EXPECT_EQ(defaults.front(), "2632 Hz");
    EXPECT_EQ(defaults.back(), "3750 Hz");

    // The spin up from the first wraps to the last; down from the last to the first.
    view->m_presets.SetItemIndex(0);
    // Stepping by +1 from index 0 lands on index 13, the last of the 14 defaults. It also moves
    // the frequency and the knob, and stores InvertFreq.
    view->StepPreset(1);
    EXPECT_EQ(view->m_presets.GetItemIndex(), 13);
    EXPECT_DOUBLE_EQ(view->m_invertFrequency, 3750);
    EXPECT_DOUBLE_EQ(view->m_invertKnob.GetPosition(), 3750);
    EXPECT_EQ(Stored("InvertFreq"), 3750);
    view->StepPreset(-1);
    EXPECT_EQ(view->m_presets.GetItemIndex(), 0);

    // A knob between two values takes the nearest whole one.
    view->m_invertKnob.SetPosition(3106.5);
    // The knob's 3106.5 rounds to 3107, which is the text at index 5 among the defaults, so that
    // item is selected.
    view->OnInvertKnob();
    EXPECT_EQ(view->m_presets.GetItemIndex(), 5);
    EXPECT_EQ(Presets()[5], "3107 Hz");

    // Three presets are stored out of order, and LoadInvertPresets shows them sorted ascending.
    app.WriteProfileInt(kSection, "InvertPresetCount", 3);
    app.WriteProfileInt(kSection, "InvertPreset0", 3500);
    app.WriteProfileInt(kSection, "InvertPreset1", 2700);
    app.WriteProfileInt(kSection, "InvertPreset2", 3100);
    view->LoadInvertPresets();
    EXPECT_EQ(Presets(), (std::vector<std::string>{"2700 Hz", "3100 Hz", "3500 Hz"}));

    // The add and remove buttons are the toolkit's, and a click on one reaches the view.
    for (const auto& [button, id] :
         {std::pair{&view->m_plainButtons[0], 28697}, std::pair{&view->m_plainButtons[1], 28698},
          std::pair{&view->m_plainButtons[2], 30068}}) {
        // Each button must exist, and its window must be the dialog item with its paired id.
        ASSERT_NE(button->GetSafeHwnd(), HWND{}) << id;
        EXPECT_EQ(button->GetSafeHwnd(), view->GetDlgItem(id)->GetSafeHwnd()) << id;
    }
    view->m_invertKnob.SetPosition(2900);
    // The add button inserts the knob's current 2900 in its sorted place and stores the new count
    // of 4.
    view->m_plainButtons[0].SendMessage(BM_CLICK);
    EXPECT_EQ(Presets(), (std::vector<std::string>{"2700 Hz", "2900 Hz", "3100 Hz", "3500 Hz"}));
    EXPECT_EQ(Stored("InvertPresetCount"), 4);
    view->m_presets.SetItemIndex(0);
    // Removing the selected first item drops 2700 and stores a count of 3.
    view->OnRemovePreset();
    EXPECT_EQ(Presets(), (std::vector<std::string>{"2900 Hz", "3100 Hz", "3500 Hz"}));
    EXPECT_EQ(Stored("InvertPresetCount"), 3);

    // Counts from the settings are kept within reason.
    app.WriteProfileInt(kSection, "InvertPresetCount", -3);
    // A negative count falls back to the 14 defaults, and 100000 is capped at 256 entries.
    view->LoadInvertPresets();
    EXPECT_EQ(Presets().size(), 14u);
    app.WriteProfileInt(kSection, "InvertPresetCount", 100000);
    view->LoadInvertPresets();
    EXPECT_EQ(Presets().size(), 256u);

    view->m_presets.RemoveAllItems();
    // A UDN_DELTAPOS notification from control 28699 with a delta of 1 is sent, as the spin
    // control would send it. With no items, the selection stays at -1 instead of wrapping.
    NMUPDOWN change{};
    change.hdr.idFrom = 28699;
    change.hdr.code = UDN_DELTAPOS;
    change.iDelta = 1;
    view->SendMessage(WM_NOTIFY, 28699, reinterpret_cast<LPARAM>(&change));
    EXPECT_EQ(view->m_presets.GetItemIndex(), -1) << "an empty box does nothing";
}

TEST_F(AudioViewTest, TheChannelDisplayShowsFrequencyIdAndNames) {
    Open();
    dal record = ChannelRecord("Ch", 14'230'000);
    // When the flag is off, 14,230,000 is shown as 14230.0 with 3 decimals. When it is on, it is
    // shown as 14.23 with 6 decimals, and 145,000,000 uses 4 decimals.
    view->m_hfInMHz = false;
    view->UpdateInfo(&record, nullptr);
    EXPECT_DOUBLE_EQ(view->m_frequency.GetValue(), 14230.0);
    EXPECT_EQ(view->m_frequency.GetPrecision(), 3);
    view->m_hfInMHz = true;
    view->UpdateInfo(&record, nullptr);
    EXPECT_DOUBLE_EQ(view->m_frequency.GetValue(), 14.23);
    EXPECT_EQ(view->m_frequency.GetPrecision(), 6);
    record = ChannelRecord("Ch", 145'000'000);
    view->UpdateInfo(&record, nullptr);
    EXPECT_EQ(view->m_frequency.GetPrecision(), 4);
    EXPECT_EQ(view->m_names[0].GetCaption(), "Ch");

    // Kind kinds[i] lights lamp i and no other lamp, so each pass checks that exactly one of the
    // six lamps is lit. Kind 7 lights none of them.
    const int kinds[] = {4, 5, 6, 3, 1, 11};
    for (int lamp = 0; lamp < 6; ++lamp) {
        hb::records::UserId user;
        user.set(hb::records::UserId::kValue, 1318);
        user.set(hb::records::UserId::kKind, static_cast<std::uint8_t>(kinds[lamp]));
        record.set(dal::kUserId, user);
        view->UpdateInfo(&record, nullptr);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(view->m_idKindLamps[i].GetActive() != 0, i == lamp) << lamp << " " << i;
        }
    }
    hb::records::UserId plain;
    plain.set(hb::records::UserId::kKind, 7);
    record.set(dal::kUserId, plain);
    view->UpdateInfo(&record, nullptr);
    for (const CiLedRectangleX& lamp : view->m_idKindLamps) {
        EXPECT_FALSE(lamp.GetActive());
    }

    // Every name, the radio's name and the ID's text reach their labels.
    record.setText(dal::kName2, "Second");
    record.setText(dal::kName3, "Third");
    record.setText(dal::kRadioName, "Receiver");
    hb::records::UserId pl;
    pl.set(hb::records::UserId::kValue, 1318);
    pl.set(hb::records::UserId::kKind, 4);
    record.set(dal::kUserId, pl);
    view->UpdateInfo(&record, nullptr);
    EXPECT_EQ(view->m_names[1].GetCaption(), "Second");
    EXPECT_EQ(view->m_names[2].GetCaption(), "Third");
    EXPECT_EQ(view->m_radioName.GetCaption(), "Receiver");
    // A value of 1318 with kind 4 is shown as "131.8", and it lights the first lamp.
    EXPECT_EQ(view->m_idText.GetCaption(), "131.8");
    ASSERT_TRUE(view->m_idKindLamps[0].GetActive());

    // A null record clears every label and lamp, and the frequency text reads "0.0".
    view->UpdateInfo(nullptr, nullptr);
    EXPECT_EQ(view->m_frequencyText.GetCaption(), "0.0");
    for (const CiLabelX& name : view->m_names) {
        EXPECT_EQ(name.GetCaption(), "");
    }
    EXPECT_EQ(view->m_idText.GetCaption(), "");
    for (const CiLedRectangleX& lamp : view->m_idKindLamps) {
        EXPECT_FALSE(lamp.GetActive());
    }
    EXPECT_FALSE(view->m_kindLamp.GetActive());
    EXPECT_FALSE(view->m_indicator.GetActive());
}

TEST_F(AudioViewTest, LevelControlsReachTheLoggerAndTheSettings) {
    Open();
    // The knob is set before the switch is turned on, so manual mode takes 20000 as its level.
    // Turning the switch off resets the level to 0.
    view->m_levelKnob.SetPosition(20000);
    view->m_manualLevelSwitch.SetPosition(1);
    view->OnManualLevelSwitch();
    EXPECT_TRUE(view->m_manualGain);
    EXPECT_EQ(view->m_manualLevel, 20000);
    EXPECT_EQ(Stored("ManualInLevelControl"), 1);
    view->m_manualLevelSwitch.SetPosition(0);
    view->OnManualLevelSwitch();
    EXPECT_FALSE(view->m_manualGain);
    EXPECT_EQ(view->m_manualLevel, 0);
    EXPECT_EQ(Stored("ManualInLevelControl"), 0);

    view->m_recordLevelSwitch.SetPosition(1);
    view->OnRecordLevelSwitch();
    EXPECT_TRUE(view->m_recordAutoLevel);
    EXPECT_EQ(Stored("RecordAutoLevelControl"), 1);
    view->m_playbackLevelSwitch.SetPosition(1);
    view->OnPlaybackLevelSwitch();
    EXPECT_TRUE(view->m_playbackAutoLevel);
    EXPECT_EQ(Stored("PlaybackAutoLevelControl"), 1);

    // While manual control is off, the knob follows the automatic level.
    view->m_autoLevel = 45000;
    // One timer period lets the view copy m_autoLevel into the knob.
    AdvanceAndPump(CAudioView::kTimerMs);
    EXPECT_DOUBLE_EQ(view->m_levelKnob.GetPosition(), 45000);

    // The volume knob is left alone while it is dragged.
    view->OnVolumeDown(1, 0, 0, 0);
    // While the knob is held, UpdateIndicators leaves it at 100. After release, the same call
    // moves it to the second argument, 20.
    view->UpdateIndicators(9, 20);
    EXPECT_DOUBLE_EQ(view->m_volumeKnob.GetPosition(), 100);
    view->OnVolumeUp(1, 0, 0, 0);
    view->UpdateIndicators(9, 20);
    EXPECT_DOUBLE_EQ(view->m_volumeKnob.GetPosition(), 20);
}

TEST_F(AudioViewTest, MixerAndFolderButtonsGoThroughTheLauncher) {
    // The launcher only logs commands, so nothing is run. The log entries follow the order of the
    // three commands.
    hb::win::UseRecordingLauncher();
    app.WriteProfileStringA(kSection, "RecordingFile", folder.File("RX1.SWQ").c_str());
    Open();
    view->SetRole(1);
    // Commands 26047 and 26048 open the mixer for playback and for recording. Command 26051
    // explores the recording file's folder, with a trailing slash.
    view->SendMessage(WM_COMMAND, 26047, 0);
    view->SendMessage(WM_COMMAND, 26048, 0);
    view->SendMessage(WM_COMMAND, 26051, 0);
    const auto& log = hb::win::LaunchLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].command, "SNDVOL.EXE");
    EXPECT_EQ(log[1].command, "SNDVOL.EXE /RECORD");
    EXPECT_EQ(log[2].verb, "explore");
    EXPECT_EQ(log[2].file, folder.Path() + "/");
}

TEST_F(AudioViewTest, WithoutASoundCardTheViewSaysSoAndStaysUsable) {
    Open();
    // Opening with no simulated card puts this message into the message control.
    EXPECT_EQ(Message(), "No sound card was detected.\r\nAudio logging is disabled.");
    view->UpdatePosition();
    EXPECT_DOUBLE_EQ(view->m_elapsedClock.GetTime(), 0) << "no file, no division";
    AdvanceAndPump(500);
    // Mute still toggles both the button and m_muted with no card present.
    view->OnMuteButton();
    EXPECT_TRUE(view->m_muteButton.GetChecked());
    EXPECT_TRUE(view->m_muted);
    view->OnMuteButton();
    EXPECT_FALSE(view->m_muted);
}

TEST_F(AudioViewTest, OnASimulatedCardItRecordsAndCountsTheElapsedTime) {
    ASSERT_NO_FATAL_FAILURE(RecordOnTheCard());
    const dal record = ChannelRecord("Ch", 155'010'000);
    // Request 2 with a record starts a recording, and request 1 with no record stops it after 20
    // timer periods.
    view->ProcessRequest(2, &record, 0);
    for (int i = 0; i < 20; ++i) {
        AdvanceAndPump(CAudioView::kTimerMs);
    }
    view->ProcessRequest(1, nullptr, 0);
    EXPECT_EQ(view->m_file.m_recordCount, 1u);
    EXPECT_GT(view->m_elapsedClock.GetTime(), 0);
    // The clock's time is in days, so multiplying by 86400 gives seconds.
    EXPECT_LT(view->m_elapsedClock.GetTime() * 86400, 3.0) << "about two seconds of audio";
}

TEST_F(AudioViewTest, ALostInputAndAFailedWriteAreSaidByTheMessageAndTheLamp) {
    ASSERT_NO_FATAL_FAILURE(RecordOnTheCard());
    const dal fire = ChannelRecord("Fire", 155'010'000);
    // After recording starts, the message begins with the record's name and the lamp reads "REC".
    view->ProcessRequest(2, &fire, 0);
    AdvanceAndPump(300);
    EXPECT_EQ(Message().Left(6), "Fire\r\n");
    EXPECT_EQ(view->m_stateLamp.GetCaption(), "REC");

    // Unplugging the card shows the lost-input message at the next tick, and the lamp reads "N/A".
    hb::win::mm::sim::Unplug(0);
    AdvanceAndPump(CAudioView::kTimerMs);
    EXPECT_EQ(Message(),
              "The sound input device is gone.\r\nRecording resumes when it\r\ncomes back.");
    EXPECT_EQ(view->m_stateLamp.GetCaption(), "N/A");
    hb::win::mm::sim::PlugIn(0);
    // Once the card is back, the name returns and the lamp reads "MON", not "REC", so request 2 is
    // sent again below.
    AdvanceAndPump(2500);
    EXPECT_EQ(Message().Left(6), "Fire\r\n");
    EXPECT_EQ(view->m_stateLamp.GetCaption(), "MON");

    view->ProcessRequest(2, &fire, 0);
    AdvanceAndPump(300);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit saved = limit;
    // The file size limit is set to the current file size, so the next write goes past it. The
    // saved limit is restored before the check, so a failed expectation cannot leave the limit
    // lowered.
    limit.rlim_cur = static_cast<rlim_t>(view->m_file.m_size);
    setrlimit(RLIMIT_FSIZE, &limit);
    AdvanceAndPump(300);
    setrlimit(RLIMIT_FSIZE, &saved);
    // The message ends with the system's text for the failed write.
    EXPECT_EQ(Message(), "RECORDING STOPPED\r\nTHE FILE COULD NOT BE\r\nWRITTEN: File too large.");
}

} // namespace
