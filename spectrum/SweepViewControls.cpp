// The receiver settings both sweep displays take from the radio: the range it can sweep, a row of
// its bandwidth table, selectors filled with its lists and the knobs it offers.
#include "platform/instruments/CiAnalogOutputX.h"
#include "platform/instruments/CiKnobX.h"
#include "platform/instruments/CiModeComboBoxX.h"
#include "platform/tessary/model/Radio.h"
#include "rig/Rig.h"
#include "spectrum/SweepView.h"

#include <algorithm>
#include <cstdio>
#include <utility>

using hb::records::Parm;

// Reads the stored start and end into the out-parameters, then asks the radio's
// CheckSweepFrequency about each one. A nonzero answer for either one refuses the settings with a
// message in MHz and returns false, and the stored values stay as they were. Otherwise a reversed
// pair is swapped and written back, so callers always get start <= end. For example, a stored 460
// MHz to 155 MHz comes back, and is saved, as 155 to 460. Equal values stay equal.
bool CSweepView::TakeSweepRange(std::uint32_t& start, std::uint32_t& end) {
    const Radio& radio = *m_rig->m_radio;
    Parm& settings = Settings();
    start = settings.get(Parm::kStart);
    end = settings.get(Parm::kEnd);
    if (radio.CheckSweepFrequency(start) != 0 || radio.CheckSweepFrequency(end) != 0) {
        char reason[120];
        // Hertz times 1e-6 gives MHz with six decimals, so 155010000 prints as 155.010000.
        // snprintf cuts the text to fit the 120-byte buffer.
        std::snprintf(reason, sizeof reason, "The radio cannot sweep %.6f to %.6f MHz.",
                      start * 1e-6, end * 1e-6);
        RefuseSettings(reason);
        return false;
    }
    if (end <= start) {
        std::swap(start, end);
        settings.set(Parm::kStart, start);
        settings.set(Parm::kEnd, end);
    }
    return true;
}

// Makes the filter, bandwidth and mode settings match one row of the radio's bandwidth table. If
// the table is empty, nothing changes. If the settings match a whole row, they are kept. If they
// match a row only by filter and bandwidth, the first such row's mode is taken. If nothing
// matches, the middle row is used.
void CSweepView::ChooseSweepBandwidth() {
    const auto& table = m_rig->m_radio->sweepValues().bandwidths;
    if (table.empty()) {
        return;
    }
    Parm& settings = Settings();
    const auto take = [&](const hb::tessary::SweepBandwidth& entry) {
        settings.set(Parm::kFilter, entry.filter);
        settings.set(Parm::kBandwidth, entry.bandwidth);
        settings.set(Parm::kMode, entry.mode);
    };
    // The middle row is the one at size/2: index 2 for both a 4-row and a 5-row table. It is also
    // taken when no bandwidth has been set yet, which is a stored value of 0.
    const auto& middle = table[table.size() / 2];
    if (settings.get(Parm::kBandwidth) == 0) {
        take(middle);
    }
    const auto same = [&](const hb::tessary::SweepBandwidth& entry) {
        return entry.filter == settings.get(Parm::kFilter) &&
               entry.bandwidth == settings.get(Parm::kBandwidth);
    };
    const auto exact = std::find_if(table.begin(), table.end(), [&](const auto& entry) {
        return same(entry) && entry.mode == settings.get(Parm::kMode);
    });
    if (exact == table.end()) {
        const auto near = std::find_if(table.begin(), table.end(), same);
        take(near != table.end() ? *near : middle);
    }
}

// Gives both frequency entries the radio's sweep limits, converted from Hz to the MHz the entries
// show.
void CSweepView::LimitRangeEntries(CiAnalogOutputX& start, CiAnalogOutputX& end) {
    const auto& values = m_rig->m_radio->sweepValues();
    for (CiAnalogOutputX* entry : {&start, &end}) {
        entry->SetLowerLimit(values.lowest * 1e-6);
        entry->SetUpperLimit(values.highest * 1e-6);
    }
}

// Each item's value is its position in the list, so a selection maps back to its index in items.
// When the list is empty, the selector is only hidden. Its caption window is destroyed, but only
// if caption is nonzero and a dialog item with that id exists.
void CSweepView::FillSelector(CiModeComboBoxX& selector, UINT caption,
                              const std::vector<std::string>& items) {
    selector.RemoveAllItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        selector.AddItem(items[i].c_str(), static_cast<double>(i));
    }
    if (!items.empty()) {
        return;
    }
    selector.ShowWindow(SW_HIDE);
    if (CWnd* label = caption != 0 ? GetDlgItem(static_cast<int>(caption)) : nullptr) {
        label->DestroyWindow();
    }
}

// The three knobs pair in order with the squelch, volume and third-knob bits of
// radio.sweepKnobs(). A knob whose bit is clear is destroyed along with its caption. Any other
// knob gets its position range from the radio's matching descriptor.
void CSweepView::SetupKnobs(const SweepKnob (&knobs)[3]) {
    const Radio& radio = *m_rig->m_radio;
    const auto& values = radio.sweepValues();
    const struct {
        std::uint32_t bit;
        const hb::records::Descriptor& range;
    } offers[] = {
        {Radio::kSweepSquelch, values.squelch},
        {Radio::kSweepVolume, values.volume},
        {Radio::kSweepThirdKnob, values.third},
    };
    for (std::size_t i = 0; i < std::size(offers); ++i) {
        const SweepKnob& knob = knobs[i];
        if ((radio.sweepKnobs() & offers[i].bit) == 0) {
            knob.knob.DestroyWindow();
            if (CWnd* label = GetDlgItem(static_cast<int>(knob.caption))) {
                label->DestroyWindow();
            }
            continue;
        }
        knob.knob.SetPositionMin(offers[i].range.min);
        knob.knob.SetPositionMax(offers[i].range.max);
    }
}
