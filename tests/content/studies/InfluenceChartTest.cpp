// The influence coefficient chart of result page 9: row 93 of G0, the axis fitting on the first draw, the
// curves per paired friction angle, the titles by VAR and BOA12, redraws and printing.
#include "StudyFixture.h"

#include "content/studies/InfluenceChartPicture.h"
#include "content/studies/LabelSpreading.h"
#include "drawing/RecordingCanvas.h"
#include "support/TextOverlap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

using study::num;
using study::StudyFixture;
using study::upTo;
using study::whole;

namespace {

constexpr std::size_t kChart = 2;

// Data set 7 varying alpha from AL in NAL steps of DEAL, with friction angles 20, 25, 30, against reference
// data set 8 whose first-angle coefficients are all 1 (KGA), 2 (KV) and 3 (KAC): the own KGA is the
// influence coefficient of the unit weight.
struct ChartFixture : StudyFixture {
    explicit ChartFixture(double AL = 0, double DEAL = 5, int NAL = 6, bool BONEU = true)
        : StudyFixture(2, BONEU) {
        run.exec("UPDATE E2 SET AL = ?, DEAL = ?, NAL = ? WHERE ID = 7", {num(AL), num(DEAL), whole(NAL)});
        dataSet(8, 20, 5, 2);
        run.exec("UPDATE E4 SET BID = 8 WHERE ID = 7");
        store(8, 2, upTo(0), [](int, int) { return 1.0; });
    }
    void factor(int BOA12) { run.exec("UPDATE A1 SET BOA12 = ? WHERE ID = 7", {whole(BOA12)}); }
    std::optional<double> g0(const std::string& column) {
        auto rows = run.rows("SELECT " + column + " FROM G0 WHERE ID = 7 AND IDOBJEKT = 93");
        if (rows.size() != 1 || rows[0][0].isNull()) {
            return std::nullopt;
        }
        return rows[0][0].asReal();
    }
    drawing::RecordingCanvas& chart() { return host.window("mdiSEITE9").picture(kChart); }
    drawing::clsGRAFIK& grafik(layout::PageForm& page) { return *page.picture(kChart).GRAFIK; }
    // The texts drawn in the chart, in order.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const auto& op : chart().ops()) {
            if (op.kind == "text" || op.kind == "rtext") {
                out.push_back(op.text);
            }
        }
        return out;
    }
    // The solid strokes neither horizontal nor vertical: the curves' segments (axes, ticks and grid are
    // straight, a label's pointer to its curve is dotted).
    std::vector<drawing::RecordingCanvas::Op> curveSegments() {
        std::vector<drawing::RecordingCanvas::Op> out;
        for (const auto& op : chart().ops("line")) {
            if (op.values[0] != op.values[2] && op.values[1] != op.values[3] &&
                op.style.find(" s0 ") != std::string::npos) {
                out.push_back(op);
            }
        }
        return out;
    }
    std::size_t slopedLines() { return curveSegments().size(); }
    // The curves: the friction angle labels (" = 25°") drawn at a curve's end.
    std::vector<std::string> curveLabels() {
        std::vector<std::string> out;
        for (const auto& op : chart().ops()) {
            if ((op.kind == "text" || op.kind == "rtext") && op.text.starts_with(" = ")) {
                out.push_back(op.text);
            }
        }
        return out;
    }
};

// Whether the segment from (x0, y0) to (x1, y1) passes through the box of a text run.
bool crosses(const TextRun& run, double x0, double y0, double x1, double y1) {
    // The segment's part between the box's left and right edges, then its heights there.
    const double from = std::max(run.left, std::min(x0, x1));
    const double to = std::min(run.right, std::max(x0, x1));
    if (from > to) {
        return false;
    }
    const auto at = [&](double x) { return x1 == x0 ? y0 : y0 + (y1 - y0) * (x - x0) / (x1 - x0); };
    return std::max(at(from), at(to)) > run.top && std::min(at(from), at(to)) < run.bottom;
}

// The grid lines (solid or dotted, horizontal or vertical) drawn through a text run's ink box before the
// text, and whether a box of the picture's background was drawn over each after it and before the text,
// covering the run: the text stands on a clear ground.
struct Ground {
    std::size_t crossing = 0;
    bool clear = true;
};
Ground groundOf(const drawing::RecordingCanvas& c, const TextRun& run) {
    Ground g;
    const auto& ops = c.ops();
    for (std::size_t i = 0; i < run.op && i < ops.size(); ++i) {
        const auto& v = ops[i].values;
        if (ops[i].kind != "line" || (v[0] != v[2] && v[1] != v[3]) ||
            !crosses(run, v[0], v[1], v[2], v[3])) {
            continue;
        }
        ++g.crossing;
        bool covered = false;
        for (std::size_t k = i + 1; k < run.op; ++k) {
            const auto& b = ops[k].values;
            covered = covered || (ops[k].kind == "fbox" && ops[k].style == c.backColor().hex() &&
                                  std::min(b[0], b[2]) <= run.left && std::max(b[0], b[2]) >= run.right &&
                                  std::min(b[1], b[3]) <= run.top && std::max(b[1], b[3]) >= run.bottom);
        }
        g.clear = g.clear && covered;
    }
    return g;
}

[[maybe_unused]] bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

} // namespace

TEST(InfluenceChart, FirstDrawWritesRow93AndFitsTheAxesToThePairs) {
    struct Case {
        const char* name;
        double AL, DEAL;
        int NAL;
        double lowest, highest; // the own KGA from the first to the last angle value
        bool paired;
        double XMIN, XMAX, YMAX;
        int xTicks, xGrid, yTicks, yGrid, yLabels;
        std::vector<std::string> xLabels;
    };
    const Case cases[] = {
        {"alpha 0 to 30", 0, 5, 6, 0.4, 0.95, true, 0, 30, 1, 12, 6, 40, 10, 5, {"0,0", "15,0", "30,0"}},
        {"angles -20 to 20",
         -20,
         10,
         4,
         0.4,
         0.95,
         true,
         -20,
         20,
         1,
         8,
         4,
         40,
         10,
         5,
         {"-20,0", "0,0", "20,0"}},
        {"up to 2.3", 0, 5, 6, 0.5, 2.3, true, 0, 30, 3, 12, 6, 30, 18, 6, {"0,0", "15,0", "30,0"}},
        {"above 10", 0, 5, 6, 1, 12, true, 0, 30, 10, 12, 6, 50, 10, 5, {"0,0", "15,0", "30,0"}},
        {"no pair", 0, 5, 6, 0.4, 0.95, false, 0, 5, 1, 10, 5, 40, 10, 5, {"0,0", "2,5", "5,0"}},
    };
    for (const auto& c : cases) {
        ChartFixture f(c.AL, c.DEAL, c.NAL);
        if (!c.paired) {
            // Own friction angles from 15: the reference's 20 never pairs.
            f.run.exec("UPDATE E3 SET PH = 15 WHERE ID = 7");
        }
        f.store(7, 2, upTo(c.NAL), [&](int, int j) { return c.lowest + (c.highest - c.lowest) * j / c.NAL; });
        auto* page = f.load("mdiSEITE9");
        ASSERT_TRUE(page);
        const std::map<std::string, double> expected = {
            {"OX", 1},   {"OY", 1},        {"RL", 11},       {"RR", 5},   {"RO", 10},      {"RU", 11},
            {"MYMX", 0}, {"XMIN", c.XMIN}, {"XMAX", c.XMAX}, {"YMIN", 0}, {"YMAX", c.YMAX}};
        for (const auto& [column, value] : expected) {
            EXPECT_EQ(f.g0(column), value) << c.name << " " << column;
        }
        // The scales found for the 74 x 104 mm plot area are stored.
        EXPECT_NEAR(*f.g0("MX"), (c.XMAX - c.XMIN) / 74, 1e-6) << c.name;
        EXPECT_NEAR(*f.g0("MY"), c.YMAX / 104, 1e-6) << c.name;
        const auto& g = f.grafik(*page);
        EXPECT_EQ(g.xFit().intervals, c.xTicks) << c.name;
        EXPECT_EQ(g.xFit().gridCount, c.xGrid) << c.name;
        EXPECT_EQ(g.xFit().labelCount, 2) << c.name;
        EXPECT_EQ(g.yFit().intervals, c.yTicks) << c.name;
        EXPECT_EQ(g.yFit().gridCount, c.yGrid) << c.name;
        EXPECT_EQ(g.yFit().labelCount, c.yLabels) << c.name;
        std::vector<std::string> xLabels;
        for (const auto& op : f.chart().ops("text")) {
            if (op.values[1] == 116) { // below the x axis at 114 mm
                xLabels.push_back(op.text);
            }
        }
        EXPECT_EQ(xLabels, c.xLabels) << c.name;
        // Three curves; the clipped ones' labels lie beyond the picture and are left out.
        EXPECT_EQ(f.slopedLines() > 0, c.paired) << c.name;
        EXPECT_EQ(f.curveLabels().size(), c.paired && c.YMAX < 10 ? 3u : 0u) << c.name;
        // Every stroke stays inside the picture's plot area (the curves clipped at it).
        for (const auto& op : f.chart().ops("line")) {
            EXPECT_GE(std::min(op.values[1], op.values[3]), 10) << c.name << " " << op.str();
        }
        EXPECT_TRUE(f.run.dialogs.shown().empty()) << c.name;
    }
}

TEST(InfluenceChart, CurvesOnlyForPairsWithSeveralAngleValuesAndAPositiveReference) {
    ChartFixture f(0, 5, 6);
    // Friction angle 25 stored a single angle value; the reference's KV of friction angle 30 is 0.
    f.store(7, 2, [](int i) { return i == 1 ? 0 : 6; });
    f.run.exec("UPDATE A10 SET KV = 0 WHERE ID = 8 AND I1 = 2");
    for (const int BOA12 : {0, 1}) {
        f.factor(BOA12);
        auto* page = f.load("mdiSEITE9");
        ASSERT_TRUE(page);
        page->BILD(kChart, 0, 0, 0);
        const std::vector<std::string> expected =
            BOA12 == 0 ? std::vector<std::string>{" = 20°", " = 30°"} : std::vector<std::string>{" = 20°"};
        EXPECT_EQ(f.curveLabels(), expected) << BOA12;
        // Six rising segments per curve, none for the single value of 25.
        EXPECT_EQ(f.slopedLines(), 6 * expected.size()) << BOA12;
    }
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(InfluenceChart, TitlesByFactorAndVariedAngle) {
    struct Case {
        int VAR;
        int BOA12;
        const char* title;
        std::optional<std::string> xTitle;
        const char* yTitle;
        std::size_t curves;
    };
    const Case cases[] = {
        {0, 0, "Einflußfaktor: Wichte |γ|", "{g,1}a [°]", "t{gt,1}g [-]", 3},
        {0, 2, "Einflußfaktor: Kohäsion c|", "{g,1}a [°]", "t{t,1}c [-]", 3},
        {1, 1, "Einflußfaktor: Überlagerungsdruck q|", "{g,1}b [°]", "g{t,1}q [-]", 3},
        {2, 2, "Einflußfaktor: Kohäsion c|", "{g,1}d'{t,1}s [°]", "i{t,1}c [-]", 3},
        {3, 2, "Einflußfaktor: Kohäsion c|", std::nullopt, "{t,1}c [-]", 3},
        // A factor stored by other means than the dialog: the title alone and no curve.
        {0, 5, "Einflußfaktor: |", "{g,1}a [°]", "t [-]", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(content::studies::InfluenceChartPicture::xTitle(static_cast<std::int16_t>(c.VAR)),
                  c.xTitle);
        EXPECT_EQ(content::studies::InfluenceChartPicture::yTitle(static_cast<std::int16_t>(c.VAR),
                                                                  static_cast<std::int16_t>(c.BOA12)),
                  c.yTitle);

        ChartFixture f(0, 15, 2);
        f.run.exec(
            "UPDATE E2 SET VAR = ?, BE = 0, DEBE = 15, NBE = 2, DE2R = 0, DEDE = 15, NDE = 2 WHERE ID = 7",
            {whole(c.VAR)});
        f.factor(c.BOA12);
        f.store(7, 2, upTo(2), [](int, int j) { return 0.5 + 0.1 * j; });
        auto* page = f.load("mdiSEITE9");
        ASSERT_TRUE(page);
        const auto& g = f.grafik(*page);
        EXPECT_EQ(g.ETEXTX(), c.xTitle.value_or("")) << c.VAR << "/" << c.BOA12;
        EXPECT_EQ(g.ETEXTY(), c.yTitle) << c.VAR << "/" << c.BOA12;
        // The title at 5.5 / 3 mm in Arial 9, its pieces joined.
        std::string title;
        for (const auto& op : f.chart().ops("text")) {
            if (op.style.starts_with("Arial 9.00")) {
                title += op.text + "|";
            }
        }
        EXPECT_EQ(title, c.title) << c.VAR << "/" << c.BOA12;
        EXPECT_EQ(f.curveLabels().size(), c.curves) << c.VAR << "/" << c.BOA12;
        EXPECT_TRUE(f.run.dialogs.shown().empty()) << c.VAR << "/" << c.BOA12;
    }
}

TEST(InfluenceChart, RedrawsKeepTheStoredRowAndPrintingPlacesTheChartOnTheSheet) {
    for (const char* redraw : {"DRUCKEN", "KONTEXT"}) {
        ChartFixture f(0, 15, 2);
        f.store(7, 2, upTo(2), [](int, int j) { return 0.5 + 0.1 * j; });
        auto* page = f.load("mdiSEITE9");
        ASSERT_TRUE(page);
        page->BONEU(false); // as the result chain leaves its pages
        // Settings as the dialog stores them: margins, ranges and zero scales.
        f.run.exec("UPDATE G0 SET RL = 20, XMIN = -10, XMAX = 50, YMAX = 4, MX = 0, MY = 0 WHERE ID = 7 AND "
                   "IDOBJEKT = 93");
        if (std::string(redraw) == "DRUCKEN") {
            page->DRUCKEN();
        } else {
            ASSERT_TRUE(page->KONTEXT(true, true, 0xFFFFFF, 0xFFFFFF));
        }
        const std::map<std::string, double> expected = {{"OX", 1},    {"RL", 20},  {"RR", 5},   {"XMIN", -10},
                                                        {"XMAX", 50}, {"YMIN", 0}, {"YMAX", 4}, {"MYMX", 0}};
        for (const auto& [column, value] : expected) {
            EXPECT_EQ(f.g0(column), value) << redraw << " " << column;
        }
        // The zero scales derived anew from the stored ranges and the plot area of the screen picture.
        EXPECT_NEAR(*f.g0("MX"), 60.0 / (90 - 20 - 5), 1e-6) << redraw;
        EXPECT_NEAR(*f.g0("MY"), 4.0 / (125 - 10 - 11), 1e-6) << redraw;
        EXPECT_EQ(f.curveLabels().size(), 3u) << redraw;
        EXPECT_TRUE(f.run.dialogs.shown().empty()) << redraw;
    }

    ChartFixture f(0, 15, 2);
    f.store(7, 2, upTo(2), [](int, int j) { return 0.5 + 0.1 * j; });
    auto* page = f.load("mdiSEITE9");
    ASSERT_TRUE(page);
    page->BILD(kChart, 1, -3, 5);
    const auto& g = f.grafik(*page);
    EXPECT_DOUBLE_EQ(g.EXDL(), 162);
    EXPECT_DOUBLE_EQ(g.EYDO(), 40);
    EXPECT_DOUBLE_EQ(g.ELX(), 90);
    EXPECT_DOUBLE_EQ(g.ELY(), 125);
}

TEST(InfluenceChart, AMissingRow93IsSetUpAsOnTheFirstDraw) {
    // Results shown before without the chart's row (BONEU already False): defaults and a fit, no box.
    ChartFixture f(0, 5, 6, false);
    f.store(7, 2, upTo(6), [](int, int j) { return 0.4 + 0.05 * j; });
    auto* page = f.load("mdiSEITE9");
    ASSERT_TRUE(page);
    EXPECT_EQ(f.g0("RO"), 10.0);
    EXPECT_EQ(f.g0("XMAX"), 30.0);
    EXPECT_EQ(f.g0("YMAX"), 1.0);
    EXPECT_GT(*f.g0("MX"), 0);
    EXPECT_EQ(f.curveLabels().size(), 3u);
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(InfluenceChart, LabelsOfCurvesThatMeetAreSetApartInsideThePlotOnScreenAndPaper) {
    // The three friction angles give the same curve: their labels would all sit at its end. The angle
    // rises (0 to 20) or falls (0 to -20): either way the labels stand at the curve's right end.
    for (const double DEAL : {5.0, -5.0}) {
        SCOPED_TRACE(DEAL);
        ChartFixture f(0, DEAL, 4);
        f.store(7, 2, upTo(4), [](int, int j) { return 0.5 + 0.05 * j; });
        auto* page = f.load("mdiSEITE9");
        ASSERT_TRUE(page);
        EXPECT_EQ(f.curveLabels(), (std::vector<std::string>{" = 20°", " = 25°", " = 30°"}));
        const auto screen = overlappingTextRuns(f.chart());
        EXPECT_TRUE(screen.empty()) << describe(screen);
        // Right of the y axis (11 mm from the picture's left edge), clear of the curves and on a clear
        // ground where grid lines run through them.
        std::size_t crossing = 0;
        for (const auto& run : textRuns(f.chart())) {
            if (run.text.starts_with(" = ")) {
                EXPECT_GT(run.left, 11.0) << run.text;
            }
            if (run.text.starts_with(" = ") || run.text == "φ") {
                crossing += groundOf(f.chart(), run).crossing;
                EXPECT_TRUE(groundOf(f.chart(), run).clear) << run.text << " stands on the grid";
                for (const auto& line : f.curveSegments()) {
                    const auto& v = line.values;
                    EXPECT_FALSE(crosses(run, v[0], v[1], v[2], v[3])) << run.text;
                }
            }
        }
        EXPECT_GT(crossing, 0u) << "the grid runs behind the labels";
        page->DRUCKEN();
        ASSERT_FALSE(f.host.printJobs.printed().empty());
        const auto paper = overlappingTextRuns(*f.host.printJobs.printed().back()->sheet);
        EXPECT_TRUE(paper.empty()) << describe(paper);
        EXPECT_TRUE(f.run.dialogs.shown().empty());
    }
}

TEST(InfluenceChart, AReferenceWithoutResultsIsNamedInsteadOfCurves) {
    const std::string note = "Bezugsdatensatz Bezug ist nicht berechnet.";
    ChartFixture f(0, 5, 6);
    f.run.exec("DELETE FROM A10 WHERE ID = 8");
    f.store(7, 2, upTo(6));
    ASSERT_TRUE(f.load("mdiSEITE9"));
    const auto texts = f.texts();
    EXPECT_TRUE(contains(texts, note));
    // On a clear ground: the grid through the middle of the plot does not strike through it.
    for (const auto& run : textRuns(f.chart())) {
        if (run.text == note) {
            const Ground ground = groundOf(f.chart(), run);
            EXPECT_GT(ground.crossing, 0u);
            EXPECT_TRUE(ground.clear);
        }
    }
    EXPECT_TRUE(f.curveLabels().empty());
    EXPECT_EQ(f.slopedLines(), 0u);
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(InfluenceChart, SpreadLabelsKeepTheirOrderAndTheirPlacesWhereTheyDoNotMeet) {
    struct Case {
        const char* name;
        std::vector<double> wanted;
        std::vector<double> placed;
    };
    // Labels 4 mm high in a column from 10 to 50 mm.
    const Case cases[] = {
        {"apart", {20, 40, 30}, {20, 40, 30}},
        {"meeting", {30, 30, 30}, {26, 30, 34}},
        {"meeting at the top", {10, 10}, {12, 16}},
        {"meeting at the bottom", {50, 49}, {48, 44}},
        {"a pair then one alone", {20, 21, 40}, {18.5, 22.5, 40}},
    };
    for (const auto& c : cases) {
        const auto placed = content::studies::spreadLabels(c.wanted, 4, 10, 50);
        ASSERT_EQ(placed.size(), c.placed.size()) << c.name;
        for (std::size_t k = 0; k < placed.size(); ++k) {
            EXPECT_NEAR(placed[k], c.placed[k], 1e-9) << c.name << " " << k;
        }
    }
}

// A curve runs over the angles its study computed: grid points skipped at either end shorten it (their
// coefficients are missing and their reason is stored), and a friction angle without any computed point
// draws no curve.
TEST(InfluenceChart, ACurveRunsOverTheAnglesItsStudyComputed) {
    ChartFixture f(0, 5, 4);
    f.store(7, 2, upTo(4), [](int i, int j) { return 0.5 + 0.1 * i + 0.05 * j * j; });
    f.run.exec("UPDATE A10 SET KGA = NULL, KV = NULL, KAC = NULL, GRUND = 'skipped' WHERE ID = 7 AND "
               "((I1 = 0 AND I2 = 4) OR (I1 = 1 AND I2 IN (0, 1)) OR I1 = 2)");
    ASSERT_TRUE(f.load("mdiSEITE9"));
    // Friction angle 20: four angles, three segments; 25: three angles, two; 30: none.
    EXPECT_EQ(f.slopedLines(), 5U);
    EXPECT_EQ(f.curveLabels().size(), 2U);
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}
