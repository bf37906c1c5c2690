/*
 * Tests hb::display::UpdatePicture, which brings a frame's picture, held in a ShownWindow, up to
 * date with the frame and its children and reports whether anything changed. Swatch children fill
 * themselves with one colour and count their paints; At reads back a pixel of the picture in the
 * frame's client coordinates. The checks cover the following: an update with nothing invalid
 * reports no change; only the invalidated child is painted again, yet it still shows under a
 * sibling made after it; a moved child uncovers the frame. A parameterised test shows that what a
 * repainted child leaves unpainted reveals the frame, not the child's old pixels.
 */
#include "platform/display/Painter.h"

#include "platform/testkit/PlatformTest.h"
#include "platform/testkit/TestWindow.h"
#include "tests/platform/display/SurfacePixels.h"

#include <string>

using hb::testkit::PlatformTest;
using hb::testkit::TestWindow;

namespace {

// Distinct colours, so a single pixel tells which window was drawn where.
constexpr COLORREF kRed = RGB(220, 20, 30);
constexpr COLORREF kBlue = RGB(10, 40, 200);
constexpr COLORREF kGreen = RGB(20, 180, 40);

// The window's paint: all of it in `color`.
LRESULT PaintAll(HWND hwnd, COLORREF color) {
    PAINTSTRUCT ps;
    const HDC hdc = BeginPaint(hwnd, &ps);
    RECT all;
    GetClientRect(hwnd, &all);
    const HBRUSH brush = CreateSolidBrush(color);
    // Filled over the whole client rect rather than the invalid part, so the window is one colour
    // after any paint.
    FillRect(hdc, &all, brush);
    // Each paint makes and deletes its own brush; no GDI object outlives it.
    DeleteObject(brush);
    EndPaint(hwnd, &ps);
    return 0;
}

// A child that fills itself with its colour of the moment.
class Swatch {
public:
    Swatch(HWND parent, const RECT& rect, COLORREF color) : m_color(color) {
        // The handler captures this and reads m_color at each paint, so Recolor needs no new
        // handler.
        m_window.On(WM_PAINT,
                    [this](WPARAM, LPARAM) { return PaintAll(m_window.hwnd(), m_color); });
        m_window.Create({.style = WS_CHILD | WS_VISIBLE, .parent = parent, .rect = rect});
    }

    HWND hwnd() const { return m_window.hwnd(); }
    // WM_PAINT messages received so far; tests compare counts before and after an update.
    std::size_t Paints() const { return m_window.Count(WM_PAINT); }
    // The new colour, shown once the swatch is invalidated.
    void Recolor(COLORREF color) {
        m_color = color;
        // Invalidates the whole swatch with erasing; the new colour appears at the next update.
        InvalidateRect(m_window.hwnd(), nullptr, TRUE);
    }

private:
    COLORREF m_color;
    TestWindow m_window;
};

class PainterTest : public PlatformTest {
protected:
    PainterTest() {
        // The picture covers the frame's client area, so At takes client coordinates: (20, 20)
        // lies in a swatch at {10, 10, 60, 40}.
        shown.hwnd = frame.hwnd();
        GetClientRect(frame.hwnd(), &shown.rect);
    }
    COLORREF At(int x, int y) { return hb::display::test::PixelAt(shown.picture.get(), x, y); }

    TestWindow frame{{.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, .rect = {300, 200, 500, 320}}};
    hb::display::ShownWindow shown{};
};

TEST_F(PainterTest, AChangedChildIsPaintedAgainAloneAndShowsOverItsNeighbours) {
    Swatch left(frame.hwnd(), {10, 10, 60, 40}, kRed);
    Swatch right(frame.hwnd(), {100, 10, 150, 40}, kBlue);
    // Laid over the left swatch's right edge, made after it: drawn over it.
    Swatch over(frame.hwnd(), {50, 20, 70, 30}, kGreen);
    // The first update draws everything, so it reports a change.
    ASSERT_TRUE(hb::display::UpdatePicture(shown));
    EXPECT_EQ(At(20, 20), kRed);
    EXPECT_EQ(At(110, 20), kBlue);
    const std::size_t rightPaints = right.Paints();
    // Counts taken after the first picture; later updates must not raise them.
    const std::size_t overPaints = over.Paints();

    // Nothing is invalid, so no change is reported.
    EXPECT_FALSE(hb::display::UpdatePicture(shown));
    left.Recolor(kBlue);
    ASSERT_TRUE(hb::display::UpdatePicture(shown));
    EXPECT_EQ(At(20, 20), kBlue);
    // (55, 25) lies in both the left swatch and the green one; green still shows even though only
    // the left swatch was painted again.
    EXPECT_EQ(At(55, 25), kGreen);
    EXPECT_EQ(At(110, 20), kBlue);
    // (80, 20) lies between the swatches, where the frame's button-face background shows.
    EXPECT_EQ(At(80, 20), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(right.Paints(), rightPaints);
    // The neighbours' pixels came from the existing picture; neither was painted again.
    EXPECT_EQ(over.Paints(), overPaints);
}

TEST_F(PainterTest, AMovedChildLeavesItsOldPlaceAndTheFramesOtherChildrenStay) {
    Swatch left(frame.hwnd(), {10, 10, 60, 40}, kRed);
    Swatch moving(frame.hwnd(), {100, 10, 150, 40}, kBlue);
    ASSERT_TRUE(hb::display::UpdatePicture(shown));

    // Moved down to {100, 60, 150, 90}; the old place {100, 10, 150, 40} is uncovered.
    MoveWindow(moving.hwnd(), 100, 60, 50, 30, TRUE);
    ASSERT_TRUE(hb::display::UpdatePicture(shown));
    // The old place now shows the frame's background, not stale blue.
    EXPECT_EQ(At(110, 20), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(At(110, 70), kBlue);
    EXPECT_EQ(At(20, 20), kRed);
}

// How a child that changes paints itself the second time: over all of itself, or leaving part
// of itself to what lies under it.
enum class SecondPaint { All, LeftHalf, ClippedToLeftHalf };

// Runs the same test once for each way of painting in SecondPaint.
class PainterChangeTest : public PainterTest, public ::testing::WithParamInterface<SecondPaint> {};

// The frame paints itself green; its child paints itself red all over, then blue as the case says.
TEST_P(PainterChangeTest, WhatAChangedChildLeavesShowsWhatLiesUnderIt) {
    // A green frame, so that any uncovered part can be told from the child's red and blue.
    frame.On(WM_PAINT, [this](WPARAM, LPARAM) { return PaintAll(frame.hwnd(), kGreen); });
    // Invalidated so that the new paint handler replaces the frame's first paint.
    InvalidateRect(frame.hwnd(), nullptr, TRUE);
    bool second = false;
    TestWindow child;
    child.On(WM_PAINT, [&](WPARAM, LPARAM) {
        PAINTSTRUCT ps;
        const HDC hdc = BeginPaint(child.hwnd(), &ps);
        RECT all;
        GetClientRect(child.hwnd(), &all);
        RECT left = all;
        // The child is 60 wide, so its left half spans client x 0 to 30, frame x 20 to 50.
        left.right = all.right / 2;
        // The first paint always covers the whole child in red.
        const SecondPaint how = second ? GetParam() : SecondPaint::All;
        if (how == SecondPaint::ClippedToLeftHalf) {
            // Fills everything, but the clip lets only the left half land.
            IntersectClipRect(hdc, left.left, left.top, left.right, left.bottom);
        }
        const HBRUSH brush = CreateSolidBrush(second ? kBlue : kRed);
        FillRect(hdc, how == SecondPaint::LeftHalf ? &left : &all, brush);
        DeleteObject(brush);
        EndPaint(child.hwnd(), &ps);
        return LRESULT{0};
    });
    child.Create(
        {.style = WS_CHILD | WS_VISIBLE, .parent = frame.hwnd(), .rect = {20, 20, 80, 50}});
    ASSERT_TRUE(hb::display::UpdatePicture(shown));
    // (70, 30) is child x 50, in the right half, red after the first paint.
    ASSERT_EQ(At(70, 30), kRed);

    second = true;
    InvalidateRect(child.hwnd(), nullptr, TRUE);
    ASSERT_TRUE(hb::display::UpdatePicture(shown));
    // (30, 30) is child x 10, in the left half, blue in every case.
    EXPECT_EQ(At(30, 30), kBlue);
    // Where the second paint left the right half, the frame's green must show, not the red from
    // before.
    EXPECT_EQ(At(70, 30), GetParam() == SecondPaint::All ? kBlue : kGreen);
    // Outside the child the frame stays green throughout.
    EXPECT_EQ(At(10, 10), kGreen);
}

std::string NameOf(const ::testing::TestParamInfo<SecondPaint>& info) {
    // Indexed by the enumerator's value, so the names must keep the enum's order.
    constexpr const char* kNames[] = {"All", "LeftHalf", "ClippedToLeftHalf"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Paints, PainterChangeTest,
                         ::testing::Values(SecondPaint::All, SecondPaint::LeftHalf,
                                           SecondPaint::ClippedToLeftHalf),
                         NameOf);

} // namespace
