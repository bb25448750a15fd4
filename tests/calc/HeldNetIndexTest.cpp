#include "calcstore/HeldNetIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

namespace {

using calcstore::HeldNetIndex;

std::int64_t key(int J, int I) {
    return (static_cast<std::int64_t>(J) << 32) | static_cast<std::uint32_t>(I);
}

// The index against an ordered map over a net's worth of keys of every sign, asked again and again, with and
// without room reserved beforehand: every key keeps the place it got first.
TEST(HeldNetIndex, KeepsTheFirstPlaceOfEveryKey) {
    for (const std::size_t reserved : {std::size_t{0}, std::size_t{10}, std::size_t{5000}}) {
        HeldNetIndex index;
        index.reserve(reserved);
        std::map<std::int64_t, std::size_t> expected;
        std::mt19937 random(7);
        std::uniform_int_distribution<int> J(-40, 3000);
        std::uniform_int_distribution<int> I(-3, 40);
        for (std::size_t n = 0; n < 20000; ++n) {
            const std::int64_t k = key(J(random), I(random));
            const auto [place, added] = index.tryEmplace(k, expected.size());
            const auto [it, inserted] = expected.try_emplace(k, expected.size());
            ASSERT_EQ(added, inserted) << reserved << " " << n;
            ASSERT_EQ(place, it->second) << reserved << " " << n;
        }
    }
}

TEST(HeldNetIndex, ClearForgetsEveryKey) {
    HeldNetIndex index;
    EXPECT_TRUE(index.tryEmplace(key(1, 0), 0).second);
    EXPECT_FALSE(index.tryEmplace(key(1, 0), 5).second);
    index.clear();
    const auto [place, added] = index.tryEmplace(key(1, 0), 5);
    EXPECT_TRUE(added);
    EXPECT_EQ(place, 5U);
}

} // namespace
