// The table geometry measures a table as clsTABELLE draws it: on paper the height from the table's top down
// to ERU below its lowest frame, on the screen the rows shown above ERU and whether the bar is needed.
#include "drawing/FakeScrollBar.h"

#include "drawing/RecordingCanvas.h"
#include "layout/TableGeometry.h"
#include "layout/clsTABELLE.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using drawing::RecordingCanvas;
using layout::clsTABELLE;
using layout::TableBlock;
using layout::TableGeometry;

namespace {

// The spacings the pages draw with, and one of a three-row header with rows further apart.
struct Spacing {
    const char* what;
    TableGeometry geometry;
    // Used both to build the drawn header and to compute its height, so the two cannot drift
    // apart.
    std::size_t headerRows;
};
const Spacing kSpacings[] = {
    {"pointTable", {.ERO = 7, .ERU = 2, .ERZ = 1.5, .EZH = TableGeometry::kRowHeight}, 2},
    {"discontinuity", {.ERO = 9, .ERU = 2, .ERZ = 3.5, .EZH = TableGeometry::kRowHeight}, 2},
    {"coupling", {.ERO = 7, .ERU = 2, .ERZ = 1.5, .EZH = TableGeometry::kTallRowHeight}, 2},
    {"boxes", {.ERO = 7, .ERU = 7, .ERZ = 1.5, .EZH = TableGeometry::kBoxRowHeight}, 1},
    {"coefficients", {.ERO = 10, .ERU = 3.5, .ERZ = 1.5, .EZH = TableGeometry::kTallRowHeight}, 2},
    {"spreadRows", {.ERO = 7, .ERU = 2, .ERZ = 1.5, .EZH = 3.5, .EZA = 1.5}, 3},
};

TableBlock numberedRows(std::size_t n) {
    TableBlock x(1, n);
    for (std::size_t r = 0; r < n; ++r) {
        x(0, r) = "r" + std::to_string(r);
    }
    return x;
}

// A one-column table of the spacing on `surface`, its header and `rows` body rows drawn.
void drawTable(clsTABELLE& t, drawing::Canvas& surface, const Spacing& s, std::size_t rows, double top) {
    t.EOBJEKT(&surface);
    t.EYDO(top);
    // The same spacing drives the drawing and the expected values, so a difference points to the
    // formulas and not to the settings.
    t.geometry(s.geometry);
    t.ELSB({30});
    t.ELA({1});
    t.ELFORMAT({""});
    TableBlock header(1, s.headerRows);
    TableBlock body = numberedRows(rows);
    // The header comes first because the body is placed below it. A failed assertion ends only
    // this helper, not the calling test.
    ASSERT_TRUE(t.TABELLE(header, 0));
    ASSERT_TRUE(t.TABELLE(body, 1));
}

// The lowest line drawn (frames and rules).
double lowestLine(const RecordingCanvas& c) {
    // Boxes and lines are recorded as x1, y1, x2, y2, so values 1 and 3 are the heights; y grows
    // downwards, which makes the largest the lowest. With nothing drawn the result is 0.
    double lowest = 0;
    for (const auto* kind : {"box", "line"}) {
        for (const auto& op : c.ops(kind)) {
            lowest = std::max({lowest, op.values[1], op.values[3]});
        }
    }
    return lowest;
}

} // namespace

TEST(TableGeometry, ThePrintedExtentEndsEruBelowTheLowestFrameDrawn) {
    constexpr double kTop = 40;
    for (const Spacing& s : kSpacings) {
        for (const std::size_t rows : {1u, 2u, 7u, 20u}) {
            SCOPED_TRACE(std::string(s.what) + " " + std::to_string(rows));
            platform::ScriptedDialogs dialogs;
            RecordingCanvas paper(297, 210);
            paper.setPaper(true);
            clsTABELLE t(dialogs, '.');
            drawTable(t, paper, s, rows, kTop);
            const double header = s.geometry.headerHeight(s.headerRows);
            // The extent counts from the table's top and includes ERO, so only kTop is added. The
            // tolerance covers coordinates recorded to 0.01 mm; HOEHE does not pass through the
            // canvas and is compared more closely.
            EXPECT_NEAR(kTop + s.geometry.printedExtent(header, rows), lowestLine(paper) + s.geometry.ERU,
                        0.011);
            EXPECT_NEAR(t.HOEHE(), header + s.geometry.blockHeight(static_cast<double>(rows)), 1e-9);
        }
    }
}

TEST(TableGeometry, PrintedRowsAreTheMostWhoseExtentFitsTheRoom) {
    for (const Spacing& s : kSpacings) {
        const double header = s.geometry.headerHeight(s.headerRows);
        for (double room = 10; room < 200; room += 2.3) {
            // Counts up row by row to check the direct result. The small allowance lets an extent
            // equal to the room fit despite rounding. At room 10 the spacing with ERO 10 has no
            // place for even one row, so 0 is expected.
            std::size_t most = 0;
            while (s.geometry.printedExtent(header, most + 1) <= room + 1e-9) {
                ++most;
            }
            EXPECT_EQ(s.geometry.printedRowsIn(room, header), most) << s.what << " " << room;
        }
    }
}

TEST(TableGeometry, RowsShownAndTheBarAreTheScreenTables) {
    for (const Spacing& s : kSpacings) {
        for (const double height : {40.0, 60.0, 95.0, 125.0}) {
            for (const std::size_t rows : {3u, 11u, 40u}) {
                SCOPED_TRACE(std::string(s.what) + " " + std::to_string(height) + " " + std::to_string(rows));
                platform::ScriptedDialogs dialogs;
                RecordingCanvas picture(100, height);
                // A new bar for each case, so that visibility left by an earlier table cannot pass
                // for this one's.
                FakeScrollBar bar;
                clsTABELLE t(dialogs, '.');
                t.EYBALKEN(&bar);
                drawTable(t, picture, s, rows, 0);
                const double header = s.geometry.headerHeight(s.headerRows);
                // A visible bar does not mean that rows are missing. With ERO 7, ERU 2, a 10 mm
                // header and eleven rows in a 41.5 mm body, the table needs 60.5 mm: a 60 mm
                // picture shows the bar, yet draws all eleven rows.
                const bool whole = s.geometry.showsWhole(height, header, rows);
                EXPECT_EQ(bar.visible(), !whole);
                const std::size_t shown = whole ? rows : s.geometry.rowsShown(height, header, rows);
                // EEZ and ELZ count from 0 and are both included: 0 and 10 make eleven rows.
                EXPECT_EQ(static_cast<std::size_t>(t.ELZ() - t.EEZ() + 1), shown);
            }
        }
    }
}
