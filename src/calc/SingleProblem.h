#pragma once

#include "calc/CalcInputs.h"
#include "calc/CalcServices.h"
#include "calc/ResultSet.h"

namespace calc {

// What a single problem gives back: whether every step succeeded, its rows (A2 to A9) and whether a stress
// discontinuity replaced the central fan of its net.
struct SingleProblem {
    bool succeeded = false;
    ResultSet results;
    bool DK = false;
};

// The single problem of `inputs` (checked): its net with the net's rows, held to the rule of one net (its
// refusal shown as "Berechnung nicht möglich: " with the advice tried), for a footing the weight-only
// coefficient and the other edge's force beside it, then the evaluation steps (net lines, evaluation lines,
// line forces and, without a discontinuity, the sub-bodies). A lengthened net and a wall state left
// unsettled are said at once. The progress bar moves from 5 through the net's steps up to 70, then 75, 85,
// 95; at each of those values the run's stop ends it with CalculationStopped.
SingleProblem solveSingleProblem(const CalcInputs& inputs, const CalcServices& services);

} // namespace calc
