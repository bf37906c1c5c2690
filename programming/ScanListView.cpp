/*
 * Base view for scan-list views: it supplies roster-document accessors, no-op defaults for the
 * editing and navigation calls that derived views replace, an in-place channel store, and printing
 * of whatever grid GetGrid returns. MFC drives printing in order: OnBeginPrinting, then OnPrint
 * for each page, which goes through CView::OnPrint to OnDraw, then OnEndPrinting. The m_printing
 * flag is set by the first and cleared by the last, so OnDraw prints only during a print job.
 */
#include "programming/ScanListView.h"

#include "platform/afx/CPrintInfo.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/grid/Grid.h"
#include "platform/tessary/model/Chan.h"
#include "platform/tessary/model/Roster.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <exception>

IMPLEMENT_DYNAMIC(CScanListView, CView)

BEGIN_MESSAGE_MAP(CScanListView, CView)
ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

namespace {

using Kind = hb::records::ObjectKind;

} // namespace

void CScanListView::GoToObject(Object*) {}

void CScanListView::RefreshObject(Object*) {}

void CScanListView::Refresh() {}

void CScanListView::OpenFile(CString) {}

int CScanListView::ChooseNewGroup() {
    return 1;
}

int CScanListView::OpenGroup() {
    return 0;
}

void CScanListView::Cut() {}

void CScanListView::Copy() {}

void CScanListView::Paste() {}

void CScanListView::InsertBefore() {}

void CScanListView::InsertAfter() {}

// Updates an existing channel or search range from the record, only when flag is 0 and the
// record's handle names an object whose own record carries that same handle. An empty info keeps
// the old name. Returns 1 when stored, and 0 otherwise or on any std::exception.
int CScanListView::StoreChannel(parm* record, CString info, int, BYTE flag) {
    try {
        Roster* roster = GetRoster();
        if (flag != 0 || !record || !roster) {
            return 0;
        }
        const std::uint32_t handle = record->get(parm::kObjectHandle);
        auto* channel = dynamic_cast<Chan*>(roster->TagToObject(handle));
        if (!channel ||
            (!hb::records::IsChannelKind(channel->kind()) &&
             channel->kind() != Kind::SearchRange) ||
            channel->record().get(parm::kObjectHandle) != handle) {
            return 0;
        }
        channel->SetParm(*record);
        if (!info.IsEmpty()) {
            channel->setName(info.str());
        }
        channel->markChanged();
        GetRosterDoc()->SetModifiedFlag(TRUE);
        return 1;
    } catch (const std::exception&) {
        return 0;
    }
}

CRosterDoc* CScanListView::GetRosterDoc() const {
    return dynamic_cast<CRosterDoc*>(GetDocument());
}

Roster* CScanListView::GetRoster() const {
    CRosterDoc* doc = GetRosterDoc();
    return doc ? doc->GetRoster() : nullptr;
}

CGrid* CScanListView::GetGrid() {
    // With no grid here, printing does nothing unless a derived view returns one.
    return nullptr;
}

void CScanListView::OnDraw(CDC* pDC) {
    // Prints the page OnPrint recorded, and only while a print job runs; outside printing nothing
    // is drawn here.
    if (CGrid* grid = GetGrid(); grid && m_printing) {
        grid->PrintPage(pDC, m_page);
    }
}

BOOL CScanListView::OnPreparePrinting(CPrintInfo* pInfo) {
    return DoPreparePrinting(pInfo);
}

void CScanListView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    CGrid* grid = GetGrid();
    if (!grid) {
        return;
    }
    const int pages =
        grid->PrintInit(pDC, nullptr, 0, 0, grid->GetNumberCols() - 1, grid->GetNumberRows() - 1);
    // At least one page is offered even when PrintInit reports none.
    pInfo->SetMaxPage(static_cast<UINT>(std::max(pages, 1)));
    m_printing = true;
}

void CScanListView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    m_printRect = pInfo->m_rectDraw;
    m_page = static_cast<int>(pInfo->m_nCurPage);
    CView::OnPrint(pDC, pInfo);
}

void CScanListView::OnEndPrinting(CDC*, CPrintInfo*) {
    m_printing = false;
}
