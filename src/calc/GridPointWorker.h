#pragma once

#include "calc/CalcServices.h"
#include "calc/StudyWorkers.h"
#include "calc/clsBERECHNEN.h"

#include <atomic>
#include <functional>
#include <memory>

namespace calc {

// A study worker's solver of grid points: a calculation of the study's inputs as read, on services of its
// own. A box it would show (a question, a message, the error box) is not shown: the point is set aside for
// the calculation's thread, which solves it again with the real dialogs. The study's stop ends it, and it
// has no store: a grid point writes no row, and a point that tried would be set aside as well.
class GridPointWorker : public GridPointSolver {
public:
    // `services`: the calculation's, for its decimal sign and language.
    GridPointWorker(const clsBERECHNEN& study, const CalcServices& services, const std::atomic<bool>& stop);
    ~GridPointWorker() override;

    std::optional<GridPointResult> solve(const GridPoint& point, bool accepted) override;
    // Whether the study's inputs, as `change` leaves them, compute: the rule of one net and the net, every
    // change of direction accepted, without a box.
    bool computes(const std::function<void(clsBERECHNEN&)>& change);

private:
    class SetAsideDialogs;
    class StudyStop;
    class NoStore;
    std::unique_ptr<SetAsideDialogs> m_dialogs;
    std::unique_ptr<StudyStop> m_stop;
    std::unique_ptr<NoStore> m_store;
    CalcServices m_services;
    clsBERECHNEN m_calculation;
};

} // namespace calc
