#pragma once

#include "drawing/clsGRAFIK.h"

#include <string>
#include <vector>

namespace layout {

// The frame settings the pictures drawn in metres share (the input geometry, the slip-line field): both axes
// linear and hidden (no axis line, ticks or labels), their ends snapped to the candidate ends and their
// lengths to the candidate lengths, the same tables for x and z, no grid lines.
class MetreAxes {
public:
    // Candidate axis ends, 57 values from -100 to 100.
    static const std::vector<double>& ends();
    // Candidate axis lengths, 28 values from 0.1 to 100, and the tick (and label) intervals of each.
    static const std::vector<double>& lengths();
    static const std::vector<double>& intervals();
    // Sets both axes of `g`: the fitting flags (`fit` for all four ends), the tables, the titles and the
    // tick format "####0.0".
    static void apply(drawing::clsGRAFIK& g, bool fit, const std::string& titleX, const std::string& titleY);
};

} // namespace layout
