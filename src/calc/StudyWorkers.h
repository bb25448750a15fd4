#pragma once

#include "calc/GridPoint.h"
#include "calc/StudyGrid.h"
#include "calc/StudyThreadPool.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace calc {

// A worker's own solver of a study's grid points, used on the worker's thread only.
class GridPointSolver {
public:
    virtual ~GridPointSolver() = default;
    // The point's result, or nothing where the point needs the calculation's own thread: it would show a
    // box, or it could not be solved here. `accepted`: a change of direction above ZUCH has been accepted
    // with OK (DirectionCheck::IENDE) by an earlier grid point.
    virtual std::optional<GridPointResult> solve(const GridPoint& point, bool accepted) = 0;
};

// The grid points of a parameter study solved on worker threads, those of the process's study pool
// (StudyThreadPool: a study started while another holds the pool has none). Each worker takes the next point
// from a shared counter, the costly ones first (StudyGrid::costlyFirst), and leaves its result for the
// calculation's thread, which takes the results in grid order (take) to store them. Nothing a worker does
// reaches the database, the dialogs or the progress bar: a point that needs them is left for the
// calculation's thread.
//
// The workers stop soon after the object goes (also when a stop or a failed grid point ends the study
// early): each worker's solver polls the stop flag it was made with at every row of a net, and the object
// waits for all of them; the pool's threads then wait for the next study.
class StudyWorkers {
public:
    // Every worker's solver, made on the calculation's thread before the workers start; it polls `stop`.
    using SolverFactory = std::function<std::unique_ptr<GridPointSolver>(const std::atomic<bool>& stop)>;

    StudyWorkers(const StudyGrid& grid, unsigned threads, const SolverFactory& makeSolver,
                 StudyThreadPool& pool = StudyThreadPool::process());
    ~StudyWorkers();
    StudyWorkers(const StudyWorkers&) = delete;
    StudyWorkers& operator=(const StudyWorkers&) = delete;

    // The result of grid point k (grid order) once a worker has solved it, or nothing where the point is the
    // calculation thread's to solve. While it waits it calls `poll` every few milliseconds; an exception
    // from `poll` ends the wait.
    std::optional<GridPointResult> take(std::size_t k, const std::function<void()>& poll);
    // An earlier grid point's change of direction above ZUCH was accepted with OK: the points solved from now
    // on do not ask again (each is later in grid order than the one that asked, since the calculation's
    // thread solves that one only once every point before it has been taken).
    void acceptDirectionChanges() { m_accepted = true; }

    // The number of workers for `threads` (0: one per core the process may run on, platform::usableCores) on
    // a grid of `points` points: at most one per point, and none where the grid is too large to keep a result
    // per point.
    static unsigned workerCount(unsigned threads, std::size_t points);
    static constexpr std::size_t kMostPoints = std::size_t{1} << 16;

private:
    struct Slot {
        bool done = false;
        std::optional<GridPointResult> result;
    };
    void work(GridPointSolver& solver);

    const StudyGrid& m_grid;
    std::vector<std::unique_ptr<GridPointSolver>> m_solvers;
    StudyThreadPool& m_pool;
    // The workers on pool threads (0: the calculation's thread solves every point itself).
    unsigned m_started = 0;
    std::atomic<std::size_t> m_next{0};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_accepted{false};
    std::mutex m_mutex;
    std::condition_variable m_solved;
    std::vector<Slot> m_slots;
    // The grid point the calculation's thread waits for in take (kNoSlot: none); under m_mutex.
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
    std::size_t m_awaited = kNoSlot;
    static constexpr std::chrono::milliseconds kPollInterval{10};
};

} // namespace calc
