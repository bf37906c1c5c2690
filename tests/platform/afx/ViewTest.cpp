/*
 * Tests a view's printing and scrolling, driving each case through window messages so that the
 * view's message map and the CView handlers decide what runs. CPrintingView prints "Page n" on
 * each page and records the order of its print hooks; CMarkView is a scroll view that writes
 * "origin" at its contents' origin. The ViewTest fixture makes a frame, and MakeView makes each
 * view a child of it. Printing asks the hook set with SetPrintPreparation in place of a dialog,
 * and each finished job lands in PrintLog, which PageTexts flattens for comparison.
 */
#include "platform/win/controls/ControlMessages.h"
#include "tests/platform/afx/AfxTest.h"

#include <string>
#include <vector>

namespace {

// A view that prints "Page n" on each page it is asked for.
class CPrintingView : public CView {
public:
    // Hook names in call order; tests compare the whole vector, so a missing or extra "draw" fails
    // them.
    std::vector<std::string> calls;
    // Handed to SetMaxPage before the preparation hook runs; kUnknownPage leaves the last page
    // open, and preview then stops after page 1.
    UINT maxPage = CPrintInfo::kUnknownPage;
    // Page after which OnPrint stops the job; at 0, which no printed page number reaches, only the
    // max page ends printing.
    UINT stopAfter = 0;

    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override {
        // Checked for preview too, so both paths must hand the view a printing DC.
        EXPECT_TRUE(pDC->IsPrinting());
        calls.push_back(pInfo->m_bPreview ? "begin preview" : "begin");
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        const std::string text = "Page " + std::to_string(pInfo->m_nCurPage);
        // Written at the top left of the page's draw rect; the first test checks that page 2's
        // text starts at x 0.
        pDC->TextOut(pInfo->m_rectDraw.left, pInfo->m_rectDraw.top, text.c_str(),
                     static_cast<int>(text.size()));
        // With stopAfter 2 and max page 3: page 1 leaves printing on, page 2 turns it off, and
        // page 3 is never asked for.
        pInfo->m_bContinuePrinting = pInfo->m_nCurPage != stopAfter;
    }
    // No "draw" is recorded while printing, because OnPrint here never calls OnDraw.
    void OnEndPrinting(CDC*, CPrintInfo*) override { calls.push_back("end"); }
    void OnDraw(CDC*) override { calls.push_back("draw"); }

protected:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        // Set before DoPreparePrinting so that the preparation hook already sees the max page, as
        // the first test expects (3).
        pInfo->SetMaxPage(maxPage);
        // A false result from the preparation hook ends the command here, before OnBeginPrinting,
        // so no job is logged.
        return DoPreparePrinting(pInfo);
    }

    DECLARE_MESSAGE_MAP()
};

// The print commands reach CView's handlers only through these entries; SendMessage(WM_COMMAND,
// ...) depends on them.
BEGIN_MESSAGE_MAP(CPrintingView, CView)
ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()

// A scrolled view that marks its contents' origin, printed with the default OnPrint.
class CMarkView : public CScrollView {
public:
    // Drawn at logical (0, 0): on screen it moves with the scroll position, while on a printed
    // page it stays at 0.
    void OnDraw(CDC* pDC) override { pDC->TextOut(0, 0, "origin"); }

protected:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override { return DoPreparePrinting(pInfo); }

    DECLARE_MESSAGE_MAP()
};

// Maps print only; this view is never previewed.
BEGIN_MESSAGE_MAP(CMarkView, CScrollView)
ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
END_MESSAGE_MAP()

class ViewTest : public hb::afx::test::AfxTest {
protected:
    ViewTest() {
        // A visible 300 by 200 parent for every view that MakeView makes.
        frame->Create(nullptr, "Frame", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 300, 200));
    }

    // A view of the frame, deleted with it.
    template <class View>
    View* MakeView(View* view, const RECT& rect = CRect(0, 0, 100, 100)) {
        // The window text "printed" becomes the print job's title; the default 100 by 100 rect is
        // what the scrolling tests' numbers rest on.
        EXPECT_TRUE(view->Create(nullptr, "printed", WS_CHILD | WS_VISIBLE, rect, frame,
                                 AFX_IDW_PANE_FIRST + 1));
        return view;
    }

    // One string per record, prefixed with its page number in page order: two pages holding one
    // record each give {"1: Page 1", "2: Page 2"}.
    static std::vector<std::string> PageTexts(const hb::afx::PrintJob& job) {
        std::vector<std::string> texts;
        for (const auto& page : job.pages) {
            for (const auto& record : page.list) {
                texts.push_back(std::to_string(page.number) + ": " + record.text);
            }
        }
        return texts;
    }

    CFrameWnd* frame = new CFrameWnd;
};

TEST_F(ViewTest, PrintingRunsThePagesTheViewAsksForAfterThePrintDialog) {
    auto* view = MakeView(new CPrintingView);
    view->maxPage = 3;
    view->stopAfter = 2;
    // Counts hook calls; the hook accepts only the first, so the second print command is refused.
    int dialogs = 0;
    hb::afx::SetPrintPreparation([&](CPrintInfo& info) {
        ++dialogs;
        EXPECT_EQ(info.GetMaxPage(), 3u);
        return dialogs == 1;
    });
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    // Refused by the hook, so this one adds no job and calls no print hooks.
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(dialogs, 2);
    ASSERT_EQ(hb::afx::PrintLog().size(), 1u);
    const hb::afx::PrintJob& job = hb::afx::PrintLog()[0];
    EXPECT_EQ(job.title, "printed");
    EXPECT_FALSE(job.preview);
    // The max page allows 3, but stopAfter cuts the job to two pages.
    EXPECT_EQ(PageTexts(job), (std::vector<std::string>{"1: Page 1", "2: Page 2"}));
    EXPECT_EQ(job.pages[1].list[0].points[0].x, 0);
    // One begin and one end: the refused command never reached OnBeginPrinting.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"begin", "end"}));

    // Preview asks nobody; without a last page only the first one comes.
    hb::afx::SetPrintPreparation([](CPrintInfo&) {
        // Any call here fails the test, whatever it returns.
        ADD_FAILURE() << "preview showed the print dialog";
        return false;
    });
    view->maxPage = CPrintInfo::kUnknownPage;
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    ASSERT_EQ(hb::afx::PrintLog().size(), 2u);
    EXPECT_TRUE(hb::afx::PrintLog()[1].preview);
    // stopAfter is still 2 and would have let page 2 through, so it is the unknown max page that
    // ends the preview after page 1.
    EXPECT_EQ(PageTexts(hb::afx::PrintLog()[1]), std::vector<std::string>{"1: Page 1"});
}

TEST_F(ViewTest, PrintingWithoutAPrintDialogHookIsAFailure) {
    auto* view = MakeView(new CPrintingView);
    std::vector<std::string> failures;
    // Collects reported failures instead of letting them stop the test; printing with no
    // preparation hook set must report exactly one.
    hb::win::SetFailureHandler([&](const std::string& m) { failures.push_back(m); });
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_TRUE(hb::afx::PrintLog().empty());
    // The failure comes before OnBeginPrinting, so the view sees no hook at all.
    EXPECT_TRUE(view->calls.empty());
}

TEST_F(ViewTest, TheWheelScrollsThreeLinesANotchWithinTheContents) {
    auto* view = MakeView(new CMarkView);
    // A child 50 pixels down the view; its place shows that children move with the scroll.
    const HWND label = CreateWindowEx(0, hb::afx::test::kFieldClass, "", WS_CHILD | WS_VISIBLE, 0,
                                      50, 20, 10, view->m_hWnd, 7, nullptr);
    // Contents 400 tall in a 100-tall view, with lines of 10 in both directions.
    view->SetScrollSizes(MM_TEXT, {100, 400}, CScrollView::sizeDefault, {10, 10});
    EXPECT_EQ(view->GetTotalSize(), CSize(100, 400));

    const auto wheel = [&](int delta) {
        // The delta goes in the high word of wParam; a negative delta scrolls down. The result is
        // nonzero when the view moved.
        return view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0);
    };
    EXPECT_TRUE(wheel(-WHEEL_DELTA));
    // One notch is three lines of 10, so 30.
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 30));
    RECT rect;
    GetWindowRect(label, &rect);
    MapWindowPoints(HWND{}, view->m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
    // The child moved up with the contents: 50 - 30 = 20.
    EXPECT_EQ(rect.top, 20);
    // The bars take their share of the window: 83 by 83 pixels show.
    EXPECT_TRUE(wheel(-WHEEL_DELTA * 50));
    // Fifty notches would be 1500 pixels, but the position stops at 400 - 83 = 317.
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 317));
    // Already at the end, the wheel reports nothing done.
    EXPECT_FALSE(wheel(-WHEEL_DELTA));
    view->ScrollToPosition(CPoint(-5, -5));
    // Negative positions are held at 0 in both directions.
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 0));

    // Contents only wider than the window scroll sideways.
    view->SetScrollSizes(MM_TEXT, {250, 50});
    EXPECT_TRUE(wheel(-WHEEL_DELTA));
    // With no vertical room to scroll, the same notch moves the horizontal position.
    EXPECT_EQ(view->GetScrollPosition(), CPoint(6, 0));
}

TEST_F(ViewTest, ContentsWiderThanTheViewGetABarAlongItsFootThatScrollsThem) {
    auto* view = MakeView(new CMarkView);
    const HWND label = CreateWindowEx(0, hb::afx::test::kFieldClass, "", WS_CHILD | WS_VISIBLE, 50,
                                      0, 20, 10, view->m_hWnd, 7, nullptr);
    // Lists the view's children that are visible scroll bar windows; a bar that is merely hidden
    // is not counted.
    const auto bars = [&] {
        std::vector<HWND> shown;
        for (HWND child = GetWindow(view->m_hWnd, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            char name[32] = {};
            // Class names are read into 32 bytes, enough for WC_SCROLLBAR.
            GetClassName(child, name, sizeof name);
            if (std::string(name) == WC_SCROLLBAR && IsWindowVisible(child)) {
                shown.push_back(child);
            }
        }
        return shown;
    };
    const auto left = [&] {
        RECT rect;
        GetWindowRect(label, &rect);
        MapWindowPoints(HWND{}, view->m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
        return rect.left;
    };
    // 250 by 50 in a 100 by 100 view: only the width overflows, so exactly one bar is expected.
    view->SetScrollSizes(MM_TEXT, {250, 50}, CScrollView::sizeDefault, {10, 10});
    ASSERT_EQ(bars().size(), 1u);
    const HWND bar = bars()[0];
    RECT place;
    GetWindowRect(bar, &place);
    MapWindowPoints(HWND{}, view->m_hWnd, reinterpret_cast<POINT*>(&place), 2);
    // With no vertical bar, the bottom bar spans the whole width, from 0 to 100, along the view's
    // foot.
    EXPECT_EQ(place.bottom, 100);
    EXPECT_EQ(place.right, 100);
    EXPECT_EQ(place.left, 0);

    const auto press = [&](int x) {
        // A click at height 5, within the bar, at the given x.
        SendMessage(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 5));
        SendMessage(bar, WM_LBUTTONUP, 0, MAKELPARAM(x, 5));
    };
    press(95); // the right arrow: a line
    EXPECT_EQ(view->GetScrollPosition(), CPoint(10, 0));
    // The child moved left by the line: 50 - 10 = 40.
    EXPECT_EQ(left(), 40);
    press(80); // the track past the thumb: a page
    // 10 plus a page of 100.
    EXPECT_EQ(view->GetScrollPosition(), CPoint(110, 0));
    press(95);
    press(95);
    press(80);
    // The farthest position is 250 - 100 = 150: two lines make 130, and the page that would reach
    // 230 stops at 150.
    EXPECT_EQ(view->GetScrollPosition(), CPoint(150, 0)); // no further than the end
    // The bar's own position follows the view's.
    EXPECT_EQ(SendMessage(bar, SBM_GETPOS, 0, 0), 150);
    press(3); // the left arrow
    // One line back: 150 - 10 = 140.
    EXPECT_EQ(view->GetScrollPosition(), CPoint(140, 0));

    // Contents that fit need no bar.
    view->SetScrollSizes(MM_TEXT, {80, 80});
    EXPECT_TRUE(bars().empty());
    // With the bar gone, the position goes back to 0 from 140.
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 0));
}

} // namespace

namespace {

TEST_F(ViewTest, TheScreenIsDrawnFromTheScrollPositionAndThePrintedPageFromTheOrigin) {
    auto* view = MakeView(new CMarkView);
    view->SetScrollSizes(MM_TEXT, {100, 400});
    // Scrolled 40 down, so the screen shows contents from y 40.
    view->ScrollToPosition(CPoint(0, 40));
    view->Invalidate();
    // Forces a paint now so that LastPaint holds this view's display list.
    view->UpdateWindow();
    const hb::win::DisplayList& screen = hb::win::LastPaint(view->m_hWnd);
    ASSERT_EQ(screen.size(), 1u);
    // "origin" drawn at logical 0 lands 40 above the top once scrolled.
    EXPECT_EQ(screen[0].points[0].y, -40);

    // Accepts every print, so the job runs without further questions.
    hb::afx::SetPrintPreparation([](CPrintInfo&) { return true; });
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    ASSERT_EQ(hb::afx::PrintLog().size(), 1u);
    // at(0) throws if the job has no page, rather than reading past the end.
    const auto& page = hb::afx::PrintLog()[0].pages.at(0).list;
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page[0].text, "origin");
    // The printed page starts from the contents' origin, whatever the screen's scroll position.
    EXPECT_EQ(page[0].points[0].y, 0);
}

} // namespace
