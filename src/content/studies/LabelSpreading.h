#pragma once

#include <vector>

namespace content::studies {

// Places labels of one height in a column without overlap: `wanted` are the labels' wanted centres (device
// mm, growing downward), in any order; the result holds each label's centre at the same index. Labels keep
// their order; a run of labels that would overlap is spaced by `height` about the mean of its wanted centres
// and kept between `top` and `bottom` as far as the room allows.
std::vector<double> spreadLabels(const std::vector<double>& wanted, double height, double top, double bottom);

} // namespace content::studies
