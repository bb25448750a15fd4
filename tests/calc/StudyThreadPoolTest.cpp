#include "calc/StudyThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The threads each worker of a job ran on (worker -> threads).
using WorkerThreads = std::map<unsigned, std::set<std::thread::id>>;

// Runs a job of `workers` on the pool and gives the threads its workers ran on, with the count start gave.
std::pair<unsigned, WorkerThreads> runJob(calc::StudyThreadPool& pool, unsigned workers) {
    std::mutex mutex;
    WorkerThreads ran;
    const unsigned started = pool.start(workers, [&](unsigned worker) {
        const std::lock_guard lock(mutex);
        ran[worker].insert(std::this_thread::get_id());
    });
    if (started > 0) {
        pool.finish();
    }
    return {started, ran};
}

// A job that holds its workers until released.
class HeldJob {
public:
    calc::StudyThreadPool::Job job() {
        return [this](unsigned) {
            std::unique_lock lock(m_mutex);
            ++m_entered;
            m_changed.notify_all();
            m_changed.wait(lock, [&] { return m_released; });
        };
    }
    void awaitWorkers(unsigned workers) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_entered == workers; });
    }
    void release() {
        const std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    unsigned m_entered = 0;
    bool m_released = false;
};

// A run of jobs of several sizes: the pool grows to the largest count asked for so far, a job runs each of
// its workers exactly once, and worker n runs on the same thread in every job, however many workers the job
// has.
TEST(StudyThreadPool, KeepsItsThreadsFromOneJobToTheNext) {
    calc::StudyThreadPool pool;
    EXPECT_EQ(pool.threads(), 0U);
    struct Step {
        unsigned workers;
        std::size_t threadsAfter;
    };
    const std::vector<Step> steps = {{3, 3}, {3, 3}, {2, 3}, {5, 5}, {1, 5}, {5, 5}, {4, 5}};
    std::map<unsigned, std::thread::id> threadOf;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.workers);
        const auto [started, ran] = runJob(pool, step.workers);
        EXPECT_EQ(started, step.workers);
        EXPECT_EQ(pool.threads(), step.threadsAfter);
        ASSERT_EQ(ran.size(), step.workers);
        for (const auto& [worker, threads] : ran) {
            EXPECT_LT(worker, step.workers);
            ASSERT_EQ(threads.size(), 1U);
            const std::thread::id thread = *threads.begin();
            EXPECT_NE(thread, std::this_thread::get_id());
            const auto [known, added] = threadOf.emplace(worker, thread);
            EXPECT_EQ(known->second, thread) << "worker " << worker;
        }
    }
    std::set<std::thread::id> distinct;
    for (const auto& [worker, thread] : threadOf) {
        distinct.insert(thread);
    }
    EXPECT_EQ(distinct.size(), 5U);
    EXPECT_EQ(runJob(pool, 0).first, 0U);
}

// While a job holds the pool another gets no thread and is not run; once the first has finished the next job
// gets the pool's threads again. A pool that goes while its threads wait joins them.
TEST(StudyThreadPool, AJobStartedWhileAnotherHoldsThePoolGetsNoThread) {
    calc::StudyThreadPool pool;
    HeldJob held;
    ASSERT_EQ(pool.start(2, held.job()), 2U);
    held.awaitWorkers(2);
    std::atomic<int> runs{0};
    EXPECT_EQ(pool.start(1, [&](unsigned) { ++runs; }), 0U);
    held.release();
    pool.finish();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(runJob(pool, 2).first, 2U);
    EXPECT_EQ(pool.threads(), 2U);
}

// A job that throws leaves its thread to the pool: the next job runs on the same thread.
TEST(StudyThreadPool, AThrowingJobKeepsItsThread) {
    calc::StudyThreadPool pool;
    std::thread::id first;
    ASSERT_EQ(pool.start(1,
                         [&](unsigned) {
                             first = std::this_thread::get_id();
                             throw std::runtime_error("job");
                         }),
              1U);
    pool.finish();
    const auto [started, ran] = runJob(pool, 1);
    ASSERT_EQ(started, 1U);
    EXPECT_EQ(ran.at(0), std::set<std::thread::id>{first});
}

// A process forked from one whose pool has threads has none of them: its jobs get no thread (the caller does
// the work), and the pool goes in it without waiting for them. (The child starts no thread: a fork of a
// process of several threads may not.)
TEST(StudyThreadPool, AForkedProcessDoesNotUseItsParentsThreads) {
    auto pool = std::make_unique<calc::StudyThreadPool>();
    ASSERT_EQ(runJob(*pool, 2).first, 2U);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const bool refused = pool->start(1, [](unsigned) {}) == 0;
        pool.reset();
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(runJob(*pool, 2).first, 2U);
}

} // namespace
