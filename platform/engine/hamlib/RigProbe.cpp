/*
 * Starts a HamlibRig whose posts reach the GUI thread through a WorkerPost; the first reading that
 * shows the radio opened, or a failure, settles the probe.
 */
#include "platform/engine/hamlib/RigProbe.h"

namespace hb::engine {

std::unique_ptr<RigProbe> RigProbe::Start(const RigOptions& options, Done done) {
    std::unique_ptr<RigProbe> probe(new RigProbe(std::move(done)));
    probe->m_rig = HamlibRig::Start(options, [raw = probe.get()] { raw->m_post.Post(); });
    if (!probe->m_rig) {
        return nullptr;
    }
    return probe;
}

RigProbe::RigProbe(Done done)
    : m_done(std::move(done)), m_post([this] { Arrived(); }), m_wait(std::in_place) {}

RigProbe::~RigProbe() {
    if (m_rig) {
        m_rig->Close();
    }
}

void RigProbe::Arrived() {
    if (!m_wait) {
        return;
    }
    const RigReading reading = m_rig->Latest();
    // A reading that neither opened nor failed settles nothing, so the probe waits for the next
    // post.
    if (!reading.opened && !reading.failure) {
        return;
    }
    m_rig->Close();
    // Dropping the wait first makes later posts return early, so `done` runs at most once.
    m_wait.reset();
    m_done(reading.failure);
}

} // namespace hb::engine
