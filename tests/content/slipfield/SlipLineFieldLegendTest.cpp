// The legend of result page 1: the scales of row 11 for 10 mm, the colour key, row 12 and its placement.
#include "SlipLineFixture.h"

#include "drawing/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using slipline::num;
using slipline::SlipLineFixture;

// Every element switched on: the picture draws every kind of force arrow.
struct LegendFixture : SlipLineFixture {
    // The order of BONEU and DK is the reverse of the base class: LegendFixture(0, false) turns
    // off BONEU, while SlipLineFixture(0, false) sets DK. The switches are written here so that
    // they are in place before a test calls load().
    LegendFixture(int BVERF = 0, bool BONEU = true, bool DK = false) : SlipLineFixture(BVERF, DK, BONEU) {
        switches(1);
    }
    drawing::RecordingCanvas& legend() { return host.window("mdiSEITE1").picture(1); }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const auto& op : legend().ops("text")) {
            out.push_back(op.text);
        }
        return out;
    }
    // Reads one column at a time and leaves out those that are NULL, so the size of the map tells
    // how many columns hold a value. A missing row gives an empty map.
    std::map<std::string, double> row12() {
        static const char* kColumns[] = {"OX", "OY",   "RL",   "RR",   "RO",   "RU",  "MX",
                                         "MY", "XMAX", "YMAX", "MYMX", "XMIN", "YMIN"};
        std::map<std::string, double> out;
        for (const char* c : kColumns) {
            auto rows = run.rows(std::string("SELECT ") + c + " FROM G0 WHERE ID = 7 AND IDOBJEKT = 12");
            if (rows.size() == 1 && !rows[0][0].isNull()) {
                out[c] = rows[0][0].asReal();
            }
        }
        return out;
    }
};

// The 75 by 42 is the size in mm of the legend's box on the sheet. XMIN and YMIN are read by
// row12() but absent here, because they are expected to stay empty.
const std::map<std::string, double> kDefaults = {{"OX", 1},    {"OY", -1},   {"RL", 0},  {"RR", 0},
                                                 {"RO", 0},    {"RU", 0},    {"MX", 1},  {"MY", 1},
                                                 {"XMAX", 75}, {"YMAX", 42}, {"MYMX", 1}};

// Comparing the sizes first catches a column that was filled unexpectedly, which the loop over the
// expected columns would not notice.
void expectDefaults(const std::map<std::string, double>& row) {
    ASSERT_EQ(row.size(), kDefaults.size());
    for (const auto& [column, value] : kDefaults) {
        EXPECT_NEAR(row.at(column), value, 1e-6) << column;
    }
}

} // namespace

TEST(SlipLineFieldLegend, ShowsTheScalesOfRow11For10mmWithTheLocalesDecimalSign) {
    struct Case {
        const char* name;
        const char* MX;
        const char* MSP;
        const char* MK;
        std::vector<std::string> values;
    };
    // Lengths show 10 * MX, stresses 10 * MX * MSP and forces 10 * MX * MK. With 0.05, 400 and
    // 2000 that gives 0.50 m, 200 and 1000. An empty scale counts as 0. In the last case 10 * 1 *
    // 0.25 = 2.5 is shown as 3, so a half is rounded up.
    const Case cases[] = {
        {"stored scales", "0.05", "400", "2000", {"0,50 m", "200 kN/m²", "1000 kN/m"}},
        {"no scales", "NULL", "NULL", "NULL", {"0,00 m", "0 kN/m²", "0 kN/m"}},
        {"all digits, no separator", "1", "1234.5", "0.25", {"10,00 m", "12345 kN/m²", "3 kN/m"}},
    };
    for (const auto& c : cases) {
        LegendFixture f;
        auto& page = f.load();
        // The scales are changed after load(), whose first draw sets up row 11 itself. The legend
        // alone is then redrawn, and the exact comparison below also requires that the texts of
        // the first draw are gone.
        f.run.exec(std::string("UPDATE G0 SET MX = ") + c.MX + ", MSP = " + c.MSP + ", MK = " + c.MK +
                   " WHERE IDOBJEKT = 11");
        page.BILD(1, 0);
        const std::vector<std::string> expected = {"Maßstabsverhältnisse (für 10 mm Länge)",
                                                   "Längen",
                                                   c.values[0],
                                                   "Spannungen",
                                                   c.values[1],
                                                   "Kräfte",
                                                   c.values[2],
                                                   "Farbzuordnungen",
                                                   "Gewichte  G",
                                                   "Randkräfte  A",
                                                   "Kräfte in tangentialen Gleitfl.  T",
                                                   "Kräfte in radialen Gleitfl.  R"};
        EXPECT_EQ(f.texts(), expected) << c.name;
        EXPECT_TRUE(f.run.dialogs.shown().empty()) << c.name;
    }
}

TEST(SlipLineFieldLegend, TextsAndSampleLinesInMillimetresFromTheLegendsCorner) {
    LegendFixture f;
    f.load();
    const auto& ops = f.legend().ops();
    std::vector<drawing::RecordingCanvas::Op> texts;
    std::vector<drawing::RecordingCanvas::Op> lines;
    for (const auto& op : ops) {
        if (op.kind == "text") {
            EXPECT_TRUE(lines.empty()) << "sample lines come after all texts: " << op.str();
            texts.push_back(op);
        } else if (op.kind == "line") {
            lines.push_back(op);
        }
    }
    ASSERT_EQ(texts.size(), 12u);
    // The title hangs from y 1; every other text is centred on its row.
    EXPECT_NEAR(texts[0].values[1], 1, 0.01);
    // Text 0 is the title and text 7 the heading of the colour key; the loop below checks that no
    // other text carries this style mark.
    EXPECT_NE(texts[0].style.find(" b"), std::string::npos);
    EXPECT_NE(texts[7].style.find(" b"), std::string::npos);
    // Entry i - 1 belongs to text i, as the title has no entry. A scale's label and its value
    // share a row, hence the pairs 8, 12 and 16; 21 is the heading and 25 to 37 are the key rows.
    const double rows[] = {8, 8, 12, 12, 16, 16, 21, 25, 29, 33, 37};
    const double h = f.legend().textHeight("Längen");
    for (std::size_t i = 1; i < texts.size(); ++i) {
        // Texts 2, 4 and 6 are the scale values, in a column of their own at 58 mm; labels and
        // headings start at 3 mm.
        const bool value = i == 2 || i == 4 || i == 6;
        EXPECT_NEAR(texts[i].values[0], value ? 58 : 3, 0.01) << texts[i].str();
        EXPECT_NEAR(texts[i].values[1] + h / 2, rows[i - 1], 0.05) << texts[i].str();
        EXPECT_EQ(texts[i].style.find(" b") != std::string::npos, i == 7) << texts[i].str();
    }
    // Three scale rows and four key rows have a sample line. The heading's row at 21 has none, so
    // it is missing here.
    const std::pair<double, const char*> samples[] = {{8, "#773e24"},  {12, "#000000"}, {16, "#000000"},
                                                      {25, "#800080"}, {29, "#ff0000"}, {33, "#008000"},
                                                      {37, "#000000"}};
    ASSERT_EQ(lines.size(), std::size(samples));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& v = lines[i].values;
        EXPECT_NEAR(v[0], 45, 0.01) << lines[i].str();
        EXPECT_NEAR(v[2], 55, 0.01) << lines[i].str();
        EXPECT_NEAR(v[1], samples[i].first, 0.01) << lines[i].str();
        EXPECT_NEAR(v[3], samples[i].first, 0.01) << lines[i].str();
        EXPECT_TRUE(lines[i].style.starts_with(samples[i].second)) << lines[i].str();
    }
}

// The colour key lists the kinds of force arrow the picture drew, one row after the other: a discontinuity
// has no zone weights, a switched-off line group no arrows of its kind; nothing drawn, no key.
TEST(SlipLineFieldLegend, TheColourKeyListsOnlyWhatThePictureDrew) {
    struct Case {
        const char* name;
        bool DK;
        const char* off; // switches off
        std::vector<std::string> key;
    };
    // The last case needs DK as well as the four switches: BOA10 stays on, and without a
    // discontinuity the weights would still be drawn and keep the key alive.
    const Case cases[] = {
        {"discontinuity",
         true,
         "",
         {"Randkräfte  A", "Kräfte in tangentialen Gleitfl.  T", "Kräfte in radialen Gleitfl.  R"}},
        {"no tangential forces",
         false,
         "BOA7 = 0",
         {"Gewichte  G", "Randkräfte  A", "Kräfte in radialen Gleitfl.  R"}},
        {"no resultants", true, "BOA5 = 0, BOA6 = 0, BOA7 = 0, BOA8 = 0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LegendFixture f(0, true, c.DK);
        // An empty string leaves every switch on. The update has to come before load(), because
        // the key follows from what the picture draws there.
        if (*c.off != 0) {
            f.run.exec(std::string("UPDATE A1 SET ") + c.off);
        }
        f.load();
        const auto texts = f.texts();
        const auto heading = std::find(texts.begin(), texts.end(), "Farbzuordnungen");
        EXPECT_EQ(heading == texts.end(), c.key.empty());
        // Without the heading the range is empty; stepping past heading would then go beyond the
        // end of the vector.
        const std::vector<std::string> key(heading == texts.end() ? texts.end() : heading + 1, texts.end());
        EXPECT_EQ(key, c.key);
        // One sample line per scale row and per key row, the key's from y 25 down by 4 mm.
        const auto lines = f.legend().ops("line");
        // The three scale lines stay even when the key is left out, so the key's lines start at
        // index 3.
        ASSERT_EQ(lines.size(), 3 + c.key.size());
        for (std::size_t k = 0; k < c.key.size(); ++k) {
            EXPECT_NEAR(lines[3 + k].values[1], 25 + 4.0 * static_cast<double>(k), 0.01);
        }
    }
}

TEST(SlipLineFieldLegend, Row12GetsItsDefaultsOnTheFirstDrawOnly) {
    LegendFixture f;
    auto& page = f.load();
    expectDefaults(f.row12());
    // With BONEU off the next draw must take row 12 as stored; writing the defaults again would
    // bring back 75 and 0.
    page.BONEU(false);
    f.run.exec("UPDATE G0 SET XMAX = 80, RL = 2 WHERE IDOBJEKT = 12");
    page.BILD(1, 0);
    EXPECT_NEAR(f.row12().at("XMAX"), 80, 1e-6);
    EXPECT_NEAR(f.row12().at("RL"), 2, 1e-6);
}

TEST(SlipLineFieldLegend, AMissingRow12IsSetUpAsOnTheFirstDraw) {
    LegendFixture f(0, false);
    // Only row 11 is stored and BONEU is off, so it is the absence of row 12 alone that calls for
    // the defaults.
    f.storeRow11(1, 1);
    f.load();
    expectDefaults(f.row12());
    EXPECT_EQ(f.legend().ops("line").size(), 7u);
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(SlipLineFieldLegend, AParameterStudyClearsTheLegendAndDrawsNothing) {
    LegendFixture f(1);
    auto& page = f.load();
    // A line drawn by hand gives the call something to clear; on a canvas that was already empty
    // the checks below would prove nothing.
    f.legend().line(0, 0, 10, 10);
    page.BILD(1, 0);
    EXPECT_TRUE(f.legend().ops("line").empty());
    EXPECT_TRUE(f.legend().ops("text").empty());
    EXPECT_TRUE(f.row12().empty());
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(SlipLineFieldLegend, PrintedAtThePicturesPlaceShiftedByTheOffsets) {
    LegendFixture f;
    auto& page = f.load();
    page.BILD(1, 1, -3, 5);
    const auto& sheet = f.host.printerCanvas;
    const auto title = sheet.ops("text").at(0);
    EXPECT_EQ(title.text, "Maßstabsverhältnisse (für 10 mm Länge)");
    // The 176 and 122 already include the offsets -3 and 5. The added 3 and 1 are the title's own
    // place within the legend, the same as on the screen, as are 45, 55 and 8 for the first sample
    // line.
    EXPECT_NEAR(title.values[0], 176 + 3, 0.02);
    EXPECT_NEAR(title.values[1], 122 + 1, 0.02);
    const auto first = sheet.ops("line").at(0);
    EXPECT_NEAR(first.values[0], 176 + 45, 0.02);
    EXPECT_NEAR(first.values[1], 122 + 8, 0.02);
    EXPECT_NEAR(first.values[2], 176 + 55, 0.02);
}
