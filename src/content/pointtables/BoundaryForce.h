#pragma once

#include <cstdint>
#include <optional>

namespace layout {
class PageForm;
}

namespace content::pointtables {

// The force on boundary 2 (the wall back or the footing base) summed from the stresses the net stored at its
// points (A3, in their order I from the singular point, at the places of A2), over the length its force E
// covers: down to the wall height h, or under a footing over B/2 of the field of one edge and that taken
// twice for the whole width B; less where the net ends sooner. As E it counts only where the soil presses on
// the boundary (from where a normal stress in tension turns to compression), each section the integral of
// the stresses, linear between its points: along the wall's length (dz / cos(alpha) on an inclined wall), or
// over the width (footing) it spans.
struct BoundaryForce {
    // The force as E: on a wall the traction summed as a vector (the resultant of the normal and tangential
    // parts), under a footing the sum of the stresses' magnitudes. The sums of their normal parts
    // (compression positive) and of their tangential parts in the sense in which delta 2 is counted.
    double magnitude = 0;
    double normal = 0;
    double tangential = 0;
    // On a wall, whose soil lies on the side of positive x: the parts across (towards the wall positive) and
    // along the vertical (downwards positive).
    double horizontal = 0;
    double vertical = 0;
    // The length the sums cover: HB, or less where the net ends sooner (the depth on a wall, the width under
    // a footing), and on a wall the wall's length down to there.
    double length = 0;
    double wallLength = 0;

    // The angle of the summed force to the boundary's normal, counted as delta 2 (degrees), and its size.
    double angle() const;
    double resultant() const;

    // From the page's data set: problem type PTYP, HB and whether HB is the footing's whole width (a row of
    // an earlier version took it as the width of one edge's field). Nothing without A3 rows.
    static std::optional<BoundaryForce> of(layout::PageForm& page, std::int16_t PTYP, double HB,
                                           bool wholeWidth);
};

} // namespace content::pointtables
