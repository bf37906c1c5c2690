/*
 * Checks how a radio frame keeps its command bars. Only a CXTPCommandBars runtime class makes
 * bars, and those bars have the frame as their site. A bar's visibility and the shortcut list are
 * saved under a name. A fresh set of bars that loads that name gets both back.
 */
#include "platform/toolkit/CXTPCommandBars.h"
#include "tests/rig/DeviceFrameFixture.h"

namespace hb::app::test {
namespace {

TEST_F(DeviceFrameTest, TheWindowsCommandBarsAreKeptUnderANameWithTheirShortcuts) {
    CTestRadioFrame* frame = Open(alpha);
    // CWnd is not a command bars class, so the call fails and the frame is left with no bars at
    // all.
    EXPECT_FALSE(frame->InitCommandBars(RUNTIME_CLASS(CWnd)));
    EXPECT_EQ(frame->GetCommandBars(), nullptr);

    ASSERT_TRUE(frame->InitCommandBars(RUNTIME_CLASS(CXTPCommandBars)));
    EXPECT_EQ(frame->GetCommandBars()->GetSite(), frame);
    CXTPToolBar* bar = frame->GetCommandBars()->Add("Scan", xtpBarTop);
    ASSERT_NE(bar, nullptr);
    bar->SetVisible(FALSE);
    ACCEL shortcut{};
    shortcut.fVirt = FVIRTKEY | FCONTROL;
    shortcut.key = VK_F5;
    shortcut.cmd = CRig::kCommandStart;
    frame->GetCommandBars()->GetShortcutManager()->SetShortcuts({shortcut});
    frame->SaveCommandBars("Alpha");

    // New bars take the state saved under the name.
    ASSERT_TRUE(frame->InitCommandBars(RUNTIME_CLASS(CXTPCommandBars)));
    // The new bar starts visible, so the hidden state seen after the load can only come from the
    // saved state.
    bar = frame->GetCommandBars()->Add("Scan", xtpBarTop);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsVisible());
    frame->LoadCommandBars("Alpha");
    EXPECT_FALSE(bar->IsVisible());
    const auto& loaded = frame->GetCommandBars()->GetShortcutManager()->GetShortcuts();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].key, VK_F5);
    EXPECT_EQ(loaded[0].cmd, CRig::kCommandStart);
}

} // namespace
} // namespace hb::app::test
