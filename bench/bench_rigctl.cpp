// Channels scanned a second through a rigctld on the loopback address, serving Hamlib's dummy
// radio: by the engine on a radio driven through Hamlib, and, in the same run, by Hamlib's own
// rigctl client setting the frequency and reading the strength of each channel. The counters
// give both rates and the engine's share of rigctl's rate.

#include "BenchProgram.h"
#include "platform/engine/EngineApi.h"
#include "platform/engine/EngineSim.h"
#include "platform/records/DeviceStatus.h"
#include "platform/records/EngineStatus.h"
#include "platform/testkit/Rigctld.h"
#include "platform/win/Windows.h"
#include "platform/win/core/Clock.h"
#include "platform/win/core/MessageLoop.h"
#include "platform/win/core/Reset.h"
#include "platform/win/store/PrivateProfile.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using hb::engine::EngineSim;
using hb::records::DeviceStatus;
using hb::records::EngineStatus;
using hb::testkit::Rigctld;
using Clock = std::chrono::steady_clock;

constexpr const char* kSettings = "/virtual/BenchRigctl.ini";
constexpr const char* kRigctl = "/usr/bin/rigctl";
constexpr std::size_t kChannels = 20;
// Channels counted for each rate, after the engine's first few.
constexpr std::uint32_t kMeasured = 100;
constexpr std::uint32_t kSettle = 5;
constexpr std::uint32_t kShut = 255;
constexpr auto kPatience = std::chrono::seconds(60);

constexpr std::uint32_t kFirstHz = 155'000'000;

// Runs a program to its end with `input` as its standard input and nothing on its outputs; false
// when it does not start or does not end well.
bool RunQuietly(const std::vector<std::string>& args, const std::string& input) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const bool spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!spawned) {
        return false;
    }
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::uint32_t Tunings(std::uint16_t device) {
    DeviceStatus status;
    scan_device_status(device, status.data());
    return status.get(DeviceStatus::kActivityCounterRx);
}

// The engine scans the program with the squelch shut, so it never stops on a channel; the
// channels a second, or 0 when it did not get through them.
double EngineRate(const Rigctld& server) {
    hb::win::ResetForTests();
    hb::win::UseRealClock();
    hb::win::ini::ResetForTests();
    hb::win::ini::Seed(kSettings,
                       "[Bench]\nType=2\nRate=1000\nRigModel=2\nPort=" + server.Address() + "\n");
    EngineSim::SetSettingsFile(kSettings);
    const std::vector<std::uint8_t> program = BenchProgram(kChannels, kFirstHz);
    const std::uint16_t engine = scan_create_single_engine("Bench", program.data(), HWND{}, 0);
    EngineStatus status;
    if ((engine & 0x8000) != 0 || scan_engine_status(engine, status.data()) != 0) {
        return 0;
    }
    const std::uint16_t device = status.get(EngineStatus::kDeviceHandle);
    scan_device_set_squelch(device, &kShut);
    const auto deadline = Clock::now() + kPatience;
    const auto reach = [device, deadline](std::uint32_t count) {
        hb::win::RunNestedLoop([device, count, deadline] {
            return Tunings(device) < count && Clock::now() < deadline;
        });
    };
    reach(kSettle);
    const std::uint32_t first = Tunings(device);
    const auto start = Clock::now();
    reach(first + kMeasured);
    const std::chrono::duration<double> took = Clock::now() - start;
    const std::uint32_t scanned = Tunings(device) - first;
    scan_destroy_engine(engine);
    EngineSim::Reset();
    return scanned >= kMeasured ? scanned / took.count() : 0;
}

// One rigctl run of `channels` set-frequency-and-read-strength pairs; its seconds, or a negative
// number when it failed.
double RigctlSeconds(const Rigctld& server, std::uint32_t channels) {
    char path[] = "/tmp/bench-rigctl-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0) {
        return -1;
    }
    std::string commands;
    for (std::uint32_t i = 0; i < channels; ++i) {
        commands +=
            "F " + std::to_string(BenchChannelHz(kFirstHz, i % kChannels)) + "\nl STRENGTH\n";
    }
    const bool written =
        ::write(fd, commands.data(), commands.size()) == static_cast<ssize_t>(commands.size());
    ::close(fd);
    const auto start = Clock::now();
    const bool ran = written && RunQuietly({kRigctl, "-m", "2", "-r", server.Address(), "-"}, path);
    const std::chrono::duration<double> took = Clock::now() - start;
    ::unlink(path);
    return ran ? took.count() : -1;
}

// rigctl's channels a second, without the time it takes to start and connect.
double RigctlRate(const Rigctld& server) {
    const double bare = RigctlSeconds(server, 0);
    const double full = RigctlSeconds(server, kMeasured);
    if (bare < 0 || full <= bare) {
        return 0;
    }
    return kMeasured / (full - bare);
}

void ScanThroughRigctld(benchmark::State& state) {
    if (!Rigctld::Installed() || ::access(kRigctl, X_OK) != 0) {
        state.SkipWithError("rigctld or rigctl is not installed (Debian package libhamlib-utils)");
        return;
    }
    const Rigctld server;
    if (!server.Running()) {
        state.SkipWithError("rigctld did not start");
        return;
    }
    double engine = 0;
    double rigctl = 0;
    for (auto _ : state) {
        engine = EngineRate(server);
        rigctl = RigctlRate(server);
    }
    if (engine == 0 || rigctl == 0) {
        state.SkipWithError("a scan did not get through its channels");
        return;
    }
    state.counters["engine_channels_per_s"] = engine;
    state.counters["rigctl_channels_per_s"] = rigctl;
    state.counters["engine_to_rigctl"] = engine / rigctl;
}
BENCHMARK(ScanThroughRigctld)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
