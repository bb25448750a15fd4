#pragma once

namespace inputcore {

// Where the input window's two blocks go (twips): the tab control centred in the window's inner width at
// one and a half heights of the name frame, the name frame above it at the same left edge. A window
// narrower than the tab control gives a negative left edge.
struct BlockPlacement {
    double ssTabLeft = 0;
    double ssTabTop = 0;
    double fraKENLeft = 0;
    double fraKENTop = 0;
};

BlockPlacement placeBlocks(double innerWidth, double ssTabWidth, double fraKENHeight);

} // namespace inputcore
