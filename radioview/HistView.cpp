/*
 * Shows a radio's hits as rows of a nine-column list, newest on top and at most 51 kept. Column
 * widths come back from the "History" profile section at initial update. The last, untitled column
 * is a filler that FitFiller sizes to the room the others leave, refitted on each resize and after
 * WidenName stretches the name column. AddEntry turns one record into a row and fixes the
 * frequency unit at its first call. A double click reads the row's text back into hertz in that
 * unit and sends WM_RADIO_TUNE to the parent frame.
 */
#include "radioview/HistView.h"

#include "platform/afx/CClientDC.h"
#include "platform/afx/CFrameWnd.h"
#include "platform/afx/CTime.h"
#include "platform/afx/CWinApp.h"
#include "platform/records/PrivateMessages.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/model/Format.h"
#include "platform/tessary/model/Object.h"
#include "platform/tessary/model/Radio.h"
#include "resources/ResourceIds.h"
#include "rig/Rig.h"

#include <algorithm>
#include <array>
#include <ctime>

IMPLEMENT_DYNCREATE(CHistView, CGenericListView)

BEGIN_MESSAGE_MAP(CHistView, CGenericListView)
ON_NOTIFY_REFLECT(NM_DBLCLK, &CHistView::OnDoubleClick)
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

struct HistoryColumn {
    LPCSTR heading;
    int format;
    int width;
};

// Column 0 holds the frequency as the item text, the next seven take AddEntry's cells in order,
// and the filler gets no text.
constexpr std::array<HistoryColumn, 9> kColumns{{
    {"Frequency", LVCFMT_RIGHT, 100},
    {"ID", LVCFMT_CENTER, 75},
    {"Sig", LVCFMT_CENTER, 75},
    {"Name", LVCFMT_LEFT, 150},
    {"Date", LVCFMT_CENTER, 100},
    {"Time", LVCFMT_CENTER, 100},
    {"Air Time", LVCFMT_RIGHT, 100},
    {"Events", LVCFMT_LEFT, 100},
    // Fills the rest of the list's width.
    {"", LVCFMT_CENTER, 0},
}};

constexpr int kDefaultWidth = 100;
// Index in kColumns; in AddEntry's cells, which start at column 1, the name sits one lower.
constexpr int kNameColumn = 3;
// The room a cell leaves around its text.
constexpr int kCellPadding = 12;
// Row 50 goes before a row is added, so the list keeps rows 0 to 50.
constexpr int kLastRow = 50;

// The object's first text, then its second after ", " when both are there.
CString NameOf(const Object& object) {
    // The name is trimmed on both sides and the description only at the end: " Fire " and
    // "Dispatch" give "Fire, Dispatch", while an empty name gives "Dispatch" with no comma.
    CString name = object.name().c_str();
    name.Trim();
    if (!name.IsEmpty() && !object.description().empty()) {
        name += ", ";
    }
    name += object.description().c_str();
    name.TrimRight();
    return name;
}

CString RowName(const Object* channel, const Object* user) {
    // Without a user the channel names the row, or "Manually Tuned" when there is no channel
    // either. With both, the user's name and description come first, followed only by the
    // channel's description.
    if (!user) {
        return channel ? NameOf(*channel) : CString("Manually Tuned");
    }
    CString name = NameOf(*user);
    if (channel) {
        if (!name.IsEmpty() && !channel->description().empty()) {
            name += ", ";
        }
        name += channel->description().c_str();
        name.TrimRight();
    }
    return name;
}

CString IdText(const HistoryRecord& rec) {
    const hb::records::UserId id = rec.get(HistoryRecord::kUserId);
    // A user ID whose value is 0 leaves the ID cell empty.
    if (id.get(hb::records::UserId::kValue) == 0) {
        return {};
    }
    CString text = format_user(id).c_str();
    return text.TrimLeft();
}

} // namespace

CHistView::CHistView() {
    m_section = "History";
    m_description = "Scanning history, double-click on frequency to tune.";
}

void CHistView::OnInitialUpdate() {
    CGenericListView::OnInitialUpdate();
    // Columns go in first, because restoring and fitting widths work through m_columnCount.
    InsertColumns();
    RestoreColumnWidths();
    const HICON icon = AfxGetApp()->LoadIcon(IDI_HISTORY);
    SetIcon(icon, TRUE);
    SetIcon(icon, FALSE);
}

void CHistView::InsertColumns() {
    // Counted afresh, so after the loop it is 9, and each column has been appended at the end with
    // a sub item equal to its index.
    m_columnCount = 0;
    for (const HistoryColumn& shown : kColumns) {
        LVCOLUMN column;
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.fmt = shown.format;
        column.cx = shown.width;
        column.pszText = const_cast<LPSTR>(shown.heading);
        column.iSubItem = m_columnCount;
        SendMessage(LVM_INSERTCOLUMN, m_columnCount, reinterpret_cast<LPARAM>(&column));
        ++m_columnCount;
    }
}

void CHistView::RestoreColumnWidths() {
    CScanApp& app = *CScanApp::GetScanApp();
    // The filler is skipped; FitFiller always derives its width.
    for (int column = 0; column + 1 < m_columnCount; ++column) {
        const int width = app.GetProfileIntA(m_section, WidthEntry(column), kDefaultWidth);
        SendMessage(LVM_SETCOLUMNWIDTH, column, MAKELPARAM(static_cast<WORD>(width), 0));
    }
    FitFiller();
}

int CHistView::ColumnWidth(int column) const {
    return static_cast<int>(::SendMessage(m_hWnd, LVM_GETCOLUMNWIDTH, column, 0));
}

void CHistView::FitFiller() {
    if (m_columnCount == 0) {
        return;
    }
    int used = 0;
    for (int column = 0; column + 1 < m_columnCount; ++column) {
        used += ColumnWidth(column);
    }
    CRect client;
    GetClientRect(&client);
    // Room is kept for the vertical bar, which shows once the rows fill the list.
    const int spare = std::max(0, client.Width() - GetSystemMetrics(SM_CXVSCROLL) - used);
    SendMessage(LVM_SETCOLUMNWIDTH, m_columnCount - 1, MAKELPARAM(static_cast<WORD>(spare), 0));
}

void CHistView::WidenName(const CString& name) {
    CClientDC dc(this);
    // The text is measured in the list's own font, and the DC's old font is put back afterwards.
    CFont* font = dc.SelectObject(GetFont());
    const int wanted = dc.GetTextExtent(name).cx + kCellPadding;
    dc.SelectObject(font);
    const int width = ColumnWidth(kNameColumn);
    const int spare = ColumnWidth(m_columnCount - 1);
    if (wanted <= width || spare == 0) {
        return;
    }
    // Growth is capped by the filler: a 150-wide column, a name wanting 230 and a filler of 50
    // give 200, and FitFiller then shrinks the filler to what remains.
    const int widened = width + std::min(wanted - width, spare);
    SendMessage(LVM_SETCOLUMNWIDTH, kNameColumn, MAKELPARAM(static_cast<WORD>(widened), 0));
    FitFiller();
}

void CHistView::OnSize(UINT nType, int cx, int cy) {
    CGenericListView::OnSize(nType, cx, cy);
    FitFiller();
}

void CHistView::ChooseUnit(const CRig& rig) {
    // Decided once; later rows keep the unit even if the setting changes.
    if (m_unit != kUndecided) {
        return;
    }
    if (rig.m_radio->features() & Radio::kFeatureHf) {
        // HF radios follow the HFFreqDisplayMHz setting, which defaults to 1 and so to megahertz;
        // other radios always use megahertz.
        const int megahertz =
            CScanApp::GetScanApp()->GetProfileIntA("Settings", "HFFreqDisplayMHz", 1);
        m_unit = megahertz ? kMegahertz : kKilohertz;
    } else {
        m_unit = kMegahertz;
    }
}

void CHistView::AddEntry(const HistoryRecord* rec, const Object* channel, const Object* user,
                         CRig* rig) {
    // Without its radio the row could show neither frequency nor signal.
    if (!rec || !rig || !rig->m_radio) {
        return;
    }
    ChooseUnit(*rig);
    // Dropping row 50 first keeps at most 51 rows once the new row goes in at 0. With fewer rows,
    // no row has that index and nothing is removed.
    SendMessage(LVM_DELETEITEM, kLastRow);

    CString frequency =
        rig->m_radio->FormatFrequency(rec->get(HistoryRecord::kFrequency), InMegahertz()).c_str();
    frequency.TrimLeft();
    CString signal;
    signal.Format("%d", rig->RadioRequest(static_cast<int>(rec->get(HistoryRecord::kHitNumber2)),
                                          static_cast<int>(rec->get(HistoryRecord::kHitNumber1))));
    const CTime time(static_cast<std::time_t>(rec->get(HistoryRecord::kTime)));
    CString airTime;
    // Air time is kept in milliseconds and shown in seconds with one decimal: 12345 gives "12.3".
    airTime.Format("%.1f", rec->get(HistoryRecord::kAirTime) * 0.001);
    const CString cells[] = {
        IdText(*rec),
        signal,
        RowName(channel, user),
        time.Format("%Y/%m/%d").c_str(),
        time.Format("%H:%M:%S").c_str(),
        airTime,
        FormatEvents(rec->get(HistoryRecord::kFlags)).c_str(),
    };

    LVITEM item;
    item.mask = LVIF_TEXT;
    // Inserting at index 0 puts the newest hit on top.
    item.iItem = 0;
    item.pszText = const_cast<LPSTR>(frequency.GetString());
    const auto row =
        static_cast<int>(SendMessage(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)));
    if (row < 0) {
        return;
    }
    for (const CString& cell : cells) {
        ++item.iSubItem;
        item.pszText = const_cast<LPSTR>(cell.GetString());
        SendMessage(LVM_SETITEMTEXT, row, reinterpret_cast<LPARAM>(&item));
    }
    // Only the name cell can widen its column.
    WidenName(cells[kNameColumn - 1]);
}

void CHistView::ClearHistory() {
    SendMessage(LVM_DELETEALLITEMS);
}

void CHistView::OnDoubleClick(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    // A click on no row gives -1, which ends in the beep.
    const int row = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR)->iItem;
    std::array<char, 64> text{};
    LVITEM item;
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    std::uint32_t hz = 0;
    CFrameWnd* frame = GetParentFrame();
    if (row >= 0 && SendMessage(LVM_GETITEMTEXT, row, reinterpret_cast<LPARAM>(&item)) > 0 &&
        convert_frequency(text.data(), &hz, InMegahertz() ? 'M' : 'K') == kFrequencyConverted &&
        hz != 0 && frame) {
        frame->SendMessage(WM_RADIO_TUNE, hz, 0);
        return;
    }
    // Any failed step, from no row to an unparsable or zero frequency or a missing frame, beeps
    // instead of tuning.
    MessageBeep(MB_ICONASTERISK);
}
