/*
 * Tests the tooltip texts the radio panel gives its controls, asked for two ways: TipOf sends the
 * panel the TTN_NEEDTEXT notification a tooltip would send and reads the text it fills in, while
 * HoverTip rests the mouse on the control and reads the tooltip window itself. The tests cover
 * fixed tips, the VFO buttons' descriptions with their sixteen-character names, the trunk form's
 * extra buttons and string-table tips, and a test form whose control gets the string of its id.
 */
#include "platform/afx/Input.h"
#include "platform/records/ModeNames.h"
#include "platform/tessary/model/Format.h"
#include "platform/win/controls/ControlMessages.h"
#include "tests/radioview/FrontPanelTest.h"
#include "tests/radioview/PanelTestForms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace hb::app::test {
namespace {

class RadioViewToolTipsTest : public FrontPanelTest {
protected:
    // The text the panel gives the tooltip of a control, as the tooltip asks for it.
    static std::string TipOf(CRadioView& panel, UINT id) {
        const HWND control = ::GetDlgItem(panel.m_hWnd, static_cast<int>(id));
        EXPECT_TRUE(control) << id;
        TOOLTIPTEXTA info{};
        // The notice looks as if it came from the panel's own tooltip, with TTF_IDISHWND saying
        // idFrom names the control's window, not a dialog id.
        info.hdr.hwndFrom = panel.m_toolTip.m_hWnd;
        info.hdr.idFrom = static_cast<UINT_PTR>(control.id());
        info.hdr.code = TTN_NEEDTEXT;
        info.uFlags = TTF_IDISHWND;
        panel.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
        return info.lpszText ? info.lpszText : "<none>";
    }
    static int ToolCount(CRadioView& panel) {
        // TTM_GETTOOLCOUNT reports how many tools the panel has registered with its tooltip.
        return static_cast<int>(panel.m_toolTip.SendMessage(TTM_GETTOOLCOUNT));
    }
    // What the panel's tooltip shows once the mouse has rested on the control; "" for nothing.
    static std::string HoverTip(CRadioView& panel, UINT id) {
        const HWND control = ::GetDlgItem(panel.m_hWnd, static_cast<int>(id));
        EXPECT_TRUE(control) << id;
        // The pointer rests 3 pixels inside the control, and 1000 ms passes to cover the tooltip's
        // delay.
        hb::afx::MoveMouse(control, 3, 3);
        AdvanceAndPump(1000);
        char text[256] = {};
        ::GetWindowText(panel.m_toolTip.m_hWnd, text, sizeof text);
        // A hidden tooltip still has its last text, so the text counts only while the window is
        // visible.
        const std::string shown = ::IsWindowVisible(panel.m_toolTip.m_hWnd) ? text : "";
        // The pointer moves back onto the panel and time passes, so the tip hides and the next
        // control's hover starts fresh.
        hb::afx::MoveMouse(panel.m_hWnd, 1, 1);
        AdvanceAndPump(1000);
        return shown;
    }
};

TEST_F(RadioViewToolTipsTest, TheMouseRestingOnAControlShowsWhatItDoes) {
    StartWith(42);
    CRadioView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const std::pair<UINT, const char*> tips[] = {
        {IDC_VOLUME_KNOB, "Volume"},
        {IDC_SQUELCH_KNOB, "Squelch: the signal level that opens the audio"},
        {IDC_S_METER, "Signal strength"},
        {IDC_TUNING_KNOB,
         "Turn or wheel to tune the active VFO; ST keeps turns on the tuning step"},
        {IDC_HOLD_SWITCH, "Hold the panel on the recorder's playback, or follow the radio live"},
        {IDC_ENTER_MHZ, "Tune to the frequency typed, in MHz"},
    };
    for (const auto& [id, tip] : tips) {
        EXPECT_EQ(HoverTip(*panel, id), tip) << id;
    }
}

TEST_F(RadioViewToolTipsTest, AVButtonDescribesItsVfo) {
    StartWith(42);
    CRadioView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    // A name of exactly sixteen characters shows whole, with no padding.
    panel->m_vfos.Record(3) = Record(146'520'000, 1, "Sixteen letters!");
    parm unpadded = Record(7'050'000, 3, "");
    const char name[] = "Seventeen letters";
    // Sixteen bytes are written straight into the name bytes at offset 113, with no terminator and
    // no padding.
    std::memcpy(unpadded.bytes().data() + 113, name, 16);
    panel->m_vfos.Record(1) = unpadded;
    panel->m_vfos.Record(2) = Record(7'050'000, 3, "Short");
    // 27747, 27745 and 27746 are the ids the test gives the buttons for VFOs 3, 1 and 2; modes 1
    // and 3 read as AM and USB.
    EXPECT_EQ(TipOf(*panel, 27747), "VFO 3," + format_freq_vhf(146'520'000) +
                                        ", AM, Sixteen letters!, right-click to copy into.");
    // A name fills its sixteen characters; nothing of the record past it shows.
    EXPECT_EQ(TipOf(*panel, 27745), "VFO 1," + format_freq_vhf(7'050'000) +
                                        ", USB, Seventeen letter, right-click to copy into.");
    // A shorter name is padded with spaces to sixteen characters.
    EXPECT_EQ(TipOf(*panel, 27746), "VFO 2," + format_freq_vhf(7'050'000) +
                                        ", USB, Short           , right-click to copy into.");
}

TEST_F(RadioViewToolTipsTest, OnATrunkFormTheTrunkVButtonsCarryTheSameText) {
    StartWith(35);
    CRadioView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    // Receiver 35 opens on the trunk form, which must be the one under test.
    ASSERT_STREQ(panel->GetRuntimeClass()->m_lpszClassName, "CBC780View");
    panel->m_vfos.Record(3) = Record(851'012'500, 0, "Dispatch");
    EXPECT_EQ(TipOf(*panel, 28490), "VFO 3," + format_freq_vhf(851'012'500) +
                                        ", FM, Dispatch        , right-click to copy into.");
    int banks = 0;
    // Counts the bank buttons this form has, between IDC_BANK_1 and IDC_BANK_20.
    for (UINT id = IDC_BANK_1; id <= IDC_BANK_20; ++id) {
        banks += ::GetDlgItem(panel->m_hWnd, static_cast<int>(id)) ? 1 : 0;
    }
    EXPECT_GT(banks, 0);
    // Each bank button is registered as a tool, along with more than five other controls.
    EXPECT_GT(ToolCount(*panel), 5 + banks);
    // The Reset key shares its id with the Scan bar's command: its tip is the string's tip line.
    CString command;
    ASSERT_TRUE(command.LoadString(IDC_KEY_RESET));
    ASSERT_GE(command.Find('\n'), 0);
    // The tip is the text after the first newline of the id's string.
    EXPECT_EQ(TipOf(*panel, IDC_KEY_RESET), std::string(command.Mid(command.Find('\n') + 1)));
}

TEST_F(RadioViewToolTipsTest, AnyOtherControlShowsTheStringOfItsId) {
    StartWith(42);
    // The application's radio window is opened first; only then is a second panel made here from
    // the test form.
    ASSERT_NE(OpenPanel(), nullptr);
    PanelTestForms forms;
    auto* panel = new CRadioView(PanelTestForms::kForm);
    // A bare child of the main window, with no rig or frame given to it.
    ASSERT_TRUE(panel->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 800, 300), &Main(), 1));
    // The tooltip the first update makes.
    ASSERT_TRUE(panel->m_toolTip.Create(panel));
    EXPECT_EQ(TipOf(*panel, PanelTestForms::kTipButton), PanelTestForms::kTip);
    // The panel is destroyed before forms goes out of scope.
    panel->DestroyWindow();
}

} // namespace
} // namespace hb::app::test
