/*
 * Receiver panel with a ten-position mode switch, a four-position attenuator, noise blanker and
 * AGC buttons, and an audio peak filter whose button and knob share one record field. Control
 * events write the active record; UpdateControlsFromParm copies a shown record back onto the
 * controls and then normalises the active record, which clears switches the chosen mode does not
 * keep and enables the BFO knob only for the modes that keep them.
 */
#include "radioview/models/R8500View.h"

#include "platform/afx/Ddx.h"
#include "platform/instruments/EventIds.h"
#include "radioview/models/ModeSwitch.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <cmath>

namespace di = hb::instruments;

namespace {
constexpr std::uint8_t kModes[] = {0, 11, 2, 1, 12, 14, 5, 15, 3, 4};
constexpr hb::radioview::ModeSwitch kModeSwitch{kModes};
// Attenuator steps 0 to 3, used both to size the switch and to clamp its position.
constexpr long kAttenuatorPositions = 4;
// The audio peak filter's level.
constexpr auto kApfLevel = parm::kControlWord72;
constexpr auto kAgc = parm::kSwitch92;
constexpr auto kNoiseBlanker = parm::kVoiceInversionOn;
constexpr auto kAttenuator = parm::kSwitch96;
} // namespace

IMPLEMENT_DYNCREATE(CR8500View, CRadioView)

BEGIN_MESSAGE_MAP(CR8500View, CRadioView)
ON_BN_CLICKED(IDC_APF, &CR8500View::OnApf)
ON_BN_CLICKED(IDC_NOISE_BLANKER, &CR8500View::OnNoiseBlanker)
ON_BN_CLICKED(IDC_AGC, &CR8500View::OnAgc)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CR8500View, CRadioView)
ON_EVENT(CR8500View, IDC_MODE_SWITCH, di::switchSlider::kOnPositionChange,
         &CR8500View::OnModeSwitch)
ON_EVENT(CR8500View, IDC_ATTENUATOR_SWITCH, di::switchSlider::kOnPositionChange,
         &CR8500View::OnAttenuator)
ON_EVENT(CR8500View, IDC_APF_KNOB, di::knob::kOnPositionChangeUser, &CR8500View::OnApfKnobChange)
ON_EVENT(CR8500View, IDC_APF_KNOB, di::knob::kOnDoubleClick, &CR8500View::OnApfKnobReset)
END_EVENTSINK_MAP()

CR8500View::CR8500View() : CRadioView(IDD_R8500_VIEW) {}

void CR8500View::DoDataExchange(CDataExchange* pDX) {
    CRadioView::DoDataExchange(pDX);
    DDX_ControlIfPresent(pDX, IDC_MODE_SWITCH, m_modeSwitch);
    DDX_ControlIfPresent(pDX, IDC_ATTENUATOR_SWITCH, m_attenuatorSwitch);
    DDX_ControlIfPresent(pDX, IDC_APF_KNOB, m_apfKnob);
    DDX_ControlIfPresent(pDX, IDC_APF, m_apfButton);
    DDX_ControlIfPresent(pDX, IDC_NOISE_BLANKER, m_noiseBlankerButton);
    DDX_ControlIfPresent(pDX, IDC_AGC, m_agcButton);
}

void CR8500View::OnModeSwitch() {
    kModeSwitch.Choose(*this, m_modeSwitch);
}

void CR8500View::OnAttenuator() {
    // The position is clamped to the switch's range before narrowing to a byte: for example 5
    // stores 3 and -1 stores 0.
    const long position =
        std::clamp(m_attenuatorSwitch.GetPosition(), 0L, kAttenuatorPositions - 1);
    hb::radioview::ActiveRecord(*this).set(kAttenuator, static_cast<std::uint8_t>(position));
}

void CR8500View::OnApf() {
    parm& record = hb::radioview::ActiveRecord(*this);
    // The button has not toggled yet, so the new state is the opposite of its check. The level
    // doubles as the on state: off stores 0, on stores the knob's rounded position (127.6 gives
    // 128), clamped to the field's 16-bit range.
    const bool on = !m_apfButton.GetChecked();
    const long level = on && m_apfKnob.m_hWnd ? std::lround(m_apfKnob.GetPosition()) : 0;
    record.set(kApfLevel, static_cast<std::uint16_t>(std::clamp(level, 0L, 0xFFFFL)));
    m_apfButton.SetChecked(on);
    EnableApfKnob(on);
}

void CR8500View::OnNoiseBlanker() {
    hb::radioview::ToggleSwitch(*this, m_noiseBlankerButton, kNoiseBlanker);
}

void CR8500View::OnAgc() {
    hb::radioview::ToggleSwitch(*this, m_agcButton, kAgc);
}

// Knob moves are stored only while the filter button is checked, so a turn while it is off leaves
// the stored 0 in place.
void CR8500View::OnApfKnobChange() {
    if (m_apfButton.m_hWnd && m_apfButton.GetChecked()) {
        const long level = std::clamp(std::lround(m_apfKnob.GetPosition()), 0L, 0xFFFFL);
        hb::radioview::ActiveRecord(*this).set(kApfLevel, static_cast<std::uint16_t>(level));
    }
}

// A double click zeroes both the knob and the stored level; the next refresh then disables the
// knob because the level is 0.
void CR8500View::OnApfKnobReset() {
    m_apfKnob.SetPosition(0);
    hb::radioview::ActiveRecord(*this).set(kApfLevel, std::uint16_t{0});
}

void CR8500View::EnableApfKnob(bool on) {
    if (m_apfKnob.m_hWnd) {
        m_apfKnob.EnableWindow(on);
    }
}

void CR8500View::UpdateControlsFromParm(const parm* rec, const CString* info) {
    CRadioView::UpdateControlsFromParm(rec, info);
    if (rec) {
        kModeSwitch.Show(m_modeSwitch, *rec);
        hb::radioview::ShowPosition(m_attenuatorSwitch, *rec, kAttenuator);
        hb::radioview::ShowSwitch(m_noiseBlankerButton, *rec, kNoiseBlanker);
        hb::radioview::ShowSwitch(m_agcButton, *rec, kAgc);
        hb::radioview::ShowSwitch(m_apfButton, *rec, kApfLevel);
        const std::uint16_t level = rec->get(kApfLevel);
        // A zero level leaves the knob where it was, so turning the filter back on reads that last
        // position as its level.
        if (level != 0 && m_apfKnob.m_hWnd) {
            m_apfKnob.SetPosition(level);
        }
        EnableApfKnob(level != 0);
    }
    NormaliseParm(&hb::radioview::ActiveRecord(*this));
}

void CR8500View::NormaliseParm(parm* rec) {
    CRadioView::NormaliseParm(rec);
    if (!rec) {
        return;
    }
    const std::uint8_t mode = rec->get(parm::kMode);
    // Modes 3, 4, 5 and 15 keep the IF shift, AGC and noise blanker; modes 12 and 14 lose only the
    // IF shift; every other mode loses all three.
    const bool keepsSwitches = mode == 3 || mode == 4 || mode == 5 || mode == 15;
    if (!keepsSwitches) {
        rec->set(parm::kIfShift, std::int16_t{0});
        if (mode != 12 && mode != 14) {
            rec->set(kAgc, std::uint8_t{0});
            rec->set(kNoiseBlanker, std::uint8_t{0});
        }
    }
    if (m_bfoKnob.m_hWnd) {
        m_bfoKnob.EnableWindow(keepsSwitches);
    }
}

void CR8500View::SetupControls() {
    if (m_modeSwitch.m_hWnd) {
        m_modeSwitch.SetPositionCount(static_cast<long>(std::size(kModes)));
    }
    if (m_attenuatorSwitch.m_hWnd) {
        m_attenuatorSwitch.SetPositionCount(kAttenuatorPositions);
    }
    if (m_apfKnob.m_hWnd) {
        m_apfKnob.SetPositionMin(0);
        m_apfKnob.SetPositionMax(255);
    }
    CRadioView::SetupControls();
}
