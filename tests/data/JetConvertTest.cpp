/*
 * Checks the conversions between loosely typed values, stored database values and text, mostly by
 * looping over tables of cases. The decimal sign is an argument wherever text is read or written,
 * so the outcome doesn't depend on the machine's settings. A refused conversion comes back as a
 * result with an error number: 6 for a number too large for the type, 13 for text that is no
 * number, 94 for Null.
 */
#include "data/JetConvert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

using data::JetConvert;
using data::JetType;
using data::Value;
using data::Variant;

TEST(JetConvert, ParsesNumbersWithTheRunsDecimalSignOnly) {
    struct Case {
        const char* text;
        const char* sign;
        // No value means that the text is refused. That covers the other decimal sign, even as a
        // thousands separator as in "1.000,5", and unfinished numbers such as "1E".
        std::optional<double> out;
    };
    const Case cases[] = {
        {"2,5", ",", 2.5},          {" -0,25 ", ",", -0.25},    {"+3", ",", 3.0},
        {"1,5E3", ",", 1500.0},     {"2.5", ".", 2.5},          {"7", ".", 7.0},
        {",5", ",", 0.5},           {"2.5", ",", std::nullopt}, {"1.000,5", ",", std::nullopt},
        {"2,5", ".", std::nullopt}, {"", ",", std::nullopt},    {"abc", ",", std::nullopt},
        {"1E", ",", std::nullopt},  {"-", ",", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JetConvert::parseNumber(c.text, c.sign), c.out) << c.text << " with " << c.sign;
    }
}

TEST(JetConvert, StoresByTheDeclaredType) {
    struct Case {
        Variant in;
        // Left out for a column without a declared type; the value then keeps its own kind, and
        // true becomes -1.
        std::optional<JetType> type;
        std::optional<Value> out; // nothing: the column refuses the value
        // Compared only when `out` is empty.
        int error = 0;
    };
    // Halves round to the even neighbor: 2.5 gives 2, but 3.5 gives 4. 40000 exceeds the 16-bit
    // limit of 32767 and fits a Long. A Single rounds 0.1 to float precision first, so the stored
    // double isn't exactly 0.1. For a Boolean, anything but zero becomes -1.
    const Case cases[] = {
        {Variant(2.5), JetType::Integer, Value(2)},
        {Variant(3.5), JetType::Integer, Value(4)},
        {Variant(40000), JetType::Integer, std::nullopt, 6},
        {Variant(40000), JetType::Long, Value(40000)},
        {Variant("2,5"), JetType::Double, Value(2.5)},
        {Variant("12"), JetType::Integer, Value(12)},
        {Variant("abc"), JetType::Double, std::nullopt, 13},
        {Variant("2.5"), JetType::Double, std::nullopt, 13},
        {Variant(0.1), JetType::Single, Value(static_cast<double>(0.1F))},
        {Variant(1e40), JetType::Single, std::nullopt, 6},
        {Variant(true), JetType::Boolean, Value(-1)},
        {Variant(std::int16_t{2}), JetType::Boolean, Value(-1)},
        {Variant(0.0), JetType::Boolean, Value(0)},
        {Variant("Wahr"), JetType::Boolean, Value(-1)},
        {Variant(2.5), JetType::Text, Value("2,5")},
        {Variant("O'Neil"), JetType::Text, Value("O'Neil")},
        {Variant(), JetType::Double, Value::null()},
        {Variant::null(), JetType::Integer, Value::null()},
        {Variant(true), std::nullopt, Value(-1)},
        {Variant(0.0), JetType::Double, Value(0.0)},
    };
    for (const auto& c : cases) {
        const auto r = JetConvert::toStored(c.in, c.type, ",");
        const std::string what = JetConvert::textOf(c.in, ",");
        if (c.out) {
            // Has to stop the test here, because the next line dereferences the result.
            ASSERT_TRUE(r.ok()) << what;
            EXPECT_EQ(*r, *c.out) << what;
        } else {
            ASSERT_FALSE(r.ok()) << what;
            EXPECT_EQ(r.error().number, c.error) << what;
        }
    }
}

TEST(JetConvert, ReadsStoredValuesWithTheColumnsType) {
    // The column's type picks the width: the same stored 5 is read as a 16-bit or a 32-bit number.
    EXPECT_EQ(JetConvert::fromStored(Value(5), JetType::Integer), Variant(std::int16_t{5}));
    EXPECT_EQ(JetConvert::fromStored(Value(5), JetType::Long), Variant(std::int32_t{5}));
    EXPECT_EQ(JetConvert::fromStored(Value(-1), JetType::Boolean), Variant(true));
    EXPECT_EQ(JetConvert::fromStored(Value(0.1), JetType::Single), Variant(0.1F));
    EXPECT_EQ(JetConvert::fromStored(Value(0.1), JetType::Double), Variant(0.1));
    EXPECT_EQ(JetConvert::fromStored(Value("x"), JetType::Text), Variant("x"));
    EXPECT_TRUE(JetConvert::fromStored(Value::null(), JetType::Double).isNull());
}

TEST(JetConvert, EmptyReadsAsZeroEmptyTextOrFalse) {
    const Variant empty;
    EXPECT_EQ(*JetConvert::toInteger(empty, ","), 0);
    EXPECT_EQ(*JetConvert::toLong(empty, ","), 0);
    EXPECT_EQ(*JetConvert::toSingle(empty, ","), 0.0F);
    EXPECT_EQ(*JetConvert::toDouble(empty, ","), 0.0);
    EXPECT_EQ(*JetConvert::toBoolean(empty, ","), false);
    EXPECT_EQ(*JetConvert::toText(empty, ","), "");
    // Null is not Empty: where Empty reads as 0, Null is refused. toStored() differs, turning both
    // into a stored Null.
    EXPECT_EQ(JetConvert::toInteger(Variant::null(), ",").error().number, 94);
}

TEST(JetConvert, TextFormsUseTheDecimalSign) {
    struct Case {
        Variant in;
        const char* sign;
        const char* out;
    };
    // A double shows at most 15 significant digits, hence fifteen threes for a third. 0.1F gives
    // "0,1" without the extra digits it would have as a double, and 1e20 switches to an exponent.
    const Case cases[] = {
        {Variant(2.5), ",", "2,5"},    {Variant(2.5), ".", "2.5"},
        {Variant(0.1F), ",", "0,1"},   {Variant(1.0 / 3.0), ",", "0,333333333333333"},
        {Variant(1e20), ",", "1E+20"}, {Variant(std::int16_t{-3}), ",", "-3"},
        {Variant(0.0), ",", "0"},      {Variant(), ",", ""},
        {Variant(true), ",", "True"},  {Variant("O'Neil"), ",", "O'Neil"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JetConvert::textOf(c.in, c.sign), c.out);
    }
}

} // namespace
