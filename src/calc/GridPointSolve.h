#pragma once

#include "calc/CalcInputs.h"
#include "calc/CalcServices.h"
#include "calc/GridPoint.h"
#include "calc/PointRoutines.h"
#include "calc/StudyGrid.h"

namespace calc {

// The inputs of grid point `point` of the study of `inputs`: the inputs as read with the point's friction
// angle PH, its varied angle V and the input V stands for (a study over beta loads the ground with a vertical
// surcharge at every grid point).
CalcInputs gridPointInputs(const CalcInputs& inputs, const GridPoint& point);

// The grid of the parameter study of `inputs`: its friction angles from PH and its varied angles from V.
StudyGrid studyGridOf(const CalcInputs& inputs);

// One grid point of the parameter study of `inputs` (as read): the net of its inputs (gridPointInputs) held
// to the rule as a single problem is, without advice (ruledNet), and for a footing under a surcharge or in
// cohesive soil the N gamma of its weight alone (WeightOnlyFooting). It keeps no row; the study stores the
// result. `check` goes on from point to point: a change of direction above ZUCH accepted with OK is not asked
// about again.
GridPointResult solveGridPoint(const CalcInputs& inputs, const GridPoint& point, const CalcServices& services,
                               DirectionCheck& check);

} // namespace calc
