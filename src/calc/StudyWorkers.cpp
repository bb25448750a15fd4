#include "calc/StudyWorkers.h"

#include "platform/UsableCores.h"

#include <algorithm>

namespace calc {

unsigned StudyWorkers::workerCount(unsigned threads, std::size_t points) {
    if (threads == 0) {
        threads = platform::usableCores();
    }
    if (points > kMostPoints) {
        return 0;
    }
    return static_cast<unsigned>(std::min<std::size_t>(threads, points));
}

StudyWorkers::StudyWorkers(const StudyGrid& grid, unsigned threads, const SolverFactory& makeSolver,
                           StudyThreadPool& pool)
    : m_grid(grid), m_pool(pool), m_slots(grid.size()) {
    for (unsigned n = 0; n < threads; ++n) {
        m_solvers.push_back(makeSolver(m_stop));
    }
    // Fewer workers than asked for where the pool could not start as many threads: the ones started do the
    // work, and without any the calculation's thread solves every point itself (take).
    m_started = m_pool.start(static_cast<unsigned>(m_solvers.size()),
                             [this](unsigned worker) { work(*m_solvers[worker]); });
}

StudyWorkers::~StudyWorkers() {
    m_stop = true;
    if (m_started > 0) {
        m_pool.finish();
    }
}

void StudyWorkers::work(GridPointSolver& solver) {
    for (;;) {
        const std::size_t n = m_next++;
        if (m_stop || n >= m_slots.size()) {
            return;
        }
        const std::size_t k = m_grid.costlyFirst(n);
        std::optional<GridPointResult> result;
        try {
            result = solver.solve(m_grid.point(k), m_accepted);
        } catch (...) {
            // Stopped, or anything else: the calculation's thread solves the point itself and meets what
            // this one met there.
            result.reset();
        }
        bool awaited = false;
        {
            const std::lock_guard lock(m_mutex);
            m_slots[k].done = true;
            m_slots[k].result = std::move(result);
            awaited = m_awaited == k;
        }
        // Only the point the calculation's thread waits for wakes it: a wake-up for every other point would
        // take it from its sleep hundreds of times a study, on the cores the workers need.
        if (awaited) {
            m_solved.notify_one();
        }
    }
}

std::optional<GridPointResult> StudyWorkers::take(std::size_t k, const std::function<void()>& poll) {
    if (m_started == 0) {
        return std::nullopt;
    }
    std::unique_lock lock(m_mutex);
    m_awaited = k;
    while (!m_slots[k].done) {
        if (!m_solved.wait_for(lock, kPollInterval, [&] { return m_slots[k].done; })) {
            lock.unlock();
            poll();
            lock.lock();
        }
    }
    m_awaited = kNoSlot;
    return std::move(m_slots[k].result);
}

} // namespace calc
