/*
 * Simulates the wave devices of declared sound cards on the program's clock, keeping every card,
 * tone source, played byte and fault in one process-wide state that the `sim` functions set up and
 * inspect. `SimBackend` lists the devices card by card and opens a `SimDevice` for each request.
 * Each device carries the buffer at the head of its queue through one scheduled task at a time.
 * Capture fills that buffer with a sine tone, and playback appends its bytes to the played record
 * of its device number. `Unplug` reaches open capture devices through the open-device registry and
 * makes them fail.
 */
#include "platform/win/mm/SimAudio.h"

#include "platform/win/core/Clock.h"
#include "platform/win/core/Scheduler.h"
#include "platform/win/mm/MixerDevice.h"
#include "platform/win/mm/WaveDevice.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <numbers>
#include <set>
#include <utility>

namespace hb::win::mm {
namespace {

using detail::Direction;

struct SimState {
    std::vector<sim::Card> cards;
    // Keyed by capture device number; a number that was never set reads as the default, silent
    // source.
    std::map<UINT, sim::Source> sources;
    // Keyed by playback device number; it grows over every open of that device and is only cleared
    // by `ResetForTests`.
    std::map<UINT, std::vector<std::uint8_t>> played;
    // Consumed by the next `Open`, whatever it asks for.
    MMRESULT failNext = MMSYSERR_NOERROR;
    // Holds capture device numbers; `Open` refuses capture on them until `PlugIn` removes them.
    std::set<UINT> unplugged;
};

class SimDevice;
// The open devices, so that an unplugged one can fail.
std::vector<SimDevice*>& OpenDevices() {
    // Devices add themselves in their constructor and remove themselves in their destructor, so
    // the list holds only live devices.
    static std::vector<SimDevice*> devices;
    return devices;
}

SimState& State() {
    static SimState state;
    return state;
}

// Device numbers are positions in one flat list, cards in the order added and each card's devices
// in order. With the demo cards, capture device 1 is "Card 2 Line In".
std::vector<DeviceInfo> List(Direction direction) {
    std::vector<DeviceInfo> devices;
    for (UINT card = 0; card < State().cards.size(); ++card) {
        const sim::Card& c = State().cards[card];
        const auto& names = direction == Direction::Capture ? c.capture : c.playback;
        for (UINT device = 0; device < names.size(); ++device) {
            devices.push_back({names[device], card, device});
        }
    }
    return devices;
}

// One open simulated device. While it runs, one task on the clock stands for the buffer at the
// head of the queue and falls due when the rate has carried that buffer through.
class SimDevice final : public detail::WaveDevice {
public:
    // Playback runs from the open, while capture waits for `Start`. The frame size is the bytes
    // per frame: 2 channels of 16 bits give 4.
    SimDevice(Direction direction, UINT index, const WAVEFORMATEX& format,
              detail::Reporter reporter)
        : m_direction(direction), m_index(index), m_format(format), m_reporter(reporter),
          m_bytesPerSecond(detail::BytesPerSecond(format)),
          m_frameBytes(format.nChannels * (format.wBitsPerSample / 8u)),
          m_running(direction == Direction::Playback) {
        OpenDevices().push_back(this);
    }

    // Cancelling the pending task keeps the clock from calling `Complete` on a destroyed device.
    ~SimDevice() override {
        std::erase(OpenDevices(), this);
        if (m_task) {
            Cancel(m_task);
        }
    }

    bool Captures(UINT index) const {
        return m_direction == Direction::Capture && m_index == index;
    }

    // The device is gone: every buffer comes back, then the close.
    void Fail() {
        // A second unplug of the same device does nothing.
        if (m_failed) {
            return;
        }
        // All buffers go back before the close is reported, and `Close` then skips a second
        // report.
        Reset();
        m_failed = true;
        m_reporter.Closed();
    }

    // Starts a run only if none is in flight; otherwise the buffer waits its turn.
    void Queue(WAVEHDR* header) override {
        m_queue.push_back(header);
        Schedule();
    }

    void Start() override {
        m_running = true;
        Schedule();
    }

    void Stop() override {
        Halt();
        m_running = false;
        // A capture head that is partly filled goes back with the bytes it holds. A playback head
        // stays queued and resumes from `m_offset` at the next `Start`.
        if (m_direction == Direction::Capture && m_offset > 0) {
            GiveBackHead();
        }
    }

    // Playback keeps `m_running`, so buffers queued after a reset play at once.
    void Reset() override {
        Halt();
        if (m_direction == Direction::Capture) {
            m_running = false;
        }
        while (!m_queue.empty()) {
            GiveBackHead();
        }
        m_position = 0;
    }

    bool HasQueued() const override { return !m_queue.empty(); }

    // `m_position` grows only on playback, so it counts bytes played since the last reset plus the
    // head's progress while it runs.
    DWORD Position() const override { return m_position + (m_task ? Progress() : 0); }

    bool Failed() const override { return m_failed; }

    // A failed device already reported its close in `Fail`.
    void Close() override {
        if (!m_failed) {
            m_reporter.Closed();
        }
    }

private:
    DWORD Remaining() const { return m_queue.front()->dwBufferLength - m_offset; }

    // The whole frames carried since the head's run began, short of its end.
    DWORD Progress() const {
        // At 176400 bytes a second with 4-byte frames, 10 ms gives 1764 bytes, which is 441 whole
        // frames. The result is capped at what the head still holds.
        const std::int64_t elapsed = NowMs() - m_runStart;
        const std::int64_t bytes = elapsed * m_bytesPerSecond / 1000 / m_frameBytes * m_frameBytes;
        return static_cast<DWORD>(std::min<std::int64_t>(bytes, Remaining()));
    }

    void Schedule() {
        if (!m_running || m_queue.empty() || m_task) {
            return;
        }
        // The due time is rounded up to whole milliseconds. 4000 remaining bytes at 176400 a
        // second is 22.68 ms, so the task falls due at 23 ms.
        m_runStart = NowMs();
        const std::int64_t due =
            m_runStart +
            (std::int64_t{Remaining()} * 1000 + m_bytesPerSecond - 1) / m_bytesPerSecond;
        // The task captures `this`; the destructor and `Halt` cancel it.
        m_task = hb::win::Schedule(
            due, [this] { Complete(); }, "simulated sound device");
    }

    void Complete() {
        // Cleared first so that the `Schedule` below may start the next buffer's run.
        m_task = 0;
        Carry(Remaining());
        GiveBackHead();
        Schedule();
    }

    // Stops the run of the head buffer, keeping what it carried so far.
    void Halt() {
        if (!m_task) {
            return;
        }
        // Progress is read before `m_task` is cleared. The next `Schedule` restarts the clock from
        // the offset reached.
        Cancel(m_task);
        Carry(Progress());
        m_task = 0;
    }

    // The next `bytes` of the head buffer pass through the device.
    void Carry(DWORD bytes) {
        WAVEHDR* head = m_queue.front();
        // Data continues after the bytes carried so far, so a halted run resumes where it left
        // off.
        auto* data = reinterpret_cast<std::uint8_t*>(head->lpData) + m_offset;
        if (m_direction == Direction::Capture) {
            Fill(data, bytes);
        } else {
            // Indexed by the device number as opened; a wave-mapper open writes to device 0.
            auto& played = State().played[m_index];
            played.insert(played.end(), data, data + bytes);
            m_position += bytes;
        }
        m_offset += bytes;
    }

    void Fill(std::uint8_t* data, DWORD bytes) {
        // Read on each fill, so a `SetSource` takes effect at the next carried stretch.
        const sim::Source source = State().sources[m_index];
        const DWORD channels = m_format.nChannels;
        // Only whole frames are written. `m_frame` runs on across buffers, so the tone's phase
        // stays continuous between them.
        for (DWORD at = 0; at + m_frameBytes <= bytes; at += m_frameBytes, ++m_frame) {
            const double phase = 2 * std::numbers::pi * source.frequency *
                                 static_cast<double>(m_frame) / m_format.nSamplesPerSec;
            const double value = source.level * std::sin(phase);
            for (DWORD channel = 0; channel < channels; ++channel) {
                // 16-bit samples are signed little-endian; other widths are written as unsigned
                // 8-bit around 128. At a value of 0.5, 16 bits give 16384 (bytes 0x00, 0x40) and 8
                // bits give 192.
                if (m_format.wBitsPerSample == 16) {
                    const auto sample = static_cast<std::int16_t>(std::lround(value * 32767));
                    data[at + channel * 2] = static_cast<std::uint8_t>(sample & 0xFF);
                    data[at + channel * 2 + 1] = static_cast<std::uint8_t>((sample >> 8) & 0xFF);
                } else {
                    data[at + channel] = static_cast<std::uint8_t>(128 + std::lround(value * 127));
                }
            }
        }
    }

    void GiveBackHead() {
        // Reports the bytes carried and zeroes the offset for the next head.
        m_reporter.Done(m_queue.front(), std::exchange(m_offset, 0));
        m_queue.pop_front();
    }

    Direction m_direction;
    UINT m_index;
    WAVEFORMATEX m_format;
    detail::Reporter m_reporter;
    DWORD m_bytesPerSecond;
    DWORD m_frameBytes;
    bool m_running;
    std::deque<WAVEHDR*> m_queue;
    // Bytes of the head buffer already carried.
    DWORD m_offset = 0;
    // Clock time the head's current run began, in ms.
    std::int64_t m_runStart = 0;
    TaskId m_task = 0;
    // Playback bytes carried since open or the last reset.
    DWORD m_position = 0;
    // Frames generated since open; it sets the tone's phase.
    std::uint64_t m_frame = 0;
    bool m_failed = false;
};

class SimBackend final : public detail::DeviceBackend {
public:
    std::vector<DeviceInfo> Capture() override { return List(Direction::Capture); }
    std::vector<DeviceInfo> Playback() override { return List(Direction::Playback); }

    MMRESULT Open(const detail::OpenRequest& request,
                  std::unique_ptr<detail::WaveDevice>& device) override {
        // The injected result is taken and cleared before any other check, so it fails exactly one
        // open.
        if (const MMRESULT failure = std::exchange(State().failNext, MMSYSERR_NOERROR)) {
            return failure;
        }
        // A wave-mapper open in either direction needs at least one playback device listed.
        if (request.device == WAVE_MAPPER && Playback().empty()) {
            return MMSYSERR_NODRIVER;
        }
        // Only capture opens are refused on an unplugged number.
        if (request.direction == Direction::Capture && State().unplugged.contains(request.device)) {
            return MMSYSERR_NODRIVER;
        }
        const UINT index = request.device == WAVE_MAPPER ? 0 : request.device;
        device =
            std::make_unique<SimDevice>(request.direction, index, request.format, request.reporter);
        // `Opened` is reported only once the device exists.
        request.reporter.Opened();
        return MMSYSERR_NOERROR;
    }
};

} // namespace

namespace detail {

std::unique_ptr<DeviceBackend> MakeSimBackend() {
    return std::make_unique<SimBackend>();
}

} // namespace detail

// Switches to the simulated backend and drops every card, source, record, fault and mixer setting.
void ResetForTests() {
    UseBackend(Backend::Simulated);
    State() = SimState{};
    detail::ResetSimMixers();
}

namespace sim {

// The number returned is the card's position.
UINT AddCard(Card card) {
    State().cards.push_back(std::move(card));
    return static_cast<UINT>(State().cards.size() - 1);
}

UINT CardCount() {
    return static_cast<UINT>(State().cards.size());
}

void AddDemoCards() {
    // Device names tell their card apart, as ALSA's do.
    AddCard({"Simulated Card 1", {"Card 1 Line In"}, {"Card 1 Speakers"}});
    AddCard({"Simulated Card 2", {"Card 2 Line In"}, {"Card 2 Speakers"}});
}

void SetSource(UINT captureDevice, Source source) {
    State().sources[captureDevice] = source;
}

void FailNextOpen(MMRESULT result) {
    State().failNext = result;
}

void Unplug(UINT captureDevice) {
    State().unplugged.insert(captureDevice);
    // Iterates a copy, so the loop stays valid if the list changes while devices fail.
    for (SimDevice* device : std::vector(OpenDevices())) {
        if (device->Captures(captureDevice)) {
            device->Fail();
        }
    }
}

void PlugIn(UINT captureDevice) {
    State().unplugged.erase(captureDevice);
}

// A device that never played gets an empty record, which is returned.
const std::vector<std::uint8_t>& Played(UINT playbackDevice) {
    return State().played[playbackDevice];
}

} // namespace sim
} // namespace hb::win::mm
