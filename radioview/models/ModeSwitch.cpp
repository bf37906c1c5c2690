/*
 * Maps a mode slider's positions to the mode codes in m_codes and back: Choose writes the code
 * under the slider into the view's active VFO record, and Show moves the slider to the position
 * whose code is nearest the record's mode.
 */
#include "radioview/models/ModeSwitch.h"

#include "radioview/RadioView.h"

#include <algorithm>
#include <cstdlib>

namespace hb::radioview {

std::uint8_t ModeSwitch::CodeAt(long position) const {
    const long last = static_cast<long>(m_codes.size()) - 1;
    // A position outside the slider's range takes the first or last code.
    return m_codes[static_cast<std::size_t>(std::clamp(position, 0L, last))];
}

long ModeSwitch::PositionOf(std::uint8_t mode) const {
    // Only the low four bits count: with codes {1, 4, 8} and mode 0x26, code 6 lies 2 from both 4
    // and 8, and the tie goes to 4 at position 1.
    const int code = mode & 0x0F;
    long best = 0;
    int bestDistance = 256;
    for (std::size_t n = 0; n < m_codes.size(); ++n) {
        const int distance = std::abs(m_codes[n] - code);
        // On a tie the lower code wins.
        if (distance < bestDistance ||
            (distance == bestDistance && m_codes[n] < m_codes[static_cast<std::size_t>(best)])) {
            best = static_cast<long>(n);
            bestDistance = distance;
        }
    }
    return best;
}

void ModeSwitch::Choose(CRadioView& view, const CiSwitchSliderX& control) const {
    view.EnterManualMode();
    // The mode goes into whichever record is active once manual mode is entered.
    ActiveRecord(view).set(hb::records::Parm::kMode, CodeAt(control.GetPosition()));
}

void ModeSwitch::Show(CiSwitchSliderX& control, const hb::records::Parm& record) const {
    // A control with no window is left alone.
    if (control.m_hWnd) {
        control.SetPosition(PositionOf(record.get(hb::records::Parm::kMode)));
    }
}

hb::records::Parm& ActiveRecord(CRadioView& view) {
    return view.m_vfos.Active();
}

} // namespace hb::radioview
