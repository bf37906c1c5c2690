/*
 * Gives the plot's channel, axis, data-view, cursor and annotation interfaces, and CiPlotX itself,
 * access to the one detail::PlotState found for a window handle. Every access goes through
 * PlotInterface::State, which throws PlotError when tests have set a failing result or no state
 * exists for the handle; bad indexes throw kInvalidArgument. Most setters change the state and
 * then report it through detail::PlotChanged. BeginUpdate/EndUpdate and DisableLayout/EnableLayout
 * nest two counters that Drawable reads, and a pending draw is reported again whenever a counter
 * is released.
 */
#include "platform/instruments/CiPlotX.h"

#include "platform/instruments/PlotState.h"
#include "platform/win/core/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

IMPLEMENT_DYNAMIC(CiPlotX, CWnd)

namespace hb::instruments {

namespace {

// Process-wide test switch: a nonzero value makes every State() call throw PlotError with that
// result until it is set back to 0.
long& FailingResult() {
    static long result = 0;
    return result;
}

std::string ResultText(long result) {
    char text[48];
    // The mask keeps 32 bits, so a negative result prints as eight hex digits: -1 gives "plot call
    // failed: 0xFFFFFFFF".
    std::snprintf(text, sizeof text, "plot call failed: 0x%08lX",
                  static_cast<unsigned long>(result) & 0xFFFFFFFFUL);
    return text;
}

template <class T>
T& At(std::vector<T>& items, int index) {
    // A negative or past-the-end index throws kInvalidArgument instead of reaching the vector.
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
        throw PlotError(kInvalidArgument);
    }
    return items[static_cast<std::size_t>(index)];
}

} // namespace

PlotError::PlotError(long result) : std::runtime_error(ResultText(result)), m_result(result) {}

void FailPlotCallsForTests(long result) {
    FailingResult() = result;
}

detail::PlotState& PlotInterface::State() const {
    // The test switch is checked before the lookup, so it fails calls even for a valid handle.
    if (FailingResult() != 0) {
        throw PlotError(FailingResult());
    }
    detail::PlotState* state = detail::FindPlot(m_plot);
    if (state == nullptr) {
        throw PlotError(kNullInterface);
    }
    return *state;
}

void PlotInterface::Changed() const {
    // The state is looked up again, so Changed throws in the same cases as State.
    detail::PlotChanged(m_plot, State());
}

// Channels are made as they are first asked for, as the plot's channel list grows.
detail::PlotChannel& PlotChannelX::Get() const {
    detail::PlotState& state = State();
    // Indexes 0 to 15 are allowed. Asking for channel 5 on a plot with two channels grows the list
    // to six default channels, even through a const reader such as Count.
    constexpr int kMostChannels = 16;
    if (m_index < 0 || m_index >= kMostChannels) {
        throw PlotError(kInvalidArgument);
    }
    if (state.channels.size() <= static_cast<std::size_t>(m_index)) {
        state.channels.resize(static_cast<std::size_t>(m_index) + 1);
    }
    return state.channels[static_cast<std::size_t>(m_index)];
}

void PlotChannelX::AddXY(double x, double y) {
    // Each point is an (x, y) pair; XAt reads its first value and YAt its second.
    Get().points.emplace_back(x, y);
    Changed();
}

void PlotChannelX::SetYAt(int index, double y) {
    At(Get().points, index).second = y;
    Changed();
}

int PlotChannelX::Count() const {
    return static_cast<int>(Get().points.size());
}

void PlotChannelX::Clear() {
    Get().points.clear();
    Changed();
}

void PlotChannelX::SetCapacity(int points) {
    // Only records the capacity and reserves room for it; no redraw is requested.
    if (points < 0) {
        throw PlotError(kInvalidArgument);
    }
    detail::PlotChannel& channel = Get();
    channel.capacity = static_cast<std::size_t>(points);
    channel.points.reserve(channel.capacity);
}

int PlotChannelX::Capacity() const {
    return static_cast<int>(Get().capacity);
}

void PlotChannelX::SetVisible(bool visible) {
    Get().visible = visible;
    Changed();
}

bool PlotChannelX::Visible() const {
    return Get().visible;
}

void PlotChannelX::SetPointDisplay(bool on) {
    Get().pointDisplay = on;
    Changed();
}

bool PlotChannelX::PointDisplay() const {
    return Get().pointDisplay;
}

void PlotChannelX::SetTitle(const std::string& title) {
    Get().title = title;
    Changed();
}

void PlotChannelX::SetColor(COLORREF color) {
    Get().color = color;
    Changed();
}

COLORREF PlotChannelX::Color() const {
    return Get().color;
}

void PlotChannelX::SetLineWidth(int width) {
    // Widths below 1 become 1, so 0 or -3 are stored as 1.
    Get().lineWidth = std::max(1, width);
    Changed();
}

void PlotChannelX::SetXInterval(double interval) {
    Get().xInterval = interval;
}

void PlotChannelX::SetBaseValue(double value) {
    Get().baseValue = value;
    Changed();
}

double PlotChannelX::YAt(int index) const {
    return At(Get().points, index).second;
}

double PlotChannelX::XAt(int index) const {
    return At(Get().points, index).first;
}

detail::PlotAxis& PlotAxisX::Get() const {
    // m_x selects the x axis; otherwise the y axis is used.
    return m_x ? State().xAxis : State().yAxis;
}

void PlotAxisX::SetMin(double value) {
    Get().min = value;
    Changed();
}

double PlotAxisX::Min() const {
    return Get().min;
}

void PlotAxisX::SetSpan(double value) {
    Get().span = value;
    Changed();
}

double PlotAxisX::Span() const {
    return Get().span;
}

void PlotAxisX::SetColors(COLORREF line, COLORREF labels) {
    Get().color = line;
    Get().labelColor = labels;
    Changed();
}

void PlotAxisX::SetDecimals(int decimals) {
    // The value is clamped to 0..9, so 12 becomes 9 and -1 becomes 0.
    Get().decimals = std::clamp(decimals, 0, 9);
    Changed();
}

void PlotAxisX::SetUnit(const std::string& unit) {
    Get().unit = unit;
    Changed();
}

double PlotDataViewX::PixelToPercentX(long x) const {
    const RECT area = detail::PlotArea(m_plot, State());
    // The percent across the plot area from its left edge: with left 10 and right 210, pixel 60 is
    // 25%.
    return (x - area.left) * 100.0 / (area.right - area.left);
}

double PlotDataViewX::PixelToPercentY(long y) const {
    const RECT area = detail::PlotArea(m_plot, State());
    // Measured up from the bottom because pixel y grows downward: with top 10 and bottom 110,
    // pixel 60 is 50%.
    return (area.bottom - y) * 100.0 / (area.bottom - area.top);
}

long PlotDataViewX::PercentToPixelX(double percent) const {
    const RECT area = detail::PlotArea(m_plot, State());
    // Inverts PixelToPercentX, rounded to the nearest pixel: 25% of the 10..210 area is pixel 60.
    return area.left + std::lround(percent * (area.right - area.left) / 100);
}

long PlotDataViewX::PercentToPixelY(double percent) const {
    const RECT area = detail::PlotArea(m_plot, State());
    // Subtracts from the bottom, which inverts PixelToPercentY.
    return area.bottom - std::lround(percent * (area.bottom - area.top) / 100);
}

void PlotDataViewX::SetColors(COLORREF background, COLORREF grid) {
    State().dataViewColor = background;
    State().gridColor = grid;
    Changed();
}

void PlotDataViewX::SetColor(COLORREF background) {
    State().dataViewColor = background;
    Changed();
}

COLORREF PlotDataViewX::Color() const {
    return State().dataViewColor;
}

COLORREF PlotDataViewX::GridColor() const {
    return State().gridColor;
}

detail::PlotCursor& PlotCursorX::Get() const {
    detail::PlotState& state = State();
    // There are two cursors, 0 and 1. State runs first, so a failing plot throws before the index
    // is checked.
    if (m_index < 0 || m_index > 1) {
        throw PlotError(kInvalidArgument);
    }
    return state.cursors[static_cast<std::size_t>(m_index)];
}

void PlotCursorX::SetPosition(int line, double percent) {
    if (line < 0 || line > 1) {
        throw PlotError(kInvalidArgument);
    }
    // Each cursor has two lines, and positions are clamped to 0..100, so 120 is stored as 100.
    Get().positions[static_cast<std::size_t>(line)] = std::clamp(percent, 0.0, 100.0);
    Changed();
}

double PlotCursorX::Position(int line) const {
    if (line < 0 || line > 1) {
        throw PlotError(kInvalidArgument);
    }
    return Get().positions[static_cast<std::size_t>(line)];
}

void PlotCursorX::SetVisible(bool visible) {
    Get().visible = visible;
    Changed();
}

bool PlotCursorX::Visible() const {
    return Get().visible;
}

void PlotCursorX::SetColor(COLORREF color) {
    Get().color = color;
    Changed();
}

COLORREF PlotCursorX::Color() const {
    return Get().color;
}

int PlotAnnotationsX::AddHorizontalLine(double percent, COLORREF color) {
    auto& lines = State().horizontalLines;
    // New lines start visible, and the returned index is the one the later setters and getters
    // take.
    lines.push_back({percent, true, color});
    Changed();
    return static_cast<int>(lines.size()) - 1;
}

int PlotAnnotationsX::AddVerticalLine(double percent, COLORREF color) {
    auto& lines = State().verticalLines;
    lines.push_back({percent, true, color});
    Changed();
    return static_cast<int>(lines.size()) - 1;
}

int PlotAnnotationsX::AddText(double xPercent, double yPercent, const std::string& text,
                              COLORREF color) {
    auto& texts = State().texts;
    // Texts are placed by x and y percent.
    texts.push_back({xPercent, yPercent, text, color});
    Changed();
    return static_cast<int>(texts.size()) - 1;
}

void PlotAnnotationsX::SetHorizontalLine(int index, double percent, bool visible) {
    // The index must name a line already added; otherwise kInvalidArgument is thrown.
    detail::PlotLine& line = At(State().horizontalLines, index);
    line.position = percent;
    line.visible = visible;
    Changed();
}

void PlotAnnotationsX::SetVerticalLine(int index, double percent, bool visible) {
    detail::PlotLine& line = At(State().verticalLines, index);
    line.position = percent;
    line.visible = visible;
    Changed();
}

void PlotAnnotationsX::SetText(int index, const std::string& text) {
    At(State().texts, index).text = text;
    Changed();
}

void PlotAnnotationsX::SetVerticalLineColor(int index, COLORREF color) {
    At(State().verticalLines, index).color = color;
    Changed();
}

void PlotAnnotationsX::SetTextColor(int index, COLORREF color) {
    At(State().texts, index).color = color;
    Changed();
}

double PlotAnnotationsX::HorizontalLinePosition(int index) const {
    return At(State().horizontalLines, index).position;
}

bool PlotAnnotationsX::HorizontalLineVisible(int index) const {
    return At(State().horizontalLines, index).visible;
}

double PlotAnnotationsX::VerticalLinePosition(int index) const {
    return At(State().verticalLines, index).position;
}

bool PlotAnnotationsX::VerticalLineVisible(int index) const {
    return At(State().verticalLines, index).visible;
}

COLORREF PlotAnnotationsX::VerticalLineColor(int index) const {
    return At(State().verticalLines, index).color;
}

std::string PlotAnnotationsX::Text(int index) const {
    return At(State().texts, index).text;
}

COLORREF PlotAnnotationsX::TextColor(int index) const {
    return At(State().texts, index).color;
}

} // namespace hb::instruments

namespace {

// The state is reached through a PlotInterface for the handle, so CiPlotX's calls throw exactly as
// the interfaces' calls do.
hb::instruments::detail::PlotState& StateOf(HWND plot) {
    return hb::instruments::PlotInterface(plot).State();
}

void Changed(HWND plot) {
    hb::instruments::detail::PlotChanged(plot, StateOf(plot));
}

} // namespace

void CiPlotX::SetBackColor(COLORREF color) {
    StateOf(m_hWnd).background = color;
    Changed(m_hWnd);
}

COLORREF CiPlotX::BackColor() const {
    return StateOf(m_hWnd).background;
}

void CiPlotX::SetFrameColor(COLORREF color) {
    StateOf(m_hWnd).frame = color;
    Changed(m_hWnd);
}

COLORREF CiPlotX::FrameColor() const {
    return StateOf(m_hWnd).frame;
}

void CiPlotX::SetTitle(const std::string& title, COLORREF color) {
    hb::instruments::detail::PlotState& state = StateOf(m_hWnd);
    state.title = title;
    state.titleColor = color;
    // Reuses the state already found rather than calling Changed, which would look it up again.
    hb::instruments::detail::PlotChanged(m_hWnd, state);
}

CString CiPlotX::Title() const {
    return StateOf(m_hWnd).title.c_str();
}

void CiPlotX::SetLegendColor(COLORREF color) {
    StateOf(m_hWnd).legendColor = color;
    Changed(m_hWnd);
}

bool CiPlotX::ToolState() const {
    return StateOf(m_hWnd).toolState;
}

void CiPlotX::BeginUpdate() {
    // These calls nest: each BeginUpdate needs its own EndUpdate before Drawable can be true
    // again.
    ++StateOf(m_hWnd).outerUpdates;
}

void CiPlotX::EndUpdate() {
    hb::instruments::detail::PlotState& state = StateOf(m_hWnd);
    // The counter never goes below zero, so an extra EndUpdate leaves it at 0.
    state.outerUpdates = std::max(0, state.outerUpdates - 1);
    // A pending draw is reported on each release, whatever the other counter or an outer nesting
    // level still holds.
    if (state.drawPending) {
        hb::instruments::detail::PlotChanged(m_hWnd, state);
    }
}

void CiPlotX::DisableLayout() {
    // This counter is separate from outerUpdates, and Drawable needs both at zero.
    ++StateOf(m_hWnd).innerUpdates;
}

void CiPlotX::EnableLayout() {
    hb::instruments::detail::PlotState& state = StateOf(m_hWnd);
    state.innerUpdates = std::max(0, state.innerUpdates - 1);
    if (state.drawPending) {
        hb::instruments::detail::PlotChanged(m_hWnd, state);
    }
}

void CiPlotX::Repaint() {
    // Reports a change without editing the state.
    Changed(m_hWnd);
}

bool CiPlotX::Drawable() const {
    const hb::instruments::detail::PlotState& state = StateOf(m_hWnd);
    return state.outerUpdates == 0 && state.innerUpdates == 0;
}
