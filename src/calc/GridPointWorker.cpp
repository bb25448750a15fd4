/*
 * Solves single grid points without showing a box and gives back either a finished result or
 * nothing.
 */
#include "calc/GridPointWorker.h"

#include "calc/GridPointSolve.h"
#include "calc/QuietServices.h"

namespace calc {

GridPointWorker::GridPointWorker(const CalcInputs& inputs, const CalcServices& services,
                                 const std::atomic<bool>& stop)
    : m_services(services), m_stop(stop), m_inputs(inputs) {}

std::optional<GridPointResult> GridPointWorker::solve(const GridPoint& point, bool accepted) {
    const QuietServices quiet(m_services, m_stop);
    DirectionCheck check;
    // The check is new for each point, so an earlier acceptance counts only when the caller passes
    // it in.
    check.IENDE = accepted ? 1 : 0;
    GridPointResult result = solveGridPoint(m_inputs, point, quiet.services(), check);
    // A refusal without a box is still a result.
    if (quiet.wantedBox() || result.failed) {
        return std::nullopt;
    }
    return result;
}

} // namespace calc
