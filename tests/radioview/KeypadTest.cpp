/*
 * Tests the front panel's keypad. A frequency typed into the entry field and confirmed with Enter
 * tunes VFO 0 and puts the panel into manual mode. CommitActiveVfo then sends the manual-mode
 * command and one fast VFO write to the simulated engine. Other tests cover entries that are
 * rejected with a beep, kilohertz input on an HF radio, the phone pad and digit commands, space
 * for pausing and starting a scan, keys sent to other controls, the arrows, a refused claim on the
 * radio, and the name field.
 */
#include "tests/radioview/KeypadTest.h"

#include "platform/tessary/model/Bank.h"
#include "platform/tessary/model/Group.h"

namespace hb::radioview::test {
namespace {

using hb::records::kEngineCmdManualMode;
using hb::records::kEngineCmdPause;
using hb::records::kEngineCmdStart;

TEST_F(KeypadTest, AnEmptyUnreadableOrUncoveredEntryBeepsAndTunesNothing) {
    UseReceiver();
    Open();
    const parm before = Vfo();
    // Clears the engine's command journal so that only commands sent from here on are counted.
    EngineSim::ClearJournal();
    EXPECT_TRUE(PressInKeypad(VK_RETURN));
    Type("abc");
    // "abc" cannot be read as a frequency: it beeps and stays in the field.
    EXPECT_TRUE(PressInKeypad(VK_RETURN));
    EXPECT_EQ(KeypadText(), "abc");
    Click(IDC_ENTER_KHZ);
    // 250 MHz lies outside this receiver's coverage. That makes four beeps in all: empty Enter,
    // "abc" with Enter, "abc" with kHz, and 250 with MHz.
    panel->m_keypadEntry.SetWindowText("250");
    Click(IDC_ENTER_MHZ);
    EXPECT_EQ(Vfo(), before);
    EXPECT_FALSE(panel->IsManualMode());
    EXPECT_FALSE(Sent(kEngineCmdManualMode));
    ExpectBeeps(4);
    EXPECT_EQ(Beeps().back(), MB_ICONASTERISK);
}

TEST_F(KeypadTest, AFrequencyAndEnterTunesTheManualVfoAndTheNextTickSendsIt) {
    Open();
    EngineSim::ClearJournal();
    Type("146.52");
    EXPECT_TRUE(PressInKeypad(VK_RETURN));
    // VFO 0 is the one a keypad entry tunes.
    EXPECT_EQ(panel->m_vfos.ActiveIndex(), 0);
    EXPECT_EQ(Frequency(), 146'520'000u);
    EXPECT_TRUE(panel->IsManualMode());
    // After a successful entry the field is emptied, and keeps the focus for the next entry.
    EXPECT_EQ(KeypadText(), "");
    EXPECT_TRUE(KeypadHasFocus());

    EngineSim::ClearJournal();
    // Called directly here, in place of the panel's tick.
    panel->CommitActiveVfo();
    EXPECT_TRUE(Sent(kEngineCmdManualMode));
    ASSERT_EQ(FastWrites(), 1u);
    EXPECT_EQ(EngineSim::Calls("scan_device_vfo_fast_write")[0].record->get(parm::kFrequency),
              146'520'000u);
    EXPECT_EQ(DeviceFrequency(), 146'520'000u);
}

TEST_F(KeypadTest, AFrequencyTypedWhileStoppedOnAChannelStaysAndNamesNoChannel) {
    // The Busy entry is expected to make the simulated radio stop at 155.01 MHz, where the first
    // stored channel lies.
    Radios(std::string(kReceiverOnly) + "Busy=155010000\n", {{"Receiver", 42}});
    auto group = std::make_unique<Group>();
    group->setRadioType(42);
    Bank& bank = group->addBank(std::make_unique<Bank>());
    bank.addMember(Channel(155'010'000, "Dispatch 1"));
    bank.addMember(Channel(155'475'000, "Car to car"));
    ASSERT_TRUE(File(Doc("Receiver.swg"), group.get()).save());
    CRig::FindByName("Receiver")->m_view_type = 0;
    Reopen();
    const auto state = [this] {
        const auto status = std::make_unique<hb::records::EngineStatus>();
        frame->m_rig->EngineStatus(status->data());
        return status->get(hb::records::EngineStatus::kState);
    };
    // Waits up to 600 steps of 100 ms for the engine to report that it is on an active channel.
    for (int tick = 0; tick < 600 && state() != hb::records::kEngineOnChannelActive; ++tick) {
        AdvanceAndPump(100);
    }
    ASSERT_EQ(state(), hb::records::kEngineOnChannelActive);
    // The user stops the radio there: the panel takes the channel over.
    frame->SendMessage(WM_COMMAND, CRig::kCommandStop);
    AdvanceAndPump(1'000);
    ASSERT_TRUE(panel->IsManualMode());
    ASSERT_EQ(panel->m_channelLabel.GetCaption(), "Dispatch 1");

    Type("146.52");
    EXPECT_TRUE(PressInKeypad(VK_RETURN));
    AdvanceAndPump(5'000);
    EXPECT_EQ(DeviceFrequency(), 146'520'000u);
    EXPECT_DOUBLE_EQ(panel->m_frequencyDisplay.GetValue(), 146.52);
    // A typed frequency is not a channel, so the label is cleared.
    EXPECT_EQ(panel->m_channelLabel.GetCaption(), "");
}

TEST_F(KeypadTest, AnHfRadioTakesKilohertzUnlessItShowsMegahertz) {
    static constexpr hb::records::CoverageRow kHf[] = {{100'000, 30 * kMhz, 1000}};
    UseReceiver(kHf, Radio::kFeatureControl | Radio::kFeatureHf);
    UserValue("Settings", "HFFreqDisplayMHz", 0);
    Open();
    Type("146.52");
    PressInKeypad(VK_RETURN);
    // Read as kilohertz, "146.52" gives 146'520 Hz.
    EXPECT_EQ(Frequency(), 146'520u);

    // With the megahertz display forced on, the same radio reads its input as megahertz.
    panel->m_mhzDisplay = CRadioView::kOn;
    Type("14.2");
    PressInKeypad(VK_RETURN);
    EXPECT_EQ(Frequency(), 14'200'000u);
}

TEST_F(KeypadTest, ThePhonePadAndTheDigitCommandsTypeIntoTheField) {
    Open();
    const HWND pad = Control(IDC_KEYPAD);
    ASSERT_TRUE(pad);
    // Keys on the pad type "146.5" into the entry field.
    for (UINT key : {UINT{'1'}, UINT{'4'}, UINT{'6'}, UINT{VK_DECIMAL}, UINT{'5'}}) {
        EXPECT_TRUE(hb::instruments::UserKey(pad, static_cast<short>(key), 0));
    }
    EXPECT_TRUE(KeypadHasFocus());
    // The digit and point commands add "2" and ".", which gives "146.52.".
    panel->SendMessage(WM_COMMAND, IDC_DIGIT_0 + 2);
    panel->SendMessage(WM_COMMAND, IDC_DIGIT_POINT);
    EXPECT_EQ(KeypadText(), "146.52.");
    // Backspace on the pad empties the whole field rather than removing one character.
    EXPECT_TRUE(hb::instruments::UserKey(pad, VK_BACK, 0));
    EXPECT_EQ(KeypadText(), "");
    Type("9");
    panel->SendMessage(WM_COMMAND, 28487);
    EXPECT_EQ(KeypadText(), "");
}

TEST_F(KeypadTest, SpaceStopsScanningOrStartsItAgainFromManualMode) {
    Open();
    constexpr std::uint8_t kScanning = 8;
    EngineSim::SetState(frame->m_rig->m_engine, kScanning);
    EngineSim::ClearJournal();
    EXPECT_TRUE(PressInKeypad(VK_SPACE));
    // Space while scanning sends only the pause command, and no space is typed into the field.
    EXPECT_EQ(EngineCodes(), std::vector<std::uint8_t>{kEngineCmdPause});
    EXPECT_EQ(KeypadText(), "");

    panel->EnterManualMode();
    EngineSim::ClearJournal();
    EXPECT_TRUE(PressInKeypad(VK_SPACE));
    EXPECT_TRUE(Sent(kEngineCmdStart));
}

TEST_F(KeypadTest, KeysOnOtherControlsGoToTheKeypadFieldExceptAKnobsArrows) {
    Open();
    const HWND knob = Control(IDC_SQUELCH_KNOB);
    ASSERT_TRUE(knob);
    ::SetFocus(knob);
    // A letter on the knob moves the focus to the keypad field but types nothing.
    EXPECT_TRUE(Press(knob, 'A'));
    EXPECT_TRUE(KeypadHasFocus());
    EXPECT_EQ(KeypadText(), "");

    ::SetFocus(knob);
    const double before = panel->m_squelchKnob.GetPosition();
    // An arrow key stays with the knob: the focus stays put and the squelch position rises.
    EXPECT_FALSE(Press(knob, VK_UP));
    EXPECT_EQ(::GetFocus(), knob);
    EXPECT_GT(panel->m_squelchKnob.GetPosition(), before);
}

TEST_F(KeypadTest, TheArrowsInTheFieldStepTheStepOrNothing) {
    Open();
    panel->TuneFrequency(150 * kMhz, 0);
    const std::uint32_t step = Vfo().get(parm::kStep);
    // Left makes the step larger, and right brings it back to the value it had.
    EXPECT_TRUE(PressInKeypad(VK_LEFT));
    EXPECT_GT(Vfo().get(parm::kStep), step);
    EXPECT_TRUE(PressInKeypad(VK_RIGHT));
    EXPECT_EQ(Vfo().get(parm::kStep), step);
    const parm before = Vfo();
    // Up and down change neither the frequency nor anything else in the VFO.
    EXPECT_TRUE(PressInKeypad(VK_UP));
    EXPECT_TRUE(PressInKeypad(VK_DOWN));
    EXPECT_EQ(Vfo(), before);
}

TEST_F(KeypadTest, ARefusedClaimLeavesTheRadioScanningAndSendsNothing) {
    Open();
    CRig* rig = frame->m_rig;
    // Hands the radio to the main window, so the panel's later claim on it is refused.
    rig->DetachView(frame);
    ASSERT_EQ(rig->AttachView(IDR_RADIO, &Main()), 0);
    EngineSim::ClearJournal();
    Type("146.52");
    PressInKeypad(VK_RETURN);
    EXPECT_FALSE(panel->IsManualMode());
    panel->CommitActiveVfo();
    EXPECT_FALSE(Sent(kEngineCmdManualMode));
    EXPECT_EQ(FastWrites(), 0u);
    // Gives the radio back so teardown finds it free.
    rig->DetachView(&Main());
}

TEST_F(KeypadTest, TheNameFieldNamesTheActiveVfoAndEscapeLeavesItAlone) {
    Open();
    const HWND field = Control(IDC_NAME_FIELD);
    ASSERT_TRUE(field);
    // A mouse press starts editing: the field captures the mouse and turns black on white.
    Mouse(IDC_NAME_FIELD, MouseAction::Down);
    EXPECT_EQ(panel->m_nameEditing, CRadioView::kOn);
    EXPECT_EQ(::GetCapture(), field);
    EXPECT_EQ(panel->m_nameField.GetBackGroundColor(), 0xFFFFFFu);
    EXPECT_EQ(panel->m_nameField.GetFontColor(), 0u);
    EXPECT_TRUE(hb::instruments::UserKey(field, VK_ESCAPE, 0));
    EXPECT_EQ(panel->m_nameEditing, 0);
    EXPECT_NE(::GetCapture(), field);
    // Escape ends editing and brings back the panel's background colour.
    EXPECT_EQ(panel->m_nameField.GetBackGroundColor(), app->Color(13));

    panel->m_nameField.SetCaption("");
    for (char c : std::string_view("Marine channel sixteen")) {
        panel->m_nameField.SendMessage(WM_CHAR, static_cast<WPARAM>(c));
    }
    EXPECT_TRUE(hb::instruments::UserKey(field, VK_RETURN, 0));
    EXPECT_EQ(panel->m_nameEditing, 0);
    EXPECT_EQ(panel->m_vfos.Info(0), "Marine channel sixteen");
    // The VFO stores only 16 characters of the name, while the panel's info keeps the full text.
    EXPECT_EQ(Vfo().text(parm::kName), "Marine channel s");
}

} // namespace
} // namespace hb::radioview::test
