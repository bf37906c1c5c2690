/*
 * Checks the radio window's Scan toolbar: the command buttons it holds and shows, how simple mode
 * hides a fixed set of advanced buttons, when that hiding is applied again across reopenings, and
 * how a bar lock or a compact window without the bar changes this. SetUp sets up the single
 * Receiver radio before each test. Tests then open the window and read the bar's controls by index
 * or by ID. Hidden gathers, in sorted order, the IDs whose customize hide flag is set, so they
 * compare directly with fixed lists.
 */
#include "platform/records/ToolkitMessages.h"
#include "platform/tessary/model/Radio.h"
#include "platform/toolkit/CXTPCommandBars.h"
#include "platform/toolkit/CXTPToolBar.h"
#include "tests/app/radiowindow/RadioWindowTest.h"

#include <algorithm>

namespace hb::app::test {
namespace {

using Ids = std::vector<int>;

// Only commands that do something: not the history, display, search and scan options, next and
// previous channel, nor the audio "no action".
const Ids kScanBar{27038, 27037, 27034, 27035, 27029, 27031, 27033, 27039, 27036,
                   28442, 26010, 27007, 28033, 27022, 27023, 27024, 27025, 27021};

class RadioFrameScanBarTest : public RadioWindowTest {
protected:
    void SetUp() override { Radios(kReceiverOnly, {{"Receiver", 42}}); }
    // The buttons whose customize hide flag is set.
    static Ids Hidden(CXTPToolBar& bar) {
        Ids ids;
        for (int i = 0; i < bar.GetControlCount(); ++i) {
            if (bar.GetControl(i)->GetHideFlags() & xtpHideCustomize) {
                ids.push_back(bar.GetControl(i)->GetID());
            }
        }
        // Sorted so that the result compares equal to SimpleModeIds whatever order the bar holds
        // its buttons in.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The advanced buttons: sweeps, activity log, log now, reset and auto file.
    static Ids SimpleModeIds() { return {26010, 27021, 27022, 27023, 27024, 27025, 27029, 28033}; }
    // Closing and opening again makes the new window read back whatever the old one saved on
    // close.
    CRadioFrame* Reopen() {
        RadioWindow()->SendMessage(WM_CLOSE);
        return OpenWindow();
    }
};

TEST_F(RadioFrameScanBarTest, TheBarHoldsTheRadiosCommandsAndShowsThoseItCanUse) {
    // The scan view type, set before opening.
    CRig::FindByName("Receiver")->m_view_type = 0;
    CRadioFrame* frame = OpenWindow();
    ASSERT_NE(frame, nullptr);
    CXTPToolBar& bar = *frame->ScanToolBar();
    Ids ids;
    for (int i = 0; i < bar.GetControlCount(); ++i) {
        ids.push_back(bar.GetControl(i)->GetID());
    }
    // The bar must hold exactly these IDs in exactly this order.
    EXPECT_EQ(ids, kScanBar);
    // The visibility checks below depend on none of these capability bits being set for this
    // radio.
    ASSERT_EQ(frame->m_rig->m_radio->caps3() & 0x1146, 0u);
    for (const int id : {27031, 27039, 27033, 27007}) {
        EXPECT_FALSE(bar.FindControl(id)->IsVisible()) << id;
    }
    for (const int id : {27036, 28442, 26010}) {
        EXPECT_TRUE(bar.FindControl(id)->IsVisible()) << id;
    }
    // Every button has its tooltip.
    CString text;
    for (const int id : kScanBar) {
        // A loaded string resource must exist for each ID. The '\n' splits MFC's status prompt
        // from the tooltip.
        EXPECT_TRUE(text.LoadString(static_cast<UINT>(id))) << id;
        EXPECT_NE(text.Find('\n'), -1) << id;
    }
    EXPECT_TRUE(frame->GetCommandBars()->IsCustomizationEnabled());
    // None is greyed: each has a command behind it in the radio window.
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    for (const int id : kScanBar) {
        EXPECT_TRUE(bar.FindControl(id)->GetEnabled()) << id;
    }
}

TEST_F(RadioFrameScanBarTest, SimpleModeHidesExactlyTheAdvancedButtons) {
    CRadioFrame* frame = OpenWindow();
    ASSERT_NE(frame, nullptr);
    CXTPToolBar& bar = *frame->ScanToolBar();
    EXPECT_TRUE(Hidden(bar).empty());
    app->m_simpleMode = TRUE;
    frame->m_rig->m_wizard_requested = 1;
    // A bar reset returns 0, applies the current simple mode and clears the wizard request.
    EXPECT_EQ(frame->SendMessage(WM_TOOLKIT_BAR_RESET), 0);
    EXPECT_EQ(Hidden(bar), SimpleModeIds());
    EXPECT_EQ(frame->m_rig->m_wizard_requested, 0u);
    app->m_simpleMode = FALSE;
    // Turning the mode off and applying it directly unhides every button.
    frame->ApplySimpleMode();
    EXPECT_TRUE(Hidden(bar).empty());
}

TEST_F(RadioFrameScanBarTest, TheBarFollowsSimpleModeOnlyWhenItChangedSinceLastTime) {
    CRadioFrame* frame = OpenWindow();
    ASSERT_NE(frame, nullptr);
    // Opening records the current simple mode as PrevSimpleMode.
    EXPECT_EQ(app->GetProfileIntA("Receiver", "PrevSimpleMode", -1), 0);
    // The user's own choice survives while simple mode stays as it was.
    frame->ScanToolBar()->FindControl(28033)->SetHideFlag(xtpHideCustomize, TRUE);
    // Simple mode has not changed, so the button the user hid stays hidden after reopening.
    frame = Reopen();
    EXPECT_EQ(Hidden(*frame->ScanToolBar()), Ids{28033});

    app->m_simpleMode = TRUE;
    // The mode changed since the last opening, so the simple-mode set replaces the user's own
    // choice.
    frame = Reopen();
    EXPECT_EQ(Hidden(*frame->ScanToolBar()), SimpleModeIds());
    EXPECT_EQ(app->GetProfileIntA("Receiver", "PrevSimpleMode", -1), 1);

    app->m_simpleMode = FALSE;
    // Changing back unhides every button, including the one the user had hidden.
    frame = Reopen();
    EXPECT_TRUE(Hidden(*frame->ScanToolBar()).empty());
    EXPECT_EQ(app->GetProfileIntA("Receiver", "PrevSimpleMode", -1), 0);
}

TEST_F(RadioFrameScanBarTest, ALockedBarIsNotCustomizedNorSavedOnClose) {
    UserValue("Receiver", "ToolBarLock", 1);
    CRadioFrame* frame = OpenWindow();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->GetCommandBars()->IsCustomizationEnabled());
    // Writes are counted first so that only those made by the close are checked.
    const std::size_t before = RegistryWrites().size();
    frame->SendMessage(WM_CLOSE);
    PumpUntilIdle();
    ASSERT_EQ(RadioWindow(), nullptr);
    const auto& writes = RegistryWrites();
    // No value name written on close may contain CommandBar.
    for (std::size_t n = before; n < writes.size(); ++n) {
        EXPECT_EQ(writes[n].valueName.find("CommandBar"), std::string::npos)
            << writes[n].keyPath << " " << writes[n].valueName;
    }
}

TEST_F(RadioFrameScanBarTest, AWindowWithoutTheBarIgnoresABarReset) {
    UserValue("Settings", "UseCompactView", 1);
    // A new app is started so that the compact setting is read at startup; Start returns nullopt
    // on success.
    NewApp();
    ASSERT_EQ(Start(), std::nullopt);
    CRadioFrame* frame = OpenWindow();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->ScanToolBar(), nullptr);
    frame->m_rig->m_wizard_requested = 1;
    // With no bar, the reset still returns 0 but leaves the wizard request untouched.
    EXPECT_EQ(frame->SendMessage(WM_TOOLKIT_BAR_RESET), 0);
    EXPECT_EQ(frame->m_rig->m_wizard_requested, 1u);
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(RadioWindow(), nullptr);
}

} // namespace
} // namespace hb::app::test
