/*
 * Shows a roster's scan-list group in a grid that fills the view and keeps the roster's first
 * entry bound to one group file. On initial update the first entry is made to hold a group, either
 * by asking for a file or by building a default list. Every other active entry is reset, the group
 * is conformed to the radio and the grid is built. Choosing a file later goes through ChooseGroup
 * and SetGroupFile, which rebuild the grid. A channel store first tries the base class's in-place
 * update and otherwise fills the group's first channel whose frequency is 0.
 */
#include "programming/ScanListGroupView.h"

#include "platform/afx/CFileDialog.h"
#include "platform/afx/CTime.h"
#include "platform/engine/EngineApi.h"
#include "platform/tessary/app/ObjectHint.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/grid/GroupGrid.h"
#include "platform/tessary/model/File.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/Roster.h"
#include "platform/win/core/MessageBox.h"
#include "platform/win/sys/Files.h"
#include "programming/ViewIcon.h"
#include "resources/program/ScanListIds.h"
#include "rig/App.h"
#include "rig/DeviceFrame.h"
#include "rig/Rig.h"

#include <exception>

IMPLEMENT_DYNCREATE(CScanListGroupView, CScanListView)

BEGIN_MESSAGE_MAP(CScanListGroupView, CScanListView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_CLOSE()
ON_COMMAND(ID_EDIT_COPY, &CScanListGroupView::OnEditCopy)
ON_COMMAND(ID_EDIT_CUT, &CScanListGroupView::OnEditCut)
ON_COMMAND(ID_EDIT_PASTE, &CScanListGroupView::OnEditPaste)
END_MESSAGE_MAP()

namespace {

using Kind = hb::records::ObjectKind;

// Child-window ID the grid is created with.
constexpr UINT kGridId = 1234;
// The lHint for which OnUpdate rewrites the grid's file-name line from the hinted roster entry.
constexpr LPARAM kEntryChangedHint = 1695;
constexpr COLORREF kFileNameColor = RGB(0, 0, 255);
// Store flag for a new record; the base store declines any nonzero flag.
constexpr BYTE kStoreNew = 0xFF;
constexpr LPCSTR kConversionQuestion =
    "This group is associated with a different type of radio than currently in use. Press OK to "
    "convert to the new radio type or cancel to abort.\n\nNOTE: some data may be lost in the "
    "conversion process.";

// Checks only the entry's tag, not whether its object really is a Group.
bool HoldsGroup(const RosterEntry& entry) {
    return entry.tag == static_cast<std::uint32_t>(Kind::Group);
}

} // namespace

CScanListGroupView::CScanListGroupView() = default;

// The grid window is destroyed before m_grid frees the grid object.
CScanListGroupView::~CScanListGroupView() {
    if (m_grid && m_grid->m_hWnd) {
        m_grid->DestroyWindow();
    }
}

int CScanListGroupView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CScanListView::OnCreate(lpCreateStruct) == -1) {
        return -1;
    }
    hb::programming::SetViewIcon(*this, hb::resources::scanlist::kIcon);
    return 0;
}

void CScanListGroupView::OnSize(UINT nType, int cx, int cy) {
    CScanListView::OnSize(nType, cx, cy);
    if (m_grid && m_grid->m_hWnd) {
        m_grid->MoveWindow(0, 0, cx, cy);
        m_grid->RedrawAll();
    }
}

void CScanListGroupView::OnClose() {
    if (CRosterDoc* doc = GetRosterDoc()) {
        // Clears the flag that OnInitialUpdate sets to 1 once the grid exists.
        doc->m_groupView = 0;
    }
    CScanListView::OnClose();
}

CGrid* CScanListGroupView::GetGrid() {
    return m_grid.get();
}

// Null when there is no grid or the grid is not a CGroupGrid.
CGroupGrid* CScanListGroupView::GroupGrid() const {
    return dynamic_cast<CGroupGrid*>(m_grid.get());
}

// Null with no roster, with an empty roster, or when the first entry's object is not a Group.
Group* CScanListGroupView::FirstGroup() const {
    Roster* roster = GetRoster();
    if (!roster || roster->entries().empty()) {
        return nullptr;
    }
    return dynamic_cast<Group*>(roster->entries().front()->object());
}

void CScanListGroupView::GoToObject(Object* object) {
    if (CGroupGrid* grid = GroupGrid()) {
        grid->GotoObject(0, object);
    }
}

void CScanListGroupView::RefreshObject(Object* object) {
    if (CGroupGrid* grid = GroupGrid()) {
        grid->RefreshObject(object);
    }
}

void CScanListGroupView::OpenFile(CString fileName) {
    SetGroupFile(fileName);
}

int CScanListGroupView::ChooseNewGroup() {
    return ChooseGroup(FALSE, "Select New Scan List Group Name");
}

int CScanListGroupView::OpenGroup() {
    return ChooseGroup(TRUE, "Select Group");
}

void CScanListGroupView::Cut() {
    if (m_grid) {
        m_grid->OnEditCopy(TRUE);
    }
}

void CScanListGroupView::Copy() {
    if (m_grid) {
        m_grid->OnEditCopy(FALSE);
    }
}

void CScanListGroupView::Paste() {
    if (m_grid) {
        m_grid->OnEditPaste();
    }
}

void CScanListGroupView::OnInitialUpdate() {
    CRosterDoc* doc = GetRosterDoc();
    Roster* roster = GetRoster();
    // With no document or no entries there is nothing to bind, so only the base update runs.
    if (!doc || roster->entries().empty()) {
        CScanListView::OnInitialUpdate();
        return;
    }
    RosterEntry& first = *roster->entries().front();
    // On success OpenGroup binds a file through SetGroupFile. Whether or not a file was chosen,
    // the device frame is then sent the start command with its check mark pending.
    if (!HoldsGroup(first)) {
        OpenGroup();
        if (auto* frame = dynamic_cast<CDeviceFrame*>(GetParentFrame())) {
            frame->m_check_mark = CDeviceFrame::kCheckPending;
            frame->SendMessage(WM_COMMAND, CRig::kCommandStart);
        }
        // Still no group means the choice was cancelled or failed, so the entry is cleared.
        if (!HoldsGroup(first)) {
            first.Reset();
            doc->SetModifiedFlag(TRUE);
        }
    }
    // An entry left without an object is filled with the roster's default scan list for the rig's
    // radio, decoder and section.
    if (!first.object() && m_rig) {
        roster->BuildDefaultScanList(m_hWnd, m_rig->m_radio, m_rig->m_decoder, m_rig->m_section);
        doc->SetModifiedFlag(TRUE);
    }
    first.log = RosterEntry::kOn;
    first.audio = RosterEntry::kAudioRecordField;
    first.further = RosterEntry::kOn;
    // Starts at 1 because only the first entry may stay active.
    for (std::size_t n = 1; n < roster->entries().size(); ++n) {
        if (roster->entries()[n]->isActive()) {
            roster->entries()[n]->Reset();
            doc->SetModifiedFlag(TRUE);
        }
    }
    CScanListView::OnInitialUpdate();
    Group* group = FirstGroup();
    // A group made for another radio type is converted here without asking, unlike in ChooseGroup.
    if (group && m_radio && group->radioType() != m_radio->RadioTypeCode()) {
        m_radio->ConformGroup(*group);
        doc->SetModifiedFlag(TRUE);
    }
    CreateGroupGrid(first.fileName().c_str());
    doc->m_groupView = 1;
}

void CScanListGroupView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    const auto* entry = dynamic_cast<const RosterEntry*>(CObjectHint::ObjectOf(pHint));
    // The base update runs for every hint; only this hint with a RosterEntry and an existing grid
    // touches the file-name line.
    if (entry && lHint == kEntryChangedHint && m_grid) {
        ShowFileNameLine(FileNameLine(entry->fileName().c_str()));
    }
    CScanListView::OnUpdate(pSender, lHint, pHint);
}

void CScanListGroupView::SetGroupFile(const CString& fileName) {
    CRosterDoc* doc = GetRosterDoc();
    if (!doc || doc->GetRoster()->entries().empty()) {
        return;
    }
    // ShareClose runs before the first entry is reset and pointed at the new file.
    doc->ShareClose(nullptr);
    RosterEntry& first = *doc->GetRoster()->entries().front();
    // Reset clears the entry, so the tag, active, name, log, audio and further settings are all
    // set again before Load(0) reads the file.
    first.Reset();
    first.tag = static_cast<std::uint32_t>(Kind::Group);
    first.active = RosterEntry::kOn;
    first.setFileName(fileName.str());
    first.log = RosterEntry::kOn;
    first.audio = RosterEntry::kAudioRecordField;
    first.further = RosterEntry::kOn;
    first.Load(0);
    doc->SetModifiedFlag(TRUE);
    CreateGroupGrid(fileName);
}

// Writes a new group for the current radio to path, named for the radio and product, with its
// first bank, if any, named for the creation time. Its only caller, ChooseGroup, has already
// checked m_radio.
void CScanListGroupView::CreateGroupFile(const CString& path) const {
    std::unique_ptr<Group> group = m_radio->NewGroup();
    group->setName(std::string("Scan List Group for ") + m_radio->name() + ".");
    group->setDescription(std::string("Created by ") + App().GetProductName() + ".");
    std::uint32_t now = 0;
    scan_get_time(&now);
    if (!group->banks().empty()) {
        group->banks().front()->setName("Created " + CTime(now).Format("%#c %z."));
    }
    // A group that cannot be written is found missing when it is read.
    File file(path.str(), group.get());
    if (!file.save()) {
        file.abandon();
    }
}

// Returns 1 once the chosen file is bound. It returns 0 without a radio, on cancel, when the
// file's root is not a Group, or when a needed conversion is declined.
int CScanListGroupView::ChooseGroup(BOOL open, LPCSTR title) {
    if (!m_radio) {
        return 0;
    }
    CString start = "*.swg";
    App().MakeDocPath(start);
    CFileDialog dialog(open, "SWG", start,
                       OFN_CREATEPROMPT | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Scan groups (*.swg)|*.swg||", this);
    dialog.m_ofn.lpstrInitialDir = App().GetDocFolder();
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK) {
        return 0;
    }
    const CString path = dialog.GetPathName();
    // A name that does not exist yet is created first, so a fresh name from the dialog opens like
    // an existing file.
    if (GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES) {
        CreateGroupFile(path);
    }
    {
        // The braces end this File's life before SetGroupFile loads the same path, so a conversion
        // made here is written first.
        File file(path.str());
        auto* group = dynamic_cast<Group*>(file.root());
        if (!group) {
            file.abandon();
            return 0;
        }
        // Only trunk-capable radios ask before converting a group of another radio type.
        const bool trunk = (m_radio->caps1() & (Radio::kTrunk | Radio::kTrunkDigital)) != 0;
        if (trunk && group->radioType() != m_radio->RadioTypeCode()) {
            CString caption = path;
            // The caption shows the path without the document folder.
            App().RemoveDocPath(caption);
            if (MessageBox(m_hWnd, kConversionQuestion, caption, MB_OKCANCEL | MB_ICONHAND) !=
                IDOK) {
                // Declining abandons the File and binds nothing.
                file.abandon();
                return 0;
            }
            // Written back as the File goes.
            m_radio->ConformGroup(*group);
        }
    }
    SetGroupFile(path);
    return 1;
}

CString CScanListGroupView::FileNameLine(const CString& fileName) const {
    // The name as it is on disk: file names differ by case here.
    CString file = fileName;
    App().RemoveDocPath(file);
    CString line;
    // The brackets hold the radio's name and stay empty without a radio.
    line.Format("File name: %s [%s]", file.GetString(), m_radio ? m_radio->name() : "");
    return line;
}

void CScanListGroupView::ShowFileNameLine(const CString& line) {
    CUGCell cell;
    // Row -2 is the heading row that CreateGroupGrid adds and joins across all columns. Only the
    // current sheet is written, and m_grid must exist.
    m_grid->GetCell(0, -2, &cell);
    cell.SetText(line);
    cell.SetAlignment(DT_LEFT);
    cell.SetFont(m_grid->GetFont());
    cell.SetTextColor(kFileNameColor);
    m_grid->SetCell(0, -2, &cell);
    m_grid->RedrawAll();
}

void CScanListGroupView::CreateGroupGrid(const CString& fileName) {
    // Each call replaces the grid: the old window is destroyed before the new grid object takes
    // its place.
    if (m_grid && m_grid->m_hWnd) {
        m_grid->DestroyWindow();
    }
    // The radio supplies its own grid type; without a radio a plain CGroupGrid is used.
    m_grid = m_radio ? m_radio->CreateGrid() : std::make_unique<CGroupGrid>();
    m_grid->m_radio = m_radio;
    m_grid->m_doc = GetRosterDoc();
    m_grid->m_mode = 0;
    CRect client;
    GetClientRect(&client);
    m_grid->CreateGrid(WS_CHILD | WS_VISIBLE, client, this, kGridId);
    m_grid->SetupGrid();
    const CString line = FileNameLine(fileName);
    // The sheets are visited one by one because ShowFileNameLine writes only to the current sheet;
    // the sheet shown before is restored afterwards.
    const int shown = m_grid->GetSheetNumber();
    for (int sheet = 0; sheet < m_grid->GetNumberSheets(); ++sheet) {
        m_grid->SetSheetNumber(sheet);
        m_grid->SetTH_NumberRows(2);
        // The heading height is doubled to make room for the second heading row.
        m_grid->SetTH_Height(2 * m_grid->GetTH_Height());
        m_grid->JoinCells(0, -2, m_grid->GetNumberCols() - 1, -2);
        ShowFileNameLine(line);
    }
    m_grid->SetSheetNumber(shown);
}

// Returns the first channel with frequency 0, searched bank by bank in member order. Returns null
// unless the first entry is active and holds a group.
Chan* CScanListGroupView::FreeChannel() const {
    Roster* roster = GetRoster();
    const RosterEntry* first =
        roster && !roster->entries().empty() ? roster->entries()[0].get() : nullptr;
    Group* group = FirstGroup();
    if (!first || !first->isActive() || !HoldsGroup(*first) || !group) {
        return nullptr;
    }
    for (const auto& bank : group->banks()) {
        for (const auto& member : bank->members()) {
            if (member->kind() == Kind::Channel && member->frequency() == 0) {
                return member.get();
            }
        }
    }
    return nullptr;
}

void CScanListGroupView::ShowStored(Object* object) {
    if (CGroupGrid* grid = GroupGrid()) {
        grid->RefreshObject(object);
        grid->GotoObject(0, object);
    }
}

int CScanListGroupView::StoreChannel(parm* record, CString info, int vfo, BYTE flag) {
    if (!record) {
        return 0;
    }
    // A handle of 0 names no existing object, so the flag is forced and the base store refuses the
    // record, leaving it for a free channel.
    if (record->get(parm::kObjectHandle) == 0) {
        flag = kStoreNew;
    }
    if (CScanListView::StoreChannel(record, info, vfo, flag) != 0) {
        // The base store updated the object the handle names, so that object is refreshed and
        // shown.
        ShowStored(GetRoster()->TagToObject(record->get(parm::kObjectHandle)));
        return 1;
    }
    try {
        Chan* channel = FreeChannel();
        if (!channel) {
            return 0;
        }
        // The record takes the free channel's handle before SetParm, so the channel's stored
        // record names the channel itself.
        record->set(parm::kObjectHandle, channel->handle());
        channel->SetParm(*record);
        // With no info the name is the record's own, cut or padded to exactly 16 characters.
        if (info.IsEmpty()) {
            info.Format("%-16.16s", record->text(parm::kName).c_str());
        }
        channel->setName(info.str());
        channel->markChanged();
        GetRosterDoc()->SetModifiedFlag(TRUE);
        ShowStored(channel);
        return 1;
    } catch (const std::exception&) {
        return 0;
    }
}
