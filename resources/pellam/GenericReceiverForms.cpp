// The generic receiver panel and the plain panel of trunk models driven as receivers.
#include "platform/win/controls/CommonControls.h"
#include "platform/win/core/Window.h"
#include "resources/ReceiverPanel.h"
#include "resources/ResourceIds.h"
#include "resources/pellam/PellamForms.h"

#include <utility>

namespace hb::resources {

std::vector<DialogTemplate> GenericReceiverForms() {
    Controls generic = ReceiverCore(kFullPanel);
    Append(generic, MemoryBlock(454, 4));
    // One lamp per tone decoder kind, each named under it: PL, DPL, LTR, Motorola I and II,
    // EDACS.
    const std::pair<UINT, const char*> toneKinds[] = {{IDC_KIND_PL, "PL"},   {IDC_KIND_DPL, "DPL"},
                                                      {IDC_KIND_LTR, "LTR"}, {IDC_KIND_M1, "M1"},
                                                      {IDC_KIND_M2, "M2"},   {IDC_KIND_ED, "ED"}};
    for (int i = 0; i < 6; ++i) {
        const int x = 454 + (i % 3) * 22;
        const int y = 46 + (i / 3) * 25;
        Append(generic, {RoundLamp(toneKinds[i].first, {x + 5, y, 12, 12}, 0x0000FF),
                         Caption(toneKinds[i].second, {x, y + 13, 22, 8}, SS_CENTER)});
    }
    return {Form(IDD_RADIO_VIEW, 520, 96, kPanelStyle, std::move(generic)),
            Form(IDD_BLAND_VIEW, 454, 96, kPanelStyle, ReceiverCore({}))};
}

} // namespace hb::resources
