#pragma once
// Reads the fixed-width fields of a simulated radio's command line one after another, each field
// followed by one blank but the last, as the radios' command lists lay their lines out.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hb::engine::sim {

class SimFields {
public:
    explicit SimFields(std::string_view text) : m_text(text) {}

    // Exactly `width` decimal digits.
    std::optional<std::uint32_t> Number(std::size_t width) {
        if (m_pos + width > m_text.size() || width == 0) {
            return std::nullopt;
        }
        std::uint64_t value = 0;
        for (const char c : m_text.substr(m_pos, width)) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
        }
        m_pos += width;
        if (value > UINT32_MAX || !Separated()) {
            return std::nullopt;
        }
        return static_cast<std::uint32_t>(value);
    }
    // A sign and `width` digits.
    std::optional<std::int32_t> Signed(std::size_t width) {
        if (m_pos >= m_text.size() || (m_text[m_pos] != '+' && m_text[m_pos] != '-')) {
            return std::nullopt;
        }
        const bool negative = m_text[m_pos++] == '-';
        const auto value = Number(width);
        if (!value || *value > INT32_MAX) {
            return std::nullopt;
        }
        return negative ? -static_cast<std::int32_t>(*value) : static_cast<std::int32_t>(*value);
    }
    // One of the letters.
    std::optional<char> Letter(std::string_view letters) {
        if (m_pos >= m_text.size() || letters.find(m_text[m_pos]) == std::string_view::npos) {
            return std::nullopt;
        }
        const char letter = m_text[m_pos++];
        return Separated() ? std::optional(letter) : std::nullopt;
    }
    // The rest of the line, when it is exactly `width` characters.
    std::optional<std::string> Rest(std::size_t width) {
        if (m_text.size() - m_pos != width) {
            return std::nullopt;
        }
        m_pos = m_text.size();
        return std::string(m_text.substr(m_text.size() - width));
    }
    bool AtEnd() const { return m_pos == m_text.size(); }

private:
    bool Separated() {
        if (m_pos == m_text.size()) {
            return true;
        }
        if (m_text[m_pos] != ' ') {
            return false;
        }
        ++m_pos;
        return true;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

} // namespace hb::engine::sim
