#pragma once
// Text that goes inside a radio's command line. A name, tag or code may come from the user, a
// pasted cell or a scanning file and hold any byte; a carriage return in it would end the command
// there and start another one. Every such text is put into a command through these helpers, which
// turn each control character (below 0x20, and 0x7F) into a blank.

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace hb::records {

// The text with every control character replaced by a blank.
std::string CommandText(std::string_view text);

namespace detail {

// printf into a string, for CommandLine, which hands it only numbers and safe texts.
std::string FormatLine(const char* format, ...);

// An argument as the format takes it: texts made safe, kept alive for the call.
struct SafeText {
    std::string text;
};
inline SafeText Safe(const char* text) {
    return {CommandText(text ? text : "")};
}
inline SafeText Safe(const std::string& text) {
    return {CommandText(text)};
}
template <class T>
requires std::is_arithmetic_v<T> T Safe(T value) {
    return value;
}
inline const char* Pass(const SafeText& safe) {
    return safe.text.c_str();
}
template <class T>
requires std::is_arithmetic_v<T> T Pass(T value) {
    return value;
}

} // namespace detail

// A command (or a text shown beside one) formatted as printf does, every text argument passed
// through CommandText; the format itself keeps its line ends.
template <class... Args>
std::string CommandLine(const char* format, const Args&... args) {
    return detail::FormatLine(format, detail::Pass(detail::Safe(args))...);
}

} // namespace hb::records
