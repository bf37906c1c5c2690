/*
 * Shared helpers that map a CAudioLog's mode, state and stop reason onto front-panel instruments:
 * the state lamp, a stop message, the mode switch and the date displays, plus seeking by
 * percentage and holding playback during a slider drag. Each function reads or changes the log it
 * is given and keeps no state of its own. HoldPlayback sets the held play state that
 * ReleasePlayback turns back into playing, and ShowSegmentDate leaves the displays alone while
 * that state is set.
 */
#include "audio/LoggerControls.h"

#include "audio/AudioRackRules.h"
#include "platform/tessary/model/TimeFunctions.h"
#include "platform/win/core/Hooks.h"
#include "platform/win/core/MessageBox.h"
#include "platform/win/mm/Wave.h"

#include <cstring>
#include <ctime>

namespace hb::audio {

namespace {

// Recording mode with no input available. The lamp and the stop message both check this first,
// ahead of any state or stop reason.
bool WantsInput(const CAudioLog& log) {
    return log.m_mode == CAudioLog::kModeRecord && log.InputMissing();
}

} // namespace

void ShowStateLamp(CiLedRectangleX& lamp, const CAudioLog& log) {
    const LampLook look =
        WantsInput(log) ? NoInputLamp() : StateLamp(log.m_state, log.m_recording != 0);
    // An unknown state leaves the caption and colours as they were, but the lamp is still switched
    // on.
    if (look.known) {
        lamp.SetCaption(look.caption.c_str());
        lamp.SetActiveColor(look.lamp);
        lamp.SetCaptionColor(look.text);
    }
    lamp.SetActive(TRUE);
}

std::string StopMessage(const CAudioLog& log) {
    if (WantsInput(log)) {
        // No wave-in devices at all means no sound card; otherwise the input that was there has
        // gone.
        return waveInGetNumDevs() == 0 ? kNoSoundCardMessage : kInputLostMessage;
    }
    if (log.m_mode != CAudioLog::kModeRecord || !log.m_diskSpaceStop) {
        return {};
    }
    if (log.m_stopReason == CAudioLog::kStopWriteFailed) {
        // The write error is an errno value kept by the file, turned into text by strerror.
        return kWriteFailedMessage + std::string(std::strerror(log.m_file.m_writeError)) + ".";
    }
    return log.m_stopReason == CAudioLog::kStopDiskSpace ? kDiskSpaceStopMessage : "";
}

bool PlaybackHeld(const CAudioLog& log) {
    return log.m_mode == CAudioLog::kModePlay && log.m_playState == CAudioLog::kPlayHeld;
}

void TakeModeSwitch(CAudioLog& log, CiSwitchSliderX& modeSwitch, HWND owner) {
    // SetMode returns -1 when it refuses the mode, and the switch is then put back to the mode the
    // log still has.
    if (log.SetMode(static_cast<int>(modeSwitch.GetPosition())) == -1) {
        ::MessageBeep(MB_ICONASTERISK);
        modeSwitch.SetPosition(log.m_mode);
    }
    // This check runs whether or not SetMode accepted the position.
    if (log.m_mode == CAudioLog::kModeRecord && log.m_inputLine == -1) {
        ::MessageBeep(MB_ICONASTERISK);
        ::MessageBox(owner,
                     "Recording can not start because no audio input line has been selected "
                     "for this device.",
                     "No Audio Input Line Selected", MB_ICONSTOP);
    }
}

void SeekToPercent(CAudioLog& log, double percent) {
    CAudioFile& file = log.m_file;
    // The target is truncated: 50 percent of 301 records gives 150.5, so record 150.
    const auto target = static_cast<std::uint32_t>(percent * file.m_recordCount * 0.01);
    while (file.m_currentRecord < target) {
        bool stepped = file.NextRecord();
        // Records for which ChainMatch holds are stepped over. Reaching either end of the file
        // stops the walk.
        while (stepped && log.ChainMatch()) {
            stepped = file.NextRecord();
        }
        if (!stepped) {
            break;
        }
    }
    // A forward walk that overshoots the target through skipped records is walked back here.
    while (file.m_currentRecord > target) {
        bool stepped = file.PreviousRecord();
        while (stepped && log.ChainMatch()) {
            stepped = file.PreviousRecord();
        }
        if (!stepped) {
            break;
        }
    }
    log.UpdateStatus();
}

void HoldPlayback(CAudioLog& log) {
    if (log.m_mode != CAudioLog::kModePlay || log.m_playState == CAudioLog::kPlayStopped) {
        return;
    }
    log.Skip();
    // The device is paused only from the playing state and with an open wave-out handle; the state
    // becomes held either way.
    if (log.m_playState == CAudioLog::kPlayPlaying && log.m_waveOut) {
        waveOutPause(log.m_waveOut);
        log.m_outputPaused = TRUE;
    }
    log.m_playState = CAudioLog::kPlayHeld;
    log.UpdateStatus();
}

void ReleasePlayback(CAudioLog& log) {
    const BYTE before = log.m_playState;
    if (PlaybackHeld(log)) {
        log.m_playState = CAudioLog::kPlayPlaying;
    }
    // This relies on the play-state order: states from kPlayHeld upward get a status refresh,
    // including the held state just released.
    if (before >= CAudioLog::kPlayHeld) {
        log.UpdateStatus();
    }
}

void ShowSegmentDate(const DateDisplays& displays, const CAudioLog& log, std::uint32_t time) {
    if (PlaybackHeld(log)) {
        return;
    }
    std::tm local{};
    if (time == 0) {
        displays.clock.SetTime(0);
        displays.year.SetValue(0);
        displays.month.SetValue(0);
        displays.day.SetValue(0);
    } else if (log.m_mode != CAudioLog::kModeOff && SafeLocalTime(time, &local)) {
        displays.clock.SetTime(ClockFraction(local));
        const long year = local.tm_year + 1900;
        // tm_year counts from 1900. A display with fewer than four digits gets only the last two
        // digits of the year.
        displays.year.SetValue(displays.year.GetDigitCount() >= 4 ? year : year % 100);
        displays.month.SetValue(local.tm_mon + 1);
        displays.day.SetValue(local.tm_mday);
    }
}

} // namespace hb::audio
