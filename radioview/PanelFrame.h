#pragma once
// What a front panel, its mini status window and the Multi-Radio view ask of the radio window they
// sit in. The radio window implements it; a panel finds it as its parent frame, the mini status
// window is given it. The window's rigs and state bytes are those of its device frame.
#include "platform/win/WinTypes.h"

#include <cstdint>

class CChannelRack;
class CDeviceFrame;
class CHistView;
class CRadioLog;
class CRadioView;
class CScanListView;
class CSearchSlaveView;
class CWnd;

class PanelFrame {
public:
    virtual ~PanelFrame() = default;

    // The frame's own window: the owner its rigs are claimed for and where its commands go.
    virtual CDeviceFrame* Window() = 0;
    virtual CRadioView* FrontPanel() const = 0;
    // 0 scan, 1 browse, 2 search.
    virtual std::uint8_t ViewType() const = 0;
    // The window is on its way out.
    virtual bool Closing() const = 0;
    virtual CChannelRack* TonePanel() const = 0;
    virtual CScanListView* ScanListView() const = 0;
    virtual CHistView* HistoryView() const = 0;
    virtual CSearchSlaveView* MultiRadioView() const = 0;
    virtual CRadioLog& ActivityLog() = 0;
    // The mini status window while it is shown, else null.
    virtual CWnd* MiniStatus() const = 0;
    // The mini status window tells its frame when it goes.
    virtual void MiniStatusClosed(CWnd* window) = 0;

    // Start (or resume) and pause the radio.
    virtual void OnRadioStart() = 0;
    virtual void OnRadioStop() = 0;
    // Shows the mini status window, or closes it when it is shown.
    virtual void OnMiniStatus() = 0;
    // The user chooses the scan list file.
    virtual void OnScanListFile() = 0;
    // An engine check is asked for; always 0.
    virtual LRESULT OnEngineCheck(WPARAM wParam, LPARAM lParam) = 0;
};

// The frame's window, or null without a frame.
inline CDeviceFrame* WindowOf(PanelFrame* frame) {
    return frame ? frame->Window() : nullptr;
}
