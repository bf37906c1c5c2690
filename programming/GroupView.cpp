/*
 * View for a group document that hosts a grid window filling its client area. Most edit commands
 * pass straight to that grid. Renumber and sort need a CGroupGrid and do nothing on other grids.
 * The grid is made by the document's radio model, or is a plain CGroupGrid when there is no radio,
 * and is created in OnInitialUpdate; before that, handlers find m_grid null and do nothing.
 * m_printing is set between begin and end printing, so OnDraw draws only printed pages, using the
 * page number OnPrint stores. Commands that change the group itself mark the group or document
 * changed.
 */
#include "programming/GroupView.h"

#include "platform/afx/CCmdUI.h"
#include "platform/afx/CFrameWnd.h"
#include "platform/afx/CPrintInfo.h"
#include "platform/engine/EngineApi.h"
#include "platform/tessary/app/GroupDoc.h"
#include "platform/tessary/app/RadioGroupSettings.h"
#include "platform/tessary/grid/GroupGrid.h"
#include "platform/tessary/model/Group.h"
#include "platform/tessary/model/Radio.h"
#include "platform/win/core/Hooks.h"
#include "platform/win/core/MessageBox.h"
#include "programming/ChangeRadioType.h"
#include "programming/ViewIcon.h"
#include "resources/ResourceIds.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CGroupView, CView)

BEGIN_MESSAGE_MAP(CGroupView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
ON_COMMAND(ID_EDIT_COPY, &CGroupView::OnEditCopy)
ON_COMMAND(ID_EDIT_CUT, &CGroupView::OnEditCut)
ON_COMMAND(ID_EDIT_PASTE, &CGroupView::OnEditPaste)
ON_COMMAND(ID_GRID_CLEAR_SELECTION, &CGroupView::OnEditClear)
ON_COMMAND(ID_GRID_CLEAR_ALL, &CGroupView::OnEditClearAll)
ON_COMMAND(ID_GRID_SELECT_ALL, &CGroupView::OnEditSelectAll)
ON_COMMAND(ID_GRID_DESELECT_ALL, &CGroupView::OnDeselectAll)
ON_COMMAND(ID_GRID_FIND_TEXT, &CGroupView::OnEditFind)
ON_COMMAND(ID_GRID_FIND, &CGroupView::OnEditFind)
ON_COMMAND(ID_GRID_REPLACE, &CGroupView::OnEditReplace)
ON_COMMAND_RANGE(ID_GRID_COLOR_BLACK, ID_GRID_COLOR_ORANGE, &CGroupView::OnEditChangeColor)
ON_COMMAND(ID_GRID_INSERT_ROW_AFTER, &CGroupView::OnInsertRowAfter)
ON_COMMAND(ID_GRID_INSERT_ROW_BEFORE, &CGroupView::OnInsertRowBefore)
ON_COMMAND(ID_GROUP_RENUMBER, &CGroupView::OnRenumber)
ON_COMMAND(ID_GROUP_SORT_BY_FREQUENCY, &CGroupView::OnSortByFrequency)
ON_COMMAND(ID_GROUP_SORT_BY_NAME, &CGroupView::OnSortByName)
ON_COMMAND_RANGE(ID_GROUP_ELEMENTS_FIRST, ID_GROUP_ELEMENTS_LAST, &CGroupView::OnElementCommand)
ON_COMMAND_RANGE(ID_GROUP_MORE_ELEMENTS_FIRST, ID_GROUP_MORE_ELEMENTS_LAST,
                 &CGroupView::OnElementCommand)
ON_COMMAND(ID_GROUP_FIXED_ORGANISATION, &CGroupView::OnToggleFixed)
ON_COMMAND(ID_GROUP_CHANGE_RADIO_TYPE, &CGroupView::OnChangeRadioType)
ON_COMMAND(ID_RADIO_GLOBAL_SETTINGS, &CGroupView::OnRadioGlobalSettings)
ON_COMMAND_RANGE(ID_GROUP_RESET_STATISTICS, ID_GROUP_RESET_SHEET_STATISTICS,
                 &CGroupView::OnResetStatistics)
ON_COMMAND(ID_GRID_CLONE_ROWS, &CGroupView::OnCloneRows)
ON_UPDATE_COMMAND_UI(ID_GROUP_FIXED_ORGANISATION, &CGroupView::OnUpdateToggleFixed)
ON_MESSAGE(WM_GROUP_GRID_FORWARD, &CGroupView::OnGridForward)
ON_MESSAGE(WM_CONTEXTMENU, &CGroupView::OnContextMenu)
END_MESSAGE_MAP()

namespace {

constexpr UINT kGroupIcon = 27295;
constexpr UINT kGridId = 1234;
constexpr UINT kResetStatistics = 27156;
// The engine's "Rows cannot be cloned; copy and paste them instead."
constexpr std::uint32_t kCloneRowsMessage = 1;

} // namespace

CGroupView::CGroupView() = default;

// The grid's window is destroyed here, and the unique_ptr frees the object afterwards. A grid that
// was never created, or whose window is already gone, is skipped.
CGroupView::~CGroupView() {
    if (m_grid && m_grid->m_hWnd) {
        m_grid->DestroyWindow();
    }
}

CGroupDoc* CGroupView::GetGroupDoc() const {
    return dynamic_cast<CGroupDoc*>(GetDocument());
}

int CGroupView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CView::OnCreate(lpCreateStruct) == -1) {
        return -1;
    }
    hb::programming::SetViewIcon(*this, kGroupIcon);
    return 0;
}

void CGroupView::OnInitialUpdate() {
    CGroupDoc* doc = GetGroupDoc();
    Radio* radio = doc ? doc->GetRadio() : nullptr;
    // A group of no radio type still shows on the group grid.
    m_grid = radio ? radio->CreateGrid() : std::make_unique<CGroupGrid>();
    // The document and radio are set before the grid window is made, and either may be null.
    m_grid->m_doc = doc;
    m_grid->m_radio = radio;
    CRect client;
    GetClientRect(&client);
    // The grid is created at the current client size, and OnSize keeps it filling the view after
    // that.
    m_grid->CreateGrid(WS_CHILD | WS_VISIBLE, client, this, kGridId);
    CView::OnInitialUpdate();
    // SetupGrid runs after CView::OnInitialUpdate. RefreshGrid calls it again to rebuild the grid
    // after the group changes.
    m_grid->SetupGrid();
}

// Called after transfers and statistics resets to rebuild the grid from the group and repaint it.
// It does nothing before the grid window exists.
void CGroupView::RefreshGrid() {
    if (m_grid && m_grid->m_hWnd) {
        m_grid->SetupGrid();
        m_grid->RedrawAll();
    }
}

void CGroupView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    if (m_grid && m_grid->m_hWnd) {
        m_grid->MoveWindow(0, 0, cx, cy);
        m_grid->RedrawAll();
    }
}

// Focus given to the view is handed to the grid, so keystrokes reach the grid.
void CGroupView::OnSetFocus(CWnd*) {
    if (m_grid && m_grid->m_hWnd) {
        m_grid->SetFocus();
    }
}

// On screen the grid window paints itself, so OnDraw draws only while printing, one page per call.
void CGroupView::OnDraw(CDC* pDC) {
    if (m_printing && m_grid) {
        m_grid->PrintPage(pDC, m_page);
    }
}

BOOL CGroupView::OnPreparePrinting(CPrintInfo* pInfo) {
    return DoPreparePrinting(pInfo);
}

void CGroupView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    if (!m_grid) {
        return;
    }
    // PrintInit is given the whole grid, from column 0 to count − 1 and row 0 to count − 1.
    const int pages = m_grid->PrintInit(pDC, nullptr, 0, 0, m_grid->GetNumberCols() - 1,
                                        m_grid->GetNumberRows() - 1);
    // A page count below 1 is still reported as one page: 0 pages gives max(0, 1) = 1.
    pInfo->SetMaxPage(static_cast<UINT>(std::max(pages, 1)));
    m_printing = true;
}

void CGroupView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    // The page number is stored before CView::OnPrint calls OnDraw, which reads m_page.
    m_page = static_cast<int>(pInfo->m_nCurPage);
    CView::OnPrint(pDC, pInfo);
}

void CGroupView::OnEndPrinting(CDC*, CPrintInfo*) {
    m_printing = false;
}

void CGroupView::OnEditCopy() {
    if (m_grid) {
        m_grid->OnEditCopy(FALSE);
    }
}

void CGroupView::OnEditCut() {
    if (m_grid) {
        // Cut is the grid's copy with its flag set to TRUE. Copy passes FALSE.
        m_grid->OnEditCopy(TRUE);
    }
}

void CGroupView::OnEditPaste() {
    if (m_grid) {
        m_grid->OnEditPaste();
    }
}

void CGroupView::OnEditClear() {
    if (m_grid) {
        m_grid->OnEditClearSelected();
    }
}

void CGroupView::OnEditClearAll() {
    if (m_grid) {
        m_grid->OnEditClearAll();
    }
}

void CGroupView::OnEditSelectAll() {
    if (m_grid) {
        m_grid->OnEditSelectAll();
    }
}

void CGroupView::OnDeselectAll() {
    if (m_grid) {
        m_grid->ClearSelections();
        m_grid->RedrawAll();
    }
}

void CGroupView::OnEditFind() {
    if (m_grid) {
        m_grid->OnEditFind();
    }
}

void CGroupView::OnEditReplace() {
    if (m_grid) {
        m_grid->OnEditReplace();
    }
}

void CGroupView::OnEditChangeColor(UINT nID) {
    constexpr UINT kBlack = 27051;
    if (m_grid) {
        // The colour index is the command's offset from kBlack: kBlack + 3 gives index 3.
        m_grid->OnEditChangeColor(static_cast<int>(nID - kBlack));
    }
}

CGroupGrid* CGroupView::GetGroupGrid() const {
    // This is null when the radio made a grid that is not a CGroupGrid, and renumber and sort then
    // do nothing.
    return dynamic_cast<CGroupGrid*>(m_grid.get());
}

void CGroupView::OnRenumber() {
    if (CGroupGrid* grid = GetGroupGrid()) {
        grid->Renumber(1);
    }
}

void CGroupView::OnSortByFrequency() {
    if (CGroupGrid* grid = GetGroupGrid()) {
        grid->SortChannels(CGroupGrid::kSortFrequency);
    }
}

void CGroupView::OnSortByName() {
    if (CGroupGrid* grid = GetGroupGrid()) {
        grid->SortChannels(CGroupGrid::kSortName);
    }
}

void CGroupView::OnToggleFixed() {
    CGroupDoc* doc = GetGroupDoc();
    if (!doc) {
        return;
    }
    Group& group = *doc->GetGroup();
    // XOR flips only the fixed bit and leaves the other flags alone, so each command toggles it.
    group.setFlags(group.flags() ^ Group::kFlagFixed);
    group.markChanged();
    doc->SetModifiedFlag(TRUE);
}

void CGroupView::OnChangeRadioType() {
    CGroupDoc* doc = GetGroupDoc();
    // A shared object's type is its scan list's to change.
    if (!doc || doc->IsShared()) {
        return;
    }
    Group& group = *doc->GetGroup();
    hb::programming::ChangeRadioType(*this, *doc, group.radioType(), true, [&](const Radio& model) {
        // The group stores the type in one byte, so only the low eight bits of the model's code
        // are kept: a code of 0x14B is stored as 0x4B.
        group.setRadioType(static_cast<std::uint8_t>(model.RadioTypeCode() & 0xFF));
        group.markChanged();
        // When the new model has a fixed organisation, the group is reshaped to match it within
        // the same change.
        if (model.organisationFlags() & Radio::kOrganisationFixed) {
            model.ConformGroup(group);
        }
    });
}

void CGroupView::OnRadioGlobalSettings() {
    CGroupDoc* doc = GetGroupDoc();
    // Only a result of 1 from the settings dialog reports the settings record as changed. Any
    // other result leaves the document untouched.
    if (doc && CRadioGroupSettings(doc->GetGroup(), doc->GetRadio(), this).Run() == 1) {
        doc->SettingsRecordChanged(*doc->GetGroup());
    }
}

void CGroupView::OnResetStatistics(UINT nID) {
    CGroupDoc* doc = GetGroupDoc();
    if (!doc || !m_grid) {
        return;
    }
    MessageBeep(MB_ICONASTERISK);
    CString text;
    text.LoadString(kResetStatistics);
    // Cancel leaves the statistics untouched.
    if (::MessageBox(m_hWnd, text, "Caution - Resetting Statistics", MB_OKCANCEL | MB_ICONHAND) !=
        IDOK) {
        return;
    }
    // kResetStatistics is both the caution text's string id and the whole-group command. Any other
    // id in the range resets only the grid's current sheet, while a whole-group reset passes sheet
    // 0.
    const bool onlyOneSheet = nID != kResetStatistics;
    doc->GetGroup()->ResetStatistics(onlyOneSheet, onlyOneSheet ? m_grid->GetSheetNumber() : 0);
    doc->SetModifiedFlag(TRUE);
    RefreshGrid();
}

void CGroupView::OnCloneRows() {
    // No rows are cloned: the command only shows the engine's message asking the user to copy and
    // paste instead.
    scan_message(m_hWnd, kCloneRowsMessage);
}

void CGroupView::OnUpdateToggleFixed(CCmdUI* pCmdUI) {
    const CGroupDoc* doc = GetGroupDoc();
    // The command is always enabled. The check mark shows the fixed flag, and is unchecked when
    // there is no document.
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(doc && (doc->GetGroup()->flags() & Group::kFlagFixed) ? 1 : 0);
}

// The message is resent to the grid when its window exists. The view then becomes its frame's
// active view in either case, and the result is always 0.
LRESULT CGroupView::ForwardToGrid(WPARAM wParam, LPARAM lParam) {
    if (m_grid && m_grid->m_hWnd) {
        m_grid->SendMessage(WM_GROUP_GRID_FORWARD, wParam, lParam);
    }
    if (CFrameWnd* frame = GetParentFrame()) {
        frame->SetActiveView(this);
    }
    return 0;
}

LRESULT CGroupView::OnGridForward(WPARAM wParam, LPARAM lParam) {
    return ForwardToGrid(wParam, lParam);
}
