/*
 * Returns the program's own file path, read once from `/proc/self/exe` unless a path has been set
 * in its place, and its folder.
 */
#include "platform/win/sys/ProgramPath.h"

#include "platform/win/sys/Paths.h"

#include <unistd.h>

#include <vector>

namespace hb::win {

namespace {

std::string& Override() {
    static std::string path;
    return path;
}

std::string ReadSelfExe() {
    std::vector<char> buf(256);
    for (;;) {
        // `readlink` cuts a long target short without saying so, so a result that fills the buffer
        // is retried with twice the room.
        const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) {
            return {};
        }
        if (static_cast<std::size_t>(n) < buf.size()) {
            return std::string(buf.data(), static_cast<std::size_t>(n));
        }
        buf.resize(buf.size() * 2);
    }
}

} // namespace

std::string ProgramFilePath() {
    // Read once: pictures and companions ask for the program's folder on every paint.
    static const std::string self = ReadSelfExe();
    // An override is normalized to '/' and wins only while it is non-empty.
    return Override().empty() ? self : NativePath(Override());
}

std::string ApplicationFolder() {
    return PathFolder(ProgramFilePath());
}

void SetModuleFileNameOverride(const std::string& path) {
    Override() = path;
}

} // namespace hb::win
