#pragma once
// The user's own tools: programs started from the command bars with their arguments in a chosen
// directory. One list for the whole run, read from "Settings"/"UserTools" when the main frame is
// made and written when the Tools page applies; each record's serial number is the tag of its
// tool button.

#include "platform/afx/CArchive.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

#include <cstdint>
#include <list>
#include <memory>

class CUserTool : public CObject {
    DECLARE_DYNAMIC(CUserTool)

public:
    CUserTool();

    // The four strings, in the order title, arguments, command, directory; the icon id is not
    // stored.
    void Serialize(CArchive& ar);
    void CopyFrom(const CUserTool& other);

    // Names the record to its button: never given twice in a run, unlike the record's address,
    // which a record made after this one is freed may get.
    const std::uint32_t m_serial;
    // The image-manager id of the tool's icon, 0 for none.
    UINT m_nIconId = 0;
    CString m_strTitle;
    CString m_strArguments;
    CString m_strCommand;
    CString m_strInitialDirectory;
};

using CUserToolList = std::list<std::unique_ptr<CUserTool>>;

namespace hb::app {

// The program's list of user tools, in the order of the Tools page and of the buttons.
CUserToolList& UserTools();
// The tool of the list with the serial number, or null: a button outlives the record it named
// once the list is rebuilt.
CUserTool* FindUserTool(std::uint32_t serial);

// The list from "Settings"/"UserTools". A value that is cut short or whose counts run past its
// end gives an empty list and is left as it is.
void LoadUserTools();
void SaveUserTools();

} // namespace hb::app
