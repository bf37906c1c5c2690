// The search range window: the range's settings on its grid, filled from the band table, its
// radio type changed and its lock-out map edited, opened through its template.
#include "platform/afx/CDocTemplate.h"
#include "platform/afx/CMDIFrameWnd.h"
#include "platform/afx/CPrintInfo.h"
#include "platform/afx/Input.h"
#include "platform/afx/ModalScript.h"
#include "platform/afx/PrintJobs.h"
#include "platform/tessary/app/BandSelect.h"
#include "platform/tessary/app/LockMapEdit.h"
#include "platform/tessary/app/RangeDoc.h"
#include "platform/tessary/app/SelectRadio.h"
#include "platform/tessary/grid/ObjectGrid.h"
#include "platform/tessary/model/BandPlan.h"
#include "platform/tessary/model/Radio.h"
#include "platform/tessary/model/Range.h"
#include "platform/win/controls/ControlMessages.h"
#include "platform/win/core/MessageBox.h"
#include "platform/win/core/MessageLoop.h"
#include "programming/RangeFrame.h"
#include "programming/RangeView.h"
#include "resources/ResourceIds.h"
#include "tests/app/ProgramTest.h"
#include "tests/app/programming/AnsweredBoxes.h"

#include <algorithm>

namespace hb::app::test {
namespace {

// Each test starts the program with the kTwoRadios settings and the resource library, then writes
// and opens an air-band range through its template.
class RangeWindowTest : public ProgramTest, protected AnsweredBoxes {
protected:
    RangeWindowTest() {
        Settings(kTwoRadios);
        UseResourceLibrary();
    }

    // An air-band range of radio type 42, written and opened through the range template.
    CRangeView* OpenRange() {
        {
            // Scoped so the file is written and this document destroyed before the template opens
            // the file from disk.
            CRangeDoc doc;
            Range& range = *doc.GetRange();
            range.setRadioType(42);
            range.setName("Air");
            // These limits and step give (137,000,000 - 118,000,000) / 25,000 + 1 = 761 steps, the
            // count the lock-out map test expects.
            range.setLimits(118'000'000, 137'000'000, 25'000);
            EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
        }
        return OpenFile();
    }
    CRangeView* OpenFile() {
        // Every template is walked, and the file opens only through the one whose resource is
        // IDR_RANGE; the window it makes is then read back as the active MDI child.
        POSITION pos = app->GetFirstDocTemplatePosition();
        while (pos) {
            CDocTemplate* candidate = app->GetNextDocTemplate(pos);
            if (candidate->m_nIDResource == IDR_RANGE) {
                candidate->OpenDocumentFile(path.c_str(), TRUE);
            }
        }
        auto* main = static_cast<CMDIFrameWnd*>(app->m_pMainWnd);
        auto* frame = dynamic_cast<CRangeFrame*>(main->MDIGetActive());
        // Gives nullptr when the active child is not a range frame or its active view is not a
        // range view, which each test stops on with ASSERT_NE.
        return frame ? dynamic_cast<CRangeView*>(frame->GetActiveView()) : nullptr;
    }
    // The band list answers with the band holding the frequency, or Cancel for 0.
    static void ChooseBand(std::uint32_t hz) {
        // For a nonzero frequency, FindPlanBand must find a band, because its result is
        // dereferenced and used as the list row to select.
        hb::afx::SetModalScript("CBandSelect", [hz](CDialog& dialog) {
            if (hz == 0) {
                hb::afx::ClickButton(dialog.m_hWnd, IDCANCEL);
                return;
            }
            ::SendMessage(::GetDlgItem(dialog.m_hWnd, CBandSelect::IDC_BANDS), LB_SETCURSEL,
                          *hb::tessary::FindPlanBand(hz), 0);
            hb::afx::ClickButton(dialog.m_hWnd, IDOK);
        });
    }

    const std::string path = Doc("Air.swr");
};

TEST_F(RangeWindowTest, TheGridShowsTheRangeAndItsEditsAreKeptInTheFile) {
    ASSERT_EQ(Start(), std::nullopt);
    CRangeView* view = OpenRange();
    ASSERT_NE(view, nullptr);
    CObjectGrid& grid = view->GetGrid();
    EXPECT_EQ(grid.GetDlgCtrlID(), 1234);
    // One row per property; column 0 holds the label and column 1 the value, so row kLower reads
    // Lower, then 118.000000.
    ASSERT_EQ(grid.GetNumberRows(), CObjectGrid::kProperties);
    EXPECT_EQ(grid.QuickGetText(0, CObjectGrid::kLower), "Lower");
    EXPECT_EQ(grid.QuickGetText(1, CObjectGrid::kLower), "118.000000");
    EXPECT_EQ(grid.QuickGetText(1, CObjectGrid::kRadioType), "Receiver 42");
    EXPECT_EQ(grid.QuickGetText(1, CObjectGrid::kLockOutMap), "None");

    grid.GotoCell(1, CObjectGrid::kUpper);
    // A typed character opens the cell's edit control; its text is then replaced, and Enter
    // commits it.
    grid.SendMessage(WM_CHAR, '1');
    ASSERT_NE(grid.GetEditCtrl(), nullptr);
    grid.GetEditCtrl()->SetWindowText("136.975");
    grid.GetEditCtrl()->SendMessage(WM_KEYDOWN, VK_RETURN);
    // The value is shown with six decimals and stored in hertz, 136.975 becoming 136,975,000 after
    // the save and reread below.
    EXPECT_EQ(grid.QuickGetText(1, CObjectGrid::kUpper), "136.975000");
    // A read-only property takes nothing.
    EXPECT_EQ(grid.FinishTextEdit(1, CObjectGrid::kRadioType, nullptr, "Scanner 1", FALSE), 0);
    // The edit alone marks the document modified; saving and reading the file back shows the upper
    // limit and the radio type both kept.
    EXPECT_TRUE(view->GetDocument()->IsModified());
    ASSERT_TRUE(view->GetDocument()->OnSaveDocument(path.c_str()));

    CRangeDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(path.c_str()));
    EXPECT_EQ(reread.GetRange()->upper(), 136'975'000u);
    EXPECT_EQ(reread.GetRange()->radioType(), 42);
    // The reread document builds its radio from the stored type, so GetRadio is not null and
    // reports code 42.
    ASSERT_NE(reread.GetRadio(), nullptr);
    EXPECT_EQ(reread.GetRadio()->RadioTypeCode(), 42);
}

TEST_F(RangeWindowTest, FillingFromTheBandTableNamesTheRangeEvenForTheSameBand) {
    ASSERT_EQ(Start(), std::nullopt);
    CRangeView* view = OpenRange();
    ASSERT_NE(view, nullptr);
    CDocument& doc = *view->GetDocument();
    Range& range = *view->GetRangeDoc()->GetRange();

    // Cancel in the band list changes neither the name nor the modified flag.
    ChooseBand(0);
    view->SendMessage(WM_COMMAND, 27324);
    EXPECT_EQ(range.name(), "Air");
    EXPECT_FALSE(doc.IsModified());

    // Run twice, so choosing the band the range already covers still renames it; the flag is
    // cleared first each time, so the second pass proves it is set again.
    for (int time = 0; time < 2; ++time) {
        doc.SetModifiedFlag(FALSE);
        ChooseBand(121'500'000);
        view->SendMessage(WM_COMMAND, 27324);
        EXPECT_EQ(range.name(), "Air Band");
        EXPECT_EQ(range.description(), "Created from Halbridge Pro band table.");
        EXPECT_EQ(range.lower(), 118'000'000u);
        EXPECT_EQ(range.record().get(parm::kMode), 1) << "the band's mode, AM";
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(view->GetGrid().QuickGetText(1, CObjectGrid::kName), "Air Band");
    }
}

TEST_F(RangeWindowTest, TheLockOutMapIsEditedForTheRangeOfTheDocument) {
    ASSERT_EQ(Start(), std::nullopt);
    CRangeView* view = OpenRange();
    ASSERT_NE(view, nullptr);
    bool shown = false;
    // The editor must receive this document's own range, radio and document pointers; Cancel
    // closes it without storing anything.
    hb::afx::SetModalScript("CLockMapEdit", [&](CDialog& dialog) {
        auto& editor = dynamic_cast<CLockMapEdit&>(dialog);
        EXPECT_EQ(editor.m_range, view->GetRangeDoc()->GetRange());
        EXPECT_EQ(editor.m_radio, view->GetRangeDoc()->GetRadio());
        EXPECT_EQ(editor.m_doc, view->GetRangeDoc());
        shown = true;
        hb::afx::ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    view->SendMessage(WM_COMMAND, 27186);
    EXPECT_TRUE(shown);
}

TEST_F(RangeWindowTest, TheLockOutMapTogglesStepsByClickAndSpaceAndOnlyOkStoresThem) {
    ASSERT_EQ(Start(), std::nullopt);
    CRangeView* view = OpenRange();
    ASSERT_NE(view, nullptr);
    Range& range = *view->GetRangeDoc()->GetRange();
    CDocument& doc = *view->GetDocument();
    // Gives the data of the range's first record tagged as a lock-out map, or an empty vector when
    // there is none.
    const auto map = [&range]() -> std::vector<std::uint8_t> {
        for (const auto& record : range.records()) {
            if (record->tag == static_cast<std::uint32_t>(hb::records::BlobTag::LockOutMap)) {
                return record->data;
            }
        }
        return {};
    };
    // Presses and releases the left button at the centre of a cell, so the grid handles a real
    // click.
    const auto click = [](CWnd& grid, int col, long row) {
        const CRect cell = dynamic_cast<CUGCtrl&>(grid).CellRect(col, row);
        const LPARAM at = MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y);
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        grid.SendMessage(WM_LBUTTONUP, 0, at);
    };

    // The third step clicked, the one below it (the seventh) marked by Space: OK stores both.
    hb::afx::SetModalScript("CLockMapEdit", [&](CDialog& dialog) {
        CLockMapGrid& grid = dynamic_cast<CLockMapEdit&>(dialog).Grid();
        // The 761 steps follow from the range's limits and step; the first cell's label is the
        // lower limit in MHz.
        EXPECT_EQ(grid.StepCount(), 761u);
        CUGCell first;
        ASSERT_TRUE(grid.GetCell(0, 0, &first));
        EXPECT_EQ(first.GetLabelText(), "118.0000");
        click(grid, 2, 0);
        // Down moves from step 2 to step 6, the one beneath it, and Space toggles it once the
        // queued character is pumped.
        hb::afx::PressKey(grid.m_hWnd, VK_DOWN);
        hb::afx::PressKey(grid.m_hWnd, VK_SPACE);
        // The key's character comes through the queue.
        hb::win::PumpUntilIdle();
        hb::afx::ClickButton(dialog.m_hWnd, IDOK);
    });
    view->SendMessage(WM_COMMAND, 27186);
    std::vector<std::uint8_t> stored = map();
    // After 8 leading bytes the map keeps one bit per step: 761 bits need 96 bytes, since 95 bytes
    // hold only 760.
    ASSERT_EQ(stored.size(), 8u + 96u);
    // Steps 2 and 6 are bits 2 and 6 of the first map byte, 0x04 | 0x40 = 0x44; every later byte
    // stays zero.
    EXPECT_EQ(stored[8], 0x44);
    EXPECT_TRUE(std::all_of(stored.begin() + 9, stored.end(), [](auto b) { return b == 0; }));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(view->GetGrid().QuickGetText(1, CObjectGrid::kLockOutMap), "2 steps locked out");

    // Everything cleared, then cancelled: the map and the document as they were.
    doc.SetModifiedFlag(FALSE);
    hb::afx::SetModalScript("CLockMapEdit", [&](CDialog& dialog) {
        // Step 6 from the earlier OK is still set when the dialog reopens, so the editor starts
        // from the stored map.
        EXPECT_TRUE(dynamic_cast<CLockMapEdit&>(dialog).Grid().Locked()[6]);
        hb::afx::ClickButton(dialog.m_hWnd, CLockMapEdit::IDC_CLEAR_ALL);
        hb::afx::ClickButton(dialog.m_hWnd, IDCANCEL);
    });
    view->SendMessage(WM_COMMAND, 27186);
    // Clear all followed by Cancel leaves the stored bytes equal and the document unmodified.
    EXPECT_EQ(map(), stored);
    EXPECT_FALSE(doc.IsModified());

    // OK without a change leaves the document unmodified; "Lock all" marks every step.
    hb::afx::SetModalScript("CLockMapEdit",
                            [](CDialog& dialog) { hb::afx::ClickButton(dialog.m_hWnd, IDOK); });
    view->SendMessage(WM_COMMAND, 27186);
    // OK with no toggled step must not set the modified flag.
    EXPECT_FALSE(doc.IsModified());
    hb::afx::SetModalScript("CLockMapEdit", [](CDialog& dialog) {
        hb::afx::ClickButton(dialog.m_hWnd, CLockMapEdit::IDC_LOCK_ALL);
        hb::afx::ClickButton(dialog.m_hWnd, IDOK);
    });
    view->SendMessage(WM_COMMAND, 27186);
    EXPECT_EQ(view->GetGrid().QuickGetText(1, CObjectGrid::kLockOutMap), "761 steps locked out");
    // Lock all did modify the document; the flag is cleared so the test ends with it unmodified.
    doc.SetModifiedFlag(FALSE);
}

TEST_F(RangeWindowTest, ChangingTheRadioTypeStoresItAndClosesTheWindow) {
    ASSERT_EQ(Start(), std::nullopt);
    CRangeView* view = OpenRange();
    ASSERT_NE(view, nullptr);
    Range& range = *view->GetRangeDoc()->GetRange();
    // Scripts the radio list to select the row whose text equals the name, then press OK; with no
    // match, OK is pressed with no new selection.
    const auto choose = [](const char* name) {
        hb::afx::SetModalScript("CSelectRadio", [name](CDialog& dialog) {
            const HWND list = ::GetDlgItem(dialog.m_hWnd, CSelectRadio::IDC_RADIOS);
            for (LRESULT row = 0; row < ::SendMessage(list, LB_GETCOUNT, 0, 0); ++row) {
                char text[64] = {};
                ::SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(row),
                              reinterpret_cast<LPARAM>(text));
                if (std::string(text) == name) {
                    ::SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
                }
            }
            hb::afx::ClickButton(dialog.m_hWnd, IDOK);
        });
    };
    choose("Receiver 42");
    view->SendMessage(WM_COMMAND, 27181);
    // Choosing the range's current type brings up no message box.
    EXPECT_TRUE(boxes.empty()) << "the range's own type asks nothing";

    // A fixed organisation means nothing to a range: one question.
    choose("Scanner 1");
    // The first box, the change question, gets OK; the second, the save prompt that closing
    // brings, gets No.
    answers = {IDOK, IDNO};
    view->SendMessage(WM_COMMAND, 27181);
    ASSERT_EQ(boxes.size(), 1u);
    // Forty characters cover exactly Change Radio Type - Air.swr to Scanner 1, so the rest of that
    // box is not compared.
    EXPECT_EQ(boxes[0].substr(0, 40), "Change Radio Type - Air.swr to Scanner 1");
    // The new type is stored and the document marked modified before the window closes.
    EXPECT_EQ(range.radioType(), 1);
    EXPECT_TRUE(view->GetDocument()->IsModified());
    // The window closes only once queued messages run; the save prompt then appears and, answered
    // No, leaves no active MDI child.
    Pump();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "Halbridge Pro: Save changes to Air.swr?");
    auto* main = static_cast<CMDIFrameWnd*>(app->m_pMainWnd);
    EXPECT_EQ(main->MDIGetActive(), nullptr);
}

TEST_F(RangeWindowTest, PrintingPrintsTheSettingsPagesTheGridCounts) {
    ASSERT_EQ(Start(), std::nullopt);
    CRangeView* view = OpenRange();
    ASSERT_NE(view, nullptr);
    // Preparation is answered true so the print goes ahead, and the hook is reset at once.
    hb::afx::SetPrintPreparation([](CPrintInfo&) { return true; });
    view->SendMessage(WM_COMMAND, 57607);
    hb::afx::SetPrintPreparation({});
    ASSERT_EQ(hb::afx::PrintLog().size(), 1u);
    CObjectGrid& grid = view->GetGrid();
    // PrintInit over the whole grid, from cell 0,0 to the last column and row, gives the page
    // count the job must match.
    const int pages =
        grid.PrintInit(nullptr, nullptr, 0, 0, grid.GetNumberCols() - 1, grid.GetNumberRows() - 1);
    const hb::afx::PrintJob& job = hb::afx::PrintLog()[0];
    ASSERT_EQ(job.pages.size(), static_cast<std::size_t>(pages));
    std::vector<std::string> texts;
    for (const hb::win::DrawRecord& record : job.pages.at(0).list) {
        texts.push_back(record.text);
    }
    // The first page must carry the property heading and the lower limit's value.
    EXPECT_NE(std::ranges::find(texts, "Property"), texts.end());
    EXPECT_NE(std::ranges::find(texts, "118.000000"), texts.end());
}

} // namespace
} // namespace hb::app::test
