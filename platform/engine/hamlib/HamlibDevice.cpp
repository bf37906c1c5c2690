#include "platform/engine/hamlib/HamlibDevice.h"

#include "platform/engine/RadioSettings.h"
#include "platform/engine/Registry.h"
#include "platform/engine/hamlib/HamlibTables.h"
#include "platform/records/PrivateMessages.h"
#include "platform/records/StatusCodes.h"
#include "platform/records/TextWidths.h"

#include <algorithm>
#include <cmath>

namespace hb::engine {

std::unique_ptr<HamlibDevice> HamlibDevice::Open(std::string name, const RigOptions& options,
                                                 unsigned rate) {
    std::unique_ptr<HamlibDevice> device(new HamlibDevice(std::move(name), options.port, rate));
    device->m_rig = HamlibRig::Start(options, [raw = device.get()] { raw->m_post.Post(); });
    if (!device->m_rig) {
        return nullptr;
    }
    return device;
}

HamlibDevice::HamlibDevice(std::string name, std::string port, unsigned rate)
    : m_name(std::move(name)), m_port(std::move(port)), m_rate(std::clamp(rate, 1u, kMaxScanRate)),
      m_post([this] { Arrived(); }), m_wait(std::in_place),
      m_sweep(
          m_name,
          [this](std::uint32_t, std::int64_t) {
              const RigReading reading = m_rig->Latest();
              return reading.strengthDb ? SignalByteOf(*reading.strengthDb) : std::uint8_t{0};
          },
          [this](UINT message, WPARAM wParam, LPARAM lParam) {
              Registry::Get().PostFrom(this, message, wParam, lParam);
          }) {}

HamlibDevice::~HamlibDevice() {
    if (m_rig) {
        m_rig->Close();
    }
}

void HamlibDevice::Tune(const Parm& record) {
    m_tuned = record;
    const RigMode mode = RigModeOf(record.get(Parm::kMode));
    RigChannel channel;
    channel.frequency = record.get(Parm::kFrequency);
    channel.mode = mode.mode;
    channel.width = static_cast<pbwidth_t>(record.get(Parm::kBandwidth));
    channel.narrow = mode.passband == Passband::Narrow;
    channel.wide = mode.passband == Passband::Wide;
    channel.squelch = m_squelch;
    m_tuning = m_rig->Tune(channel);
    ++m_tunings;
    if (!m_wait) {
        m_wait.emplace();
    }
}

bool HamlibDevice::Heard() const {
    const RigReading reading = m_rig->Latest();
    return reading.tuning >= m_tuning || reading.failure.has_value();
}

std::uint8_t HamlibDevice::Level(const RigReading& reading) const {
    if (reading.tuning < m_tuning || reading.failure) {
        return 0;
    }
    // The radio's own squelch shuts what it says is closed; the panel's setting is the threshold
    // of the strength on top of it.
    if (reading.squelchOpen == false) {
        return 0;
    }
    const std::uint8_t level = reading.strengthDb ? SignalByteOf(*reading.strengthDb) : 0;
    return level > m_squelch ? level : 0;
}

std::uint8_t HamlibDevice::Signal(std::int64_t) const {
    return Level(m_rig->Latest());
}

unsigned HamlibDevice::ChannelsPerSecond() const {
    const double roundTripMs = m_rig->Latest().roundTripMs;
    if (roundTripMs <= 0) {
        return m_rate;
    }
    // Rounded up, so that the radio's own round trips, not the rate, set the pace of a scan.
    return static_cast<unsigned>(
        std::clamp(std::ceil(1000 / roundTripMs), 1.0, static_cast<double>(kMaxScanRate)));
}

Reply HamlibDevice::Handle(const Request& request) {
    if (LinkStatus() != hb::records::kStatusDone) {
        return {hb::records::kStatusLinkLost, false};
    }
    switch (request.kind) {
    case RequestKind::Stop:
    case RequestKind::Break:
        m_sweep.Stop();
        m_sweepTuning = 0;
        return {};
    case RequestKind::Wait:
        return {};
    case RequestKind::VfoFastWrite:
    case RequestKind::Monitor:
        Tune(*request.record);
        return {0, true};
    case RequestKind::SetVolume:
        m_volume = static_cast<std::uint8_t>(std::min(request.value, 255u));
        m_rig->SetLevel(RIG_LEVEL_AF, RigLevelOf(request.value));
        return {};
    case RequestKind::SetSquelch:
        m_squelch = static_cast<std::uint8_t>(std::min(request.value, 255u));
        m_rig->SetLevel(RIG_LEVEL_SQL, RigLevelOf(request.value));
        return {};
    case RequestKind::GetVolume:
        return {m_volume, false};
    case RequestKind::GetSquelch:
        return {m_squelch, false};
    case RequestKind::Spectrum:
        return {StartSweep(*request.record), false};
    case RequestKind::SpanData:
        return {m_sweep.TakeReading(*static_cast<hb::records::SpanPoint*>(request.data)), false};
    case RequestKind::SpanBlock:
        return {m_sweep.TakeBlock(static_cast<std::uint8_t*>(request.data)), false};
    default:
        return {hb::records::kStatusNotSupported, false};
    }
}

std::uint16_t HamlibDevice::StartSweep(const Parm& record) {
    m_sweep.SetRate(ChannelsPerSecond());
    m_sweepTuning = 0;
    if (const std::uint16_t status = m_sweep.Start(record); status != 0) {
        return status;
    }
    m_sweepRecord = record;
    TuneSweepStep();
    return 0;
}

// The radio goes to the frequency the sweep measures next, in the sweep's mode.
void HamlibDevice::TuneSweepStep() {
    Parm step = m_sweepRecord;
    step.set(Parm::kFrequency, m_sweep.State().next);
    Tune(step);
    m_sweepTuning = m_tuning;
}

void HamlibDevice::FillStatus(DeviceStatus& status, std::int64_t) const {
    const RigReading reading = m_rig->Latest();
    const std::uint8_t level = Level(reading);
    Parm current = m_tuned;
    if (reading.tuning == m_tuning && reading.frequency > 0) {
        current.set(Parm::kFrequency, static_cast<std::uint32_t>(std::llround(reading.frequency)));
    }
    status.set(DeviceStatus::kDelay, static_cast<std::uint32_t>(std::lround(reading.roundTripMs)));
    status.set(DeviceStatus::kSquelchOpen, level != 0 ? 1 : 0);
    status.set(DeviceStatus::kSignalLevel, level);
    status.set(DeviceStatus::kCurrentParm, current);
    status.set(DeviceStatus::kActivityCounterRx, m_tunings);
    std::string port = m_port;
    if (port.size() > hb::records::kPortNameWidth) {
        port.erase(0, port.size() - hb::records::kPortNameWidth);
    }
    status.setText(DeviceStatus::kPortName, port);
    status.setText(DeviceStatus::kRadioText, m_name);
}

std::uint16_t HamlibDevice::LinkStatus() const {
    return m_rig->Latest().failure ? hb::records::kStatusLinkLost : hb::records::kStatusDone;
}

// A reading is in: the window hears when what it shows changed or the link was lost.
void HamlibDevice::Arrived() {
    const RigReading reading = m_rig->Latest();
    if (m_wait && reading.tuning >= m_tuning) {
        // An engine scanning on this radio need not wait for its next step.
        Registry::Get().ForEachEngine([this](Engine& engine) { engine.ReceiverHeard(*this); });
    }
    if (reading.tuning >= m_tuning || reading.failure) {
        m_wait.reset();
    }
    const bool lost = reading.failure.has_value();
    if (lost) {
        m_sweep.Stop();
        m_sweepTuning = 0;
    } else if (m_sweepTuning != 0 && reading.tuning >= m_sweepTuning) {
        m_sweep.RunSteps(1);
        TuneSweepStep();
    }
    const std::uint8_t level = Level(reading);
    if (level != m_told || lost != m_toldLost) {
        m_told = level;
        m_toldLost = lost;
        Registry::Get().PostFrom(this, WM_RADIO_STATUS);
    }
}

} // namespace hb::engine
