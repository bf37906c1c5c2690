#pragma once
// Opening a file the program reads as a whole (a document, a scan list, a recording, a table)
// only when it is a plain file: a FIFO would block the open for ever, a device or a folder holds
// nothing to read.

#include <string>

namespace hb::win {

struct OpenedFile {
    // -1 when the file cannot be used; `error` then says why, in words for a message.
    int fd = -1;
    std::string error;
};

// Opens with `flags` (O_RDONLY, O_RDWR, O_CREAT, ...; O_CLOEXEC is added) without ever waiting;
// a file it makes gets the permissions 0644 less the umask.
OpenedFile OpenRegularFile(const std::string& path, int flags);

} // namespace hb::win
