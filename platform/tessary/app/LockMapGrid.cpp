/*
 * Fills and keeps a check-box grid of a range's steps, four to a row, with step i at column i % 4
 * and row i / 4. m_locked holds the marks that Locked() hands out. SetAll and a finished edit each
 * update both m_locked and the cell's text of "1" or "0".
 */
#include "platform/tessary/app/LockMapGrid.h"

#include "platform/tessary/model/Format.h"

IMPLEMENT_DYNAMIC(CLockMapGrid, CUGCtrl)

namespace {

constexpr int kColumnWidth = 104;

} // namespace

void CLockMapGrid::Setup(std::uint32_t lower, std::uint32_t step, const std::vector<bool>& locked) {
    m_locked = locked;
    SetNumberCols(kColumns);
    // Rows are rounded up: 10 steps give RowOf(10 + 3) = 13 / 4 = 3 rows.
    SetNumberRows(RowOf(StepCount() + kColumns - 1));
    for (int col = 0; col < kColumns; ++col) {
        SetColWidth(col, kColumnWidth);
        // Row -1 is the heading row.
        QuickSetText(col, -1, "MHz");
    }
    for (std::uint32_t index = 0; index < StepCount(); ++index) {
        CUGCell cell;
        cell.SetCellType(UGCT_CHECKBOX);
        cell.SetCellTypeEx(UGCT_CHECKBOXLABEL);
        cell.SetLabelText(format_frequency(lower + index * step).c_str());
        cell.SetText(m_locked[index] ? "1" : "0");
        SetCell(ColumnOf(index), RowOf(index), &cell);
    }
    // Cells after the last step in its row are made read-only; with 10 steps, these are indexes 10
    // and 11.
    for (std::uint32_t index = StepCount(); index % kColumns != 0; ++index) {
        CUGCell cell;
        cell.SetReadOnly(TRUE);
        SetCell(ColumnOf(index), RowOf(index), &cell);
    }
}

void CLockMapGrid::SetAll(bool locked) {
    for (std::uint32_t index = 0; index < StepCount(); ++index) {
        m_locked[index] = locked;
        QuickSetText(ColumnOf(index), RowOf(index), locked ? "1" : "0");
    }
    RedrawAll();
}

std::uint32_t CLockMapGrid::IndexOf(int col, long row) const {
    if (col < 0 || col >= kColumns || row < 0) {
        return StepCount();
    }
    // Computed in 64 bits so that a large row cannot overflow before the comparison with
    // StepCount.
    const auto index = static_cast<std::uint64_t>(row) * kColumns + static_cast<std::uint64_t>(col);
    return index < StepCount() ? static_cast<std::uint32_t>(index) : StepCount();
}

int CLockMapGrid::OnEditFinish(int col, long row, CWnd*, LPCSTR text, BOOL cancel) {
    const std::uint32_t index = IndexOf(col, row);
    const CString value = text != nullptr ? text : "";
    // Only "0" or "1" on a step's cell is taken; anything else returns 0 and leaves the mark as it
    // was.
    if (cancel || index == StepCount() || (value != "0" && value != "1")) {
        return 0;
    }
    m_locked[index] = value == "1";
    QuickSetText(col, row, value);
    return 1;
}
