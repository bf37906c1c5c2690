// The panels of the two models with tone and ID decoders.
#include "platform/win/core/Window.h"
#include "resources/ReceiverPanel.h"
#include "resources/ResourceIds.h"
#include "resources/pellam/PellamForms.h"

namespace hb::resources {

namespace {

// The decoder sits in a row beneath the receiver's controls, so the panel is no wider than theirs.
DialogTemplate OptoComForm() {
    Controls c = ReceiverCore({.statusLamps = true, .recorderLamps = true});
    Append(c, {SlideSwitch(IDC_MODE_SWITCH, {4, 100, 34, 36}, {"FM", "FM-W", "AM"}),
               Caption("Mode", {4, 138, 34, 8}),
               SlideSwitch(IDC_DECODER_SWITCH, {44, 100, 76, 20}, {"PL", "LTR", "ED", "M1", "M2"}),
               Caption("Decoder", {44, 122, 76, 8}),
               FrequencyDisplay(IDC_DECODER_DISPLAY, {126, 100, 92, 20}, 7, 1),
               Label(IDC_DECODER_TEXT, "", {126, 122, 92, 10})});
    const std::pair<UINT, const char*> kinds[] = {{IDC_KIND_PL, "PL"},   {IDC_KIND_DPL, "DPL"},
                                                  {IDC_KIND_LTR, "LTR"}, {IDC_KIND_M1, "M1"},
                                                  {IDC_KIND_M2, "M2"},   {IDC_KIND_ED, "ED"}};
    for (int i = 0; i < 6; ++i) {
        c.push_back(
            Lamp(kinds[i].first, kinds[i].second, {224 + (i % 3) * 31, 100 + (i / 3) * 11, 29, 9}));
    }
    Append(c, {Lamp(IDC_TRUNK_LAMP, "Trunk", {224, 122, 44, 9}),
               Lamp(IDC_ID_HOLD_LAMP, "ID Hold", {272, 122, 44, 9})});
    return Form(IDD_OPTOCOM_VIEW, 454, 148, kPanelStyle, std::move(c));
}

// The mode switch and the decoder sit in a row beneath the receiver's controls, with room for a
// whole DTMF sequence.
DialogTemplate OptoScanForm() {
    Controls c = ReceiverCore({.recorderLamps = true});
    Append(c, {SlideSwitch(IDC_MODE_SWITCH, {4, 100, 34, 36}, {"FM", "FM-W", "AM"}),
               Caption("Mode", {4, 138, 34, 8}),
               FrequencyDisplay(IDC_DECODER_DISPLAY, {44, 100, 60, 20}, 5, 1),
               Lamp(IDC_KIND_PL, "PL", {108, 100, 26, 9}),
               Lamp(IDC_KIND_DPL, "DPL", {108, 111, 26, 9}),
               Label(IDC_DECODER_TEXT, "", {44, 124, 180, 10})});
    return Form(IDD_OPTOSCAN_VIEW, 454, 148, kPanelStyle, std::move(c));
}

} // namespace

std::vector<DialogTemplate> OptoForms() {
    return {OptoComForm(), OptoScanForm()};
}

} // namespace hb::resources
