#pragma once
// The window that owns a logger's rig, as the logger sees it: the radio window, whose front panel
// mirrors the logger's displays. The radio window implements it.
#include "platform/records/Wlseg.h"

class CAudioLog;
class CRadioView;

class LoggerWindow {
public:
    virtual ~LoggerWindow() = default;

    // Null while the window has no front panel.
    virtual CRadioView* FrontPanel() const = 0;
    // A segment update of the logger reaches the front panel when it is about the logger's file.
    virtual void ForwardToView(CAudioLog* log, const char* file, const wlseg* segment) = 0;
};
