#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace data {
class clsDATEN;
}

namespace layout {

class PageForm;
class StepRunner;

// Writes a picture's drawing-object row (G0 of the current data set, IDOBJEKT) column by column in the
// given order, as one transaction: OX and OY as 16-bit integers, every other column as a 32-bit float. The
// row is written whole or not at all: a failed write has shown the table object's message, and the row is
// left as it was (missing, if it was).
void writeDrawingObjectRow(data::clsDATEN& G0, std::int16_t IDOBJEKT,
                           const std::vector<std::pair<std::string, double>>& columns);

// Writes the row of a box drawn in millimetres from its top left corner, x to the right and y downward: no
// margins, scale 1, ranges 0 to the box's width and height in mm.
void writeMillimetreBoxRow(data::clsDATEN& G0, std::int16_t IDOBJEKT, double width, double height);

// The start of a picture's draw on row IDOBJEKT of the page's G0 object: on the first draw after a
// calculation (the page's BONEU), or when the row is missing (a row of zeros would give zero scales), writes
// `defaults` in their order. Each part is a step under the picture's box. Whether the draw fits anew.
bool setUpDrawingObjectRow(PageForm& page, StepRunner& steps, std::int16_t IDOBJEKT,
                           const std::vector<std::pair<std::string, double>>& defaults);

} // namespace layout
