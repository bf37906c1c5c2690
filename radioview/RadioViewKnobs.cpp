// The radio's setting knobs: each knob's reset, apply and save, by its row of the knob table.
#include "platform/tessary/model/Radio.h"
#include "radioview/RadioView.h"
#include "radioview/SettingKnobs.h"
#include "rig/Rig.h"

using hb::radioview::ConvertPosition;
using hb::radioview::RoundHalfUp;
using hb::radioview::SettingKnob;
using hb::radioview::SettingKnobKind;
using hb::radioview::SettingKnobOf;
using hb::radioview::ShowStoredValue;

namespace {

using Operation = void (CRadioView::*)();

// The members' own apply and save, so that a model's panel overriding one is heard.
struct KnobOperations {
    Operation apply;
    Operation save;
};

// Indexed by the numeric value of SettingKnobKind, so its rows must follow that enum's order. A
// row out of place would apply and save another knob's setting.
constexpr KnobOperations kOperations[] = {
    {&CRadioView::ApplySquelch, &CRadioView::SaveSquelch},
    {&CRadioView::ApplyVolume, &CRadioView::SaveVolume},
    {&CRadioView::ApplyBFO, &CRadioView::SaveBFO},
    {&CRadioView::ApplyGain, &CRadioView::SaveGain},
    {&CRadioView::ApplyFilter2, &CRadioView::SaveFilter2},
    {&CRadioView::ApplyFilter, &CRadioView::SaveFilter},
    {&CRadioView::ApplyNotch, &CRadioView::SaveNotch},
    {&CRadioView::ApplyVSC, &CRadioView::SaveVSC},
    {&CRadioView::ApplyVoiceInversion, &CRadioView::SaveVoiceInversion},
    {&CRadioView::ApplyIFShift, &CRadioView::SaveIFShift},
    {&CRadioView::ApplyAGCAttack, &CRadioView::SaveAGCAttack},
    {&CRadioView::ApplyAGCHang, &CRadioView::SaveAGCHang},
    {&CRadioView::ApplyAGCDecay, &CRadioView::SaveAGCDecay},
};

const KnobOperations& OperationsOf(SettingKnobKind kind) {
    return kOperations[static_cast<std::size_t>(kind)];
}

// The filter code of a filter knob position, counted from 1 and wrapping both ways.
std::uint8_t FilterCodeAt(double position, std::size_t count) {
    const auto n = static_cast<std::int64_t>(count);
    const auto code = (static_cast<std::int64_t>(RoundHalfUp(position)) - 1) % n;
    return static_cast<std::uint8_t>((code + n) % n);
}

} // namespace

// Returns quietly when the knob has no window or no radio is known. The filter knob is reset from
// the record's bandwidth rather than a default. The matching code goes into the record, and the
// knob shows code + 1, as its positions count from 1.
void CRadioView::ResetKnob(SettingKnobKind kind) {
    const SettingKnob& row = SettingKnobOf(kind);
    CiKnobX& knob = this->*row.knob;
    const Radio* radio = TheRadio();
    if (!knob.m_hWnd || !radio) {
        return;
    }
    const KnobOperations& operations = OperationsOf(kind);
    if (kind == SettingKnobKind::Filter) {
        parm& record = m_vfos.Active();
        const std::uint8_t code = radio->FilterCode(record.get(parm::kBandwidth));
        record.set(parm::kFilter, code);
        knob.SetPosition(code + 1);
        (this->*operations.save)();
        return;
    }
    // Every other knob returns to its descriptor's default.
    knob.SetPosition((radio->controls().*row.descriptor).def);
    // Filter2 skips apply here because SaveKnob applies it before reading the bandwidth, and
    // calling it here too would apply it twice.
    if (kind != SettingKnobKind::Filter2) {
        (this->*operations.apply)();
    }
    (this->*operations.save)();
}

// Sends or stores the knob's position according to its kind. Squelch, volume and VSC go to the rig
// at once and return early, so they skip the record check and step formatting below. The filter
// kinds and the table's write path fall through to those steps.
void CRadioView::ApplyKnob(SettingKnobKind kind) {
    const SettingKnob& row = SettingKnobOf(kind);
    CiKnobX& knob = this->*row.knob;
    const Radio* radio = TheRadio();
    if (!knob.m_hWnd || !radio) {
        return;
    }
    parm& record = m_vfos.Active();
    const double position = knob.GetPosition();
    // Computed only when called, since the squelch and filter cases never use ConvertPosition.
    const auto converted = [&] {
        return ConvertPosition(row, radio->controls().*row.descriptor, position);
    };
    switch (kind) {
    case SettingKnobKind::Squelch: {
        // Squelch is rounded and turned into the device's level. It is written to the record, with
        // a request flag, only in manual mode.
        const std::uint32_t level = radio->SquelchToDevice(RoundHalfUp(position));
        m_rig->SetSquelch(&level);
        if (m_manualMode) {
            record.set(parm::kSquelch, static_cast<std::uint8_t>(level));
            record.set(parm::kRequestFlags,
                       record.get(parm::kRequestFlags) | parm::kRequestSquelch);
        }
        return;
    }
    case SettingKnobKind::Volume: {
        const auto level = static_cast<std::uint32_t>(converted());
        m_rig->SetVolume(&level);
        // The value sent, not the raw position: the commit sends this byte again.
        record.set(parm::kVolume, static_cast<std::uint8_t>(level));
        // Unlike squelch and VSC, volume is stored in the record whatever the mode.
        record.set(parm::kRequestFlags, record.get(parm::kRequestFlags) | parm::kRequestVolume);
        return;
    }
    case SettingKnobKind::VSC: {
        const auto level = static_cast<std::uint32_t>(converted());
        m_rig->SetVsc(level);
        if (m_manualMode) {
            record.set(parm::kVscLevel, static_cast<std::uint8_t>(level));
        }
        return;
    }
    case SettingKnobKind::Filter: {
        // A radio without filters has nothing to choose from.
        if (radio->filterCount() == 0) {
            return;
        }
        const std::uint8_t code = FilterCodeAt(position, radio->filterCount());
        record.set(parm::kFilter, code);
        record.set(parm::kBandwidth, radio->FilterBandwidth(code));
        break;
    }
    // Filter2 normalises the converted bandwidth and stores the filter code that matches it, so
    // the two fields agree.
    case SettingKnobKind::Filter2: {
        const std::uint32_t bandwidth =
            radio->NormaliseBandwidth(static_cast<std::uint32_t>(converted()));
        record.set(parm::kBandwidth, bandwidth);
        record.set(parm::kFilter, radio->FilterCode(bandwidth));
        break;
    }
    default:
        row.write(record, converted());
        break;
    }
    // The value is read before CheckRecord so that a correction can be spotted. The knob is moved
    // to show what the record now holds only when CheckRecord returns true and the value changed.
    if (row.checksRecord) {
        const std::int64_t stored = row.read(record);
        if (radio->CheckRecord(record) && row.read(record) != stored) {
            if (kind == SettingKnobKind::Filter) {
                knob.SetPosition(record.get(parm::kFilter) + 1);
            } else {
                ShowStoredValue(knob, radio->controls().*row.descriptor,
                                static_cast<double>(row.read(record)));
            }
        }
    }
    // Both filter kinds change the bandwidth, so the step is formatted again. A new filter code
    // also renormalises the record and reports a frequency change.
    if (kind == SettingKnobKind::Filter || kind == SettingKnobKind::Filter2) {
        FormatStep(&record);
    }
    if (kind == SettingKnobKind::Filter) {
        NormaliseParm(&record);
        OnFrequencyChanged();
    }
}

// Works out the value to keep in the profile for each kind. Squelch and the filter knob save the
// rounded knob position, not the device level or filter code. Volume and VSC save the converted
// value, and Filter2 saves the record's bandwidth after applying. The BFO, IF shift and AGC kinds
// save what the record holds and redraw the knob to match it.
void CRadioView::SaveKnob(SettingKnobKind kind) {
    const SettingKnob& row = SettingKnobOf(kind);
    CiKnobX& knob = this->*row.knob;
    const Radio* radio = TheRadio();
    if (!knob.m_hWnd || !radio) {
        return;
    }
    const parm& record = m_vfos.Active();
    std::int64_t value = 0;
    switch (kind) {
    case SettingKnobKind::Squelch:
        value = static_cast<std::int64_t>(RoundHalfUp(knob.GetPosition()));
        break;
    case SettingKnobKind::Volume:
    case SettingKnobKind::VSC:
        value = ConvertPosition(row, radio->controls().*row.descriptor, knob.GetPosition());
        break;
    case SettingKnobKind::Filter:
        (this->*OperationsOf(kind).apply)();
        value = static_cast<std::int64_t>(RoundHalfUp(knob.GetPosition()));
        break;
    case SettingKnobKind::Filter2:
        (this->*OperationsOf(kind).apply)();
        value = record.get(parm::kBandwidth);
        break;
    case SettingKnobKind::VoiceInversion:
        value = record.get(parm::kVoiceInversionOn);
        break;
    case SettingKnobKind::BFO:
    case SettingKnobKind::IFShift:
    case SettingKnobKind::AGCAttack:
    case SettingKnobKind::AGCHang:
    case SettingKnobKind::AGCDecay:
        value = row.read(record);
        ShowStoredValue(knob, radio->controls().*row.descriptor, static_cast<double>(value));
        break;
    default:
        value = row.read(record);
        break;
    }
    SaveSetting(row.profileValue, static_cast<int>(value));
}

void CRadioView::OnInstrumentClick() {
    EnterManualMode();
}

// clang-format off
void CRadioView::ResetSquelch() { ResetKnob(SettingKnobKind::Squelch); }
// Each wrapper forwards to the shared routine with its own kind. kOperations points at these
// members, so ResetKnob and SaveKnob also reach a panel's override of one.
void CRadioView::ApplySquelch() { ApplyKnob(SettingKnobKind::Squelch); }
void CRadioView::SaveSquelch() { SaveKnob(SettingKnobKind::Squelch); }
void CRadioView::ResetVolume() { ResetKnob(SettingKnobKind::Volume); }
void CRadioView::ApplyVolume() { ApplyKnob(SettingKnobKind::Volume); }
void CRadioView::SaveVolume() { SaveKnob(SettingKnobKind::Volume); }
void CRadioView::ResetBFO() { ResetKnob(SettingKnobKind::BFO); }
void CRadioView::ApplyBFO() { ApplyKnob(SettingKnobKind::BFO); }
void CRadioView::SaveBFO() { SaveKnob(SettingKnobKind::BFO); }
void CRadioView::ResetGain() { ResetKnob(SettingKnobKind::Gain); }
void CRadioView::ApplyGain() { ApplyKnob(SettingKnobKind::Gain); }
void CRadioView::SaveGain() { SaveKnob(SettingKnobKind::Gain); }
void CRadioView::ResetFilter2() { ResetKnob(SettingKnobKind::Filter2); }
void CRadioView::ApplyFilter2() { ApplyKnob(SettingKnobKind::Filter2); }
void CRadioView::SaveFilter2() { SaveKnob(SettingKnobKind::Filter2); }
void CRadioView::ResetFilter() { ResetKnob(SettingKnobKind::Filter); }
void CRadioView::ApplyFilter() { ApplyKnob(SettingKnobKind::Filter); }
void CRadioView::SaveFilter() { SaveKnob(SettingKnobKind::Filter); }
void CRadioView::ResetNotch() { ResetKnob(SettingKnobKind::Notch); }
void CRadioView::ApplyNotch() { ApplyKnob(SettingKnobKind::Notch); }
void CRadioView::SaveNotch() { SaveKnob(SettingKnobKind::Notch); }
void CRadioView::ResetVSC() { ResetKnob(SettingKnobKind::VSC); }
void CRadioView::ApplyVSC() { ApplyKnob(SettingKnobKind::VSC); }
void CRadioView::SaveVSC() { SaveKnob(SettingKnobKind::VSC); }
void CRadioView::ResetVoiceInversion() { ResetKnob(SettingKnobKind::VoiceInversion); }
void CRadioView::ApplyVoiceInversion() { ApplyKnob(SettingKnobKind::VoiceInversion); }
void CRadioView::SaveVoiceInversion() { SaveKnob(SettingKnobKind::VoiceInversion); }
void CRadioView::ResetIFShift() { ResetKnob(SettingKnobKind::IFShift); }
void CRadioView::ApplyIFShift() { ApplyKnob(SettingKnobKind::IFShift); }
void CRadioView::SaveIFShift() { SaveKnob(SettingKnobKind::IFShift); }
void CRadioView::ResetAGCAttack() { ResetKnob(SettingKnobKind::AGCAttack); }
void CRadioView::ApplyAGCAttack() { ApplyKnob(SettingKnobKind::AGCAttack); }
void CRadioView::SaveAGCAttack() { SaveKnob(SettingKnobKind::AGCAttack); }
void CRadioView::ResetAGCHang() { ResetKnob(SettingKnobKind::AGCHang); }
void CRadioView::ApplyAGCHang() { ApplyKnob(SettingKnobKind::AGCHang); }
void CRadioView::SaveAGCHang() { SaveKnob(SettingKnobKind::AGCHang); }
void CRadioView::ResetAGCDecay() { ResetKnob(SettingKnobKind::AGCDecay); }
void CRadioView::ApplyAGCDecay() { ApplyKnob(SettingKnobKind::AGCDecay); }
void CRadioView::SaveAGCDecay() { SaveKnob(SettingKnobKind::AGCDecay); }
// clang-format on
