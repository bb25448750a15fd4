#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace data {
class clsDATEN;
}

namespace layout {

// Writes a picture's drawing-object row (G0 of the current data set, IDOBJEKT) column by column in the
// given order: OX and OY as 16-bit integers, every other column as a 32-bit float. A failed write has shown
// the table object's message; the others are still written.
void writeDrawingObjectRow(data::clsDATEN& G0, std::int16_t IDOBJEKT,
                           const std::vector<std::pair<std::string, double>>& columns);

// Writes the row of a box drawn in millimetres from its top left corner, x to the right and y downward: no
// margins, scale 1, ranges 0 to the box's width and height in mm.
void writeMillimetreBoxRow(data::clsDATEN& G0, std::int16_t IDOBJEKT, double width, double height);

} // namespace layout
