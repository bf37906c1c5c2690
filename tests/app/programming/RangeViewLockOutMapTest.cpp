// A search range shared from a scan list has its lock-out map edited by the window that runs the
// list, found as the frame of the list's first view, when that view is the window's radio panel.
#include "platform/afx/CCreateContext.h"
#include "platform/afx/CFrameWnd.h"
#include "platform/tessary/app/RangeDoc.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/model/Range.h"
#include "platform/tessary/model/Roster.h"
#include "platform/testkit/PlatformTest.h"
#include "programming/LockOutMapHost.h"
#include "programming/RangeView.h"
#include "resources/ResourceIds.h"

#include <memory>
#include <string>
#include <vector>

namespace hb::app::test {
namespace {

// The view the scan list's window shows first.
class CFirstListView : public CView {
    // Lets the frame's CreateView build this view from its RUNTIME_CLASS, which ShowIn passes in
    // the creation context.
    DECLARE_DYNCREATE(CFirstListView)

protected:
    void OnDraw(CDC*) override {}
};

IMPLEMENT_DYNCREATE(CFirstListView, CView)

// A radio window that keeps the lock-out maps it was asked to edit.
class CFakeRadioWindow : public CFrameWnd, public LockOutMapHost {
public:
    // The flag fixes, for the window's life, whether it claims the list's first view as its radio
    // panel.
    explicit CFakeRadioWindow(bool firstViewIsPanel) : m_firstViewIsPanel(firstViewIsPanel) {}

    // True only when the window was built with the flag set and the view is a CFirstListView; with
    // the flag clear no view counts, so no map may arrive here.
    bool IsRadioPanel(const CView& view) const override {
        return m_firstViewIsPanel && view.IsKindOf(RUNTIME_CLASS(CFirstListView));
    }
    // Records each range it is asked to show, so the test sees both how many requests came and for
    // which object.
    void ShowLockOutMap(Object* range) override { shown.push_back(range); }

    std::vector<Object*> shown;

private:
    bool m_firstViewIsPanel;
};

struct LockOutMapCase {
    const char* name;
    bool firstViewIsPanel;
    bool mapShown;
};

// With the panel first, the range's map reaches the radio window exactly once; with another view
// first, it never does.
constexpr LockOutMapCase kCases[] = {
    {"WhenItsRadioPanelComesFirst", true, true},
    {"NotWhenAnotherViewComesFirst", false, false},
};

class RangeViewLockOutMapTest : public hb::testkit::PlatformTest,
                                public ::testing::WithParamInterface<LockOutMapCase> {
protected:
    // The documents are fixture members, so auto-delete is turned off to keep the framework from
    // deleting them when their views close; the roster's first entry is switched on and holds a
    // Range under the file name opened later.
    RangeViewLockOutMapTest() {
        list.m_bAutoDelete = FALSE;
        range.m_bAutoDelete = FALSE;
        RosterEntry& entry = *list.GetRoster()->entries().front();
        entry.active = RosterEntry::kOn;
        entry.setFileName(kRangeFile);
        entry.setObject(std::make_unique<Range>());
    }
    void TearDown() override {
        // Frames were made with new; destroying the window is enough, since a CFrameWnd deletes
        // itself after its last message.
        for (CFrameWnd* frame : {listFrame, rangeFrame}) {
            if (frame) {
                frame->DestroyWindow();
            }
        }
        PlatformTest::TearDown();
    }

    // The frame, made, showing one view of `doc`.
    static CWnd* ShowIn(CFrameWnd& frame, CRuntimeClass* viewClass, CDocument& doc) {
        frame.Create(nullptr, "Window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300));
        CCreateContext context;
        context.m_pNewViewClass = viewClass;
        context.m_pCurrentDoc = &doc;
        return frame.CreateView(&context);
    }

    static constexpr const char* kRangeFile = "Air.swr";
    CRosterDoc list;
    CRangeDoc range;
    CFrameWnd* listFrame = nullptr;
    CFrameWnd* rangeFrame = nullptr;
};

TEST_P(RangeViewLockOutMapTest, TheSharedRangesMapIsEditedInTheWindowRunningItsList) {
    const LockOutMapCase& param = GetParam();
    auto* radioWindow = new CFakeRadioWindow(param.firstViewIsPanel);
    listFrame = radioWindow;
    ASSERT_NE(ShowIn(*listFrame, RUNTIME_CLASS(CFirstListView), list), nullptr);
    // The range file carries the roster entry's file name, and the document must count as shared
    // before the command is sent.
    ASSERT_TRUE(range.OnOpenDocument((std::string("\\[]\\") + kRangeFile).c_str()));
    ASSERT_TRUE(range.IsShared());
    rangeFrame = new CFrameWnd;
    auto* view = dynamic_cast<CRangeView*>(ShowIn(*rangeFrame, RUNTIME_CLASS(CRangeView), range));
    ASSERT_NE(view, nullptr);

    // The command goes to the range view, not the radio window, so any ShowLockOutMap call must
    // come from the view finding that window through the list.
    view->SendMessage(WM_COMMAND, ID_RANGE_LOCK_OUT_MAP);

    const std::vector<Object*> expected =
        param.mapShown ? std::vector<Object*>{range.GetRange()} : std::vector<Object*>{};
    EXPECT_EQ(radioWindow->shown, expected);
}

INSTANTIATE_TEST_SUITE_P(LockOutMap, RangeViewLockOutMapTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace hb::app::test
