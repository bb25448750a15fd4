#pragma once

#include "calc/CalcInputs.h"
#include "calc/CalcServices.h"
#include "calc/ComputedRows.h"

namespace calc {

// The single problem of `inputs` (checked), its rows A2 to A9: its net with the net's rows, held to the rule
// of one net (its refusal shown as "Berechnung nicht möglich: " with the advice tried), for a footing the
// weight-only coefficient and the other edge's force beside it, then the evaluation steps (net lines,
// evaluation lines, line forces and, without a discontinuity, the sub-bodies). A lengthened net and a wall
// state left unsettled are said at once. The progress bar moves from 5 through the net's steps up to 70, then
// 75, 85, 95; at each of those values the run's stop ends it with CalculationStopped.
ComputedRows solveSingleProblem(const CalcInputs& inputs, const CalcServices& services);

} // namespace calc
