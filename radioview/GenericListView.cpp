/*
 * A report-style list view base that sets grid lines, full-row selection, alternating row colours
 * and the app's font, and keeps a bold copy of that font. Derived views set m_section and
 * m_columnCount, and on destroy every column's width goes to the profile under m_section. For
 * printing, OnBeginPrinting raises m_printing, OnPrint records the page, and OnDraw has the list
 * paint itself into the printer DC.
 */
#include "radioview/GenericListView.h"

#include "platform/afx/CDC.h"
#include "platform/afx/CPrintInfo.h"
#include "platform/afx/res/AfxIds.h"
#include "platform/tessary/app/ScanApp.h"
#include "rig/App.h"

IMPLEMENT_DYNCREATE(CGenericListView, CXTListView)

BEGIN_MESSAGE_MAP(CGenericListView, CXTListView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

namespace {

constexpr int kMinimumColumnWidth = 15;
constexpr LONG kBold = 700;

} // namespace

BOOL CGenericListView::PreCreateWindow(CREATESTRUCT& cs) {
    const BOOL created = CXTListView::PreCreateWindow(cs);
    // The base runs first, so report mode and the cleared small-icon bit override whatever style
    // it left.
    cs.style = (cs.style & ~LVS_SMALLICON) | LVS_REPORT;
    return created;
}

int CGenericListView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CXTListView::OnCreate(lpCreateStruct) == -1) {
        return -1;
    }
    AttachHeader();
    const auto style = static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE));
    // Grid lines are added to the extended styles already set, not put in their place.
    SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style | LVS_EX_GRIDLINES);
    return 0;
}

void CGenericListView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    CScanApp& app = App();
    EnableUserRowColor(TRUE);
    const hb::tessary::NamedColors& colors = app.Colors();
    for (int row = 0; row < m_rowColorCount; ++row) {
        // Even rows, row 0 among them, get listRows[1] and odd rows get listRows[0], all with
        // black text.
        SetRowColor(row, RGB(0, 0, 0), row % 2 ? colors.listRows[0] : colors.listRows[1], TRUE);
    }
    SetMinimumColSize(kMinimumColumnWidth);
    const auto style = static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE));
    SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style | LVS_EX_FULLROWSELECT);

    LOGFONT description = app.GetLogFont();
    // The old font is released first, so a second initial update can create it again.
    m_listFont.DeleteObject();
    m_listFont.CreateFontIndirect(&description);
    SetFont(&m_listFont, TRUE);
    // The bold font is the same description with only its weight raised.
    description.lfWeight = kBold;
    m_boldFont.DeleteObject();
    m_boldFont.CreateFontIndirect(&description);
}

BOOL CGenericListView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Clicks on a column heading, in either character set, are reported as handled and never reach
    // the base.
    if (header && (header->code == HDN_ITEMCLICKA || header->code == HDN_ITEMCLICKW)) {
        return TRUE;
    }
    return CXTListBase::OnNotify(wParam, lParam, pResult);
}

void CGenericListView::OnDestroy() {
    // Widths are read before the base tears the window down, while the list can still answer.
    SaveColumnWidths();
    CXTListView::OnDestroy();
}

CString CGenericListView::WidthEntry(int column) {
    CString entry;
    entry.Format("ColumnWidth%d", column);
    return entry;
}

void CGenericListView::SaveColumnWidths() {
    // Every column is saved, a filler column included.
    for (int column = 0; column < m_columnCount; ++column) {
        const auto width = static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, column));
        App().WriteProfileInt(m_section, WidthEntry(column), width);
    }
}

BOOL CGenericListView::OnPreparePrinting(CPrintInfo* pInfo) {
    return DoPreparePrinting(pInfo);
}

void CGenericListView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    CXTListView::OnBeginPrinting(pDC, pInfo);
    // Raised after the base has begun printing; OnDraw paints only while it is set.
    m_printing = TRUE;
}

void CGenericListView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    // The page rectangle and number are kept before the base prints, since that print calls
    // OnDraw.
    m_printArea = pInfo->m_rectDraw;
    m_printedPage = pInfo->m_nCurPage;
    CXTListView::OnPrint(pDC, pInfo);
}

void CGenericListView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {
    m_printing = FALSE;
    CXTListView::OnEndPrinting(pDC, pInfo);
}

void CGenericListView::OnDraw(CDC* pDC) {
    // On screen the list control paints itself, so OnDraw does nothing outside printing. While
    // printing, WM_PRINT asks it to paint its client area and child windows into the printer DC.
    if (m_printing) {
        SendMessage(WM_PRINT, static_cast<WPARAM>(pDC->GetSafeHdc().id()),
                    PRF_CLIENT | PRF_CHILDREN);
    }
}
