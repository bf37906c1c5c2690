/*
 * Reads and writes scanning files. ReadScanFile loads a whole file of at most 64 MiB into memory
 * and passes it to ParseScanFile. ParseScanFile checks the magic, version, exact length and
 * checksum before an ItemReader builds the root object from the root item's bytes. EncodeScanFile
 * lays out the same bytes with an ItemWriter and appends the CRC of everything before it, and
 * WriteScanFile hands them to an atomic write. CreateObject maps a kind tag to a fresh object, and
 * the path helpers resolve names against the documents folder.
 */
#include "platform/tessary/model/ScanFile.h"

#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/ItemStream.h"
#include "platform/tessary/model/Range.h"
#include "platform/tessary/model/Roster.h"
#include "platform/tessary/model/SweepSettings.h"
#include "platform/tessary/model/TrunkSystem.h"
#include "platform/win/store/AtomicFile.h"
#include "platform/win/store/Folders.h"
#include "platform/win/sys/Paths.h"
#include "platform/win/sys/RegularFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

namespace hb::tessary {
namespace {

constexpr std::string_view kMagic = "HBSCAN";
// The six magic bytes plus the u16 version that follows them.
constexpr std::size_t kHeadSize = 8;
// Tag and length, each a u32.
constexpr std::size_t kItemHeadSize = 8;
// The trailing CRC-32 that covers every earlier byte.
constexpr std::size_t kChecksumSize = 4;
// Far more than any scan list or group needs; a larger file is not ours.
constexpr std::size_t kMaxFileSize = 64u << 20;

// Builds the byte-at-a-time lookup table for Crc32. Entry n is n put through eight shift-and-xor
// steps, one per bit.
std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

// Every failure has a null root and an empty repaired text. For example, name "a.sws" and why "is
// truncated" give the error "\"a.sws\" is truncated".
ScanFileRead Failure(const std::string& name, const std::string& why) {
    return {nullptr, "\"" + name + "\" " + why, {}};
}

} // namespace

// Channel and StandaloneChannel share the Chan class, which is told which of the two it is. A
// value matching no listed kind leaves the switch and yields null.
std::unique_ptr<Object> CreateObject(std::uint32_t kind) {
    using records::ObjectKind;
    switch (static_cast<ObjectKind>(kind)) {
    case ObjectKind::Group:
        return std::make_unique<Group>();
    case ObjectKind::Bank:
        return std::make_unique<Bank>();
    case ObjectKind::Channel:
    case ObjectKind::StandaloneChannel:
        return std::make_unique<Chan>(static_cast<ObjectKind>(kind));
    case ObjectKind::SearchRange:
        return std::make_unique<Range>();
    case ObjectKind::ScanList:
        return std::make_unique<Roster>();
    case ObjectKind::ScanListEntry:
        return std::make_unique<RosterEntry>();
    case ObjectKind::UserIdEntry:
        return std::make_unique<UserIdEntry>();
    case ObjectKind::TrunkSystem:
        return std::make_unique<TrunkSystem>();
    case ObjectKind::SweepSettings:
        return std::make_unique<SweepSettings>();
    }
    return nullptr;
}

// Starts from all ones and inverts at the end, so an empty span gives 0.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    // Built once, on the first call.
    static const std::array<std::uint32_t, 256> table = MakeCrcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const std::uint8_t b : bytes) {
        c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

ScanFileRead ParseScanFile(std::span<const std::uint8_t> bytes, const std::string& name) {
    // The size check comes first, so the memcmp of the six magic bytes stays inside the span.
    if (bytes.size() < kHeadSize || std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) {
        return Failure(name, "is not a scanning file");
    }
    // Little-endian: bytes 01 00 give version 1.
    const std::uint16_t version = static_cast<std::uint16_t>(bytes[6] | bytes[7] << 8);
    if (version == 0) {
        return Failure(name, "is damaged: it has no format version");
    }
    if (version > kScanFileVersion) {
        return Failure(name, "was written in a newer format (version " + std::to_string(version) +
                                 ") than this program reads");
    }
    // The smallest possible file is 8 + 8 + 4 = 20 bytes, holding an empty root item. The check
    // must come before the root's length is read at offset 12.
    if (bytes.size() < kHeadSize + kItemHeadSize + kChecksumSize) {
        return Failure(name, "is truncated");
    }
    // Held in 64 bits so the sum below cannot wrap, even for a length near 2^32.
    const std::uint64_t rootLength = LoadLe32(bytes.data() + kHeadSize + 4);
    // For example, a root length of 100 requires a file of exactly 120 bytes. Anything shorter is
    // truncated, and anything longer has trailing data.
    const std::uint64_t expected = kHeadSize + kItemHeadSize + rootLength + kChecksumSize;
    if (expected > bytes.size()) {
        return Failure(name, "is truncated");
    }
    if (expected < bytes.size()) {
        return Failure(name, "is damaged: it has data after its end");
    }
    const std::size_t body = bytes.size() - kChecksumSize;
    // The checksum covers the magic and version as well as the root item.
    if (Crc32(bytes.first(body)) != LoadLe32(bytes.data() + body)) {
        return Failure(name, "is damaged: its checksum does not match");
    }
    std::string error;
    std::string repairs;
    // The reader sees only the root item's bytes. It reports a fatal problem through error and a
    // replaced record through repairs.
    ItemReader root(bytes.subspan(kHeadSize + kItemHeadSize, rootLength), error, 0, &repairs);
    // The root item's tag, at offset 8, is its object kind.
    std::unique_ptr<Object> object = root.object(LoadLe32(bytes.data() + kHeadSize));
    // Damage is checked before a null object, so a damaged file reports the damage rather than an
    // unknown object.
    if (!error.empty()) {
        return Failure(name, "is damaged: " + error);
    }
    if (!object) {
        return Failure(name, "holds no object this program knows");
    }
    ScanFileRead read{std::move(object), {}, {}};
    // Repairs do not stop the read: the object is returned along with a note that names the file.
    if (!repairs.empty()) {
        read.repaired = "\"" + name + "\" is damaged: " + repairs;
    }
    return read;
}

ScanFileRead ReadScanFile(const std::string& path) {
    const win::OpenedFile file = win::OpenRegularFile(path, O_RDONLY);
    if (file.fd < 0) {
        return Failure(path, "cannot be opened: " + file.error);
    }
    // Seeks to the end to learn the size. The pread below reads from offset 0, so the file
    // position does not matter.
    const off_t size = lseek(file.fd, 0, SEEK_END);
    // An lseek failure or an oversized file is refused before any buffer is allocated.
    if (size < 0 || static_cast<std::uint64_t>(size) > kMaxFileSize) {
        close(file.fd);
        return Failure(path, "is not a scanning file");
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // Anything but exactly size bytes, including a short read, counts as a failed read.
    const bool whole = pread(file.fd, bytes.data(), bytes.size(), 0) == size;
    close(file.fd);
    if (!whole) {
        return Failure(path, "cannot be read");
    }
    ScanFileRead read = ParseScanFile(bytes, path);
    if (read.root) {
        // Only a successfully read root gets its path and has its changed mark cleared.
        read.root->setFileName(path);
        read.root->clearChanged();
    }
    return read;
}

std::string EncodeScanFile(const Object& root) {
    ItemWriter out;
    out.raw(kMagic);
    // Low byte, then high byte, matching what ParseScanFile reads at offsets 6 and 7.
    out.raw(std::string{static_cast<char>(kScanFileVersion & 0xFF),
                        static_cast<char>(kScanFileVersion >> 8)});
    out.object(root);
    const std::string& data = out.data();
    // The CRC covers the magic, the version and the root item, which is everything written so far.
    out.raw32(Crc32(std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size())));
    return std::move(out.data());
}

std::string WriteScanFile(const std::string& path, const Object& root) {
    if (!win::WriteFileAtomically(path, EncodeScanFile(root))) {
        // errno is read right after the failed write. Success returns an empty string.
        return "\"" + path + "\" could not be written (" + std::strerror(errno) + ")";
    }
    return {};
}

std::string DocumentPath(const std::string& name) {
    return win::PathJoin(win::DocumentsFolder(), win::NativePath(name));
}

std::string NamedDocumentPath(const std::string& name) {
    const std::string path = DocumentPath(name);
    // A name whose joined path leaves the documents folder gives an empty string.
    return win::PathIsUnder(path, win::DocumentsFolder()) ? path : std::string();
}

} // namespace hb::tessary
