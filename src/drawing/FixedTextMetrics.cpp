#include "drawing/FixedTextMetrics.h"

#include "vb/Utf8.h"

#include <array>

namespace drawing {

namespace {

constexpr double kUnitsPerEm = 2048.0;
constexpr double kAscentPlusDescent = 1854.0 + 434.0;
constexpr double kMmPerPoint = 25.4 / 72.0;

// Code points 32..126.
constexpr std::array<short, 95> kRegular = {
    569,  569,  727,  1139, 1139, 1821, 1366, 391,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569,  569,  1196, 1196, 1196, 1139,
    2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569,  569,  569,  961,  1139,
    682,  1139, 1139, 1024, 1139, 1139, 569,  1139, 1139, 455,  455,  1024, 455,  1706, 1139, 1139,
    1139, 1139, 682,  1024, 569,  1139, 1024, 1479, 1024, 1024, 1024, 684,  532,  684,  1196};
constexpr std::array<short, 95> kBold = {
    569,  682,  971,  1139, 1139, 1821, 1479, 487,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 682,  682,  1196, 1196, 1196, 1251,
    1997, 1479, 1479, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1139, 1479, 1251, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 682,  569,  682,  1196, 1139,
    682,  1139, 1251, 1139, 1251, 1139, 682,  1251, 1251, 569,  569,  1139, 569,  1821, 1251, 1251,
    1251, 1251, 797,  1139, 682,  1251, 1139, 1593, 1139, 1139, 1024, 797,  573,  797,  1196};

struct Special {
    char32_t c;
    short regular;
    short bold;
};
// The characters outside ASCII that labels use most: degree, squared, cubed, micro and Greek letters.
constexpr std::array<Special, 13> kSpecial = {{{0xB0, 819, 819},
                                               {0xB2, 682, 682},
                                               {0xB3, 682, 682},
                                               {0xB5, 1180, 1180},
                                               {0x3B1, 1184, 1259},
                                               {0x3B2, 1178, 1250},
                                               {0x3C7, 1075, 1179},
                                               {0x3B4, 1140, 1242},
                                               {0x3C6, 1328, 1465},
                                               {0x3B3, 1024, 1139},
                                               {0x394, 1368, 1472},
                                               {0x3C3, 1264, 1401},
                                               {0x3C4, 809, 914}}};

} // namespace

int FixedTextMetrics::advance(char32_t c, bool bold) {
    if (c >= 32 && c <= 126) {
        return (bold ? kBold : kRegular)[c - 32];
    }
    for (const auto& s : kSpecial) {
        if (s.c == c) {
            return bold ? s.bold : s.regular;
        }
    }
    return 1139; // the width of a digit
}

double FixedTextMetrics::width(const Font& font, std::string_view text) {
    long units = 0;
    for (char32_t c : vb::toUtf32(text)) {
        units += advance(c, font.bold);
    }
    return static_cast<double>(units) / kUnitsPerEm * font.size * kMmPerPoint;
}

double FixedTextMetrics::height(const Font& font) {
    return kAscentPlusDescent / kUnitsPerEm * font.size * kMmPerPoint;
}

} // namespace drawing
