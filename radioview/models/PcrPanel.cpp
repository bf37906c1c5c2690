/*
 * Front panel of the PCR1000 and PCR1500, each a row of kModels whose runtime class builds a
 * PcrPanel from that row's form and mode switch. Slide switches, toggle buttons and the DSP knob
 * write bytes of the active VFO. The tone display and spin pick a tone from kPcrTones by index,
 * with index 0 meaning no tone. UpdateControlsFromParm shows a record on every control, then
 * NormaliseParm fixes the filter by mode and enables the knobs. UpdateStatusDisplay lights the DSP
 * and tone lamps from the record the radio runs. The noise-reducer level is kept in the rig's
 * profile section.
 */
#include "radioview/models/PcrPanel.h"

#include "platform/afx/Ddx.h"
#include "platform/instruments/EventIds.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Radio.h"
#include "platform/win/core/Hooks.h"
#include "platform/win/core/MessageBox.h"
#include "radioview/models/DecoderDisplay.h"
#include "radioview/models/ModeSwitch.h"
#include "resources/ResourceIds.h"
#include "rig/Rig.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace hb::radioview {

namespace {
// Position n gives code kModes[n]. For example, position 3 gives 5, position 4 gives 3, and
// position 5 gives 4.
constexpr std::uint8_t kModes[] = {0, 2, 1, 5, 3, 4};
// The PCR1000's form also has the status lamp.
constexpr ModelPanelRow kModels[] = {
    {"CPCR1000View", IDD_PCR1000_VIEW, ModeSwitch{kModes}},
    {"CPCR1500View", IDD_PCR1500_VIEW, ModeSwitch{kModes}},
};
// Building this object at load registers one runtime class per row, two in all.
const ModelPanelClasses<PcrPanel, kModels> kModelClasses;
constexpr long kFilterPositions = 5;
constexpr double kNoiseReducerMax = 16;
constexpr auto kAgc = parm::kSwitch92;
constexpr auto kAttenuator = parm::kSwitch96;
constexpr auto kNoiseBlanker = parm::kVoiceInversionOn;
constexpr auto kToneKind = parm::Channel::kSquelchKind;
// CompareParm compares these bytes of two records, bytes 32 to 43.
constexpr std::size_t kToneBytesFrom = 32;
constexpr std::size_t kToneBytes = 12;

void Light(CiLedRectangleX& lamp, bool on) {
    if (lamp.m_hWnd) {
        lamp.SetActive(on);
    }
}
} // namespace

// The search starts at index 1, so entry 0 is never matched. Any value not in the table gives 0,
// the no-tone index.
int PcrToneIndex(std::uint32_t tenths) {
    const auto found = std::ranges::find(kPcrTones.begin() + 1, kPcrTones.end(), tenths);
    return found == kPcrTones.end() ? 0 : static_cast<int>(found - kPcrTones.begin());
}

// Steps one index in the sign of delta and wraps within 1..last, skipping 0. Up from last gives 1,
// down from 1 gives last, and a delta of 0 steps down.
int NextPcrTone(int index, int delta) {
    const int last = static_cast<int>(kPcrTones.size()) - 1;
    const int next = index + (delta > 0 ? 1 : -1);
    if (next > last) {
        return 1;
    }
    return next < 1 ? last : next;
}

BEGIN_MESSAGE_MAP(PcrPanel, CRadioView)
ON_BN_CLICKED(IDC_ATTENUATOR, &PcrPanel::OnAttenuator)
ON_BN_CLICKED(IDC_NOISE_BLANKER, &PcrPanel::OnNoiseBlanker)
ON_BN_CLICKED(IDC_AGC, &PcrPanel::OnAgc)
ON_BN_CLICKED(IDC_NOTCH, &PcrPanel::OnNotch)
ON_BN_CLICKED(IDC_DSP, &PcrPanel::OnDsp)
ON_BN_CLICKED(IDC_TONE_SQUELCH, &PcrPanel::OnToneSquelch)
ON_NOTIFY(UDN_DELTAPOS, IDC_TONE_SPIN, &PcrPanel::OnToneSpin)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(PcrPanel, CRadioView)
ON_EVENT(PcrPanel, IDC_MODE_SWITCH, hb::instruments::switchSlider::kOnPositionChange,
         &PcrPanel::OnModeSwitch)
ON_EVENT(PcrPanel, IDC_FILTER_SWITCH, hb::instruments::switchSlider::kOnPositionChange,
         &PcrPanel::OnFilterSwitch)
ON_EVENT(PcrPanel, IDC_DSP_KNOB, hb::instruments::knob::kOnPositionChangeUser,
         &PcrPanel::OnDspKnobChange)
ON_EVENT(PcrPanel, IDC_DSP_KNOB, hb::instruments::knob::kOnMouseUp, &PcrPanel::OnDspKnobChanged)
ON_EVENT(PcrPanel, IDC_DSP_KNOB, hb::instruments::knob::kOnDoubleClick, &PcrPanel::OnDspKnobReset)
END_EVENTSINK_MAP()

PcrPanel::PcrPanel(const ModelPanelRow& row, CRuntimeClass* runtimeClass)
    : CRadioView(row.form), m_modes(row.modes), m_runtimeClass(runtimeClass) {}

// Answers the row's class, so each panel reports its own model's name.
CRuntimeClass* PcrPanel::GetRuntimeClass() const {
    return m_runtimeClass;
}

void PcrPanel::DoDataExchange(CDataExchange* pDX) {
    CRadioView::DoDataExchange(pDX);
    DDX_ControlIfPresent(pDX, IDC_MODE_SWITCH, m_modeSwitch);
    DDX_ControlIfPresent(pDX, IDC_FILTER_SWITCH, m_filterSwitch);
    DDX_ControlIfPresent(pDX, IDC_DSP_KNOB, m_dspKnob);
    DDX_ControlIfPresent(pDX, IDC_DECODER_DISPLAY, m_toneDisplay);
    DDX_ControlIfPresent(pDX, IDC_ATTENUATOR, m_attenuatorButton);
    DDX_ControlIfPresent(pDX, IDC_NOISE_BLANKER, m_noiseBlankerButton);
    DDX_ControlIfPresent(pDX, IDC_AGC, m_agcButton);
    DDX_ControlIfPresent(pDX, IDC_DSP, m_dspButton);
    DDX_ControlIfPresent(pDX, IDC_NOTCH, m_notchButton);
    DDX_ControlIfPresent(pDX, IDC_TONE_SQUELCH, m_toneButton);
    DDX_ControlIfPresent(pDX, IDC_TONE_SPIN, m_toneSpin);
    DDX_ControlIfPresent(pDX, IDC_DSP_LAMP, m_dspLamp);
    DDX_ControlIfPresent(pDX, IDC_CENTER_LAMP, m_centerLamp);
    DDX_ControlIfPresent(pDX, IDC_TONE_LAMP, m_toneLamp);
    DDX_ControlIfPresent(pDX, IDC_DECODER_TEXT, m_dtmfLabel);
}

void PcrPanel::OnModeSwitch() {
    m_modes.Choose(*this, m_modeSwitch);
}

void PcrPanel::OnFilterSwitch() {
    // StorePosition clamps the position to the switch's count before storing it.
    StorePosition(*this, m_filterSwitch, parm::kFilter);
}

void PcrPanel::OnAttenuator() {
    // Each toggle button flips a 0/1 byte of the active VFO and checks itself to match.
    ToggleSwitch(*this, m_attenuatorButton, kAttenuator);
}

void PcrPanel::OnNoiseBlanker() {
    ToggleSwitch(*this, m_noiseBlankerButton, kNoiseBlanker);
}

void PcrPanel::OnAgc() {
    ToggleSwitch(*this, m_agcButton, kAgc);
}

void PcrPanel::OnNotch() {
    parm& record = ActiveRecord(*this);
    // Only a stored 1 counts as on, so any other value in this 16-bit field switches the notch on
    // with 1.
    const bool on = record.get(parm::kNotch) != 1;
    record.set(parm::kNotch, static_cast<std::int16_t>(on ? 1 : 0));
    if (m_notchButton.m_hWnd) {
        m_notchButton.SetChecked(on);
    }
}

void PcrPanel::OnDsp() {
    // With no DSP unit, a click beeps, shows IDS_NO_DSP and unchecks the button, and the record is
    // left unchanged.
    const bool fitted = m_rig && m_rig->m_radio && m_rig->m_radio->HasDspUnit();
    if (!fitted) {
        MessageBeep(MB_ICONEXCLAMATION);
        CString text;
        text.LoadString(IDS_NO_DSP);
        ::MessageBox(m_hWnd, text, "No DSP", MB_OK | MB_ICONEXCLAMATION);
        if (m_dspButton.m_hWnd) {
            m_dspButton.SetChecked(FALSE);
        }
        return;
    }
    parm& record = ActiveRecord(*this);
    const std::uint16_t flags = record.get(parm::kOptionFlags);
    // Only the DSP bit of the option flags flips, and the DSP knob is enabled or disabled with it.
    const bool on = (flags & parm::kOptionDsp) == 0;
    record.set(parm::kOptionFlags, static_cast<std::uint16_t>(flags ^ parm::kOptionDsp));
    if (m_dspButton.m_hWnd) {
        m_dspButton.SetChecked(on);
    }
    EnableDspKnob(on);
}

void PcrPanel::OnToneSquelch() {
    parm& record = ActiveRecord(*this);
    const bool on = record.get(kToneKind) != kToneSquelchKind;
    // Switching off uses index 0, so the record's tone becomes kPcrTones[0] and its kind 0.
    const int index = on ? ShownTone() : 0;
    // Tone squelch without a tone would squelch on 0 Hz: a tone is chosen first.
    if (on && index == 0) {
        MessageBeep(MB_ICONASTERISK);
        if (m_toneButton.m_hWnd) {
            m_toneButton.SetChecked(FALSE);
        }
        return;
    }
    record.set(parm::Channel::kTone, static_cast<std::uint32_t>(kPcrTones[index]));
    record.set(kToneKind, on ? kToneSquelchKind : std::uint8_t{0});
    if (m_toneButton.m_hWnd) {
        m_toneButton.SetChecked(on);
    }
}

void PcrPanel::OnToneSpin(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const auto* change = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    // Steps from the tone shown, not the record's, so the display can be spun with tone squelch
    // off.
    const int index = NextPcrTone(ShownTone(), change->iDelta);
    ShowTone(index);
    // With tone squelch on, the radio follows the tone shown.
    parm& record = ActiveRecord(*this);
    if (record.get(kToneKind) == kToneSquelchKind) {
        record.set(parm::Channel::kTone, static_cast<std::uint32_t>(kPcrTones[index]));
    }
}

void PcrPanel::OnDspKnobChange() {
    // Rounded and clamped to 0..65535 to fit the 16-bit field. SetupControls limits the knob
    // itself to 0..16.
    const long level = std::clamp(std::lround(m_dspKnob.GetPosition()), 0L, 0xFFFFL);
    ActiveRecord(*this).set(parm::kNoiseReducer, static_cast<std::uint16_t>(level));
}

// On mouse up the level is saved, and SetupControls reads it back when the panel next starts.
void PcrPanel::OnDspKnobChanged() {
    if (m_rig) {
        CScanApp::GetScanApp()->WriteProfileInt(
            m_rig->m_section, kNoiseReducerEntry,
            static_cast<int>(ActiveRecord(*this).get(parm::kNoiseReducer)));
    }
}

// A double-click zeroes the knob, the active VFO's level and the saved level together.
void PcrPanel::OnDspKnobReset() {
    m_dspKnob.SetPosition(0);
    ActiveRecord(*this).set(parm::kNoiseReducer, std::uint16_t{0});
    if (m_rig) {
        CScanApp::GetScanApp()->WriteProfileInt(m_rig->m_section, kNoiseReducerEntry, 0);
    }
}

void PcrPanel::ShowTone(int index) {
    if (m_toneDisplay.m_hWnd) {
        // The table holds tenths: an entry of 1000 shows as 100.0.
        m_toneDisplay.SetValue(kPcrTones[static_cast<std::size_t>(index)] / 10.0);
    }
}

// Reads the display back to tenths, so 100.0 gives 1000, then looks that up. No display, or a
// value off the table, gives index 0.
int PcrPanel::ShownTone() const {
    if (!m_toneDisplay.m_hWnd) {
        return 0;
    }
    return PcrToneIndex(static_cast<std::uint32_t>(std::lround(m_toneDisplay.GetValue() * 10)));
}

void PcrPanel::EnableDspKnob(bool on) {
    if (m_dspKnob.m_hWnd) {
        m_dspKnob.EnableWindow(on);
    }
}

void PcrPanel::AppendDtmf(const DtmfRecord* rec) {
    CRadioView::AppendDtmf(rec);
    ShowDtmfLine(*this, m_dtmfLabel, rec);
}

void PcrPanel::UpdateStatusDisplay(const BYTE* engineStatus, BYTE* deviceStatus, Object* channel,
                                   Object* user) {
    CRadioView::UpdateStatusDisplay(engineStatus, deviceStatus, channel, user);
    // Without device status the lamps keep their state.
    if (!deviceStatus) {
        return;
    }
    // The lamps show what the radio runs now, which may differ from the VFO being edited.
    const parm running = RecordIn(deviceStatus, hb::records::DeviceStatus::kCurrentParm);
    // The DSP lamp follows the running record's DSP bit, and the tone lamp its tone-squelch kind.
    Light(m_dspLamp, (running.get(parm::kOptionFlags) & parm::kOptionDsp) != 0);
    Light(m_toneLamp, running.get(kToneKind) == kToneSquelchKind);
}

void PcrPanel::UpdateControlsFromParm(const parm* rec, const CString* info) {
    CRadioView::UpdateControlsFromParm(rec, info);
    if (rec) {
        m_modes.Show(m_modeSwitch, *rec);
        ShowPosition(m_filterSwitch, *rec, parm::kFilter);
        ShowSwitch(m_attenuatorButton, *rec, kAttenuator);
        ShowSwitch(m_noiseBlankerButton, *rec, kNoiseBlanker);
        ShowSwitch(m_agcButton, *rec, kAgc);
        if (m_notchButton.m_hWnd) {
            // As in OnNotch, only a stored 1 checks the button.
            m_notchButton.SetChecked(rec->get(parm::kNotch) == 1);
        }
        if (m_dspButton.m_hWnd) {
            m_dspButton.SetChecked((rec->get(parm::kOptionFlags) & parm::kOptionDsp) != 0);
        }
        const bool toneOn = rec->get(kToneKind) == kToneSquelchKind;
        if (m_toneButton.m_hWnd) {
            m_toneButton.SetChecked(toneOn);
        }
        if (toneOn) {
            // The display moves only when tone squelch is on; otherwise it keeps the tone last
            // shown or spun to.
            ShowTone(PcrToneIndex(rec->tone()));
        }
        if (m_dspKnob.m_hWnd) {
            m_dspKnob.SetPosition(rec->get(parm::kNoiseReducer));
        }
    }
    // Runs whether or not rec is null.
    NormaliseParm(&ActiveRecord(*this));
}

void PcrPanel::NormaliseParm(parm* rec) {
    CRadioView::NormaliseParm(rec);
    if (!rec) {
        return;
    }
    const std::uint8_t mode = rec->get(parm::kMode);
    const std::uint8_t filter = rec->get(parm::kFilter);
    std::uint8_t normal = filter;
    // Modes 3..5 use the BFO and keep filter 3 or 4, with any other filter becoming 3. Other modes
    // zero the IF shift. Mode 0 turns filters 2 and 3 into 0, mode 1 turns 2 into 4, and mode 2
    // turns anything but 1 or 2 into 2. For example, mode 4 with filter 1 stores 3.
    const bool bfo = mode >= 3 && mode <= 5;
    if (bfo) {
        normal = filter == 3 || filter == 4 ? filter : 3;
    } else {
        rec->set(parm::kIfShift, std::int16_t{0});
        if (mode == 0 && (filter == 2 || filter == 3)) {
            normal = 0;
        } else if (mode == 1 && filter == 2) {
            normal = 4;
        } else if (mode == 2 && filter != 1 && filter != 2) {
            normal = 2;
        }
    }
    rec->set(parm::kFilter, normal);
    if (m_bfoKnob.m_hWnd) {
        // Mode 0 also returns the BFO knob to 0.
        if (mode == 0) {
            m_bfoKnob.SetPosition(0);
        }
        m_bfoKnob.EnableWindow(bfo);
    }
    // The DSP knob follows the record's DSP bit.
    EnableDspKnob((rec->get(parm::kOptionFlags) & parm::kOptionDsp) != 0);
}

void PcrPanel::SetupControls() {
    if (m_modeSwitch.m_hWnd) {
        m_modeSwitch.SetPositionCount(m_modes.PositionCount());
    }
    if (m_filterSwitch.m_hWnd) {
        m_filterSwitch.SetPositionCount(kFilterPositions);
    }
    if (m_dspKnob.m_hWnd) {
        m_dspKnob.SetPositionMin(0);
        m_dspKnob.SetPositionMax(kNoiseReducerMax);
        // Read from the rig's section, 0 without a rig or without the entry. It is then clamped to
        // the knob's 0..16 range.
        const int level =
            m_rig ? CScanApp::GetScanApp()->GetProfileIntA(m_rig->m_section, kNoiseReducerEntry, 0)
                  : 0;
        const int start = std::clamp(level, 0, static_cast<int>(kNoiseReducerMax));
        m_dspKnob.SetPosition(start);
        // The saved level is the radio's: the records take it too, so that the knob keeps it when
        // it next shows a record and the radio runs at the level the knob shows.
        for (parm& record : m_vfos.Records()) {
            record.set(parm::kNoiseReducer, static_cast<std::uint16_t>(start));
        }
    }
    if (m_toneSpin.m_hWnd) {
        // The spin covers indices 1 to last, never 0, matching the range NextPcrTone steps over.
        m_toneSpin.SetRange(1, static_cast<short>(kPcrTones.size() - 1));
    }
    // The display starts at index 0, so a tone must be spun to before OnToneSquelch lets tone
    // squelch go on.
    ShowTone(0);
    CRadioView::SetupControls();
}

// Answers in this order: any difference in bytes 32..43 gives kToneChanged; otherwise a changed
// DSP bit gives kDspChanged; otherwise the base's code.
ParmChangeCode PcrPanel::CompareParm(const parm& a, const parm& b) {
    // The base marks a new frequency even when the tone or DSP answers first.
    const ParmChangeCode code = CRadioView::CompareParm(a, b);
    if (std::memcmp(a.data() + kToneBytesFrom, b.data() + kToneBytesFrom, kToneBytes) != 0) {
        return kToneChanged;
    }
    if (((a.get(parm::kOptionFlags) ^ b.get(parm::kOptionFlags)) & parm::kOptionDsp) != 0) {
        return kDspChanged;
    }
    return code;
}

void PcrPanel::ShowAudioState(CAudioLog* log) {
    CRadioView::ShowAudioState(log);
    // Repainted after the base has shown the audio state.
    PaintDecoderDisplay(*this, m_toneDisplay, m_dtmfLabel);
}

} // namespace hb::radioview
