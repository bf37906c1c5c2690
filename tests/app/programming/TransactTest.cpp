// One command to the radio and back: what reaches the radio, how a silent or refusing radio is
// reported, how long a wait lasts on the clock (also across the tick counter's wrap), and how Stop
// and a quitting program end it.
#include "platform/engine/EngineSim.h"
#include "platform/records/DeviceStatus.h"
#include "platform/tessary/app/AppHooks.h"
#include "platform/testkit/FailingDevice.h"
#include "platform/win/core/MessageLoop.h"
#include "tests/app/programming/TransferTest.h"

namespace hb::app::test {
namespace {

using hb::records::DeviceStatus;

class TransactTest : public TransferTest {
protected:
    // Holds the device busy although nothing is outstanding, so the engine posts nothing.
    void HoldBusy() { EngineSim::PatchStatus(rig->m_device, DeviceStatus::kBusy.kOffset, 1); }
};

TEST_F(TransactTest, ALongCommandIsCutAndTheReplyStaysForTheCaller) {
    Connect();
    Radio().Script("XX", "XX OK");
    loader.AppendCommand(std::string(600, 'X').c_str());

    EXPECT_EQ(loader.Transact(4711, &loader.m_progress), 0);
    EXPECT_EQ(Radio().Journal(), std::vector<std::string>{std::string(511, 'X')});
    EXPECT_EQ(loader.m_command, "");
    EXPECT_EQ(loader.m_last_command, std::string(511, 'X'));
    EXPECT_EQ(loader.Reply(), "XX OK");
    EXPECT_TRUE(boxes.empty());

    // A command is built from pieces, and SendCommand adds the last one.
    loader.AppendCommand("XX");
    EXPECT_EQ(loader.SendCommand("1\r", 4711, &loader.m_progress), 0);
    EXPECT_EQ(Radio().Journal().back(), "XX1");
    EXPECT_EQ(loader.m_command, "");
}

TEST_F(TransactTest, ASilentRadioGivesOneTransferErrorThenAPause) {
    Connect();
    EngineSim::ClearJournal();

    EXPECT_EQ(loader.SendCommand("ZZ01\r", 4711, &loader.m_progress), -1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Data Transfer Error");
    EXPECT_EQ(boxes[0].text, "Data could not be exchanged with the radio.\n\n\tRef:\t4711\n\tFile:"
                             "\tLoad\n\tTX Data:\tZZ01\r\n\tRX Data:\t");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK | MB_ICONHAND));
    EXPECT_EQ(boxes[0].owner, owner.wnd.m_hWnd);
    EXPECT_EQ(Beeps(), std::vector<UINT>{MB_ICONASTERISK});
    const auto delays = EngineSim::Calls("scan_delay");
    ASSERT_EQ(delays.size(), 1u);
    EXPECT_EQ(delays[0].value, 300u);
    EXPECT_EQ(loader.m_command, "");
}

TEST_F(TransactTest, StopOrAnAbortedTransferSendsNothing) {
    Connect();
    loader.m_progress.Abort();
    EXPECT_EQ(loader.SendCommand("IDF\r", 1, &loader.m_progress), 1);
    EXPECT_TRUE(Radio().Journal().empty());
    EXPECT_EQ(loader.m_command, "");

    CLoader aborted;
    aborted.m_rig = rig;
    aborted.m_aborted = true;
    EXPECT_TRUE(aborted.Stopped());
    EXPECT_EQ(aborted.SendCommand("IDF\r", 1, nullptr), 1);
    EXPECT_TRUE(Radio().Journal().empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(TransactTest, ACommandTheEngineRefusesIsReportedWithTheRigAndTheCommand) {
    Connect();
    hb::engine::FailingDevice::Install(rig->m_device).FailNextRequest(0x8123);

    EXPECT_EQ(loader.SendCommand("IDF\r", 17, &loader.m_progress), -1);
    const auto& errors = hb::tessary::ErrorMessages();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].who, "Trunk");
    EXPECT_EQ(errors[0].title, "IDF\r");
    EXPECT_EQ(errors[0].source, CLoader::kSourcePath);
    EXPECT_EQ(errors[0].ref, 17);
    EXPECT_EQ(errors[0].status, 0x8123);
    EXPECT_EQ(errors[0].type, 0x10u);
    EXPECT_TRUE(Radio().Journal().empty());
    // The refusal ends the transfer: nothing more goes to the radio, and nothing more is said.
    EXPECT_TRUE(loader.Stopped());
    EXPECT_EQ(loader.SendCommand("QUF\r", 19, &loader.m_progress), 1);
    EXPECT_TRUE(Radio().Journal().empty());
    EXPECT_EQ(boxes.size(), 1u);

    // A status read failing while the reply is awaited ends the wait as a transfer error, and
    // the transfer with it.
    CLoader other;
    other.m_rig = rig;
    other.m_owner = &owner.wnd;
    EngineSim::FailNext("scan_device_status", 0x8456);
    EXPECT_EQ(other.SendCommand("IDF\r", 18, nullptr), -1);
    EXPECT_EQ(errors.size(), 1u);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].caption, "Data Transfer Error");
    EXPECT_NE(boxes[1].text.find("\tRef:\t18\n"), std::string::npos);
    EXPECT_TRUE(other.Stopped());
    EXPECT_EQ(Radio().Journal(), std::vector<std::string>{"IDF"});
}

TEST_F(TransactTest, AReplyThatIsNotTheCommandsIsAFailedTryAndALateOneOnlyThat) {
    Connect();
    // Noise, or another command's reply, to commands whose reply the families read.
    for (const char* command : {"MA001", "RM", "DL", "LL", "LU", "TG A A1", "TB"}) {
        SCOPED_TRACE(command);
        Radio().Script(command, "#?KO");
        EXPECT_EQ(loader.SendCommand((std::string(command) + "\r").c_str(), 30, &loader.m_progress),
                  -1);
        ASSERT_FALSE(boxes.empty());
        EXPECT_NE(boxes.back().text.find("\tRX Data:\t#?KO"), std::string::npos);
        // Its own word, yes or no are replies.
        for (const std::string& reply :
             {std::string(command).substr(0, 2) + " 1", std::string("OK"), std::string("NG")}) {
            Radio().Script(command, reply);
            EXPECT_EQ(
                loader.SendCommand((std::string(command) + "\r").c_str(), 30, &loader.m_progress),
                0);
        }
    }
    EXPECT_EQ(boxes.size(), 7u);
    // None of them ends the transfer; other commands take any reply.
    EXPECT_FALSE(loader.Stopped());
    Radio().Script("IDF", "#?KO");
    EXPECT_EQ(loader.SendCommand("IDF\r", 31, &loader.m_progress), 0);
}

TEST_F(TransactTest, TheWaitEndsWhenTheDeviceIsIdleOrAtTheLimit) {
    Connect();
    Radio().Script("LCD", "LINE1 OK");
    ASSERT_EQ(rig->RawCommand("LCD\r"), 0);
    EXPECT_EQ(loader.WaitReply(5000, &loader.m_progress), 0);

    HoldBusy();
    const std::int64_t start = hb::win::NowMs();
    EXPECT_EQ(loader.WaitReply(5000, &loader.m_progress), CLoader::kStatusTimeout);
    EXPECT_EQ(hb::win::NowMs() - start, 5000);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(TransactTest, TheTickCounterWrappingDoesNotEndTheWaitEarly) {
    Connect();
    HoldBusy();
    hb::win::SetTickCount(0xFFFFF000);
    const std::int64_t start = hb::win::NowMs();
    EXPECT_EQ(loader.WaitReply(5000, &loader.m_progress), CLoader::kStatusTimeout);
    const std::int64_t wrapAt = 0x1000;
    const std::int64_t elapsed = hb::win::NowMs() - start;
    EXPECT_GE(elapsed, wrapAt + 5000);
    EXPECT_LE(elapsed, wrapAt + 5000 + 100);
}

TEST_F(TransactTest, StopDuringTheWaitWinsOverTheLimit) {
    Connect();
    HoldBusy();
    ::PostMessage(loader.m_progress.m_hWnd, WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(loader.WaitReply(5000, &loader.m_progress), CLoader::kStatusStopped);
    EXPECT_TRUE(loader.m_progress.Aborted());
    EXPECT_TRUE(loader.Stopped());

    // The limit already passed: Stop still decides.
    CLoadProgressDlg second;
    ASSERT_TRUE(second.Create(&owner.wnd));
    ::PostMessage(second.m_hWnd, WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(loader.WaitReply(0, &second), CLoader::kStatusStopped);
    second.DestroyWindow();
}

TEST_F(TransactTest, AQuitDuringTheWaitStopsTheTransferQuietlyAndStaysForTheOuterLoop) {
    Connect();
    Radio().Script("IDF", "OK");
    ::PostQuitMessage(3);

    EXPECT_EQ(loader.SendCommand("IDF\r", 5, &loader.m_progress), 1);
    EXPECT_TRUE(loader.m_progress.Aborted());
    EXPECT_TRUE(boxes.empty());
    MSG msg;
    ASSERT_TRUE(::PeekMessage(&msg, HWND{}, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
    // Nothing more goes to the radio.
    EXPECT_EQ(loader.SendCommand("IDF\r", 5, &loader.m_progress), 1);
    EXPECT_EQ(Radio().Journal().size(), 1u);
}

} // namespace
} // namespace hb::app::test
