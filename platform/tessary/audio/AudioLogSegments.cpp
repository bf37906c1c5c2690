// The logger's segments as the channel requests come, and the transport over the file's segments.

#include "platform/tessary/audio/AudioCalls.h"
#include "platform/tessary/audio/AudioLog.h"
#include "platform/tessary/audio/AudioSegment.h"

using hb::tessary::detail::Arg;
using hb::tessary::detail::RecordAudioCall;

// Logs the call, then drops every request while the log is disabled, out of record mode or paused.
// Code 1 ends the open segment, codes 2 and 8 start a new one from the record, and code 4 replaces
// the open segment's record. Any other code, and a null record for codes 2, 4 and 8, is ignored.
void CAudioLog::ProcessRequest(int code, const dal* record, std::uint64_t time) {
    // Logged before the checks, so requests that are then ignored still appear in the call record.
    RecordAudioCall(this, "ProcessRequest",
                    {Arg(code), Arg(record, "dal"), Arg(static_cast<long long>(time))});
    if (m_disabled || m_mode != kModeRecord || m_state == kStatePaused) {
        return;
    }
    switch (code) {
    case 1:
        EndSegment();
        break;
    case 2:
    case 8:
        if (record) {
            StartSegment(code, *record, time);
        }
        break;
    case 4:
        // Code 4 only amends an open segment; with none open the new record is dropped.
        if (record && m_segment) {
            // The state byte was set by StartSegment from the starting code. Saving it here lets
            // the replacement record keep it.
            const BYTE state = m_segmentRecord.get(dal::kState);
            m_segmentRecord = *record;
            m_segmentRecord.set(dal::kState, state);
            wlseg header = m_file.LastHeader();
            header.set(wlseg::kDal, m_segmentRecord);
            // The segment display is refreshed only when the in-place header write succeeds.
            // UpdateInfo below runs either way.
            if (m_file.SegmentHeaderWrite(header, CAudioFile::kWriteInPlace)) {
                UpdateSegment(m_file.m_name.c_str(), &m_file.LastHeader(), m_file.m_recordCount);
            }
            UpdateInfo(&m_segmentRecord, nullptr);
        }
        break;
    default:
        break;
    }
}

// A new segment ends the one in progress. Without a file (monitoring only) the channel is shown
// and nothing is written.
void CAudioLog::StartSegment(int code, const dal& record, std::uint64_t) {
    EndSegment();
    m_segmentRecord = record;
    // The state byte keeps the code that started the segment, 2 or 8 when called from
    // ProcessRequest.
    m_segmentRecord.set(dal::kState, static_cast<std::uint8_t>(code));
    if (m_autoFile) {
        MakeAutoFile();
    }
    // Without its input a segment would stay empty.
    if (m_recording && !m_diskSpaceStop && !InputMissing()) {
        // AppendSegment returns the new segment's number. 0 means the write failed: recording
        // stops and no segment is left open.
        const std::uint32_t number = m_file.AppendSegment(m_segmentRecord, 0);
        if (number == 0) {
            StopRecording(kStopWriteFailed);
            return;
        }
        m_segment = std::make_unique<CAudioSegment>();
        m_segment->m_number = number;
        // m_openSegment is a plain pointer to the segment m_segment owns. EndSegment clears both
        // together.
        m_openSegment = m_segment.get();
        SetState(kStateSegment);
        UpdateTime(m_segmentRecord.get(dal::kTime), static_cast<int>(number));
        UpdateSegment(m_file.m_name.c_str(), &m_file.LastHeader(), number);
    }
    // Also runs when nothing was appended, for example with input missing or recording stopped for
    // disk space.
    UpdateInfo(&m_segmentRecord, nullptr);
}

// Does nothing while no segment is open. Only kStateSegment falls back to kStateActive, so a pause
// set by OnPauseButton stays.
void CAudioLog::EndSegment() {
    if (!m_segment) {
        return;
    }
    // Cleared before the reset, so the pointer never outlives the segment.
    m_openSegment = nullptr;
    m_segment.reset();
    if (m_state == kStateSegment) {
        SetState(kStateActive);
    }
}

// When the file refuses the number, nothing changes. Otherwise queued output is dropped before the
// new segment is shown and fed. Playing or segment-end states restart as kPlayStarting, and paused
// or stopped states are kept.
void CAudioLog::GotoSegment(std::uint32_t number) {
    if (!m_file.GotoPlaySegment(number)) {
        return;
    }
    DropOutput();
    ShowCurrentSegment();
    if (m_playState == kPlayPlaying || m_playState == kPlaySegmentEnd) {
        m_playState = kPlayStarting;
    }
    FeedPlayback();
    UpdatePosition();
}

void CAudioLog::OnPlayButton() {
    RecordAudioCall(this, "OnPlayButton", {});
    // Outside play mode the first press only switches mode. Pressing again plays.
    if (m_mode != kModePlay) {
        ApplyMode(kModePlay);
        return;
    }
    if (m_playState == kPlayFileEnd || m_playState == kPlayStopped) {
        // From file end, or when stopped with no current record, play rewinds to segment 1.
        // Stopped on a record, it resumes there.
        if (m_playState == kPlayFileEnd || m_file.m_currentRecord == 0) {
            m_file.GotoPlaySegment(1);
        }
    }
    m_playState = kPlayPlaying;
    SetState(kStateActive);
    FeedPlayback();
}

void CAudioLog::OnPauseButton() {
    RecordAudioCall(this, "OnPauseButton", {});
    if (m_mode == kModePlay && (m_playState == kPlayPlaying || m_playState == kPlayStarting)) {
        if (m_waveOut) {
            waveOutPause(m_waveOut);
            m_outputPaused = TRUE;
        }
        m_playState = kPlayPaused;
        SetState(kStatePaused);
    } else if (m_mode == kModePlay && m_playState == kPlayPaused) {
        m_playState = kPlayPlaying;
        SetState(kStateActive);
    } else if (m_mode == kModeRecord) {
        // In record mode pause closes the open segment, then toggles between active and paused.
        // ProcessRequest ignores every request while paused.
        EndSegment();
        SetState(m_state == kStatePaused ? kStateActive : kStatePaused);
    }
}

void CAudioLog::OnStopButton() {
    RecordAudioCall(this, "OnStopButton", {});
    if (m_mode == kModePlay) {
        StopPlayback();
        SetState(kStateStopped);
    } else {
        ApplyMode(kModeOff);
    }
}

void CAudioLog::OnRewindButton() {
    RecordAudioCall(this, "OnRewindButton", {});
    GotoSegment(1);
}

void CAudioLog::OnForwardButton() {
    RecordAudioCall(this, "OnForwardButton", {});
    GotoSegment(HeardRecord() + 1);
}

void CAudioLog::OnBackButton() {
    RecordAudioCall(this, "OnBackButton", {});
    // At segment 1, or with nothing heard yet, Back does nothing.
    if (const std::uint32_t heard = HeardRecord(); heard > 1) {
        GotoSegment(heard - 1);
    }
}

void CAudioLog::OnEndButton() {
    RecordAudioCall(this, "OnEndButton", {});
    // m_recordCount is used as the last segment's number.
    GotoSegment(m_file.m_recordCount);
}

void CAudioLog::OnClickSkip() {
    RecordAudioCall(this, "OnClickSkip", {});
    Skip();
    // Indicator 0 stays lit while any skip is pending.
    UpdateIndicators(0, m_skipCount != 0 ? 1 : 0);
}

void CAudioLog::OnClickChain() {
    RecordAudioCall(this, "OnClickChain", {});
    m_chain = !m_chain;
    // Each toggle captures the current segment's frequency, which ChainMatch compares against.
    m_chainFrequency = m_file.CurrentHeader().get(wlseg::kDal).get(dal::kFrequency);
    UpdateIndicators(2, m_chain ? 1 : 0);
}

// Returns 1 only when chaining is on, a record is current and its frequency differs from the
// captured one. NextPlayableRecord passes over such records, so a chain started on frequency F
// plays only F's segments.
int CAudioLog::ChainMatch() {
    RecordAudioCall(this, "ChainMatch", {});
    return m_chain && m_file.m_currentRecord != 0 &&
                   m_file.CurrentHeader().get(wlseg::kDal).get(dal::kFrequency) != m_chainFrequency
               ? 1
               : 0;
}

BOOL CAudioLog::NextPlayableRecord() {
    // Advances until a record that ChainMatch accepts. FALSE when the file runs out first.
    while (m_file.NextRecord()) {
        if (!ChainMatch()) {
            return TRUE;
        }
    }
    return FALSE;
}

void CAudioLog::OnGotoSegment(std::uint32_t number, BYTE play) {
    RecordAudioCall(this, "OnGotoSegment", {Arg(number), Arg(play)});
    // Outside play mode this only positions the file, and switches mode only when the segment
    // exists.
    if (play && m_mode != kModePlay) {
        // Play starts at the segment current when the mode changes.
        if (m_file.GotoPlaySegment(number)) {
            ApplyMode(kModePlay);
        }
        return;
    }
    GotoSegment(number);
    // Already playing or starting, only the position changes.
    if (play && m_playState != kPlayPlaying && m_playState != kPlayStarting) {
        m_playState = kPlayStarting;
        SetState(kStateActive);
        FeedPlayback();
    }
}

void CAudioLog::MutePeers() {
    RecordAudioCall(this, "MutePeers", {});
    // Each other log in al_list that is not yet muted is muted and lights indicator 1.
    for (CAudioLog* log : al_list) {
        if (log != this && !log->m_muted) {
            log->m_muted = TRUE;
            log->UpdateIndicators(1, 1);
        }
    }
    if (m_muted) {
        m_muted = FALSE;
        // This log is unmuted, and its indicator then shows whatever OutputMuted reports.
        UpdateIndicators(1, OutputMuted() ? 1 : 0);
    }
}
