/*
 * Builds the lock-out map dialog from a template defined in code and connects it to a range's
 * stored map. OnInitDialog computes the range's step count, reads each step's mark from the
 * range's map record and hands the marks to the grid. The two buttons set every mark through the
 * grid. OnOK writes the grid's marks back bit by bit, and only when they differ from what is
 * stored. Without steps, Lock all and Clear all are disabled, and OK closes without writing.
 */
#include "platform/tessary/app/LockMapEdit.h"

#include "platform/records/ObjectKind.h"
#include "platform/tessary/app/DialogButtons.h"
#include "platform/tessary/app/ObjectDoc.h"
#include "platform/tessary/model/Blob.h"
#include "platform/tessary/model/Format.h"
#include "platform/tessary/model/Range.h"
#include "platform/win/controls/ControlMessages.h"
#include "platform/win/core/Window.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CLockMapEdit, CDialog)

BEGIN_MESSAGE_MAP(CLockMapEdit, CDialog)
ON_BN_CLICKED(CLockMapEdit::IDC_LOCK_ALL, &CLockMapEdit::OnLockAll)
ON_BN_CLICKED(CLockMapEdit::IDC_CLEAR_ALL, &CLockMapEdit::OnClearAll)
END_MESSAGE_MAP()

namespace {

// All layout values are dialog units; the grid area is converted to pixels with DluToPixels.
constexpr int kWidth = 340;
constexpr int kMargin = 7;
constexpr int kGridTop = 20;
constexpr int kGridHeight = 160;
// The buttons sit 6 units below the grid, at 20 + 160 + 6 = 186, and the dialog is 186 + 14 + 7 =
// 207 units high.
constexpr int kButtonsTop = kGridTop + kGridHeight + 6;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
// The key the program keeps a range's map under.
constexpr std::uint32_t kMapKey = 255;
constexpr auto kMapTag = static_cast<std::uint32_t>(hb::records::BlobTag::LockOutMap);

const hb::afx::DialogTemplate& Template() {
    // Built once on first use and kept for the program's life, because the dialog is given the
    // template by address.
    static const hb::afx::DialogTemplate dialog = [] {
        hb::afx::DialogTemplate made{.caption = "Lock Out Map",
                                     .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                     .cx = kWidth,
                                     .cy = kButtonsTop + kButtonHeight + kMargin,
                                     .fontName = "MS Sans Serif",
                                     .fontSize = 8};
        made.controls.push_back({.id = CLockMapEdit::IDC_RANGE_TEXT,
                                 .className = "Static",
                                 .style = WS_VISIBLE | SS_LEFT,
                                 .x = kMargin,
                                 .y = kMargin,
                                 .cx = kWidth - 2 * kMargin,
                                 .cy = 10});
        // Lock all goes at x 7 and Clear all at 7 + 50 + 6 = 63.
        int x = kMargin;
        for (const auto& [id, text] : {std::pair{CLockMapEdit::IDC_LOCK_ALL, "Lock all"},
                                       std::pair{CLockMapEdit::IDC_CLEAR_ALL, "Clear all"}}) {
            made.controls.push_back({.id = id,
                                     .className = "Button",
                                     .text = text,
                                     .style = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                     .x = x,
                                     .y = kButtonsTop,
                                     .cx = kButtonWidth,
                                     .cy = kButtonHeight});
            x += kButtonWidth + 6;
        }
        hb::tessary::AddOkCancel(made, kButtonsTop);
        return made;
    }();
    return dialog;
}

// The marks of the range's map, one per step; all clear without a map.
std::vector<bool> ReadMarks(const Range& range, std::uint32_t steps) {
    // If several records carry the map's tag and key, each one rewrites every mark, so the last
    // one wins.
    std::vector<bool> marks(steps, false);
    for (const auto& record : range.records()) {
        if (record->tag != kMapTag || record->key != kMapKey) {
            continue;
        }
        for (std::uint32_t index = 0; index < steps; ++index) {
            // A step's mark is bit index % 8, lowest bit first, of byte kLockOutMapHeader + index
            // / 8: step 10 is bit 2 of the second byte after the header. A map too short for a
            // step reads that step as clear.
            const std::size_t byte = hb::tessary::kLockOutMapHeader + index / 8;
            marks[index] = byte < record->data.size() && (record->data[byte] >> (index % 8) & 1);
        }
    }
    return marks;
}

} // namespace

CLockMapEdit::CLockMapEdit(Object* range, Radio* radio, CObjectDoc* doc, CWnd* pParentWnd)
    : CDialog(&Template(), pParentWnd), m_range(range), m_radio(radio), m_doc(doc) {}

Range* CLockMapEdit::EditedRange() const {
    // Null when the edited object is not a Range; the dialog then shows no steps, and OK writes
    // nothing.
    return dynamic_cast<Range*>(m_range);
}

BOOL CLockMapEdit::OnInitDialog() {
    CDialog::OnInitDialog();
    const Range* range = EditedRange();
    // A size of 0 marks a range whose steps no map can hold, and the step count is computed only
    // when the size is nonzero.
    const std::uint32_t size =
        range != nullptr
            ? hb::tessary::LockOutMapSize(range->lower(), range->upper(), range->step())
            : 0;
    CString text;
    std::uint32_t steps = 0;
    if (size == 0) {
        text = "This range has no steps that a lock-out map can hold.";
    } else {
        // Both ends are counted: lower 1000, upper 1100 and step 25 give 100 / 25 + 1 = 5 steps.
        steps = (range->upper() - range->lower()) / range->step() + 1;
        text.Format("%s to %s MHz in %s steps: %u steps.", format_frequency(range->lower()).c_str(),
                    format_frequency(range->upper()).c_str(),
                    format_bandwidth(range->step()).c_str(), steps);
    }
    SetDlgItemText(static_cast<int>(IDC_RANGE_TEXT), text);
    const RECT area =
        hb::afx::DluToPixels({kMargin, kGridTop, kWidth - kMargin, kGridTop + kGridHeight});
    // The grid is created in every case but set up only when there are steps, so with none it
    // stays empty.
    m_grid.CreateGrid(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, area, this, IDC_STEPS);
    if (steps != 0) {
        m_grid.Setup(range->lower(), range->step(), ReadMarks(*range, steps));
        m_grid.GotoCell(0, 0);
    }
    // Without steps, OK is kept enabled and the other two are disabled; with steps, nothing
    // changes here.
    for (const UINT id : {IDC_LOCK_ALL, IDC_CLEAR_ALL, static_cast<UINT>(IDOK)}) {
        if (CWnd* button = GetDlgItem(static_cast<int>(id)); button != nullptr && steps == 0) {
            button->EnableWindow(id == IDOK ? TRUE : FALSE);
        }
    }
    m_grid.SetFocus();
    // FALSE because focus was already put on the grid; TRUE would let the dialog move focus to its
    // first control.
    return FALSE;
}

void CLockMapEdit::OnLockAll() {
    m_grid.SetAll(true);
}

void CLockMapEdit::OnClearAll() {
    m_grid.SetAll(false);
}

void CLockMapEdit::OnOK() {
    Range* range = EditedRange();
    const std::vector<bool>& marks = m_grid.Locked();
    // Nothing is written when there is no range, no steps, or marks equal to those now in the map,
    // so an unchanged map never marks the document modified.
    if (range == nullptr || marks.empty() || marks == ReadMarks(*range, m_grid.StepCount())) {
        EndDialog(IDOK);
        return;
    }
    const std::uint32_t size =
        hb::tessary::LockOutMapSize(range->lower(), range->upper(), range->step());
    Blob* map = scan_fetch_blob(range->records(), kMapTag, kMapKey, size);
    // A map made for a narrower range grows to hold every step.
    if (map->data.size() < size) {
        map->data.resize(size, 0);
    }
    // Each step sets or clears only its own bit, so the header bytes and other steps' bits keep
    // their values.
    for (std::uint32_t index = 0; index < marks.size(); ++index) {
        std::uint8_t& byte = map->data[hb::tessary::kLockOutMapHeader + index / 8];
        const auto bit = static_cast<std::uint8_t>(1u << (index % 8));
        byte = static_cast<std::uint8_t>(marks[index] ? byte | bit : byte & ~bit);
    }
    // The range is marked changed. With a document, the document is also marked modified and all
    // its views are refreshed.
    range->markChanged();
    if (m_doc != nullptr) {
        m_doc->SetModifiedFlag(TRUE);
        m_doc->UpdateAllViews(nullptr);
    }
    EndDialog(IDOK);
}
