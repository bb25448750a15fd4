#include "platform/UsableCores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <thread>

namespace {

cpu_set_t maskOf(std::initializer_list<int> cores) {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    for (const int core : cores) {
        CPU_SET(core, &mask);
    }
    return mask;
}

// The cores a mask allows are those set in it, wherever they lie; an empty mask (one that could not be read)
// stands for the machine's cores.
TEST(UsableCores, AreTheCoresTheMaskAllows) {
    const struct {
        const char* what;
        cpu_set_t mask;
        unsigned cores;
    } cases[] = {
        {"one core", maskOf({0}), 1},
        {"one core far up", maskOf({63}), 1},
        {"three scattered cores", maskOf({1, 4, 6}), 3},
        {"eight cores", maskOf({0, 1, 2, 3, 4, 5, 6, 7}), 8},
        {"cores beyond the first 64", maskOf({0, 64, 100, 1023}), 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::coresAllowedBy(c.mask), c.cores) << c.what;
    }
    EXPECT_EQ(platform::coresAllowedBy(maskOf({})), std::max(1U, std::thread::hardware_concurrency()));
}

// The process's own mask, as it runs.
TEST(UsableCores, AreThoseOfTheProcessesAffinityMask) {
    cpu_set_t mask;
    ASSERT_EQ(sched_getaffinity(0, sizeof(mask), &mask), 0);
    EXPECT_EQ(platform::usableCores(), static_cast<unsigned>(CPU_COUNT(&mask)));
}

} // namespace
