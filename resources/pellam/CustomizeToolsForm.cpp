// The "Tools" page of the tool bar customize sheet: the list of the user's commands and the
// command, arguments and directory of the chosen one.
#include "platform/win/core/Window.h"
#include "resources/ResourceIds.h"
#include "resources/pellam/PellamForms.h"

namespace hb::resources {

DialogTemplate CustomizeToolsForm() {
    DialogTemplate form = Form(
        IDD_CUSTOMIZE_TOOLS, 234, 182, WS_CHILD | WS_CAPTION | WS_DISABLED | DS_SETFONT,
        {ListBox(IDC_TOOLS_LIST, {4, 5, 226, 93}),
         Caption("To add a new custom command, place the cursor in the box above and press the "
                 "Insert key. To delete a custom command, select the command from the list above "
                 "and press the Delete key.",
                 {4, 100, 226, 24}),
         Text(IDC_TOOLS_COMMAND_LABEL, "&Command:", {4, 128, 60, 8}),
         EditBox(IDC_TOOLS_COMMAND, {66, 126, 164, 12}),
         Text(IDC_TOOLS_ARGUMENTS_LABEL, "&Arguments:", {4, 144, 60, 8}),
         EditBox(IDC_TOOLS_ARGUMENTS, {66, 142, 164, 12}),
         Text(IDC_TOOLS_DIRECTORY_LABEL, "&Initial Directory:", {4, 160, 60, 8}),
         EditBox(IDC_TOOLS_DIRECTORY, {66, 158, 164, 12})});
    form.caption = "Tools";
    return form;
}

} // namespace hb::resources
