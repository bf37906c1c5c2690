// The memory buttons: "STO" writes the active VFO into the radio's memory channel shown beside
// them, "RCL" reads it back, and the spin chooses the channel.
#include "platform/afx/CWinApp.h"
#include "platform/afx/MessagePane.h"
#include "platform/records/StatusCodes.h"
#include "platform/tessary/model/Radio.h"
#include "platform/win/controls/CommonControls.h"
#include "radioview/RadioView.h"
#include "rig/Rig.h"

bool CRadioView::MemoryUsable() const {
    const Radio* radio = TheRadio();
    return m_memoryChannel.m_hWnd && radio && radio->memoryCount() != 0;
}

void CRadioView::OnMemoryStore() {
    if (!MemoryUsable()) {
        return;
    }
    EnterManualMode();
    parm& vfo = m_vfos.Active();
    vfo.set(parm::kMemoryChannel, static_cast<std::uint16_t>(m_memoryChannel.GetValue()));
    vfo.setText(parm::kName, static_cast<LPCSTR>(m_vfos.ActiveInfo()));
    if (hb::records::IsFailureStatus(m_rig->MemWrite(&vfo))) {
        MessageBeep(MB_ICONASTERISK);
    } else {
        // The panel itself shows nothing of a store: the main window's pane says it.
        CString stored;
        stored.Format("Stored in memory channel %ld.", m_memoryChannel.GetValue());
        hb::afx::ShowUntilNextPrompt(AfxGetMainWnd(), stored);
    }
    FocusKeypad();
}

void CRadioView::OnMemoryRecall() {
    if (!MemoryUsable()) {
        return;
    }
    EnterManualMode();
    // Recalled into a copy: a channel the radio cannot give back leaves the VFO as it was.
    parm recalled = m_vfos.Active();
    recalled.set(parm::kMemoryChannel, static_cast<std::uint16_t>(m_memoryChannel.GetValue()));
    if (hb::records::IsFailureStatus(m_rig->MemToVfo(&recalled))) {
        MessageBeep(MB_ICONASTERISK);
        FocusKeypad();
        return;
    }
    parm& vfo = m_vfos.Active();
    recalled.set(parm::kStep, vfo.get(parm::kStep));
    recalled.set(parm::kChangeByte, 0);
    vfo = recalled;
    OnFrequencyChanged();
    m_recalled = kOn;
    if (m_followButton.m_hWnd && m_followButton.GetChecked()) {
        SnapToBandGrid();
    } else {
        // The channel's own name names the VFO, so storing it again keeps the name.
        m_vfos.ActiveInfo() = vfo.text(parm::kName).c_str();
        m_vfos.ActiveInfo().TrimRight();
    }
    vfo.set(parm::kObjectHandle, 0);
    SetTuningStep(vfo.get(parm::kFrequency));
    UpdateControlsFromParm(&vfo, &m_vfos.ActiveInfo());
    m_vfos.Working() = vfo;
    FocusKeypad();
}

void CRadioView::OnMemorySpin(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    if (!MemoryUsable()) {
        return;
    }
    const auto* change = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    const Radio* radio = TheRadio();
    const long first = radio->firstMemory();
    const long last = first + radio->memoryCount() - 1;
    const long current = m_memoryChannel.GetValue();
    long channel = 0;
    if (change->iDelta >= 0) {
        channel = current <= first || current > last ? last : current - 1;
    } else {
        channel = current >= last || current < first ? first : current + 1;
    }
    m_memoryChannel.SetValue(channel);
    SaveSetting("MemoryChannel", static_cast<int>(channel));
}
