// The input drawing page: the input geometry picture, the scale and data box, the page's load.
#include "drawing/RecordedLines.h"
#include "layout/PageFixture.h"

#include "content/inputdrawing/InputDrawingPage.h"
#include "content/inputdrawing/InputGeometry.h"
#include "data/clsDATEN.h"
#include "drawing/RecordingCanvas.h"
#include "support/TextOverlap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using content::inputdrawing::InputGeometry;

namespace {

// The project of PageFixture with the input drawing page's content and the input of data set 7.
struct InputPageFixture : PageFixture {
    // BVERF goes straight to PageFixture and defaults to 0. The page content is set here, before a
    // test can call load(), because the first load draws the pictures.
    explicit InputPageFixture(int BVERF = 0) : PageFixture(BVERF) {
        pages.setContent("mdiESEITE1", std::make_shared<content::inputdrawing::InputDrawingPage>());
    }
    // The worked example: horizontal ground, vertical wall, one substructure of 10 points 1 m apart, 10
    // kN/m².
    InputPageFixture& workedExample() {
        // Writes to data set 7 alone, while several tests later run UPDATE E2 without a WHERE and
        // so change every row. Ground, load and angles go into E2, the points into E5. These are
        // the values workedInput() gives to compute() directly, so the numbers of both groups of
        // tests can be compared.
        run.exec("UPDATE E2 SET BE = 90, AL = 0, DE1R = 0, DE2R = 0, A1R = 10, B1R = 0 WHERE ID = 7");
        substructure(0, 10, 1);
        return *this;
    }
    // Adds one E5 row to data set 7: ANI points, DEL metres apart. Callers number KZ from 0
    // upwards, one value per substructure.
    void substructure(int KZ, int ANI, double DEL) {
        run.exec("INSERT INTO E5 (ID, KZ, ANI, DEL) VALUES (7, ?, ?, ?)",
                 {data::Value(static_cast<std::int64_t>(KZ)), data::Value(static_cast<std::int64_t>(ANI)),
                  data::Value(DEL)});
    }
    // Gives nullptr when the load fails. A function that returns a value can't use ASSERT_TRUE, so
    // the failure is only recorded here and tests that go on to use the page assert the pointer
    // themselves.
    layout::PageForm* load() {
        auto page = pages.load("mdiESEITE1");
        EXPECT_TRUE(page);
        return page ? *page : nullptr;
    }
    // The picture indices are the ones BILD takes as its first argument: 0 is the geometry, 1 the
    // box.
    drawing::RecordingCanvas& geometry() { return host.window("mdiESEITE1").picture(0); }
    drawing::RecordingCanvas& box() { return host.window("mdiESEITE1").picture(1); }
    // A number of a drawing-object row as the table object reads it (a missing value reads 0).
    float row(int IDOBJEKT, const std::string& column) {
        // Opens a new table object for each call, so a test sees what a drawing or an UPDATE has
        // written to G0 in the meantime.
        data::clsDATEN G0(run.context);
        G0.ETABELLE("G0");
        // Starts at -1 so that a read which leaves v untouched doesn't look like the 0 of a
        // missing value.
        float v = -1;
        G0.DTVS(column, v, data::Keys("IDOBJEKT", data::Variant(static_cast<std::int16_t>(IDOBJEKT))));
        return v;
    }
    // The texts of the box with their anchors' x (mm).
    std::vector<std::string> boxTexts() {
        // Puts x, to one decimal, before the text: a run "a" at 30 mm becomes "30.0 a". The y is
        // dropped, so the list tells columns apart but not lines.
        std::vector<std::string> out;
        for (const auto& op : box().ops("text")) {
            char x[16];
            std::snprintf(x, sizeof x, "%.1f ", op.values[0]);
            out.push_back(x + op.text);
        }
        return out;
    }
    // Looks for one whole run with its anchor, not for a part of it. A label and its value drawn
    // as two runs have to be asked for separately, as in "30.0 h" and "37.5 = 2,50 m".
    bool boxShows(const std::string& placedText) {
        const auto texts = boxTexts();
        return std::find(texts.begin(), texts.end(), placedText) != texts.end();
    }
};

// Compares whole strings, so an expected line must agree with the drawn one in every printed digit
// and in the order of its two ends.
bool has(const std::vector<std::string>& all, const std::string& one) {
    return std::find(all.begin(), all.end(), one) != all.end();
}

// A substructure is given as {points, spacing}, so {10, 1} means 10 points and 9 sections. Fields
// not set here keep the defaults of Input.
InputGeometry::Input workedInput() {
    InputGeometry::Input in;
    in.BE = 90;
    in.A1R = 10;
    in.substructures = {{10, 1}};
    return in;
}

} // namespace

TEST(InputGeometry, WorkedExampleOfAHorizontalGroundAndAVerticalWall) {
    const InputGeometry g = InputGeometry::compute(workedInput());
    ASSERT_EQ(g.x.size(), 10u);
    // Ten points 1 m apart span nine sections, hence 9 m for both the last x and L.
    EXPECT_NEAR(g.x.back(), 9, 1e-5);
    EXPECT_NEAR(g.z.back(), 0, 1e-5);
    EXPECT_NEAR(g.L, 9, 1e-5);
    EXPECT_FLOAT_EQ(g.p, 10);
    // The largest load is drawn a tenth of L long: 0.1 × 9 m / 10 kN/m² = 0.09 m per kN/m². D is
    // twice that ordinate, 0.2 × 9 = 1.8 m.
    EXPECT_NEAR(g.k, 0.09, 1e-7);
    EXPECT_NEAR(g.D, 1.8, 1e-6);
    EXPECT_TRUE(g.loaded());
    // z grows downwards, so a load standing on the ground has negative z: 10 × 0.09 = 0.9 m above
    // its point. With DE1R 0 the ordinates are upright and keep the x of their points.
    for (std::size_t i = 0; i < g.x.size(); ++i) {
        EXPECT_NEAR(g.loadX[i], g.x[i], 1e-5);
        EXPECT_NEAR(g.loadZ[i], -0.9, 1e-5);
    }
    ASSERT_EQ(g.labelX.size(), 1u);
    EXPECT_NEAR(g.labelX[0], 0, 1e-5);
    EXPECT_NEAR(g.labelZ[0], -0.9, 1e-5);
    EXPECT_NEAR(g.b2X[1], 0, 1e-6);
    // Boundary 2 is drawn half as long as boundary 1: 9 / 2 = 4.5 m, straight down for BE = 90.
    EXPECT_NEAR(g.b2Z[1], 4.5, 1e-6);
    // The wanted values run x, z of the start and then x, z of the end, while the lines keep their
    // x and z in two separate arrays.
    const auto near = [](InputGeometry::Line x, InputGeometry::Line z, std::array<double, 4> want) {
        EXPECT_NEAR(x[0], want[0], 1e-5);
        EXPECT_NEAR(z[0], want[1], 1e-5);
        EXPECT_NEAR(x[1], want[2], 1e-5);
        EXPECT_NEAR(z[1], want[3], 1e-5);
    };
    // Both lines are D = 1.8 m long and end on the middle of boundary 2, at 4.5 / 2 = 2.25 m. With
    // DE2R = 0 the stress line coincides with the normal.
    near(g.delta2X, g.delta2Z, {-1.8, 2.25, 0, 2.25});
    near(g.normal2X, g.normal2Z, {-1.8, 2.25, 0, 2.25});
    // The normal of boundary 1 comes down from 1.8 m above to the middle of the boundary, at 9 / 2
    // = 4.5 m.
    near(g.normal1X, g.normal1Z, {4.5, -1.8, 4.5, 0});
}

TEST(InputGeometry, SubstructuresShareTheirEndAndStartPoint) {
    InputGeometry::Input in = workedInput();
    // 5 points 1 m apart give 4 m and 3 points 2 m apart another 4 m, 8 m in all. The shared point
    // counts once: 5 + 3 - 1 = 7.
    in.substructures = {{5, 1}, {3, 2}};
    const InputGeometry g = InputGeometry::compute(in);
    // 4 + 2 sections, 7 points; the second substructure starts at point 4.
    ASSERT_EQ(g.x.size(), 7u);
    EXPECT_NEAR(g.x.back(), 8, 1e-5);
    ASSERT_EQ(g.labelX.size(), 2u);
    EXPECT_NEAR(g.labelX[1], g.x[4], 1e-5);
    // The label offset is a tenth of the whole boundary length, not of the length of its own
    // substructure.
    EXPECT_NEAR(g.labelZ[1], g.z[4] - 0.1 * g.L, 1e-5);
}

TEST(InputGeometry, TheLargestOrdinateIsATenthOfTheBoundaryLength) {
    struct Case {
        float A1R, B1R;
        std::size_t largest; // the point with the longest ordinate
    };
    // The load runs linearly along the boundary, so one of its ends has the largest: 10 + 2 × 9 =
    // 28 and 0 + 3 × 9 = 27 at point 9, but 10 at point 0 where it falls to 10 - 9 = 1.
    for (const Case c : {Case{10, 2, 9}, Case{10, -1, 0}, Case{0, 3, 9}}) {
        InputGeometry::Input in = workedInput();
        in.A1R = c.A1R;
        in.B1R = c.B1R;
        in.DE1R = 20;
        const InputGeometry g = InputGeometry::compute(in);
        // The factor turns degrees into radians. For 20° the cosine is about 0.940, which makes
        // the longest ordinate about 0.846 m and D about 1.691 m.
        const double cosD1 = std::cos(20 * 0.0174532924);
        std::vector<double> ordinates;
        for (std::size_t i = 0; i < g.x.size(); ++i) {
            // The load is inclined by DE1R here, so the length is taken from both differences and
            // not from z alone.
            ordinates.push_back(std::hypot(g.loadX[i] - g.x[i], g.loadZ[i] - g.z[i]));
        }
        const auto longest = std::max_element(ordinates.begin(), ordinates.end());
        EXPECT_EQ(static_cast<std::size_t>(longest - ordinates.begin()), c.largest) << c.B1R;
        EXPECT_NEAR(*longest, 0.1 * 9 * cosD1, 1e-5) << c.B1R;
        EXPECT_NEAR(g.D, 0.2 * 9 * cosD1, 1e-5);
    }
}

TEST(InputGeometry, ALoadFreeBoundaryHasNoLoadScale) {
    // With A1R = 0 the load is 0 throughout or falls from 0 to negative values. Neither has a
    // positive ordinate to scale by, and both count as load free.
    for (const float B1R : {0.0F, -2.0F}) {
        InputGeometry::Input in = workedInput();
        in.A1R = 0;
        in.B1R = B1R;
        const InputGeometry g = InputGeometry::compute(in);
        EXPECT_FALSE(g.loaded());
        EXPECT_EQ(g.k, 0);
        // The indicator and the label offset keep the lengths they have under any load.
        EXPECT_NEAR(g.D, 1.8, 1e-6);
        EXPECT_NEAR(g.labelZ[0], -0.9, 1e-5);
        // Dividing by a largest load of 0 would turn up here as an infinite or NaN coordinate.
        EXPECT_TRUE(std::isfinite(g.delta2X[0]));
    }
}

// The worked example fills its plot area (225 × 112 mm at 10/8 in the picture, 1.5 mm kept free all round):
// its height decides. Lines from -1.8 m (the delta-2 stress line) to 9.9 m (the x axis), and from -0.9 m (the
// load) to 9.9 m (the z axis) with a text height above and below: 0.1 m per mm leaves them 114.5 mm high,
// the next round scale 0.125 m per mm (10 mm are 1.25 m) 92.9 mm.
TEST(InputGeometryPicture, WorkedExampleOnTheRecordingCanvas) {
    InputPageFixture f;
    f.workedExample().load();
    EXPECT_FLOAT_EQ(f.row(110, "MX"), 0.125F);
    EXPECT_FLOAT_EQ(f.row(110, "MY"), 0.125F);
    // RL and RO are the left and top margins of the plot area in millimetres. The X and Z helpers
    // below add the same 10 and 8.
    EXPECT_FLOAT_EQ(f.row(110, "RL"), 10);
    EXPECT_FLOAT_EQ(f.row(110, "RO"), 8);
    // The load's label (3.25 mm above -0.9 m) and the delta-2 stress line stand 1.5 mm inside the area.
    EXPECT_NEAR(f.row(110, "XMIN"), -1.8 - 1.5 * 0.125, 1e-5);
    EXPECT_NEAR(f.row(110, "YMIN"), -0.9 - (3.25 + 1.5) * 0.125, 1e-3);
    // The window is the area's size times the scale: 225 × 0.125 = 28.125 m wide and 112 × 0.125 =
    // 14 m high. It covers the whole area, not just the drawn lines.
    EXPECT_NEAR(f.row(110, "XMAX"), f.row(110, "XMIN") + 225 * 0.125, 1e-4);
    EXPECT_NEAR(f.row(110, "YMAX"), f.row(110, "YMIN") + 112 * 0.125, 1e-4);
    const double xmin = f.row(110, "XMIN");
    const double zmin = f.row(110, "YMIN");
    // Turns metres into picture millimetres: margin plus distance from the window's edge over the
    // scale. The origin lands at 10 + 1.9875 / 0.125 = 25.9 and 8 + 1.49375 / 0.125 = 19.95.
    const auto X = [xmin](double x) { return 10 + (x - xmin) / 0.125; };
    const auto Z = [zmin](double z) { return 8 + (z - zmin) / 0.125; };

    const auto all = lines(f.geometry());
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(has(all, line(X(i), Z(0), X(i + 1), Z(0)))) << "boundary 1, section " << i;
        EXPECT_TRUE(has(all, line(X(i), Z(-0.9), X(i + 1), Z(-0.9)))) << "load diagram, section " << i;
    }
    // One arrow per point, so ten arrows against nine sections above. Each runs from the load
    // diagram down to the boundary, and its head sits on the boundary.
    for (int i = 0; i <= 9; ++i) {
        EXPECT_TRUE(has(all, line(X(i), Z(-0.9), X(i), Z(0)))) << "arrow " << i;
        // Head strokes are given in picture millimetres and don't scale with the geometry: 2.41
        // back and 0.65 aside is a stroke of about 2.5 mm at 15° to the shaft.
        EXPECT_TRUE(has(all, line(X(i) - 0.65, Z(0) - 2.41, X(i), Z(0)))) << "arrow head " << i;
    }
    EXPECT_TRUE(has(all, line(X(0), Z(0), X(0), Z(4.5)))) << "boundary 2";
    EXPECT_TRUE(has(all, line(X(-1.8), Z(2.25), X(0), Z(2.25)))) << "delta-2 stress line";
    EXPECT_TRUE(has(all, line(X(0) - 2.41, Z(2.25) - 0.65, X(0), Z(2.25)))) << "its head at M2";
    // Both axes reach 9.9 m, the 9 m of boundary 1 and a tenth more.
    EXPECT_TRUE(has(all, line(X(0), Z(0), X(9.9), Z(0)))) << "x axis";
    EXPECT_TRUE(has(all, line(X(0), Z(0), X(0), Z(9.9)))) << "z axis";
    EXPECT_TRUE(has(all, line(X(9.9) - 2.41, Z(0) - 0.65, X(9.9), Z(0)))) << "x axis head";

    const auto text = [](double x, double y, const std::string& t) {
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, "text %.2f %.2f \"%s\" | Arial 8.25 #000000", x, y, t.c_str());
        return std::string(buffer);
    };
    std::vector<std::string> texts;
    for (const auto& op : f.geometry().ops("text")) {
        texts.push_back(op.str());
    }
    // Compares the complete list, so an additional text or a changed drawing order fails as well
    // as a wrong position.
    EXPECT_EQ(texts, (std::vector<std::string>{R"(text 11.00 0.50 "Eingabegrafik" | Arial 8.25 b #000000)",
                                               // Anchored at its lower left corner, 3.25 mm high.
                                               text(X(0), Z(-0.9) - 3.25, " 1.Str."),
                                               text(X(9.9) + 2, Z(0) - 3.25, "x [m]"),
                                               text(X(0) + 2, Z(9.9), "z [m]")}));
    // Pens: 0.6 mm for the delta-2 stress line, 0.2 mm from the boundary-2 normal on.
    const auto ops = f.geometry().ops("line");
    EXPECT_EQ(ops.front().style, "#000000 s0 1px");
    EXPECT_EQ(
        std::count_if(ops.begin(), ops.end(), [](const auto& op) { return op.style == "#000000 s0 2px"; }),
        4);
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

// However large or small the geometry, the sketch fills its area: its lines take at least two thirds of the
// plot area's width or height (round scales step by at most a third), and nothing enters the scale and data
// box (at 164/74 in the picture, 3 mm around it) or leaves the plot area.
TEST(InputGeometryPicture, TheSketchFillsItsAreaClearOfTheBoxAtAnySize) {
    struct Case {
        const char* what;
        double BE, AL, A1R, B1R, DE1R;
        std::vector<std::pair<int, double>> substructures; // ANI, DEL
    };
    const std::vector<Case> cases = {
        {"a small wall", 90, 0, 10, 0, 0, {{5, 0.1}}},
        {"the worked example", 90, 0, 10, 0, 0, {{10, 1}}},
        {"a long falling ground", 60, 0, 10, 2, 10, {{30, 3}}},
        {"a rising ground", 110, 10, 20, 0, 0, {{9, 0.5}, {9, 1}}},
        {"a footing", 90, -90, 19, 0, 0, {{21, 0.4}}},
        {"a wall leaning into the soil", 90, 30, 5, 0, 0, {{12, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputPageFixture f;
        f.run.exec("UPDATE E2 SET BE = ?, AL = ?, A1R = ?, B1R = ?, DE1R = ?, DE2R = 0 WHERE ID = 7",
                   {data::Value(c.BE), data::Value(c.AL), data::Value(c.A1R), data::Value(c.B1R),
                    data::Value(c.DE1R)});
        // The index becomes KZ, so the substructures follow each other in the order of the table.
        for (std::size_t k = 0; k < c.substructures.size(); ++k) {
            f.substructure(static_cast<int>(k), c.substructures[k].first, c.substructures[k].second);
        }
        f.load();
        EXPECT_TRUE(f.run.dialogs.shown().empty());
        // The bounds start inverted. If no line is drawn, width and height stay hugely negative
        // and the size check below fails instead of passing on nothing.
        double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
        for (const auto& op : f.geometry().ops("line")) {
            const auto& v = op.values;
            left = std::min({left, v[0], v[2]});
            right = std::max({right, v[0], v[2]});
            top = std::min({top, v[1], v[3]});
            bottom = std::max({bottom, v[1], v[3]});
            // A line's values are x1, y1, x2, y2, so 0 and 2 pick the x of either end and i + 1
            // its y.
            for (const std::size_t i : {0u, 2u}) {
                // Only the box's left and top edges need testing: it is 75 × 50 mm and so reaches
                // 239/124, past the plot area's right and lower edges at 235/120.
                const bool inBox = v[i] > 164 - 3 && v[i + 1] > 74 - 3;
                EXPECT_FALSE(inBox) << op.str();
                EXPECT_TRUE(v[i] >= 10 - 0.01 && v[i] <= 235.01 && v[i + 1] >= 8 - 0.01 && v[i + 1] <= 120.01)
                    << op.str();
            }
        }
        // One direction is enough, as the scale is common to both and the tighter one decides. A
        // drawing that just misses 1.5 falls to 2 and keeps three quarters of its size; the fixed
        // text heights and margins take some more.
        EXPECT_TRUE(right - left >= 2.0 / 3 * 225 || bottom - top >= 2.0 / 3 * 112)
            << right - left << " × " << bottom - top << " mm";
        // 10 mm are a round length: 1, 1.25, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power of ten.
        const double tenMillimetres = 10 * f.row(110, "MX");
        // Scales the length to between 1 and 10. The 1e-9 lifts a logarithm that rounding left
        // just below a whole number; without it a length of 1 could be read as 10 times a tenth,
        // and 10 is not in the list.
        const double mantissa =
            tenMillimetres / std::pow(10.0, std::floor(std::log10(tenMillimetres) + 1e-9));
        const double rounds[] = {1, 1.25, 1.5, 2, 2.5, 3, 4, 5, 6, 8};
        EXPECT_TRUE(std::any_of(std::begin(rounds), std::end(rounds), [&](double r) {
            return std::abs(mantissa - r) < 1e-4;
        })) << tenMillimetres;
    }
}

TEST(InputGeometryPicture, SameDrawingForEveryMethodAndProblemType) {
    std::vector<std::string> first;
    // Neither BVERF nor PTYP may influence the geometry picture. Inclined ground, wall and loads
    // are used so that a difference in any of them would show in the dump.
    for (const auto& [BVERF, PTYP] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 3}, std::pair{0, 3}}) {
        InputPageFixture f(BVERF);
        f.run.exec("UPDATE E2 SET PTYP = ?", {data::Value(static_cast<std::int64_t>(PTYP))});
        f.run.exec("UPDATE E2 SET BE = 80, AL = 10, DE1R = 15, DE2R = 10, A1R = 5, B1R = 2 WHERE ID = 7");
        f.substructure(0, 5, 1);
        f.substructure(1, 3, 2);
        f.load();
        const std::string dump = f.geometry().dump();
        // The first case supplies the reference for the ones after it.
        if (first.empty()) {
            first.push_back(dump);
        }
        EXPECT_EQ(dump, first.front()) << BVERF << " " << PTYP;
    }
}

TEST(InputGeometryPicture, ALoadFreeDataSetDrawsWithoutLoadAndWithoutABox) {
    InputPageFixture f;
    f.workedExample();
    // Has to come before load(): a page already loaded doesn't draw again when its input changes.
    f.run.exec("UPDATE E2 SET A1R = 0, B1R = 0");
    f.load();
    EXPECT_TRUE(f.run.dialogs.shown().empty());
    const auto all = lines(f.geometry());
    // The scale is read back from row 110, since without a load the extent to be fitted differs
    // from that of the worked example.
    const double scale = f.row(110, "MX");
    const double xmin = f.row(110, "XMIN");
    const double zmin = f.row(110, "YMIN");
    const auto X = [&](double x) { return 10 + (x - xmin) / scale; };
    const auto Z = [&](double z) { return 8 + (z - zmin) / scale; };
    EXPECT_TRUE(has(all, line(X(0), Z(0), X(1), Z(0)))) << "boundary 1";
    EXPECT_TRUE(has(all, line(X(0), Z(0), X(0), Z(4.5)))) << "boundary 2";
    EXPECT_TRUE(has(all, line(X(0), Z(0), X(9.9), Z(0)))) << "x axis";
    EXPECT_TRUE(has(all, line(X(-1.8), Z(2.25), X(0), Z(2.25)))) << "delta-2 stress line";
    // The leading blank keeps the search to whole coordinates: " 12.75" is not found in "112.75".
    char above[16];
    std::snprintf(above, sizeof above, " %.2f", Z(-0.9));
    for (const auto& l : all) {
        EXPECT_EQ(l.find(above), std::string::npos) << "no load arrow or diagram: " << l;
    }
    EXPECT_EQ(f.geometry().ops("text").size(), 4u) << "title, label and axis labels";
    // The stress line says there is no stress scale and draws no bar; the length line keeps its bar.
    EXPECT_TRUE(f.boxShows("3.0 Spannungen"));
    EXPECT_TRUE(f.boxShows("58.0 –"));
    for (const auto& t : f.boxTexts()) {
        if (t.starts_with("58.0 ")) {
            EXPECT_EQ(t.find("kN"), std::string::npos) << "no stress number: " << t;
        }
    }
    // The length bar at y = 8 remains and the stress bar at y = 12 is missing. Compare the two
    // bars of the worked example below.
    EXPECT_EQ(f.box().geometry("line"), (std::vector<std::string>{"line 45.00 8.00 55.00 8.00"}));
}

TEST(InputScaleBox, ScalesOfTheWorkedExample) {
    InputPageFixture f;
    f.workedExample().load();
    // 10 mm are 10 × 0.125 m; a stress s is drawn s × k / MX mm long, so 10 mm stand for 10 × 0.125 / 0.09.
    EXPECT_TRUE(f.boxShows("58.0 1,25 m"));
    EXPECT_TRUE(f.boxShows("58.0 13,89 kN/m²"));
    EXPECT_EQ(f.boxTexts().front(), "3.0 Maßstabsverhältnisse (für 10 mm Länge)");
    // An empty E3 row shows as 0.
    EXPECT_TRUE(f.boxShows("6.5 = 0,00 kN/m²"));
    // Both bars are 10 mm long, 45 to 55, the length the title names. The numbers at 58 mm say
    // what that length stands for.
    EXPECT_EQ(f.box().geometry("line"),
              (std::vector<std::string>{"line 45.00 8.00 55.00 8.00", "line 45.00 12.00 55.00 12.00"}));
    const auto bars = f.box().ops("line");
    EXPECT_EQ(bars[0].style, "#000000 s0 1px");
}

TEST(InputScaleBox, ValueListRangesAndColumns) {
    struct Case {
        int BVERF;
        const char* set; // E2 columns
        std::vector<std::string> shown;
        std::vector<std::string> notShown;
    };
    // For BVERF 1 and 2, VAR chooses the angle that gets a range: 0 AL, 1 BE, 2 DE2R. The upper
    // end is start + count × step, so 10 + 4 × 5 = 30,0° and 20 + 2 × 2.5 = 25,0°. BVERF 0 ignores
    // the same settings. A step label takes the column at 30 mm and pushes "a" to 44 mm. PTYP 1
    // and 2 show h, 3 shows B, and 7 neither.
    const std::vector<Case> cases = {
        {0,
         "VAR = 0, AL = 10, NAL = 4, DEAL = 5",
         {"30.0 a", "37.5 = 0,00 kN/m²", "6.5 = 10,0°"},
         {"17.0 bis 30,0°"}},
        {1,
         "VAR = 0, AL = 10, NAL = 4, DEAL = 5",
         {"6.5 = 10,0°", "17.0 bis 30,0°", "30.0 Δα", "44.0 a", "51.0 = 0,00 kN/m²"},
         // NPH 0 (an empty E3 row) runs phi alone: no range.
         {"30.0 a", "17.0 bis 0,0°", "30.0 Δφ = 0°"}},
        // A reference data set varying nothing (NDE 0): its delta 2 stands alone.
        {1, "VAR = 2, DE2R = 0, NDE = 0, DEDE = 5", {"37.5 = 0,0°"}, {"48.5 bis 0,0°", "61.5 Δδ = 5°"}},
        {1, "VAR = 1, BE = 20, NBE = 2, DEBE = 2.5", {"17.0 bis 25,0°", "30.0 Δβ", "44.0 a"}, {}},
        {2,
         "VAR = 2, DE2R = 10, NDE = 2, DEDE = 5",
         {"48.5 bis 20,0°", "61.5 Δδ", "30.0 a", "37.5 = 10,0°"},
         {"44.0 a"}},
        {0, "PTYP = 3, HB = 2.5", {"30.0 B", "37.5 = 2,50 m", "3.0 Beiwerte für"}, {"30.0 h"}},
        {0, "PTYP = 1, HB = 2.125", {"30.0 h", "37.5 = 2,125 m"}, {"30.0 B"}},
        {0, "PTYP = 2", {"30.0 h"}, {"30.0 B"}},
        {0, "PTYP = 7, HB = 1", {"3.0 Beiwerte für", "37.5 = 1,00 m"}, {"30.0 h", "30.0 B"}},
    };
    for (const Case& c : cases) {
        InputPageFixture f(c.BVERF);
        f.workedExample();
        // Applied on top of the worked example, so columns a case doesn't name keep those values.
        // BE, for one, stays 90 unless the case sets it.
        f.run.exec(std::string("UPDATE E2 SET ") + c.set);
        f.load();
        for (const auto& t : c.shown) {
            EXPECT_TRUE(f.boxShows(t)) << c.set << ": " << t;
        }
        for (const auto& t : c.notShown) {
            EXPECT_FALSE(f.boxShows(t)) << c.set << ": " << t;
        }
        // BVERF 0 has no ranges at all, so the word is searched for in every run and not just at
        // the expected anchors.
        if (c.BVERF == 0) {
            for (const auto& t : f.boxTexts()) {
                EXPECT_EQ(t.find("bis"), std::string::npos) << c.set;
            }
        }
    }
}

TEST(InputScaleBox, TheStepTextEndsInTheStepAndTheLengthFollowsTheDrawing) {
    InputPageFixture f(1);
    f.workedExample();
    f.run.exec("UPDATE E2 SET VAR = 0, AL = 10, NAL = 4, DEAL = 5");
    layout::PageForm* page = f.load();
    ASSERT_NE(page, nullptr);
    bool step = false;
    for (const auto& op : f.box().ops("text")) {
        // The step's value follows its label in a run of its own, so its anchor is only bounded,
        // between the columns at 30 and 44 mm.
        step = step || (op.values[0] > 30 && op.values[0] < 44 && op.text.ends_with("5°"));
    }
    EXPECT_TRUE(step);
    // The box alone, after the length scale of row 110 changed.
    f.run.exec("UPDATE G0 SET MX = 0.05 WHERE IDOBJEKT = 110");
    // The second argument 0 draws to the screen picture, 1 to the printer. BILD draws afresh where
    // a second load would not, and takes the scale from row 110 again: 10 × 0.05 = 0,50 m.
    page->BILD(1, 0);
    EXPECT_TRUE(f.boxShows("58.0 0,50 m"));
}

TEST(InputScaleBox, RowOneTwentyIsAMillimetreMapping) {
    InputPageFixture f;
    f.workedExample().load();
    // One unit is one millimetre, with no margins and the origin at 0. That is why the box's
    // recorded coordinates can be read directly as millimetres inside its 75 × 50 mm.
    for (const auto& [column, value] : std::vector<std::pair<std::string, float>>{{"OX", 1},
                                                                                  {"OY", -1},
                                                                                  {"RL", 0},
                                                                                  {"RR", 0},
                                                                                  {"RO", 0},
                                                                                  {"RU", 0},
                                                                                  {"MX", 1},
                                                                                  {"MY", 1},
                                                                                  {"XMIN", 0},
                                                                                  {"YMIN", 0},
                                                                                  {"XMAX", 75},
                                                                                  {"YMAX", 50},
                                                                                  {"MYMX", 1}}) {
        EXPECT_FLOAT_EQ(f.row(120, column), value) << column;
    }
}

// A net the calculation lengthened: boundary 1 is drawn as computed, and the box says so below the values,
// which move up clear of the line, in one run: its Δ on the line, not raised as the box's Greek labels.
TEST(InputScaleBox, ALengthenedNetDrawsBoundaryOneAsComputedAndSaysSo) {
    InputPageFixture f;
    // Replaces the content set by the fixture, keeping a pointer to it so that geometry() can be
    // read after the load.
    auto content = std::make_shared<content::inputdrawing::InputDrawingPage>();
    f.pages.setContent("mdiESEITE1", content);
    f.workedExample();
    // A5 holds the computed spacing, while E5 still has the entered 1 m. Nine sections of 1.5 m
    // give the 13.5 m expected below.
    f.run.exec("UPDATE A5 SET DELB = 1.5");
    f.load();
    EXPECT_FLOAT_EQ(content->geometry().L, 13.5F);
    EXPECT_FLOAT_EQ(content->geometry().x.back(), 13.5F);
    const auto texts = f.boxTexts();
    EXPECT_TRUE(has(texts, "3.0 Netz verlängert: Δl = 1,500 m (eingegeben 1,000 m)"))
        << "the line below the values";
    EXPECT_TRUE(has(texts, "3.0 Beiwerte für"));
    // The longer boundary no longer fits at 0.125 m per mm, so the worked example's 1,25 m must be
    // gone.
    EXPECT_FALSE(f.boxShows("58.0 1,25 m")) << "the length scale of the longer boundary";
    const auto overlaps = overlappingTextRuns(f.box());
    EXPECT_TRUE(overlaps.empty()) << describe(overlaps);
    // Every text inside the box.
    for (const auto& op : f.box().ops("text")) {
        // 50 mm is the height of the box, the YMAX of row 120.
        EXPECT_LE(op.values[1], 50.0) << op.text;
    }
    std::string line;
    for (const auto& op : f.box().ops("text")) {
        // Collects from the run starting with "Netz" to the end of the recording. The comparison
        // therefore also requires that no text is drawn after this note.
        if (!line.empty() || op.text.starts_with("Netz")) {
            line += op.text;
        }
    }
    EXPECT_EQ(line, "Netz verlängert: Δl = 1,500 m (eingegeben 1,000 m)");
}

TEST(InputDrawingPageContent, LoadsUncalculatedDataSetsAndKeepsItsDrawingOnASecondLoad) {
    struct Case {
        int BVERF;
        const char* sheet;
    };
    for (const Case c : {Case{0, "Seite 1/8"}, Case{1, "Seite 1/9"}, Case{2, "Seite 1/10"}}) {
        InputPageFixture f(c.BVERF);
        // Without A1 and A5 there are no computed results, and the page has to draw from the input
        // alone.
        f.run.exec("DELETE FROM A1");
        f.run.exec("DELETE FROM A5");
        f.workedExample().load();
        EXPECT_EQ(f.host.progressSink.values, (std::vector<float>{5, 10, 85}));
        EXPECT_TRUE(f.shows("mdiESEITE1", c.sheet)) << c.BVERF;
        EXPECT_FALSE(f.geometry().ops("line").empty());
        EXPECT_FALSE(f.box().ops("text").empty());

        const std::string drawn = f.geometry().dump();
        // These values would change both the load and the wall, so an unchanged dump shows that
        // the second load left the picture alone.
        f.run.exec("UPDATE E2 SET A1R = 50, BE = 70");
        f.load();
        EXPECT_EQ(f.geometry().dump(), drawn) << "a loaded page draws nothing new";
    }
}

TEST(InputDrawingPageContent, PrintsThePicturesAtTheirSheetPlacesWithTheOffsets) {
    InputPageFixture f;
    layout::PageForm* page = f.workedExample().load();
    ASSERT_NE(page, nullptr);
    auto& sheet = f.host.printerCanvas;
    // Clears what the canvas holds so far, so that front() below is the first text of the two BILD
    // calls.
    sheet.reset();
    page->BILD(0, 1, -3, 5);
    page->BILD(1, 1, -3, 5);
    const auto texts = sheet.ops("text");
    ASSERT_FALSE(texts.empty());
    // The geometry picture at (12, 40), the box at (176, 114).
    EXPECT_EQ(texts.front().str(), R"(text 23.00 40.50 "Eingabegrafik" | Arial 8.25 b #000000)");
    const double scale = f.row(110, "MX");
    // Sheet place plus plot margin plus the distance from the window's edge. The first section, 1
    // m, is 1 / scale millimetres long, 8 mm at 0.125.
    const double x0 = 12 + 10 + (0 - f.row(110, "XMIN")) / scale;
    const double z0 = 40 + 8 + (0 - f.row(110, "YMIN")) / scale;
    EXPECT_TRUE(has(lines(sheet), line(x0, z0, x0 + 1 / scale, z0))) << "boundary 1";
    bool boxTitle = false;
    for (const auto& t : texts) {
        boxTitle =
            boxTitle ||
            t.str() ==
                R"x(text 179.00 115.00 "Maßstabsverhältnisse (für 10 mm Länge)" | Arial 8.25 b #000000)x";
    }
    EXPECT_TRUE(boxTitle);
    // The bar at 45 to 55 and y = 12 in the box, moved by the box's place: 176 + 45 = 221 and 114
    // + 12 = 126.
    EXPECT_TRUE(has(lines(sheet), line(221, 126, 231, 126))) << "the stress bar";
}
