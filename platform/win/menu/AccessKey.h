#pragma once
// A menu item's access key: the letter after its first single '&', which menus underline.

#include <optional>
#include <string>

namespace hb::win {

struct AccessKey {
    std::string before; // the text shown before the letter
    std::string letter;
    std::string shown; // the whole text as shown, its prefixes left out
};

// Nothing when the text has no access key ("&&" shows one '&' and is none).
std::optional<AccessKey> AccessKeyOf(const std::string& text);

} // namespace hb::win
