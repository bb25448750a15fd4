#pragma once

#include "inputcore/ControlChange.h"
#include "inputcore/InputViewState.h"

#include <vector>

namespace inputcore {

// The visibility and locks of the shown tab by method, varied angle and overlap switch: tab 0 shows or
// hides the "Variable" frame, the body-force and friction-step containers and the step rows of tabs 1 and
// 2 and the reference frame; tab 1 the row buttons, the grid's row count and EBOH; tab 2 locks txtB1R or
// txtDE1R; tab 3 locks txtWUE while overlap is not allowed. Returns the changes in order.
std::vector<ControlChange> FORMATIEREN(const InputViewState& state);

} // namespace inputcore
