/*
 * Shared panel of the Opto models: a three-position mode switch, a decoder display with a DTMF
 * line, and lamps for the ID kinds. On the full decoder there is also a switch that chooses the
 * squelch kind. UpdateStatusDisplay reads the current ID from the engine status, lights its kind's
 * lamp and shows its decoded value; outside manual mode it also moves the decoder switch.
 * UpdateControlsFromParm shows the record's mode, and in manual mode its squelch kind. Without the
 * full decoder, only the CTCSS and DCS kinds light a lamp.
 */
#include "radioview/models/OptoPanel.h"

#include "platform/afx/Ddx.h"
#include "platform/records/EngineStatus.h"
#include "radioview/models/DecoderDisplay.h"
#include "radioview/models/ModeSwitch.h"
#include "resources/ResourceIds.h"
#include "rig/Rig.h"

#include <algorithm>
#include <memory>

namespace hb::radioview {

namespace {
// Position 1 gives mode code 2 and position 2 gives code 1; position 0 gives 0.
constexpr std::uint8_t kModes[] = {0, 2, 1};
constexpr ModeSwitch kModeSwitch{kModes};

using hb::records::EngineStatus;
using hb::records::UserId;

// The switch position of a kind; a kind the switch lacks sits with its family.
long SwitchPositionOf(std::uint8_t kind) {
    // DCS takes the CTCSS position and EDACS-other takes the EDACS one. A kind missing from
    // kSwitchKinds gives -1, which callers read as leaving the switch where it is.
    if (kind == hb::records::kIdKindDcs) {
        kind = hb::records::kIdKindCtcss;
    } else if (kind == hb::records::kIdKindEdacsOther) {
        kind = hb::records::kIdKindEdacs;
    }
    const auto* found = std::ranges::find(OptoPanel::kSwitchKinds, kind);
    return found == std::end(OptoPanel::kSwitchKinds)
               ? -1
               : static_cast<long>(found - std::begin(OptoPanel::kSwitchKinds));
}
} // namespace

OptoPanel::OptoPanel(UINT form, bool fullDecoder) : CRadioView(form), m_fullDecoder(fullDecoder) {}

void OptoPanel::DoDataExchange(CDataExchange* pDX) {
    CRadioView::DoDataExchange(pDX);
    DDX_ControlIfPresent(pDX, IDC_MODE_SWITCH, m_modeSwitch);
    DDX_ControlIfPresent(pDX, IDC_DECODER_DISPLAY, m_decoderDisplay);
    DDX_ControlIfPresent(pDX, IDC_DECODER_TEXT, m_dtmfLabel);
    DDX_ControlIfPresent(pDX, IDC_KIND_PL, m_plLamp);
    DDX_ControlIfPresent(pDX, IDC_KIND_DPL, m_dplLamp);
    // Without the full decoder these controls are not bound here; later code touches each one only
    // when its m_hWnd is set.
    if (m_fullDecoder) {
        DDX_ControlIfPresent(pDX, IDC_DECODER_SWITCH, m_decoderSwitch);
        DDX_ControlIfPresent(pDX, IDC_KIND_LTR, m_ltrLamp);
        DDX_ControlIfPresent(pDX, IDC_KIND_M1, m_m1Lamp);
        DDX_ControlIfPresent(pDX, IDC_KIND_M2, m_m2Lamp);
        DDX_ControlIfPresent(pDX, IDC_KIND_ED, m_edLamp);
        DDX_ControlIfPresent(pDX, IDC_TRUNK_LAMP, m_trunkLamp);
        DDX_ControlIfPresent(pDX, IDC_ID_HOLD_LAMP, m_idHoldLamp);
    }
}

void OptoPanel::OnInitialUpdate() {
    CRadioView::OnInitialUpdate();
    // The decoder display and DTMF label are painted once the base has set up the view.
    PaintDecoderDisplay(*this, m_decoderDisplay, m_dtmfLabel);
}

void OptoPanel::OnModeSwitch() {
    kModeSwitch.Choose(*this, m_modeSwitch);
}

void OptoPanel::OnDecoderSwitch() {
    // The position is clamped to the index range of kSwitchKinds, and that entry becomes the
    // active VFO's squelch kind.
    const long last = static_cast<long>(std::size(kSwitchKinds)) - 1;
    const long position = std::clamp(m_decoderSwitch.GetPosition(), 0L, last);
    ActiveRecord(*this).set(parm::Channel::kSquelchKind,
                            kSwitchKinds[static_cast<std::size_t>(position)]);
}

void OptoPanel::AppendDtmf(const DtmfRecord* rec) {
    CRadioView::AppendDtmf(rec);
    ShowDtmfLine(*this, m_dtmfLabel, rec);
}

// Returns null for kinds with no lamp; UpdateStatusDisplay then clears the display just as it does
// for a kind it does not show.
CiLedRectangleX* OptoPanel::KindLamp(std::uint8_t kind) {
    switch (kind) {
    case hb::records::kIdKindMotorola:
        return &m_m1Lamp;
    case hb::records::kIdKindMotorolaTypeII:
        return &m_m2Lamp;
    case hb::records::kIdKindLtr:
        return &m_ltrLamp;
    case hb::records::kIdKindCtcss:
        return &m_plLamp;
    case hb::records::kIdKindDcs:
        return &m_dplLamp;
    case hb::records::kIdKindEdacs:
    case hb::records::kIdKindEdacsOther:
        return &m_edLamp;
    default:
        return nullptr;
    }
}

// Lights lit and darkens the other five kind lamps. A null argument darkens all six.
void OptoPanel::LightOnly(const CiLedRectangleX* lit) {
    for (CiLedRectangleX* lamp :
         {&m_plLamp, &m_dplLamp, &m_ltrLamp, &m_m1Lamp, &m_m2Lamp, &m_edLamp}) {
        if (lamp->m_hWnd) {
            lamp->SetActive(lamp == lit);
        }
    }
}

// The full decoder shows every kind; the short one shows only CTCSS and DCS.
bool OptoPanel::ShowsKind(std::uint8_t kind) const {
    if (m_fullDecoder) {
        return true;
    }
    return kind == hb::records::kIdKindCtcss || kind == hb::records::kIdKindDcs;
}

void OptoPanel::ClearDecoderDisplay() {
    if (m_decoderDisplay.m_hWnd) {
        // Cleared to value 0 at precision 0, with every kind lamp dark.
        m_decoderDisplay.SetPrecision(0);
        m_decoderDisplay.SetValue(0);
    }
    LightOnly(nullptr);
}

void OptoPanel::UpdateStatusDisplay(const BYTE* engineStatus, BYTE* deviceStatus, Object* channel,
                                    Object* user) {
    CRadioView::UpdateStatusDisplay(engineStatus, deviceStatus, channel, user);
    // With no engine status, or while m_hold is set, the display and lamps keep what they showed.
    if (!engineStatus || m_hold) {
        return;
    }
    const UserId id = RecordIn(engineStatus, EngineStatus::kCurrentId);
    const std::uint8_t kind = id.get(UserId::kKind);
    CiLedRectangleX* lamp = KindLamp(kind);
    if (!lamp || !ShowsKind(kind)) {
        ClearDecoderDisplay();
        return;
    }
    const DecodedValue decoded = DecodeId(id);
    if (m_decoderDisplay.m_hWnd) {
        m_decoderDisplay.SetPrecision(decoded.precision);
        // A decoded value not marked as shown displays as 0, at the decoded precision.
        m_decoderDisplay.SetValue(decoded.shown ? decoded.value : 0);
    }
    LightOnly(lamp);
    const long position = SwitchPositionOf(kind);
    // Outside manual mode the switch follows the decoder heard. A kind with no switch position
    // leaves the switch alone.
    if (m_decoderSwitch.m_hWnd && !IsManualMode() && position >= 0) {
        m_decoderSwitch.SetPosition(position);
    }
}

void OptoPanel::UpdateControlsFromParm(const parm* rec, const CString* info) {
    CRadioView::UpdateControlsFromParm(rec, info);
    if (rec && !m_fullDecoder) {
        kModeSwitch.Show(m_modeSwitch, *rec);
    }
    if (rec && m_fullDecoder && m_rig) {
        // The full decoder's panel follows the engine: without its status the switch stays.
        auto engine = std::make_unique<EngineStatus>();
        // Only when this call returns 0 do the mode switch and the ID-hold lamp change; any other
        // return leaves both as they were.
        if (m_rig->EngineStatus(engine->data()) == 0) {
            kModeSwitch.Show(m_modeSwitch, *rec);
            if (m_idHoldLamp.m_hWnd) {
                m_idHoldLamp.SetActive(engine->get(EngineStatus::kIdHold) != 0);
            }
        }
    }
    // Tuning by hand, the switch shows the decoder of the record shown, as scanning it shows the
    // decoder heard.
    const long position = rec ? SwitchPositionOf(rec->get(parm::Channel::kSquelchKind)) : -1;
    if (m_decoderSwitch.m_hWnd && IsManualMode() && position >= 0) {
        m_decoderSwitch.SetPosition(position);
    }
    // Runs whether or not rec is null.
    NormaliseParm(&ActiveRecord(*this));
}

void OptoPanel::ShowAudioState(CAudioLog* log) {
    CRadioView::ShowAudioState(log);
    // Repainted after the base has shown the audio state.
    PaintDecoderDisplay(*this, m_decoderDisplay, m_dtmfLabel);
}

} // namespace hb::radioview
