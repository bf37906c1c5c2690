#pragma once
// What a rig asks of and tells the audio logger linked to it. The logger windows above the rig
// implement it beside their CAudioLog; the rig finds it on the logger it was given.

#include "platform/records/Dal.h"
#include "platform/win/WinTypes.h"

class CRig;

class CRigAudioLogger {
public:
    // 1 while idle, else the activity of the segment in progress.
    virtual BYTE GetChannelState() const = 0;
    // The channel context while only the device is open; nulls when neither is open.
    virtual void OnDeviceStatus(CRig* rig, const dal* channel, const BYTE* status,
                                BYTE activity) = 0;
    // The channel context while the radio runs under the engine.
    virtual void OnEngineStatus(CRig* rig, const dal* channel, const BYTE* status,
                                BYTE activity) = 0;

protected:
    ~CRigAudioLogger() = default;
};
