/*
 * Fills and runs the radio choice list. OnInitDialog builds m_list row by row through AddRow,
 * which keeps m_rows in the same order as the items. OnOK stores the selected row in m_confirmed
 * and ends the dialog with that index. ChosenRow maps DoModal's result back to the row only when
 * it equals what OK stored. The optional legend list explains the icons with the same image strip.
 */
#include "rig/RadioSelectDlg.h"

#include "platform/afx/Ddx.h"
#include "rig/MultiRadioPairs.h"
#include "rig/Rig.h"
#include "rig/RigList.h"

IMPLEMENT_DYNAMIC(CRadioSelectDlg, CDialog)

BEGIN_MESSAGE_MAP(CRadioSelectDlg, CDialog)
ON_NOTIFY(NM_DBLCLK, CRadioSelectDlg::kListId, &CRadioSelectDlg::OnDblclkList)
END_MESSAGE_MAP()

namespace {

constexpr int kIconCell = 16;
constexpr COLORREF kIconMask = RGB(255, 255, 255);

struct LegendRow {
    LPCSTR text;
    int icon;
};

constexpr LegendRow kLegend[] = {
    {"Local", CRadioSelectDlg::kIconRadio},     {"Dial-Up", CRadioSelectDlg::kIconDialUp},
    {"Network", CRadioSelectDlg::kIconNetwork}, {"Remote", CRadioSelectDlg::kIconRemote},
    {"IEEE-488", CRadioSelectDlg::kIconGpib},   {"Multi-Radio", CRadioSelectDlg::kIconPair},
};

// Our list view shows rows in its columns only: one column as wide as the list.
void AddTextColumn(CListCtrl& list) {
    CRect client;
    list.GetClientRect(&client);
    list.InsertColumn(0, "", LVCFMT_LEFT, client.Width());
}

} // namespace

CRadioSelectDlg::CRadioSelectDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

const RadioSelectRow* CRadioSelectDlg::ChosenRow(int result) const {
    // A row is returned only when DoModal gave exactly the index OK stored and that index is in
    // range. The -1 from OnCancel, or any other result, gives null.
    if (m_confirmed < 0 || result != m_confirmed ||
        static_cast<std::size_t>(m_confirmed) >= m_rows.size()) {
        return nullptr;
    }
    return &m_rows[static_cast<std::size_t>(m_confirmed)];
}

void CRadioSelectDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, kWizardId, m_run_wizard);
    DDX_Control(pDX, kListId, m_list);
    DDX_ControlIfPresent(pDX, kLegendId, m_legend);
}

BOOL CRadioSelectDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_title.IsEmpty()) {
        CString caption;
        GetWindowText(caption);
        SetWindowText(caption + " - " + m_title);
    }
    // One strip bitmap cut into 16-pixel cells, with white as transparent. The kIcon constants are
    // cell indexes into it, shared by both lists.
    m_images.Create(kIconStrip, kIconCell, 1, kIconMask);
    AddTextColumn(m_list);
    m_list.SetImageList(&m_images, LVSIL_SMALL);
    if (m_offer_wizard) {
        if (CWnd* wizard = GetDlgItem(kWizardId)) {
            wizard->ShowWindow(SW_SHOW);
        }
    }
    // The legend is filled only when it was bound to a window.
    if (m_legend.GetSafeHwnd()) {
        AddTextColumn(m_legend);
        m_legend.SetImageList(&m_images, LVSIL_SMALL);
        for (const LegendRow& row : kLegend) {
            m_legend.InsertItem(m_legend.GetItemCount(), row.text, row.icon);
        }
    }

    // The rows are rebuilt each time the dialog opens, so m_rows stays in step with the items and
    // m_confirmed forgets any earlier choice.
    m_rows.clear();
    m_confirmed = -1;
    for (CRig* rig : CRigList::Get()) {
        if (rig != m_excluded && rig->MatchesType(m_type_filter)) {
            AddRow(rig->m_name, kIconRadio, {RadioSelectRow::Kind::Rig, rig});
        }
    }
    // The pair rows follow all the radios, and Cancel is always last. The excluded rig and rigs of
    // another type get no row.
    AddPairRow('A', RadioSelectRow::Kind::PairA);
    AddPairRow('B', RadioSelectRow::Kind::PairB);
    AddRow("Cancel", kIconCancel, {RadioSelectRow::Kind::Cancel, nullptr});
    // The first radio is chosen unless the user picks another: OK or Enter at once takes it.
    m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.SetSelectionMark(0);
    return TRUE;
}

void CRadioSelectDlg::AddRow(LPCSTR text, int icon, RadioSelectRow row) {
    m_list.InsertItem(m_list.GetItemCount(), text, icon);
    m_rows.push_back(row);
}

void CRadioSelectDlg::AddPairRow(char list, RadioSelectRow::Kind kind) {
    if (!hb::app::IsPairListOn(list)) {
        return;
    }
    const CString first = hb::app::PairListName(list, 1);
    const CString second = hb::app::PairListName(list, 2);
    // Only the first two names make up the label, and the row is left out unless both name
    // configured rigs. With "R1" and "R2" the row reads "R1 & R2".
    if (!CRig::FindByName(first) || !CRig::FindByName(second)) {
        return;
    }
    CString text;
    text.Format("%s & %s", first.GetString(), second.GetString());
    AddRow(text, kIconPair, {kind, nullptr});
}

void CRadioSelectDlg::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    // With nothing selected the dialog beeps and stays open.
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) {
        MessageBeep(MB_ICONASTERISK);
        return;
    }
    CString text = m_list.GetItemText(row, 0);
    if (m_split_prefix) {
        // With m_split_prefix set, "COM1:Scanner" gives m_prefix "COM1" and m_choice "Scanner".
        // Text without a colon is taken whole, and m_prefix keeps its value.
        if (const int colon = text.Find(':'); colon >= 0) {
            m_prefix = text.Left(colon);
            text = text.Mid(colon + 1);
        }
    }
    m_choice = text;
    m_confirmed = row;
    // The row index becomes the dialog result. A Cancel row confirmed with OK also ends here, and
    // ChosenRow reports it as Kind::Cancel.
    EndDialog(row);
}

void CRadioSelectDlg::OnCancel() {
    EndDialog(-1);
}

// A double click confirms the selected row by the same path as OK.
void CRadioSelectDlg::OnDblclkList(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    OnOK();
}
