/*
 * Checks the rounding of Doubles and the range limits of the whole-number types. CInt, CLng and
 * incrementInteger return a value or an error, whereas Int, Fix and Round give plain numbers.
 */
#include "vb/VbMath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

struct IntCase {
    double in;
    std::int32_t out;
};

TEST(VbMath, CIntRoundsHalfToEven) {
    const IntCase cases[] = {{2.5, 2}, {3.5, 4},    {-2.5, -2}, {-3.5, -4},       {0.5, 0},
                             {1.5, 2}, {2.4999, 2}, {-0.6, -1}, {32767.4, 32767}, {-32768.4, -32768}};
    for (const auto& c : cases) {
        const auto r = vb::CInt(c.in);
        ASSERT_TRUE(r.ok()) << c.in;
        EXPECT_EQ(*r, c.out) << c.in;
    }
}

TEST(VbMath, ConversionsOutsideTheRangeOverflow) {
    // The range applies to the rounded value: 32767.4 becomes 32767 and fits, but 32767.5 goes to
    // the even 32768 and overflows. NaN fails the same way.
    for (double x : {40000.0, 32767.5, -32768.6, std::numeric_limits<double>::quiet_NaN()}) {
        const auto r = vb::CInt(x);
        ASSERT_FALSE(r.ok()) << x;
        EXPECT_EQ(r.error().number, vb::kOverflow);
    }
    EXPECT_EQ(*vb::CLng(40000.5), 40000);
    EXPECT_FALSE(vb::CLng(3e9).ok());
    EXPECT_FALSE(vb::incrementInteger(32767).ok());
    EXPECT_EQ(*vb::incrementInteger(-1), 0);
}

TEST(VbMath, IntFixAndRound) {
    EXPECT_EQ(vb::Int(-2.5), -3);
    EXPECT_EQ(vb::Fix(-2.5), -2);
    EXPECT_EQ(vb::Int(2.7), 2);
    // Ties go to the even last digit, so 0.125 becomes 0.12 here while Format shows 0,13.
    EXPECT_DOUBLE_EQ(vb::Round(2.345, 2), 2.34);
    EXPECT_DOUBLE_EQ(vb::Round(2.355, 2), 2.36);
    EXPECT_DOUBLE_EQ(vb::Round(-1.5), -2);
    EXPECT_DOUBLE_EQ(vb::Round(0.125, 2), 0.12);
}

} // namespace
