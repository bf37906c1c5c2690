// The plot's picture: background, data area with its grid, axis labels, channels, annotations,
// cursors, the channel legend and the title.
#include "platform/instruments/PaintTools.h"
#include "platform/instruments/PlotState.h"
#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/Drawing.h"
#include "platform/win/gdi/Objects.h"
#include "platform/win/gdi/TextDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace hb::instruments::detail {

namespace {

// The frequency axis is split into ten equal columns, and every second line carries a label, which
// makes six labels.
constexpr int kDivisions = 10;
constexpr int kTextHeight = 13;
// A point marker is a square 2 * 2 + 1 = 5 pixels wide, centred on the point.
constexpr int kPointHalf = 2;
// A centred axis label box is 80 pixels wide, and the end labels use boxes of 80 and 120 pixels.
constexpr int kLabelHalfWidth = 40;
constexpr const char* kFace = "MS Sans Serif";

// Maps data values to pixels inside area, and clamps values beyond the axis to its edge. A zero
// span is taken as 1. For example, with min 0, span 100 and area from 58 to 558, the value 25 maps
// to x = 58 + 0.25 * 500 = 183.
struct Mapping {
    RECT area;
    const PlotAxis& x;
    const PlotAxis& y;

    LONG X(double value) const {
        const double span = x.span != 0 ? x.span : 1;
        const double at = area.left + (value - x.min) / span * (area.right - area.left);
        return static_cast<LONG>(std::lround(std::clamp<double>(at, area.left, area.right)));
    }
    LONG Y(double value) const {
        const double span = y.span != 0 ? y.span : 1;
        // Screen y grows downward, so the value's share of the height is measured up from
        // area.bottom.
        const double at = area.bottom - (value - y.min) / span * (area.bottom - area.top);
        return static_cast<LONG>(std::lround(std::clamp<double>(at, area.top, area.bottom)));
    }
};

std::string Label(double value, int decimals) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The step of the level grid: 1, 2 or 5 times a power of ten, the smallest that divides the
// span into no more than kDivisions parts, so that the lines fall on round levels.
double LevelStep(double span) {
    // The negated test also sends NaN, like a zero or negative span, to a step of 1.
    if (!(span > 0)) {
        return 1;
    }
    // For span 37, rough is 3.7 and power is 1; factors 1 and 2 fall short, so the step is 5. A
    // rough of 7 passes all three factors and gives 10. The 1e-9 slack lets a rough that rounding
    // left just above a round value still take it.
    const double rough = span / kDivisions;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough * (1 - 1e-9)) {
            return factor * power;
        }
    }
    return 10 * power;
}

// Enough decimals for the step's own digits, never fewer than the axis asks for.
int StepDecimals(double step, int decimals) {
    // Counts decimals until step * 10^n is whole within 1e-6, at most 9. For step 0.25, 0.25 and
    // 2.5 fail and 25 passes, giving 2.
    int needed = 0;
    while (needed < 9 && std::abs(step * std::pow(10.0, needed) -
                                  std::round(step * std::pow(10.0, needed))) > 1e-6) {
        ++needed;
    }
    return std::max(needed, decimals);
}

// Lines fall at equal pixel steps (width * i / 10 in integers), not at round values. Each label
// shows min + span * i / 10.
void FrequencyGrid(HDC hdc, const RECT& area, const PlotState& state, HFONT font) {
    const int width = area.right - area.left;
    for (int i = 0; i <= kDivisions; ++i) {
        const LONG x = area.left + width * i / kDivisions;
        Line(hdc, {x, area.top}, {x, area.bottom}, state.gridColor, 1);
        if (i % 2 != 0) {
            continue;
        }
        const double value = state.xAxis.min + state.xAxis.span * i / kDivisions;
        std::string text = Label(value, state.xAxis.decimals);
        // The end labels stand inside the data area's width, so that neither is cut off; the
        // last carries the unit.
        RECT box{x - kLabelHalfWidth, area.bottom + 3, x + kLabelHalfWidth,
                 area.bottom + 3 + kTextHeight};
        UINT align = DT_CENTER;
        if (i == 0) {
            // The first label starts at its line and runs right.
            box = {x, box.top, x + 2 * kLabelHalfWidth, box.bottom};
            align = DT_LEFT;
        } else if (i == kDivisions) {
            if (!state.xAxis.unit.empty()) {
                text += " " + state.xAxis.unit;
            }
            // The last label ends at its line and runs 120 pixels left, leaving room for the unit.
            box = {x - 3 * kLabelHalfWidth, box.top, x, box.bottom};
            align = DT_RIGHT;
        }
        Text(hdc, text, box, align | DT_SINGLELINE, state.xAxis.labelColor, font);
    }
}

// Horizontal lines at every multiple of the round step from the first at or above min up to min +
// span, with labels only as often as text height allows.
void LevelGrid(HDC hdc, const RECT& area, const PlotState& state, HFONT font) {
    const PlotAxis& axis = state.yAxis;
    const double step = LevelStep(axis.span);
    const int decimals = StepDecimals(step, axis.decimals);
    // A negative span is treated as zero, so top is then min itself.
    const double top = axis.min + std::max(axis.span, 0.0);
    const double height = area.bottom - area.top;
    // With no positive span, every line sits at the bottom, and pixelsPerStep is set to the whole
    // height so labelling is not thinned.
    const double pixelsPerStep = axis.span > 0 ? step / axis.span * height : height;
    // Every line, and as many labels as stand apart.
    const int labelEvery =
        pixelsPerStep >= 1
            ? std::max(1, static_cast<int>(std::ceil((kTextHeight + 2) / pixelsPerStep)))
            : kDivisions;
    // Index of the first multiple of step at or above min. The slack keeps a min that rounding put
    // just above a multiple on that multiple.
    const double first = std::ceil(axis.min / step - 1e-9);
    for (int n = 0;; ++n) {
        const double value = (first + n) * step;
        // The slack keeps the line at exactly top. Because step is always positive, the loop ends.
        if (value > top + step * 1e-9) {
            break;
        }
        const double at = axis.span > 0 ? (value - axis.min) / axis.span * height : 0;
        const LONG y = area.bottom - static_cast<LONG>(std::lround(at));
        Line(hdc, {area.left, y}, {area.right, y}, state.gridColor, 1);
        // Labels are chosen by the multiple's index, not by n, so they stay on the same values
        // whatever min is. With step 10 and every 2nd line labelled, they fall at 0, 20, 40.
        if (static_cast<long long>(first + n) % labelEvery == 0) {
            Text(hdc, Label(value, decimals),
                 {0, y - kTextHeight / 2, area.left - 4, y + kTextHeight / 2 + 1},
                 DT_RIGHT | DT_SINGLELINE, axis.labelColor, font);
        }
    }
    // The unit sits just under the bottom of the level labels, in the left margin.
    if (!axis.unit.empty()) {
        Text(hdc, axis.unit,
             {0, area.bottom + kTextHeight / 2 + 2, area.left - 4,
              area.bottom + kTextHeight / 2 + 2 + kTextHeight},
             DT_RIGHT | DT_SINGLELINE, axis.labelColor, font);
    }
}

// The axis lines are drawn after the grid so they cover the grid lines on the bottom and left
// edges.
void Grid(HDC hdc, const RECT& area, const PlotState& state, HFONT font) {
    FrequencyGrid(hdc, area, state, font);
    LevelGrid(hdc, area, state, font);
    Line(hdc, {area.left, area.bottom}, {area.right, area.bottom}, state.xAxis.color, 1);
    Line(hdc, {area.left, area.top}, {area.left, area.bottom}, state.yAxis.color, 1);
}

// Each point is mapped through map and clamped into the area. Markers are drawn when asked, or for
// a lone point, which a line cannot show.
void Channel(HDC hdc, const Mapping& map, const PlotChannel& channel) {
    if (!channel.visible || channel.points.empty()) {
        return;
    }
    std::vector<POINT> points;
    points.reserve(channel.points.size());
    for (const auto& [x, y] : channel.points) {
        points.push_back({map.X(x), map.Y(y)});
    }
    if (channel.pointDisplay || points.size() == 1) {
        for (const POINT& p : points) {
            FillSolid(
                hdc,
                {p.x - kPointHalf, p.y - kPointHalf, p.x + kPointHalf + 1, p.y + kPointHalf + 1},
                channel.color);
        }
        if (points.size() == 1) {
            return;
        }
    }
    const HPEN pen = CreatePen(PS_SOLID, channel.lineWidth, channel.color);
    // The pen is selected within a saved context state; RestoreDC puts the previous pen back so
    // this one is no longer selected when it is deleted.
    const int saved = SaveDC(hdc);
    SelectObject(hdc, pen);
    Polyline(hdc, points.data(), static_cast<int>(points.size()));
    RestoreDC(hdc, saved);
    DeleteObject(pen);
}

// Annotation positions are percentages of the data area, not axis values. A line at 50 with a
// height of 200 sits 100 pixels above the bottom.
void Annotations(HDC hdc, const RECT& area, const PlotState& state, HFONT font) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    for (const PlotLine& line : state.horizontalLines) {
        if (line.visible) {
            const LONG y =
                area.bottom - static_cast<LONG>(std::lround(line.position * height / 100));
            Line(hdc, {area.left, y}, {area.right, y}, line.color, 1);
        }
    }
    for (const PlotLine& line : state.verticalLines) {
        if (line.visible) {
            const LONG x = area.left + static_cast<LONG>(std::lround(line.position * width / 100));
            Line(hdc, {x, area.top}, {x, area.bottom}, line.color, 1);
        }
    }
    for (const PlotText& text : state.texts) {
        const LONG x = area.left + static_cast<LONG>(std::lround(text.x * width / 100));
        const LONG y = area.bottom - static_cast<LONG>(std::lround(text.y * height / 100));
        // A text in the right half ends at its place, so that it stays inside the plot.
        const bool right = text.x > 50;
        const RECT box =
            right ? RECT{x - 200, y, x, y + kTextHeight} : RECT{x, y, x + 200, y + kTextHeight};
        Text(hdc, text.text, box, (right ? DT_RIGHT : DT_LEFT) | DT_SINGLELINE, text.color, font);
    }
    // The first cursor last, on top where the two stand together.
    for (auto cursor = state.cursors.rbegin(); cursor != state.cursors.rend(); ++cursor) {
        if (!cursor->visible) {
            continue;
        }
        // Each cursor draws two vertical lines, one per position.
        for (const double position : cursor->positions) {
            const LONG x = area.left + static_cast<LONG>(std::lround(position * width / 100));
            Line(hdc, {x, area.top}, {x, area.bottom}, cursor->color, 1);
        }
    }
}

// Entries are laid right to left from area.right, so the last channel stands rightmost. Each entry
// is estimated at 8 pixels per character plus 14 for the swatch and gap, with 6 pixels between
// entries; a title of 3 characters takes 38 pixels.
void Legend(HDC hdc, const RECT& client, const RECT& area, const PlotState& state, HFONT font) {
    LONG x = area.right;
    for (auto channel = state.channels.rbegin(); channel != state.channels.rend(); ++channel) {
        if (!channel->visible || channel->title.empty()) {
            continue;
        }
        const LONG left = x - 8 * static_cast<LONG>(channel->title.size()) - 14;
        FillSolid(hdc, {left, client.top + 8, left + 8, client.top + 14}, channel->color);
        Text(hdc, channel->title, {left + 10, client.top + 4, x, client.top + 4 + kTextHeight},
             DT_LEFT | DT_SINGLELINE, state.legendColor, font);
        x = left - 6;
    }
}

} // namespace

// Later steps paint over earlier ones: backgrounds, grid, channels, annotations, legend, title,
// then the frame. One font serves all the text and is deleted last.
void PaintPlot(HWND hwnd, HDC hdc, PlotState& state) {
    const RECT client = ClientOf(hwnd);
    // PlotArea may lay the area out first, which fires the data area event to the container.
    const RECT area = PlotArea(hwnd, state);
    FillSolid(hdc, client, state.background);
    FillSolid(hdc, area, state.dataViewColor);
    const HFONT font = MakeFont(kFace, kTextHeight);
    Grid(hdc, area, state, font);
    const Mapping map{area, state.xAxis, state.yAxis};
    for (const PlotChannel& channel : state.channels) {
        Channel(hdc, map, channel);
    }
    Annotations(hdc, area, state, font);
    Legend(hdc, client, area, state, font);
    Text(hdc, state.title, {area.left, client.top + 4, area.right, client.top + 4 + kTextHeight},
         DT_LEFT | DT_SINGLELINE, state.titleColor, font);
    const HPEN pen = CreatePen(PS_SOLID, 2, state.frame);
    const int framed = SaveDC(hdc);
    SelectObject(hdc, pen);
    // The null brush leaves the inside unfilled, so only the 2-pixel frame is drawn over the
    // picture.
    SelectObject(hdc, GetStockObject(NULL_BRUSH));
    Rectangle(hdc, client.left + 1, client.top + 1, client.right, client.bottom);
    RestoreDC(hdc, framed);
    DeleteObject(pen);
    DeleteObject(font);
}

} // namespace hb::instruments::detail
