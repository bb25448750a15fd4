/*
 * Checks how numbers, texts and date-times are written by a picture, and how the minus before a
 * shown zero is dropped. The type of the value decides the path through Format: a number is
 * rounded to the places of the picture, a text is first read as a number of the run, and a
 * date-time fills the fields of the picture. withoutNegativeZero works on finished text, so it
 * comes after Format.
 */
#include "vb/VbFormat.h"
#include "vb/VbDateFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

struct FormatCase {
    double value;
    const char* picture;
    const char* text;
};

// A 0 in the picture forces a digit, a # shows one only where the value has it: 2.5 gives 2,50
// under #0.00# but 2,5 under #0.0###. The decimal sign stays even when no digit follows, as in
// "5,". Places before the sign never cut digits off, so 99999.5 under ####0 grows to 100000.
TEST(VbFormat, DigitPicturesInAGermanRun) {
    // With an exponent, rounding can carry into a new power of ten: 9.999e9 rounds to 10.00 and is
    // written 1,00E+10. E+ shows the sign of the exponent in both directions, E- only a minus.
    const FormatCase cases[] = {
        // Half away from zero, unlike CInt and Round.
        {2.5, "#0", "3"},
        {-2.5, "#0", "-3"},
        {0.4, "#0", "0"},
        {12345, "#0", "12345"},
        {99999.5, "####0", "100000"},
        {5, "00", "05"},
        {2.5, "0.000", "2,500"},
        {1.0005, "0.000", "1,001"},
        {0, "0.000", "0,000"},
        {-0.0004, "0.000", "-0,000"},
        {3.14159, "###0.00", "3,14"},
        {1234.565, "###0.00", "1234,57"},
        {0.005, "###0.00", "0,01"},
        {0.125, "##0.00", "0,13"},
        // The decimal value decides, not the binary fraction: 3.05 and 2.675 lie just below in binary.
        {-3.05, "####0.0", "-3,1"},
        {2.675, "0.00", "2,68"},
        {2.5, "#0.00#", "2,50"},
        {2.505, "#0.00#", "2,505"},
        {2.5054, "#0.00#", "2,505"},
        {2.5056, "#0.00#", "2,506"},
        {2.5, "#0.0###", "2,5"},
        {2.12345, "#0.0###", "2,1235"},
        {3, "#0.0###", "3,0"},
        {0.5, "#.0", ",5"},
        {0, "#.0", ",0"},
        {12.34, "#.0", "12,3"},
        {-0.25, "#.0", "-,3"},
        {5, "#.##", "5,"},
        {12.5, ".00", "12,50"},
        {2.25, "0.0 m", "2,3 m"},
        {5, "\"x = \"0", "x = 5"},
        {5, "\\#0", "#5"},
        {1e20, "0.0", "100000000000000000000,0"},
        {12345, "0.00E+00", "1,23E+04"},
        {0.000123, "0.00E+00", "1,23E-04"},
        {0, "0.00E+00", "0,00E+00"},
        {9.999e9, "0.00E+00", "1,00E+10"},
        {-5, "0.00E+00", "-5,00E+00"},
        {1234, "0.0E-0", "1,2E3"},
        {0.012, "0.0e-0", "1,2e-2"},
        {2.5, "", "2,5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::Format(c.value, c.picture, ','), c.text) << c.value << " with " << c.picture;
    }
}

TEST(VbFormat, DecimalSignAndValueTypes) {
    EXPECT_EQ(vb::Format(2.5, "0.000", '.'), "2.500");
    EXPECT_EQ(vb::Format(7, "#0.0", ','), "7,0");
    EXPECT_EQ(vb::Format(std::int16_t{-3}, "#0", ','), "-3");
    // A Single is taken with its 7 digits: 2.675f shows as 2.675 everywhere, so it rounds up; the same
    // binary value as a Double is 2.67499995… and rounds down.
    EXPECT_EQ(vb::Format(2.675F, "0.00", ','), "2,68");
    EXPECT_EQ(vb::Format(static_cast<double>(2.675F), "0.00", ','), "2,67");
    // An empty picture gives the shortest text, as CStr does.
    EXPECT_EQ(vb::Format(0.1F, "", ','), "0,1");
}

TEST(VbFormat, TextIsFormattedOnlyWhenItIsANumberOfTheRun) {
    EXPECT_EQ(vb::Format(std::string_view("2,5"), "#0.000", ','), "2,500");
    EXPECT_EQ(vb::Format(std::string_view(" 2,5 "), "#0", ','), "3");
    EXPECT_EQ(vb::Format(std::string_view("2.5"), "#0.000", '.'), "2.500");
    // Text that is no number under the comma comes back as typed. "2.5" is among it, though the
    // line above formats it in a run with a point.
    for (const char* unchanged : {"-", "", "2.5", "abc"}) {
        EXPECT_EQ(vb::Format(std::string_view(unchanged), "0.000", ','), unchanged);
    }
    // Without a picture even a valid number keeps its typed form, here with the trailing zero.
    EXPECT_EQ(vb::Format(std::string_view("2,50"), "", ','), "2,50");
}

TEST(VbFormat, DateAndTimePictures) {
    const vb::DateTime t{2024, 3, 7, 9, 5, 3};
    // The same mm means the month beside day or year and the minutes beside hours or seconds.
    // Month 3 and minute 5 differ, so a mix-up would show. A single letter drops the leading zero.
    const std::pair<const char*, const char*> cases[] = {
        {"hh:mm", "09:05"},     {"dd.mm.yyyy", "07.03.2024"}, {"d.m.yy", "7.3.24"},
        {"h:mm:ss", "9:05:03"}, {"mm:ss", "05:03"},           {"\"Uhr \"hh", "Uhr 09"},
    };
    for (const auto& [picture, text] : cases) {
        EXPECT_EQ(vb::Format(t, picture), text) << picture;
    }
}

} // namespace

namespace {

TEST(VbFormat, ANumberShownAsZeroLosesItsMinusOnThePages) {
    // The minus goes only when all digits before the exponent are zero: "-0,0E-05" loses it,
    // "-0,5E+00" keeps it. Point and comma are both accepted, and text that is no number, such as
    // "-" or "-x0", stays whole.
    const std::pair<const char*, const char*> cases[] = {
        {"-0,000", "0,000"},  {"-0", "0"},
        {"-,0", ",0"},        {"-0.0E+00", "0.0E+00"},
        {"-0,001", "-0,001"}, {"-1039,1377", "-1039,1377"},
        {"-", "-"},           {"", ""},
        {"0,000", "0,000"},   {"-0,0E-05", "0,0E-05"},
        {"-x0", "-x0"},       {"-0,5E+00", "-0,5E+00"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(vb::withoutNegativeZero(in), out) << in;
    }
    EXPECT_EQ(vb::withoutNegativeZero(vb::Format(-0.0004, "0.000", ',')), "0,000");
}

} // namespace
