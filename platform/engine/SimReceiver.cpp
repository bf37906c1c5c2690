/*
 * Simulates a receiver on a "SIM" port. It keeps the record it is tuned to, derives the signal
 * level from its BandActivity at the tuned frequency, and answers requests. Requests that
 * RequestPath takes go to it; the others are handled here, with spectrum requests going to the
 * sweep. Both the path and the sweep post their notifications through Registry::PostFrom. Each
 * tuning is also stored in SimState's tuned map under the radio's name, so a receiver opened again
 * on the same section starts where the last one was left. FillStatus builds the status record from
 * the signal, the tuned record and the counters.
 */
#include "platform/engine/SimReceiver.h"

#include "platform/engine/EngineCodes.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SimState.h"
#include "platform/engine/sim/SimMemoryRadio.h"
#include "platform/engine/sim/SimRadios.h"
#include "platform/records/ModeNames.h"
#include "platform/records/PrivateMessages.h"
#include "platform/records/RadioModel.h"
#include "platform/records/StatusCodes.h"

#include <algorithm>

namespace hb::engine {

namespace {

// This round trip is reported as the status record's delay.
constexpr std::uint32_t kRoundTripMs = 100;
constexpr std::uint32_t kFeatureSweep = 0x800;
constexpr std::uint32_t kFeatureHf = 0x100;
constexpr std::uint32_t kPowerOnHz = 162'550'000;
constexpr std::uint32_t kHfPowerOnHz = 10'000'000;

// A type missing from the model table never sweeps.
bool Sweeps(std::uint8_t type) {
    const hb::records::RadioModel* model = hb::records::FindRadioModel(type);
    return model != nullptr && (model->features & kFeatureSweep) != 0;
}

// Where a radio is when its connection opens: where it was last tuned, else where it is switched
// on: a weather channel, or 10 MHz on a receiver for HF, held to its model's coverage, in the
// model's step.
Parm StartRecord(const std::string& name, std::uint8_t type) {
    // The tuned map outlives each receiver, so a stored record wins over the power-on choice.
    const auto& tuned = SimState::Get().tuned;
    if (const auto found = tuned.find(name); found != tuned.end()) {
        return found->second;
    }
    Parm record;
    const hb::records::RadioModel* model = hb::records::FindRadioModel(type);
    // With no model or no coverage rows, the record keeps Parm's defaults.
    if (model == nullptr || model->coverage.empty()) {
        return record;
    }
    const bool hf = (model->features & kFeatureHf) != 0;
    const std::uint32_t hz = hf ? kHfPowerOnHz : kPowerOnHz;
    // Rows are half-open, lower inclusive and upper exclusive. An HF model covering 500 kHz to 30
    // MHz starts at 10 MHz. A model whose rows all miss 162.55 MHz starts at its first row's lower
    // edge.
    const bool covered = std::ranges::any_of(
        model->coverage, [hz](const auto& row) { return hz >= row.lower && hz < row.upper; });
    record.set(Parm::kFrequency, covered ? hz : model->coverage.front().lower);
    record.set(Parm::kMode, hf ? hb::records::kModeAm : hb::records::kModeFm);
    record.set(Parm::kStep, model->defaultStep);
    return record;
}

} // namespace

// A rate of 0 becomes 1. StartRecord and the sweep read m_name and m_activity, so those members
// must be initialised before m_tuned and m_sweep.
SimReceiver::SimReceiver(std::string name, BandActivity activity, unsigned channelsPerSecond,
                         std::uint8_t type, std::unique_ptr<Link> link, std::int64_t replyTimeoutMs)
    : m_name(std::move(name)), m_activity(std::move(activity)),
      m_rate(std::max(1u, channelsPerSecond)), m_tuned(StartRecord(m_name, type)),
      m_path(std::make_unique<RequestPath>(
          std::move(link), type, replyTimeoutMs,
          [this] { Registry::Get().PostFrom(this, WM_RADIO_STATUS); })),
      m_sweeps(Sweeps(type)),
      m_sweep(m_name, m_activity, [this](UINT message, WPARAM wParam, LPARAM lParam) {
          Registry::Get().PostFrom(this, message, wParam, lParam);
      }) {}

void SimReceiver::Tune(const Parm& record) {
    m_tuned = record;
    SimState::Get().tuned[m_name] = record;
    m_path->ForgetRecord();
    // m_tunings is reported as the receive activity counter.
    ++m_tunings;
}

std::uint8_t SimReceiver::Signal(std::int64_t nowMs) const {
    const std::uint8_t level = m_activity.Level(m_tuned.get(Parm::kFrequency), nowMs);
    // A level at or below the squelch reads as 0. With squelch 20, level 20 gives 0 and level 21
    // gives 21.
    return level > m_squelch ? level : 0;
}

Reply SimReceiver::Handle(const Request& request) {
    ++m_requests;
    // A sweep is stopped before any other handling, so Stop or Break halts it even when
    // RequestPath then takes the request.
    if (request.kind == RequestKind::Stop || request.kind == RequestKind::Break) {
        m_sweep.Stop();
    }
    if (RequestPath::Takes(request.kind)) {
        return m_path->Handle(request);
    }
    switch (request.kind) {
    case RequestKind::VfoFastWrite:
    case RequestKind::Monitor:
        Tune(*request.record);
        return {0, true};
    case RequestKind::MemToVfo:
        return RecallMemory(*request.record);
    case RequestKind::SetVolume:
        // Only the low 8 bits of the value are kept.
        m_volume = static_cast<std::uint8_t>(request.value);
        return {};
    case RequestKind::SetSquelch:
        m_squelch = static_cast<std::uint8_t>(request.value);
        return {};
    case RequestKind::SetVsc:
        // The radio reports it in the record it is tuned to.
        m_vsc = static_cast<std::uint8_t>(request.value);
        m_tuned.set(Parm::kVscLevel, m_vsc);
        return {};
    case RequestKind::GetVolume:
        return {m_volume, false};
    case RequestKind::GetSquelch:
        return {m_squelch, false};
    case RequestKind::Spectrum:
        // Only a model with the sweep feature bit may sweep.
        if (!m_sweeps) {
            return {hb::records::kStatusNotSupported, false};
        }
        return {m_sweep.Start(*request.record), false};
    case RequestKind::SpanData:
        // The caller must point data at a SpanPoint here, and at a block buffer for SpanBlock.
        return {m_sweep.TakeReading(*static_cast<SpanPoint*>(request.data)), false};
    case RequestKind::SpanBlock:
        return {m_sweep.TakeBlock(static_cast<std::uint8_t*>(request.data)), false};
    default:
        return {};
    }
}

// The front panel's recall reads the radio's memory as a transfer left it.
Reply SimReceiver::RecallMemory(Parm& record) const {
    // The memory radio is found by this receiver's name. When there is no such radio or the
    // channel is empty, the result is kStatusEmptyChannel and the record is left alone.
    const sim::SimMemoryRadio* radio = sim::FindMemoryRadio(m_name);
    const auto memory =
        radio != nullptr ? radio->Memory(record.get(Parm::kMemoryChannel)) : std::nullopt;
    if (!memory) {
        return {kStatusEmptyChannel, false};
    }
    record = *memory;
    return {};
}

void SimReceiver::TrunkCommand(const EngineCommandRecord& record) {
    // Only the latest command of each code is kept, and a later one replaces it.
    m_trunkCommands[record.get(EngineCommandRecord::kCode)] = record;
}

std::string SimReceiver::Dtmf(std::int64_t atMs) const {
    return m_activity.Dtmf(m_tuned.get(Parm::kFrequency), atMs);
}

void SimReceiver::FillStatus(DeviceStatus& status, std::int64_t nowMs) const {
    // One nowMs feeds both the squelch flag and the level, so the two always agree.
    const std::uint8_t level = Signal(nowMs);
    status.set(DeviceStatus::kDelay, kRoundTripMs);
    status.set(DeviceStatus::kSquelchOpen, level != 0 ? 1 : 0);
    status.set(DeviceStatus::kSignalLevel, level);
    status.set(DeviceStatus::kCurrentParm, m_tuned);
    m_path->Fill(status);
    status.set(DeviceStatus::kActivityCounterRx, m_tunings);
    status.set(DeviceStatus::kActivityCounterTx, m_requests);
    status.setText(DeviceStatus::kPortName, "SIM");
    status.setText(DeviceStatus::kRadioText, m_name);
}

} // namespace hb::engine
