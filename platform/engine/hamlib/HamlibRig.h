#pragma once
// One radio driven through Hamlib. A worker thread of its own opens the radio, owns the handle
// and is the only caller of the library for it: it tunes to the newest channel it was handed,
// sets the levels it was asked to, and reads the strength (and the squelch, where the radio
// reports it) over and over. Callers never wait on the radio: what it read last and whether the
// link holds are kept under a lock, and after each reading the worker calls `posted` (which wakes
// the GUI thread) until it is closed. The first failure that means the radio cannot be reached
// ends the worker. Closing does not wait either: the worker finishes the call it is in, closes
// the radio and frees what it holds on its own.

#include <hamlib/rig.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace hb::engine {

struct RigChannel {
    freq_t frequency = 0;
    rmode_t mode = RIG_MODE_FM;
    // Hz; 0 takes the mode's normal passband, or `narrow`/`wide` its narrow or wide one.
    pbwidth_t width = 0;
    bool narrow = false;
    bool wide = false;
    // The panel's squelch as a status byte: a strength that does not pass it keeps the channel
    // shut, so the radio's squelch is not asked right after tuning then.
    std::uint8_t squelch = 0;
};

struct RigReading {
    // Which channel handed over the reading belongs to (0: none yet).
    std::uint64_t tuning = 0;
    freq_t frequency = 0;
    std::optional<int> strengthDb; // relative to S9; none when the radio does not report it
    // None when the radio does not report it, or was not asked as the strength keeps it shut.
    std::optional<bool> squelchOpen;
    bool opened = false;
    // The library's text of the failure once the link is lost.
    std::optional<std::string> failure;
    // The average time a channel took to set and read.
    double roundTripMs = 0;
};

struct RigOptions {
    rig_model_t model = 0;
    std::string port; // a device path, or host:port of a network rig
    unsigned baud = 0;
    std::int64_t timeoutMs = 0;
    // The library's own settings of the model, "name=value" pairs separated by commas.
    std::string config;
};

class HamlibRig {
public:
    // None when the library does not know the model or a setting of `config`.
    static std::shared_ptr<HamlibRig> Start(const RigOptions& options,
                                            std::function<void()> posted);
    ~HamlibRig();
    HamlibRig(const HamlibRig&) = delete;
    HamlibRig& operator=(const HamlibRig&) = delete;

    // Hands the worker a channel, replacing one it has not set yet; returns its tuning number.
    std::uint64_t Tune(const RigChannel& channel);
    void SetLevel(setting_t level, float value);
    RigReading Latest() const;
    // No reading is posted after this returns.
    void Close();
    // Closes and waits, `patience` at most, until the worker has let go of the radio's port.
    void Release(std::chrono::milliseconds patience);

private:
    HamlibRig(RIG* rig, std::function<void()> posted);
    void Run();
    bool Apply(const RigChannel& channel, int& code);
    int Read(RigReading& reading, const std::optional<RigChannel>& tuned);
    void Publish(const RigReading& reading);

    RIG* m_rig;
    std::function<void()> m_posted;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_closing = false;
    bool m_closed = false;
    std::condition_variable m_ended;
    std::optional<RigChannel> m_channel;
    std::uint64_t m_tuning = 0;
    std::map<setting_t, float> m_levels;
    RigReading m_latest;

    // The worker's own.
    std::optional<RigChannel> m_applied;
    bool m_readsSquelch = true;
};

} // namespace hb::engine
