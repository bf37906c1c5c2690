/*
 * Tests the mini status window of a radio window. OpenMini starts a radio of a given type, opens
 * its front panel and puts a new CMiniStatusWnd on that radio's frame. Refresh then feeds the
 * window one status, built from the fixture's engine and device records. Those records live as
 * long as the fixture, so any field a test sets before a Refresh stays set for every later
 * Refresh. CommandSpy sits in front of the frame's or front panel's window procedure to see which
 * WM_COMMANDs the mini window's buttons, lamps and keys send.
 */
#include "platform/afx/CMDIFrameWnd.h"
#include "platform/instruments/Dispids.h"
#include "platform/records/DeviceStatus.h"
#include "platform/records/EngineStatus.h"
#include "platform/tessary/audio/AudioLog.h"
#include "platform/tessary/model/Radio.h"
#include "radioview/MiniStatusWnd.h"
#include "rig/Rig.h"
#include "rig/RigList.h"
#include "tests/radioview/FrontPanelTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace hb::radioview::test {
namespace {

using hb::records::DeviceStatus;
using hb::records::EngineStatus;
using hb::records::UserId;

// One megahertz in hertz, used to state the tuning strip's steps on the active VFO's frequency.
constexpr UINT kMhz = 1'000'000;

// Records the commands a window receives, then lets the window have them.
class CommandSpy {
public:
    // Subclasses the window by swapping in Proc. It clears `seen` first because that list is
    // static and shared, so a new spy starts with an empty list.
    explicit CommandSpy(HWND window) : m_window(window) {
        seen.clear();
        previous = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
    }
    // Puts the earlier procedure back only while the window still exists.
    ~CommandSpy() {
        if (::IsWindow(m_window)) {
            ::SetWindowLongPtr(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        }
    }
    // Static so that the static Proc can append to it. Each entry is the wParam and lParam of one
    // WM_COMMAND, in the order they arrived.
    static inline std::vector<std::pair<WPARAM, LPARAM>> seen;

private:
    // Records only WM_COMMAND, but hands every message on to the earlier procedure, so the window
    // behaves as it would without the spy.
    static LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_COMMAND) {
            seen.emplace_back(wParam, lParam);
        }
        return ::CallWindowProc(previous, hwnd, message, wParam, lParam);
    }
    // Shared by all spies, so the code supports one live spy at a time.
    static inline WNDPROC previous = nullptr;
    HWND m_window;
};

class MiniStatusTest : public hb::app::test::FrontPanelTest {
protected:
    // The radio's window and its mini status window.
    CMiniStatusWnd* OpenMini(int type) {
        // Returns nullptr when no panel opens. Otherwise it leaves `panel` and `frame` set, and
        // Refresh reads the rig from `frame`.
        StartWith(type);
        panel = OpenPanel();
        if (!panel) {
            return nullptr;
        }
        frame = RadioWindow();
        auto* mini = new CMiniStatusWnd(frame, kSection);
        // Linking the window to its frame is what destroying it undoes: the first test checks that
        // `m_miniStatus` is null afterwards.
        frame->m_miniStatus = mini;
        return mini;
    }
    static std::string Caption(const CWnd& window) {
        CString text;
        window.GetWindowText(text);
        return text.str();
    }
    static CRect Place(const CWnd& window) {
        CRect rect;
        window.GetWindowRect(&rect);
        return rect;
    }
    // One status refresh with the engine in `state` on 145.5 MHz.
    void Refresh(CMiniStatusWnd& mini, std::uint8_t state, BYTE audioState = 0) {
        engine.set(EngineStatus::kState, state);
        device.set(DeviceStatus::kCurrentFrequency, 145'500'000);
        // audioState goes straight to SetStatus. The tests show that 2 lights the recording lamp
        // and 3 puts it out.
        mini.SetStatus("", engine.data(), device.data(), frame->m_rig, audioState);
    }
    static std::string Lamps(const CMiniStatusRack& rack) {
        std::string lamps;
        // Order is scanning, stopped, hit. For example, "010" means only the stopped lamp is lit.
        for (const CiLedRectangleX* lamp :
             {&rack.m_scanningLamp, &rack.m_stoppedLamp, &rack.m_hitLamp}) {
            lamps += lamp->GetActive() ? '1' : '0';
        }
        return lamps;
    }
    static void Click(CWnd& control, UINT down = WM_LBUTTONDOWN, UINT up = WM_LBUTTONUP,
                      int x = 4) {
        // Presses at (x, 3) in client coordinates. The down message carries MK_LBUTTON and the up
        // message carries no flags, so callers can pass other button messages.
        control.SendMessage(down, MK_LBUTTON, MAKELPARAM(x, 3));
        control.SendMessage(up, 0, MAKELPARAM(x, 3));
    }

    CRadioView* panel = nullptr;
    CRadioFrame* frame = nullptr;
    EngineStatus engine;
    DeviceStatus device;
};

TEST_F(MiniStatusTest, OpensTopmostAtItsPlaceSizedToItsPanelAndComesBackWhereItWas) {
    CMiniStatusWnd* mini = OpenMini(42);
    ASSERT_NE(mini, nullptr);
    ASSERT_TRUE(mini->GetSafeHwnd());
    EXPECT_EQ(mini->panel.GetDlgCtrlID(), static_cast<int>(IDD_MINI_STATUS));
    const CSize panelSize = mini->panel.m_sizeDefault;
    CRect rect = Place(*mini);
    // With no stored place, the first window opens at (100, 100).
    EXPECT_EQ(rect.TopLeft(), CPoint(100, 100));
    // The width is the panel's default width plus two frame borders. The height is the panel's
    // height plus a caption plus 12.
    EXPECT_EQ(rect.Width(), panelSize.cx + 2 * ::GetSystemMetrics(SM_CXFRAME));
    EXPECT_EQ(rect.Height(), panelSize.cy + ::GetSystemMetrics(SM_CYCAPTION) + 12);
    EXPECT_TRUE(::GetWindowLong(mini->m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(mini->IsWindowVisible());
    EXPECT_FALSE(::GetWindow(mini->m_hWnd, GW_OWNER));
    // Before any status, the caption is the application's name; after one Refresh it is kSection.
    EXPECT_EQ(Caption(*mini), "Halbridge Pro");
    Refresh(*mini, 0);
    EXPECT_EQ(Caption(*mini), kSection);

    // Moves the window without resizing it or changing its z-order, so only Left and Top differ
    // from the first placement.
    mini->SetWindowPos(nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    mini->DestroyWindow();
    EXPECT_EQ(frame->m_miniStatus, nullptr);
    // On destruction the window writes its place under a profile section named kSection followed
    // by "_MiniStatusWindow".
    const std::string section = std::string(kSection) + "_MiniStatusWindow";
    EXPECT_EQ(app->GetProfileIntA(section.c_str(), "Left", 0), 300);
    EXPECT_EQ(app->GetProfileIntA(section.c_str(), "Top", 0), 200);
    EXPECT_EQ(app->GetProfileIntA(section.c_str(), "Width", 0), rect.Width());
    EXPECT_EQ(app->GetProfileIntA(section.c_str(), "Height", 0), rect.Height());

    // A new window on the same frame reads that section back: it appears at (300, 200) with the
    // earlier size.
    mini = new CMiniStatusWnd(frame, kSection);
    EXPECT_EQ(Place(*mini), CRect(CPoint(300, 200), rect.Size()));
    mini->DestroyWindow();
}

TEST_F(MiniStatusTest, EachKindOfRadioHasItsPanel) {
    // Writes four radios with their types. The expected templates below are listed in the order
    // CRigList::Get returns the rigs.
    Radios("[Radios]\nRadio#1=Vhf\nRadio#2=Hf\nRadio#3=Commands\nRadio#4=Trunk\n"
           "[Vhf]\nType=42\nPort=SIM\n[Hf]\nType=115\nPort=SIM\n[Commands]\nType=254\nPort=SIM\n"
           "[Trunk]\nType=17\nPort=SIM\n",
           {{"Vhf", 42}, {"Hf", 115}, {"Commands", 254}, {"Trunk", 17}});
    std::vector<UINT> templates;
    for (const CRig* rig : CRigList::Get()) {
        templates.push_back(CMiniStatusWnd::TemplateFor(rig));
    }
    EXPECT_EQ(templates, (std::vector<UINT>{IDD_MINI_STATUS, IDD_MINI_STATUS_HF,
                                            IDD_MINI_STATUS_TRUNK, IDD_MINI_STATUS_TRUNK_2}));
}

TEST_F(MiniStatusTest, TheEngineStateLightsTheLampsAndShowsTheFrequency) {
    CMiniStatusWnd* mini = OpenMini(42);
    ASSERT_NE(mini, nullptr);
    CMiniStatusRack& rack = mini->panel;
    // Each row is an engine state, the lamps it lights (scanning, stopped, hit) and the MHz shown.
    // State 1 lights the scanning lamp and shows 0. State 1 appears twice to show the scanning
    // lamp coming back after state 6 lit the hit lamp.
    const struct {
        std::uint8_t state;
        const char* lamps;
        double mhz;
    } rows[] = {{0, "010", 145.5}, {1, "100", 0},     {5, "000", 145.5},  {6, "001", 145.5},
                {1, "100", 0},     {8, "000", 145.5}, {27, "001", 145.5}, {15, "001", 145.5}};
    for (const auto& row : rows) {
        Refresh(*mini, row.state);
        EXPECT_EQ(Lamps(rack), row.lamps) << int(row.state);
        EXPECT_DOUBLE_EQ(rack.m_frequency.GetValue(), row.mhz) << int(row.state);
    }

    // The ID shows while the radio is not scanning.
    UserId id;
    // The ID stays in `engine` for every following Refresh, so only the state changes between the
    // next two checks.
    id.set(UserId::kValue, 1000);
    id.set(UserId::kKind, hb::records::kIdKindCtcss);
    engine.set(EngineStatus::kCurrentId, id);
    Refresh(*mini, 1);
    // In state 1 the ID display shows dashes; in state 5 it shows something else.
    EXPECT_STREQ(rack.m_idDisplay.GetText(), "--------------");
    Refresh(*mini, 5);
    EXPECT_STRNE(rack.m_idDisplay.GetText(), "--------------");

    EXPECT_FALSE(rack.m_recordingLamp.GetActive());
    Refresh(*mini, 5, 2);
    EXPECT_TRUE(rack.m_recordingLamp.GetActive());
    Refresh(*mini, 5, 3);
    EXPECT_FALSE(rack.m_recordingLamp.GetActive());
    mini->DestroyWindow();
}

TEST_F(MiniStatusTest, TheSignalMovesTheMeterAndAClosedSquelchClearsTheDevicesIdWords) {
    // A scanner whose meter reads from -127 to -33 dBm.
    CMiniStatusWnd* mini = OpenMini(1);
    ASSERT_NE(mini, nullptr);
    CiAngularGaugeX& meter = mini->panel.m_sMeter;
    EXPECT_DOUBLE_EQ(meter.GetPositionMin(), -130);
    EXPECT_DOUBLE_EQ(meter.GetPositionMax(), -30);
    EXPECT_DOUBLE_EQ(meter.GetSectionEnd(1), -73);
    EXPECT_DOUBLE_EQ(meter.GetSectionEnd(2), -53);
    EXPECT_DOUBLE_EQ(meter.GetSectionEnd(3), -33);
    EXPECT_STREQ(meter.GetCaption(), "S - dBm");

    const Radio* radio = frame->m_rig->m_radio;
    device.set(DeviceStatus::kSquelchOpen, 1);
    device.set(DeviceStatus::kSignalLevel, 200);
    // Word 0 of the model words is checked after each refresh. SetStatus writes into the device
    // record it is given, so `device` shows what the window changed.
    device.set(DeviceStatus::kCurrentModelWords, 0, 0x12345678);
    Refresh(*mini, 6);
    EXPECT_TRUE(mini->panel.m_signalLamp.GetActive());
    // With the squelch open, the meter takes Request(200, 1) on the raw signal level. const_cast
    // is used because the rig's radio is held through a const pointer.
    EXPECT_DOUBLE_EQ(meter.GetPosition(), const_cast<Radio*>(radio)->Request(200, 1));
    EXPECT_EQ(device.get(DeviceStatus::kCurrentModelWords, 0), 0x12345678u);

    // With the squelch closed, the signal lamp goes out and the meter drops to meterFloor(). The
    // model words survive while the mode character is '&', and become 0 once it is 'x'.
    device.set(DeviceStatus::kSquelchOpen, 0);
    device.set(DeviceStatus::kModeChar, '&');
    Refresh(*mini, 6);
    EXPECT_FALSE(mini->panel.m_signalLamp.GetActive());
    EXPECT_DOUBLE_EQ(meter.GetPosition(), radio->meterFloor());
    EXPECT_EQ(device.get(DeviceStatus::kCurrentModelWords, 0), 0x12345678u);
    device.set(DeviceStatus::kModeChar, 'x');
    Refresh(*mini, 6);
    EXPECT_EQ(device.get(DeviceStatus::kCurrentModelWords, 0), 0u);
    mini->DestroyWindow();
}

TEST_F(MiniStatusTest, FrequenciesReadAsTheRadioShowsThem) {
    CMiniStatusWnd* mini = OpenMini(42);
    ASSERT_NE(mini, nullptr);
    // The raw hertz value is kept in lastFrequency. For this type the display shows 145.5 MHz with
    // 4 decimals.
    mini->ForwardToPanel(145'500'000);
    EXPECT_EQ(mini->panel.lastFrequency, 145'500'000u);
    EXPECT_DOUBLE_EQ(mini->panel.m_frequency.GetValue(), 145.5);
    EXPECT_EQ(mini->panel.m_frequency.GetPrecision(), 4);
    mini->DestroyWindow();
    // Closes the radio window and starts a fresh application before a second radio type is opened.
    CloseWindow();
    NewApp();

    mini = OpenMini(115);
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(mini->panel.GetDlgCtrlID(), static_cast<int>(IDD_MINI_STATUS_HF));
    // With m_mhzDisplay at 0, 7,055,000 Hz reads 7055.0 kHz with 3 decimals. With kOn it reads
    // 7.055 MHz with 6 decimals.
    panel->m_mhzDisplay = 0;
    mini->ForwardToPanel(7'055'000);
    EXPECT_DOUBLE_EQ(mini->panel.m_frequency.GetValue(), 7055.0);
    EXPECT_EQ(mini->panel.m_frequency.GetPrecision(), 3);
    panel->m_mhzDisplay = CRadioView::kOn;
    mini->ForwardToPanel(7'055'000);
    EXPECT_DOUBLE_EQ(mini->panel.m_frequency.GetValue(), 7.055);
    EXPECT_EQ(mini->panel.m_frequency.GetPrecision(), 6);
    mini->DestroyWindow();
}

TEST_F(MiniStatusTest, ItsButtonsAndLampsReachTheRadioWindow) {
    CMiniStatusWnd* mini = OpenMini(17);
    ASSERT_NE(mini, nullptr);
    CMiniStatusRack& rack = mini->panel;
    EXPECT_EQ(rack.GetDlgCtrlID(), static_cast<int>(IDD_MINI_STATUS_TRUNK_2));
    // Only the trunk-commands panel lights its trunk lamp.
    EXPECT_EQ(rack.trunkLamp, 0);
    Refresh(*mini, 20);
    EXPECT_FALSE(rack.m_trunkLamp.GetActive());
    CommandSpy spy(frame->m_hWnd);

    // The hold-ID button and the stop button pass the mini window's handle as lParam. The scanning
    // lamp, clicked below, passes the rack's handle instead.
    rack.m_holdIdButton.SendMessage(BM_CLICK);
    PumpUntilIdle();
    ASSERT_FALSE(CommandSpy::seen.empty());
    EXPECT_EQ(
        CommandSpy::seen.back(),
        (std::pair<WPARAM, LPARAM>{ID_RADIO_ID_SETTING, hb::win::ParamFromHwnd(mini->m_hWnd)}));
    rack.m_stopButton.SendMessage(BM_CLICK);
    PumpUntilIdle();
    EXPECT_EQ(CommandSpy::seen.back(),
              (std::pair<WPARAM, LPARAM>{ID_RADIO_STOP, hb::win::ParamFromHwnd(mini->m_hWnd)}));

    Click(rack.m_scanningLamp);
    PumpUntilIdle();
    EXPECT_EQ(CommandSpy::seen.back(),
              (std::pair<WPARAM, LPARAM>{ID_RADIO_START, hb::win::ParamFromHwnd(rack.m_hWnd)}));
    mini->DestroyWindow();
}

TEST_F(MiniStatusTest, OnTheTrunkCommandsPanelTheTrunkLampFollowsTheEngineState) {
    // A radio that takes trunk commands but is not driven as a trunk tracker.
    CMiniStatusWnd* mini = OpenMini(254);
    ASSERT_NE(mini, nullptr);
    CMiniStatusRack& rack = mini->panel;
    ASSERT_EQ(rack.GetDlgCtrlID(), static_cast<int>(IDD_MINI_STATUS_TRUNK));
    EXPECT_EQ(rack.trunkLamp, 0xFF);
    ASSERT_TRUE(rack.m_trunkLamp.GetSafeHwnd());
    const struct {
        std::uint8_t state;
        bool lit;
    } rows[] = {{20, true},  {0, true},  {7, true},  {15, true}, {19, true},
                {1, false},  {7, false}, {36, true}, {6, false}, {25, true},
                {14, false}, {30, true}, {8, false}, {16, false}};
    for (const auto& row : rows) {
        Refresh(*mini, row.state);
        EXPECT_EQ(rack.m_trunkLamp.GetActive(), row.lit) << int(row.state);
    }
    mini->DestroyWindow();
}

TEST_F(MiniStatusTest, WithoutAFrontPanelItsKeysVfoLampsAndFrequencyDoNothing) {
    CMiniStatusWnd* mini = OpenMini(254);
    ASSERT_NE(mini, nullptr);
    CMiniStatusRack& rack = mini->panel;
    ASSERT_TRUE(rack.m_scanKey.GetSafeHwnd());
    // With the front panel present, the scan key reaches it as IDC_KEY_SCAN with lParam 0.
    CommandSpy spy(panel->m_hWnd);
    rack.m_scanKey.SendMessage(BM_CLICK);
    PumpUntilIdle();
    ASSERT_FALSE(CommandSpy::seen.empty());
    EXPECT_EQ(CommandSpy::seen.back(), (std::pair<WPARAM, LPARAM>{IDC_KEY_SCAN, 0}));
    panel->m_vfos.SetActive(2);
    rack.ShowVfoLamps();
    mini->ForwardToPanel(145'500'000);

    // The window has lost its radio window's front panel.
    rack.frame = nullptr;
    CommandSpy::seen.clear();
    rack.m_scanKey.SendMessage(BM_CLICK);
    rack.m_resetKey.SendMessage(BM_CLICK);
    PumpUntilIdle();
    EXPECT_TRUE(CommandSpy::seen.empty());
    panel->m_vfos.SetActive(4);
    rack.ShowVfoLamps();
    EXPECT_TRUE(
        std::get<bool>(rack.m_vfoLamps[1].GetProperty(hb::instruments::switchLed::kActive)));
    EXPECT_FALSE(
        std::get<bool>(rack.m_vfoLamps[3].GetProperty(hb::instruments::switchLed::kActive)));
    mini->ForwardToPanel(7'055'000);
    EXPECT_EQ(rack.lastFrequency, 145'500'000u);
    EXPECT_DOUBLE_EQ(rack.m_frequency.GetValue(), 145.5);
    // Restores the frame before DestroyWindow.
    rack.frame = frame;
    mini->DestroyWindow();
}

TEST_F(MiniStatusTest, TheMuteButtonsReachTheRadiosLogger) {
    CMiniStatusWnd* mini = OpenMini(42);
    ASSERT_NE(mini, nullptr);
    CMiniStatusRack& rack = mini->panel;
    // The mute buttons and the volume knob act on the rig's audio log.
    CAudioLog* log = frame->m_rig->GetAudioLog();
    ASSERT_NE(log, nullptr);
    ASSERT_FALSE(log->m_muted);
    rack.m_muteButton.SendMessage(BM_CLICK);
    PumpUntilIdle();
    EXPECT_TRUE(log->m_muted);
    // The radio alone is heard again, the others are muted.
    rack.m_mutePeersButton.SendMessage(BM_CLICK);
    PumpUntilIdle();
    EXPECT_FALSE(log->m_muted);
    // A Refresh sets the mute button's check from the log: unchecked after mute-peers unmuted it,
    // checked after it was muted again.
    Refresh(*mini, 0);
    EXPECT_FALSE(rack.m_muteButton.GetChecked());
    rack.m_muteButton.SendMessage(BM_CLICK);
    PumpUntilIdle();
    Refresh(*mini, 0);
    EXPECT_TRUE(rack.m_muteButton.GetChecked());
    mini->DestroyWindow();
}

TEST_F(MiniStatusTest, TheVfoSwitchesFollowAndPickTheFrontPanelsVfo) {
    CMiniStatusWnd* mini = OpenMini(42);
    ASSERT_NE(mini, nullptr);
    CMiniStatusRack& rack = mini->panel;
    const auto lit = [&rack](int n) {
        return std::get<bool>(rack.m_vfoLamps[n].GetProperty(hb::instruments::switchLed::kActive));
    };
    // The panel's own timers may change its VFO meanwhile: tick the lamps' timer alone.
    const auto tick = [&rack] { rack.SendMessage(WM_TIMER, CMiniStatusRack::kVfoTimerId); };
    // Lamp indices are one below VFO numbers: VFO 2 lights lamp 1 and leaves lamp 0 dark.
    panel->m_vfos.SetActive(2);
    tick();
    EXPECT_TRUE(lit(1));
    EXPECT_FALSE(lit(0));
    panel->m_vfos.SetActive(0);
    tick();
    EXPECT_FALSE(lit(1));

    CommandSpy spy(panel->m_hWnd);
    // Turning on lamp 2 and firing its event 1 checks the panel's VFO button 2, makes VFO 3 active
    // and sends IDC_VFO_1 + 2 to the panel.
    rack.m_vfoLamps[2].SetProperty(hb::instruments::switchLed::kActive, true);
    std::vector<hb::afx::EventArg> none;
    hb::afx::FireEvent(rack.m_vfoLamps[2].m_hWnd, 1, none);
    EXPECT_TRUE(panel->m_vfoButtons[2].GetChecked());
    EXPECT_EQ(panel->m_vfos.ActiveIndex(), 3);
    EXPECT_NE(std::ranges::find(CommandSpy::seen, static_cast<WPARAM>(IDC_VFO_1 + 2),
                                &std::pair<WPARAM, LPARAM>::first),
              CommandSpy::seen.end());
    mini->DestroyWindow();
}

TEST_F(MiniStatusTest, TheKnobSetsTheLoggersVolumeWithinItsRange) {
    CMiniStatusWnd* mini = OpenMini(42);
    ASSERT_NE(mini, nullptr);
    CiKnobX& knob = mini->panel.m_volumeKnob;
    CAudioLog* log = frame->m_rig->GetAudioLog();
    ASSERT_NE(log, nullptr);
    std::vector<hb::afx::EventArg> none;
    // Position 40 gives a volume of 0.4. Position 130 gives 1.0 rather than 1.3, so values past
    // the top of the logger's range are held at 1.0.
    knob.SetPositionMax(200);
    knob.SetPosition(130);
    hb::afx::FireEvent(knob.m_hWnd, 4, none);
    EXPECT_DOUBLE_EQ(log->m_volume, 1.0);
    knob.SetPosition(40);
    hb::afx::FireEvent(knob.m_hWnd, 4, none);
    EXPECT_DOUBLE_EQ(log->m_volume, 0.4);

    // Without a logger the knob does nothing.
    frame->m_rig->m_audio_log = nullptr;
    knob.SetPosition(10);
    hb::afx::FireEvent(knob.m_hWnd, 4, none);
    frame->m_rig->m_audio_log = log;
    EXPECT_DOUBLE_EQ(log->m_volume, 0.4);
    mini->DestroyWindow();
}

TEST_F(MiniStatusTest, MinimisingKeepsItShownAndBringsTheRadioWindowForward) {
    CMiniStatusWnd* mini = OpenMini(42);
    ASSERT_NE(mini, nullptr);
    // The radio's group in a window of its own, which comes to the front.
    app->OpenDocumentFile(Doc("Receiver.swg").c_str());
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->MDIGetActive(), nullptr);
    ASSERT_NE(main->MDIGetActive(), frame);
    // The window refuses to minimise: it stays visible and not iconic, and its radio window's
    // frame becomes the active MDI child.
    mini->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    EXPECT_TRUE(mini->IsWindowVisible());
    EXPECT_FALSE(::IsIconic(mini->m_hWnd));
    EXPECT_EQ(main->MDIGetActive(), frame);
    mini->DestroyWindow();
}

// The left button steps down by the digit, the right one up.
TEST_F(MiniStatusTest, TheTuningStripStepsTheActiveVfoWhileTheButtonIsHeld) {
    CMiniStatusWnd* mini = OpenMini(42);
    ASSERT_NE(mini, nullptr);
    CTuningLedMatrix& strip = mini->panel.m_tuningStrip;
    ASSERT_TRUE(strip.GetSafeHwnd());
    EXPECT_EQ(strip.target, panel);
    const auto frequency = [this] { return panel->m_vfos.Active().get(parm::kFrequency); };
    panel->EnterManualMode();
    panel->TuneFrequency(150 * kMhz, 0);
    const std::uint32_t start = frequency();
    // x = 3*16+7 = 55 and x = 4*16+7 = 71 pick neighbouring digits. A left press on the first
    // steps down 1 MHz at once and again after 250 ms held, then stops once released. A right
    // click on the second steps up 100 kHz. From 150 MHz that gives 149, then 148, then 148.1.
    strip.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3 * 16 + 7, 3));
    EXPECT_EQ(frequency(), start - kMhz);
    AdvanceAndPump(250);
    EXPECT_EQ(frequency(), start - 2 * kMhz);
    strip.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3 * 16 + 7, 3));
    AdvanceAndPump(1000);
    EXPECT_EQ(frequency(), start - 2 * kMhz);
    strip.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(4 * 16 + 7, 3));
    strip.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(4 * 16 + 7, 3));
    EXPECT_EQ(frequency(), start - 2 * kMhz + 100'000);
    mini->DestroyWindow();
}

} // namespace
} // namespace hb::radioview::test
