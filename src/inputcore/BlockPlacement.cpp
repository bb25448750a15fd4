/*
 * Derives both block positions by plain arithmetic from three sizes, without touching a window.
 */
#include "inputcore/BlockPlacement.h"

namespace inputcore {

BlockPlacement placeBlocks(double innerWidth, double ssTabWidth, double fraKENHeight) {
    BlockPlacement place;
    place.ssTabTop = fraKENHeight * 1.5;
    place.ssTabLeft = (innerWidth - ssTabWidth) / 2;
    // For a frame height of 1000 the tab control starts at 1500 and the frame at 350, which leaves
    // a gap of 150.
    place.fraKENTop = place.ssTabTop - fraKENHeight * 1.15;
    place.fraKENLeft = place.ssTabLeft;
    return place;
}

} // namespace inputcore
