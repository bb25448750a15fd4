#pragma once

#include "calc/EvaluationRows.h"

#include <vector>

namespace calc {

// The points of evaluation line `line` (the A6 rows with I1 = line) by ascending I2; of rows with the same I2
// the first stored is taken.
std::vector<const EvaluationPoint*> evaluationLinePoints(const std::vector<EvaluationPoint>& all, int line);

} // namespace calc
