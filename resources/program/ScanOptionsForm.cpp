// The scan options view's form. No window of this version opens the view, and the scan list's
// own columns hold what a scan would take from it, so the form only says so.
#include "platform/win/core/Window.h"
#include "resources/FormControls.h"
#include "resources/ResourceIds.h"
#include "resources/program/ProgramParts.h"

namespace hb::resources {

DialogTemplate ScanOptionsForm() {
    return Form(IDD_SCAN_OPT_VIEW, 150, 40, WS_CHILD | DS_SETFONT,
                {Caption("Scan options are set for each channel in the radio window's scan list.",
                         {7, 7, 136, 26})});
}

} // namespace hb::resources
