#include "calc/GridPointSolve.h"

#include "calc/LoadAngles.h"
#include "calc/NetRule.h"
#include "calc/WeightOnlyFooting.h"

namespace calc {

StudyGrid studyGridOf(const CalcInputs& inputs) {
    return StudyGrid(static_cast<float>(inputs.PH), inputs.DEPH, inputs.NPH, inputs.V, inputs.DEV, inputs.NV);
}

CalcInputs gridPointInputs(const CalcInputs& inputs, const GridPoint& point) {
    CalcInputs at = inputs;
    at.PH = point.PH;
    at.V = point.V;
    switch (at.VAR) {
    case 0:
        at.AL = at.V;
        break;
    case 1:
        at.BE = at.V;
        at.DE1R = verticalSurchargeDE1R(at.BE);
        break;
    case 2:
        at.DE2R = at.V;
        break;
    default:
        break;
    }
    return at;
}

// A grid point the method cannot compute is held to the same rule as a single problem: it keeps its row,
// without coefficients and with the reason, and the study goes on. A footing's grid point under a surcharge
// or in cohesive soil also keeps the N gamma of its weight alone, from a net of its own that shows no box, as
// a single problem's page does: a study's N gamma is that of the field with the load, which the tables do not
// give.
GridPointResult solveGridPoint(const CalcInputs& inputs, const GridPoint& point, const CalcServices& services,
                               DirectionCheck& check) {
    const CalcInputs at = gridPointInputs(inputs, point);
    GridPointResult result = ruledNet(at, services, check);
    if (!result.failed && !result.refusal && result.KGA && WeightOnlyFooting::differs(at) &&
        !services.progress.stopRequested()) {
        result.weightAloneAsked = true;
        if (const std::optional<double> KGA0 = WeightOnlyFooting::coefficient(at, services)) {
            result.KGA0 = static_cast<float>(*KGA0);
        }
    }
    return result;
}

} // namespace calc
