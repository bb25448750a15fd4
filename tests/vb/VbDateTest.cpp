/*
 * Checks which texts count as a date, a time or both under a pair of patterns, and which day and
 * second numbers they give. IsDate answers yes or no, while DateValue returns an optional
 * date-time that dayNumber and secondNumber turn into counts. The patterns are passed with each
 * call, so one table can mix German, US and ISO order.
 */
#include "vb/VbDate.h"

#include <gtest/gtest.h>

namespace {

TEST(VbDate, IsDateReadsTheUsersShortDateAndTimePatterns) {
    struct Case {
        const char* datePattern;
        const char* timePattern;
        const char* text;
        bool isDate;
    };
    // A pattern fixes the order and the separator of the fields, not their width: under dd.MM.yy
    // both 7.5.04 and 17.05.2004 pass, but a three-digit year does not. Seconds may follow even
    // when the time pattern has none. The day must exist in its year, so 29.02 passes for 2004 and
    // fails for 2003. Under h:mm AP, 13:30 is read without a marker but refused with PM.
    const Case cases[] = {
        // German patterns, as the platform gives them.
        {"dd.MM.yy", "HH:mm", "17.05.04", true},
        {"dd.MM.yy", "HH:mm", "17.05.2004", true},
        {"dd.MM.yy", "HH:mm", " 7.5.04 ", true},
        {"dd.MM.yy", "HH:mm", "14:30", true},
        {"dd.MM.yy", "HH:mm", "14:30:05", true},
        {"dd.MM.yy", "HH:mm", "17.05.2004 14:30", true},
        {"dd.MM.yy", "HH:mm", "29.02.2004", true},
        {"dd.MM.yy", "HH:mm", "29.02.2003", false},
        {"dd.MM.yy", "HH:mm", "31.04.04", false},
        {"dd.MM.yy", "HH:mm", "17.13.04", false},
        {"dd.MM.yy", "HH:mm", "17.05.204", false},
        {"dd.MM.yy", "HH:mm", "17/05/04", false},
        {"dd.MM.yy", "HH:mm", "17.05.", false},
        {"dd.MM.yy", "HH:mm", "24:00", false},
        {"dd.MM.yy", "HH:mm", "14:60", false},
        {"dd.MM.yy", "HH:mm", "14.30", false},
        {"dd.MM.yy", "HH:mm", "2,5", false},
        {"dd.MM.yy", "HH:mm", "abc", false},
        {"dd.MM.yy", "HH:mm", "", false},
        {"dd.MM.yy", "HH:mm", "17.05.04x", false},
        // US patterns: month first, 12-hour times with a marker.
        {"M/d/yy", "h:mm AP", "5/17/04", true},
        {"M/d/yy", "h:mm AP", "17/5/04", false},
        {"M/d/yy", "h:mm AP", "2:30 PM", true},
        {"M/d/yy", "h:mm AP", "2:30pm", true},
        {"M/d/yy", "h:mm AP", "13:30 PM", false},
        {"M/d/yy", "h:mm AP", "13:30", true},
        {"yyyy-MM-dd", "HH:mm:ss", "2004-05-17", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::IsDate(c.text, c.datePattern, c.timePattern), c.isDate)
            << '"' << c.text << "\" under " << c.datePattern << " / " << c.timePattern;
    }
}

} // namespace

namespace {

TEST(VbDate, DateValueGivesTheDayAndSecondNumbersOfTheText) {
    struct Case {
        const char* text;
        std::int64_t day;    // counted from 30 December 1899
        std::int64_t second; // counted from that day's start
    };
    // A time alone falls on day 0, and days before the origin count negative. 12:30:05 is 43200 +
    // 1800 + 5 = 45005 seconds. The LL suffix keeps the products in 64 bits, as 36525 * 86400 is
    // beyond the 32-bit range.
    const Case cases[] = {
        {"30.12.1899", 0, 0},
        {"31.12.99", 36525, 36525LL * 86400},
        {"01.01.00", 36526, 36526LL * 86400}, // a two-digit year below 30 is 20xx
        {"17.05.04 12:30:05", 38124, 38124LL * 86400 + 45005},
        {"12:30", 0, 45000},
        {"01.03.1600", -109511, -109511LL * 86400},
    };
    for (const auto& c : cases) {
        const auto value = vb::DateValue(c.text, "dd.MM.yy", "HH:mm");
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(vb::dayNumber(*value), c.day) << c.text;
        EXPECT_EQ(vb::secondNumber(*value), c.second) << c.text;
    }
    // A day that does not exist gives no value; it does not roll over into March.
    EXPECT_FALSE(vb::DateValue("31.02.04", "dd.MM.yy", "HH:mm").has_value());
    const auto pm = vb::DateValue("2:30 PM", "M/d/yy", "h:mm AP");
    ASSERT_TRUE(pm.has_value());
    EXPECT_EQ(pm->hour, 14);
}

} // namespace
