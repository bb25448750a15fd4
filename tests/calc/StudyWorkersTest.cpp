#include "calc/StudyWorkers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sched.h>

namespace {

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
