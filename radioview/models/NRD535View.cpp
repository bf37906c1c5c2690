/*
 * Front panel of the NRD535. Six slide switches (mode, AGC, attenuator, aux, noise blanker and
 * filter) each write one byte of the active VFO, and UpdateControlsFromParm puts those bytes back
 * on the switches. The filter-2 knob sets the bandwidth, scaled by the radio's filter-2 scale, has
 * the radio check the record, and saves the bandwidth to the rig's profile section. NormaliseParm
 * sets filter, BFO and IF shift by mode and enables the BFO and filter-2 knobs to match. It runs
 * after every shown record and every filter change.
 */
#include "radioview/models/NRD535View.h"

#include "platform/afx/Ddx.h"
#include "platform/instruments/EventIds.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Radio.h"
#include "radioview/models/ModeSwitch.h"
#include "resources/ResourceIds.h"
#include "rig/Rig.h"

#include <cmath>

namespace di = hb::instruments;

namespace {
// Position n gives mode code kModes[n]. Back the other way, a record in mode 6 shows at position 0
// and one in mode 0 shows at position 5.
constexpr std::uint8_t kModes[] = {6, 5, 3, 4, 1, 0, 7, 8, 9};
constexpr hb::radioview::ModeSwitch kModeSwitch{kModes};
// Record fields that hold the AGC, attenuator, aux and noise blanker switch positions on this
// panel.
constexpr auto kAgc = parm::kSwitch92;
constexpr auto kAttenuator = parm::kSwitch96;
constexpr auto kAux = parm::kVoiceInversionOn;
constexpr auto kNoiseBlanker = parm::kSwitch95;
} // namespace

IMPLEMENT_DYNCREATE(CNRD535View, CRadioView)

BEGIN_MESSAGE_MAP(CNRD535View, CRadioView)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CNRD535View, CRadioView)
ON_EVENT(CNRD535View, IDC_MODE_SWITCH, di::switchSlider::kOnPositionChange,
         &CNRD535View::OnModeSwitch)
ON_EVENT(CNRD535View, IDC_AGC, di::switchSlider::kOnPositionChange, &CNRD535View::OnAgc)
ON_EVENT(CNRD535View, IDC_ATTENUATOR, di::switchSlider::kOnPositionChange,
         &CNRD535View::OnAttenuator)
ON_EVENT(CNRD535View, IDC_AUX_SWITCH, di::switchSlider::kOnPositionChange, &CNRD535View::OnAux)
ON_EVENT(CNRD535View, IDC_NB_SWITCH, di::switchSlider::kOnPositionChange,
         &CNRD535View::OnNoiseBlanker)
ON_EVENT(CNRD535View, IDC_FILTER_SWITCH, di::switchSlider::kOnPositionChange,
         &CNRD535View::OnFilter)
END_EVENTSINK_MAP()

CNRD535View::CNRD535View() : CRadioView(IDD_NRD535_VIEW) {}

void CNRD535View::DoDataExchange(CDataExchange* pDX) {
    CRadioView::DoDataExchange(pDX);
    DDX_ControlIfPresent(pDX, IDC_MODE_SWITCH, m_modeSwitch);
    DDX_ControlIfPresent(pDX, IDC_AGC, m_agcSwitch);
    DDX_ControlIfPresent(pDX, IDC_ATTENUATOR, m_attenuatorSwitch);
    DDX_ControlIfPresent(pDX, IDC_AUX_SWITCH, m_auxSwitch);
    DDX_ControlIfPresent(pDX, IDC_NB_SWITCH, m_noiseBlankerSwitch);
    DDX_ControlIfPresent(pDX, IDC_FILTER_SWITCH, m_filterSwitch);
}

void CNRD535View::OnModeSwitch() {
    kModeSwitch.Choose(*this, m_modeSwitch);
}
void CNRD535View::OnAgc() {
    // StorePosition clamps the position to 0..count-1 before storing it as a byte.
    hb::radioview::StorePosition(*this, m_agcSwitch, kAgc);
}
void CNRD535View::OnAttenuator() {
    hb::radioview::StorePosition(*this, m_attenuatorSwitch, kAttenuator);
}
void CNRD535View::OnAux() {
    hb::radioview::StorePosition(*this, m_auxSwitch, kAux);
}
void CNRD535View::OnNoiseBlanker() {
    hb::radioview::StorePosition(*this, m_noiseBlankerSwitch, kNoiseBlanker);
}

void CNRD535View::OnFilter() {
    hb::radioview::StorePosition(*this, m_filterSwitch, parm::kFilter);
    // Normalised at once, so choosing another filter in mode 0 leaves the record's filter at 2.
    NormaliseParm(&hb::radioview::ActiveRecord(*this));
}

// Sets the knob to its own position, then applies it and saves it. The active VFO's bandwidth and
// the profile value both end up following the knob.
void CNRD535View::ResetFilter2() {
    if (m_filter2Knob.m_hWnd) {
        m_filter2Knob.SetPosition(m_filter2Knob.GetPosition());
    }
    ApplyFilter2();
    SaveFilter2();
}

void CNRD535View::ApplyFilter2() {
    // Without the knob, a rig or its radio there is no scale, so the record keeps its bandwidth.
    if (!m_filter2Knob.m_hWnd || !m_rig || !m_rig->m_radio) {
        return;
    }
    const Radio& radio = *m_rig->m_radio;
    parm& record = hb::radioview::ActiveRecord(*this);
    // For example, position 12 with a scale of 500 gives 6000 Hz. A negative product stores 0, and
    // the result is rounded to whole hertz.
    const double hz = m_filter2Knob.GetPosition() * radio.controls().filter2.scale;
    record.set(parm::kBandwidth, static_cast<std::uint32_t>(std::lround(std::max(hz, 0.0))));
    radio.CheckRecord(record);
}

void CNRD535View::SaveFilter2() {
    // Stored under the rig's section as "Filter". When called from ResetFilter2, this is the
    // bandwidth ApplyFilter2 has just set.
    if (m_rig) {
        CScanApp::GetScanApp()->WriteProfileInt(
            m_rig->m_section, "Filter",
            static_cast<int>(hb::radioview::ActiveRecord(*this).get(parm::kBandwidth)));
    }
}

void CNRD535View::UpdateControlsFromParm(const parm* rec, const CString* info) {
    CRadioView::UpdateControlsFromParm(rec, info);
    if (rec) {
        kModeSwitch.Show(m_modeSwitch, *rec);
        hb::radioview::ShowPosition(m_agcSwitch, *rec, kAgc);
        hb::radioview::ShowPosition(m_attenuatorSwitch, *rec, kAttenuator);
        hb::radioview::ShowPosition(m_auxSwitch, *rec, kAux);
        hb::radioview::ShowPosition(m_noiseBlankerSwitch, *rec, kNoiseBlanker);
        hb::radioview::ShowPosition(m_filterSwitch, *rec, parm::kFilter);
    }
    // Runs even when rec is null, so the active VFO always ends up normalised.
    NormaliseParm(&hb::radioview::ActiveRecord(*this));
}

void CNRD535View::NormaliseParm(parm* rec) {
    CRadioView::NormaliseParm(rec);
    if (!rec) {
        return;
    }
    const std::uint8_t mode = rec->get(parm::kMode);
    bool bfo = true;
    bool filter2 = true;
    // Mode 0 forces filter 2, zeroes BFO and IF shift, and disables both knobs. Mode 5 keeps its
    // BFO and both knobs. Any other mode loses only the BFO and its knob.
    if (mode == 0) {
        rec->set(parm::kFilter, std::uint8_t{2});
        rec->set(parm::kBfo, std::int16_t{0});
        rec->set(parm::kIfShift, std::int16_t{0});
        bfo = false;
        filter2 = false;
    } else if (mode != 5) {
        rec->set(parm::kBfo, std::int16_t{0});
        bfo = false;
    }
    // Each knob is enabled or disabled only if its window exists.
    if (m_bfoKnob.m_hWnd) {
        m_bfoKnob.EnableWindow(bfo);
    }
    if (m_filter2Knob.m_hWnd) {
        m_filter2Knob.EnableWindow(filter2);
    }
}

void CNRD535View::SetupControls() {
    if (m_modeSwitch.m_hWnd) {
        // Set before the base setup, so the switch has one position per code in kModes, nine in
        // all.
        m_modeSwitch.SetPositionCount(static_cast<long>(std::size(kModes)));
    }
    CRadioView::SetupControls();
}
