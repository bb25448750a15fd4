#pragma once

#include "layout/ResultTableStyle.h"
#include "layout/TableBlock.h"

#include <string>
#include <vector>

namespace layout {
class PageForm;
}

namespace content::pointtables {

// The box of result page 7 below the coupling points: the force on boundary 2 in its parts, each summed
// from the stresses the net stored (BoundaryForce), so that the engineer finds the direction of E (or Q g)
// beside its size. Two groups of rows, each label, "=", value and unit, every value to three decimals: on the
// left the force, its normal and tangential parts and its angle to the normal ("–" for a force of 0); on the
// right for a wall its horizontal and vertical parts (the force of a wall is their resultant) and the wall's
// length they act on, for a footing its N gamma with the lambda = (q + c cot phi) / (gamma B) of the field
// it comes from, the N gamma of the weight alone (A5.KGA0, its own net) and the bearing force the usual
// superposition B (c Nc + q Kq) + 1/2 gamma B^2 N gamma 0 gives. A note says why a value shows "–", and
// where the stresses along a footing lean differently the size of their sum.
struct BoundaryForceBox {
    std::string title;
    layout::TableBlock rows;
    std::vector<std::string> notes;

    // Read from the page's data set; nothing where the net stored no stress on boundary 2.
    static std::optional<BoundaryForceBox> of(layout::PageForm& page);
    // The columns: two groups, the right one's labels the longer (the superposition's formula), both within
    // the picture's width, so that no value reaches under the boxes on the right.
    static layout::ResultTableStyle style();
};

} // namespace content::pointtables
