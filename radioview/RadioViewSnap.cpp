// The snap buttons ("SB", "ST", "AB", "AT"), frequency following ("FF") and the band choice.
#include "platform/tessary/app/BandSelect.h"
#include "radioview/RadioView.h"
#include "radioview/TuningArithmetic.h"

// The button's new state is the inverse of its current check. Checking it also unchecks the other
// snap in flag, control and settings. Unchecking saves only this button's own entry, leaving the
// other's setting as it was.
void CRadioView::ChooseSnap(CXTPButton& button, CXTPButton& other, std::uint8_t& snap,
                            std::uint8_t& otherSnap, LPCSTR entry, LPCSTR otherEntry) {
    const BOOL checked = !button.GetChecked();
    button.SetChecked(checked);
    if (checked) {
        // The two snaps exclude each other.
        snap = kOn;
        otherSnap = 0;
        // The other button's window may be absent; its flag and saved setting are cleared all the
        // same.
        if (other.m_hWnd) {
            other.SetChecked(FALSE);
        }
        SaveSetting(entry, 1);
        SaveSetting(otherEntry, 0);
    } else {
        snap = 0;
        SaveSetting(entry, 0);
    }
    FocusKeypad();
}

void CRadioView::OnBandStepSnap() {
    ChooseSnap(m_bandStepSnapButton, m_tuningStepSnapButton, m_bandStepSnap, m_tuningStepSnap,
               "BandStepSnap", "TuningStepSnap");
}

void CRadioView::OnTuningStepSnap() {
    ChooseSnap(m_tuningStepSnapButton, m_bandStepSnapButton, m_tuningStepSnap, m_bandStepSnap,
               "TuningStepSnap", "BandStepSnap");
}

// Nothing is tuned unless LocateBand returns 1. A found band with step 0 retunes to the unchanged
// frequency. Otherwise the frequency is put on the grid that starts at the band's base.
void CRadioView::OnSnapToBand() {
    EnterManualMode();
    parm& vfo = m_vfos.Active();
    band found;
    if (CBandSelect::LocateBand(&vfo, &found) == 1) {
        std::uint32_t frequency = vfo.get(parm::kFrequency);
        if (found.get(band::kStep) != 0) {
            frequency = hb::radioview::SnapToGrid(frequency, found.get(band::kBase),
                                                  found.get(band::kStep));
        }
        TuneFrequency(frequency, 0);
    }
    FocusKeypad();
}

// A VFO step of 0 retunes to the current frequency unchanged. Otherwise the frequency is rounded
// to a multiple of the step and then clamped.
void CRadioView::OnSnapToStep() {
    EnterManualMode();
    const parm& vfo = m_vfos.Active();
    std::uint32_t frequency = vfo.get(parm::kFrequency);
    if (const std::uint32_t step = vfo.get(parm::kStep); step != 0) {
        frequency = hb::radioview::ClampFrequency(hb::radioview::RoundToMultiple(frequency, step));
    }
    TuneFrequency(frequency, 0);
    FocusKeypad();
}

// Turning following on outside manual mode only saves the setting. FollowEngineState snaps to the
// band grid later, when the engine stops and the panel enters manual mode with this button
// checked.
void CRadioView::OnFrequencyFollowing() {
    if (!m_followButton.m_hWnd) {
        return;
    }
    const BOOL checked = !m_followButton.GetChecked();
    m_followButton.SetChecked(checked);
    if (checked && m_manualMode) {
        m_bandCache.clear();
        SnapToBandGrid();
    }
    SaveSetting("FrequencyFollowing", checked ? 1 : 0);
    FocusKeypad();
}

// The band choice starts from the current frequency, copied into kStart of a scratch record. The
// active VFO is retuned only when SelectBand returns 1.
void CRadioView::OnBandSelect() {
    EnterManualMode();
    parm choice = m_vfos.Active();
    choice.set(parm::kStart, choice.get(parm::kFrequency));
    if (CBandSelect::SelectBand(&choice) == 1) {
        TuneFrequency(choice.get(parm::kChosenFrequency), 1);
    }
    FocusKeypad();
}
