/*
 * Exercises the tab view container inside a frame that holds it by value. Pages are either views
 * made from runtime classes or existing windows, and each is reparented under the inner tab
 * control. Choosing a tab shows its page and, when the page is a view, makes it the frame's active
 * view. The fixture creates the frame and container before each test and destroys the frame
 * afterwards, and its helpers add counting views and click tabs through the tab control's own
 * mouse messages. The tests cover ids, captions, removal, index checks, initial updates, document
 * notification and teardown.
 */
#include "audio/TabViewContainer.h"

#include "app/HalbridgeApp.h"
#include "platform/afx/Afx.h"
#include "platform/testkit/PlatformTest.h"

#include <memory>

namespace hb::audio::test {
namespace {

// A page that counts its initial updates.
class CCountingView : public CView {
    DECLARE_DYNCREATE(CCountingView)

public:
    void OnInitialUpdate() override {
        ++initialUpdates;
        CView::OnInitialUpdate();
    }
    void OnDraw(CDC*) override {}

    int initialUpdates = 0;
};

IMPLEMENT_DYNCREATE(CCountingView, CView)

// A view whose window is refused.
class CRefusedView : public CView {
    DECLARE_DYNCREATE(CRefusedView)

protected:
    // Returning FALSE here makes window creation fail, which AddView must survive without adding a
    // tab.
    BOOL PreCreateWindow(CREATESTRUCT&) override { return FALSE; }
    void OnDraw(CDC*) override {}
};

IMPLEMENT_DYNCREATE(CRefusedView, CView)

class CCountingDoc : public CDocument {
public:
    // Counts view-list changes so a test can see the container notify its document.
    void OnChangedViewList() override {
        ++changes;
        CDocument::OnChangedViewList();
    }

    int changes = 0;
};

// A frame holding its tab container by value, as the radio window does.
class CTabsFrame : public CFrameWnd {
public:
    CTabViewContainer tabs;
};

class TabViewContainerTest : public hb::testkit::PlatformTest {
protected:
    TabViewContainerTest() {
        // The container takes AFX_IDW_PANE_FIRST, the id a frame looks for in its main pane, and
        // EXPECT lets later checks still run if creation fails.
        frame->Create(nullptr, "Tabs", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300));
        EXPECT_TRUE(frame->tabs.Create(nullptr, nullptr, 0x50008243, CRect(0, 0, 400, 300), frame,
                                       AFX_IDW_PANE_FIRST));
    }
    void TearDown() override {
        // Destroying the frame's window also destroys its child windows: the container and every
        // page it holds.
        frame->DestroyWindow();
        PlatformTest::TearDown();
    }

    CTabViewContainer& Tabs() const { return frame->tabs; }
    CCountingView* AddCounting(LPCSTR caption) const {
        EXPECT_TRUE(Tabs().AddView(RUNTIME_CLASS(CCountingView), nullptr, caption));
        // A newly added page is the last tab, so its view is fetched at the index one below the
        // count.
        return static_cast<CCountingView*>(Tabs().GetView(Tabs().GetItemCount() - 1));
    }
    // The user clicks the tab.
    void Click(int index) const {
        // The click lands at the tab's centre as a WM_LBUTTONDOWN, so selection runs the same path
        // a real mouse press takes.
        const CRect rect = Tabs().GetTabControl().GetItem(index)->GetRect();
        Tabs().GetTabControl().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON,
                                           MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    }
    // A plain window handed to the container.
    std::unique_ptr<CWnd> MakeControl() const {
        // The window is a child of the frame with id 1. The unique_ptr, not the container, deletes
        // the CWnd object when the test ends.
        auto control = std::make_unique<CWnd>();
        EXPECT_TRUE(control->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10),
                                    frame, 1));
        return control;
    }

    CTabsFrame* frame = new CTabsFrame;
};

TEST_F(TabViewContainerTest, TheTabControlFillsTheContainerWithoutAClientEdge) {
    // The tab control is a child of the container and is found under its fixed id.
    CWnd* control = Tabs().GetDlgItem(static_cast<int>(CTabViewContainer::kTabControlId));
    ASSERT_EQ(control, &Tabs().GetTabControl());
    EXPECT_EQ(Tabs().GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    // After a resize the tab control fills the container's whole client area, 320 by 200, and the
    // container's tab client rect matches the control's page rect.
    Tabs().MoveWindow(0, 0, 320, 200);
    CRect rect;
    control->GetClientRect(&rect);
    EXPECT_EQ(rect, CRect(0, 0, 320, 200));
    EXPECT_EQ(Tabs().GetTabControl().GetPaintManager()->GetAppearance(), 9);
    EXPECT_EQ(Tabs().GetTabClientRect(), Tabs().GetTabControl().GetPageRect());
}

TEST_F(TabViewContainerTest, AVisualStyleGivesTheOtherAppearance) {
    // The app object lives only for this test with its visual style set, and a container created
    // while it lives takes the other appearance.
    CHalbridgeApp app;
    app.m_visualStyle = 1;
    CTabViewContainer* styled =
        static_cast<CTabViewContainer*>(RUNTIME_CLASS(CTabViewContainer)->CreateObject());
    ASSERT_TRUE(styled->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), frame, 2));
    EXPECT_EQ(styled->GetTabControl().GetPaintManager()->GetAppearance(), 10);
    // Made by its runtime class, it goes with its window.
    styled->DestroyWindow();
}

TEST_F(TabViewContainerTest, ViewsTakeThePaneIdsUpwardFromTheTabCount) {
    CCountingView* first = AddCounting("Scan List");
    const std::unique_ptr<CWnd> control = MakeControl();
    ASSERT_TRUE(Tabs().AddControl(control.get(), "Audio Recorder"));
    CCountingView* third = AddCounting("History");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    // Each page's id is AFX_IDW_PANE_FIRST, 59648, plus the number of tabs before it. The control
    // took index 1, so the third page gets 59648 + 2.
    EXPECT_EQ(first->GetDlgCtrlID(), 59648);
    EXPECT_EQ(third->GetDlgCtrlID(), 59648 + 2);
    EXPECT_EQ(Tabs().GetItemCount(), 3);
    // Views and controls alike become children of the tab control, while a control's owner is set
    // to the container itself.
    EXPECT_EQ(first->GetParent(), &Tabs().GetTabControl());
    EXPECT_EQ(control->GetParent(), &Tabs().GetTabControl());
    EXPECT_EQ(control->GetOwner(), &Tabs());
    EXPECT_EQ(Tabs().GetCaption(2), "History");
    Tabs().SetCaption(2, "Hits");
    EXPECT_EQ(Tabs().GetCaption(2), "Hits");
}

TEST_F(TabViewContainerTest, AViewThatCannotBeMadeAddsNoTab) {
    // Each of these fails without leaving a tab behind: a null class, a class whose object cannot
    // be made such as the abstract CView, a window that refuses creation, and a class that is no
    // window.
    EXPECT_FALSE(Tabs().AddView(nullptr, nullptr, "None"));
    EXPECT_FALSE(Tabs().AddView(RUNTIME_CLASS(CView), nullptr, "Abstract"));
    EXPECT_FALSE(Tabs().AddView(RUNTIME_CLASS(CRefusedView), nullptr, "Refused"));
    EXPECT_FALSE(Tabs().AddView(RUNTIME_CLASS(CDocument), nullptr, "Not a window"));
    EXPECT_EQ(Tabs().GetItemCount(), 0);
    EXPECT_FALSE(Tabs().AddControl(nullptr, "None"));
}

TEST_F(TabViewContainerTest, PagesAddedAfterTheInitialUpdateAreInitialisedAtOnce) {
    CCountingView* early = AddCounting("Early");
    // Before the frame's initial update a page has not been initialised, and InitialUpdateFrame
    // then reaches it exactly once.
    EXPECT_EQ(early->initialUpdates, 0);
    frame->InitialUpdateFrame(nullptr, TRUE);
    EXPECT_EQ(early->initialUpdates, 1);
    // A page added after that is initialised as it is added, and earlier pages are not initialised
    // again.
    CCountingView* late = AddCounting("Late");
    EXPECT_EQ(late->initialUpdates, 1);
    EXPECT_EQ(early->initialUpdates, 1);
}

TEST_F(TabViewContainerTest, RemovingChecksTheIndexAndTheWindow) {
    CCountingView* view = AddCounting("Scan List");
    const std::unique_ptr<CWnd> control = MakeControl();
    Tabs().AddControl(control.get(), "Control");
    const std::unique_ptr<CWnd> foreign = MakeControl();

    // A window that is not a page is refused and left alive. Null, and indexes outside 0..1, are
    // refused whether or not destruction is asked.
    EXPECT_FALSE(Tabs().RemoveView(foreign.get(), TRUE));
    EXPECT_TRUE(::IsWindow(foreign->GetSafeHwnd()));
    EXPECT_FALSE(Tabs().RemoveView(nullptr, TRUE));
    for (BOOL destroy : {TRUE, FALSE}) {
        EXPECT_FALSE(Tabs().RemoveView(2, destroy));
        EXPECT_FALSE(Tabs().RemoveView(-1, destroy));
    }
    EXPECT_EQ(Tabs().GetItemCount(), 2);

    // Kept, the window stays where it was.
    EXPECT_TRUE(Tabs().RemoveView(control.get(), FALSE));
    EXPECT_TRUE(::IsWindow(control->GetSafeHwnd()));
    const HWND viewHwnd = view->GetSafeHwnd();
    // Removing by index with destruction takes the view's window with it and leaves no tabs.
    EXPECT_TRUE(Tabs().RemoveView(0, TRUE));
    EXPECT_FALSE(::IsWindow(viewHwnd));
    EXPECT_EQ(Tabs().GetItemCount(), 0);
}

TEST_F(TabViewContainerTest, OutOfRangeIndexesAnswerNothing) {
    AddCounting("Only");
    // With one tab only index 0 is valid. Other indexes give null, an empty caption, an ignored
    // caption change and a refused selection, and the first tab stays active.
    EXPECT_EQ(Tabs().GetView(1), nullptr);
    EXPECT_EQ(Tabs().GetView(-1), nullptr);
    EXPECT_EQ(Tabs().GetCaption(5), "");
    Tabs().SetCaption(5, "Ignored");
    EXPECT_FALSE(Tabs().SetActiveIndex(1));
    EXPECT_FALSE(Tabs().SetActiveIndex(-1));
    EXPECT_EQ(Tabs().GetActiveIndex(), 0);
}

TEST_F(TabViewContainerTest, ChoosingATabMakesItsViewTheFramesActiveView) {
    CCountingView* first = AddCounting("First");
    const std::unique_ptr<CWnd> control = MakeControl();
    Tabs().AddControl(control.get(), "Control");
    CCountingView* third = AddCounting("Third");
    // The frame's active view starts as the first page, so the click can be seen to move it.
    frame->SetActiveView(first, FALSE);

    // Clicking tab 2 shows its view, hides the other pages and hands the view to the frame as its
    // active view.
    Click(2);
    EXPECT_EQ(Tabs().GetActiveIndex(), 2);
    EXPECT_EQ(Tabs().GetActiveView(), third);
    EXPECT_EQ(frame->GetActiveView(), third);
    EXPECT_TRUE(third->IsWindowVisible());
    EXPECT_FALSE(first->IsWindowVisible());

    // A page that is no view shows, but the active view stays.
    Click(1);
    EXPECT_EQ(Tabs().GetActiveView(), control.get());
    EXPECT_EQ(frame->GetActiveView(), third);

    // Selecting in code tells no one.
    EXPECT_TRUE(Tabs().ActivateView(first));
    EXPECT_EQ(Tabs().GetActiveIndex(), 0);
    EXPECT_EQ(frame->GetActiveView(), third);
    // A null view is refused.
    EXPECT_FALSE(Tabs().ActivateView(nullptr));
}

TEST_F(TabViewContainerTest, AContainerWithADocumentTellsItOfTabChanges) {
    CCountingDoc document;
    // The document lives on the stack, so auto-delete is turned off to keep it from deleting
    // itself when its views go away.
    document.m_bAutoDelete = FALSE;
    // The container learns of the document at creation, through a create context that carries it.
    CCreateContext context;
    context.m_pCurrentDoc = &document;
    auto* container =
        static_cast<CTabViewContainer*>(RUNTIME_CLASS(CTabViewContainer)->CreateObject());
    ASSERT_TRUE(container->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200),
                                  frame, 3, &context));
    ASSERT_EQ(container->GetDocument(), &document);
    container->AddView(RUNTIME_CLASS(CCountingView), nullptr, "One");
    container->AddView(RUNTIME_CLASS(CCountingView), nullptr, "Two");
    // The count is taken after both views are added, so only the tab change is measured: one click
    // gives one notification.
    const int before = document.changes;
    const CRect rect = container->GetTabControl().GetItem(1)->GetRect();
    container->GetTabControl().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON,
                                           MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    EXPECT_EQ(document.changes, before + 1);
    container->DestroyWindow();
}

TEST_F(TabViewContainerTest, DestroyingTheContainerEmptiesItAndTakesItsViews) {
    CCountingView* view = AddCounting("View");
    const HWND viewHwnd = view->GetSafeHwnd();
    // Destroying the container's window empties its tab list and destroys the page windows with
    // it.
    Tabs().DestroyWindow();
    EXPECT_EQ(Tabs().GetItemCount(), 0);
    EXPECT_FALSE(::IsWindow(viewHwnd));
}

} // namespace
} // namespace hb::audio::test
