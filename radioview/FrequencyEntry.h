#pragma once
// The frequency the user types into the panel's keypad entry field. The phone pad, the digit
// commands and the keyboard type into the field; Enter or the MHz and kHz buttons take the text as
// a frequency. The panel owns the field and tunes what this gives it; the field outlives this.
#include "platform/afx/CEdit.h"

#include <cstdint>
#include <optional>

class Radio;

namespace hb::radioview {

class FrequencyEntry {
public:
    // The phone pad's keys other than the digits 0-9.
    static constexpr long kPointKey = 10;
    static constexpr long kClearKey = 11;

    explicit FrequencyEntry(CEdit& field) : m_field(field) {}

    // A digit command, IDC_DIGIT_0 to IDC_DIGIT_POINT, types its character.
    void TypeDigit(UINT id);
    // A phone-pad key types its digit or the point, or empties the field; other keys do nothing.
    void TypeKey(long key);
    void Clear();
    // The field's text as a frequency in MHz ('M') or kHz ('K'); none when it is empty, is no
    // frequency, or lies outside the radio's coverage. Without a radio any frequency is taken.
    std::optional<std::uint32_t> Take(char unit, const Radio* radio);
    // The unit Enter takes: kHz on an HF radio that shows kHz, MHz otherwise.
    static char EnterUnit(const Radio* radio, bool mhzDisplay);

private:
    void Type(char c);

    CEdit& m_field;
};

} // namespace hb::radioview
