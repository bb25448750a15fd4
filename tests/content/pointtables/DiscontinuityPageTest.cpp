// Result page 5d: the discontinuity points of regions 1 and 3, read at every draw.
#include "layout/PageFixture.h"

#include "content/pointtables/DiscontinuityPageContent.h"
#include "layout/PageForm.h"

#include <gtest/gtest.h>

#include <memory>

using layout::CellValue;

namespace {

// A net with a discontinuity: three substructures, A1.KZA 1 (substructure 2 shown), the four angles, region 1
// points 5 and 6 and region 3 points 20 and 21 of substructure 2, region 3 point 30 of substructure 1.
struct DiscontinuityFixture : PageFixture {
    // The rows go in before any draw, and setContent gets the same content object that the tests
    // question directly, so picture and test read one source.
    explicit DiscontinuityFixture(int BVERF = 0) : PageFixture(BVERF, true) {
        for (int kz = 1; kz <= 3; ++kz) {
            // KZ runs from 1 to 3; these rows give the count that the titles show as "von 3".
            run.exec("INSERT INTO E5 (ID, KZ) VALUES (7, ?)", {data::Value(static_cast<std::int64_t>(kz))});
        }
        // The first two angles are exact halves at the third decimal and round to the even digit:
        // 0.125 shows as 0,12 and 0.375 as 0,38. The last, 12, shows without decimals.
        run.exec("UPDATE A5 SET ALP0 = 0.125, ALP1 = 0.375, ALP2 = 1.5, ALP3 = 12");
        // A2 stores region 1 as BEREICH 10 and region 3 as BEREICH 30.
        point(10, 2, 5, 1);
        point(10, 2, 6, 2);
        point(30, 2, 20, 1);
        point(30, 2, 21, 2);
        point(30, 1, 30, 1);
        // Only point 20, the first of region 3 in the substructure shown, has an A3 row, because
        // the first table row is where P2R, SI2R and TA2R appear.
        run.exec("INSERT INTO A3 (ID, J, P2R, SI2R, TA2R) VALUES (7, 20, 7.5, 8.5, 9.5)");
        pages.setContent("mdiSEITE5d", content);
    }
    // Each stress column gets its own number, 10 for SIM up to 14 for TAU, so a value placed in
    // the wrong column fails the comparison.
    void point(int region, int nst, int J, int I) {
        run.exec("INSERT INTO A2 (ID, BEREICH, NST, J, I, X, Z, CHI, SIM, SI1, SI3, SI, TAU) "
                 "VALUES (7, ?, ?, ?, ?, 1.25, -2.5, 45, 10, 11, 12, 13, 14)",
                 {data::Value(static_cast<std::int64_t>(region)), data::Value(static_cast<std::int64_t>(nst)),
                  data::Value(static_cast<std::int64_t>(J)), data::Value(static_cast<std::int64_t>(I))});
    }
    // Loading already draws both tables; a test that wants its changed rows in the first draw runs
    // its SQL before this call.
    layout::PageForm& load() {
        auto page = pages.load("mdiSEITE5d");
        EXPECT_TRUE(page);
        return **page;
    }
    // Asks the content for the rows without drawing; index 0 is region 1 and index 1 is region 3.
    layout::TableBlock rows(layout::PageForm& page, std::size_t index) {
        layout::StepRunner steps(run.dialogs, "Bild 13");
        return content->pointRows(page, index, steps);
    }
    // This overload hides the base's two-argument one, so the call has to name PageFixture.
    std::string pictureText(std::size_t index) { return PageFixture::pictureText("mdiSEITE5d", index); }

    // The initialiser runs before the constructor's body, so setContent never receives a null
    // pointer although the member is declared last.
    std::shared_ptr<content::pointtables::DiscontinuityPageContent> content =
        std::make_shared<content::pointtables::DiscontinuityPageContent>();
};

// Both ends of the column range count: 0 to 12 covers all 13 columns of region 3. Cells are
// addressed as (column, row).
bool blank(const layout::TableBlock& rows, std::size_t row, std::size_t from, std::size_t to) {
    for (std::size_t c = from; c <= to; ++c) {
        if (!rows(c, row).isEmpty()) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(DiscontinuityPage, LoadDrawsBothTablesWithTheirTitlesAndProgress) {
    DiscontinuityFixture f;
    layout::PageForm& page = f.load();
    // A1.KZA counts from 0 and the substructure from 1, so KZA 1 gives 2.
    EXPECT_EQ(page.NST(), 2);
    EXPECT_EQ(f.content->substructureCount(), 3);
    // The whole list is compared, so a missing, additional or reordered progress step fails.
    EXPECT_EQ(f.host.progressSink.values, (std::vector<float>{51, 55, 59}));
    const std::string region1 = f.pictureText(0);
    // Each angle with what it is: the K line, the discontinuity at the singular point (alpha 1 and alpha 3)
    // and at its end (alpha 2).
    for (const char* piece :
         {"Diskontinuität:  ", "=0,12 K-Linie;  ", "=0,38 und ", "=12 am singulären Punkt;  ",
          "=1,5 am Ende (von der z-Achse)", "   Diskontinuität 1.Bereich (2.Unterstruktur von 3)"}) {
        // Each piece is looked for on its own; their order in the caption is not checked.
        EXPECT_NE(region1.find(piece), std::string::npos) << piece << " in " << region1;
    }
    EXPECT_NE(f.pictureText(1).find("Diskontinuität 3.Bereich (2.Unterstruktur von 3)"), std::string::npos);
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(DiscontinuityPage, TwoLineTitleEndsAboveTheHeaderFrame) {
    DiscontinuityFixture f;
    f.load();
    auto& picture = f.host.window("mdiSEITE5d").picture(0);
    const double height = picture.textHeight("X");
    // Both caption lines contain the word searched for, so the smallest top belongs to the first
    // line and the largest bottom to the second. If no text matches, 1e9 stays and the comparison
    // below fails.
    double firstTop = 1e9;
    double lastBottom = 0;
    for (const auto& op : picture.ops("text")) {
        if (op.text.find("Diskontinuität") != std::string::npos) {
            firstTop = std::min(firstTop, op.values[1]);
            lastBottom = std::max(lastBottom, op.values[1] + height);
        }
    }
    // The first line's bottom where a one-line caption's lies, 4 mm below the origin; the second a text
    // height lower, both above the header block's outer frame at 8.5 mm.
    EXPECT_NEAR(firstTop, 4 - height, 0.02);
    // The second line starts where the first ends, at 4 mm, and so ends at 4 mm plus one text
    // height.
    EXPECT_NEAR(lastBottom, 4 + height, 0.02);
    EXPECT_LT(lastBottom, 8.5);
}

TEST(DiscontinuityPage, RowsOfEachRegion) {
    DiscontinuityFixture f;
    layout::PageForm& page = f.load();
    const auto r1 = f.rows(page, 0);
    ASSERT_EQ(r1.columns(), 6u);
    ASSERT_EQ(r1.rows(), 3u); // points 5 and 6, the closing row
    EXPECT_EQ(r1(0, 0), CellValue(5));
    // Column 2 is X, here of point 6 in the second row.
    EXPECT_EQ(r1(2, 1), CellValue(1.25));
    EXPECT_TRUE(blank(r1, 2, 0, 5));

    const auto r3 = f.rows(page, 1);
    ASSERT_EQ(r3.columns(), 13u);
    ASSERT_EQ(r3.rows(), 3u);
    EXPECT_EQ(r3(6, 0), CellValue(11.0)); // the first row carries SI1 ... TA2R
    EXPECT_EQ(r3(9, 0), CellValue(14.0));
    EXPECT_EQ(r3(12, 0), CellValue(9.5));
    EXPECT_EQ(r3(5, 1), CellValue(10.0));
    EXPECT_TRUE(blank(r3, 1, 6, 12)); // a later row does not
    EXPECT_TRUE(blank(r3, 2, 0, 12));
}

TEST(DiscontinuityPage, EdgeRows) {
    struct Case {
        const char* name;
        const char* sql;
        std::size_t index;
        std::size_t rows;
    };
    // The expected count is the points left plus the closing row: without point 21, point 20 and
    // the closing row make 2.
    const Case cases[] = {
        {"one point: the point and the closing row, all 13 values", "DELETE FROM A2 WHERE J = 21", 1, 2},
        {"no region-1 point: the closing row alone", "DELETE FROM A2 WHERE BEREICH = 10", 0, 1},
        {"no region-3 point: the closing row alone", "DELETE FROM A2 WHERE BEREICH = 30", 1, 1},
    };
    for (const auto& c : cases) {
        DiscontinuityFixture f;
        f.run.exec(c.sql);
        layout::PageForm& page = f.load();
        const auto rows = f.rows(page, c.index);
        EXPECT_EQ(rows.rows(), c.rows) << c.name;
        EXPECT_TRUE(blank(rows, rows.rows() - 1, 0, rows.columns() - 1)) << c.name;
        // Only the one-point case has two rows, and it reads region 3, so the fixed 13 columns
        // fit.
        if (c.rows == 2) {
            for (std::size_t col = 0; col < 13; ++col) {
                EXPECT_FALSE(rows(col, 0).isEmpty()) << c.name << " column " << col;
            }
        }
    }
}

TEST(DiscontinuityPage, FirstRegion3PointWithoutA3AndNoA5Row) {
    DiscontinuityFixture f;
    f.run.exec("DELETE FROM A3");
    layout::PageForm& page = f.load();
    const auto rows = f.rows(page, 1);
    // Columns 10 to 12 come from A3 and go blank without it, while TAU in column 9 comes from A2
    // and stays.
    EXPECT_TRUE(blank(rows, 0, 10, 12));
    EXPECT_FALSE(rows(9, 0).isEmpty());

    f.run.exec("DELETE FROM A5");
    // The caption on screen still holds the old angles until this redraw, which reads A5 again and
    // takes a missing row as 0.
    page.BILD(0);
    EXPECT_NE(f.pictureText(0).find("=0 K-Linie;  "), std::string::npos) << f.pictureText(0);
}

TEST(DiscontinuityPage, SubstructureShowsAtTheNextDrawAndABarStepRedrawsItsTableAlone) {
    DiscontinuityFixture f;
    layout::PageForm& page = f.load();
    auto& region1 = f.host.window("mdiSEITE5d").picture(0);
    auto& region3 = f.host.window("mdiSEITE5d").picture(1);
    const std::string before0 = region1.dump();
    const std::string before3 = region3.dump();

    ASSERT_TRUE(page.NST(data::Variant(std::int16_t{1})));
    EXPECT_EQ(region1.dump(), before0); // NST5 alone changes nothing on screen
    EXPECT_EQ(region3.dump(), before3);

    // A step of the region-3 bar: that table alone, from fresh reads.
    page.BILD(1);
    // Until its own redraw the region-1 picture still shows substructure 2, beside a region-3
    // picture that already shows 1.
    EXPECT_EQ(region1.dump(), before0);
    EXPECT_NE(f.pictureText(1).find("Diskontinuität 3.Bereich (1.Unterstruktur von 3)"), std::string::npos);
    EXPECT_NE(f.pictureText(1).find("30"), std::string::npos);
    page.BILD(0);
    EXPECT_NE(f.pictureText(0).find("1.Bereich (1.Unterstruktur von 3)"), std::string::npos);
    EXPECT_EQ(f.rows(page, 0).rows(), 1u); // substructure 1 has no region-1 points
}

TEST(DiscontinuityPage, PrintedTablesSitFiveMillimetresBelowTheirPictures) {
    DiscontinuityFixture f;
    layout::PageForm& page = f.load();
    // The second argument sends the table to the printer; the last two are the offsets in mm,
    // across and down.
    page.BILD(0, 1, 0, 5);
    page.BILD(1, 1, 0, 5);
    EXPECT_EQ(page.picture(0).TABELLE->EXDL(), 15);
    // With the 5 mm taken off, the tables' places are 35 mm here and 94 mm for the second one.
    EXPECT_EQ(page.picture(0).TABELLE->EYDO(), 40);
    EXPECT_EQ(page.picture(1).TABELLE->EXDL(), 15);
    EXPECT_EQ(page.picture(1).TABELLE->EYDO(), 99);
    EXPECT_FALSE(f.host.printerCanvas.ops("text").empty());
}

TEST(DiscontinuityPage, ParameterStudyDrawsNothingAtLoadOrRedraw) {
    // Both values stand for a parameter study: the page still loads, but without tables, progress
    // steps or dialogs.
    for (int BVERF : {1, 2}) {
        DiscontinuityFixture f(BVERF);
        layout::PageForm& page = f.load();
        page.BILD(0);
        page.BILD(1);
        EXPECT_TRUE(f.host.window("mdiSEITE5d").picture(0).ops("text").empty()) << BVERF;
        EXPECT_TRUE(f.host.window("mdiSEITE5d").picture(1).ops("line").empty()) << BVERF;
        EXPECT_TRUE(f.host.progressSink.values.empty()) << BVERF;
        EXPECT_TRUE(f.run.dialogs.shown().empty()) << BVERF;
    }
}
