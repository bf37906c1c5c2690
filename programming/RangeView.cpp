/*
 * Shows a range document in a grid that fills the view, and prints that grid page by page. It
 * handles three commands: fill from a band table, change radio type, and edit the lock-out map. A
 * shared range, one owned by a scan list, cannot change its radio type here. Its lock-out map is
 * edited through the LockOutMapHost found as the frame of the list's first view.
 */
#include "programming/RangeView.h"

#include "platform/afx/CFrameWnd.h"
#include "platform/afx/CPrintInfo.h"
#include "platform/afx/CWinApp.h"
#include "platform/tessary/app/BandSelect.h"
#include "platform/tessary/app/LockMapEdit.h"
#include "platform/tessary/app/RangeDoc.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/Range.h"
#include "programming/ChangeRadioType.h"
#include "programming/LockOutMapHost.h"
#include "programming/ViewIcon.h"
#include "resources/ResourceIds.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CRangeView, CView)

BEGIN_MESSAGE_MAP(CRangeView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
ON_COMMAND(ID_RANGE_FILL_FROM_BAND_TABLE, &CRangeView::OnFillFromBandTable)
ON_COMMAND(ID_GROUP_CHANGE_RADIO_TYPE, &CRangeView::OnChangeRadioType)
ON_COMMAND(ID_RANGE_LOCK_OUT_MAP, &CRangeView::OnLockOutMap)
END_MESSAGE_MAP()

CRangeDoc* CRangeView::GetRangeDoc() const {
    // Yields null when the document is not a CRangeDoc, so each handler checks the result first.
    return dynamic_cast<CRangeDoc*>(GetDocument());
}

int CRangeView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CView::OnCreate(lpCreateStruct) == -1) {
        return -1;
    }
    constexpr UINT kGridId = 1234;
    constexpr UINT kRangeIcon = 27354;
    // The grid receives the document before it is created, and it is sized to the full client
    // area.
    m_grid.m_doc = GetRangeDoc();
    m_grid.CreateGrid(WS_CHILD | WS_VISIBLE, CRect(0, 0, lpCreateStruct->cx, lpCreateStruct->cy),
                      this, kGridId);
    hb::programming::SetViewIcon(*this, kRangeIcon);
    return 0;
}

void CRangeView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    if (CRangeDoc* doc = GetRangeDoc()) {
        // Fills the grid from the document's range and radio once the document is attached.
        m_grid.Setup(doc->GetRange(), doc->GetRadio(), doc);
    }
}

void CRangeView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    // Resizing is skipped while the grid window does not exist.
    if (m_grid.m_hWnd) {
        m_grid.MoveWindow(0, 0, cx, cy);
        m_grid.RedrawAll();
    }
}

void CRangeView::OnDraw(CDC* pDC) {
    // The grid child draws itself on screen, so OnDraw renders only the current page during
    // printing.
    if (m_printing) {
        m_grid.PrintPage(pDC, m_page);
    }
}

BOOL CRangeView::OnPreparePrinting(CPrintInfo* pInfo) {
    return DoPreparePrinting(pInfo);
}

void CRangeView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    // Paginates every cell. At least one page is reported even when PrintInit returns 0, and
    // m_printing lets OnDraw print.
    const int pages = m_grid.PrintInit(pDC, nullptr, 0, 0, m_grid.GetNumberCols() - 1,
                                       m_grid.GetNumberRows() - 1);
    pInfo->SetMaxPage(static_cast<UINT>(std::max(pages, 1)));
    m_printing = true;
}

void CRangeView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    // Stores the page before calling the base OnPrint, because that call reaches OnDraw, which
    // reads m_page.
    m_printRect = pInfo->m_rectDraw;
    m_page = static_cast<int>(pInfo->m_nCurPage);
    CView::OnPrint(pDC, pInfo);
}

void CRangeView::OnEndPrinting(CDC*, CPrintInfo*) {
    m_printing = false;
}

void CRangeView::OnFillFromBandTable() {
    CRangeDoc* doc = GetRangeDoc();
    if (!doc) {
        return;
    }
    Range& range = *doc->GetRange();
    parm record = range.record();
    CString band;
    // Nothing changes unless SelectBand returns 1. On success the range takes the band's
    // parameters and name, and its description names the application, with an empty name when none
    // is set.
    if (CBandSelect::SelectBand(&record, &band) != 1) {
        return;
    }
    range.SetParm(record);
    doc->SetModifiedFlag(TRUE);
    range.setName(band.str());
    CString description;
    const CWinApp* app = AfxGetApp();
    description.Format("Created from %s band table.",
                       app && app->m_pszAppName ? app->m_pszAppName : "");
    range.setDescription(description.str());
    range.markChanged();
    m_grid.SetupGrid();
    Invalidate(TRUE);
}

void CRangeView::OnChangeRadioType() {
    CRangeDoc* doc = GetRangeDoc();
    // A shared object's type is its scan list's to change.
    if (!doc || doc->IsShared()) {
        return;
    }
    Range& range = *doc->GetRange();
    hb::programming::ChangeRadioType(
        *this, *doc, range.radioType(), false, [&range](const Radio& model) {
            // Only the low byte of the model's type code is stored, so 0x1234 becomes 0x34.
            range.setRadioType(static_cast<std::uint8_t>(model.RadioTypeCode() & 0xFF));
            range.markChanged();
        });
}

void CRangeView::OnLockOutMap() {
    CRangeDoc* doc = GetRangeDoc();
    if (!doc) {
        return;
    }
    // An unshared range is edited in a modal editor, and the grid is rebuilt only when the editor
    // closes with OK.
    if (!doc->IsShared()) {
        if (CLockMapEdit(doc->GetRange(), doc->GetRadio(), doc, this).DoModal() == IDOK) {
            m_grid.SetupGrid();
        }
        return;
    }
    // A range of a scan list is edited in its running radio's window, when that is open.
    auto* list = dynamic_cast<CRosterDoc*>(doc->GetOwner());
    // Each step tolerates null. If the list has no view, if the frame is not a LockOutMapHost, or
    // if the first view is not its radio panel, nothing happens.
    POSITION pos = list ? list->GetFirstViewPosition() : nullptr;
    CView* first = pos ? list->GetNextView(pos) : nullptr;
    auto* host = first ? dynamic_cast<LockOutMapHost*>(first->GetParentFrame()) : nullptr;
    if (host && host->IsRadioPanel(*first)) {
        host->ShowLockOutMap(doc->GetRange());
    }
}
