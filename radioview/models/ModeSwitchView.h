#pragma once
// The front panel of the receivers whose only own control is the mode switch. Their panels differ
// only in the form and in the modes of the switch's positions, so each model is a row of one
// table and opens under the class name it has always had.
#include "platform/instruments/CiSwitchSliderX.h"
#include "radioview/RadioView.h"
#include "radioview/models/ModelPanelClasses.h"

class CModeSwitchView : public CRadioView {
public:
    CModeSwitchView(const hb::radioview::ModelPanelRow& row, CRuntimeClass* runtimeClass);

    CRuntimeClass* GetRuntimeClass() const override;
    void UpdateControlsFromParm(const parm* rec, const CString* info) override;

    CiSwitchSliderX m_modeSwitch;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnModeSwitch();

    DECLARE_EVENTSINK_MAP()

private:
    const hb::radioview::ModeSwitch& m_modes;
    CRuntimeClass* m_runtimeClass;
};
