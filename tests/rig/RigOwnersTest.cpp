/*
 * Tests how a rig passes ownership among the windows attached to it under command ids. Each new
 * attach takes the rig and sends the previous owner a stop command at once. A detach by the owner
 * gives the rig back to the most recent window still attached, and that window's start command
 * arrives only through the message queue. The last window to leave destroys the engine or closes
 * the device, and CRig::DeleteAll closes the windows and engines that remain. The fixture seeds a
 * simulated-port scanner section and adds one rig.
 */
#include "tests/rig/RigTest.h"

#include <array>
#include <memory>

namespace hb::app::test {
namespace {

constexpr UINT kAnalyzer = 27299;
constexpr UINT kBandScope = 27301;
// The WM_COMMAND ids that OwnerWindow::Commands is expected to return: a stop alone after a claim,
// then a stop followed by a start once the rig comes back.
const std::vector<UINT> kStopped{CRig::kCommandStop};
const std::vector<UINT> kRestarted{CRig::kCommandStop, CRig::kCommandStart};

class RigOwnersTest : public RigTest {
protected:
    RigOwnersTest() {
        Settings("[Scanner]\nType=1\nPort=SIM\n");
        rig = AddRig("Scanner", kScanner);
    }

    // The rig is never deleted here; RigTest::TearDown removes it through CRig::DeleteAll.
    CRig* rig = nullptr;
};

TEST_F(RigOwnersTest, AClaimStopsTheOwnerAtOnceAndTheReleaseRestartsItFromTheQueue) {
    OwnerWindow radio, analyzer;
    ASSERT_EQ(rig->AttachView(kRadioWindow, &radio.wnd), 0);
    ASSERT_EQ(rig->AttachView(kAnalyzer, &analyzer.wnd), 0);
    // The stop is already recorded without pumping, so the claim must deliver it synchronously.
    EXPECT_EQ(radio.Commands(), kStopped);
    EXPECT_EQ(CRig::FindByOwner(&analyzer.wnd), rig);
    // Attaching the same window under the same command again still returns 0 and sends the radio
    // window no second stop.
    EXPECT_EQ(rig->AttachView(kAnalyzer, &analyzer.wnd), 0); // the same slot again
    EXPECT_EQ(radio.Commands(), kStopped);

    // The journal is emptied so the counts below cover only what the detach does.
    EngineSim::ClearJournal();
    EXPECT_EQ(rig->DetachView(&analyzer.wnd), 0);
    EXPECT_EQ(rig->m_owner, &radio.wnd);
    EXPECT_EQ(rig->m_owner_command, kRadioWindow);
    // The detach reports the new owner's window handle to the engine once.
    ASSERT_EQ(CallCount("scan_device_hwnd"), 1u);
    EXPECT_EQ(EngineSim::Calls("scan_device_hwnd")[0].window, radio.window.hwnd());
    // Right after the detach the radio window has seen only the stop; the start arrives only when
    // the queue is pumped.
    EXPECT_EQ(radio.Commands(), kStopped);
    PumpUntilIdle();
    EXPECT_EQ(radio.Commands(), kRestarted);
}

TEST_F(RigOwnersTest, ASecondWindowUnderOneCommandAndAnEleventhWindowAreRefused) {
    // One window more than the rig has slots.
    std::array<OwnerWindow, CRig::kSlotCount + 1> windows;
    ASSERT_EQ(rig->AttachView(kRadioWindow, &windows[0].wnd), 0);
    // A second window under a command that already holds a slot is refused with 1, and the current
    // owner is not stopped.
    EXPECT_EQ(rig->AttachView(kRadioWindow, &windows[1].wnd), 1);
    EXPECT_TRUE(windows[0].Commands().empty());
    // Together with windows[0], these fill every slot with distinct commands, starting from
    // kAnalyzer + 1.
    for (UINT i = 1; i < CRig::kSlotCount; ++i) {
        EXPECT_EQ(rig->AttachView(kAnalyzer + i, &windows[i].wnd), 0);
    }
    EXPECT_EQ(rig->AttachView(kBandScope + 100, &windows.back().wnd), 1);
    // The refused window leaves the owner as the last window that was accepted.
    EXPECT_EQ(rig->m_owner, &windows[CRig::kSlotCount - 1].wnd);
}

TEST_F(RigOwnersTest, TheLastWindowToLeaveDestroysTheEngineOrElseClosesTheDevice) {
    OwnerWindow radio, scope;
    rig->AttachView(kRadioWindow, &radio.wnd);
    rig->AttachView(kBandScope, &scope.wnd);
    ASSERT_FALSE(IsFailureStatus(StartEngine(*rig, &radio.wnd)));
    rig->DetachView(&radio.wnd);
    // The engine stays open and moves to the remaining window.
    EXPECT_TRUE(rig->IsEngineOpenFor(&scope.wnd));
    rig->DetachView(&scope.wnd);
    EXPECT_EQ(CallCount("scan_destroy_engine"), 1u);
    EXPECT_FALSE(rig->IsOpen());
    EXPECT_EQ(rig->m_owner, nullptr);

    // This round only opens a device, so the last detach must close it and must not destroy an
    // engine: the count stays at the 1 from the first round.
    rig->AttachView(kBandScope, &scope.wnd);
    ASSERT_FALSE(IsFailureStatus(rig->OpenDevice(&scope.wnd)));
    rig->DetachView(&scope.wnd);
    EXPECT_EQ(CallCount("scan_close_device"), 1u);
    EXPECT_EQ(CallCount("scan_destroy_engine"), 1u);
    EXPECT_EQ(EngineSim::DeviceCount(), 0u);
}

TEST_F(RigOwnersTest, AWindowThatDoesNotOwnTheRigLeavesWithoutTouchingTheOwner) {
    // The analyzer opened from a radio window owns the rig when the radio window closes.
    OwnerWindow analyzer, stranger;
    // Held in a unique_ptr so its window can be destroyed after it detaches, while the analyzer
    // still owns the rig.
    auto radio = std::make_unique<OwnerWindow>();
    rig->AttachView(kRadioWindow, &radio->wnd);
    ASSERT_FALSE(IsFailureStatus(StartEngine(*rig, &radio->wnd)));
    rig->AttachView(kAnalyzer, &analyzer.wnd);
    EngineSim::ClearJournal();
    rig->DetachView(&radio->wnd);
    radio.reset();
    // A window that was never attached: the owner, its command and the engine journal must stay
    // unchanged.
    rig->DetachView(&stranger.wnd);
    EXPECT_EQ(rig->m_owner, &analyzer.wnd);
    EXPECT_EQ(rig->m_owner_command, kAnalyzer);
    EXPECT_TRUE(rig->IsOpenFor(&analyzer.wnd));
    EXPECT_TRUE(EngineSim::Journal().empty());
    // With a default of 1, reading 0 shows that a 0 is stored under this key.
    EXPECT_EQ(app.GetProfileIntA("Scanner", "ModemRedialArmed", 1), 0);

    // Leaving last, it hands the rig to nobody: nothing reaches the window that is gone.
    rig->DetachView(&analyzer.wnd);
    EXPECT_EQ(rig->m_owner, nullptr);
    EXPECT_EQ(CallCount("scan_destroy_engine"), 1u);
    // Delivers anything still queued; nothing of it may reach the destroyed radio window.
    PumpUntilIdle();

    // The middle one of three leaves: the last gives the rig back to the first.
    OwnerWindow first, middle, last;
    rig->AttachView(kRadioWindow, &first.wnd);
    rig->AttachView(kAnalyzer, &middle.wnd);
    rig->AttachView(kBandScope, &last.wnd);
    // The middle window is not the owner when it leaves, so the owner stays the last window.
    rig->DetachView(&middle.wnd);
    rig->DetachView(&last.wnd);
    EXPECT_EQ(rig->m_owner, &first.wnd);
    PumpUntilIdle();
    EXPECT_EQ(first.Commands(), kRestarted);
    // The first window was stopped by the middle's claim and restarted at the end; the middle was
    // stopped by the last window's claim and got nothing after that.
    EXPECT_EQ(middle.Commands(), kStopped);
}

TEST_F(RigOwnersTest, DestroyingTheRigClosesItsWindowsAndItsEngine) {
    OwnerWindow radio;
    rig->AttachView(kRadioWindow, &radio.wnd);
    ASSERT_FALSE(IsFailureStatus(StartEngine(*rig, &radio.wnd)));
    // A selection slot points at the rig, so DeleteAll is expected to clear it.
    CRig::s_selection[0] = rig;
    CRig::DeleteAll();
    EXPECT_TRUE(CRigList::Get().IsEmpty());
    EXPECT_EQ(CRig::s_selection[0], nullptr);
    EXPECT_EQ(radio.window.Count(WM_CLOSE), 1u);
    EXPECT_EQ(EngineSim::EngineCount(), 0u);
}

} // namespace
} // namespace hb::app::test
