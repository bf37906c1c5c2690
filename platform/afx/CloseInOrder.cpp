/*
 * Cancels the modal dialogs and message boxes first, then posts WM_CLOSE to a live main window
 * through the outer loop rather than sending it.
 */
#include "platform/afx/CloseInOrder.h"

#include "platform/afx/CWinApp.h"
#include "platform/afx/CWnd.h"
#include "platform/afx/ModalScript.h"
#include "platform/win/core/Messages.h"
#include "platform/win/core/OuterLoop.h"

namespace hb::afx {

void CloseApplicationInOrder() {
    CancelModals();
    if (CWnd* main = AfxGetMainWnd(); main && ::IsWindow(main->m_hWnd)) {
        hb::win::PostToOuterLoop(main->m_hWnd, WM_CLOSE, 0, 0);
    }
}

} // namespace hb::afx
