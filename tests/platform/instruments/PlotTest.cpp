// The plot: channels of points, axes, cursors the user drags, annotations, update brackets, its
// events, and the errors its interfaces raise.
#include "platform/afx/EventSinkMap.h"
#include "platform/instruments/CiPlotX.h"
#include "platform/instruments/EventIds.h"
#include "tests/platform/instruments/InstrumentTest.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace hb::instruments::test {
namespace {

using hb::win::DrawOp;
using hb::win::DrawRecord;

// The sink map below routes events only from a control with this id, so the plot window must be
// created with the same id.
constexpr UINT kPlotId = 28245;

// A container that logs the plot's events and may move the data area.
class CPlotPanel : public CWnd {
public:
    // Each handled event appends one string, in the order the plot fired them; tests compare whole
    // sequences, so they clear the log before the steps they check.
    std::vector<std::string> log;
    // When set, OnLimits replaces the data area with left 100, top 10, right 300, bottom 110; the
    // pixel and percent arithmetic in the tests below rests on these four numbers.
    bool moveArea = false;

protected:
    // Writes button and coordinates, e.g. "pointer 0 200 50" for button 0 at x 200, y 50.
    void OnPointer(short button, long x, long y) {
        log.push_back("pointer " + std::to_string(button) + " " + std::to_string(x) + " " +
                      std::to_string(y));
    }
    void OnCursor() { log.emplace_back("cursor"); }
    // All five are out-parameters: unless moveArea is set they are left as the plot proposed them,
    // and "limits" is logged either way.
    void OnLimits(long* left, long* top, long* right, long* bottom, BOOL* handled) {
        if (moveArea) {
            *left = 100;
            *top = 10;
            *right = 300;
            *bottom = 110;
            *handled = TRUE;
        }
        log.emplace_back("limits");
    }
    // ToolState is read when the click event arrives, so a click fired while a drag is still under
    // way logs "dragging" and any other click logs "plain"; with no tool set it is always "plain".
    void OnClick() {
        log.push_back(std::string("click ") +
                      (tool != nullptr && tool->ToolState() ? "dragging" : "plain"));
    }

public:
    // Set by the fixture to its own plot and not owned here.
    CiPlotX* tool = nullptr;

    DECLARE_EVENTSINK_MAP()
};

// Each entry binds one plot event id from control kPlotId to a handler whose parameters must match
// that event's.
BEGIN_EVENTSINK_MAP(CPlotPanel, CWnd)
ON_EVENT(CPlotPanel, kPlotId, plot::kOnPointerMove, &CPlotPanel::OnPointer)
ON_EVENT(CPlotPanel, kPlotId, plot::kOnCursorMove, &CPlotPanel::OnCursor)
ON_EVENT(CPlotPanel, kPlotId, plot::kOnDataAreaLimits, &CPlotPanel::OnLimits)
ON_EVENT(CPlotPanel, kPlotId, plot::kOnClick, &CPlotPanel::OnClick)
END_EVENTSINK_MAP()

class PlotTest : public InstrumentTest {
protected:
    // The 500x300 container is made first, then the 400x200 plot as its child with kPlotId, so the
    // plot's events reach the container's sink map; subclassing binds the CiPlotX wrapper to that
    // window.
    PlotTest() {
        container.CreateEx(0, "Static", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 300), &panel,
                           1);
        const HWND hwnd = CreateWindowEx(0, "TiPlot", "", WS_CHILD | WS_VISIBLE, 0, 0, 400, 200,
                                         container.GetSafeHwnd(), kPlotId, nullptr);
        EXPECT_TRUE(plot.SubclassWindow(hwnd));
        container.tool = &plot;
    }
    // Turns forced failures off again, so a test that stops midway cannot leave later tests
    // failing.
    ~PlotTest() override { FailPlotCallsForTests(0); }

    // Repaints the plot and keeps only polylines drawn with a pen of the given colour; in the test
    // below one channel of three points gives one record of three points, in order.
    std::vector<DrawRecord> Polylines(COLORREF color) {
        std::vector<DrawRecord> lines;
        for (const DrawRecord& record : Repaint(plot.GetSafeHwnd())) {
            if (record.op == DrawOp::Polyline && record.state.pen.color == color) {
                lines.push_back(record);
            }
        }
        return lines;
    }

    CPlotPanel container;
    CiPlotX plot;
};

TEST_F(PlotTest, ChannelsTakePointsByIndexAndDrawThemAsLines) {
    auto channel = plot.Channel(2);
    // Capacity 3, then the three AddXY calls fill it exactly.
    channel.SetCapacity(3);
    EXPECT_EQ(channel.Capacity(), 3);
    channel.AddXY(10, 1);
    channel.AddXY(20, 2);
    channel.AddXY(30, 3);
    // Only the y of point 1 changes: (20, 2) becomes (20, 50).
    channel.SetYAt(1, 50);
    EXPECT_EQ(channel.Count(), 3);
    EXPECT_EQ(channel.YAt(1), 50);
    EXPECT_EQ(channel.XAt(2), 30);
    // Channel 0 is separate from channel 2 and stays empty.
    EXPECT_EQ(plot.Channel(0).Count(), 0);

    // Axes 0..40 and 0..100 put all three points, x 10..30 and y 1..50, inside the data area.
    plot.XAxis().SetMin(0);
    plot.XAxis().SetSpan(40);
    plot.YAxis().SetMin(0);
    plot.YAxis().SetSpan(100);
    channel.SetColor(0x0000FF);
    const auto lines = Polylines(0x0000FF);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].points.size(), 3u);
    // Higher values stand higher; the points run left to right.
    EXPECT_LT(lines[0].points[1].y, lines[0].points[0].y);
    EXPECT_LT(lines[0].points[0].x, lines[0].points[2].x);

    channel.SetVisible(false);
    EXPECT_TRUE(Polylines(0x0000FF).empty());
    channel.SetVisible(true);
    // Even when visible again, a cleared channel draws no line.
    channel.Clear();
    EXPECT_EQ(channel.Count(), 0);
    EXPECT_TRUE(Polylines(0x0000FF).empty());
}

TEST_F(PlotTest, BadIndexesAndMissingPlotsRaiseTheirResults) {
    // The handler checks the result and rethrows, so EXPECT_THROW still sees the PlotError type.
    EXPECT_THROW(
        {
            try {
                // Channel 0 has no points, so index 0 is out of range and the result is
                // kInvalidArgument.
                plot.Channel(0).SetYAt(0, 1);
            } catch (const PlotError& error) {
                EXPECT_EQ(error.result(), kInvalidArgument);
                throw;
            }
        },
        PlotError);
    EXPECT_THROW(plot.Cursor(2).SetVisible(true), PlotError);
    // A CiPlotX never bound to a window raises kNullInterface for its calls.
    CiPlotX unbound;
    try {
        unbound.Channel(0).AddXY(1, 1);
        ADD_FAILURE() << "no error from a plot that is not there";
    } catch (const PlotError& error) {
        EXPECT_EQ(error.result(), kNullInterface);
    }
    // From here every plot call fails with this result until it is reset with 0, so even the read
    // Count throws.
    FailPlotCallsForTests(static_cast<long>(0x80004005));
    EXPECT_THROW(plot.Channel(0).Count(), PlotError);
    FailPlotCallsForTests(0);
    EXPECT_EQ(plot.Channel(0).Count(), 0);
}

TEST_F(PlotTest, NothingIsDrawnUntilTheOuterBracketCloses) {
    // Validates the window first, so a paint pending from creation cannot make the later
    // GetUpdateRect checks true.
    UpdateWindow(plot.GetSafeHwnd());
    plot.BeginUpdate();
    plot.DisableLayout();
    plot.Channel(0).AddXY(1, 1);
    EXPECT_FALSE(plot.Drawable());
    EXPECT_FALSE(GetUpdateRect(plot.GetSafeHwnd(), nullptr, FALSE));
    // Closing only the inner layout bracket still leaves nothing to paint; only EndUpdate, the
    // outer bracket, makes the plot drawable and invalidates it.
    plot.EnableLayout();
    EXPECT_FALSE(GetUpdateRect(plot.GetSafeHwnd(), nullptr, FALSE));
    plot.EndUpdate();
    EXPECT_TRUE(plot.Drawable());
    EXPECT_TRUE(GetUpdateRect(plot.GetSafeHwnd(), nullptr, FALSE));
}

TEST_F(PlotTest, PixelsAndPercentsMeetInTheDataArea) {
    container.moveArea = true;
    // Resizing asks for the data area, which OnLimits sets to x 100..300 and y 10..110.
    plot.MoveWindow(0, 0, 420, 220);
    auto view = plot.DataView();
    // X percent is (pixel - 100) / 200 * 100, so pixel 200 gives 50; Y runs upward, (110 - pixel)
    // / 100 * 100, so pixel 10 gives 100.
    EXPECT_DOUBLE_EQ(view.PixelToPercentX(100), 0);
    EXPECT_DOUBLE_EQ(view.PixelToPercentX(200), 50);
    EXPECT_DOUBLE_EQ(view.PixelToPercentY(110), 0);
    EXPECT_DOUBLE_EQ(view.PixelToPercentY(10), 100);
    // Back the other way: 100 + 25% of 200 = 150, and 110 - 50% of 100 = 60.
    EXPECT_EQ(view.PercentToPixelX(25), 150);
    EXPECT_EQ(view.PercentToPixelY(50), 60);
    EXPECT_NE(std::find(container.log.begin(), container.log.end(), "limits"), container.log.end());
}

TEST_F(PlotTest, TheUserMovesTheCursorsAndAnEndedDragIsNoPlainClick) {
    container.moveArea = true;
    plot.MoveWindow(0, 0, 420, 220);
    // Cursor positions are percents of the data area, so 25 and 75 stand at pixels 150 and 250.
    plot.Cursor(0).SetPosition(0, 25);
    plot.Cursor(0).SetPosition(1, 75);
    // A hidden cursor is not picked up.
    EXPECT_FALSE(PlotDragCursor(plot.GetSafeHwnd(), 0, 0, 180));
    plot.Cursor(0).SetVisible(true);
    container.log.clear();

    ASSERT_TRUE(PlotDragCursor(plot.GetSafeHwnd(), 0, 1, 280));
    EXPECT_DOUBLE_EQ(plot.Cursor(0).Position(1), 90);
    EXPECT_EQ(container.log, (std::vector<std::string>{"cursor", "cursor", "click dragging"}));
    EXPECT_FALSE(plot.ToolState());

    container.log.clear();
    // Pixel 200 lies on neither cursor line, so the press gives a pointer event and a plain click.
    ASSERT_TRUE(PlotClick(plot.GetSafeHwnd(), 200, 50));
    EXPECT_EQ(container.log, (std::vector<std::string>{"pointer 0 200 50", "click plain"}));
    // A press on a cursor line picks it up and drags it with the mouse.
    container.log.clear();
    plot.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 50));
    EXPECT_TRUE(plot.ToolState());
    plot.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(120, 50));
    plot.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(120, 50));
    EXPECT_DOUBLE_EQ(plot.Cursor(0).Position(0), 10);
    EXPECT_EQ(container.log.back(), "click dragging");
}

TEST_F(PlotTest, AnnotationsTitleAndColoursArePainted) {
    plot.SetBackColor(0xFFFFFF);
    plot.SetFrameColor(0x800000);
    plot.SetTitle("RF Spectrum Analyzer - Receiver", 0x800000);
    // Both adds return an index that later calls use to change that annotation.
    const int line = plot.Annotations().AddHorizontalLine(50, 0x00FFFF);
    const int text = plot.Annotations().AddText(10, 90, "RES BW 15 kHz", 0x800000);
    plot.Annotations().SetText(text, "RES BW 6 kHz");
    // Only a horizontal line and a text were added, and a vertical line at index 0 raises
    // PlotError.
    EXPECT_THROW(plot.Annotations().SetVerticalLine(0, 10, true), PlotError);
    bool title = false;
    bool annotation = false;
    bool lineDrawn = false;
    bool white = false;
    for (const DrawRecord& record : Repaint(plot.GetSafeHwnd())) {
        title |= record.op == DrawOp::DrawText && record.text == "RF Spectrum Analyzer - Receiver";
        annotation |= record.op == DrawOp::DrawText && record.text == "RES BW 6 kHz";
        lineDrawn |= record.op == DrawOp::LineTo && record.state.pen.color == 0x00FFFF;
        // A white fill reaching x 400 is the background across the plot's full width.
        white |= record.op == DrawOp::FillRect && record.brush.color == 0xFFFFFF &&
                 record.rect.right == 400;
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(annotation);
    EXPECT_TRUE(lineDrawn);
    EXPECT_TRUE(white);
    // The index returned by AddHorizontalLine is used to change that line without an error.
    plot.Annotations().SetHorizontalLine(line, 50, false);
    EXPECT_EQ(plot.BackColor(), 0xFFFFFFu);
    EXPECT_EQ(plot.FrameColor(), 0x800000u);
}

// Level lines on 1, 2 or 5 times a power of ten, whatever the span; the units beside the axes, and
// the right-most frequency inside the plot.
TEST_F(PlotTest, LevelLinesFallOnRoundStepsAndTheAxesCarryTheirUnits) {
    // Per case: the Y axis minimum and span, and the level labels expected in drawing order.
    const struct {
        double min;
        double span;
        std::vector<std::string> levels;
    } cases[] = {
        {-127, 184, {"-120", "-100", "-80", "-60", "-40", "-20", "0", "20", "40"}},
        {0, 7, {"0", "1", "2", "3", "4", "5", "6", "7"}},
    };
    // X runs 146.4 to 146.6 with four decimals, so the right-most label reads "146.6000 MHz";
    // labels with a point are frequencies, the others, apart from the unit, are levels.
    plot.XAxis().SetMin(146.4);
    plot.XAxis().SetSpan(0.2);
    plot.XAxis().SetDecimals(4);
    plot.XAxis().SetUnit("MHz");
    plot.YAxis().SetUnit("dBm");
    // Case one spans -127..57, labelled in steps of 20 from -120 to 40; case two spans 0..7 in
    // steps of 1.
    for (const auto& [min, span, levels] : cases) {
        plot.YAxis().SetMin(min);
        plot.YAxis().SetSpan(span);
        std::vector<std::string> shown;
        bool unit = false;
        std::optional<RECT> last;
        for (const DrawRecord& record : Repaint(plot.GetSafeHwnd())) {
            if (record.op != DrawOp::DrawText) {
                continue;
            }
            unit |= record.text == "dBm";
            if (record.text == "146.6000 MHz") {
                last = record.rect;
            } else if (!record.text.empty() && record.text.find('.') == std::string::npos &&
                       record.text != "dBm") {
                shown.push_back(record.text);
            }
        }
        EXPECT_EQ(shown, levels) << min << " " << span;
        EXPECT_TRUE(unit);
        ASSERT_TRUE(last.has_value());
        // The right-most frequency label must lie inside the 400-pixel-wide plot.
        EXPECT_LE(last->right, 400);
        EXPECT_GE(last->left, 0);
    }
}

} // namespace
} // namespace hb::instruments::test
