#include "platform/win/store/AtomicFile.h"

#include "platform/win/store/Folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace hb::win {
namespace {

FileWriteStage g_fault = FileWriteStage::None;

// True when the pending fault is for `stage`; the fault is used up by the write it fails.
bool Injected(FileWriteStage stage) {
    if (g_fault != stage) {
        return false;
    }
    g_fault = FileWriteStage::None;
    return true;
}

// An injected failure looks like a real one: errno tells why.
bool Fails(FileWriteStage stage, int error) {
    if (!Injected(stage)) {
        return false;
    }
    errno = error;
    return true;
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The new content is named only between being complete and the rename; a name of ours that a
// killed save left behind says whose it is.
constexpr std::string_view kPartialMark = ".hbsave-";

// ".<name>.hbsave-..." (ours), or ".<name>.XXXXXX" (an earlier version's).
bool IsLeftoverOf(std::string_view entry, std::string_view name) {
    if (entry.size() <= name.size() + 2 || entry[0] != '.' ||
        entry.substr(1, name.size()) != name) {
        return false;
    }
    const std::string_view rest = entry.substr(1 + name.size());
    if (rest.starts_with(kPartialMark)) {
        return true;
    }
    return rest.size() == 7 && rest[0] == '.' &&
           std::all_of(rest.begin() + 1, rest.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

void RemoveLeftovers(const std::string& folder, std::string_view name) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        return;
    }
    while (const dirent* entry = readdir(dir)) {
        if (IsLeftoverOf(entry->d_name, name)) {
            unlinkat(dirfd(dir), entry->d_name, 0);
        }
    }
    closedir(dir);
}

// An unnamed file in the folder where the file system has them, else a named one of ours. `temp`
// receives the name a named one has.
int OpenPartial(const std::string& folder, const std::string& partialBase, std::string& temp) {
    const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        temp.clear();
        return fd;
    }
    temp = partialBase + "XXXXXX";
    return mkostemp(temp.data(), O_CLOEXEC);
}

// Gives an unnamed file its name of ours, so that it can be renamed over the target.
bool NamePartial(int fd, const std::string& partialBase, std::string& temp) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        temp = partialBase + std::to_string(getpid()) + "-" + std::to_string(attempt);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return true;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    temp.clear();
    return false;
}

void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

void SetFileWriteFault(FileWriteStage stage) {
    g_fault = stage;
}

bool WriteFileAtomically(const std::string& path, std::string_view content) {
    const std::size_t slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;

    if (Fails(FileWriteStage::Open, EACCES) || !CreateFolders(folder)) {
        return false;
    }
    const std::string name = path.substr(nameStart);
    RemoveLeftovers(folder, name);
    const std::string partialBase =
        path.substr(0, nameStart) + "." + name + std::string(kPartialMark);
    std::string temp;
    const int fd = OpenPartial(folder, partialBase, temp);
    if (fd < 0) {
        return false;
    }
    // A rewritten file keeps the permissions the user gave it.
    if (struct stat st{}; stat(path.c_str(), &st) == 0) {
        fchmod(fd, st.st_mode & 07777);
    }

    bool ok = !Fails(FileWriteStage::Write, EIO) && WriteAll(fd, content);
    ok = ok && !Fails(FileWriteStage::Sync, EIO) && fsync(fd) == 0;
    ok = ok && (!temp.empty() || NamePartial(fd, partialBase, temp));
    int error = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && (Fails(FileWriteStage::Rename, EACCES) || rename(temp.c_str(), path.c_str()) != 0)) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        if (!temp.empty()) {
            unlink(temp.c_str());
        }
        errno = error;
        return false;
    }
    SyncFolder(folder);
    return true;
}

} // namespace hb::win
