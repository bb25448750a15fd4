#include "calc/RowIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

namespace {

using calc::RowIndex;

// The index against an ordered map over a net's worth of keys of every sign, asked again and again, with and
// without room reserved beforehand: every key keeps the place it got first.
TEST(RowIndex, KeepsTheFirstPlaceOfEveryKey) {
    for (const std::size_t reserved : {std::size_t{0}, std::size_t{10}, std::size_t{5000}}) {
        RowIndex index;
        index.reserve(reserved);
        std::map<std::int64_t, std::size_t> expected;
        std::mt19937 random(7);
        std::uniform_int_distribution<int> J(-40, 3000);
        std::uniform_int_distribution<int> I(-3, 40);
        for (std::size_t n = 0; n < 20000; ++n) {
            const std::int64_t k = RowIndex::key(J(random), I(random));
            std::size_t& place = index.place(k);
            const bool added = place == RowIndex::kNone;
            if (added) {
                place = expected.size();
            }
            const auto [it, inserted] = expected.try_emplace(k, expected.size());
            ASSERT_EQ(added, inserted) << reserved << " " << n;
            ASSERT_EQ(place, it->second) << reserved << " " << n;
        }
    }
}

TEST(RowIndex, ClearForgetsEveryKey) {
    RowIndex index;
    index.place(RowIndex::key(1, 0)) = 0;
    EXPECT_EQ(index.place(RowIndex::key(1, 0)), 0U);
    index.clear();
    EXPECT_EQ(index.place(RowIndex::key(1, 0)), RowIndex::kNone);
}

} // namespace
