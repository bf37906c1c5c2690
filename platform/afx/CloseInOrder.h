#pragma once
// Closing the program on a request from outside (a signal), the way the user closes it.

namespace hb::afx {

// The modal dialogs and message boxes up now end as if cancelled (and dialogs shown from now on
// end so at once), and the main window is closed the way the user closes it, but only once the
// modals and the code that opened them have returned, never inside their loops.
void CloseApplicationInOrder();

} // namespace hb::afx
