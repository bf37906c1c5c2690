#pragma once
// The front panel's VFO records: VFO 0 is the manual VFO, VFO 1-5 belong to the buttons V1-V5. One
// of them is active, and the panel tunes and edits that one; the working record is the record last
// recalled or sent, which the periodic commit compares the active record with. The panel owns the
// bank, loads it from the radio's section and stores it there; the bank itself reaches no window.
#include "platform/afx/CString.h"
#include "platform/records/Parm.h"

#include <array>
#include <cstdint>
#include <span>

namespace hb::radioview {

class VfoBank {
public:
    static constexpr int kCount = 6;

    parm& Record(int n) { return m_records[n]; }
    const parm& Record(int n) const { return m_records[n]; }
    CString& Info(int n) { return m_info[n]; }
    const CString& Info(int n) const { return m_info[n]; }
    std::span<parm, kCount> Records() { return m_records; }

    std::uint8_t ActiveIndex() const { return m_active; }
    void SetActive(std::uint8_t n) { m_active = n; }
    parm& Active() { return m_records[m_active % kCount]; }
    CString& ActiveInfo() { return m_info[m_active % kCount]; }

    parm& Working() { return m_working; }
    const parm& Working() const { return m_working; }

    // The manual VFO becomes active and takes the record, keeping its own step.
    void TakeIntoManual(const parm& record);
    // VFO n (1-5) becomes active; `fromScanning` when choosing it interrupted scanning.
    void Select(std::uint8_t n, bool fromScanning);
    bool EnteredFromScanning(std::uint8_t n) const { return m_enteredFromScanning[n] != 0; }
    // Releasing VFO n resumes scanning: it is active and choosing it interrupted scanning.
    bool ResumesScanning(std::uint8_t n) const;
    // VFO n is released; the manual VFO becomes active.
    void Release(std::uint8_t n);
    // VFO n (1-5) := the active VFO, with its info; false for any other n.
    bool CopyActiveInto(std::uint8_t n);

    // The active record, tuned off the channel the working record was taken from, forgets that
    // channel and its name; true when it did.
    bool LeaveChannelTunedAway();
    // The radio refused to take `record`; true the first time, so that a retried refusal of the
    // same record beeps once.
    bool Refused(const parm& record);
    // The radio took `record`: it is the working record.
    void Sent(const parm& record);

    // The records were read from the radio's section: only then are they written back.
    bool Loaded() const { return m_loaded; }
    void MarkLoaded() { m_loaded = true; }

private:
    std::array<parm, kCount> m_records;
    std::array<CString, kCount> m_info;
    std::uint8_t m_active = 0;
    parm m_working;
    // Per VFO: 0xFF when choosing it interrupted scanning.
    std::array<std::uint8_t, kCount> m_enteredFromScanning{};
    parm m_refusedRecord;
    bool m_refusedBeeped = false;
    bool m_loaded = false;
};

} // namespace hb::radioview
