#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace layout {
class PageForm;
}

namespace content::slipfield {

// The part of a wall's slip-line field that the wall within its height h needs, for the picture's frame. A
// net with a stress discontinuity builds region 3 as a long thin wedge along the discontinuity (its slip
// lines run a few degrees from it) and down the wall far below h; fitted whole, the wall would be a few
// millimetres of the drawing. The part is every point of the net no deeper than the deepest point of the rows
// that reach the wall within h (down to its first point at or below h): region 1 of every substructure beside
// it, with the coupling to the next one, stays whole. The rest of the net runs on beyond the frame.
class SlipLineFieldPart {
public:
    // A point of the net (A2): its number J, its row (IDBLOCK, 0 for none) and its place.
    struct NetPoint {
        std::int64_t J = 0;
        std::int64_t block = 0;
        double x = 0, z = 0;
    };
    struct Box {
        double x0 = 0, x1 = 0, z0 = 0, z1 = 0;
    };

    // The box of that part of `net`, the wall being the points `wall` (A2 numbers of boundary 2, in any
    // order) and h `HB`; none where the rows reach as deep as the whole net or no wall point reaches h.
    static std::optional<Box> wallWithinHeight(const std::vector<NetPoint>& net,
                                               const std::vector<std::int64_t>& wall, double HB);
    // The part of the page's net: only for a wall (PTYP 1 or 2) whose net has a stress discontinuity (DK),
    // its wall from evaluation line 7 (A6), its points from A2, h from E2. None on a failed read.
    static std::optional<Box> of(layout::PageForm& page);
};

} // namespace content::slipfield
