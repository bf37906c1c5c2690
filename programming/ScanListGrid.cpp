/*
 * Shows a scan list as a grid with one row per roster entry, where row index equals entry index.
 * SetupColumns builds the headings and calls FillRow for each entry. OnCellEvent, SetLog and
 * FinishTextEdit write cell edits back to the entry or its object and mark the document modified.
 * PickFile swaps an entry's file: it stops the device frame, closes the old shared copy, loads the
 * new file through TakeFile, refills the row and restarts. OpenShared opens a group or range entry
 * in its own document window.
 */
#include "programming/ScanListGrid.h"

#include "platform/afx/CMultiDocTemplate.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/File.h"
#include "platform/tessary/model/Roster.h"
#include "platform/win/core/Hooks.h"
#include "platform/win/core/MessageBox.h"
#include "platform/win/core/SystemInfo.h"
#include "programming/DocTemplateById.h"
#include "programming/ScanListEntryDlg.h"
#include "programming/ScanListView.h"
#include "resources/ResourceIds.h"
#include "resources/program/ScanListIds.h"
#include "rig/App.h"
#include "rig/DeviceFrame.h"
#include "rig/EngineCheckHold.h"
#include "rig/Rig.h"

#include <array>

IMPLEMENT_DYNAMIC(CScanListGrid, CGrid)

namespace {

using Kind = hb::records::ObjectKind;
namespace ids = hb::resources::scanlist;

// kHeadings is indexed by column number, so its order must follow the column constants that
// FillRow and OnCellEvent use.
struct ColumnHeading {
    LPCSTR text;
    int width; // 0: the grid's default
    UINT hint;
};

constexpr std::array<ColumnHeading, CScanListGrid::kColumns> kHeadings{{
    {"Type", 100, ids::kTypeHint},
    {"Log", 0, ids::kLogHint},
    {"Audio", 0, ids::kAudioHint},
    {"File", 200, ids::kFileHint},
    {"Title", 200, ids::kTitleHint},
    {"Info", 200, ids::kInfoHint},
}};

// kAudioModes is indexed by entry.audio for display, and kAudioChoices is the newline-separated
// drop list. OnCellEvent maps a selection back by its first letter.
constexpr LPCSTR kAudioModes[] = {"None", "Record Field", "All"};
constexpr LPCSTR kAudioChoices = "None\nRecord Field\nAll\n";
constexpr LPCSTR kEmpty = "Empty";

} // namespace

CRosterDoc* CScanListGrid::ScanListDoc() const {
    return dynamic_cast<CRosterDoc*>(m_doc);
}

RosterEntry* CScanListGrid::EntryAt(long row) const {
    CRosterDoc* doc = ScanListDoc();
    // Returns null for any row outside the roster, including the heading row -1.
    if (!doc || row < 0 || static_cast<std::size_t>(row) >= doc->GetRoster()->entries().size()) {
        return nullptr;
    }
    return doc->GetRoster()->entries()[static_cast<std::size_t>(row)].get();
}

void CScanListGrid::SetupColumns() {
    const auto* view = dynamic_cast<const CScanListView*>(GetParent());
    // The grid ident is the rig's section followed by "-ScanList". With no view or rig it is just
    // "-ScanList".
    const CString section = view && view->m_rig ? view->m_rig->m_section : CString();
    SetGridIdent(section + "-ScanList");
    PreSetup();
    SetNumberSheets(1);
    SetSheetNumber(0);
    SetNumberCols(kColumns);
    SetNumberRows(0);
    SetColumnHint(-1, ids::kRowHint);
    for (int col = 0; col < kColumns; ++col) {
        const ColumnHeading& heading = kHeadings[static_cast<std::size_t>(col)];
        CUGCell cell;
        cell.SetText(heading.text);
        cell.SetAlignment(DT_CENTER);
        SetCell(col, -1, &cell);
        SetColumnHint(col, heading.hint);
        if (heading.width > 0) {
            SetColWidth(col, heading.width);
        }
    }
    if (CRosterDoc* doc = ScanListDoc()) {
        long row = 0;
        for (const auto& entry : doc->GetRoster()->entries()) {
            // Rows grow one at a time, so each row index matches its entry's position in the
            // roster.
            SetNumberRows(row + 1);
            FillRow(row++, *entry);
        }
    }
    PostSetup();
}

void CScanListGrid::FillRow(long row, const RosterEntry& entry) {
    const Object* object = entry.object();
    CString file = entry.fileName().c_str();
    // The file column shows the name after RemoveDocPath has processed it.
    App().RemoveDocPath(file);
    std::array<CUGCell, kColumns> cells;
    cells[kTypeColumn].SetCellType(UGCT_FILEBUTTON);
    // An entry without an object shows "Empty", and its Title and Info cells are read-only.
    cells[kTypeColumn].SetText(object ? object->descr() : kEmpty);
    cells[kTypeColumn].SetReadOnly(TRUE);
    const bool logs = entry.log == RosterEntry::kOn;
    cells[kLogColumn].SetCellType(UGCT_CHECKBOX);
    cells[kLogColumn].SetCellTypeEx(UGCT_CHECKBOXLABEL);
    cells[kLogColumn].SetText(logs ? "1" : "0");
    cells[kLogColumn].SetLabelText(logs ? "On" : "Off");
    cells[kLogColumn].SetBackColor(GetSysColor(COLOR_MENU));
    cells[kAudioColumn].SetCellType(UGCT_DROPLIST);
    cells[kAudioColumn].SetLabelText(kAudioChoices);
    // An audio value outside kAudioModes shows a blank cell.
    cells[kAudioColumn].SetText(entry.audio < std::size(kAudioModes) ? kAudioModes[entry.audio]
                                                                     : "");
    cells[kAudioColumn].SetBackColor(GetSysColor(COLOR_MENU));
    cells[kFileColumn].SetCellType(UGCT_FILEBUTTON);
    cells[kFileColumn].SetText(file);
    cells[kFileColumn].SetReadOnly(TRUE);
    cells[kTitleColumn].SetText(object ? object->name().c_str() : "");
    cells[kTitleColumn].SetReadOnly(object ? FALSE : TRUE);
    cells[kInfoColumn].SetText(object ? object->description().c_str() : "");
    cells[kInfoColumn].SetReadOnly(object ? FALSE : TRUE);
    for (int col = 0; col < kColumns; ++col) {
        CUGCell& cell = cells[static_cast<std::size_t>(col)];
        SetBackgroundCellColor(row, &cell);
        SetCell(col, row, &cell);
    }
}

void CScanListGrid::OnCellEvent(int col, long row, int notification, LPCSTR text) {
    RosterEntry* entry = EntryAt(row);
    if (!entry) {
        return;
    }
    const std::string value = text ? text : "";
    switch (col) {
    case kTypeColumn:
        if (notification == UGCT_BUTTONCLICK) {
            PickFile(row, *entry);
        }
        break;
    case kLogColumn:
        // Any non-empty text other than "0" counts as checked.
        SetLog(row, *entry, !value.empty() && value != "0");
        break;
    case kAudioColumn:
        if (notification == UGCT_DROPLISTSELECT) {
            // Matches on the first letter, so "All" maps to all, "Record Field" to record field,
            // and anything else to none.
            entry->audio = value.starts_with('A')   ? RosterEntry::kAudioAll
                           : value.starts_with('R') ? RosterEntry::kAudioRecordField
                                                    : RosterEntry::kAudioNone;
            m_doc->SetModifiedFlag(TRUE);
        }
        break;
    case kFileColumn:
        if (notification == UGCT_BUTTONCLICK) {
            OpenShared(*entry);
        }
        break;
    default:
        break;
    }
}

void CScanListGrid::SetLog(long row, RosterEntry& entry, bool on) {
    entry.log = on ? RosterEntry::kOn : 0;
    CUGCell cell;
    GetCell(kLogColumn, row, &cell);
    cell.SetText(on ? "1" : "0");
    cell.SetLabelText(on ? "On" : "Off");
    SetCell(kLogColumn, row, &cell);
    RedrawRow(row);
    m_doc->SetModifiedFlag(TRUE);
}

// A cancelled edit changes nothing. Otherwise the typed text is shown in any column, but only the
// Title and Info of an active entry with an object are written back. It returns 1 in every case.
int CScanListGrid::FinishTextEdit(int col, long row, CWnd*, LPCSTR text, BOOL cancel) {
    if (cancel) {
        return 1;
    }
    QuickSetText(col, row, text);
    RosterEntry* entry = EntryAt(row);
    Object* object = entry && entry->isActive() ? entry->object() : nullptr;
    if (object && (col == kTitleColumn || col == kInfoColumn)) {
        const std::string typed = text ? text : "";
        if (col == kTitleColumn) {
            object->setName(typed);
        } else {
            object->setDescription(typed);
        }
        object->markChanged();
        m_doc->SetModifiedFlag(TRUE);
    }
    return 1;
}

void CScanListGrid::PickFile(long row, RosterEntry& entry) {
    CScanListEntryDlg picker;
    picker.m_fileName = QuickGetText(kFileColumn, row);
    picker.m_kind = QuickGetText(kTypeColumn, row);
    const CString oldName = picker.m_fileName;
    const CString oldKind = picker.m_kind;
    RedrawAll();
    auto* frame = dynamic_cast<CDeviceFrame*>(GetParentFrame());
    // Leaves the entry untouched when the dialog is cancelled, when the file and kind are
    // unchanged, or when the parent frame is not a CDeviceFrame.
    if (picker.DoModal() != IDOK || (picker.m_fileName == oldName && picker.m_kind == oldKind) ||
        !frame) {
        return;
    }
    // The devices stop before the old shared copy is closed and the entry is reset.
    frame->SendMessage(WM_COMMAND, CRig::kCommandStop);
    frame->StopDevices();
    // Only a list that changed arms the engine check.
    EngineCheckHold hold(*frame, false);
    ScanListDoc()->ShareClose(entry.fileName().c_str());
    entry.Reset();
    // An empty name clears the entry and counts as success. If a load fails, the entry stays reset
    // and its row shows as empty, but the document is not marked modified and the radio is not
    // restarted.
    if (!picker.m_fileName.IsEmpty() && !TakeFile(entry, picker.m_fileName)) {
        MessageBeep(MB_ICONASTERISK);
        MessageBox(m_hWnd,
                   "The file you selected may be in use, or can not be read. Please select "
                   "another file.",
                   "File Not Available", MB_ICONEXCLAMATION);
        FillRow(row, entry);
        RedrawRow(row);
        return;
    }
    FillRow(row, entry);
    RedrawRow(row);
    m_doc->SetModifiedFlag(TRUE);
    // The check mark is set to pending before the start command, so the restart sees it.
    frame->m_check_mark = CDeviceFrame::kCheckPending;
    frame->SendMessage(WM_COMMAND, CRig::kCommandStart);
}

bool CScanListGrid::TakeFile(RosterEntry& entry, const CString& fileName) {
    CString path = fileName;
    // OrganizeFile may rewrite the path before the file is opened. When the file yields no object
    // it is abandoned and the entry stays as it was.
    App().OrganizeFile(path);
    File file(path.str());
    std::unique_ptr<Object> object = file.release();
    if (!object) {
        file.abandon();
        return false;
    }
    App().MakeDocPath(path);
    entry.active = RosterEntry::kOn;
    entry.setFileName(path.str());
    entry.tag = object->ObjectTypeTag();
    entry.setObject(std::move(object));
    return true;
}

void CScanListGrid::OpenShared(const RosterEntry& entry) {
    const Object* object = entry.object();
    // Only group and search-range entries open. The template is chosen by kind, and the entry's
    // file name is passed behind a fixed prefix.
    if (!object || (object->kind() != Kind::Group && object->kind() != Kind::SearchRange)) {
        return;
    }
    if (CMultiDocTemplate* shown = hb::programming::FindDocTemplate(
            object->kind() == Kind::Group ? IDR_GROUP : IDR_RANGE)) {
        shown->OpenDocumentFile(("\\[]\\" + entry.fileName()).c_str(), TRUE);
    }
}
