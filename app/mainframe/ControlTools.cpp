/*
 * A placeholder control that, each time its bar is sized, replaces the buttons after it with one
 * button per user tool. OnCalcDynamicSize first strips the buttons it added the last time. It then
 * either shows itself, while customising or with no tools, or hides itself and inserts the tool
 * buttons right after its own place. The buttons share its command id and carry each tool's serial
 * as their tag. Register hands the toolkit a factory for the class name.
 */
#include "app/mainframe/ControlTools.h"

#include "app/mainframe/UserTool.h"
#include "platform/toolkit/CXTPCommandBar.h"
#include "platform/toolkit/CXTPCommandBars.h"
#include "resources/ResourceIds.h"

namespace {

constexpr LPCSTR kPlaceholderCaption = "User Tools";

} // namespace

CControlTools::CControlTools() {
    SetID(ID_TOOLS_USER_TOOL);
    SetCaption(kPlaceholderCaption);
    // Enabled by the tools, not by a command handler.
    SetFlags(xtpFlagManualUpdate);
}

void CControlTools::Register() {
    hb::toolkit::RegisterControlClass(kClassName, [] { return std::make_unique<CControlTools>(); });
}

// Removal stops at the first following control with another id, or when GetAt gives none, so only
// the run of tool buttons directly after the placeholder goes.
void CControlTools::RemoveToolButtons() {
    CXTPControls* controls = GetParent()->GetControls();
    const int next = controls->IndexOf(this) + 1;
    while (CXTPControl* control = controls->GetAt(next)) {
        if (control->GetID() != static_cast<int>(ID_TOOLS_USER_TOOL)) {
            break;
        }
        controls->Remove(next);
    }
}

void CControlTools::OnCalcDynamicSize() {
    CXTPCommandBar* bar = GetParent();
    if (!bar) {
        return;
    }
    RemoveToolButtons();
    const CXTPCommandBars* bars = bar->GetCommandBars();
    if (bars && bars->IsCustomizeMode()) {
        SetHideFlags(xtpNoHide);
        SetEnabled(TRUE);
        return;
    }
    const CUserToolList& tools = hb::app::UserTools();
    if (tools.empty()) {
        SetHideFlags(xtpNoHide);
        SetEnabled(FALSE);
        return;
    }
    // Hidden, the placeholder leaves its place to the buttons. With two tools the bar reads
    // placeholder, tool 1, tool 2; only tool 1 may start a group, and only if the placeholder
    // does.
    SetHideFlags(xtpHideGeneric);
    CXTPControls* controls = bar->GetControls();
    int before = controls->IndexOf(this) + 1;
    bool first = true;
    for (const auto& tool : tools) {
        CXTPControl* button =
            controls->Add(xtpControlButton, static_cast<int>(ID_TOOLS_USER_TOOL), before, TRUE);
        button->SetBeginGroup(first && GetBeginGroup());
        first = false;
        button->SetCaption(tool->m_strTitle);
        button->SetFlags(xtpFlagManualUpdate);
        button->SetTag(tool->m_serial);
        button->SetIconId(static_cast<int>(tool->m_nIconId));
        ++before;
    }
}

// While customising, the control may be moved only onto popup bars.
XTPDropEffect CControlTools::GetCustomizeDropEffect(const CXTPCommandBar* pBar) const {
    return pBar && pBar->GetType() == xtpBarTypePopup ? xtpDropMove : xtpDropNone;
}

std::unique_ptr<CXTPControl> CControlTools::Clone() const {
    auto clone = std::make_unique<CControlTools>();
    clone->Copy(*this);
    return clone;
}
