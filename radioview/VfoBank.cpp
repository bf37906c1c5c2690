/*
 * Holds the panel's six VFO records, the index of the active one, the working record the radio
 * last took, and whether a refusal of one record was already reported; selection, release and
 * copying move the active index and the per-VFO scanning flags.
 */
#include "radioview/VfoBank.h"

namespace hb::radioview {

namespace {

// ResumesScanning needs exactly this value, while EnteredFromScanning takes any nonzero one.
constexpr std::uint8_t kOn = 0xFF;

} // namespace

void VfoBank::TakeIntoManual(const parm& record) {
    m_active = 0;
    const std::uint32_t step = m_records[0].get(parm::kStep);
    m_records[0] = record;
    // Without putting the old step back, each record taken into manual would replace the manual
    // VFO's step.
    m_records[0].set(parm::kStep, step);
}

void VfoBank::Select(std::uint8_t n, bool fromScanning) {
    m_enteredFromScanning[n] = fromScanning ? kOn : 0;
    m_active = n;
}

bool VfoBank::ResumesScanning(std::uint8_t n) const {
    return n == m_active && m_enteredFromScanning[n] == kOn;
}

void VfoBank::Release(std::uint8_t n) {
    m_enteredFromScanning[n] = 0;
    m_active = 0;
}

bool VfoBank::CopyActiveInto(std::uint8_t n) {
    // VFO 0 is the manual VFO and no copy target; 6 and up are past the bank.
    if (n == 0 || n >= kCount) {
        return false;
    }
    m_records[n] = Active();
    m_info[n] = ActiveInfo();
    return true;
}

bool VfoBank::LeaveChannelTunedAway() {
    parm& active = Active();
    const std::uint32_t channel = m_working.get(parm::kObjectHandle);
    // Nothing is forgotten without a working channel, with the active record on another channel,
    // or with its frequency still the working one.
    if (channel == 0 || active.get(parm::kObjectHandle) != channel ||
        active.get(parm::kFrequency) == m_working.get(parm::kFrequency)) {
        return false;
    }
    active.set(parm::kObjectHandle, 0);
    active.setText(parm::kName, "");
    ActiveInfo().Empty();
    return true;
}

bool VfoBank::Refused(const parm& record) {
    // A repeated refusal of the same record stays silent until Sent clears the flag.
    if (m_refusedBeeped && m_refusedRecord == record) {
        return false;
    }
    m_refusedRecord = record;
    m_refusedBeeped = true;
    return true;
}

void VfoBank::Sent(const parm& record) {
    m_refusedBeeped = false;
    m_working = record;
}

} // namespace hb::radioview
