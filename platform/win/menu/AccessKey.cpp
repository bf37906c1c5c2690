/*
 * Scans a menu text once: each prefix '&' is dropped, '&&' stays as a single '&', and the text
 * before the first prefixed character is noted.
 */
#include "platform/win/menu/AccessKey.h"

namespace hb::win {

std::optional<AccessKey> AccessKeyOf(const std::string& text) {
    std::optional<AccessKey> key;
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool prefixed = false;
        if (text[i] == '&') {
            // A lone '&' at the end stops the scan and is not shown.
            if (++i == text.size()) {
                break;
            }
            prefixed = text[i] != '&';
        }
        if (prefixed && !key) {
            // `before` holds the shown text so far, with earlier '&&' already collapsed to one
            // '&'.
            key = AccessKey{shown, std::string(1, text[i]), {}};
        }
        shown += text[i];
    }
    if (key) {
        key->shown = shown;
    }
    return key;
}

} // namespace hb::win
