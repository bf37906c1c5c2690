// Radios driven through Hamlib, with no stand-in: its dummy radio inside the process, and the same
// radio behind a rigctld on the loopback address.
#include "DeviceLinkTest.h"
#include "platform/engine/hamlib/HamlibTables.h"
#include "platform/engine/sim/SimMemoryRadio.h"
#include "platform/engine/sim/SimRadioHost.h"
#include "platform/records/SpanBlockHeader.h"
#include "platform/testkit/Rigctld.h"
#include "platform/win/core/Clock.h"
#include "platform/win/core/ExternalWait.h"
#include "platform/win/core/MessageLoop.h"

#include <hamlib/rig.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <set>

namespace hb::engine {
namespace {

namespace rec = hb::records;

constexpr std::uint32_t kShut = 255;
constexpr std::uint32_t kOpen = 0;
// The dummy radio's steady meter (with static_data) reads S9 - 12 dB: 42 dB over S0, two steps a
// dB.
constexpr std::uint8_t kSteadyLevel = 84;
constexpr std::uint32_t kTyped = 162'550'000;
constexpr std::int64_t kPatienceMs = 60'000;

// The radio behind a rigctld, asked through a client of the test's own.
class Rigctld : public hb::testkit::Rigctld {
public:
    using hb::testkit::Rigctld::Rigctld;
    ~Rigctld() { Disconnect(); }
    Rigctld(const Rigctld&) = delete;
    Rigctld& operator=(const Rigctld&) = delete;

    void Stop() {
        Disconnect();
        hb::testkit::Rigctld::Stop();
    }

    // What the radio is tuned to.
    std::pair<freq_t, rmode_t> Tuned() {
        if (m_client == nullptr) {
            m_client = rig_init(RIG_MODEL_NETRIGCTL);
            rig_set_conf(m_client, rig_token_lookup(m_client, "rig_pathname"), Address().c_str());
            rig_set_cache_timeout_ms(m_client, HAMLIB_CACHE_ALL, 0);
            if (rig_open(m_client) != RIG_OK) {
                Disconnect();
                return {0, RIG_MODE_NONE};
            }
        }
        std::pair<freq_t, rmode_t> tuned{0, RIG_MODE_NONE};
        pbwidth_t width = 0;
        rig_get_freq(m_client, RIG_VFO_CURR, &tuned.first);
        rig_get_mode(m_client, RIG_VFO_CURR, &tuned.second, &width);
        return tuned;
    }

    float Level(setting_t level) {
        value_t value{};
        Tuned();
        rig_get_level(m_client, RIG_VFO_CURR, level, &value);
        return value.f;
    }

private:
    void Disconnect() {
        if (m_client != nullptr) {
            rig_close(m_client);
            rig_cleanup(m_client);
            m_client = nullptr;
        }
    }

    RIG* m_client = nullptr;
};

class HamlibDeviceTest : public DeviceLinkTest {
protected:
    static void Scanner(const std::string& lines) {
        hb::win::ini::Seed(kSettings, "[Radios]\nRadio#1=Scanner\n[Scanner]\nType=2\n" + lines);
    }
    static void InProcess() { Scanner("Port=/dev/null\nRigModel=1\nRigConfig=static_data=1\n"); }
    static void Networked(const Rigctld& server) {
        Scanner("Port=" + server.Address() + "\nRigModel=2\n");
    }

    // Runs the program's loop until `done`; while the device waits on its radio's worker the loop
    // gives it real time.
    // A minute on the test clock at most.
    static void RunUntil(const std::function<bool()>& done) {
        const std::int64_t limit = hb::win::NowMs() + kPatienceMs;
        hb::win::RunNestedLoop([&done, limit] { return !done() && hb::win::NowMs() < limit; });
        EXPECT_TRUE(done());
    }

    static std::uint16_t DeviceOf(std::uint16_t engine) {
        return Status(engine).get(EngineStatus::kDeviceHandle);
    }

    // Scans the three channels with the squelch shut, opens it for a hit and shuts it again, which
    // ends the hit into the log. `onRadio` tells where the radio is tuned.
    void ScanProgram(const std::function<std::uint32_t(std::uint16_t device)>& onRadio) {
        const std::uint16_t engine = Create(m_window.hwnd(), "Scanner");
        ASSERT_FALSE(rec::IsFailureStatus(engine)) << std::hex << engine;
        const std::uint16_t device = DeviceOf(engine);
        EXPECT_EQ(scan_device_set_squelch(device, &kShut), 0);

        const std::set<std::uint32_t> program = {kQuiet1, kBusy, kQuiet2};
        std::set<std::uint32_t> visited;
        RunUntil([&] {
            if (const std::uint32_t tuned = onRadio(device); program.contains(tuned)) {
                visited.insert(tuned);
            }
            return visited == program;
        });
        EXPECT_EQ(DrainHistory(engine).size(), 0u);

        EXPECT_EQ(scan_device_set_squelch(device, &kOpen), 0);
        RunUntil([&] { return State(engine) == rec::kEngineOnChannelActive; });
        const std::uint32_t heard = Status(engine).get(EngineStatus::kCurrentFrequency);
        const DeviceStatus onHit = Read(device);
        EXPECT_EQ(onHit.get(DeviceStatus::kSquelchOpen), 1);
        EXPECT_EQ(onHit.get(DeviceStatus::kCurrentFrequency), heard);
        EXPECT_EQ(onRadio(device), heard);
        EXPECT_EQ(onHit.get(DeviceStatus::kSignalLevel), kSteadyLevel);

        EXPECT_EQ(scan_device_set_squelch(device, &kShut), 0);
        RunUntil([&] { return State(engine) == kEngineScanning; });
        const std::vector<HistoryRecord> hits = DrainHistory(engine);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].get(HistoryRecord::kFrequency), heard);
        EXPECT_GT(Status(engine).get(EngineStatus::kCurrentFrequency), 0u);
        EXPECT_EQ(scan_destroy_engine(engine), 0);
    }

    // Sweeps 155.450 to 155.500 MHz by 12.5 kHz until a whole sweep is in; every step read the
    // dummy's steady meter. `onRadio` tells where the radio is tuned.
    void SweepBand(const std::function<std::uint32_t(std::uint16_t device)>& onRadio) {
        const std::uint16_t device = Open("Scanner");
        parm range;
        range.set(parm::kStart, 155'450'000);
        range.set(parm::kEnd, 155'500'000);
        range.set(parm::kStep, 12'500);
        ASSERT_EQ(scan_spectrum(device, &range), 0);
        const std::uint32_t size = span_get_block_size(device, 0);
        EXPECT_EQ(size, rec::SpanBlockHeader::kSize + 4);
        RunUntil([this] { return m_window.Count(WM_SPAN_BLOCK) > 0; });
        const std::uint32_t tuned = onRadio(device);
        EXPECT_GE(tuned, 155'450'000u);
        EXPECT_LT(tuned, 155'500'000u);

        std::vector<std::uint8_t> buffer(size);
        rec::SpanBlockHeader header;
        header.set(rec::SpanBlockHeader::kBufferSize, size);
        std::memcpy(buffer.data(), header.data(), rec::SpanBlockHeader::kSize);
        ASSERT_EQ(span_get_block(device, buffer.data(), 0), 0u);
        std::memcpy(header.data(), buffer.data(), rec::SpanBlockHeader::kSize);
        EXPECT_EQ(header.get(rec::SpanBlockHeader::kStart), 155'450'000u);
        EXPECT_EQ(header.get(rec::SpanBlockHeader::kStep), 12'500u);
        ASSERT_EQ(header.get(rec::SpanBlockHeader::kCount), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(buffer[rec::SpanBlockHeader::kLevelsOffset + i], kSteadyLevel) << i;
        }

        // Stopped, the sweep no longer moves the radio from a frequency typed after it.
        EXPECT_EQ(scan_device_stop(device), 0);
        parm typed;
        typed.set(parm::kFrequency, kTyped);
        EXPECT_EQ(scan_device_vfo_fast_write(device, &typed), 0);
        RunUntil([] { return !hb::win::ExternalWaitHeld(); });
        EXPECT_EQ(onRadio(device), kTyped);
        EXPECT_EQ(scan_close_device(device), 0);
    }

    // A frequency typed on the panel goes to the radio.
    std::uint16_t TypeFrequency() {
        const std::uint16_t device = Open("Scanner");
        parm typed;
        typed.set(parm::kFrequency, kTyped);
        typed.set(parm::kMode, 2); // FM-W
        EXPECT_EQ(scan_device_vfo_fast_write(device, &typed), 0);
        RunUntil([] { return !hb::win::ExternalWaitHeld(); });
        return device;
    }
};

TEST(HamlibSignalTest, TheStrengthBecomesTheStatusByteTwoStepsADbAboveS0) {
    // dB relative to S9: below S0, S0, S1, S9, S9 + 60 dB, and past the top of the byte.
    for (const auto& [db, level] : {std::pair{-80, 0}, std::pair{-54, 0}, std::pair{-48, 12},
                                    std::pair{0, 108}, std::pair{60, 228}, std::pair{80, 255}}) {
        EXPECT_EQ(SignalByteOf(db), level) << db;
    }
}

TEST_F(HamlibDeviceTest, TheDummyRadioFollowsTheScanAndOpensWhereTheSquelchSays) {
    InProcess();
    ScanProgram(
        [](std::uint16_t device) { return Read(device).get(DeviceStatus::kCurrentFrequency); });
}

TEST_F(HamlibDeviceTest, ATypedFrequencyReachesTheDummyRadio) {
    InProcess();
    const std::uint16_t device = TypeFrequency();
    DeviceStatus status;
    EXPECT_EQ(scan_device_status(device, status.data()), 0);
    EXPECT_EQ(status.get(DeviceStatus::kCurrentFrequency), kTyped);
    EXPECT_EQ(scan_close_device(device), 0);
}

TEST_F(HamlibDeviceTest, TheDummyRadioSweepsABandStepByStep) {
    InProcess();
    SweepBand(
        [](std::uint16_t device) { return Read(device).get(DeviceStatus::kCurrentFrequency); });
}

TEST_F(HamlibDeviceTest, AMemoryTransferTakesTheSerialPortAndHamlibGetsItBackAfter) {
    const auto host = sim::SimRadioHost::Start(std::make_unique<sim::SimMemoryRadio>(74), {});
    ASSERT_TRUE(host) << "no pseudo-terminal";
    hb::win::ini::Seed(kSettings,
                       "[Radios]\nRadio#1=Scanner\n[Scanner]\nType=74\nPort=" + host->SlavePath() +
                           "\nRigModel=1\nRigConfig=static_data=1\n");
    const std::uint16_t device = Open("Scanner");
    const auto waitIdle = [device] { hb::win::RunNestedLoop([device] { return Busy(device); }); };

    const parm written = Memory(127, 462'562'500, "Harbour Master");
    EXPECT_EQ(scan_device_mem_write(device, &written), 0);
    waitIdle();
    EXPECT_EQ(Reply(device), "OK");
    const parm asking = Asking(127);
    EXPECT_EQ(scan_device_mem_read(device, &asking), 0);
    // While the transfer talks to the radio, Hamlib cannot have the port.
    parm typed;
    typed.set(parm::kFrequency, kTyped);
    EXPECT_EQ(scan_device_vfo_fast_write(device, &typed), rec::kStatusPortInUse);
    waitIdle();
    EXPECT_EQ(Current(device), written);

    // Hamlib's radio again: at the panel's open squelch its steady meter shows once the dummy's
    // own squelch, which comes and goes, lets it through; each try tunes the radio again.
    EXPECT_EQ(scan_device_set_squelch(device, &kOpen), 0);
    RunUntil([device, &typed] {
        if (Read(device).get(DeviceStatus::kSignalLevel) == kSteadyLevel) {
            return true;
        }
        if (!hb::win::ExternalWaitHeld()) {
            EXPECT_EQ(scan_device_vfo_fast_write(device, &typed), 0);
        }
        return false;
    });
    EXPECT_EQ(Read(device).get(DeviceStatus::kCurrentFrequency), kTyped);
    EXPECT_EQ(scan_close_device(device), 0);
}

TEST_F(HamlibDeviceTest, AModelOrPortTheLibraryCannotUseIsRefused) {
    for (const auto& [lines, status] :
         {std::pair{"Port=/dev/null\nRigModel=999999\n", rec::kStatusNotSupported},
          std::pair{"Port=/dev/null\nRigModel=1\nRigConfig=no_such_thing=1\n",
                    rec::kStatusNotSupported},
          std::pair{"Port=/dev/does-not-exist\nRigModel=1\n", rec::kStatusNoSuchPort},
          std::pair{"Port=COM1\nRigModel=1\n", rec::kStatusNotSupported}}) {
        Scanner(lines);
        EXPECT_EQ(scan_open_device("Scanner", m_window.hwnd(), 0), status) << lines;
    }
    EXPECT_EQ(EngineSim::DeviceCount(), 0u);
}

TEST_F(HamlibDeviceTest, ANetworkedRadioScansLosesItsServerAndComesBack) {
    if (!Rigctld::Installed()) {
        GTEST_SKIP() << Rigctld::kMissing;
    }
    Rigctld server;
    Networked(server);
    const auto onServer = [&server](std::uint16_t) {
        return static_cast<std::uint32_t>(server.Tuned().first);
    };
    ScanProgram(onServer);
    SweepBand(onServer);

    // The server goes away while an engine scans: the engine says the radio does not answer.
    const std::uint16_t engine = Create(m_window.hwnd(), "Scanner");
    RunUntil([engine] { return State(engine) == kEngineScanning; });
    const std::size_t checks = m_window.Count(WM_ENGINE_CHECK);
    server.Stop();
    RunUntil([engine] { return State(engine) == kEngineLinkLost; });
    PumpUntilIdle();
    EXPECT_EQ(m_window.Count(WM_ENGINE_CHECK), checks + 1);
    DeviceStatus status;
    EXPECT_EQ(scan_device_status(DeviceOf(engine), status.data()), rec::kStatusLinkLost);
    EXPECT_EQ(scan_destroy_engine(engine), 0);

    server.Start();
    std::uint16_t device = TypeFrequency();
    EXPECT_EQ(server.Tuned(), std::pair(freq_t{kTyped}, rmode_t{RIG_MODE_WFM}));
    EXPECT_EQ(scan_device_status(device, status.data()), 0);

    // The server goes away: the next tuning finds the link lost, unless the meter's reading in
    // the meantime did; every request after that answers so.
    server.Stop();
    parm record;
    record.set(parm::kFrequency, kQuiet1);
    const std::uint16_t written = scan_device_vfo_fast_write(device, &record);
    EXPECT_TRUE(written == 0 || written == rec::kStatusLinkLost) << std::hex << written;
    RunUntil([] { return !hb::win::ExternalWaitHeld(); });
    EXPECT_EQ(scan_device_status(device, status.data()), rec::kStatusLinkLost);
    EXPECT_EQ(status.get(DeviceStatus::kSignalLevel), 0);
    EXPECT_EQ(scan_device_set_squelch(device, &kOpen), rec::kStatusLinkLost);
    EXPECT_EQ(scan_close_device(device), 0);

    // Back again on the same port: the radio opens and tunes as before.
    server.Start();
    device = TypeFrequency();
    EXPECT_EQ(scan_device_status(device, status.data()), 0);
    EXPECT_EQ(server.Tuned().first, freq_t{kTyped});
    EXPECT_EQ(scan_close_device(device), 0);
}

TEST_F(HamlibDeviceTest, ModesVolumeAndSquelchReachTheRadioBehindRigctld) {
    if (!Rigctld::Installed()) {
        GTEST_SKIP() << Rigctld::kMissing;
    }
    Rigctld server;
    Networked(server);
    const std::uint16_t device = Open("Scanner");
    const std::uint32_t volume = 51;
    const std::uint32_t squelch = 204;
    EXPECT_EQ(scan_device_set_volume(device, &volume), 0);
    EXPECT_EQ(scan_device_set_squelch(device, &squelch), 0);
    // FM, AM, FM-W, USB, LSB, CW, AM-SYN, FM-N.
    for (const auto& [code, mode] :
         {std::pair{0, RIG_MODE_FM}, std::pair{1, RIG_MODE_AM}, std::pair{2, RIG_MODE_WFM},
          std::pair{3, RIG_MODE_USB}, std::pair{4, RIG_MODE_LSB}, std::pair{5, RIG_MODE_CW},
          std::pair{13, RIG_MODE_SAM}, std::pair{11, RIG_MODE_FM}}) {
        parm record;
        record.set(parm::kFrequency, kQuiet2);
        record.set(parm::kMode, static_cast<std::uint8_t>(code));
        EXPECT_EQ(scan_device_vfo_fast_write(device, &record), 0);
        RunUntil([] { return !hb::win::ExternalWaitHeld(); });
        EXPECT_EQ(server.Tuned(), std::pair(freq_t{kQuiet2}, rmode_t{mode})) << code;
    }
    EXPECT_NEAR(server.Level(RIG_LEVEL_AF), 0.2, 0.01);
    EXPECT_NEAR(server.Level(RIG_LEVEL_SQL), 0.8, 0.01);
    EXPECT_EQ(scan_device_get_volume(device), volume);
    EXPECT_EQ(scan_close_device(device), 0);
}

TEST_F(HamlibDeviceTest, ANetworkedRadioWithNoServerReportsTheLostLink) {
    Scanner("Port=127.0.0.1:" + std::to_string(Rigctld::FreePort()) + "\nRigModel=2\n");
    const std::uint16_t device = Open("Scanner");
    RunUntil([] { return !hb::win::ExternalWaitHeld(); });
    DeviceStatus status;
    EXPECT_EQ(scan_device_status(device, status.data()), rec::kStatusLinkLost);
    const std::uint32_t volume = 10;
    EXPECT_EQ(scan_device_set_volume(device, &volume), rec::kStatusLinkLost);
    EXPECT_EQ(scan_close_device(device), 0);
}

} // namespace
} // namespace hb::engine
