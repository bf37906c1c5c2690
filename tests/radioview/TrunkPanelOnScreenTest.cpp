// The trunk-tracker panels on a real X server (Xvfb), in this process: each model's radio window
// shows its whole panel, the captions and group boxes a user reads by, the memory keys, and an ID
// matrix of one row a bank; a screenshot of each.
#include "platform/testkit/xdriver/Artefacts.h"
#include "platform/testkit/xdriver/XDriver.h"
#include "radioview/TrunkTrackerView.h"
#include "tests/radioview/OnScreenPanelTest.h"

#include <set>
#include <string>

namespace hb::app::test {
namespace {

using hb::testkit::XDriver;
using namespace std::chrono_literals;

struct TrunkPanel {
    int type;
    const char* picture;
    // The rows of the ID matrix and mode column: one a bank.
    long rows;
};

class TrunkPanelOnScreenTest : public hb::radioview::test::OnScreenPanelTest,
                               public ::testing::WithParamInterface<TrunkPanel> {
protected:
    // The texts of the panel's children that show and lie within the panel.
    static std::set<std::string> ShownTexts(CRadioView& panel) {
        const CRect form(CPoint(0, 0), panel.GetTotalSize());
        std::set<std::string> texts;
        for (HWND child = ::GetWindow(panel.m_hWnd, GW_CHILD); child;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            // A scroll bar put away keeps where it last stood.
            if (!::IsWindowVisible(child)) {
                continue;
            }
            CRect box;
            ::GetWindowRect(child, &box);
            panel.ScreenToClient(&box);
            const bool inside = box.left >= 0 && box.top >= 0 && box.right <= form.right &&
                                box.bottom <= form.bottom;
            EXPECT_TRUE(inside) << ::GetDlgCtrlID(child);
            char text[64] = {};
            ::GetWindowText(child, text, sizeof text);
            if (inside && text[0] != '\0') {
                texts.insert(text);
            }
        }
        return texts;
    }

    // The main window with the radio window's panel, once painted, as the picture; an empty text
    // when it showed.
    std::string Shoot(const std::string& picture) {
        CString title;
        AfxGetMainWnd()->GetWindowText(title);
        const std::string mainName = title.str();
        return hb::radioview::test::WhileTheUserLooks(
            AfxGetMainWnd()->m_hWnd, [&]() -> std::string {
                auto driver = XDriver::Connect(screen.name());
                const auto window = driver ? driver->FindWindow(mainName, 30s) : std::nullopt;
                if (!window || !driver->WaitUntilPainted(*window, 30s)) {
                    return "the main window never showed";
                }
                driver->Screenshot(*window, hb::testkit::ArtefactPath(picture));
                const auto pixels = driver->Pixels(*window, 0, 100, 400, 120);
                return std::set<unsigned long>(pixels.begin(), pixels.end()).size() < 8
                           ? "the panel is not painted"
                           : "";
            });
    }
};

TEST_P(TrunkPanelOnScreenTest, EachModelShowsItsWholePanel) {
    const TrunkPanel& panel = GetParam();
    // Not the first start, whose Volume pane would cover the panel's left until put away.
    UserValue("Settings", "DockingWindowsInit", 1);
    StartWith(panel.type);
    auto* view = DYNAMIC_DOWNCAST(CTrunkTrackerView, OpenPanel());
    ASSERT_NE(view, nullptr);
    // The user gives the panel room: a wide main window, the radio window maximised in it.
    AfxGetMainWnd()->MoveWindow(0, 0, 1000, 700);
    view->m_frame->Window()->MDIMaximize();
    EXPECT_EQ(Shoot(panel.picture), "");
    const std::set<std::string> texts = ShownTexts(*view);
    for (const char* caption :
         {"ID Groups", "Mode", "Banks", "Keypad", "Keys", "Audio", "Switches", "STO", "RCL"}) {
        EXPECT_TRUE(texts.contains(caption)) << caption;
    }
    EXPECT_EQ(view->m_idMatrix.GetRowCount(), panel.rows);
    EXPECT_EQ(view->m_modeColumn.GetRowCount(), panel.rows);
}

// The base panel, the BC-895's, the PRO-2052's and the BCT8's.
INSTANTIATE_TEST_SUITE_P(Models, TrunkPanelOnScreenTest,
                         ::testing::Values(TrunkPanel{63, "trunk-panel-base.png", 10},
                                           TrunkPanel{17, "trunk-panel-bc895.png", 10},
                                           TrunkPanel{43, "trunk-panel-pro2052.png", 10},
                                           TrunkPanel{99, "trunk-panel-bct8.png", 5}),
                         [](const ::testing::TestParamInfo<TrunkPanel>& info) {
                             return "Type" + std::to_string(info.param.type);
                         });

} // namespace
} // namespace hb::app::test
