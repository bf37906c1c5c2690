/*
 * Builds the R10, R20 and R75 panels from one table. Each row names a class, a form and a mode
 * switch, and the registered class of that name makes a CModeSwitchView from its row. The panel
 * binds the mode switch if the form has it and hands clicks to the row's ModeSwitch. After the
 * base has shown a record, the panel shows the record's mode and then normalises the active VFO.
 */
#include "radioview/models/ModeSwitchView.h"

#include "platform/afx/Ddx.h"
#include "platform/instruments/EventIds.h"
#include "resources/ResourceIds.h"

namespace {

// Position n gives code kR10Modes[n]. So position 1 gives code 2, position 2 gives code 1, and
// every other position gives its own number.
constexpr std::uint8_t kR10Modes[] = {0, 2, 1, 3, 4, 5};

// The R20 and R75 keep the R7100's and R8500's forms with the R10's mode switch.
constexpr hb::radioview::ModelPanelRow kModels[] = {
    {"CR10View", IDD_R10_VIEW, hb::radioview::ModeSwitch{kR10Modes}},
    {"CR20View", IDD_R20_VIEW, hb::radioview::ModeSwitch{kR10Modes}},
    {"CR75View", IDD_R75_VIEW, hb::radioview::ModeSwitch{kR10Modes}},
};

// Building this object at load registers one runtime class per row of kModels, three in all.
const hb::radioview::ModelPanelClasses<CModeSwitchView, kModels> kModelClasses;

} // namespace

BEGIN_EVENTSINK_MAP(CModeSwitchView, CRadioView)
ON_EVENT(CModeSwitchView, IDC_MODE_SWITCH, hb::instruments::switchSlider::kOnPositionChange,
         &CModeSwitchView::OnModeSwitch)
END_EVENTSINK_MAP()

CModeSwitchView::CModeSwitchView(const hb::radioview::ModelPanelRow& row,
                                 CRuntimeClass* runtimeClass)
    : CRadioView(row.form), m_modes(row.modes), m_runtimeClass(runtimeClass) {}

// Answers the row's class, so each panel reports its own model's class name rather than one shared
// class.
CRuntimeClass* CModeSwitchView::GetRuntimeClass() const {
    return m_runtimeClass;
}

void CModeSwitchView::DoDataExchange(CDataExchange* pDX) {
    CRadioView::DoDataExchange(pDX);
    DDX_ControlIfPresent(pDX, IDC_MODE_SWITCH, m_modeSwitch);
}

void CModeSwitchView::OnModeSwitch() {
    m_modes.Choose(*this, m_modeSwitch);
}

void CModeSwitchView::UpdateControlsFromParm(const parm* rec, const CString* info) {
    CRadioView::UpdateControlsFromParm(rec, info);
    if (rec) {
        m_modes.Show(m_modeSwitch, *rec);
    }
    // Runs whether or not rec is null, so the active VFO is normalised even when no record is
    // shown.
    NormaliseParm(&hb::radioview::ActiveRecord(*this));
}
