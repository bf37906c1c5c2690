// The instruments' ranges and start values when the panel opens.
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Radio.h"
#include "radioview/RadioView.h"
#include "rig/App.h"
#include "rig/Rig.h"

#include <cmath>

namespace {

using hb::records::Descriptor;

// lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int Rounded(double value) {
    return static_cast<int>(std::lround(value));
}

// The knob put back on a stored value; a scale of 0 leaves it where it is.
void ShowValue(CiKnobX& knob, const Descriptor& d, int value) {
    // The stored value is mapped back to a knob position. For example, offset 10, scale 2 and
    // value 30 give position 10.
    if (knob.m_hWnd && d.scale != 0) {
        knob.SetPosition((value - d.offset) / d.scale);
    }
}

// Min is written before max.
void SetRange(CiKnobX& knob, double min, double max) {
    if (knob.m_hWnd) {
        knob.SetPositionMin(min);
        knob.SetPositionMax(max);
    }
}

} // namespace

// Does nothing without a radio. Ranges are set before any start value is written. Each start value
// comes from the profile section, falling back to the radio's defaults, and is sent to the rig as
// well as shown.
void CRadioView::SetupControls() {
    const Radio* radio = m_rig ? m_rig->m_radio : nullptr;
    if (!radio) {
        return;
    }
    const hb::records::Controls& c = radio->controls();
    const CString section = Section();
    if (m_volumeKnob.m_hWnd) {
        m_volumeKnob.SetUnitsText(" %");
    }
    SetupKnobRanges();
    if (m_sMeter.m_hWnd) {
        const Descriptor signal = radio->signalScale();
        m_sMeter.SetPositionMin(signal.min);
        m_sMeter.SetPositionMax(signal.max);
        m_sMeter.SetCaption("Signal");
    }
    if (m_volumeSetting.m_hWnd) {
        // The profile holds the raw volume. It goes through the descriptor for the knob but is
        // sent to the rig unchanged.
        const int volume = App().GetProfileIntA(section, "Volume", Rounded(c.volume.def));
        ShowValue(m_volumeSetting, c.volume, volume);
        const auto level = static_cast<std::uint32_t>(volume);
        m_rig->SetVolume(&level);
    }
    if (m_squelchKnob.m_hWnd) {
        // The squelch knob takes the stored number directly, and SquelchToDevice converts it for
        // the rig.
        const int squelch = App().GetProfileIntA(section, "Squelch", Rounded(c.squelch.def));
        m_squelchKnob.SetPosition(squelch);
        const std::uint32_t level = radio->SquelchToDevice(squelch);
        m_rig->SetSquelch(&level);
    }
    if (m_vscKnob.m_hWnd) {
        // The VSC knob position is not set here; only the rig receives the stored value, which
        // defaults to 0.
        m_rig->SetVsc(static_cast<std::uint32_t>(App().GetProfileIntA(section, "VSC", 0)));
    }
    parm& active = m_vfos.Active();
    const auto agcStart = [&](CiKnobX& knob, const Descriptor& d, LPCSTR name, auto field) {
        if (!knob.m_hWnd) {
            return;
        }
        // The default is def times scale. For example, def 0.5 and scale 20 give 10, which
        // ShowValue turns back into a position. The raw value is also written into the active VFO
        // as 16 bits.
        const int value = App().GetProfileIntA(section, name, Rounded(d.def * d.scale));
        ShowValue(knob, d, value);
        active.set(field, static_cast<std::uint16_t>(value));
    };
    agcStart(m_agcAttackKnob, c.agcAttack, "Attack", parm::kAgcAttack);
    agcStart(m_agcHangKnob, c.agcHang, "Hang", parm::kAgcHang);
    agcStart(m_agcDecayKnob, c.agcDecay, "Decay", parm::kAgcDecay);
    SetTuningStep(active.get(parm::kFrequency));
    // The panel opens in the live state, matching what PaintHold draws when not held.
    if (m_liveLed.m_hWnd) {
        m_liveLed.SetActive(TRUE);
    }
    if (m_holdLed.m_hWnd) {
        m_holdLed.SetActive(FALSE);
    }
    if (m_livePlayLamp.m_hWnd) {
        m_livePlayLamp.SetCaption("LIVE");
        m_livePlayLamp.SetCaptionColor(App().Color(kDisplayForeground));
        m_livePlayLamp.SetActiveColor(App().Color(kDisplayBackground));
    }
}

void CRadioView::SetupKnobRanges() {
    // Expects m_rig and its radio to be set; SetupControls checks this before calling.
    const Radio& radio = *m_rig->m_radio;
    const hb::records::Controls& c = radio.controls();
    const struct {
        CiKnobX& knob;
        const Descriptor& descriptor;
    } knobs[] = {
        {m_squelchKnob, c.squelch}, {m_volumeSetting, c.volume},
        {m_bfoKnob, c.bfo},         {m_gainKnob, c.gain},
        {m_filter2Knob, c.filter2}, {m_notchKnob, c.notch},
        {m_vscKnob, c.vsc},         {m_voiceInversionKnob, c.voiceInversion},
        {m_ifShiftKnob, c.ifShift}, {m_agcAttackKnob, c.agcAttack},
        {m_agcHangKnob, c.agcHang}, {m_agcDecayKnob, c.agcDecay},
    };
    for (const auto& [knob, d] : knobs) {
        SetRange(knob, d.min, d.max);
    }
    // The filter knob counts filter codes from 1.
    if (radio.filterCount() > 0) {
        // A radio with 4 filters gives the range 1..4. A count of 0 leaves the filter knob's range
        // untouched.
        SetRange(m_filterKnob, 1, static_cast<double>(radio.filterCount()));
    }
}
