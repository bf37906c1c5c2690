#pragma once
// The scripts and records behind EngineSim, read by the C interface.

#include "platform/engine/EngineCodes.h"
#include "platform/engine/EngineSim.h"
#include "platform/engine/sim/SimRadio.h"
#include "platform/records/Parm.h"
#include "platform/records/TimerStatistics.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace hb::engine {

struct SimState {
    static SimState& Get();

    bool journalOn = false;
    std::vector<EngineCall> journal;
    std::optional<std::uint16_t> failCreate;
    std::optional<std::uint16_t> failOpen;
    std::map<std::string, std::uint16_t, std::less<>> failNext; // by function name
    std::map<std::string, std::function<std::unique_ptr<Device>()>> deviceMakers; // by section
    std::optional<unsigned> stopSteps = 3;
    std::vector<EngineMessage> messages;
    std::vector<EngineAlarm> alarms;
    std::optional<ProductInfo> product;
    std::optional<std::uint16_t> configVerdict;
    std::vector<std::string> comPorts;
    std::string serialFolder = "/dev";
    hb::records::TimerStatistics timerStatistics = PerfectTimer();
    // The simulated radio of each radio name: it outlives the device, as a radio's memory
    // outlives its connection.
    std::map<std::string, std::unique_ptr<sim::SimRadio>> radios;
    // The record each simulated receiver was last tuned to: a radio stays where it was tuned when
    // its connection closes.
    std::map<std::string, Parm> tuned;
    // The file the engine's trace goes to while it runs.
    std::optional<std::string> traceFile;
    // What was said of the settings file's unusable values: each only once.
    std::set<std::string> settingsTold;

    // The simulated clock is never late nor early.
    static hb::records::TimerStatistics PerfectTimer() {
        hb::records::TimerStatistics statistics;
        statistics.set(hb::records::TimerStatistics::kPeriod, static_cast<std::int32_t>(kStepMs));
        return statistics;
    }
};

// Builds the journal entry of one call and records it with the call's result.
class Call {
public:
    Call(std::string_view function, std::uint16_t handle);

    EngineCall* operator->() { return &m_call; }
    std::uint16_t Done(std::uint16_t result);
    // The failure scripted for this call's function, taken so that it answers once.
    std::optional<std::uint16_t> ScriptedFailure();

private:
    EngineCall m_call;
};

} // namespace hb::engine
