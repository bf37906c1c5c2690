// The front panel's side of the radio's audio logger: the recorder lamp, the hold switch, the
// volume knob, the recording mark, the replayed channel and the "CL" button.
#include "platform/instruments/Gestures.h"
#include "platform/records/DeviceStatus.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/audio/AudioCalls.h"
#include "platform/tessary/audio/AudioLog.h"
#include "platform/tessary/audio/AudioSegment.h"
#include "platform/tessary/grid/GroupGrid.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Roster.h"
#include "platform/win/core/Clock.h"
#include "platform/win/core/Scheduler.h"
#include "programming/ScanListView.h"
#include "radioview/MiniStatusWnd.h"
#include "rig/Rig.h"
#include "tests/radioview/FrontPanelTest.h"

#include <algorithm>
#include <cstring>

namespace hb::app::test {
namespace {

using hb::instruments::MouseAction;
using hb::records::DeviceStatus;

constexpr COLORREF kWhite = 0xFFFFFF;

// Opens a front panel on the radio set up by StartWith(42) and keeps its rig and audio logger.
// Each test then drives the panel by setting the logger's fields directly and calling the panel's
// audio handlers itself.
class AudioDisplayTest : public FrontPanelTest {
protected:
    // The asserts stop a test before its body when no panel or logger is there, since every test
    // dereferences both.
    void SetUp() override {
        StartWith(42);
        panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        rig = CRig::FindByName(kSection);
        log = rig->GetAudioLog();
        ASSERT_NE(log, nullptr);
    }
    // Matches whole call strings, so the arguments must be written exactly as the logger's call
    // record holds them, e.g. "SetMode(2)".
    bool Called(const void* object, const std::string& call) const {
        const auto calls = hb::tessary::AudioCallsOf(object);
        return std::ranges::find(calls, call) != calls.end();
    }
    // Looks the control up by dialog id in the panel's own window, so it works only after SetUp
    // has opened the panel.
    HWND Control(UINT id) const { return ::GetDlgItem(panel->m_hWnd, static_cast<int>(id)); }
    // The channel and the search range of the window's scan list.
    Group& LoadedGroup() const {
        // The static_cast assumes the roster's first entry holds a Group.
        auto* doc = DYNAMIC_DOWNCAST(CRosterDoc, panel->GetDocument());
        Roster* roster = doc->GetRoster();
        return *static_cast<Group*>(roster->entries()[0]->object());
    }

    CRadioView* panel = nullptr;
    CRig* rig = nullptr;
    CAudioLog* log = nullptr;
};

TEST_F(AudioDisplayTest, TheRecorderLampTellsRecordingFromPausedAndMonitorFromMute) {
    CiLedRectangleX& lamp = panel->m_recorderStatus;
    ASSERT_NE(lamp.m_hWnd, nullptr);
    // Activity is stamped now and the test clock is moved 1000 ticks, so the logger has been idle
    // that long when the lamp is shown.
    log->m_runState = CAudioLog::kRecording;
    log->m_lastActivity = GetTickCount();
    hb::win::Advance(1000);
    panel->ShowAudioState(log);
    EXPECT_EQ(lamp.GetCaption(), "REC");
    EXPECT_TRUE(lamp.GetActive());
    EXPECT_EQ(lamp.GetCaptionColor(), 255u);
    EXPECT_EQ(lamp.GetActiveColor(), kWhite);
    // With 2000 ticks of idleness the same recording state is expected to read PAUSE and go dark.
    hb::win::Advance(1000);
    panel->ShowAudioState(log);
    EXPECT_EQ(lamp.GetCaption(), "PAUSE");
    EXPECT_FALSE(lamp.GetActive());

    // With the logger not running, mode 4 is expected to show MON; turning hold on relabels the
    // same mode MUTE.
    log->m_runState = 0;
    log->m_recorderMode = 4;
    panel->ShowAudioState(log);
    EXPECT_EQ(lamp.GetCaption(), "MON");
    EXPECT_EQ(lamp.GetCaptionColor(), 0xFFFFu);
    EXPECT_EQ(lamp.GetActiveColor(), 0u);
    panel->m_hold = CRadioView::kOn;
    panel->ShowAudioState(log);
    EXPECT_EQ(lamp.GetCaption(), "MUTE");

    // Modes the table lacks leave the lamp.
    log->m_recorderMode = 6;
    panel->ShowAudioState(log);
    EXPECT_EQ(lamp.GetCaption(), "MUTE");
    // Mode 2 is in the table, so it replaces the caption and colour even while hold stays on.
    log->m_recorderMode = 2;
    panel->ShowAudioState(log);
    EXPECT_EQ(lamp.GetCaption(), "SAD");
    EXPECT_EQ(lamp.GetCaptionColor(), 0xFF0000u);
    panel->m_hold = 0;
}

TEST_F(AudioDisplayTest, TheHoldSwitchAndTheLoggersModeFollowEachOther) {
    // Nothing recorded to play: the logger refuses, and the panel beeps and stays live.
    log->m_mode = 1;
    // Beeps are counted from what earlier steps left, since the list is not cleared here.
    const std::size_t beeps = Beeps().size();
    // Acts as the user flipping the switch on. The panel asks for mode 2, but m_mode stays 1, so
    // the panel is expected to beep and turn the switch back off.
    ASSERT_TRUE(hb::instruments::UserSetActive(Control(IDC_HOLD_SWITCH), true));
    EXPECT_TRUE(Called(log, "SetMode(2)"));
    EXPECT_EQ(Beeps().size(), beeps + 1);
    EXPECT_EQ(panel->m_hold, 0);
    EXPECT_FALSE(panel->m_holdSwitch.GetActive());
    EXPECT_EQ(panel->m_livePlayLamp.GetCaption(), "LIVE");
    EXPECT_TRUE(panel->m_liveLed.GetActive());

    // Paused by the recorder: the panel holds.
    log->m_mode = 2;
    // The logger's notice: the panel reads m_mode from it and follows it into hold.
    panel->OnRecorderState(log);
    EXPECT_EQ(panel->m_hold, CRadioView::kOn);
    EXPECT_TRUE(panel->m_holdSwitch.GetActive());
    EXPECT_TRUE(panel->m_holdLed.GetActive());
    EXPECT_FALSE(panel->m_liveLed.GetActive());
    EXPECT_EQ(panel->m_livePlayLamp.GetCaption(), "PLAY");

    // The logger going live again lets the panel go, and the switch with it.
    log->m_mode = 1;
    panel->OnRecorderState(log);
    EXPECT_EQ(panel->m_hold, 0);
    EXPECT_FALSE(panel->m_holdSwitch.GetActive());
    EXPECT_EQ(panel->m_livePlayLamp.GetCaption(), "LIVE");

    // Switching hold off sets a paused logger live.
    log->m_mode = 2;
    // Hold is set through the notice first, so switching it off is a real change that is expected
    // to send SetMode(1).
    panel->OnRecorderState(log);
    ASSERT_TRUE(hb::instruments::UserSetActive(Control(IDC_HOLD_SWITCH), false));
    EXPECT_EQ(panel->m_hold, 0);
    EXPECT_TRUE(Called(log, "SetMode(1)"));
}

TEST_F(AudioDisplayTest, TheVolumeKnobSendsAVolumeWithinRangeAndIgnoresReportsWhileHeld) {
    // The mini status window has a second volume knob that the test expects to follow reports even
    // while the main knob is held. It is destroyed at the end.
    auto& mini = *new CMiniStatusWnd(RadioWindow(), "Receiver");
    ASSERT_NE(mini.panel.m_volumeKnob.m_hWnd, nullptr);
    RadioWindow()->m_miniStatus = &mini;
    CiKnobX& knob = panel->m_volumeKnob;
    // The knob's range is -10 to 200, yet positions 150 and -5 are expected to reach the logger as
    // 100 and 0, so the sent volume is clamped to 0..100.
    knob.SetPositionMin(-10);
    knob.SetPositionMax(200);
    hb::instruments::UserSetPosition(knob.m_hWnd, 150);
    EXPECT_TRUE(Called(log, "Volume(100)"));
    hb::instruments::UserSetPosition(knob.m_hWnd, -5);
    EXPECT_TRUE(Called(log, "Volume(0)"));

    // The logger reports back the volume it took; while the knob is held no report moves it.
    const double held = knob.GetPosition();
    // Mouse down marks the knob held until the matching Up below.
    hb::instruments::UserMouse(knob.m_hWnd, MouseAction::Down, 1, 0, 5, 5);
    // While held, report 9 with value 30 leaves the main knob alone but moves the mini window's
    // knob; after release the same report moves the main knob, and report 8 does not.
    panel->ShowMeterValue(log, 9, 30);
    EXPECT_EQ(knob.GetPosition(), held);
    EXPECT_EQ(mini.panel.m_volumeKnob.GetPosition(), 30);
    hb::instruments::UserMouse(knob.m_hWnd, MouseAction::Up, 1, 0, 5, 5);
    panel->ShowMeterValue(log, 9, 30);
    EXPECT_EQ(knob.GetPosition(), 30);
    // Other reports are not the volume.
    panel->ShowMeterValue(log, 8, 70);
    EXPECT_EQ(knob.GetPosition(), 30);

    mini.DestroyWindow();
}

TEST_F(AudioDisplayTest, TheMarkButtonMarksTheOpenSegment) {
    const auto mark = [&] {
        panel->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RECORDING_MARK, BN_CLICKED), 0);
    };
    // With no open segment the click is expected to send nothing to the logger.
    mark();
    EXPECT_FALSE(Called(log, "MarkNow(7, 4, 0)"));

    CAudioSegment segment;
    segment.m_number = 7;
    segment.m_flags = 0x10;
    log->m_openSegment = &segment;
    // The segment's flags go from 0x10 to 0x11, so the click sets the lowest bit and keeps the
    // rest. Update is then the segment's only call, and the logger gets MarkNow with the segment's
    // number 7.
    mark();
    EXPECT_EQ(segment.m_flags, 0x11u);
    EXPECT_EQ(hb::tessary::AudioCallsOf(&segment), std::vector<std::string>{"Update()"});
    EXPECT_TRUE(Called(log, "MarkNow(7, 4, 0)"));
    // Cleared before the local segment goes out of scope, so the logger holds no pointer to it
    // afterwards.
    log->m_openSegment = nullptr;
}

TEST_F(AudioDisplayTest, ACallReplayedOnHoldShowsItsNameAndLevel) {
    dal record;
    record.set(dal::kFrequency, 155'010'000);
    record.set(dal::kLevel, 90);
    // A name filling its field, with the next field's text right behind it.
    const std::string full(50, 'N');
    // The copy fills 50 bytes with no terminator. The test expects the caption to be exactly those
    // 50 characters, not running on into "beyond".
    std::memcpy(record.data() + dal::kName1.kOffset, full.data(), full.size());
    record.setText(dal::kName2, "beyond");

    panel->m_channelLabel.SetCaption("Live");
    // Without hold, a replayed channel is expected to leave the label as it was.
    panel->ShowPlaybackChannel(log, &record, 1);
    EXPECT_EQ(panel->m_channelLabel.GetCaption(), "Live");

    panel->m_hold = CRadioView::kOn;
    // On hold, a last argument of 0 also leaves the label; only 1 shows the record.
    panel->ShowPlaybackChannel(log, &record, 0);
    EXPECT_EQ(panel->m_channelLabel.GetCaption(), "Live");
    panel->ShowPlaybackChannel(log, &record, 1);
    EXPECT_EQ(panel->m_channelLabel.GetCaption(), full.c_str());
    // The meter is expected to show what rig->RadioRequest(90, 1) returns for the record's level,
    // not 90 itself.
    EXPECT_EQ(panel->m_sMeter.GetPosition(), rig->RadioRequest(90, 1));

    // A zero frequency is expected to blank both the label and the meter.
    record.set(dal::kFrequency, 0);
    panel->ShowPlaybackChannel(log, &record, 1);
    EXPECT_EQ(panel->m_channelLabel.GetCaption(), "");
    EXPECT_EQ(panel->m_sMeter.GetPosition(), 0);
    panel->m_hold = 0;

    panel->SetAuxMeter(log, 42);
    EXPECT_EQ(panel->m_vuBar.GetPosition(), 42);
}

TEST_F(AudioDisplayTest, TheScanListButtonSelectsTheCurrentChannelsRowOnly) {
    CScanListView* list = RadioWindow()->m_scanListView;
    ASSERT_NE(list, nullptr);
    CGrid* grid = list->GetGrid();
    ASSERT_NE(grid, nullptr);
    Group& group = LoadedGroup();
    Object* second = group.banks()[0]->members()[1].get();
    // Puts the panel in manual mode with the active VFO on the object's handle, then clicks the
    // button as the user would.
    const auto showInList = [&](Object* object) {
        panel->m_manualMode = CRadioView::kOn;
        panel->m_vfos.Active().set(parm::kObjectHandle, object->handle());
        hb::afx::ClickButton(panel->m_hWnd, IDC_SHOW_IN_SCAN_LIST);
    };
    // Starting on the banks sheet, the second member of bank 0 is expected to switch the grid to
    // the channels sheet with row 1 current and cell (0, 1) selected.
    grid->SetSheetNumber(CGroupGrid::kBanksSheet);
    showInList(second);
    EXPECT_EQ(grid->GetSheetNumber(), CGroupGrid::kChannelsSheet);
    EXPECT_EQ(grid->GetCurrentRow(), 1);
    EXPECT_TRUE(grid->IsSelected(0, 1));

    // The group is no channel, and this receiver's grid shows no search ranges: the grid stays.
    grid->SetSheetNumber(CGroupGrid::kBanksSheet);
    showInList(&group);
    showInList(group.extras()[0].get());
    EXPECT_EQ(grid->GetSheetNumber(), CGroupGrid::kBanksSheet);

    // While scanning the device's current channel counts.
    panel->m_manualMode = 0;
    // The handle's bytes are copied in host order into the simulated device status at the
    // current-object offset. With manual mode off, the button is expected to read the first member
    // from there, giving row 0.
    const std::uint32_t handle = group.banks()[0]->members()[0]->handle();
    std::uint8_t bytes[4];
    std::memcpy(bytes, &handle, sizeof bytes);
    hb::engine::EngineSim::PatchStatus(rig->m_device, DeviceStatus::kCurrentObject.kOffset, bytes);
    hb::afx::ClickButton(panel->m_hWnd, IDC_SHOW_IN_SCAN_LIST);
    EXPECT_EQ(grid->GetSheetNumber(), CGroupGrid::kChannelsSheet);
    EXPECT_EQ(grid->GetCurrentRow(), 0);
}

} // namespace
} // namespace hb::app::test
