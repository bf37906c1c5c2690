/*
 * Wraps shapelib's dBASE functions so that opening, creating, reading and appending a table each
 * report a failure as a reason in words. Every open goes through OpenWith. OpenWith checks the
 * name, the file and, for writing, its permissions before the library sees it, then calls
 * CheckLength to set the record count from the file's real length. The file hooks replace the
 * library's write and flush so that a short write or a failed flush sets g_ioFailed. Append and
 * Flush clear that flag, let the library write, and then read it. The handle is kept untyped and
 * cast back with Dbf.
 */
#include "platform/tessary/app/DbaseTable.h"

#include "platform/tessary/model/TimeFunctions.h"
#include "platform/win/core/Clock.h"

#include <shapefil.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace {

// Set by the file hooks when a write or flush falls short; read after each change.
bool g_ioFailed = false;

// A write counts as failed when fewer items than asked went out; the count is still returned, so
// the library sees the same result it would without the hook.
SAOffset CheckedWrite(void* data, SAOffset size, SAOffset count, SAFile file) {
    const SAOffset written = std::fwrite(data, size, count, reinterpret_cast<FILE*>(file));
    if (written != count) {
        g_ioFailed = true;
    }
    return written;
}

// A nonzero fflush result marks the failure and is passed back unchanged.
int CheckedFlush(SAFile file) {
    const int result = std::fflush(reinterpret_cast<FILE*>(file));
    if (result != 0) {
        g_ioFailed = true;
    }
    return result;
}

// The library's own messages go to stderr; ours say why in the caller's words.
void Silent(const char*) {}

// The library's default file access with the two checked hooks and silenced messages; each open
// and each create gets a fresh copy.
SAHooks Hooks() {
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FWrite = CheckedWrite;
    hooks.FFlush = CheckedFlush;
    hooks.Error = Silent;
    return hooks;
}

DBFHandle Dbf(void* handle) {
    return static_cast<DBFHandle>(handle);
}

// Callers may pass null for whyNot when they do not want the reason.
void Explain(std::string* whyNot, std::string text) {
    if (whyNot) {
        *whyNot = std::move(text);
    }
}

// The library picks the file by its extension, so another name would reach another file.
bool HasDbaseExtension(const std::string& path, std::string* whyNot) {
    // Compared without case, so "T.DBF" passes; a path without an extension yields an empty string
    // and fails.
    const std::string extension = std::filesystem::path(path).extension().string();
    if (strcasecmp(extension.c_str(), ".dbf") == 0) {
        return true;
    }
    Explain(whyNot, "the name of a dBASE table ends in .dbf");
    return false;
}

// The byte other dBASE readers expect after the last record.
constexpr int kEndOfFile = 0x1A;

// Tells whether the file's last byte, at offset size - 1, is the end marker; a file that cannot be
// opened counts as unmarked.
bool EndsInMarker(const std::string& path, std::uintmax_t size) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return false;
    }
    const bool marked = std::fseek(file, static_cast<long>(size - 1), SEEK_SET) == 0 &&
                        std::fgetc(file) == kEndOfFile;
    std::fclose(file);
    return marked;
}

// The header's "last update": today, on the program's clock.
void StampToday(DBFHandle table) {
    // The tm fields hold years since 1900 and months from 0, so only the month is shifted. When
    // the time cannot be converted, the header keeps its old date.
    std::tm today{};
    if (SafeLocalTime(hb::win::WallTime(), &today)) {
        DBFSetLastModifiedDate(table, today.tm_year, today.tm_mon + 1, today.tm_mday);
    }
}

} // namespace

DbaseTable::~DbaseTable() {
    Close();
}

bool DbaseTable::Open(const std::string& path, std::string* whyNot) {
    return OpenWith(path, "rb+", whyNot);
}

bool DbaseTable::OpenToRead(const std::string& path, std::string* whyNot) {
    return OpenWith(path, "rb", whyNot);
}

bool DbaseTable::OpenWith(const std::string& path, const char* mode, std::string* whyNot) {
    // Any table already open is closed first, so a failed open leaves the object closed with an
    // empty path.
    Close();
    std::error_code error;
    if (!HasDbaseExtension(path, whyNot)) {
        return false;
    }
    if (!std::filesystem::is_regular_file(path, error)) {
        Explain(whyNot, "there is no such file");
        return false;
    }
    // Asked before the library, whose retries under other names would hide the reason. A file
    // nobody may write is read-only whoever runs the program.
    const bool forWriting = std::strchr(mode, '+') != nullptr;
    if (forWriting) {
        const auto permissions = std::filesystem::status(path, error).permissions();
        // The permission bits answer for the owner and access() for the running user; the open is
        // refused unless both allow writing.
        const bool writable =
            (permissions & std::filesystem::perms::owner_write) != std::filesystem::perms::none &&
            ::access(path.c_str(), W_OK) == 0;
        if (!writable) {
            Explain(whyNot, "it is read-only");
            return false;
        }
    }
    SAHooks hooks = Hooks();
    // A null handle stands for every reason the library refuses the file, so all of them get one
    // reason.
    m_handle = DBFOpenLL(path.c_str(), mode, &hooks);
    if (!m_handle) {
        Explain(whyNot, "it is not a dBASE table");
        return false;
    }
    // The path is set before CheckLength because CheckLength reads the file's size through it;
    // Close clears it again on failure.
    m_path = path;
    if (!CheckLength(forWriting, whyNot)) {
        Close();
        return false;
    }
    return true;
}

bool DbaseTable::CheckLength(bool forWriting, std::string* whyNot) {
    DBFHandle table = Dbf(m_handle);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_path, error);
    const auto header = static_cast<std::uintmax_t>(table->nHeaderLength);
    const auto length = static_cast<std::uintmax_t>(table->nRecordLength);
    // A zero record length would divide by zero below, and a file shorter than its header holds no
    // records.
    if (error || length == 0 || size < header) {
        Explain(whyNot, "it is not a dBASE table");
        return false;
    }
    // Clamped to INT_MAX because nRecords is an int. With a 65-byte header, 20-byte records and a
    // 126-byte file, the 61 record bytes give 3 whole records and a rest of 1. That rest is whole
    // only if the last byte is the end marker; a rest of 5 would be a cut record.
    const std::uintmax_t whole = std::min<std::uintmax_t>((size - header) / length, INT_MAX);
    const std::uintmax_t rest = (size - header) % length;
    const bool recordsWhole = rest == 0 || (rest == 1 && EndsInMarker(m_path, size));
    if (forWriting && !recordsWhole) {
        Explain(whyNot, "it is damaged: its last record is cut short, so nothing is added to it");
        return false;
    }
    // Records the file does not hold are not read. A table to be written into goes on after its
    // last whole record: one the header did not count yet is kept, not overwritten.
    const auto counted = static_cast<std::uintmax_t>(std::max(table->nRecords, 0));
    // If the header says 5 and the file holds 3, both modes get 3. If the header says 2 and the
    // file holds 3, reading gets 2, while writing gets 3, so the next append lands at index 3.
    table->nRecords = static_cast<int>(forWriting ? whole : std::min(counted, whole));
    return true;
}

bool DbaseTable::Create(const std::string& path, const std::vector<DbaseField>& fields,
                        std::string* whyNot) {
    Close();
    if (!HasDbaseExtension(path, whyNot)) {
        return false;
    }
    SAHooks hooks = Hooks();
    // errno is cleared so that a value left by earlier calls is not reported as this failure's
    // reason.
    errno = 0;
    m_handle = DBFCreateLL(path.c_str(), "LDID/87", &hooks);
    if (!m_handle) {
        Explain(whyNot, errno ? std::strerror(errno) : "the table cannot be made");
        return false;
    }
    m_path = path;
    for (const DbaseField& field : fields) {
        // Any decimals given for a character field are dropped, so such a field always gets 0.
        const int decimals = field.type == 'C' ? 0 : field.decimals;
        if (DBFAddNativeFieldType(Dbf(m_handle), field.name.c_str(), field.type, field.width,
                                  decimals) < 0) {
            Close();
            Explain(whyNot, "the field " + field.name + " cannot be made");
            return false;
        }
    }
    // Flush writes the header that now holds the fields; if that fails, the table is closed and
    // the failure reported.
    if (!Flush()) {
        Close();
        Explain(whyNot, "the table cannot be written");
        return false;
    }
    return true;
}

void DbaseTable::Close() {
    if (m_handle) {
        DBFClose(Dbf(m_handle));
        m_handle = nullptr;
    }
    m_path.clear();
}

// A closed table has no fields and no records, so loops over them do nothing.
int DbaseTable::FieldCount() const {
    return m_handle ? DBFGetFieldCount(Dbf(m_handle)) : 0;
}

std::optional<DbaseField> DbaseTable::Field(int index) const {
    if (index < 0 || index >= FieldCount()) {
        return std::nullopt;
    }
    // Room for the longest name plus its terminator, zeroed so that a name the library leaves
    // unset reads as empty.
    char name[XBASE_FLDNAME_LEN_READ + 1] = {};
    int width = 0;
    int decimals = 0;
    DBFGetFieldInfo(Dbf(m_handle), index, name, &width, &decimals);
    return DbaseField{name, DBFGetNativeFieldType(Dbf(m_handle), index), width, decimals};
}

std::string DbaseTable::FieldName(int index) const {
    const auto field = Field(index);
    return field ? field->name : std::string();
}

int DbaseTable::RecordCount() const {
    return m_handle ? DBFGetRecordCount(Dbf(m_handle)) : 0;
}

std::string DbaseTable::ReadText(int record, int field) const {
    // An index out of range, a closed table and a null attribute all give the empty string.
    if (!m_handle || record < 0 || record >= RecordCount() || field < 0 || field >= FieldCount() ||
        DBFIsAttributeNULL(Dbf(m_handle), record, field)) {
        return {};
    }
    std::string text = DBFReadStringAttribute(Dbf(m_handle), record, field);
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    // Only spaces are trimmed, at both ends: "  AB " gives "AB", and a text of spaces only gives
    // empty.
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

bool DbaseTable::Append(const std::vector<DbaseValue>& values) {
    if (!m_handle) {
        return false;
    }
    // The new record's index is the current count, so it follows the last record CheckLength kept.
    const int record = RecordCount();
    // Cleared so that only failures during this append are seen by Flush's check.
    g_ioFailed = false;
    bool written = true;
    for (int field = 0; field < FieldCount(); ++field) {
        const DbaseValue blank;
        // Fields beyond the given values are written blank.
        const DbaseValue& value = field < static_cast<int>(values.size()) ? values[field] : blank;
        const auto stored = Field(field);
        // A value is written only when its kind matches the field: text into 'C', a number into
        // any other type. A mismatch or a monostate writes NULL. Text is cut to the width, so
        // "abcdef" in a field 4 wide is stored as "abcd". Field cannot be empty here because the
        // index is in range.
        if (const auto* text = std::get_if<std::string>(&value); text && stored->type == 'C') {
            const std::string cut = text->substr(0, static_cast<std::size_t>(stored->width));
            // The &= keeps the loop going after a failed field, so every field is still attempted.
            written &= DBFWriteStringAttribute(Dbf(m_handle), record, field, cut.c_str()) != 0;
        } else if (const auto* number = std::get_if<double>(&value);
                   number && stored->type != 'C') {
            written &= DBFWriteDoubleAttribute(Dbf(m_handle), record, field, *number) != 0;
        } else {
            written &= DBFWriteNULLAttribute(Dbf(m_handle), record, field) != 0;
        }
    }
    // Writing the record itself happens when the library moves off it.
    return written && Flush();
}

bool DbaseTable::Flush() {
    if (!m_handle) {
        return false;
    }
    g_ioFailed = false;
    // The date is set before the header goes out, so the written header carries it.
    StampToday(Dbf(m_handle));
    DBFUpdateHeader(Dbf(m_handle));
    // Write failures are known only through the hooks, which record both the header write and the
    // flush in g_ioFailed.
    return !g_ioFailed;
}
