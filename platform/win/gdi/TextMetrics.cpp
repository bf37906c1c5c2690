#include "platform/win/gdi/TextMetrics.h"

#include "platform/win/gdi/CodePoints.h"
#include "platform/win/gdi/DcTable.h"
#include "platform/win/gdi/FaceWidths.h"
#include "platform/win/gdi/Fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>

using namespace hb::win;
using namespace hb::win::detail;

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics) {
    const DeviceContext* dc = Dcs().Find(hdc);
    if (!dc || !metrics) {
        return FALSE;
    }
    *metrics = hb::win::MetricsOf(dc->state.font);
    return TRUE;
}

BOOL GetTextExtentPoint32(HDC hdc, LPCSTR text, int length, SIZE* size) {
    const DeviceContext* dc = Dcs().Find(hdc);
    // A negative length is refused. Null text is allowed only with length 0, which measures as
    // width 0 at the font's height.
    if (!dc || !size || length < 0 || (!text && length > 0)) {
        return FALSE;
    }
    *size = hb::win::MeasureText(
        dc->state.font, std::string_view(text ? text : "", static_cast<std::size_t>(length)));
    return TRUE;
}

namespace hb::win {

namespace {

constexpr LONG kDefaultCell = 16;

// The mean advance of A-Z and a-z, in font units.
double AverageOf(const FaceWidths& widths) {
    int sum = 0;
    for (char32_t c = 'A'; c <= 'Z'; ++c) {
        sum +=
            widths.advances[c - kFirstMeasured] + widths.advances[c - 'A' + 'a' - kFirstMeasured];
    }
    // Twenty-six capitals plus twenty-six small letters give the 52.
    return sum / 52.0;
}

// As AverageOf, worked out once per face: every measure asks for it.
double LetterAverage(const FaceWidths& widths) {
    static const auto averages = [] {
        std::array<double, std::size(kStandInFaces)> made{};
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i] = AverageOf(kStandInFaces[i]);
        }
        return made;
    }();
    // The address shows whether `widths` is one of kStandInFaces; any other table is averaged
    // again on each call.
    const std::ptrdiff_t index = &widths - kStandInFaces;
    return index >= 0 && index < std::ssize(averages) ? averages[static_cast<std::size_t>(index)]
                                                      : AverageOf(widths);
}

double EmSizeOf(const FontState& font, const FaceWidths& widths) {
    // A negative height gives the em size in pixels directly. A positive height is the cell: em =
    // cell * unitsPerEm / (ascent + descent). For example, cell 16 with unitsPerEm 2048 and
    // ascent+descent 2400 gives about 13.65.
    if (font.height < 0) {
        return -font.height;
    }
    const LONG cell = font.height == 0 ? kDefaultCell : font.height;
    return static_cast<double>(cell) * widths.unitsPerEm / (widths.ascent + widths.descent);
}

LONG Pixels(double units, const FaceWidths& widths, const FontScale& scale) {
    // pixels = units * em * stretch / unitsPerEm, rounded to the nearest whole pixel.
    return std::lround(units * scale.emSize * scale.stretch / widths.unitsPerEm);
}

} // namespace

FontScale ScaleOf(const FontState& font) {
    const FaceWidths& widths = WidthsOf(StandInFaceOf(font));
    FontScale scale{EmSizeOf(font, widths), 1.0};
    if (font.width > 0) {
        // The stretch makes the letter average come out at the requested width. For example, width
        // 8, average 1000 units, unitsPerEm 2048 and em 16 give 8*2048/(1000*16) = 1.024.
        scale.stretch = font.width * widths.unitsPerEm / (LetterAverage(widths) * scale.emSize);
    }
    return scale;
}

TEXTMETRIC MetricsOf(const FontState& font) {
    const FaceWidths& widths = WidthsOf(StandInFaceOf(font));
    const FontScale scale = ScaleOf(font);
    // Vertical metrics use stretch 1, so a width setting never changes heights.
    const FontScale upright{scale.emSize, 1.0};
    // A negative height has no cell, so ascent falls back to the face's own value.
    const LONG cell = font.height > 0 ? font.height : font.height == 0 ? kDefaultCell : 0;
    TEXTMETRIC tm;
    tm.tmDescent = Pixels(widths.descent, widths, upright);
    // With a cell, descent comes from the face and ascent takes the rest, so the height equals the
    // cell exactly. For example, cell 16 and descent 3 give ascent 13.
    tm.tmAscent = cell > 0 ? cell - tm.tmDescent : Pixels(widths.ascent, widths, upright);
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    // Internal leading is the height above the em size, and it is never negative.
    tm.tmInternalLeading = std::max<LONG>(0, tm.tmHeight - std::lround(scale.emSize));
    // A requested width is returned as given rather than recomputed through rounding.
    tm.tmAveCharWidth = font.width > 0 ? font.width : Pixels(LetterAverage(widths), widths, scale);
    tm.tmMaxCharWidth = Pixels(widths.widest, widths, scale);
    tm.tmWeight = font.weight;
    return tm;
}

SIZE MeasureText(const FontState& font, std::string_view text) {
    const FaceWidths& widths = WidthsOf(StandInFaceOf(font));
    const FontScale scale = ScaleOf(font);
    const double unknown = LetterAverage(widths);
    double units = 0;
    for (const char32_t c : CodePointsOf(text)) {
        // Code points outside the measured range count as the letter average.
        units += c >= kFirstMeasured && c <= kLastMeasured ? widths.advances[c - kFirstMeasured]
                                                           : unknown;
    }
    // Rounded up, so that the drawn run never passes the box; the small allowance keeps an exact
    // whole number of pixels from rounding up through the arithmetic's last bit.
    const double pixels = units * scale.emSize * scale.stretch / widths.unitsPerEm;
    // For example, 12.3 pixels gives 13, while 12.0000001 gives 12. The height is the font's
    // tmHeight whatever the text.
    return {static_cast<LONG>(std::ceil(pixels - 1e-6)), MetricsOf(font).tmHeight};
}

} // namespace hb::win
