/*
 * Keeps the user tool records in one list for the whole program and moves that list to and from a
 * binary profile value. Each record takes the next number from a counter shared by all records,
 * and FindUserTool maps a button's number back to its record. LoadUserTools reads a count and then
 * that many records through CArchive, which is the layout SaveUserTools writes. It replaces the
 * list only when the value was read to its end.
 */
#include "app/mainframe/UserTool.h"

#include "platform/afx/CWinApp.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CUserTool, CObject)

namespace {

constexpr LPCSTR kSection = "Settings";
constexpr LPCSTR kEntry = "UserTools";

} // namespace

// The counter starts at 0 and is never reset, so the first record gets 1. Reloading the list gives
// new serials that old buttons do not find.
CUserTool::CUserTool()
    : m_serial([] {
          static std::uint32_t last = 0;
          return ++last;
      }()) {}

// Both branches use the same order, so a saved record reads back into the same fields.
void CUserTool::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_strTitle << m_strArguments << m_strCommand << m_strInitialDirectory;
    } else {
        ar >> m_strTitle >> m_strArguments >> m_strCommand >> m_strInitialDirectory;
    }
}

// Copies the icon id and the strings but not m_serial, so the copy keeps naming its own button.
void CUserTool::CopyFrom(const CUserTool& other) {
    m_nIconId = other.m_nIconId;
    m_strTitle = other.m_strTitle;
    m_strArguments = other.m_strArguments;
    m_strCommand = other.m_strCommand;
    m_strInitialDirectory = other.m_strInitialDirectory;
}

namespace hb::app {

CUserToolList& UserTools() {
    static CUserToolList tools;
    return tools;
}

// A linear search of the list; returns null when no record has the serial.
CUserTool* FindUserTool(std::uint32_t serial) {
    const auto found = std::ranges::find_if(
        UserTools(), [serial](const auto& tool) { return tool->m_serial == serial; });
    return found != UserTools().end() ? found->get() : nullptr;
}

void LoadUserTools() {
    // The list is cleared first, so a missing entry or a bad value leaves it empty.
    UserTools().clear();
    CWinApp* app = AfxGetApp();
    BYTE* data = nullptr;
    UINT size = 0;
    if (!app || !app->GetProfileBinary(kSection, kEntry, &data, &size)) {
        return;
    }
    CArchive ar(std::vector<BYTE>(data, data + size));
    // GetProfileBinary allocates the buffer with new[] for the caller. It is freed here, once the
    // archive holds its own copy.
    delete[] data;
    CUserToolList tools;
    const DWORD count = ar.ReadCount();
    // Stops early once the archive reports a failed load.
    for (DWORD i = 0; i < count && !ar.IsLoadFailed(); ++i) {
        auto tool = std::make_unique<CUserTool>();
        tool->Serialize(ar);
        tools.push_back(std::move(tool));
    }
    // Only a value that was read completely replaces the list; otherwise the list stays empty.
    if (ar.IsLoadComplete()) {
        UserTools() = std::move(tools);
    }
}

void SaveUserTools() {
    CWinApp* app = AfxGetApp();
    if (!app) {
        return;
    }
    CArchive ar;
    // The count comes first and then each record, which is the layout LoadUserTools reads.
    ar.WriteCount(static_cast<DWORD>(UserTools().size()));
    for (const auto& tool : UserTools()) {
        tool->Serialize(ar);
    }
    std::vector<BYTE> bytes = ar.GetBytes();
    app->WriteProfileBinary(kSection, kEntry, bytes.data(), static_cast<UINT>(bytes.size()));
}

} // namespace hb::app
