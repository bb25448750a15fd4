// Shortening of the projects folder in status panel 1.
#include "runctx/PanelPath.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
    const char* path;
    char separator;
    const char* shown;
};

class PanelPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PanelPathTest, ShortensToTwentyCharactersAtASeparator) {
    const auto& c = GetParam();
    EXPECT_EQ(
        runctx::PanelPath::shorten(QString::fromUtf8(c.path), QChar::fromLatin1(c.separator)).toStdString(),
        c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PanelPathTest,
    ::testing::Values(
        // 32 characters: the leading folders go until the tail fits.
        PathCase{"C:\\Projekte\\Firma\\Abteilung\\2003", '\\', " ... \\Abteilung\\2003"},
        PathCase{"/home/projekte/Firma/Abteilung/2003", '/', " ... /Abteilung/2003"},
        // 20 characters stay as they are; 21 are shortened (the first cut drops one character).
        PathCase{"/home/ab/projekte/xy", '/', "/home/ab/projekte/xy"},
        PathCase{"/home/abc/projekte/xy", '/', " ... home/abc/projekte/xy"}, PathCase{"", '/', ""},
        // The other platform's separator is no cut point.
        PathCase{"/home/projekte/Firma/Abteilung/2003", '\\', " ... Firma/Abteilung/2003"},
        // A long last folder name leaves no cut point: the last 20 characters.
        PathCase{"/home/Projektverzeichnis_der_Abteilung", '/', " ... ichnis_der_Abteilung"},
        PathCase{"KeinTrennzeichenImLangenNamen", '/', " ... zeichenImLangenNamen"},
        // Characters, not bytes, are counted.
        PathCase{"/home/Öäü/Straßenbau/Brücke", '/', " ... /Straßenbau/Brücke"}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

} // namespace
