#pragma once
// A text of the program's own in the main window's message pane.
#include "platform/afx/CString.h"

class CWnd;

namespace hb::afx {

// Shows the text in the message pane of the frame `main`, where it stays until the next prompt
// rather than the next idle; false when the frame has no pane.
bool ShowUntilNextPrompt(CWnd* main, const CString& text);

} // namespace hb::afx
