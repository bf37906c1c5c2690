/*
 * Characters reach the entry field as WM_CHAR messages, so they pass through the edit control as
 * typed keys would, and Take turns the field's text into hertz checked against the radio's
 * coverage.
 */
#include "radioview/FrequencyEntry.h"

#include "platform/afx/CString.h"
#include "platform/tessary/model/Format.h"
#include "platform/tessary/model/Radio.h"
#include "resources/ResourceIds.h"

namespace hb::radioview {

void FrequencyEntry::Type(char c) {
    // The cast through unsigned char keeps characters above 127 from being sign-extended into the
    // WPARAM.
    m_field.SendMessage(WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)));
}

void FrequencyEntry::TypeDigit(UINT id) {
    // Digit commands must be consecutive from IDC_DIGIT_0, so IDC_DIGIT_0 + 7 types '7'.
    Type(id == IDC_DIGIT_POINT ? '.' : static_cast<char>('0' + (id - IDC_DIGIT_0)));
}

void FrequencyEntry::TypeKey(long key) {
    if (key == kPointKey) {
        Type('.');
    } else if (key == kClearKey) {
        Clear();
    } else if (key >= 0 && key <= 9) {
        Type(static_cast<char>('0' + key));
    }
}

void FrequencyEntry::Clear() {
    m_field.SetWindowText("");
}

std::optional<std::uint32_t> FrequencyEntry::Take(char unit, const Radio* radio) {
    CString text;
    m_field.GetWindowText(text);
    std::uint32_t hz = 0;
    // A nonzero result from convert_frequency means the text is no frequency. The field is not
    // cleared on failure or on success.
    if (text.IsEmpty() || convert_frequency(text, &hz, unit) != 0) {
        return std::nullopt;
    }
    if (radio && radio->CheckCoverage(hz) != 0) {
        return std::nullopt;
    }
    return hz;
}

char FrequencyEntry::EnterUnit(const Radio* radio, bool mhzDisplay) {
    // With no radio, or one without the HF feature, Enter always takes MHz.
    const bool hf = radio && (radio->features() & Radio::kFeatureHf) != 0;
    return hf && !mhzDisplay ? 'K' : 'M';
}

} // namespace hb::radioview
