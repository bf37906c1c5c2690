/*
 * Checks CAudioFile, which writes a recording as a file header, a wave format block at offset 32,
 * and a chain of segment headers, each followed by its audio. The tests read the bytes back on
 * their own, with ReadRecordingFile and the header record types, rather than through CAudioFile.
 * Beyond writing, they cover a reader seeing lengths grow, reopening and stepping through
 * segments, appending behind a cut segment, refusing foreign files and FIFOs, and rewriting a
 * segment header in place.
 */
#include "platform/tessary/audio/AudioFile.h"

#include "platform/testkit/PlatformTest.h"
#include "platform/testkit/TempFolder.h"
#include "tests/platform/tessary/audio/RecordingFileReader.h"

#include <sys/stat.h>

#include <string>
#include <vector>

namespace hb::tessary::test {
namespace {

using hb::records::SwqFileHeader;
using hb::records::SwqWaveFormat;

class AudioFileTest : public hb::testkit::PlatformTest {
protected:
    // Each segment's audio is filled with one value, so a read can show which segment it came
    // from.
    static std::vector<std::uint8_t> Audio(std::size_t bytes, std::uint8_t value) {
        return std::vector<std::uint8_t>(bytes, value);
    }

    hb::testkit::TempFolder folder;
    std::string path = folder.File("RX1_AUDIO.SWQ");
};

TEST_F(AudioFileTest, ANewFileReadsBackByTheRecordingLayout) {
    CAudioFile file;
    ASSERT_TRUE(file.Open(path));
    EXPECT_EQ(file.m_state, CAudioFile::kFileOpen);
    EXPECT_GE(file.m_handle, 0);
    // AppendSegment returns the new segment's number, counted from 1, and its second argument is
    // stored as the mark: segment 2 is given 1 and reads back with mark 1.
    EXPECT_EQ(file.AppendSegment(ChannelRecord("Fire", 155'010'000), 0), 1u);
    const auto first = Audio(1600, 1);
    ASSERT_TRUE(file.AppendAudio(first.data(), 1600));
    EXPECT_EQ(file.AppendSegment(ChannelRecord("Police", 460'125'000), 1), 2u);
    const auto second = Audio(800, 2);
    ASSERT_TRUE(file.AppendAudio(second.data(), 800));

    const std::string bytes = hb::testkit::ReadFileBytes(path);
    SwqFileHeader header;
    std::memcpy(header.data(), bytes.data(), header.kSize);
    EXPECT_TRUE(header.isValid());
    SwqWaveFormat format;
    // The format block follows the 32-byte header: 8000 samples a second at 16 bits on 1 channel
    // gives 8000 × 2 × 1 = 16000 bytes a second.
    std::memcpy(format.data(), bytes.data() + 32, format.kSize);
    EXPECT_EQ(format.get(SwqWaveFormat::kSamplesPerSecond), 8000u);
    EXPECT_EQ(format.get(SwqWaveFormat::kAverageBytesPerSecond), 16000u);
    EXPECT_EQ(format.get(SwqWaveFormat::kBitsPerSample), 16u);
    EXPECT_EQ(format.get(SwqWaveFormat::kChannels), 1u);

    const auto segments = ReadRecordingFile(path);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].offset, header.firstRecord());
    EXPECT_EQ(segments[0].header.get(wlseg::kPayloadLength), 1600u);
    EXPECT_EQ(segments[0].header.get(wlseg::kSegmentNumber), 1u);
    EXPECT_EQ(segments[1].header.get(wlseg::kSegmentNumber), 2u);
    EXPECT_EQ(segments[1].header.get(wlseg::kMark), 1u);
    EXPECT_EQ(segments[1].header.get(wlseg::kPayloadLength), 800u);
    EXPECT_EQ(segments[1].header.get(wlseg::kDal).text(dal::kName1), "Police");
    EXPECT_EQ(segments[1].header.get(wlseg::kDal).get(dal::kFrequency), 460'125'000u);
    // The file ends right after the last segment's header and its 800 bytes, so nothing is padded.
    EXPECT_EQ(bytes.size(), segments[1].offset + wlseg::kSize + 800u);
}

TEST_F(AudioFileTest, AReaderSeesTheLastSegmentGrowAsAudioComes) {
    CAudioFile file;
    ASSERT_TRUE(file.Open(path));
    file.AppendSegment(ChannelRecord("Fire", 155'010'000), 0);
    // The header's payload length is rewritten on every append (0, then 320, then 640), so a
    // reader sees the segment grow while it is being recorded.
    EXPECT_EQ(ReadRecordingFile(path).at(0).header.get(wlseg::kPayloadLength), 0u);
    const auto audio = Audio(320, 7);
    file.AppendAudio(audio.data(), 320);
    EXPECT_EQ(ReadRecordingFile(path).at(0).header.get(wlseg::kPayloadLength), 320u);
    file.AppendAudio(audio.data(), 320);
    EXPECT_EQ(ReadRecordingFile(path).at(0).header.get(wlseg::kPayloadLength), 640u);
}

TEST_F(AudioFileTest, AReopenedFileStepsThroughItsSegmentsBothWaysAndAppendsBehindThem) {
    {
        CAudioFile file;
        ASSERT_TRUE(file.Open(path));
        // Segment n gets frequency 150,000,000 + n and 100 × n bytes of value n, so the three hold
        // 100, 200 and 300 bytes.
        for (std::uint8_t n = 1; n <= 3; ++n) {
            file.AppendSegment(ChannelRecord("Ch", 150'000'000 + n), 0);
            const auto audio = Audio(100u * n, n);
            file.AppendAudio(audio.data(), 100u * n);
        }
    }
    CAudioFile file;
    ASSERT_TRUE(file.Open(path));
    EXPECT_EQ(file.m_recordCount, 3u);
    // On reopening the file, there is no segment before the current one.
    EXPECT_FALSE(file.PreviousRecord());
    ASSERT_TRUE(file.NextRecord());
    ASSERT_TRUE(file.NextRecord());
    // After two NextRecord calls the file is on the segment of 200 bytes of value 2.
    EXPECT_EQ(file.m_currentRecord, 2u);
    std::uint8_t buffer[500] = {};
    EXPECT_EQ(file.ReadAudio(buffer, 500), 200u);
    EXPECT_EQ(buffer[199], 2);
    EXPECT_EQ(file.ReadAudio(buffer, 500), 0u) << "the end of the segment";
    ASSERT_TRUE(file.PreviousRecord());
    // Going back once reaches the first segment, whose frequency is 150,000,001.
    EXPECT_EQ(file.CurrentHeader().get(wlseg::kDal).get(dal::kFrequency), 150'000'001u);
    // GotoPlaySegment accepts 1 to 3 here, refuses 0 and 4, and after reaching 3 there is no next
    // segment.
    ASSERT_TRUE(file.GotoPlaySegment(3));
    EXPECT_FALSE(file.NextRecord());
    EXPECT_FALSE(file.GotoPlaySegment(4));
    EXPECT_FALSE(file.GotoPlaySegment(0));

    // Appending after a reopen continues the numbering at 4.
    EXPECT_EQ(file.AppendSegment(ChannelRecord("Fourth", 160'000'000), 0), 4u);
    const auto segments = ReadRecordingFile(path);
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_EQ(segments[3].header.get(wlseg::kSegmentNumber), 4u);
}

TEST_F(AudioFileTest, ALastSegmentCutShortRunsToTheEndOfTheFileAndTheNextChainsBehindIt) {
    {
        CAudioFile file;
        ASSERT_TRUE(file.Open(path));
        file.AppendSegment(ChannelRecord("Fire", 155'010'000), 0);
        const auto audio = Audio(400, 1);
        file.AppendAudio(audio.data(), 400);
    }
    // As if the recorder had stopped after stating more audio than it wrote.
    std::string bytes = hb::testkit::ReadFileBytes(path);
    const std::size_t at = ReadRecordingFile(path).at(0).offset;
    // Bytes 0xE8 and 0x03, read low byte first, claim 1000 bytes of audio where only 400 follow.
    bytes[at + 8] = static_cast<char>(0xE8);
    bytes[at + 9] = 0x03;
    hb::testkit::WriteFileBytes(path, bytes);

    CAudioFile file;
    ASSERT_TRUE(file.Open(path));
    // Appending after that reopen sets the first segment's length back to the 400 bytes that are
    // really there, and the second segment is chained behind them.
    file.AppendSegment(ChannelRecord("Police", 460'125'000), 0);
    const auto segments = ReadRecordingFile(path);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].header.get(wlseg::kPayloadLength), 400u);
}

TEST_F(AudioFileTest, AFileOfAnotherKindOrFormatIsLeftAloneWithState3) {
    // Foreign content: the open fails with handle -1 and kOtherFormat, the bytes are left as they
    // were, and AppendSegment returns 0 because no segment was added.
    hb::testkit::WriteFileBytes(path, "not a recording, but someone's notes");
    CAudioFile file;
    EXPECT_FALSE(file.Open(path));
    EXPECT_EQ(file.m_handle, -1);
    EXPECT_EQ(file.m_state, CAudioFile::kOtherFormat);
    EXPECT_EQ(hb::testkit::ReadFileBytes(path), "not a recording, but someone's notes");
    EXPECT_EQ(file.AppendSegment(ChannelRecord("x", 1), 0), 0u);

    const std::string other = folder.File("CD.SWQ");
    {
        CAudioFile made;
        ASSERT_TRUE(made.Open(other));
    }
    std::string bytes = hb::testkit::ReadFileBytes(other);
    bytes[32 + 4] = static_cast<char>(0x44); // 44,100 samples a second
    bytes[32 + 5] = static_cast<char>(0xAC);
    hb::testkit::WriteFileBytes(other, bytes);
    // A file written by CAudioFile with only its sample rate changed is refused the same way, and
    // its bytes are left unchanged.
    EXPECT_FALSE(file.Open(other));
    EXPECT_EQ(file.m_state, CAudioFile::kOtherFormat);
    EXPECT_EQ(hb::testkit::ReadFileBytes(other), bytes);

    // A path inside a missing folder gives kNoFile rather than kOtherFormat.
    EXPECT_FALSE(file.Open(folder.File("missing/folder/X.SWQ")));
    EXPECT_EQ(file.m_handle, -1);
    EXPECT_EQ(file.m_state, CAudioFile::kNoFile);
}

// A FIFO under a recording's name would hold the open for ever, to record or to play.
TEST_F(AudioFileTest, AFifoUnderARecordingsNameIsRefusedAtOnce) {
    // Both access modes must return false with handle -1. The test finishing at all shows that
    // neither open waited on the FIFO.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    for (const auto access : {CAudioFile::Access::Record, CAudioFile::Access::Play}) {
        CAudioFile file;
        file.m_access = access;
        EXPECT_FALSE(file.Open(path));
        EXPECT_EQ(file.m_handle, -1);
    }
}

TEST_F(AudioFileTest, AHeaderWrittenBackChangesTheMarkAndChannelButNeverTheChain) {
    CAudioFile file;
    ASSERT_TRUE(file.Open(path));
    file.AppendSegment(ChannelRecord("Fire", 155'010'000), 0);
    const auto audio = Audio(400, 1);
    file.AppendAudio(audio.data(), 400);
    file.AppendSegment(ChannelRecord("Police", 460'125'000), 0);

    // Every field is edited. Written in place, the mark and the name change, while the payload
    // length and segment number keep the values already in the file.
    wlseg edited = ReadRecordingFile(path).at(0).header;
    edited.set(wlseg::kMark, 1);
    edited.set(wlseg::kPayloadLength, 99);
    edited.set(wlseg::kSegmentNumber, 9);
    dal record = edited.get(wlseg::kDal);
    record.setText(dal::kName1, "Fire Ground");
    edited.set(wlseg::kDal, record);
    ASSERT_TRUE(file.SegmentHeaderWrite(edited, CAudioFile::kWriteInPlace));

    const auto segments = ReadRecordingFile(path);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].header.get(wlseg::kMark), 1u);
    EXPECT_EQ(segments[0].header.get(wlseg::kDal).text(dal::kName1), "Fire Ground");
    EXPECT_EQ(segments[0].header.get(wlseg::kPayloadLength), 400u);
    EXPECT_EQ(segments[0].header.get(wlseg::kSegmentNumber), 1u);

    // Once the header's own offset no longer matches where it sits, the in-place write is refused.
    edited.set(wlseg::kOwnOffset, edited.get(wlseg::kOwnOffset) + 1);
    EXPECT_FALSE(file.SegmentHeaderWrite(edited, CAudioFile::kWriteInPlace));
}

} // namespace
} // namespace hb::tessary::test
