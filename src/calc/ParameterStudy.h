#pragma once

#include "calc/CalcInputs.h"
#include "calc/CalcServices.h"
#include "calc/ComputedRows.h"

namespace calc {

// The parameter study of `inputs` (checked): the coefficients over the grid of friction angles and varied
// angles, one A10 row per grid point in grid order. Each grid point is solved from its own inputs
// (solveGridPoint), on CalcServices::studyThreads threads; the calling thread alone keeps the results, uses
// the dialogs and solves again every point that wanted to show a box, so that every question is asked in grid
// order, with the answers before it, as on one thread. A point the method cannot compute keeps its row with
// the reason; a study without any point computed is refused with the first point's reason. Lengthened nets
// and unsettled wall states are said once at the end. The run's stop, polled before each grid point, ends it
// with CalculationStopped.
ComputedRows solveParameterStudy(const CalcInputs& inputs, const CalcServices& services);

} // namespace calc
