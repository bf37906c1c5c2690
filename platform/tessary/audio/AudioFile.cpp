/*
 * Implements the .swq recording file over a POSIX descriptor with positioned reads and writes.
 * Open either writes a fresh header and voice format (an empty file opened to record) or walks the
 * existing chain of records into m_records. AppendSegment and AppendAudio grow the file at m_size,
 * rewrite the last header's payload length each time, and truncate back when a write fails. The
 * play side reads through m_records by 1-based segment number, keeping m_current and the play
 * offset, while m_last mirrors the final header so appends and reads of the growing segment agree.
 */
#include "platform/tessary/audio/AudioFile.h"

#include "platform/tessary/audio/AudioPlayerView.h"
#include "platform/win/sys/Paths.h"
#include "platform/win/sys/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

using hb::records::SwqFileHeader;
using hb::records::SwqWaveFormat;

namespace {

// This is the only format the file writes or accepts: tag 1, one channel, 8000 samples a second,
// 16-bit samples in 2-byte blocks, so 16000 bytes a second.
SwqWaveFormat VoiceFormat() {
    SwqWaveFormat format;
    format.set(SwqWaveFormat::kFormatTag, 1);
    format.set(SwqWaveFormat::kChannels, 1);
    format.set(SwqWaveFormat::kSamplesPerSecond, CAudioFile::kSamplesPerSecond);
    format.set(SwqWaveFormat::kAverageBytesPerSecond, CAudioFile::kBytesPerSecond);
    format.set(SwqWaveFormat::kBlockAlign, 2);
    format.set(SwqWaveFormat::kBitsPerSample, 16);
    return format;
}

// Block align and average bytes per second are not compared, so a file that differs only in those
// still opens.
bool IsVoiceFormat(const SwqWaveFormat& format) {
    const SwqWaveFormat voice = VoiceFormat();
    return format.get(SwqWaveFormat::kFormatTag) == voice.get(SwqWaveFormat::kFormatTag) &&
           format.get(SwqWaveFormat::kChannels) == voice.get(SwqWaveFormat::kChannels) &&
           format.get(SwqWaveFormat::kSamplesPerSecond) == CAudioFile::kSamplesPerSecond &&
           format.get(SwqWaveFormat::kBitsPerSample) == voice.get(SwqWaveFormat::kBitsPerSample);
}

// A plausibility test on a record's channel data, used to tell a real following header from stray
// bytes.
bool IsRecord(const dal& record) {
    return record.get(dal::kKind) <= dal::kKindMax && record.get(dal::kState) >= dal::kStateMin &&
           record.get(dal::kState) <= dal::kStateMax;
}

// pread leaves the descriptor's own position alone, and a short read counts as a failure.
bool ReadAt(int handle, std::uint64_t offset, std::uint8_t* data, std::size_t bytes) {
    return ::pread(handle, data, bytes, static_cast<off_t>(offset)) == static_cast<ssize_t>(bytes);
}

} // namespace

CAudioFile::~CAudioFile() {
    Close();
    // The back pointer is cleared only while it still names this file, so a view already linked to
    // another file keeps that link.
    if (m_indexView && m_indexView->m_file == this) {
        m_indexView->m_file = nullptr;
        m_indexView->m_log = nullptr;
    }
}

BOOL CAudioFile::Open(const std::string& path) {
    Close();
    m_name = path;
    const bool recording = m_access == Access::Record;
    // Record access creates a missing file, while Play opens read-only and fails on a missing file
    // instead of making one.
    m_handle =
        hb::win::OpenRegularFile(hb::win::NativePath(path), recording ? O_RDWR | O_CREAT : O_RDONLY)
            .fd;
    struct stat info {};
    if (m_handle < 0 || ::fstat(m_handle, &info) != 0) {
        Close();
        return FALSE;
    }
    m_size = static_cast<std::uint64_t>(info.st_size);
    // An empty file opened to record gets a new header. Anything else, including an empty file
    // opened to play, must parse as a recording.
    const BOOL usable = m_size == 0 && recording ? Create() : ReadRecords();
    if (!usable) {
        // Close resets m_state to kNoFile, so the failure state from ReadRecords, such as
        // kOtherFormat, is saved across it.
        const BYTE state = m_state;
        Close();
        m_state = state;
        return FALSE;
    }
    m_state = kFileOpen;
    return TRUE;
}

void CAudioFile::Close() {
    if (m_handle >= 0) {
        ::close(m_handle);
    }
    m_handle = -1;
    m_size = m_dataStart = m_currentOffset = 0;
    m_recordCount = m_currentRecord = 0;
    m_records.clear();
    m_current.clear();
    m_last.clear();
    m_state = kNoFile;
}

BOOL CAudioFile::Create() {
    SwqFileHeader header;
    header.set(SwqFileHeader::kMagic, SwqFileHeader::kMagicValue);
    header.set(SwqFileHeader::kVersion, SwqFileHeader::kVersionValue);
    header.set(SwqFileHeader::kAreaLength, SwqWaveFormat::kSize);
    m_format = VoiceFormat();
    if (!WriteAt(0, header.data(), header.kSize) ||
        !WriteAt(SwqWaveFormat::kOffset, m_format.data(), m_format.kSize)) {
        return FALSE;
    }
    // WriteAt has already grown m_size over both writes, and the first segment will start at this
    // offset.
    m_dataStart = header.firstRecord();
    return TRUE;
}

// Follows the chain of records. A last record whose audio was cut short (the recorder stopped
// without finishing it) or that is followed by stray bytes is made to run to the end of the file,
// as readers take it, so that the next segment is appended behind it; a file only played keeps
// its bytes and is taken so in memory.
BOOL CAudioFile::ReadRecords() {
    SwqFileHeader header;
    if (!ReadAt(m_handle, 0, header.data(), header.kSize) || !header.isValid() ||
        !ReadAt(m_handle, SwqWaveFormat::kOffset, m_format.data(), m_format.kSize) ||
        !IsVoiceFormat(m_format)) {
        m_state = kOtherFormat;
        return FALSE;
    }
    m_dataStart = header.firstRecord();
    wlseg record;
    std::uint64_t at = m_dataStart;
    // Each header must lie inside the file and name its own offset. The first one that does not
    // ends the chain.
    while (at < m_size && ReadHeaderAt(at, record)) {
        m_records.push_back(at);
        m_last = record;
        // For example, a record at offset 1000 with a 3200-byte payload is followed at 1000 +
        // kSize + 3200.
        const std::uint64_t next = at + wlseg::kSize + record.get(wlseg::kPayloadLength);
        // When the record ends exactly at the end of the file, the chain is complete and needs no
        // repair.
        if (next == m_size) {
            break;
        }
        wlseg following;
        // If the next header would run past the end, cannot be read, or holds implausible channel
        // data, everything after this header is taken as its audio.
        if (next > m_size || !ReadHeaderAt(next, following) ||
            !IsRecord(following.get(wlseg::kDal))) {
            // For example, with a file of 9000 bytes and a last record at 1000, the payload
            // becomes 8000 minus kSize.
            m_last.set(wlseg::kPayloadLength,
                       static_cast<std::uint32_t>(m_size - at - wlseg::kSize));
            // Only a file opened to record is repaired on disk. With Play access only m_last
            // changes.
            if (m_access == Access::Record && !WriteAt(at, m_last.data(), m_last.kSize)) {
                return FALSE;
            }
            break;
        }
        at = next;
    }
    // Bytes where the first record should stand would hide every segment added behind them.
    if (m_records.empty() && m_size > m_dataStart) {
        m_state = kOtherFormat;
        return FALSE;
    }
    // A file that ends before the first record offset is treated as reaching it, so the first
    // append lands at m_dataStart.
    m_size = std::max(m_size, m_dataStart);
    m_recordCount = static_cast<std::uint32_t>(m_records.size());
    return TRUE;
}

BOOL CAudioFile::ReadHeaderAt(std::uint64_t offset, wlseg& header) const {
    // The own-offset check rejects bytes that merely look like a header, such as audio that
    // happens to follow a record.
    return offset + wlseg::kSize <= m_size &&
           ReadAt(m_handle, offset, header.data(), header.kSize) &&
           header.get(wlseg::kOwnOffset) == offset;
}

BOOL CAudioFile::WriteAt(std::uint64_t offset, const std::uint8_t* data, std::size_t bytes) {
    std::size_t done = 0;
    // This loops because pwrite may take fewer bytes than asked.
    while (done < bytes) {
        const ssize_t written =
            ::pwrite(m_handle, data + done, bytes - done, static_cast<off_t>(offset + done));
        if (written <= 0) {
            // A write that takes nothing and names no error has found the disk full.
            m_writeError = written < 0 ? errno : ENOSPC;
            return FALSE;
        }
        done += static_cast<std::size_t>(written);
    }
    // m_size only grows here. Rewriting a header inside the file leaves it unchanged.
    m_size = std::max<std::uint64_t>(m_size, offset + bytes);
    return TRUE;
}

// What a failed append left behind the last complete record goes, so that the headers describe
// every byte of the file.
void CAudioFile::CutBackTo(std::uint64_t size) {
    // m_size follows the file only when the truncation succeeds.
    if (::ftruncate(m_handle, static_cast<off_t>(size)) == 0) {
        m_size = size;
    }
}

std::uint32_t CAudioFile::AppendSegment(const dal& record, std::uint32_t mark) {
    if (!IsOpen()) {
        return 0;
    }
    // The old size is kept so a failed header write can be cut back off.
    const std::uint64_t before = m_size;
    const std::uint64_t at = std::max(m_size, m_dataStart);
    // Headers hold 32-bit offsets, so a new header must end below 4 GiB.
    if (at > 0xFFFFFFFFu - wlseg::kSize) {
        m_writeError = EFBIG;
        return 0;
    }
    wlseg header;
    header.set(wlseg::kOwnOffset, static_cast<std::uint32_t>(at));
    header.set(wlseg::kMark, mark);
    // Segment numbers are 1-based, so the third segment gets 3.
    header.set(wlseg::kSegmentNumber, m_recordCount + 1);
    header.set(wlseg::kDal, record);
    if (!WriteAt(at, header.data(), header.kSize)) {
        CutBackTo(before);
        return 0;
    }
    m_records.push_back(at);
    m_last = header;
    return ++m_recordCount;
}

BOOL CAudioFile::AppendAudio(const std::uint8_t* data, std::uint32_t bytes) {
    if (!IsOpen() || m_records.empty()) {
        return FALSE;
    }
    // The payload length and offsets are 32-bit, so the file must stay below 4 GiB.
    if (m_size + bytes > 0xFFFFFFFFu) {
        m_writeError = EFBIG;
        return FALSE;
    }
    const std::uint64_t at = m_records.back();
    const std::uint64_t before = m_size;
    // The old length is kept so m_last can be restored if the header rewrite fails.
    const std::uint32_t length = m_last.get(wlseg::kPayloadLength);
    // Audio always goes at the end of the file, which is the end of the last segment because the
    // last record runs to the end of the file.
    if (!WriteAt(m_size, data, bytes)) {
        CutBackTo(before);
        return FALSE;
    }
    // The length is taken from the new end of the file: a record at 1000 with m_size now 9000
    // gives 8000 minus kSize.
    m_last.set(wlseg::kPayloadLength, static_cast<std::uint32_t>(m_size - at - wlseg::kSize));
    // The header is rewritten only after the audio is on disk, so its length never covers bytes
    // that are not there yet.
    if (!WriteAt(at, m_last.data(), m_last.kSize)) {
        m_last.set(wlseg::kPayloadLength, length);
        // Truncating also removes the audio just written, which returns the file to its size
        // before the call.
        CutBackTo(before);
        return FALSE;
    }
    return TRUE;
}

BOOL CAudioFile::MakeCurrent(std::uint32_t number) {
    wlseg header;
    if (!ReadSegmentHeader(number, header)) {
        return FALSE;
    }
    m_current = header;
    m_currentRecord = number;
    // The play position starts right after the segment's header.
    m_currentOffset = m_records[number - 1] + wlseg::kSize;
    return TRUE;
}

BOOL CAudioFile::ReadSegmentHeader(std::uint32_t number, wlseg& header) const {
    // Numbers are 1-based. Zero and anything past the count fail before m_records is indexed.
    return IsOpen() && number != 0 && number <= m_recordCount &&
           ReadHeaderAt(m_records[number - 1], header);
}

BOOL CAudioFile::NextRecord() {
    // Past the last segment MakeCurrent fails and the current segment stays as it was.
    return IsOpen() && MakeCurrent(m_currentRecord + 1);
}

BOOL CAudioFile::PreviousRecord() {
    // The check stops at the first segment, and with no current segment (0) it fails as well.
    return IsOpen() && m_currentRecord > 1 && MakeCurrent(m_currentRecord - 1);
}

BOOL CAudioFile::GotoPlaySegment(std::uint32_t number) {
    return IsOpen() && MakeCurrent(number);
}

std::uint32_t CAudioFile::ReadAudio(std::uint8_t* data, std::uint32_t bytes) {
    if (!IsOpen() || m_currentRecord == 0) {
        return 0;
    }
    // The last segment may have grown since it became current.
    if (m_currentRecord == m_recordCount) {
        m_current.set(wlseg::kPayloadLength, m_last.get(wlseg::kPayloadLength));
    }
    // For example, with a record at 1000 and a payload of 3200, a 4096-byte request at 1000 +
    // kSize + 3000 returns 200 bytes.
    const std::uint64_t end =
        m_records[m_currentRecord - 1] + wlseg::kSize + m_current.get(wlseg::kPayloadLength);
    const auto count =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(bytes, end - m_currentOffset));
    if (count == 0 || !ReadAt(m_handle, m_currentOffset, data, count)) {
        return 0;
    }
    m_currentOffset += count;
    return count;
}

BOOL CAudioFile::SegmentHeaderWrite(const wlseg& header, int how) {
    const std::uint64_t at = header.get(wlseg::kOwnOffset);
    // The header's own offset finds its segment number, and an offset not in m_records is refused.
    const auto it = std::ranges::find(m_records, at);
    wlseg stored;
    // The stored header is read back from disk, so the length it keeps includes any audio appended
    // since.
    if (how != kWriteInPlace || !IsOpen() || it == m_records.end() || !ReadHeaderAt(at, stored)) {
        return FALSE;
    }
    stored.set(wlseg::kMark, header.get(wlseg::kMark));
    stored.set(wlseg::kDal, header.get(wlseg::kDal));
    if (!WriteAt(at, stored.data(), stored.kSize)) {
        return FALSE;
    }
    const auto number = static_cast<std::uint32_t>(it - m_records.begin()) + 1;
    // The in-memory copies are kept in step, because AppendAudio rewrites m_last to disk and would
    // otherwise put the old mark back.
    if (number == m_recordCount) {
        m_last = stored;
    }
    if (number == m_currentRecord) {
        m_current = stored;
    }
    return TRUE;
}
