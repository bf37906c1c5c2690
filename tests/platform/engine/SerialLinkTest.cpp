/*
 * Tests the engine's serial path against a simulated type-74 memory radio served on a
 * pseudo-terminal. The fixture starts the host and writes a [Radio] section whose Port is the
 * host's slave path; Configure rewrites that section with extra keys. The tests open the device
 * and issue requests, then pump until the device is idle. They check round-tripped memories, the
 * reply limit, the termios settings, open errors, a hang-up and the requests the serial radio
 * refuses.
 */
#include "DeviceLinkTest.h"
#include "platform/engine/sim/SimMemoryRadio.h"
#include "platform/engine/sim/SimRadioHost.h"
#include "platform/win/core/ExternalWait.h"
#include "platform/win/core/MessageLoop.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace hb::engine {
namespace {

namespace rec = hb::records;

// A memory radio served on a pseudo-terminal, and the engine's radio "Radio" on its slave path.
class SerialLinkTest : public DeviceLinkTest {
protected:
    SerialLinkTest() {
        host = sim::SimRadioHost::Start(std::make_unique<sim::SimMemoryRadio>(74), {});
        // When the host cannot start, the section is never written; each test then stops at
        // ASSERT_TRUE(host) before using host.
        if (!host) {
            ADD_FAILURE() << "no pseudo-terminal";
            return;
        }
        Configure("");
    }

    void Configure(const std::string& more) {
        // The extra keys follow the Port line, so keys such as Baud= land in the same section.
        Radios("[Radio]\nType=74\nPort=" + host->SlavePath() + "\n" + more);
    }

    void SilenceMemoryReads() {
        host->WithRadio([](sim::SimRadio& radio) {
            // Every MR line now goes unanswered, so a memory read runs until its reply limit.
            radio.FailOn("MR", sim::Fault::Silent);
            return 0;
        });
    }

    // Pumps until the device is idle, as the transfer's wait does.
    static void WaitIdle(std::uint16_t device) {
        // The loop pumps while the device is busy, and returns once Busy reports it idle.
        hb::win::RunNestedLoop([device] { return Busy(device); });
    }

    std::unique_ptr<sim::SimRadioHost> host;
};

TEST_F(SerialLinkTest, AMemoryGoesToTheRadioAcrossThePortAndComesBack) {
    ASSERT_TRUE(host);
    const std::uint16_t device = Open();
    // The memory is numbered 127, at 462.5625 MHz.
    const parm written = Memory(127, 462'562'500, "Harbour Master");
    EXPECT_EQ(scan_device_mem_write(device, &written), 0);
    WaitIdle(device);
    EXPECT_EQ(Reply(device), "OK");
    const parm asking = Asking(127);
    EXPECT_EQ(scan_device_mem_read(device, &asking), 0);
    EXPECT_TRUE(Busy(device));
    WaitIdle(device);
    EXPECT_EQ(Current(device), written);
    // The port name field holds the path without its "/dev/" prefix.
    EXPECT_EQ("/dev/" + Read(device).text(DeviceStatus::kPortName), host->SlavePath());
    host->WithRadio([](sim::SimRadio& radio) {
        // The radio saw exactly two lines: one for the write and one for the read.
        EXPECT_EQ(radio.Journal().size(), 2u);
        return 0;
    });
    PumpUntilIdle();
    EXPECT_GE(Posts(), 4u);
    EXPECT_EQ(scan_close_device(device), 0); // joins the device thread
}

TEST_F(SerialLinkTest, ASilentRadioRunsOutItsLimitOnTheClock) {
    ASSERT_TRUE(host);
    hb::win::SetExternalWaitLimit(50);
    SilenceMemoryReads();
    const std::uint16_t device = Open();
    const parm asking = Asking(3);
    EXPECT_EQ(scan_device_mem_read(device, &asking), 0);
    const std::int64_t start = hb::win::NowMs();
    WaitIdle(device);
    // The wait ends exactly 1000 ms after the read was issued, the radio's reply limit.
    EXPECT_EQ(hb::win::NowMs() - start, 1000);
    EXPECT_FALSE(ReplyPresent(device));
    EXPECT_EQ(Current(device).get(parm::kMode), 0x10);
    // Once the read has ended, no external wait is still held.
    EXPECT_FALSE(hb::win::ExternalWaitHeld());
}

TEST_F(SerialLinkTest, ThePortIsRawEightNoneOneAtTheConfiguredRate) {
    ASSERT_TRUE(host);
    // A rate no port runs at opens at the default one (the settings check said so).
    for (const auto& [baud, speed] : {std::pair{"", B9600}, std::pair{"Baud=19200\n", B19200},
                                      std::pair{"Baud=12345\n", B9600}}) {
        Configure(baud);
        // Opened first: once the engine holds the port, no one else may open it.
        const int probe = ::open(host->SlavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(probe, 0);
        const std::uint16_t device = Open();
        termios tio{};
        // termios settings belong to the terminal, not to one descriptor, so the probe sees what
        // the engine set on its own descriptor.
        ASSERT_EQ(::tcgetattr(probe, &tio), 0);
        ::close(probe);
        EXPECT_EQ(::cfgetospeed(&tio), speed);
        EXPECT_EQ(::cfgetispeed(&tio), speed);
        // The port must be 8 data bits, no parity, one stop bit and no hardware flow control.
        // CLOCAL ignores the modem lines, and CREAD enables the receiver.
        EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
        EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
        EXPECT_NE(tio.c_cflag & CLOCAL, 0u);
        EXPECT_NE(tio.c_cflag & CREAD, 0u);
        // There must be no software flow control and no CR-to-NL translation on input. The line
        // must be non-canonical, with no echo or signals, and output must not be processed.
        EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | IXANY | ICRNL), 0u);
        EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
        EXPECT_EQ(tio.c_oflag & OPOST, 0u);
        // VMIN and VTIME of 0 make each read return at once with whatever bytes are waiting.
        EXPECT_EQ(tio.c_cc[VMIN], 0);
        EXPECT_EQ(tio.c_cc[VTIME], 0);
        // The device is closed on each pass, so the next Configure opens the port afresh.
        EXPECT_EQ(scan_close_device(device), 0);
    }
}

TEST_F(SerialLinkTest, APortThatCannotBeUsedSaysWhy) {
    ASSERT_TRUE(host);
    const std::uint16_t device = Open();
    // A second open of the same radio, while the first still holds the port, is refused.
    EXPECT_EQ(scan_open_device("Radio", m_window.hwnd(), 0), rec::kStatusPortInUse);
    EXPECT_EQ(scan_close_device(device), 0);

    Radios("[Radio]\nType=74\nPort=/dev/does-not-exist\n");
    EXPECT_EQ(scan_open_device("Radio", m_window.hwnd(), 0), rec::kStatusNoSuchPort);
    Radios("[Radio]\nType=74\nPort=/dev/null\n"); // not a terminal
    EXPECT_EQ(scan_open_device("Radio", m_window.hwnd(), 0), rec::kStatusNotSupported);
    // None of the failed opens may leave a device behind.
    EXPECT_EQ(EngineSim::DeviceCount(), 0u);
}

TEST_F(SerialLinkTest, AnEngineOnASerialPortIsNotSupported) {
    ASSERT_TRUE(host);
    EXPECT_EQ(Create(m_window.hwnd(), "Radio"), rec::kStatusNotSupported);
    EXPECT_EQ(EngineSim::DeviceCount(), 0u);
}

TEST_F(SerialLinkTest, AHangUpLosesTheLinkForTheExchangeAndEveryLaterRequest) {
    ASSERT_TRUE(host);
    SilenceMemoryReads();
    const std::uint16_t device = Open();
    const parm asking = Asking(3);
    EXPECT_EQ(scan_device_mem_read(device, &asking), 0);
    PumpUntilIdle();
    const std::size_t posts = Posts();
    // The pseudo-terminal is hung up while the silenced read is still pending.
    host->Close();
    WaitIdle(device);
    DeviceStatus status;
    // The status call reports the lost link yet still fills the status, with busy cleared.
    EXPECT_EQ(scan_device_status(device, status.data()), rec::kStatusLinkLost);
    EXPECT_EQ(status.get(DeviceStatus::kBusy), 0);
    PumpUntilIdle();
    // Exactly one more post reports the end of the exchange.
    EXPECT_EQ(Posts(), posts + 1);
    // From here on, each request fails with kStatusLinkLost, but closing still succeeds.
    EXPECT_EQ(scan_device_mem_read(device, &asking), rec::kStatusLinkLost);
    EXPECT_EQ(scan_device_raw_command(device, "PU\r"), rec::kStatusLinkLost);
    const std::uint32_t volume = 1;
    EXPECT_EQ(scan_device_set_volume(device, &volume), rec::kStatusLinkLost);
    EXPECT_EQ(scan_close_device(device), 0);
}

TEST_F(SerialLinkTest, RequestsTheSerialRadioDoesNotTakeAnswerNotSupported) {
    ASSERT_TRUE(host);
    const std::uint16_t device = Open();
    parm record;
    // Neither the fast VFO write nor the memory-to-VFO request is taken by this radio.
    EXPECT_EQ(scan_device_vfo_fast_write(device, &record), rec::kStatusNotSupported);
    EXPECT_EQ(scan_device_mem_to_vfo(device, &record), rec::kStatusNotSupported);
    // A serial radio cannot sweep.
    EXPECT_EQ(scan_spectrum(device, &record), rec::kStatusNotSupported);
    EXPECT_EQ(scan_close_device(device), 0);
}

} // namespace
} // namespace hb::engine
