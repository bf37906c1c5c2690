#pragma once
// The running application as the core library gives it: settings, colours and fonts. There is one
// whenever a window is up.
#include "platform/tessary/app/ScanApp.h"

inline CScanApp& App() {
    return *CScanApp::GetScanApp();
}
