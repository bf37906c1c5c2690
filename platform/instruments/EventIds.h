#pragma once
// The dispatch ids of the events each kind fires into its container's event-sink map. Where one
// gesture fires two ids, both are named: containers bind either.

namespace hb::instruments {

namespace knob {
inline constexpr long kOnPositionChange = 4;
inline constexpr long kOnPositionChangeUser = 18;
inline constexpr long kOnDoubleClick = 8;
inline constexpr long kOnMouseDown = 9;
inline constexpr long kOnMouseUp = 11;
inline constexpr long kOnDragEnd = 13;
} // namespace knob

namespace slider {
inline constexpr long kOnPositionChange = 4;
inline constexpr long kOnPositionChangeUser = 18;
inline constexpr long kOnMouseDown = 9;
inline constexpr long kOnMouseUp = 11;
} // namespace slider

namespace switchSlider {
inline constexpr long kOnPositionChange = 1;
inline constexpr long kOnPositionChangeUser = 4;
} // namespace switchSlider

namespace ledRectangle {
inline constexpr long kOnClick = 2;
inline constexpr long kOnClickUser = 3;
inline constexpr long kOnMouseDown = 9;
inline constexpr long kOnMouseMove = 10;
inline constexpr long kOnMouseUp = 11;
} // namespace ledRectangle

namespace switchLed {
inline constexpr long kOnClick = 1;
inline constexpr long kOnClickUser = 2;
} // namespace switchLed

namespace ledMatrix {
// With the row and the column of the cell clicked.
inline constexpr long kOnClick = 1;
inline constexpr long kOnMouseDown = 9;
inline constexpr long kOnMouseMove = 10;
inline constexpr long kOnMouseUp = 11;
} // namespace ledMatrix

namespace linearGauge {
inline constexpr long kOnClick = 5;
} // namespace linearGauge

namespace switchToggle {
inline constexpr long kOnChange = 1;
} // namespace switchToggle

namespace switchRocker {
inline constexpr long kOnChange = 1;
} // namespace switchRocker

namespace switchRotary {
inline constexpr long kOnChange = 1;
} // namespace switchRotary

namespace modeComboBox {
inline constexpr long kOnChange = 2;
} // namespace modeComboBox

namespace label {
inline constexpr long kOnChange = 2;
inline constexpr long kOnMouseDown = 8;
// With the key code by reference and the shift state.
inline constexpr long kOnKey = 11;
} // namespace label

namespace phonePad {
// With the key code by reference and the shift state.
inline constexpr long kOnKey = 1;
} // namespace phonePad

namespace analogOutput {
inline constexpr long kOnChange = 1;
// Typing ended with Enter.
inline constexpr long kOnCommit = 10;
} // namespace analogOutput

// A four-way switch pressed on one of its arrows.
namespace switchQuad {
inline constexpr long kOnPushLeft = 1;
inline constexpr long kOnPushUp = 2;
inline constexpr long kOnPushRight = 3;
inline constexpr long kOnPushDown = 4;
} // namespace switchQuad

namespace plot {
// The pointer moved over the plot: button, x, y.
inline constexpr long kOnPointerMove = 4;
// The user dragged a cursor line.
inline constexpr long kOnCursorMove = 6;
// Before each layout: the data area's left, top, right, bottom and whether the handler chose them,
// all by reference.
inline constexpr long kOnDataAreaLimits = 33;
inline constexpr long kOnClick = 53;
} // namespace plot

} // namespace hb::instruments
