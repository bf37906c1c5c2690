/*
 * Renders a test window tree into an in-memory image and checks single pixels and counts of dark
 * pixels. A fixture owns a visible 200 by 120 top-level frame, and each test installs a WM_PAINT
 * handler that draws white and then the test's own drawing. Constructing a Picture is what makes
 * the drawing happen: it asks for the paint output of the whole window tree and renders it with
 * cairo. So sizes filled in by paint handlers are only valid after the Picture exists. A separate
 * test draws the menu check mark straight onto a cairo surface, with no window involved.
 */
#include "platform/display/Renderer.h"

#include "platform/display/RenderSteps.h"
#include "platform/testkit/PlatformTest.h"
#include "platform/testkit/TestWindow.h"
#include "tests/platform/display/SurfacePixels.h"

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <memory>

using hb::testkit::PlatformTest;
using hb::testkit::TestWindow;

namespace {

// Dark() also counts both fill colours: red sums to 220 + 20 + 30 = 270 and blue to 250, both
// below its limit of 288.
constexpr COLORREF kRed = RGB(220, 20, 30);
constexpr COLORREF kBlue = RGB(10, 40, 200);

// The pixels a window tree renders to.
class Picture {
public:
    // The surface is sized by the caller, and every test passes the frame's 200 by 120 so that
    // image and window match pixel for pixel.
    Picture(HWND top, int width, int height)
        : m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height),
                    &cairo_surface_destroy) {
        cairo_t* cr = cairo_create(m_surface.get());
        // Painting and rendering happen here, in one step: the frame's WM_PAINT handler and those
        // of its children run inside this call.
        hb::display::RenderTree(cr, top, hb::win::PaintWindowTree(top));
        cairo_destroy(cr);
        // Flushing after the context is destroyed completes cairo's pending drawing, so the pixel
        // reads in At() see the final image.
        cairo_surface_flush(m_surface.get());
    }

    COLORREF At(int x, int y) const { return hb::display::test::PixelAt(m_surface.get(), x, y); }

    // Counts the pixels that pass the test within a half-open area: right and bottom are excluded,
    // so {0, 0, 200, 120} visits 24000 pixels.
    int Count(const RECT& area, const std::function<bool(COLORREF)>& wanted) const {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                count += wanted(At(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_surface;
};

bool Dark(COLORREF c) {
    // A pixel is dark when its channels average below 96. White sums to 765 and yellow to 510, so
    // neither counts, while black, red and blue all do.
    return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 96;
}

class RendererTest : public PlatformTest {
protected:
    // The frame paints white, then what the test draws.
    void OnPaint(std::function<void(HDC)> draw) {
        // The handler keeps its own copy of the drawing and ignores the paint rectangle, always
        // filling the full 200 by 120 area white first. That way every pixel that a test does not
        // draw reads back as exactly RGB(255, 255, 255).
        frame.On(WM_PAINT, [this, draw = std::move(draw)](WPARAM, LPARAM) {
            PAINTSTRUCT ps;
            const HDC hdc = BeginPaint(frame.hwnd(), &ps);
            const RECT all{0, 0, 200, 120};
            FillRect(hdc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
            draw(hdc);
            EndPaint(frame.hwnd(), &ps);
            return LRESULT{0};
        });
    }

    // The rect spans 500 - 300 = 200 by 320 - 200 = 120, the same size every Picture is built
    // with.
    TestWindow frame{{.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, .rect = {300, 200, 500, 320}}};
};

// FillRect leaves out the right and bottom edges: the box {10, 10, 50, 40} covers x 10 to 49 and y
// 10 to 39. Column 50 and row 40 therefore stay white.
TEST_F(RendererTest, AFilledRectangleShowsItsColourExactlyWhereItWasDrawn) {
    const HBRUSH red = CreateSolidBrush(kRed);
    OnPaint([&](HDC hdc) {
        const RECT box{10, 10, 50, 40};
        FillRect(hdc, &box, red);
    });
    const Picture picture(frame.hwnd(), 200, 120);

    EXPECT_EQ(picture.At(10, 10), kRed);
    EXPECT_EQ(picture.At(49, 39), kRed);
    EXPECT_EQ(picture.At(50, 39), RGB(255, 255, 255));
    EXPECT_EQ(picture.At(49, 40), RGB(255, 255, 255));
    EXPECT_EQ(picture.At(9, 10), RGB(255, 255, 255));
}

// Each fill shows where it was drawn, the later one over the earlier, whether the later one lies
// inside the earlier or runs past its edge.
TEST_F(RendererTest, FillsOneOverAnotherShowEachWhereItWasDrawn) {
    const HBRUSH red = CreateSolidBrush(kRed);
    const HBRUSH blue = CreateSolidBrush(kBlue);
    OnPaint([&](HDC hdc) {
        const RECT inside{10, 10, 50, 40};
        FillRect(hdc, &inside, red);
        // The blue rect runs past the 200 by 120 image, so it reaches the corner pixel (199, 119)
        // but is cut there.
        const RECT across{40, 30, 400, 300};
        FillRect(hdc, &across, blue);
    });
    const Picture picture(frame.hwnd(), 200, 120);

    EXPECT_EQ(picture.At(10, 10), kRed);
    EXPECT_EQ(picture.At(39, 29), kRed);
    EXPECT_EQ(picture.At(40, 30), kBlue);
    EXPECT_EQ(picture.At(199, 119), kBlue);
    // (55, 29) lies right of the red box, which ends at x 49, and one row above the blue fill,
    // which starts at y 30. (39, 45) lies left of the blue fill and below the red box.
    EXPECT_EQ(picture.At(55, 29), RGB(255, 255, 255));
    EXPECT_EQ(picture.At(9, 9), RGB(255, 255, 255));
    EXPECT_EQ(picture.At(39, 45), RGB(255, 255, 255));
    DeleteObject(red);
    DeleteObject(blue);
}

TEST_F(RendererTest, TextShowsInsideTheBoxItsMetricsGiveAndNowhereElse) {
    // The size is written by the paint handler, so it is only filled once the Picture below has
    // been constructed.
    SIZE size{};
    OnPaint([&](HDC hdc) {
        SetBkMode(hdc, TRANSPARENT);
        TextOut(hdc, 60, 20, "Halbridge Wide", 14);
        GetTextExtentPoint32(hdc, "Halbridge Wide", 14, &size);
    });
    const Picture picture(frame.hwnd(), 200, 120);

    // The box is built from the measured extent: its top-left corner is the TextOut point (60,
    // 20), and its right edge is 60 + cx.
    const RECT box{60, 20, 60 + size.cx, 20 + size.cy};
    EXPECT_GT(picture.Count(box, Dark), 40);
    // The whole image holds as much ink as the box, so no glyph pixel lies outside the measured
    // box.
    EXPECT_EQ(picture.Count({0, 0, 200, 120}, Dark), picture.Count(box, Dark));
    // The words are spread over the whole box, not bunched at its start.
    EXPECT_GT(picture.Count({box.right - 14, box.top, box.right, box.bottom}, Dark), 0);
}

// What the layout measured is what shows: in each face the ink of a run reaches from the left of
// its measured box to its right, so a caption is neither cut nor drawn smaller than laid out.
TEST_F(RendererTest, EachFaceDrawsARunAsWideAsItsMeasure) {
    // The test is skipped, rather than failed, when that font folder does not exist.
    if (!std::filesystem::exists("/usr/share/fonts/truetype/liberation2")) {
        GTEST_SKIP() << "the faces that stand in are not installed (scripts/setup)";
    }
    struct Face {
        LONG height;
        LONG weight;
        BYTE pitchAndFamily;
        const char* name;
    };
    // In GDI, a negative height asks for that character height and a positive one asks for a cell
    // height, so both ways of sizing are exercised.
    const Face faces[] = {{-11, FW_NORMAL, FF_SWISS, "MS Shell Dlg"},
                          {-20, FW_BOLD, FF_SWISS, "Arial"},
                          {16, FW_NORMAL, FF_ROMAN, "Times New Roman"},
                          {-13, FW_NORMAL, FIXED_PITCH, "Courier New"},
                          {-13, FW_NORMAL, 0, "Arial"}};
    for (const Face& face : faces) {
        // CreateFont is given only height, weight, charset, pitch-and-family and face name; every
        // other argument is zero.
        const HFONT font = CreateFont(face.height, 0, 0, 0, face.weight, 0, 0, 0, ANSI_CHARSET, 0,
                                      0, 0, face.pitchAndFamily, face.name);
        SIZE size{};
        OnPaint([&](HDC hdc) {
            SetBkMode(hdc, TRANSPARENT);
            SelectObject(hdc, font);
            TextOut(hdc, 10, 10, "Window", 6);
            GetTextExtentPoint32(hdc, "Window", 6, &size);
        });
        const Picture picture(frame.hwnd(), 200, 120);
        // Counts ink between two columns within the text's row band, from y 10 to 10 + cy, with
        // right excluded.
        const auto inkIn = [&](LONG left, LONG right) {
            return picture.Count({left, 10, right, 10 + size.cy}, Dark);
        };
        // The band holds all of the image's ink, so nothing is drawn above or below the measured
        // height.
        EXPECT_EQ(inkIn(0, 200), picture.Count({0, 0, 200, 120}, Dark)) << face.name;
        EXPECT_EQ(inkIn(0, 10), 0) << face.name;
        EXPECT_EQ(inkIn(10 + size.cx, 200), 0) << face.name;
        // Ink in the first two columns and in the last two columns of the measured width shows
        // that the run starts and ends where it was measured.
        EXPECT_GT(inkIn(10, 12), 0) << face.name;
        EXPECT_GT(inkIn(8 + size.cx, 10 + size.cx), 0) << face.name;
        // The font is only deleted after the Picture, because the paint handler that selects it
        // runs during that construction.
        DeleteObject(font);
    }
}

TEST_F(RendererTest, TextAlignmentAndOpaqueBackgroundFollowTheDc) {
    // The bold font is selected only after "MHz" is drawn and measured, so "MHz" uses the DC's
    // default font.
    const HFONT bold = CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial");
    SIZE mhz{};
    SIZE scanSize{};
    OnPaint([&](HDC hdc) {
        SetBkMode(hdc, OPAQUE);
        SetBkColor(hdc, kBlue);
        SetTextColor(hdc, RGB(255, 255, 0));
        // With TA_RIGHT | TA_BOTTOM, (190, 110) is the outside corner: the text box spans x 190 -
        // cx to 189 and y 110 - cy to 109.
        SetTextAlign(hdc, TA_RIGHT | TA_BOTTOM);
        TextOut(hdc, 190, 110, "MHz", 3);
        GetTextExtentPoint32(hdc, "MHz", 3, &mhz);
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, RGB(0, 0, 0));
        SelectObject(hdc, bold);
        // "Scan" is measured without the ampersand, because DrawText turns "&S" into an underlined
        // S rather than drawing the ampersand.
        GetTextExtentPoint32(hdc, "Scan", 4, &scanSize);
        RECT line{0, 0, 200, 40};
        DrawText(hdc, "&Scan", -1, &line, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    });
    const Picture picture(frame.hwnd(), 200, 120);

    // Right-bottom aligned: the box of "MHz" ends at the point, filled blue around the glyphs.
    EXPECT_EQ(picture.At(190 - mhz.cx, 110 - mhz.cy), kBlue);
    // One column left of the box is still white, so the opaque fill covers exactly the measured
    // box and no more.
    EXPECT_EQ(picture.At(190 - mhz.cx - 1, 109), RGB(255, 255, 255));
    EXPECT_EQ(picture.At(189, 109), kBlue);
    EXPECT_EQ(picture.At(190, 109), RGB(255, 255, 255));
    EXPECT_EQ(picture.At(189, 110), RGB(255, 255, 255));
    // "Scan" without its prefix mark, in the bold font, centred in 200 x 40.
    const RECT scan{100 - scanSize.cx / 2, 20 - scanSize.cy / 2, 100 + (scanSize.cx + 1) / 2,
                    20 + (scanSize.cy + 1) / 2};
    EXPECT_GT(picture.Count(scan, Dark), 30);
    // All ink in the top 40 rows falls inside the centred box, so the text is neither offset nor
    // drawn with its prefix mark.
    EXPECT_EQ(picture.Count({0, 0, 200, 40}, Dark), picture.Count(scan, Dark));
}

TEST_F(RendererTest, ShapesFillWithTheBrushAndOutlineWithThePen) {
    const HBRUSH red = CreateSolidBrush(kRed);
    const HPEN blue = CreatePen(PS_SOLID, 1, kBlue);
    OnPaint([&](HDC hdc) {
        SelectObject(hdc, red);
        SelectObject(hdc, blue);
        // Rectangle draws its outline with the pen over x 10 to 29 and y 10 to 29. The checks show
        // the pen on both corners, the brush inside, and (30, 30) left white.
        Rectangle(hdc, 10, 10, 30, 30);
        Ellipse(hdc, 40, 10, 80, 50);
        // The upper right quarter, from the right going anticlockwise to the top.
        Pie(hdc, 100, 10, 140, 50, 140, 30, 120, 10);
        MoveToEx(hdc, 10, 60, nullptr);
        LineTo(hdc, 60, 60);
    });
    const Picture picture(frame.hwnd(), 200, 120);

    EXPECT_EQ(picture.At(10, 10), kBlue);
    EXPECT_EQ(picture.At(29, 29), kBlue);
    EXPECT_EQ(picture.At(20, 20), kRed);
    EXPECT_EQ(picture.At(30, 30), RGB(255, 255, 255));
    EXPECT_EQ(picture.At(60, 30), kRed);               // the ellipse's centre
    EXPECT_EQ(picture.At(41, 11), RGB(255, 255, 255)); // outside its curve
    // (128, 22) lies up and to the right of the pie's centre, inside the filled quarter. (112, 38)
    // lies down and to the left, where no quarter is drawn.
    EXPECT_EQ(picture.At(128, 22), kRed);
    EXPECT_EQ(picture.At(112, 38), RGB(255, 255, 255));
    EXPECT_EQ(picture.At(10, 60), kBlue);
    EXPECT_EQ(picture.At(59, 60), kBlue);
    EXPECT_EQ(picture.At(60, 60), RGB(255, 255, 255)); // a line leaves out its last point
}

TEST_F(RendererTest, EachRecordKeepsToTheClipOfItsDc) {
    const HBRUSH red = CreateSolidBrush(kRed);
    OnPaint([&](HDC hdc) {
        IntersectClipRect(hdc, 20, 20, 40, 40);
        const RECT big{0, 0, 100, 100};
        FillRect(hdc, &big, red);
    });
    const Picture picture(frame.hwnd(), 200, 120);

    // The fill is cut to the clip 20 to 40 on both axes, which leaves exactly 20 * 20 = 400 red
    // pixels.
    EXPECT_EQ(picture.Count({0, 0, 200, 120}, [](COLORREF c) { return c == kRed; }), 20 * 20);
}

TEST_F(RendererTest, ChildrenDrawAtTheirPlaceClippedToThemselvesAndTheirParents) {
    const HBRUSH red = CreateSolidBrush(kRed);
    const HBRUSH blue = CreateSolidBrush(kBlue);
    // The frame only paints white here, so any colour in the image comes from the two children.
    OnPaint([](HDC) {});
    TestWindow panel(
        {.style = WS_CHILD | WS_VISIBLE, .parent = frame.hwnd(), .rect = {100, 50, 150, 80}});
    TestWindow inner(
        {.style = WS_CHILD | WS_VISIBLE, .parent = panel.hwnd(), .rect = {40, 20, 90, 60}});
    const auto fillAll = [](TestWindow& window, HBRUSH brush) {
        window.On(WM_PAINT, [&window, brush](WPARAM, LPARAM) {
            PAINTSTRUCT ps;
            const HDC hdc = BeginPaint(window.hwnd(), &ps);
            // Each child fills far beyond its bounds. Only clipping keeps the red to the panel and
            // the blue to the part of the inner child that lies inside the panel.
            const RECT big{-50, -50, 500, 500};
            FillRect(hdc, &big, brush);
            EndPaint(window.hwnd(), &ps);
            return LRESULT{0};
        });
    };
    fillAll(panel, red);
    fillAll(inner, blue);
    const Picture picture(frame.hwnd(), 200, 120);

    EXPECT_EQ(picture.At(99, 50), RGB(255, 255, 255));
    EXPECT_EQ(picture.At(100, 50), kRed);
    EXPECT_EQ(picture.At(140, 70), kBlue); // the inner window over its parent
    EXPECT_EQ(picture.At(149, 79), kBlue);
    EXPECT_EQ(picture.At(150, 79), RGB(255, 255, 255)); // cut at the panel's edge
    EXPECT_EQ(picture.At(149, 80), RGB(255, 255, 255));
}

TEST_F(RendererTest, AnOpenDropDownListShowsOverTheWindowsCreatedAfterIt) {
    OnPaint([](HDC) {});
    // The combo box's closed field sits at y 10. The "later" window, created after it, covers y 30
    // to 119, so (20, 40) shows red while the list is closed.
    const HWND combo = CreateWindowEx(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST,
                                      10, 10, 150, 100, frame.hwnd(), 1, nullptr);
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("25 kHz"));
    const HBRUSH red = CreateSolidBrush(kRed);
    TestWindow later(
        {.style = WS_CHILD | WS_VISIBLE, .parent = frame.hwnd(), .rect = {0, 30, 200, 120}});
    later.On(WM_PAINT, [&](WPARAM, LPARAM) {
        PAINTSTRUCT ps;
        const HDC hdc = BeginPaint(later.hwnd(), &ps);
        const RECT all{0, 0, 200, 90};
        FillRect(hdc, &all, red);
        EndPaint(later.hwnd(), &ps);
        return LRESULT{0};
    });
    EXPECT_EQ(Picture(frame.hwnd(), 200, 120).At(20, 40), kRed);

    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    // Once the list is open, the same point is no longer red, so the list is drawn above a sibling
    // created after the combo box.
    EXPECT_NE(Picture(frame.hwnd(), 200, 120).At(20, 40), kRed);
}

TEST_F(RendererTest, ACheckBoxShowsItsTickOnlyWhenChecked) {
    OnPaint([](HDC) {});
    const HWND box = CreateWindowEx(0, "Button", "Squelch", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX,
                                    20, 60, 120, 20, frame.hwnd(), 7, nullptr);
    // The mark is 13 pixels square, centred on the box's height; the tick lies inside its frame.
    const RECT inside{20 + 2, 60 + 3 + 2, 20 + 11, 60 + 3 + 11};
    // Both pictures are taken of the same box: one before the check state changes and one after
    // BM_SETCHECK.
    const Picture unchecked(frame.hwnd(), 200, 120);
    SendMessage(box, BM_SETCHECK, BST_CHECKED, 0);
    const Picture checked(frame.hwnd(), 200, 120);

    EXPECT_EQ(unchecked.Count(inside, Dark), 0);
    EXPECT_GT(checked.Count(inside, Dark), 4);
    // The frame of the mark and the label show either way.
    EXPECT_TRUE(Dark(unchecked.At(20, 63)));
    EXPECT_GT(unchecked.Count({20 + 17, 60, 140, 80}, Dark), 20);
}

TEST_F(RendererTest, ImagesShowAsAFramedCellOfTheirOwnColour) {
    const HICON first = hb::win::CreateIconHandle(16, 16, 201);
    const HICON second = hb::win::CreateIconHandle(16, 16, 202);
    OnPaint([&](HDC hdc) {
        DrawIcon(hdc, 10, 10, first);
        DrawIcon(hdc, 40, 10, second);
        DrawIcon(hdc, 70, 10, first);
    });
    const Picture picture(frame.hwnd(), 200, 120);

    // The checks show a 16-pixel cell whose border, from 10 to 25, is drawn in the button shadow
    // colour. The next pixel, 26, is white again.
    EXPECT_EQ(picture.At(10, 10), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(picture.At(25, 25), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(picture.At(26, 26), RGB(255, 255, 255));
    EXPECT_NE(picture.At(18, 18), RGB(255, 255, 255));
    // The inside colour follows the icon: the same handle drawn at 10 and at 70 reads the same,
    // while the other handle reads differently.
    EXPECT_NE(picture.At(18, 18), picture.At(48, 18));
    EXPECT_EQ(picture.At(18, 18), picture.At(78, 18));
}

// A menu's check mark is a tick, not a letter: ink at its foot and at its raised right arm, none
// in the corners it leaves open.
TEST(CheckMarkTest, ATickStandsInTheMiddleOfItsBox) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, 16, 20), &cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    // The surface is painted white first, because DrawCheckMark only adds ink and the checks
    // compare against white.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    hb::display::detail::DrawCheckMark(cr, {0, 0, 16, 20}, RGB(0, 0, 0));
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    const auto at = [&](int x, int y) { return hb::display::test::PixelAt(surface.get(), x, y); };
    // The box's middle is (8, 10): the foot lies below it, the arm's end up and to the right.
    EXPECT_TRUE(Dark(at(7, 11)) || Dark(at(7, 12)));
    EXPECT_TRUE(Dark(at(10, 9)) || Dark(at(10, 8)));
    EXPECT_FALSE(Dark(at(5, 13)));
    EXPECT_FALSE(Dark(at(5, 7)));
    EXPECT_EQ(at(1, 1), RGB(255, 255, 255));
}

} // namespace
