/*
 * OptoCom panel: OptoPanel with the full decoder. The decoder switch and the LTR, M1, M2, ED,
 * trunk and ID-hold lamps are bound, and the decoder switch's changes set the squelch kind.
 */
#include "radioview/models/OptoComView.h"

#include "platform/instruments/EventIds.h"
#include "resources/ResourceIds.h"

namespace di = hb::instruments;

IMPLEMENT_DYNCREATE(COptoComView, CRadioView)

BEGIN_MESSAGE_MAP(COptoComView, CRadioView)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(COptoComView, CRadioView)
ON_EVENT(COptoComView, IDC_MODE_SWITCH, di::switchSlider::kOnPositionChange,
         &COptoComView::OnModeSwitch)
ON_EVENT(COptoComView, IDC_DECODER_SWITCH, di::switchSlider::kOnPositionChange,
         &COptoComView::OnDecoderSwitch)
END_EVENTSINK_MAP()

COptoComView::COptoComView() : OptoPanel(IDD_OPTOCOM_VIEW, true) {}
