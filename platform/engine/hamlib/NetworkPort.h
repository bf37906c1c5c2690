#pragma once
// A radio's "Port" of the form host:port names a rigctld on another machine: a remotely
// connected radio.

#include <algorithm>
#include <cctype>
#include <string_view>

namespace hb::engine {

inline bool IsNetworkPort(std::string_view port) {
    const auto colon = port.rfind(':');
    if (colon == std::string_view::npos || colon == 0 || port.front() == '/') {
        return false;
    }
    const std::string_view number = port.substr(colon + 1);
    return !number.empty() &&
           std::ranges::all_of(number, [](unsigned char c) { return std::isdigit(c) != 0; });
}

} // namespace hb::engine
