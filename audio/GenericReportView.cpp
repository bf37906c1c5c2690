/*
 * Report view that keeps its grouping, child-record, sort and reverse settings in the application
 * profile under m_section, and shows or hides a linked search bar as the view gains or loses
 * activation. The settings are read once in OnInitialUpdate. SetGroup and SetChildRecords write
 * them back, then call ReapplySort with the stored sort. SetFilterText repopulates the report only
 * when the filter really changes.
 */
#include "audio/GenericReportView.h"

#include "audio/LogSearchBar.h"
#include "platform/win/core/Hooks.h"
#include "rig/App.h"

IMPLEMENT_DYNCREATE(CGenericReportView, CXTPReportView)

BEGIN_MESSAGE_MAP(CGenericReportView, CXTPReportView)
ON_WM_DESTROY()
END_MESSAGE_MAP()

void CGenericReportView::OnInitialUpdate() {
    CXTPReportView::OnInitialUpdate();
    CScanApp& app = App();
    // Missing profile entries default to child records and grouping on, sort 0 and not reversed.
    m_childRecords = app.GetProfileIntA(m_section, "ChildRecords", 1);
    m_group = app.GetProfileIntA(m_section, "Group", 1);
    m_sort = static_cast<BYTE>(app.GetProfileIntA(m_section, "Sort", 0));
    m_reverse = static_cast<BYTE>(app.GetProfileIntA(m_section, "Reverse", 0));
}

void CGenericReportView::OnActivateView(BOOL bActivate, CView* pActivateView,
                                        CView* pDeactiveView) {
    CXTPReportView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    // With no bar, or a bar whose window is gone, activation changes touch nothing here.
    if (!m_searchBar || !m_searchBar->GetSafeHwnd()) {
        return;
    }
    if (bActivate) {
        m_searchBar->ShowWindow(SW_SHOW);
    } else if (pDeactiveView == this) {
        m_searchBar->ShowWindow(SW_HIDE);
    }
}

void CGenericReportView::OnDestroy() {
    if (m_searchBar) {
        // The bar's back pointer is cleared while the view still exists, so the bar no longer
        // reaches this view.
        m_searchBar->m_view = nullptr;
        if (m_searchBar->GetSafeHwnd()) {
            m_searchBar->ShowWindow(SW_HIDE);
        }
        m_searchBar = nullptr;
    }
    CXTPReportView::OnDestroy();
}

void CGenericReportView::ReapplySort(BYTE, BOOL) {}

void CGenericReportView::SetFilterText(LPCSTR text) {
    hb::win::BeginWaitCursor();
    // A null text clears the filter. The case-insensitive compare skips repopulating when only
    // letter case differs.
    const CString wanted = text ? text : "";
    if (wanted.CompareNoCase(m_wndReport.GetFilterText()) != 0) {
        m_wndReport.SetFilterText(wanted);
        m_wndReport.Populate();
    }
    hb::win::EndWaitCursor();
}

void CGenericReportView::SetGroup(int group) {
    hb::win::BeginWaitCursor();
    m_group = group;
    m_wndReport.GetReportHeader()->ShowItemsInGroups(group != 0);
    App().WriteProfileInt(m_section, "Group", group);
    ReapplySort(m_sort, TRUE);
    hb::win::EndWaitCursor();
}

void CGenericReportView::SetChildRecords(int value) {
    // The same value causes no profile write and no re-sort.
    if (value == m_childRecords) {
        return;
    }
    m_childRecords = value;
    m_wndReport.GetPaintManager()->m_bChildRecords = value != 0;
    App().WriteProfileInt(m_section, "ChildRecords", value);
    ReapplySort(m_sort, TRUE);
}
