/*
 * Splits paths at their last separator, either '/' or '\', and builds new ones with '/' only.
 * Folder, file name, stem and extension are all cut from the last separator and the last dot after
 * it. Joining and the containment test first turn every separator into '/'.
 */
#include "platform/win/sys/Paths.h"

#include <algorithm>
#include <filesystem>

namespace hb::win {

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

std::size_t LastSeparator(std::string_view path) {
    return path.find_last_of("/\\");
}

// Position of the extension's dot in a file name; a leading dot names a hidden file, not an
// extension.
std::size_t ExtensionDot(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return (dot == std::string_view::npos || dot == 0) ? std::string_view::npos : dot;
}

} // namespace

std::string NativePath(std::string_view path) {
    std::string out(path);
    std::ranges::replace(out, '\\', '/');
    return out;
}

std::string PathFolder(std::string_view path) {
    const std::size_t sep = LastSeparator(path);
    if (sep == std::string_view::npos) {
        return {};
    }
    // "/x" gives "/", while "x" gives "" above.
    return sep == 0 ? std::string("/") : NativePath(path.substr(0, sep));
}

std::string PathFileName(std::string_view path) {
    const std::size_t sep = LastSeparator(path);
    // A path ending in a separator has an empty file name.
    return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

std::string PathStem(std::string_view path) {
    const std::string name = PathFileName(path);
    // "a\\b.tar.gz" gives "b.tar", and ".profile" gives ".profile", because npos keeps the whole
    // name.
    return name.substr(0, ExtensionDot(name));
}

std::string PathExtension(std::string_view path) {
    const std::string name = PathFileName(path);
    const std::size_t dot = ExtensionDot(name);
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string PathJoin(std::string_view a, std::string_view b) {
    // "/y" joined to "x" gives "/y".
    if (a.empty() || (!b.empty() && IsSeparator(b.front()))) {
        return NativePath(b);
    }
    if (b.empty()) {
        return NativePath(a);
    }
    std::string out = NativePath(a);
    if (out.back() != '/') {
        out += '/';
    }
    return out + NativePath(b);
}

bool PathHasExtension(std::string_view path, std::string_view extension) {
    return EqualNoCase(PathExtension(path), extension);
}

bool PathIsUnder(std::string_view path, std::string_view folder) {
    // Normalizing only on paper turns "a/./b/../c" into "a/c" without touching the disk.
    const std::filesystem::path inner = std::filesystem::path(NativePath(path)).lexically_normal();
    const std::filesystem::path outer =
        std::filesystem::path(NativePath(folder)).lexically_normal();
    auto at = inner.begin();
    for (const auto& part : outer) {
        // A trailing separator leaves an empty last part.
        if (part.empty()) {
            continue;
        }
        if (at == inner.end() || *at != part) {
            return false;
        }
        ++at;
    }
    // A leftover ".." climbs out of the folder. Under folder "", "../x" is not inside it.
    return std::none_of(at, inner.end(), [](const auto& part) { return part == ".."; });
}

PathParts SplitPath(std::string_view path) {
    return {PathFolder(path), PathStem(path), PathExtension(path)};
}

} // namespace hb::win
