#include "platform/afx/MessagePane.h"

#include "platform/afx/CFrameWnd.h"

namespace hb::afx {

bool ShowUntilNextPrompt(CWnd* main, const CString& text) {
    auto* frame = dynamic_cast<CFrameWnd*>(main);
    CWnd* bar = frame ? frame->GetMessageBar() : nullptr;
    if (!bar) {
        return false;
    }
    // The pane takes its idle text first, so that idle time leaves ours in place.
    frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
    bar->SetWindowText(text);
    return true;
}

} // namespace hb::afx
