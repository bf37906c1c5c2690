#include "platform/engine/hamlib/HamlibRig.h"

#include "platform/engine/hamlib/HamlibTables.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <utility>

namespace hb::engine {

namespace {

// How often an idle worker reads the meter again.
constexpr auto kPollInterval = std::chrono::milliseconds(50);
// The weight of the newest round trip in the average.
constexpr double kNewestWeight = 0.25;

bool SetConf(RIG* rig, const char* name, const std::string& value) {
    const token_t token = rig_token_lookup(rig, name);
    return token != RIG_CONF_END && rig_set_conf(rig, token, value.c_str()) == RIG_OK;
}

// Sets each "name=value" of a list separated by commas; false at the first the model refuses.
bool SetConfigList(RIG* rig, std::string_view list) {
    while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string_view pair = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        const auto equals = pair.find('=');
        if (pair.empty()) {
            continue;
        }
        if (equals == std::string_view::npos ||
            !SetConf(rig, std::string(pair.substr(0, equals)).c_str(),
                     std::string(pair.substr(equals + 1)))) {
            return false;
        }
    }
    return true;
}

// The workers still closing their radios; the program's exit gives them a moment to finish.
struct LiveWorkers {
    std::mutex mutex;
    std::condition_variable ended;
    int count = 0;
};
constexpr auto kExitWait = std::chrono::seconds(2);

LiveWorkers& Workers() {
    // Never destroyed: a worker may end after the program's own statics are gone.
    static auto* workers = new LiveWorkers;
    return *workers;
}

void AwaitWorkers() {
    LiveWorkers& workers = Workers();
    std::unique_lock lock(workers.mutex);
    workers.ended.wait_for(lock, kExitWait, [&workers] { return workers.count == 0; });
}

void WorkerBegins() {
    static const bool registered = std::atexit(AwaitWorkers) == 0;
    (void)registered;
    std::lock_guard lock(Workers().mutex);
    ++Workers().count;
}

void WorkerEnded() {
    LiveWorkers& workers = Workers();
    std::lock_guard lock(workers.mutex);
    --workers.count;
    workers.ended.notify_all();
}

// The library's own text of a failure code, without the trace of calls it keeps beside it.
std::string ErrorText(int code) {
    // The library writes the text into one buffer of its own.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::string text = rigerror2(code);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.pop_back();
    }
    return text;
}

void QuietLibrary() {
    static const bool quiet = [] {
        rig_set_debug(RIG_DEBUG_NONE);
        return true;
    }();
    (void)quiet;
}

} // namespace

std::shared_ptr<HamlibRig> HamlibRig::Start(const RigOptions& options,
                                            std::function<void()> posted) {
    QuietLibrary();
    RIG* rig = rig_init(options.model);
    if (rig == nullptr) {
        return nullptr;
    }
    SetConf(rig, "rig_pathname", options.port);
    if (options.baud != 0) {
        SetConf(rig, "serial_speed", std::to_string(options.baud));
    }
    if (options.timeoutMs > 0) {
        SetConf(rig, "timeout", std::to_string(options.timeoutMs));
    }
    // A lost link is reported, not tried again and again.
    SetConf(rig, "retry", "0");
    if (!SetConfigList(rig, options.config)) {
        rig_cleanup(rig);
        return nullptr;
    }
    // What the radio reads back must come from the radio.
    rig_set_cache_timeout_ms(rig, HAMLIB_CACHE_ALL, 0);
    std::shared_ptr<HamlibRig> started(new HamlibRig(rig, std::move(posted)));
    WorkerBegins();
    std::thread([held = started]() mutable {
        held->Run();
        held.reset();
        WorkerEnded();
    }).detach();
    return started;
}

HamlibRig::HamlibRig(RIG* rig, std::function<void()> posted)
    : m_rig(rig), m_posted(std::move(posted)) {}

HamlibRig::~HamlibRig() {
    rig_cleanup(m_rig);
}

void HamlibRig::Close() {
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_wake.notify_one();
}

void HamlibRig::Release(std::chrono::milliseconds patience) {
    Close();
    std::unique_lock lock(m_mutex);
    m_ended.wait_for(lock, patience, [this] { return m_closed; });
}

std::uint64_t HamlibRig::Tune(const RigChannel& channel) {
    std::uint64_t tuning = 0;
    {
        std::lock_guard lock(m_mutex);
        m_channel = channel;
        tuning = ++m_tuning;
    }
    m_wake.notify_one();
    return tuning;
}

void HamlibRig::SetLevel(setting_t level, float value) {
    {
        std::lock_guard lock(m_mutex);
        m_levels[level] = value;
    }
    m_wake.notify_one();
}

RigReading HamlibRig::Latest() const {
    std::lock_guard lock(m_mutex);
    return m_latest;
}

void HamlibRig::Run() {
    RigReading reading;
    int code = rig_open(m_rig);
    reading.opened = code == RIG_OK;
    bool lost = !reading.opened;
    while (!lost) {
        std::optional<RigChannel> channel;
        std::map<setting_t, float> levels;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait_for(lock, kPollInterval,
                            [this] { return m_closing || m_channel || !m_levels.empty(); });
            if (m_closing) {
                break;
            }
            channel = std::exchange(m_channel, std::nullopt);
            levels = std::exchange(m_levels, {});
            reading.tuning = m_tuning;
        }
        const auto start = std::chrono::steady_clock::now();
        if (channel && !Apply(*channel, code)) {
            lost = true;
            break;
        }
        for (const auto& [level, value] : levels) {
            value_t set{};
            set.f = value;
            code = rig_set_level(m_rig, RIG_VFO_CURR, level, set);
            if (IsLinkFailure(code)) {
                break;
            }
        }
        if (IsLinkFailure(code) || IsLinkFailure(code = Read(reading, channel))) {
            lost = true;
            break;
        }
        if (channel) {
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            reading.roundTripMs =
                reading.roundTripMs == 0
                    ? took.count()
                    : reading.roundTripMs * (1 - kNewestWeight) + took.count() * kNewestWeight;
        }
        Publish(reading);
    }
    if (reading.opened) {
        rig_close(m_rig);
    }
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
    }
    m_ended.notify_all();
    if (lost) {
        reading.failure = ErrorText(code);
        Publish(reading);
    }
}

// False when the link failed on the way.
bool HamlibRig::Apply(const RigChannel& channel, int& code) {
    code = rig_set_freq(m_rig, RIG_VFO_CURR, channel.frequency);
    if (IsLinkFailure(code)) {
        return false;
    }
    const bool modeSet = m_applied && m_applied->mode == channel.mode &&
                         m_applied->width == channel.width && m_applied->narrow == channel.narrow &&
                         m_applied->wide == channel.wide;
    if (!modeSet) {
        pbwidth_t width = channel.width;
        if (width == 0) {
            width = channel.narrow ? rig_passband_narrow(m_rig, channel.mode)
                    : channel.wide ? rig_passband_wide(m_rig, channel.mode)
                                   : RIG_PASSBAND_NORMAL;
        }
        code = rig_set_mode(m_rig, RIG_VFO_CURR, channel.mode, width);
        if (IsLinkFailure(code)) {
            return false;
        }
    }
    m_applied = channel;
    return true;
}

// The strength, the squelch and, after a tuning, the frequency the radio is on; the code of a
// failure. Right after a tuning the squelch is asked only when the strength could open it, so a
// scan costs the radio no more than the tuning and the meter.
int HamlibRig::Read(RigReading& reading, const std::optional<RigChannel>& tuned) {
    value_t strength{};
    int code = rig_get_level(m_rig, RIG_VFO_CURR, RIG_LEVEL_STRENGTH, &strength);
    if (IsLinkFailure(code)) {
        return code;
    }
    reading.strengthDb = code == RIG_OK ? std::optional(strength.i) : std::nullopt;
    reading.squelchOpen = std::nullopt;
    const bool shut =
        tuned && reading.strengthDb && SignalByteOf(*reading.strengthDb) <= tuned->squelch;
    if (m_readsSquelch && !shut) {
        dcd_t dcd = RIG_DCD_OFF;
        code = rig_get_dcd(m_rig, RIG_VFO_CURR, &dcd);
        if (IsLinkFailure(code)) {
            return code;
        }
        m_readsSquelch = code == RIG_OK;
        reading.squelchOpen = m_readsSquelch ? std::optional(dcd == RIG_DCD_ON) : std::nullopt;
    }
    if (!tuned) {
        return RIG_OK;
    }
    freq_t frequency = 0;
    code = rig_get_freq(m_rig, RIG_VFO_CURR, &frequency);
    if (IsLinkFailure(code)) {
        return code;
    }
    if (code == RIG_OK) {
        reading.frequency = frequency;
    }
    return RIG_OK;
}

void HamlibRig::Publish(const RigReading& reading) {
    std::lock_guard lock(m_mutex);
    m_latest = reading;
    if (!m_closing) {
        m_posted();
    }
}

} // namespace hb::engine
