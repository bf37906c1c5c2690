// The tuning step: its entry box and spin, shown in Hz or kHz and kept in the radio's section.
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Format.h"
#include "platform/tessary/model/Radio.h"
#include "platform/win/controls/CommonControls.h"
#include "radioview/RadioView.h"
#include "rig/Rig.h"

namespace {

// Longer entries are cut before they are read.
constexpr int kLongestStepEntry = 20;

} // namespace

// Writes only while a rig is attached, into this radio's own profile section from Section(); with
// no rig the value is dropped.
void CRadioView::SaveSetting(LPCSTR entry, int value) {
    if (m_rig) {
        CScanApp::GetScanApp()->WriteProfileInt(Section(), entry, value);
    }
}

void CRadioView::FocusKeypad() {
    if (m_keypadEntry.m_hWnd) {
        m_keypadEntry.SetFocus();
    }
}

// The order matters: the active VFO takes the step first, the entry box is then rewritten from it,
// and the value is kept in the profile as "TuningStep".
void CRadioView::SaveStep(UINT step) {
    m_vfos.Active().set(parm::kStep, step);
    ShowStep(step);
    SaveSetting("TuningStep", static_cast<int>(step));
}

// Whole kHz, tenths and hundredths of a kHz show in kHz, anything else in Hz: 25000 gives "25
// kHz", 12500 gives "12.5 kHz", 1250 gives "1.25 kHz", 1001 gives "1001 Hz", 800 gives "800 Hz".
void CRadioView::ShowStep(UINT step) {
    if (!m_stepEntry.m_hWnd) {
        return;
    }
    CString text;
    const UINT rest = step % 1000;
    if (step < 1000) {
        text.Format("%u Hz", step);
    } else if (rest == 0) {
        text.Format("%u kHz", step / 1000);
    } else if (step % 100 == 0) {
        text.Format("%u.%u kHz", step / 1000, rest / 100);
    } else if (step % 10 != 0) {
        text.Format("%u Hz", step);
    } else {
        text.Format("%u.%02u kHz", step / 1000, rest / 10);
    }
    m_stepEntry.SetWindowText(text);
}

// Reads at most kLongestStepEntry characters; when convert_frequency returns nonzero, or the box
// does not exist, the current step is kept.
UINT CRadioView::ParseStepEntry(UINT current) {
    if (!m_stepEntry.m_hWnd) {
        return current;
    }
    CString text;
    m_stepEntry.GetWindowText(text);
    const CString entry = text.Left(kLongestStepEntry);
    std::uint32_t step = current;
    return convert_frequency(entry, &step, 'H') == 0 ? step : current;
}

void CRadioView::OnStepEntryKillFocus() {
    SaveStep(ParseStepEntry(m_vfos.Active().get(parm::kStep)));
}

// The typed entry is taken first, so a spin click right after typing steps from the typed value; a
// zero or positive delta steps up, a negative one down.
void CRadioView::OnStepSpin(NMHDR* pNMHDR, LRESULT* pResult) {
    const auto* change = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    parm& vfo = m_vfos.Active();
    vfo.set(parm::kStep, ParseStepEntry(vfo.get(parm::kStep)));
    if (const Radio* radio = TheRadio()) {
        radio->StepRecord(vfo, change->iDelta < 0 ? -1 : 1);
    }
    SaveStep(vfo.get(parm::kStep));
    *pResult = 0;
}
