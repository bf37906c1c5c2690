/*
 * Reads recording files made of a fixed main header, a format block and a chain of segment
 * headers, each followed by its payload. RecordingFileSource and RecordingMemorySource supply
 * bounded reads from a file or a byte buffer. RecordingFileReader checks the main header, then
 * walks the chain: each segment header must carry its own offset, and its payload length gives the
 * next position. The walk stops at the file end or a bad link, and a corrupt following header
 * makes the last good segment run to the end of the file.
 */
#include "audio/RecordingFileReader.h"

#include "platform/win/sys/Paths.h"
#include "platform/win/sys/RegularFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace hb::audio {
namespace {

void TrimRight(std::string& text) {
    // For an all-space string, find_last_not_of gives npos, and npos + 1 wraps to 0, so everything
    // is erased.
    text.erase(text.find_last_not_of(' ') + 1);
}

std::string Trimmed(std::string text) {
    TrimRight(text);
    // After the right trim an all-space input is already empty, so the npos branch erases nothing.
    text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size()
                                                                   : text.find_first_not_of(' '));
    return text;
}

bool IsValidHeader(const wlseg& header, std::uint64_t position) {
    const dal record = header.get(wlseg::kDal);
    const std::uint8_t state = record.get(dal::kState);
    // A header is accepted only if its stored offset equals where it was read and its state and
    // kind are within range.
    return header.get(wlseg::kOwnOffset) == position && state >= dal::kStateMin &&
           state <= dal::kStateMax && record.get(dal::kKind) <= dal::kKindMax;
}

} // namespace

RecordingFileSource::RecordingFileSource(const std::string& path) {
    // A FIFO or a folder under a recording's name is no recording, and must not hold the open.
    const int fd = hb::win::OpenRegularFile(hb::win::NativePath(path), O_RDONLY).fd;
    // When fdopen fails, the descriptor is closed here because no FILE owns it.
    if (fd >= 0 && !(m_file = ::fdopen(fd, "rb"))) {
        ::close(fd);
    }
}

RecordingFileSource::~RecordingFileSource() {
    if (m_file) {
        std::fclose(m_file);
    }
}

std::uint64_t RecordingFileSource::Size() {
    // Size moves the file position to the end, but ReadAt seeks on every call, so later reads are
    // unaffected.
    if (!m_file || std::fseek(m_file, 0, SEEK_END) != 0) {
        return 0;
    }
    const long size = std::ftell(m_file);
    return size < 0 ? 0 : static_cast<std::uint64_t>(size);
}

bool RecordingFileSource::ReadAt(std::uint64_t offset, void* data, std::size_t bytes) {
    // Offsets past kLastPosition are refused before the long cast for fseek, and a short read
    // counts as failure.
    return m_file && offset <= RecordingFileReader::kLastPosition &&
           std::fseek(m_file, static_cast<long>(offset), SEEK_SET) == 0 &&
           std::fread(data, 1, bytes, m_file) == bytes;
}

bool RecordingMemorySource::ReadAt(std::uint64_t offset, void* data, std::size_t bytes) {
    // Comparing the remaining bytes avoids the sum offset + bytes, which could overflow. A
    // 100-byte buffer with offset 90 and 20 wanted has 10 left, so the read fails.
    if (offset > m_bytes.size() || m_bytes.size() - offset < bytes) {
        return false;
    }
    std::memcpy(data, m_bytes.data() + offset, bytes);
    return true;
}

bool RecordingFileReader::CheckHeader() {
    // The format block is read only after the main header passes isValid.
    return m_source.ReadAt(0, m_header.data(), m_header.kSize) && m_header.isValid() &&
           m_source.ReadAt(m_format.kOffset, m_format.data(), m_format.kSize);
}

std::uint64_t RecordingFileReader::FirstRecord() const {
    const std::uint64_t first = m_header.firstRecord();
    // An out-of-range first record becomes 0, which ReadFrom takes as no records.
    return first <= kLastPosition ? first : 0;
}

bool RecordingFileReader::ReadHeaderAt(std::uint64_t offset, wlseg& header) {
    return m_source.ReadAt(offset, header.data(), header.kSize);
}

std::uint64_t RecordingFileReader::NextPosition(std::uint64_t offset, const wlseg& header) {
    const std::uint64_t next = offset + wlseg::kSize + header.get(wlseg::kPayloadLength);
    // next must exceed offset, which catches wraparound, and 0 means there is no next segment.
    // Offset 100 with payload 50 gives 100 + kSize + 50.
    return next > offset && next <= kLastPosition ? next : 0;
}

std::vector<RecordingSegment> RecordingFileReader::ReadFrom(std::uint64_t position) {
    std::vector<RecordingSegment> segments;
    const std::uint64_t size = m_source.Size();
    // A position of 0 ends the walk, as does reaching the file size.
    while (position != 0 && position < size) {
        RecordingSegment segment{position, {}, 0};
        if (!ReadHeaderAt(position, segment.header) ||
            segment.header.get(wlseg::kOwnOffset) != position) {
            break;
        }
        segment.payloadLength = segment.header.get(wlseg::kPayloadLength);
        segments.push_back(segment);
        const std::uint64_t next = NextPosition(position, segment.header);
        // A next position at or past the file end means this segment was the last.
        if (next == 0 || next >= size) {
            break;
        }
        wlseg following;
        if (!ReadHeaderAt(next, following)) {
            break;
        }
        if (!IsValidHeader(following, next)) {
            // The chain breaks here: the last good record runs to the end of the file.
            segments.back().payloadLength =
                static_cast<std::uint32_t>(size - position - wlseg::kSize);
            break;
        }
        position = next;
    }
    return segments;
}

bool RecordingFileReader::ReadAfter(std::uint64_t lastOffset,
                                    std::vector<RecordingSegment>& segments) {
    wlseg last;
    if (!ReadHeaderAt(lastOffset, last) || last.get(wlseg::kOwnOffset) != lastOffset) {
        return false;
    }
    // The last known segment is checked again so that reading resumes only from a link that still
    // holds. The result replaces the vector's contents.
    segments = ReadFrom(NextPosition(lastOffset, last));
    return true;
}

std::uint32_t SegmentDuration(std::uint32_t payloadLength, std::uint32_t bytesPerSecond) {
    if (bytesPerSecond == 0) {
        return payloadLength;
    }
    // Rounds up to whole seconds: 10001 bytes at 1000 per second gives 11. A zero rate returns the
    // byte count unchanged.
    return payloadLength / bytesPerSecond + (payloadLength % bytesPerSecond != 0 ? 1 : 0);
}

std::string SegmentNames(const dal& record) {
    std::string names = Trimmed(record.text(dal::kName1));
    // With the subject-alone flag, only the first name is used.
    if (record.get(dal::kFlags) & dal::kFlagSubjectAlone) {
        return names;
    }
    for (const std::string& more : {record.text(dal::kName2), record.text(dal::kName3)}) {
        if (!more.empty()) {
            // Later names are appended as read; only the right end of the growing list is trimmed.
            names += ", " + more;
            TrimRight(names);
        }
    }
    return names;
}

std::string SegmentFolder(std::string_view path) {
    const std::size_t cut = path.find_last_of("\\/");
    if (cut == std::string_view::npos) {
        return {};
    }
    const std::string_view folder = path.substr(0, cut);
    const std::size_t start = folder.find_last_of("\\/");
    // Returns the name of the folder that holds the file: rec\day\a.wav and day/a.wav both give
    // day, and a bare file name gives an empty string.
    return std::string(start == std::string_view::npos ? folder : folder.substr(start + 1));
}

} // namespace hb::audio
