#pragma once

#include "calc/CalcInputs.h"
#include "calc/CalcServices.h"
#include "calc/Refusal.h"
#include "calc/StudyWorkers.h"

#include <atomic>
#include <memory>
#include <optional>

namespace calc {

// A study worker's solver of grid points: the nets of the study's inputs as read, on services of its own. A
// box it would show (a question, a message, the error box) is not shown: the point is set aside for the
// calculation's thread, which solves it again with the real dialogs. The study's stop ends it. A grid point
// keeps no row: it gives back its result (GridPointResult) for the calculation's thread to keep.
//
// On the calculation's own thread (an advice's trial, the weight-only net beside a footing's) a worker stops
// where the calculation stops: its net throws CalculationStopped at the run's stop, for BERECHNUNG to end
// the calculation.
class GridPointWorker : public GridPointSolver {
public:
    // `services`: the calculation's, for its decimal sign and language.
    GridPointWorker(const CalcInputs& inputs, const CalcServices& services, const std::atomic<bool>& stop);
    // A worker on the calculation's thread: its nets poll the stop of `services.progress`, the run's.
    GridPointWorker(const CalcInputs& inputs, const CalcServices& services);
    ~GridPointWorker() override;

    std::optional<GridPointResult> solve(const GridPoint& point, bool accepted) override;
    // Whether the inputs compute: the rule of one net and the net, every change of direction accepted,
    // without a box (computesAsItStands).
    bool computes();
    // Why the inputs do not compute (refusalAsItStands), nothing where they do; a net that would show a box
    // gives a refusal without text.
    std::optional<Refusal> refusal();

private:
    class SetAsideDialogs;
    class StudyStop;
    std::unique_ptr<SetAsideDialogs> m_dialogs;
    std::unique_ptr<StudyStop> m_stop;
    CalcServices m_services;
    CalcInputs m_inputs;
};

} // namespace calc
