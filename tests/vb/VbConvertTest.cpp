/*
 * Checks the conversions between numbers and text in both directions. CStr, CDbl, CSng and
 * IsNumeric are handed the decimal sign of the run, while Str and Val use a point in every case.
 * The reading functions other than IsNumeric return a result that holds either the value or an
 * error number, so the table loops assert ok() before they take the value. The last test feeds the
 * text of CStr back into CDbl, which ties the two directions together.
 */
#include "vb/VbConvert.h"
#include "vb/DecimalSign.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(VbConvert, CStrIsTheShortestTextWithTheRunsDecimalSign) {
    // A Double is written with at most 15 significant digits, so 0.1 + 0.2, in binary slightly
    // above 0.3, comes out as 0,3. The exponent form starts at 1e15 above and between 0.0001 and
    // 0.00001 below. Negative zero loses its sign.
    const std::pair<double, const char*> doubles[] = {
        {2.5, "2,5"},
        {5.0, "5"},
        {-0.1, "-0,1"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3.0, "0,333333333333333"},
        {0.0001, "0,0001"},
        {0.00001, "1E-05"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e20, "1,5E+20"},
        {-0.0, "0"},
    };
    for (const auto& [value, text] : doubles) {
        EXPECT_EQ(vb::CStr(value, ','), text) << value;
    }
    // A Single gets 7 digits instead of 15, so its exponent form already starts at 1E+07.
    const std::pair<float, const char*> singles[] = {
        {0.1F, "0,1"}, {1234567.0F, "1234567"}, {1e7F, "1E+07"}, {1.0F / 3.0F, "0,3333333"}, {-2.5F, "-2,5"}};
    for (const auto& [value, text] : singles) {
        EXPECT_EQ(vb::CStr(value, ','), text) << value;
    }
    EXPECT_EQ(vb::CStr(2.5, '.'), "2.5");
    EXPECT_EQ(vb::CStr(std::int16_t{-5}), "-5");
    EXPECT_EQ("zuch = " + vb::CStr(12.75, ','), "zuch = 12,75");
}

TEST(VbConvert, StrHasAPointAndABlankForTheSign) {
    EXPECT_EQ(vb::Str(2.5), " 2.5");
    EXPECT_EQ(vb::Str(-2.5), "-2.5");
    EXPECT_EQ(vb::Str(0.0), " 0");
    EXPECT_EQ(vb::Str(0.1F), " 0.1");
}

TEST(VbConvert, ValReadsTheLeadingNumberWithAPoint) {
    // Blanks and tabs are skipped even between digits, so "1 000" is 1000. Reading stops at the
    // first character that cannot continue the number: "2,5" gives 2. D marks an exponent like E,
    // and an exponent without digits is dropped. Text without a leading number is 0, not an error.
    const std::pair<const char*, double> cases[] = {
        {"  12.5 kN", 12.5}, {"1 000", 1000}, {"2,5", 2},   {"abc", 0},    {"", 0},
        {"-.5", -0.5},       {"+3", 3},       {"--3", 0},   {"1e3", 1000}, {"1.5D2", 150},
        {"1e", 1},           {"1.2.3", 1.2},  {"7\t8", 78}, {"1e-400", 0}, {"3E-2x", 0.03},
    };
    for (const auto& [text, value] : cases) {
        const auto r = vb::Val(text);
        ASSERT_TRUE(r.ok()) << text;
        EXPECT_DOUBLE_EQ(*r, value) << text;
    }
    // Only a number too large for a Double fails; one too small, like 1e-400 above, becomes 0.
    const auto overflow = vb::Val("1e400");
    ASSERT_FALSE(overflow.ok());
    EXPECT_EQ(overflow.error().number, vb::kOverflow);
}

TEST(VbConvert, NumbersTypedInTheRunsDecimalSign) {
    const std::pair<const char*, double> german[] = {
        {"2,5", 2.5}, {" 2,5 ", 2.5},   {"-0,5", -0.5}, {",5", 0.5}, {"5,", 5},
        {"+7", 7},    {"1,5E+3", 1500}, {"1e-2", 0.01}, {"2d1", 20}, {"1e-400", 0},
    };
    for (const auto& [text, value] : german) {
        const auto r = vb::CDbl(text, ',');
        ASSERT_TRUE(r.ok()) << text;
        EXPECT_DOUBLE_EQ(*r, value) << text;
        EXPECT_TRUE(vb::IsNumeric(text, ','));
    }
    // Digit grouping is refused, so a point typed in a German run never turns 2.5 into 25.
    for (const char* text :
         {"2.5", "1.000,5", "abc", "", " ", "-", ",", "1e", "inf", "nan", "0x10", "2,5,1", "1 000", "5 m"}) {
        // CDbl takes the whole text or nothing: "1e", "1 000" and "abc" fail here although Val
        // reads 1, 1000 and 0 from them. IsNumeric has to give the same verdict as CDbl for each
        // text.
        const auto r = vb::CDbl(text, ',');
        ASSERT_FALSE(r.ok()) << text;
        EXPECT_EQ(r.error().number, vb::kTypeMismatch) << text;
        EXPECT_FALSE(vb::IsNumeric(text, ',')) << text;
    }
    EXPECT_DOUBLE_EQ(*vb::CDbl("2.5", '.'), 2.5);
    EXPECT_FALSE(vb::CDbl("2,5", '.').ok());
    EXPECT_EQ(vb::CDbl("1e400", ',').error().number, vb::kOverflow);
    // 1E+40 would fit a Double but exceeds the largest Single, about 3.4E+38, so the range is that
    // of the narrower type.
    EXPECT_EQ(vb::CSng("1E+40", ',').error().number, vb::kOverflow);
    EXPECT_EQ(vb::CSng("x", ',').error().number, vb::kTypeMismatch);
    EXPECT_EQ(*vb::CSng("3,5", ','), 3.5F);
}

TEST(VbConvert, DecimalSignOfTheLocale) {
    EXPECT_EQ(vb::decimalSignOf(","), ',');
    EXPECT_EQ(vb::decimalSignOf("."), '.');
    EXPECT_EQ(vb::decimalSignOf(""), '.');
    // Just the point is exchanged; the minus and the exponent stay as they are.
    EXPECT_EQ(vb::withDecimalSign("-2.5e-3", ','), "-2,5e-3");
    // Both ways: what CStr writes, CDbl reads back exactly for values of at most 15 significant digits
    // (CStr keeps no more, so 1/3 comes back as 0.333333333333333).
    for (const double x : {0.1, -123.456, 0.333333333333333, 1e-7, 2.5e20}) {
        EXPECT_DOUBLE_EQ(*vb::CDbl(vb::CStr(x, ','), ','), x);
    }
}

} // namespace
