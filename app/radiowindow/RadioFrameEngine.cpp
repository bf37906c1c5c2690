// The radio window's way to its engine: whether the engine runs for the window, and one request
// to it.
#include "app/radiowindow/RadioFrame.h"
#include "platform/win/core/MessageBox.h"
#include "rig/Rig.h"

bool CRadioFrame::EngineReady() {
    if (m_rig && m_rig->IsEngineOpenFor(this)) {
        return true;
    }
    MessageBeep(MB_ICONASTERISK);
    return false;
}

void CRadioFrame::SendEngine(const EngineCommandRecord& record) {
    m_rig->EngineCommand(&record);
}
