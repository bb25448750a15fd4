#pragma once

#include "calc/CalcInputs.h"
#include "calc/CalcServices.h"
#include "calc/StudyWorkers.h"

#include <atomic>
#include <optional>

namespace calc {

// A study worker's solver of grid points: the nets of the study's inputs as read, on quiet services
// (QuietServices) that stop at the study's stop flag. A point that wanted to show a box (a question, a
// message, the error box) is not shown: it is set aside for the calculation's thread, which solves it again
// with the real dialogs. A grid point keeps no row: it gives back its result (GridPointResult) for the
// calculation's thread to keep.
class GridPointWorker : public GridPointSolver {
public:
    // `services`: the calculation's, for its decimal sign and language.
    GridPointWorker(const CalcInputs& inputs, const CalcServices& services, const std::atomic<bool>& stop);

    std::optional<GridPointResult> solve(const GridPoint& point, bool accepted) override;

private:
    const CalcServices& m_services;
    const std::atomic<bool>& m_stop;
    CalcInputs m_inputs;
};

} // namespace calc
