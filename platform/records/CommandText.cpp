/*
 * CommandText copies the text and blanks each byte below 0x20, and 0x7F. FormatLine measures the
 * printf result in one pass, then writes it into a string of exactly that length.
 */
#include "platform/records/CommandText.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace hb::records {

std::string CommandText(std::string_view text) {
    std::string safe(text);
    std::ranges::replace_if(
        safe, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, ' ');
    return safe;
}

namespace detail {

std::string FormatLine(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list again;
    // A va_list can be walked only once, so the writing pass uses this copy.
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    va_end(arguments);
    return text;
}

} // namespace detail

} // namespace hb::records
