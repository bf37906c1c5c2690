/*
 * Base tone-panel rack: Create records the owner, creates the bar with the template id as its id
 * and starts a 100 ms timer whose ticks name a floating rack's frame after the tone reader;
 * statics take the segment foreground colour while Look() is set.
 */
#include "radioview/RadioRack.h"

#include "platform/afx/CDC.h"
#include "platform/tessary/model/Decoder.h"
#include "radioview/AppLook.h"
#include "rig/App.h"

IMPLEMENT_DYNAMIC(CRadioRack, CRack)

BEGIN_MESSAGE_MAP(CRadioRack, CRack)
ON_WM_TIMER()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

BOOL CRadioRack::Create(CWnd* parent, UINT templateId, UINT style) {
    owner = parent;
    if (!CRack::Create(parent, templateId, style, templateId)) {
        return FALSE;
    }
    SetTimer(kTimerId, kTimerMs, nullptr);
    return TRUE;
}

void CRadioRack::OnTimer(UINT_PTR nIDEvent) {
    CControlBar::OnTimer(nIDEvent);
    if (!IsFloating() || !toneReader) {
        return;
    }
    CWnd* frame = GetParent();
    // Only an empty caption is replaced, so a name set once stays.
    if (frame && frame->GetWindowTextLength() == 0) {
        frame->SetWindowText(toneReader->name());
    }
}

HBRUSH CRadioRack::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    const HBRUSH brush = CRack::OnCtlColor(pDC, pWnd, nCtlColor);
    if (nCtlColor == CTLCOLOR_STATIC) {
        if (Look()) {
            pDC->SetTextColor(App().Colors().segmentForeground);
        }
    }
    return brush;
}
