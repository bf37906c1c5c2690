/*
 * OptoScan panel: OptoPanel without the full decoder, so only the PL and DPL lamps show a decoded
 * kind, and only the mode switch sends events.
 */
#include "radioview/models/OptoScanView.h"

#include "platform/instruments/EventIds.h"
#include "resources/ResourceIds.h"

namespace di = hb::instruments;

IMPLEMENT_DYNCREATE(COptoScanView, CRadioView)

BEGIN_MESSAGE_MAP(COptoScanView, CRadioView)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(COptoScanView, CRadioView)
ON_EVENT(COptoScanView, IDC_MODE_SWITCH, di::switchSlider::kOnPositionChange,
         &COptoScanView::OnModeSwitch)
END_EVENTSINK_MAP()

COptoScanView::COptoScanView() : OptoPanel(IDD_OPTOSCAN_VIEW, false) {}
