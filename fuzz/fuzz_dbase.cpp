// Opens arbitrary bytes as an activity log's dBASE table: read as a reader reads it (every field
// as stored, every value of every record the file holds), then appended to as the log appends.
// Nothing may crash or read or write out of bounds, whatever the header claims.

#include "platform/tessary/app/DbaseTable.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string ScratchTable() {
    return "/tmp/fuzz_dbase_" + std::to_string(::getpid()) + ".dbf";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = ScratchTable();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return 0;
    }
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    // The reader's way: every record the file holds whole, whatever the header claims.
    {
        DbaseTable table;
        if (table.OpenToRead(path, nullptr)) {
            const int fields = table.FieldCount();
            for (int i = 0; i < fields; ++i) {
                table.Field(i);
            }
            for (int record = 0; record < table.RecordCount(); ++record) {
                for (int i = 0; i < fields; ++i) {
                    table.ReadText(record, i);
                }
            }
        }
    }
    // The log's way: opened to be appended to, one blank record added and the header written.
    DbaseTable table;
    if (table.Open(path, nullptr)) {
        table.Append(std::vector<DbaseValue>(static_cast<std::size_t>(table.FieldCount())));
        table.Flush();
    }
    return 0;
}
