// The sound cards through ALSA. Devices open through the "plughw" layer so that ALSA converts rate
// and format; the default output is ALSA's "default". Each open device has a thread of its own
// that moves the audio in short chunks between a buffer of its own and the device, waits for the
// device at most a tenth of a second at a time, and posts the device's messages. The wave
// functions on the GUI thread touch only the queue and the counters, under a lock that no device
// call is made under: a device that hangs never holds up the window. Closing one that hangs leaves
// its thread to end by itself.

#include "platform/win/mm/WaveDevice.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

namespace hb::win::mm {
namespace {

using detail::Direction;

// The longest wait for the device in one go, and how long it may stay silent while it should move
// audio before it counts as gone.
constexpr int kWaitMs = 100;
constexpr int kSilentWaits = 30;
// How long a close waits for the device's thread to end.
constexpr auto kCloseWait = std::chrono::milliseconds(500);

struct AlsaDeviceInfo {
    DeviceInfo info;
    std::string pcm;
};

// alsa-lib writes its complaints to stderr; a missing card is an ordinary state here.
void QuietErrors(const char*, int, const char*, int, const char*, ...) {}

// What an open device and its thread share; the last of them to go closes the device.
struct DeviceCore {
    DeviceCore(snd_pcm_t* pcm, Direction direction, const WAVEFORMATEX& format,
               detail::Reporter reporter)
        : pcm(pcm), direction(direction), reporter(reporter),
          frameBytes(format.nChannels * (format.wBitsPerSample / 8u)),
          chunkFrames(std::max<DWORD>(format.nSamplesPerSec / 20, 1)),
          running(direction == Direction::Playback) {}
    ~DeviceCore() { snd_pcm_close(pcm); }
    DeviceCore(const DeviceCore&) = delete;
    DeviceCore& operator=(const DeviceCore&) = delete;

    void GiveBackHead() {
        reporter.Done(queue.front(), std::exchange(offset, 0));
        queue.pop_front();
    }

    // The device is gone: every buffer comes back, then the close.
    void Fail() {
        failed = true;
        while (!queue.empty()) {
            GiveBackHead();
        }
        reporter.Closed();
    }

    snd_pcm_t* const pcm;
    const Direction direction;
    const detail::Reporter reporter;
    const DWORD frameBytes;
    const DWORD chunkFrames;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<WAVEHDR*> queue;
    // Bytes of the head buffer already filled or taken.
    DWORD offset = 0;
    DWORD position = 0;
    DWORD delayBytes = 0;
    bool running;
    // The device is to drop what it holds and start afresh before its next transfer.
    bool restart = false;
    bool quit = false;
    bool failed = false;
    bool finished = false;
    // Counts the resets: audio moved across one belongs to no buffer any more.
    std::uint64_t generation = 0;
};

// The device's own side: moves audio until the device is closed or fails.
class DeviceThread {
public:
    explicit DeviceThread(std::shared_ptr<DeviceCore> core)
        : m_core(std::move(core)), m_chunk(m_core->chunkFrames * m_core->frameBytes) {}

    void Run() {
        DeviceCore& c = *m_core;
        std::unique_lock lock(c.mutex);
        while (!c.quit && !c.failed) {
            c.wake.wait(lock, [&] { return c.quit || c.restart || Wanted(); });
            if (c.quit) {
                break;
            }
            if (c.restart) {
                c.restart = false;
                m_pending = m_written = 0;
                lock.unlock();
                snd_pcm_drop(c.pcm);
                snd_pcm_prepare(c.pcm);
                lock.lock();
                continue;
            }
            Step(lock);
        }
        c.finished = true;
        c.wake.notify_all();
    }

private:
    bool Playback() const { return m_core->direction == Direction::Playback; }

    // There is audio to move: a chunk still to play, or a running device with buffers.
    bool Wanted() const {
        return m_written < m_pending || (m_core->running && !m_core->queue.empty());
    }

    // The next chunk of the head buffer taken out for playing; false when there is none.
    bool TakeChunk() {
        DeviceCore& c = *m_core;
        WAVEHDR* head = c.queue.front();
        const DWORD bytes =
            std::min<DWORD>((head->dwBufferLength - c.offset) / c.frameBytes, c.chunkFrames) *
            c.frameBytes;
        std::memcpy(m_chunk.data(), head->lpData + c.offset, bytes);
        c.offset += bytes;
        if (head->dwBufferLength - c.offset < c.frameBytes) {
            c.GiveBackHead();
        }
        m_pending = bytes;
        m_written = 0;
        return bytes > 0;
    }

    // One transfer with the lock let go; the device is waited for when it is not ready.
    void Step(std::unique_lock<std::mutex>& lock) {
        DeviceCore& c = *m_core;
        DWORD frames = 0;
        if (Playback()) {
            if (m_written == m_pending && !TakeChunk()) {
                return;
            }
            frames = (m_pending - m_written) / c.frameBytes;
        } else {
            WAVEHDR* head = c.queue.front();
            frames =
                std::min<DWORD>((head->dwBufferLength - c.offset) / c.frameBytes, c.chunkFrames);
            if (frames == 0) {
                c.GiveBackHead();
                return;
            }
        }
        const std::uint64_t generation = c.generation;
        lock.unlock();
        snd_pcm_sframes_t done = Playback()
                                     ? snd_pcm_writei(c.pcm, m_chunk.data() + m_written, frames)
                                     : snd_pcm_readi(c.pcm, m_chunk.data(), frames);
        bool timedOut = false;
        if (done == -EAGAIN) {
            timedOut = snd_pcm_wait(c.pcm, kWaitMs) == 0;
            done = 0;
        } else if (done < 0 && snd_pcm_recover(c.pcm, static_cast<int>(done), 1) == 0) {
            done = 0;
        }
        snd_pcm_sframes_t delay = 0;
        if (Playback() && (done < 0 || snd_pcm_delay(c.pcm, &delay) < 0)) {
            delay = 0;
        }
        lock.lock();
        m_silentWaits = timedOut ? m_silentWaits + 1 : 0;
        if (c.quit) {
            return;
        }
        if (done < 0 || m_silentWaits >= kSilentWaits) {
            c.Fail();
            return;
        }
        const auto bytes = static_cast<DWORD>(done) * c.frameBytes;
        if (generation != c.generation) {
            return;
        }
        if (Playback()) {
            m_written += bytes;
            c.position += bytes;
            c.delayBytes = static_cast<DWORD>(std::max<snd_pcm_sframes_t>(delay, 0)) * c.frameBytes;
        } else if (bytes > 0 && c.running && !c.queue.empty()) {
            WAVEHDR* head = c.queue.front();
            const DWORD room = std::min(bytes, head->dwBufferLength - c.offset);
            std::memcpy(head->lpData + c.offset, m_chunk.data(), room);
            c.offset += room;
            if (head->dwBufferLength - c.offset < c.frameBytes) {
                c.GiveBackHead();
            }
        }
    }

    std::shared_ptr<DeviceCore> m_core;
    std::vector<char> m_chunk;
    // Playback: the bytes of the chunk, and how many of them the device has taken.
    DWORD m_pending = 0;
    DWORD m_written = 0;
    int m_silentWaits = 0;
};

class AlsaDevice final : public detail::WaveDevice {
public:
    AlsaDevice(snd_pcm_t* pcm, Direction direction, const WAVEFORMATEX& format,
               detail::Reporter reporter)
        : m_core(std::make_shared<DeviceCore>(pcm, direction, format, reporter)) {
        m_thread = std::thread([core = m_core] { DeviceThread(core).Run(); });
    }

    ~AlsaDevice() override { Shutdown(); }

    void Queue(WAVEHDR* header) override {
        std::lock_guard lock(m_core->mutex);
        m_core->queue.push_back(header);
        m_core->wake.notify_all();
    }

    void Start() override {
        std::lock_guard lock(m_core->mutex);
        m_core->running = true;
        m_core->wake.notify_all();
    }

    void Stop() override {
        std::lock_guard lock(m_core->mutex);
        DeviceCore& c = *m_core;
        c.running = false;
        if (c.direction == Direction::Capture) {
            ++c.generation;
            c.restart = true;
            if (c.offset > 0) {
                c.GiveBackHead();
            }
        }
        c.wake.notify_all();
    }

    void Reset() override {
        std::lock_guard lock(m_core->mutex);
        DeviceCore& c = *m_core;
        if (c.direction == Direction::Capture) {
            c.running = false;
        }
        ++c.generation;
        c.restart = true;
        while (!c.queue.empty()) {
            c.GiveBackHead();
        }
        c.position = 0;
        c.delayBytes = 0;
        c.wake.notify_all();
    }

    bool HasQueued() const override {
        std::lock_guard lock(m_core->mutex);
        return !m_core->queue.empty();
    }

    DWORD Position() const override {
        std::lock_guard lock(m_core->mutex);
        return m_core->position - std::min(m_core->position, m_core->delayBytes);
    }

    bool Failed() const override {
        std::lock_guard lock(m_core->mutex);
        return m_core->failed;
    }

    void Close() override {
        Shutdown();
        if (!Failed()) {
            m_core->reporter.Closed();
        }
    }

private:
    // The thread is told to end and given a moment; one held up in the device is left to end on
    // its own, with the device closed after it.
    void Shutdown() {
        if (!m_thread.joinable()) {
            return;
        }
        std::unique_lock lock(m_core->mutex);
        m_core->quit = true;
        m_core->wake.notify_all();
        const bool ended =
            m_core->wake.wait_for(lock, kCloseWait, [this] { return m_core->finished; });
        lock.unlock();
        if (ended) {
            m_thread.join();
        } else {
            m_thread.detach();
        }
    }

    std::shared_ptr<DeviceCore> m_core;
    std::thread m_thread;
};

std::string CardName(int card) {
    char* name = nullptr;
    if (snd_card_get_name(card, &name) < 0 || !name) {
        return "Card " + std::to_string(card);
    }
    std::string text = name;
    std::free(name);
    return text;
}

class AlsaBackend final : public detail::DeviceBackend {
public:
    AlsaBackend() {
        snd_lib_error_set_handler(&QuietErrors);
        int card = -1;
        int lastCard = -1;
        while (snd_card_next(&card) == 0 && card >= 0) {
            AddCard(card);
            lastCard = card;
        }
        AddNamedPcms(static_cast<UINT>(lastCard + 1));
    }

    std::vector<DeviceInfo> Capture() override { return Infos(m_capture); }
    std::vector<DeviceInfo> Playback() override { return Infos(m_playback); }

    MMRESULT Open(const detail::OpenRequest& request,
                  std::unique_ptr<detail::WaveDevice>& device) override {
        const bool capture = request.direction == Direction::Capture;
        const std::string name = request.device == WAVE_MAPPER
                                     ? std::string("default")
                                     : (capture ? m_capture : m_playback)[request.device].pcm;
        snd_pcm_t* pcm = nullptr;
        // A device in use elsewhere is refused at once rather than waited for.
        const int opened = snd_pcm_open(&pcm, name.c_str(),
                                        capture ? SND_PCM_STREAM_CAPTURE : SND_PCM_STREAM_PLAYBACK,
                                        SND_PCM_NONBLOCK);
        if (opened < 0) {
            return opened == -EBUSY ? MMSYSERR_ALLOCATED : MMSYSERR_NODRIVER;
        }
        const WAVEFORMATEX& format = request.format;
        if (snd_pcm_set_params(
                pcm, format.wBitsPerSample == 16 ? SND_PCM_FORMAT_S16_LE : SND_PCM_FORMAT_U8,
                SND_PCM_ACCESS_RW_INTERLEAVED, format.nChannels, format.nSamplesPerSec, 1,
                200000) < 0) {
            snd_pcm_close(pcm);
            return WAVERR_BADFORMAT;
        }
        request.reporter.Opened();
        device = std::make_unique<AlsaDevice>(pcm, request.direction, format, request.reporter);
        return MMSYSERR_NOERROR;
    }

private:
    static std::vector<DeviceInfo> Infos(const std::vector<AlsaDeviceInfo>& devices) {
        std::vector<DeviceInfo> infos;
        for (const AlsaDeviceInfo& device : devices) {
            infos.push_back(device.info);
        }
        return infos;
    }

    void AddCard(int card) {
        snd_ctl_t* ctl = nullptr;
        if (snd_ctl_open(&ctl, ("hw:" + std::to_string(card)).c_str(), 0) < 0) {
            return;
        }
        const std::string cardName = CardName(card);
        snd_pcm_info_t* info = nullptr;
        snd_pcm_info_malloc(&info);
        int device = -1;
        while (snd_ctl_pcm_next_device(ctl, &device) == 0 && device >= 0) {
            snd_pcm_info_set_device(info, static_cast<unsigned>(device));
            snd_pcm_info_set_subdevice(info, 0);
            const std::string pcm = "plughw:" + std::to_string(card) + "," + std::to_string(device);
            for (const snd_pcm_stream_t stream :
                 {SND_PCM_STREAM_CAPTURE, SND_PCM_STREAM_PLAYBACK}) {
                snd_pcm_info_set_stream(info, stream);
                if (snd_ctl_pcm_info(ctl, info) < 0) {
                    continue;
                }
                AlsaDeviceInfo entry{{cardName + ": " + snd_pcm_info_get_name(info),
                                      static_cast<UINT>(card), static_cast<UINT>(device)},
                                     pcm};
                (stream == SND_PCM_STREAM_CAPTURE ? m_capture : m_playback).push_back(entry);
            }
        }
        snd_pcm_info_free(info);
        snd_ctl_close(ctl);
    }

    // "HB_ALSA_PCMS", a comma list of PCM names, adds them as one more card that both records
    // and plays.
    void AddNamedPcms(UINT card) {
        const char* list = std::getenv("HB_ALSA_PCMS");
        std::istringstream names(list ? list : "");
        std::string name;
        UINT device = 0;
        while (std::getline(names, name, ',')) {
            if (name.empty()) {
                continue;
            }
            const AlsaDeviceInfo entry{{name, card, device++}, name};
            m_capture.push_back(entry);
            m_playback.push_back(entry);
        }
    }

    std::vector<AlsaDeviceInfo> m_capture;
    std::vector<AlsaDeviceInfo> m_playback;
};

} // namespace

namespace detail {

std::unique_ptr<DeviceBackend> MakeAlsaBackend() {
    return std::make_unique<AlsaBackend>();
}

} // namespace detail
} // namespace hb::win::mm
