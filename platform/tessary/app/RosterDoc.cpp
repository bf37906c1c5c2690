/*
 * Keeps one Roster as a document. Opening reads it, loads its entries' files and reports those
 * that fail; saving writes it back. m_roster is never null, since DeleteContents replaces it with
 * an empty Roster.
 */
#include "platform/tessary/app/RosterDoc.h"

#include "platform/afx/AfxMessageBox.h"
#include "platform/tessary/model/Roster.h"
#include "platform/tessary/model/RosterEntry.h"

IMPLEMENT_DYNCREATE(CRosterDoc, CObjectDoc)

CRosterDoc::CRosterDoc() : m_roster(std::make_unique<Roster>()) {}

CRosterDoc::~CRosterDoc() = default;

BOOL CRosterDoc::OnOpenDocument(LPCSTR lpszPathName) {
    // Read before the current contents go, so a failed read leaves the open list as it was.
    std::unique_ptr<Roster> roster = ReadRoot<Roster>(lpszPathName, "a scan list");
    if (!roster) {
        return FALSE;
    }
    DeleteContents();
    m_roster = std::move(roster);
    // The entries' files come with the list, as a radio scans them; one that cannot be read
    // leaves its entry empty, and the user learns which and why.
    m_roster->Load(0);
    std::string unread;
    for (const auto& entry : m_roster->entries()) {
        if (!entry->LoadError().empty()) {
            unread += "\n" + entry->LoadError() + ".";
        }
    }
    if (!unread.empty()) {
        AfxMessageBox(("The scan list \"" + FilePath(lpszPathName) +
                       "\" names files that cannot be used:" + unread)
                          .c_str(),
                      MB_ICONEXCLAMATION);
    }
    // Loading does not count as an edit.
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CRosterDoc::OnSaveDocument(LPCSTR lpszPathName) {
    return WriteRoot(lpszPathName, m_roster.get());
}

void CRosterDoc::DeleteContents() {
    ShareClose(nullptr);
    m_roster = std::make_unique<Roster>();
}

void CRosterDoc::OnCloseDocument() {
    ShareClose(nullptr);
    CObjectDoc::OnCloseDocument();
}

bool CRosterDoc::HoldsObject(const Object& object) const {
    // Relies on m_roster never being null; a member counts only when its handle maps back to this
    // very object.
    return &object == m_roster.get() || m_roster->TagToObject(object.handle()) == &object;
}
