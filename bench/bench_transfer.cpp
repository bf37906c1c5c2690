// A whole memory transfer of a 200-memory scanner across a pseudo-terminal paced like a 9600 baud
// wire: PC to Radio, then Radio to PC. Each reports its elapsed time over the wire time of every
// byte that went both ways (10 bits a byte), the part the driver, the engine and the message loop
// add to what the wire itself takes. The bytes are counted as the radio takes and answers them.
#include "platform/afx/CWnd.h"
#include "platform/afx/Input.h"
#include "platform/afx/ModalScript.h"
#include "platform/afx/res/ResourceChain.h"
#include "platform/afx/res/ResourceModule.h"
#include "platform/engine/EngineSim.h"
#include "platform/engine/sim/SimMemoryRadio.h"
#include "platform/engine/sim/SimRadioHost.h"
#include "platform/tessary/app/GroupDoc.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Radio.h"
#include "platform/win/Windows.h"
#include "platform/win/core/Reset.h"
#include "platform/win/store/PrivateProfile.h"
#include "programming/Loader.h"
#include "resources/program/ProgramResources.h"
#include "resources/program/TransferIds.h"
#include "rig/Rig.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace {

using hb::engine::EngineSim;
using hb::engine::sim::SimMemoryRadio;
using hb::engine::sim::SimRadio;
using hb::engine::sim::SimRadioHost;
using hb::records::Parm;

// The same type serves the counting radio, the seeded settings, Radio::CreateRadio and the new
// group, so the group's layout and the simulated radio's memory agree.
constexpr std::uint8_t kType = 2;
constexpr unsigned kBaud = 9600;
// The wire time counts each byte as 10 bits, a start bit, eight data bits and a stop bit: 960
// bytes at 9600 baud take 960 × 10 / 9600 = 1 second.
constexpr double kBitsPerByte = 10;

// Constructed only after HALBRIDGE_HOME points at the scratch folder, so its settings file lands
// there.
class BenchApp : public CScanApp {
public:
    BenchApp() : CScanApp("Halbridge Pro") {}
};

// The memory radio, counting every byte that crosses the wire: each line it takes and each reply
// it sends, both ended by a carriage return.
class CountingRadio : public SimMemoryRadio {
public:
    explicit CountingRadio(std::uint8_t type) : SimMemoryRadio(type) {}

    // The bytes counted since the last Restart, turned into seconds at kBaud: 4800 bytes give 4800
    // × 10 / 9600 = 5 s.
    double WireSeconds() const { return static_cast<double>(m_bytes) * kBitsPerByte / kBaud; }
    // Called at the start of each iteration, so each iteration's wire time counts only its own
    // transfer.
    void Restart() { m_bytes = 0; }

protected:
    std::optional<std::string> Answer(std::string_view line) override {
        std::optional<std::string> reply = SimMemoryRadio::Answer(line);
        // The 1s are the carriage returns that end each line and each reply. The line "ABC"
        // answered with "OK" adds 4 + 3 = 7 bytes, and a line with no reply adds only its own
        // length plus one.
        m_bytes += line.size() + 1 + (reply ? reply->size() + 1 : 0);
        return reply;
    }

private:
    std::size_t m_bytes = 0;
};

void FillGroup(Group& group, const Radio& radio) {
    const auto& organisation = radio.organisation();
    // Integer division: with 200 channels in 8 banks each bank gets 25, and any remainder left by
    // an uneven split gets no entry.
    const std::uint16_t perBank = organisation.channels / organisation.banks;
    for (std::uint16_t b = 0; b < organisation.banks; ++b) {
        Bank& bank = group.addBank(std::make_unique<Bank>());
        bank.number = static_cast<std::uint16_t>(organisation.firstBank + b);
        for (std::uint16_t c = 0; c < perBank; ++c) {
            auto channel = std::make_unique<Chan>();
            Parm record = radio.DefaultRecord();
            // The index runs across banks, so every frequency differs: bank 1, channel 3 with 25 a
            // bank is index 28, which gives 150,000,000 + 28 × 12,500 = 150,350,000 Hz.
            record.set(Parm::kFrequency, 150'000'000u + (b * perBank + c) * 12'500u);
            channel->SetParm(record);
            channel->setName("Channel " + std::to_string(b * perBank + c));
            bank.addMember(std::move(channel));
        }
    }
}

void TransferOverAPort(benchmark::State& state) {
    // Argument 0 runs Download, PC to Radio; argument 1 runs Upload, Radio to PC.
    const bool reading = state.range(0) != 0;
    // Clears the simulated engine, window state and settings store left by the other argument's
    // run, and uses the real clock because elapsed time is measured in wall time.
    EngineSim::Reset();
    hb::win::ResetForTests();
    hb::win::UseRealClock();
    hb::win::ini::ResetForTests();
    std::string folder = (std::filesystem::temp_directory_path() / "hb-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, which is why the writable string buffer is passed.
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no home folder");
        return;
    }
    setenv("HALBRIDGE_HOME", folder.c_str(), 1);
    BenchApp app;
    hb::afx::ResourceModule resources("program", ProgramResourceTables());
    hb::afx::OverrideProgramResources(resources);
    // Start gives nothing when no pseudo-terminal can be opened; the radio is paced at kBaud.
    auto host = SimRadioHost::Start(std::make_unique<CountingRadio>(kType), {kBaud, true});
    if (!host) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    const std::string settings = app.GetSettingsFile().str();
    std::filesystem::create_directories(std::filesystem::path(settings).parent_path());
    // Names a single radio whose port is the pseudo-terminal's slave end, at the same baud rate
    // the host paces.
    hb::win::ini::Seed(settings, "[Radios]\nRadio#1=Bench\n[Bench]\nType=" + std::to_string(kType) +
                                     "\nPort=" + host->SlavePath() +
                                     "\nBaud=" + std::to_string(kBaud) + "\n");
    EngineSim::SetSettingsFile(settings);
    // The rig takes the radio released from its unique pointer; CRig::DeleteAll at the end is what
    // frees the rig here.
    CRig* rig = new CRig("Bench", 1, Radio::CreateRadio(kType).release());
    constexpr LPCSTR kOwnerClass = "HbBenchOwner";
    // The check keeps the second argument's run from registering the class again in the same
    // process.
    if (!GetClassInfo(kOwnerClass, nullptr)) {
        RegisterClass({.style = 0, .lpfnWndProc = &DefWindowProc, .lpszClassName = kOwnerClass});
    }
    CWnd owner;
    // The owner window is handed to the loader as the parent for the dialogs the transfer opens.
    owner.Attach(
        CreateWindowEx(0, kOwnerClass, "Owner", WS_POPUP, 0, 0, 100, 100, HWND{}, 0, nullptr));
    // The info dialog that each direction opens is answered by clicking OK, so the transfer runs
    // without a person.
    hb::afx::SetModalScript(reading ? hb::resources::transfer::kReadInfoDialog
                                    : hb::resources::transfer::kWriteInfoDialog,
                            [](CDialog& dialog) { hb::afx::ClickButton(dialog.m_hWnd, IDOK); });
    CGroupDoc doc;
    doc.NewGroup(kType);
    FillGroup(*doc.GetGroup(), *rig->m_radio);
    double elapsed = 0;
    double wire = 0;
    for (auto _ : state) {
        // The radio lives in the host, so its counter is reached through WithRadio.
        host->WithRadio([](SimRadio& radio) { static_cast<CountingRadio&>(radio).Restart(); });
        const auto start = std::chrono::steady_clock::now();
        CLoader loader;
        if (reading) {
            loader.Upload(doc.GetGroup(), nullptr, &doc, &owner);
        } else {
            loader.Download(doc.GetGroup(), nullptr, &doc, &owner);
        }
        // Both sums build across iterations, and their ratio is the counter: 12 s elapsed over 8 s
        // of wire time gives 1.5.
        elapsed += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        wire += host->WithRadio([](const SimRadio& radio) {
            return static_cast<const CountingRadio&>(radio).WireSeconds();
        });
    }
    // A wire time of zero means the radio took no line at all, so no ratio is reported.
    if (wire <= 0) {
        state.SkipWithError("nothing reached the radio");
    } else {
        state.counters["elapsed/wire"] = elapsed / wire;
    }
    ::DestroyWindow(owner.Detach());
    // The rigs go before the host closes the port they were set up to use.
    CRig::DeleteAll();
    host->Close();
    EngineSim::Reset();
    std::filesystem::remove_all(folder);
}
// Writing first, so the reading finds the radio's memories filled.
BENCHMARK(TransferOverAPort)
    ->ArgName("radio_to_pc")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
