/*
 * Receiver panel whose only control of its own is the mode switch: position changes go through the
 * shared mode switch helper built over this file's mode list, and each shown record sets the
 * switch back before the active record is normalised.
 */
#include "radioview/models/R10View.h"

#include "platform/afx/Ddx.h"
#include "platform/instruments/EventIds.h"
#include "radioview/models/ModeSwitch.h"
#include "resources/ResourceIds.h"

namespace di = hb::instruments;

namespace {
constexpr std::uint8_t kModes[] = {0, 2, 1, 3, 4, 5};
constexpr hb::radioview::ModeSwitch kModeSwitch{kModes};
} // namespace

IMPLEMENT_DYNCREATE(CR10View, CRadioView)

BEGIN_MESSAGE_MAP(CR10View, CRadioView)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CR10View, CRadioView)
ON_EVENT(CR10View, IDC_MODE_SWITCH, di::switchSlider::kOnPositionChange, &CR10View::OnModeSwitch)
END_EVENTSINK_MAP()

CR10View::CR10View() : CRadioView(IDD_R10_VIEW) {}

void CR10View::DoDataExchange(CDataExchange* pDX) {
    CRadioView::DoDataExchange(pDX);
    DDX_ControlIfPresent(pDX, IDC_MODE_SWITCH, m_modeSwitch);
}

void CR10View::OnModeSwitch() {
    kModeSwitch.Choose(*this, m_modeSwitch);
}

void CR10View::UpdateControlsFromParm(const parm* rec, const CString* info) {
    CRadioView::UpdateControlsFromParm(rec, info);
    if (rec) {
        kModeSwitch.Show(m_modeSwitch, *rec);
    }
    // Runs even when rec is null, so the active record is normalised on every refresh, not only
    // when a record is shown.
    NormaliseParm(&hb::radioview::ActiveRecord(*this));
}
