#include "calc/StudyWorkers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include <sched.h>

namespace {

using namespace std::chrono_literals;

// The number of the thread it is called on, a new one for each thread started (a thread's id may be that of
// one ended before it).
int threadNumber() {
    static std::atomic<int> last{0};
    thread_local const int number = ++last;
    return number;
}

// What the solvers of one study share: the threads they ran on, and how many of them have come to their first
// point. Each solver's first point waits for `together` solvers, so that every worker of the study takes
// part. Held, a solver keeps its point until the study's stop (as a net polls it), and then throws as a net
// stops.
struct SolverLog {
    unsigned together = 0;
    bool held = false;
    std::mutex mutex;
    std::condition_variable arrived;
    unsigned arrivals = 0;
    std::set<int> threads;
    int solved = 0;

    bool awaitArrivals(unsigned count) {
        std::unique_lock lock(mutex);
        return arrived.wait_for(lock, 20s, [&] { return arrivals >= count; });
    }
};

class LoggingSolver : public calc::GridPointSolver {
public:
    LoggingSolver(SolverLog& log, const std::atomic<bool>& stop) : m_log(log), m_stop(stop) {}

    std::optional<calc::GridPointResult> solve(const calc::GridPoint& point, bool) override {
        {
            std::unique_lock lock(m_log.mutex);
            m_log.threads.insert(threadNumber());
            ++m_log.solved;
            if (m_first) {
                m_first = false;
                ++m_log.arrivals;
                m_log.arrived.notify_all();
                m_log.arrived.wait_for(lock, 20s, [&] { return m_log.arrivals >= m_log.together; });
            }
        }
        while (m_log.held) {
            if (m_stop) {
                throw std::runtime_error("stopped");
            }
            std::this_thread::sleep_for(1ms);
        }
        calc::GridPointResult result;
        result.KGA = static_cast<float>(point.PH * 100 + point.V);
        return result;
    }

private:
    SolverLog& m_log;
    const std::atomic<bool>& m_stop;
    bool m_first = true;
};

const calc::StudyGrid kGrid(20, 1, 3, 0, 1, 5);

calc::StudyWorkers::SolverFactory loggingTo(SolverLog& log) {
    return [&log](const std::atomic<bool>& stop) { return std::make_unique<LoggingSolver>(log, stop); };
}

// Takes every point of the study, as the calculation's thread does, and counts those taken with a worker's
// result that is the point's own; nothing polled ends the wait.
std::size_t takeAll(calc::StudyWorkers& workers) {
    std::size_t solved = 0;
    for (std::size_t k = 0; k < kGrid.size(); ++k) {
        const calc::GridPoint point = kGrid.point(k);
        const auto result = workers.take(k, [] {});
        solved += result && result->KGA == static_cast<float>(point.PH * 100 + point.V) ? 1 : 0;
    }
    return solved;
}

// A study limited to one core (as `taskset -c` limits the process) takes one worker by default: the count
// follows the cores the process may run on, not those of the machine. A count asked for is kept, at most one
// per grid point, and none where the grid is too large to keep a result per point.
TEST(StudyWorkers, TheDefaultCountFollowsTheCoresTheProcessMayRunOn) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof(before), &before), 0);
    int first = 0;
    while (!CPU_ISSET(first, &before)) {
        ++first;
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    const unsigned limited = calc::StudyWorkers::workerCount(0, 231);
    ASSERT_EQ(sched_setaffinity(0, sizeof(before), &before), 0);
    EXPECT_EQ(limited, 1U);
    EXPECT_EQ(calc::StudyWorkers::workerCount(0, 231),
              std::min(231U, static_cast<unsigned>(CPU_COUNT(&before))));

    EXPECT_EQ(calc::StudyWorkers::workerCount(3, 231), 3U);
    EXPECT_EQ(calc::StudyWorkers::workerCount(8, 5), 5U);
    EXPECT_EQ(calc::StudyWorkers::workerCount(8, calc::StudyWorkers::kMostPoints + 1), 0U);
}

} // namespace

namespace {

// The studies of the process run on the same threads: a second study's workers are the first one's threads,
// the pool starts no more for them, and a study of fewer workers runs on that many of them.
TEST(StudyWorkers, TheSameThreadsServeTheNextStudy) {
    auto& pool = calc::StudyThreadPool::process();
    std::set<int> firstThreads;
    std::size_t poolThreads = 0;
    for (const unsigned workers : {3U, 3U, 2U, 3U}) {
        SCOPED_TRACE(workers);
        SolverLog log;
        log.together = workers;
        {
            calc::StudyWorkers study(kGrid, workers, loggingTo(log));
            EXPECT_EQ(takeAll(study), kGrid.size());
        }
        EXPECT_EQ(log.solved, static_cast<int>(kGrid.size()));
        ASSERT_EQ(log.threads.size(), workers);
        EXPECT_EQ(log.threads.count(threadNumber()), 0U);
        if (firstThreads.empty()) {
            firstThreads = log.threads;
            poolThreads = pool.threads();
            EXPECT_GE(poolThreads, workers);
        }
        EXPECT_TRUE(
            std::includes(firstThreads.begin(), firstThreads.end(), log.threads.begin(), log.threads.end()));
        EXPECT_EQ(pool.threads(), poolThreads);
    }
}

// A study that goes while its workers are inside their points stops them and returns; the pool then serves
// the next study in full. A study started while another holds the pool has no workers: the calculation's
// thread solves each of its points (take gives nothing, at once).
TEST(StudyWorkers, GoingWhileItsWorkersAreBusyFreesThePool) {
    calc::StudyThreadPool pool;
    SolverLog busy;
    busy.together = 3;
    busy.held = true;
    auto held = std::make_unique<calc::StudyWorkers>(kGrid, 3, loggingTo(busy), pool);
    ASSERT_TRUE(busy.awaitArrivals(3));

    SolverLog meanwhile;
    {
        calc::StudyWorkers second(kGrid, 2, loggingTo(meanwhile), pool);
        for (std::size_t k = 0; k < kGrid.size(); ++k) {
            EXPECT_FALSE(second.take(k, [] { FAIL() << "waited"; }));
        }
    }
    EXPECT_EQ(meanwhile.solved, 0);

    held.reset();
    EXPECT_EQ(busy.solved, 3);

    SolverLog next;
    next.together = 3;
    calc::StudyWorkers study(kGrid, 3, loggingTo(next), pool);
    EXPECT_EQ(takeAll(study), kGrid.size());
    EXPECT_EQ(next.threads.size(), 3U);
    EXPECT_EQ(pool.threads(), 3U);
}

} // namespace
