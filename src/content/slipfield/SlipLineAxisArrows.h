#pragma once

namespace drawing {
class clsGRAFIK;
}

namespace content::slipfield {

// The two axis arrows of the slip-line field picture, from the world origin along x and down along z, each
// reaching 10 mm beyond the net's largest value, "x [m]" 2 mm right of the x arrow's head with its lower
// edge on the axis and "z [m]" 2 mm right of the z arrow's head with its upper edge there. A net that fills
// the plot area, or runs on beyond it, leaves no room for that: an arrow then ends at the plot area's edge,
// and a label that would
// stand outside the picture stands beside its head instead ("x [m]" above the x axis, ending at the head;
// "z [m]" right of the z axis, its lower edge at the head). The frame is the one fitted to the net; nothing
// is refitted for the arrows.
class SlipLineAxisArrows {
public:
    // Draws both arrows with the current pen and font; `largestX`, `largestZ` in metres, `MX` the row's
    // metres per mm.
    static void draw(drawing::clsGRAFIK& grafik, double largestX, double largestZ, double MX);
};

} // namespace content::slipfield
