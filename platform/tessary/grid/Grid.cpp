/*
 * Carries out CGrid's editing commands on top of the base grid control. Typed edits, pasted
 * blocks, cuts, clears and find-and-replace all reach cells through StoreText, which cleans the
 * text with CommandText and passes it to the overridable FinishTextEdit. StoreBlock applies that
 * to a rectangle of texts and reports whether any cell refused, which each caller answers with a
 * beep. Copy and paste carry tab- and newline-separated text through the clipboard's CF_TEXT
 * format. Column widths persist in the application profile under the grid's identity: PostSetup
 * reads them back and OnColumnSized writes them.
 */
#include "platform/tessary/grid/Grid.h"

#include "platform/afx/AfxMessageBox.h"
#include "platform/records/CommandText.h"
#include "platform/tessary/app/ObjectDoc.h"
#include "platform/tessary/app/ScanApp.h"
#include "platform/tessary/grid/GridFind.h"
#include "platform/tessary/model/Object.h"
#include "platform/win/core/Hooks.h"
#include "platform/win/sys/Clipboard.h"

#include <algorithm>
#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CGrid, CUGCtrl)

namespace {

// Only cells still on this background take the alternate-row shade.
constexpr COLORREF kPlainBack = RGB(255, 255, 255);

// Eight text colours indexed by an object's colour byte. OnEditChangeColor rejects indices outside
// the table, and TextColorOf clamps to the last entry.
constexpr COLORREF kRowColors[] = {
    RGB(0, 0, 0),     RGB(192, 0, 0),   RGB(0, 128, 0),   RGB(0, 0, 192),
    RGB(0, 128, 128), RGB(160, 128, 0), RGB(160, 0, 160), RGB(224, 112, 0),
};

// Splits text into rows on '\n', dropping one trailing '\r' per line, and each row into cells on
// '\t'. For example, "a\tb\r\nc" gives [[a, b], [c]]. A final newline adds no row, but a blank
// line inside gives a row of one empty cell.
std::vector<std::vector<CString>> SplitCells(const std::string& text) {
    std::vector<std::vector<CString>> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end;
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::vector<CString> cells;
        std::size_t from = 0;
        for (std::size_t tab = line.find('\t'); tab != std::string::npos;
             tab = line.find('\t', from)) {
            cells.emplace_back(line.substr(from, tab - from).c_str());
            from = tab + 1;
        }
        cells.emplace_back(line.substr(from).c_str());
        rows.push_back(std::move(cells));
        start = end + 1;
    }
    return rows;
}

// Column 3 gives the profile entry "ColumnWidth3".
std::string WidthEntry(int col) {
    return "ColumnWidth" + std::to_string(col);
}

} // namespace

// Sealed so that every edit the base control finishes passes through StoreText's cleaning.
int CGrid::OnEditFinish(int col, long row, CWnd* edit, LPCSTR text, BOOL cancel) {
    return StoreText(col, row, edit, text, cancel);
}

int CGrid::StoreText(int col, long row, CWnd* edit, LPCSTR text, BOOL cancel) {
    // A pasted line may keep a lone carriage return, and a cell's text goes on into radio
    // commands: the same rule as for those commands keeps both clean.
    const std::string plain = hb::records::CommandText(text ? text : "");
    return FinishTextEdit(col, row, edit, plain.c_str(), cancel);
}

// The base takes every text. A cancelled edit leaves the cell as it was and still reports success.
int CGrid::FinishTextEdit(int col, long row, CWnd*, LPCSTR text, BOOL cancel) {
    if (!cancel) {
        QuickSetText(col, row, text);
    }
    return 1;
}

// Texts are laid from the anchor cell right and down. Rows past the grid's end are skipped by the
// inner condition, and columns past the end by GetCell failing. Skipping a read-only cell does not
// count as a refusal. The grid is redrawn once at the end.
bool CGrid::StoreBlock(int c0, long r0, const std::vector<std::vector<CString>>& texts) {
    bool all = true;
    for (std::size_t r = 0; r < texts.size(); ++r) {
        const long row = r0 + static_cast<long>(r);
        for (std::size_t c = 0; c < texts[r].size() && row < GetNumberRows(); ++c) {
            const int col = c0 + static_cast<int>(c);
            CUGCell cell;
            if (!GetCell(col, row, &cell) || cell.GetReadOnly()) {
                continue;
            }
            if (StoreText(col, row, nullptr, texts[r][c], FALSE) == 0) {
                all = false;
            }
        }
    }
    RedrawAll();
    return all;
}

// Copies the bounding rectangle of all selected blocks, so unselected cells inside it are copied
// too. A cut blanks only the cells actually selected and rewrites the others with their own text.
// Selecting cells (0,0) and (2,2) copies a 3 by 3 block.
void CGrid::OnEditCopy(BOOL cut) {
    int c0 = 0;
    int c1 = 0;
    long r0 = 0;
    long r1 = 0;
    if (!GetSelectedRange(&c0, &r0, &c1, &r1)) {
        return;
    }
    std::string text;
    std::vector<std::vector<CString>> cleared;
    for (long row = r0; row <= r1; ++row) {
        cleared.emplace_back();
        for (int col = c0; col <= c1; ++col) {
            text += QuickGetText(col, row).str();
            // Every row, the last included, ends with CRLF.
            text += col < c1 ? "\t" : "\r\n";
            cleared.back().emplace_back(IsSelected(col, row) ? "" : QuickGetText(col, row));
        }
    }
    if (!OpenClipboard(m_hWnd)) {
        return;
    }
    EmptyClipboard();
    // The block holds the text plus its terminating zero.
    if (const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
        std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
        GlobalUnlock(block);
        SetClipboardData(CF_TEXT, block);
    }
    CloseClipboard();
    // Cut clears only after the clipboard is closed, so a failed open leaves the cells untouched.
    if (cut && !StoreBlock(c0, r0, cleared)) {
        MessageBeep(MB_ICONEXCLAMATION);
    }
}

void CGrid::OnEditPaste() {
    if (!IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(m_hWnd)) {
        return;
    }
    std::string text;
    if (const HGLOBAL block = GetClipboardData(CF_TEXT)) {
        const auto* data = static_cast<const char*>(GlobalLock(block));
        // Bounded by the block's size, so text without a terminator cannot be read past its end.
        text.assign(data, strnlen(data, GlobalSize(block)));
        GlobalUnlock(block);
    }
    CloseClipboard();
    // Paste anchors at the current cell, not at the selection. Cells that would fall outside the
    // grid are dropped.
    if (!text.empty() && !StoreBlock(GetCurrentCol(), GetCurrentRow(), SplitCells(text))) {
        MessageBeep(MB_ICONEXCLAMATION);
    }
}

// Blanks the selected cells of the bounding rectangle. Unselected cells inside it are written back
// with their own text, which runs them through StoreText as well.
void CGrid::OnEditClearSelected() {
    int c0 = 0;
    int c1 = 0;
    long r0 = 0;
    long r1 = 0;
    if (!GetSelectedRange(&c0, &r0, &c1, &r1)) {
        return;
    }
    std::vector<std::vector<CString>> cleared;
    for (long row = r0; row <= r1; ++row) {
        cleared.emplace_back();
        for (int col = c0; col <= c1; ++col) {
            cleared.back().emplace_back(IsSelected(col, row) ? "" : QuickGetText(col, row));
        }
    }
    if (!StoreBlock(c0, r0, cleared)) {
        MessageBeep(MB_ICONEXCLAMATION);
    }
}

void CGrid::OnEditClearAll() {
    // With no rows nothing is asked. Otherwise the empty texts cover every row and column of the
    // sheet.
    if (GetNumberRows() == 0 ||
        AfxMessageBox("Clear every cell of this sheet?", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    const std::vector<std::vector<CString>> cleared(
        static_cast<std::size_t>(GetNumberRows()),
        std::vector<CString>(static_cast<std::size_t>(GetNumberCols())));
    if (!StoreBlock(0, 0, cleared)) {
        MessageBeep(MB_ICONEXCLAMATION);
    }
}

void CGrid::OnEditSelectAll() {
    // SelectRange clamps the corners and ignores an empty sheet.
    SelectRange(0, 0, GetNumberCols() - 1, GetNumberRows() - 1);
}

void CGrid::ClearSelections() {
    ClearSelection();
}

void CGrid::OnEditFind() {
    CGridFind(*this, false).DoModal();
}

void CGrid::OnEditReplace() {
    CGridFind(*this, true).DoModal();
}

// Only selected rows that have an object change. Each cell of such a row takes the new text
// colour, and the document is flagged modified only when some object changed.
void CGrid::OnEditChangeColor(int color) {
    if (color < 0 || color >= static_cast<int>(std::size(kRowColors))) {
        return;
    }
    bool changed = false;
    for (const long row : GetSelectedRows()) {
        if (Object* object = RowObject(row)) {
            object->setColor(static_cast<std::uint8_t>(color));
            object->markChanged();
            for (int col = 0; col < GetNumberCols(); ++col) {
                CUGCell cell;
                if (GetCell(col, row, &cell)) {
                    cell.SetTextColor(TextColorOf(*object));
                    SetCell(col, row, &cell);
                }
            }
            changed = true;
        }
    }
    if (changed && m_doc) {
        m_doc->SetModifiedFlag(TRUE);
    }
    RedrawAll();
}

void CGrid::SetGridIdent(LPCSTR ident) {
    m_ident = ident ? ident : "";
}

void CGrid::PreSetup() {
    EndEdit(false);
}

void CGrid::PostSetup() {
    CScanApp* app = CScanApp::GetScanApp();
    if (app && !m_ident.IsEmpty()) {
        for (int col = 0; col < GetNumberCols(); ++col) {
            // -1 stands for no stored entry, and only positive widths are applied.
            const int width = app->GetProfileIntA(m_ident, WidthEntry(col).c_str(), -1);
            if (width > 0) {
                SetColWidth(col, width);
            }
        }
    }
    RedrawAll();
}

void CGrid::OnColumnSized(int col, int width) {
    if (CScanApp* app = CScanApp::GetScanApp(); app && !m_ident.IsEmpty()) {
        app->WriteProfileInt(m_ident, WidthEntry(col).c_str(), width);
    }
}

void CGrid::SetBackgroundCellColor(long row, CUGCell* cell) const {
    const CScanApp* app = CScanApp::GetScanApp();
    // Odd rows (1, 3, …) get the alternate shade, and only on a cell whose background is still
    // plain white.
    if (cell && app && row % 2 == 1 && cell->GetBackColor() == kPlainBack) {
        cell->SetBackColor(app->Colors().alternateRow);
    }
}

// The base has no objects, so colour changes do nothing unless a subclass maps rows.
Object* CGrid::RowObject(long) const {
    return nullptr;
}

COLORREF CGrid::TextColorOf(const Object& object) {
    // A colour byte above 7 shows in the table's last colour.
    return kRowColors[std::min<std::size_t>(object.color(), std::size(kRowColors) - 1)];
}
