/*
 * Drives a radio through a HamlibRig worker whose readings carry the number of the tuning they
 * answer. Each Tune stores the number the rig returns in m_tuning. A reading with an older number
 * counts as silent. The worker's callback only posts through WorkerPost; on the GUI thread,
 * Arrived wakes engines, advances a running sweep one step per fresh reading, and tells the window
 * when the level or the link state changes. A transfer request stops the sweep, releases the rig
 * and opens the serial port for a RequestPath. Later requests, other than stop, break, wait and
 * the volume and squelch reads, try to take the port back, which fails while the transfer is busy.
 */
#include "platform/engine/hamlib/HamlibDevice.h"

#include "platform/engine/RadioSettings.h"
#include "platform/engine/Registry.h"
#include "platform/engine/hamlib/HamlibTables.h"
#include "platform/engine/hamlib/NetworkPort.h"
#include "platform/engine/serial/SerialLink.h"
#include "platform/engine/serial/SerialPort.h"
#include "platform/records/PrivateMessages.h"
#include "platform/records/StatusCodes.h"
#include "platform/records/TextWidths.h"

#include <algorithm>
#include <cmath>

namespace hb::engine {

namespace {

// How long a transfer waits for Hamlib to let go of the port: a call in progress ends within
// its timeout.
constexpr std::int64_t kReleaseMarginMs = 1000;

// Stop and Break are left out here: they go to a running transfer, or else stop the sweep.
bool IsTransferRequest(RequestKind kind) {
    return RequestPath::Takes(kind) && kind != RequestKind::Stop && kind != RequestKind::Break;
}

} // namespace

std::unique_ptr<HamlibDevice> HamlibDevice::Open(std::string name, const RigOptions& options,
                                                 unsigned rate, std::uint8_t type) {
    // The constructor is private, so Open is the only way to get a device, and it gives null when
    // the rig does not start.
    std::unique_ptr<HamlibDevice> device(new HamlibDevice(std::move(name), options, rate, type));
    if (!device->StartRig()) {
        return nullptr;
    }
    return device;
}

HamlibDevice::HamlibDevice(std::string name, const RigOptions& options, unsigned rate,
                           std::uint8_t type)
    : m_name(std::move(name)), m_options(options), m_rate(std::clamp(rate, 1u, kMaxScanRate)),
      m_type(type), m_post([this] { Arrived(); }), m_wait(std::in_place),
      m_sweep(
          m_name,
          [this](std::uint32_t, std::int64_t) {
              // The sweep's level source ignores the frequency and time it is given and samples
              // the latest reading, so a level counts only once that reading answers the step's
              // tuning.
              const RigReading reading = Latest();
              return reading.strengthDb ? SignalByteOf(*reading.strengthDb) : std::uint8_t{0};
          },
          [this](UINT message, WPARAM wParam, LPARAM lParam) {
              Registry::Get().PostFrom(this, message, wParam, lParam);
          }) {}

HamlibDevice::~HamlibDevice() {
    // m_rig is null while a transfer holds the port.
    if (m_rig) {
        m_rig->Close();
    }
}

bool HamlibDevice::StartRig() {
    // The callback runs on the rig's worker thread, so it only posts; Arrived does the work on the
    // GUI thread.
    m_rig = HamlibRig::Start(m_options, [this] { m_post.Post(); });
    return m_rig != nullptr;
}

// While a transfer holds the port the radio reads as tuned and silent.
RigReading HamlibDevice::Latest() const {
    if (m_rig) {
        return m_rig->Latest();
    }
    // Its tuning equals m_tuning, so Heard is true, and it carries no strength, so Level gives 0.
    RigReading released;
    released.tuning = m_tuning;
    return released;
}

void HamlibDevice::Tune(const Parm& record) {
    // The requested channel is kept first, so the status shows it even when a busy transfer keeps
    // the port.
    m_tuned = record;
    if (!TakeBackPort()) {
        return;
    }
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
    // A new wait is held until the reading for this tuning arrives, and Arrived releases it.
    if (!m_wait) {
        m_wait.emplace();
    }
}

bool HamlibDevice::Heard() const {
    const RigReading reading = Latest();
    // A failure also counts as heard, so a scan does not stall on a lost link.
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
    // The strength must exceed the squelch. With squelch 40, a level of 40 gives 0 and 41 passes;
    // with squelch 0, any nonzero level passes.
    return level > m_squelch ? level : 0;
}

std::uint8_t HamlibDevice::Signal(std::int64_t) const {
    return Level(Latest());
}

unsigned HamlibDevice::ChannelsPerSecond() const {
    const double roundTripMs = Latest().roundTripMs;
    // No round trip has been measured yet, so the configured rate applies.
    if (roundTripMs <= 0) {
        return m_rate;
    }
    // Rounded up, so that the radio's own round trips, not the rate, set the pace of a scan.
    return static_cast<unsigned>(
        std::clamp(std::ceil(1000 / roundTripMs), 1.0, static_cast<double>(kMaxScanRate)));
}

Reply HamlibDevice::Handle(const Request& request) {
    if (IsTransferRequest(request.kind)) {
        return Transfer(request);
    }
    if (m_transfer) {
        switch (request.kind) {
        case RequestKind::Stop:
        case RequestKind::Break:
            return m_transfer->Handle(request);
        case RequestKind::Wait:
            // Wait answers with the link state without touching the port.
            return {LinkStatus(), false};
        case RequestKind::GetVolume:
        case RequestKind::GetSquelch:
            // The stored volume and squelch are answered without taking the port back.
            break;
        default:
            // A transfer still running holds the port.
            if (!TakeBackPort()) {
                return {hb::records::kStatusPortInUse, false};
            }
        }
    }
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
        // The stored byte is capped at 255, but the full value goes to RigLevelOf.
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
        // For SpanData, `data` must point to a SpanPoint.
        return {m_sweep.TakeReading(*static_cast<hb::records::SpanPoint*>(request.data)), false};
    case RequestKind::SpanBlock:
        return {m_sweep.TakeBlock(static_cast<std::uint8_t*>(request.data)), false};
    default:
        return {hb::records::kStatusNotSupported, false};
    }
}

std::uint16_t HamlibDevice::StartSweep(const Parm& record) {
    // The pace is set from the latest measured round trip before the sweep begins.
    m_sweep.SetRate(ChannelsPerSecond());
    m_sweepTuning = 0;
    // A refused sweep leaves m_sweepTuning at 0, so Arrived does not step it.
    if (const std::uint16_t status = m_sweep.Start(record); status != 0) {
        return status;
    }
    m_sweepRecord = record;
    // The first step is tuned here, and each later one from Arrived.
    TuneSweepStep();
    return 0;
}

// The radio goes to the frequency the sweep measures next, in the sweep's mode.
void HamlibDevice::TuneSweepStep() {
    Parm step = m_sweepRecord;
    step.set(Parm::kFrequency, m_sweep.State().next);
    Tune(step);
    // Arrived steps the sweep only when a reading for this tuning comes in.
    m_sweepTuning = m_tuning;
}

// The transfer's requests go over the request path in the radio's own command family; the first
// takes the port from Hamlib.
Reply HamlibDevice::Transfer(const Request& request) {
    if (!m_transfer) {
        // A network port has no serial port to open, so transfers are refused there.
        if (IsNetworkPort(m_options.port)) {
            return {hb::records::kStatusNotSupported, false};
        }
        m_sweep.Stop();
        m_sweepTuning = 0;
        if (m_rig) {
            // The wait is the reply timeout (a negative one counts as 0) plus the margin; for
            // example, 2000 ms gives 3000 ms.
            m_rig->Release(std::chrono::milliseconds(
                std::max<std::int64_t>(m_options.timeoutMs, 0) + kReleaseMarginMs));
            m_rig.reset();
            // No reading will come for the pending tuning, so the wait is dropped.
            m_wait.reset();
        }
        auto opened = SerialPort::Open(m_options.port, m_options.baud);
        if (!opened.port) {
            return {opened.status, false};
        }
        m_transfer = std::make_unique<RequestPath>(
            std::make_unique<SerialLink>(std::move(opened.port)), m_type, m_options.timeoutMs,
            [this] { Registry::Get().PostFrom(this, WM_RADIO_STATUS); });
    }
    return m_transfer->Handle(request);
}

bool HamlibDevice::TakeBackPort() {
    if (m_rig) {
        return true;
    }
    // A busy transfer keeps the port; one that has ended is dropped below before Hamlib reopens
    // it.
    if (m_transfer && m_transfer->Busy()) {
        return false;
    }
    m_transfer.reset();
    return StartRig();
}

void HamlibDevice::FillStatus(DeviceStatus& status, std::int64_t) const {
    const RigReading reading = Latest();
    const std::uint8_t level = Level(reading);
    Parm current = m_tuned;
    // The radio's own frequency replaces the requested one only when the reading answers the
    // current tuning and gives a positive value, rounded to a whole number.
    if (reading.tuning == m_tuning && reading.frequency > 0) {
        current.set(Parm::kFrequency, static_cast<std::uint32_t>(std::llround(reading.frequency)));
    }
    status.set(DeviceStatus::kDelay, static_cast<std::uint32_t>(std::lround(reading.roundTripMs)));
    status.set(DeviceStatus::kSquelchOpen, level != 0 ? 1 : 0);
    status.set(DeviceStatus::kSignalLevel, level);
    status.set(DeviceStatus::kCurrentParm, current);
    status.set(DeviceStatus::kActivityCounterRx, m_tunings);
    std::string port = m_options.port;
    if (port.size() > hb::records::kPortNameWidth) {
        // A long port name keeps its last kPortNameWidth characters.
        port.erase(0, port.size() - hb::records::kPortNameWidth);
    }
    status.setText(DeviceStatus::kPortName, port);
    status.setText(DeviceStatus::kRadioText, m_name);
    if (m_transfer) {
        // The transfer fills its own fields after these.
        m_transfer->Fill(status);
    }
}

std::uint16_t HamlibDevice::LinkStatus() const {
    if (m_transfer) {
        // While a transfer exists, its link decides the status, not the rig's readings.
        return m_transfer->Lost() ? hb::records::kStatusLinkLost : hb::records::kStatusDone;
    }
    return Latest().failure ? hb::records::kStatusLinkLost : hb::records::kStatusDone;
}

// A reading is in: the window hears when what it shows changed or the link was lost.
void HamlibDevice::Arrived() {
    const RigReading reading = Latest();
    // Engines are woken only for the first reading of a tuning, while its wait is still held.
    if (m_wait && reading.tuning >= m_tuning) {
        // An engine scanning on this radio need not wait for its next step.
        Registry::Get().ForEachEngine([this](Engine& engine) { engine.ReceiverHeard(*this); });
    }
    // A failure ends the wait too, so a test clock does not wait on a lost radio.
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
    // The window is posted to only when the level or the link state changed.
    if (level != m_told || lost != m_toldLost) {
        m_told = level;
        m_toldLost = lost;
        Registry::Get().PostFrom(this, WM_RADIO_STATUS);
    }
}

} // namespace hb::engine
