// Result pages 3 to 6 with their point tables: titles and substructure, the table's place and scroll bar on
// the picture and on paper, the load in the result page chain, parameter studies and large numbers.
#include "TablePageFixture.h"
#include "drawing/FakeScrollBar.h"
#include "layout/TableColumns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>

using layout::PageForm;

namespace {

struct TablePage {
    const char* name;
    int region; // 0: the coupling points
    const char* bar;
};
const TablePage kPages[] = {
    {"mdiSEITE3", 1, "vscBILD31"},
    {"mdiSEITE4", 0, "vscBILD41"},
    {"mdiSEITE5", 2, "vscBILD51"},
    {"mdiSEITE6", 3, "vscBILD61"},
};

// `rows` table rows of substructure `nst` on the page: one net row of rows - 1 points (its separator row
// makes `rows`), or rows - 1 coupling points and the closing row.
void fillRows(TablePageFixture& f, const TablePage& page, int nst, int rows) {
    f.run.exec("BEGIN");
    for (int k = 1; k < rows; ++k) {
        if (page.region == 0) {
            f.coupling(nst, k, k);
            f.point(1, nst, k);
        } else {
            f.point(page.region, nst, k, k == rows - 1);
        }
    }
    f.run.exec("COMMIT");
}

PageForm& loaded(TablePageFixture& f, const std::string& name) {
    auto page = f.pages.load(name);
    EXPECT_TRUE(page) << name;
    return **page;
}

const drawing::RecordingCanvas::Op* findText(const drawing::RecordingCanvas& c, const std::string& text) {
    for (const auto& op : c.ops()) {
        if (op.kind == "text" && op.text == text) {
            return &op;
        }
    }
    return nullptr;
}

// Recorded coordinates are rounded.
constexpr double kDumped = 0.005;

// Whether nothing was drawn into the page's picture.
bool blank(TablePageFixture& f, const std::string& page) {
    const auto& c = f.host.window(page).picture(0);
    return c.ops("text").empty() && c.ops("box").empty() && c.ops("line").empty();
}

} // namespace

TEST(PointTablePages, TitlesNameTheSubstructureShownAndTheCount) {
    struct Case {
        const char* page;
        const char* title;
    };
    const Case cases[] = {
        {"mdiSEITE3", "1.Bereich (2.Unterstruktur von 3)"},
        {"mdiSEITE4", "Koppelpunkte zum 2.Bereich (2.Unterstruktur von 3)"},
        {"mdiSEITE5", "2.Bereich (2.Unterstruktur von 3) - Zentraler Fächer"},
        {"mdiSEITE6", "3.Bereich (2.Unterstruktur von 3)"},
    };
    for (const auto& c : cases) {
        TablePageFixture f; // A1.KZA 1
        loaded(f, c.page);
        EXPECT_TRUE(f.pictureShows(c.page, c.title)) << c.page;
    }
    for (const bool withA1 : {true, false}) {
        TablePageFixture f;
        f.kza(0);
        if (!withA1) {
            f.run.exec("DELETE FROM A1");
        }
        loaded(f, "mdiSEITE3");
        EXPECT_TRUE(f.pictureShows("mdiSEITE3", "1.Bereich (1.Unterstruktur von 3)")) << withA1;
    }
}

TEST(PointTablePages, AnotherSubstructureBringsItsRowsAndTitleTogether) {
    for (const auto& p : kPages) {
        TablePageFixture f;
        f.kza(0);
        fillRows(f, p, 1, 3);
        // Substructure 2 numbers its points from 51.
        if (p.region == 0) {
            f.coupling(2, 1, 51);
        } else {
            f.point(p.region, 2, 51, true);
        }
        PageForm& page = loaded(f, p.name);
        EXPECT_TRUE(f.pictureShows(p.name, "1")) << p.name;
        ASSERT_TRUE(page.NST(data::Variant(std::int16_t{2})));
        page.BILD(0, 0, 0, 0);
        EXPECT_TRUE(f.pictureShows(p.name, "51")) << p.name;
        EXPECT_FALSE(f.pictureShows(p.name, "2")) << p.name;
        const auto texts = f.pictureTexts(p.name);
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
            return t.find("(2.Unterstruktur von 3)") != std::string::npos;
        })) << p.name;
    }
}

TEST(PointTablePages, CaptionDecimalPointsAndBarOnThePicture) {
    struct Case {
        TablePage page;
        double decimalPointEnd; // of the x column
        double barLeft;
    };
    const Case cases[] = {
        {kPages[0], 39.45, 222},
        {kPages[1], 39.45, 126},
        {kPages[2], 29.4, 225},
        {kPages[3], 29.4, 225},
    };
    for (const auto& c : cases) {
        for (const int rows : {27, 28}) {
            TablePageFixture f;
            fillRows(f, c.page, 2, rows);
            PageForm& page = loaded(f, c.page.name);
            const auto& picture = f.host.window(c.page.name).picture(0);
            const auto* bar = dynamic_cast<FakeScrollBar*>(f.host.window(c.page.name).bar(0, c.page.bar));
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->visible(), rows == 28) << c.page.name << " " << rows;
            if (rows == 28) {
                EXPECT_DOUBLE_EQ(bar->left(), c.barLeft) << c.page.name;
                EXPECT_DOUBLE_EQ(bar->top(), 17.5) << c.page.name;
                EXPECT_DOUBLE_EQ(bar->width(), 5) << c.page.name;
                continue;
            }
            const std::string title = f.pictureTexts(c.page.name).back();
            const auto* caption = findText(picture, title);
            ASSERT_NE(caption, nullptr);
            EXPECT_NEAR(caption->values[1] + picture.textHeight(title), 4.0, kDumped) << c.page.name;
            // Point 1's x is 1,25: the decimal sign ends where the column's decimal points line up.
            const auto* x = findText(picture, "1,250");
            ASSERT_NE(x, nullptr) << c.page.name;
            EXPECT_NEAR(x->values[0] + picture.textWidth("1,"), c.decimalPointEnd, kDumped) << c.page.name;
            (void)page;
        }
    }
}

TEST(PointTablePages, TheBarAtItsMaximumShowsTheLast27Rows) {
    TablePageFixture f;
    f.points(1, 2, 1, 39); // 40 rows with the separator
    PageForm& page = loaded(f, "mdiSEITE3");
    auto* bar = f.host.window("mdiSEITE3").bar(0, "vscBILD31");
    ASSERT_TRUE(bar->visible());
    bar->setValue(bar->maximum());
    page.BILD(0, 0, 0, 0);
    EXPECT_FALSE(f.pictureShows("mdiSEITE3", "13"));
    EXPECT_TRUE(f.pictureShows("mdiSEITE3", "14"));
    EXPECT_TRUE(f.pictureShows("mdiSEITE3", "39"));
}

TEST(PointTablePages, PrintedAtThePicturePlaceMovedByTheOffsets) {
    TablePageFixture f;
    f.points(1, 2, 1, 3);
    PageForm& page = loaded(f, "mdiSEITE3");
    page.BILD(0, 1, 0, 5);
    const auto boxes = f.host.printerCanvas.ops("box");
    ASSERT_FALSE(boxes.empty());
    // The header's inner frame: the origin (15, 40) plus ERL 2.5 and ERO 7.
    EXPECT_DOUBLE_EQ(boxes[0].values[0], 17.5);
    EXPECT_DOUBLE_EQ(boxes[0].values[1], 47.0);
}

TEST(PointTablePages, TheChainDrawsTheTablesOnlyForASingleProblem) {
    {
        TablePageFixture f(0);
        f.points(1, 2, 1, 3);
        ASSERT_TRUE(f.pages.loadResultChain());
        const std::vector<float> tableSteps = {31, 37, 39, 41, 47, 49, 51, 57, 59, 61, 67, 69};
        auto& v = f.host.progressSink.values;
        EXPECT_NE(std::search(v.begin(), v.end(), tableSteps.begin(), tableSteps.end()), v.end());
        for (const auto& p : kPages) {
            EXPECT_FALSE(f.pictureTexts(p.name).empty()) << p.name;
        }
    }
    {
        TablePageFixture f(0, true);
        ASSERT_TRUE(f.pages.loadResultChain());
        EXPECT_EQ(std::count(f.host.loads.begin(), f.host.loads.end(), "mdiSEITE5"), 0);
        EXPECT_EQ(std::count(f.host.loads.begin(), f.host.loads.end(), "mdiSEITE5d"), 1);
    }
    // A parameter study: header and footer only, blank pictures, the chain goes on; a later redraw and
    // another substructure leave the picture blank and show no box.
    TablePageFixture f(1);
    f.points(1, 2, 1, 3);
    ASSERT_TRUE(f.pages.loadResultChain());
    EXPECT_TRUE(f.pages.find("mdiSEITE8"));
    EXPECT_EQ(f.host.progressSink.values, (std::vector<float>{5, 10, 42, 45}));
    for (const auto& p : kPages) {
        PageForm* page = f.pages.find(p.name);
        ASSERT_NE(page, nullptr) << p.name;
        EXPECT_FALSE(f.pageTexts(p.name).empty()) << p.name;
        ASSERT_TRUE(page->NST(data::Variant(std::int16_t{1})));
        page->BILD(0, 0, 0, 0);
        EXPECT_TRUE(blank(f, p.name)) << p.name;
    }
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(PointTablePages, SubstructureAndPointNumbersBeyond16Bits) {
    TablePageFixture f;
    for (int j = 40000; j <= 40005; ++j) {
        f.point(1, 2, j, j == 40005);
    }
    ASSERT_TRUE(f.pages.load("mdiSEITE3"));
    for (int j = 40000; j <= 40005; ++j) {
        EXPECT_TRUE(f.pictureShows("mdiSEITE3", std::to_string(j))) << j;
    }
    // A stored KZA beyond 16 bits is shown as it stands; the chain goes on past the pages.
    TablePageFixture chain;
    chain.kza(40000);
    ASSERT_TRUE(chain.pages.loadResultChain());
    EXPECT_TRUE(chain.pages.find("mdiSEITE7"));
    EXPECT_TRUE(chain.pictureShows("mdiSEITE3", "1.Bereich (40001.Unterstruktur von 3)"));
}

TEST(PointTablePages, ASubstructureWithoutRowsShowsHeaderOneBlankRowAndTitle) {
    for (const auto& p : kPages) {
        TablePageFixture f;
        fillRows(f, p, 1, 3); // substructure 1 only; 2 is shown
        loaded(f, p.name);
        const auto texts = f.pictureTexts(p.name);
        EXPECT_TRUE(f.pictureShows(p.name, "Glob.")) << p.name;
        EXPECT_FALSE(f.pictureShows(p.name, "0")) << p.name;
        EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const std::string& t) {
            return t.find(',') != std::string::npos;
        })) << p.name;
        EXPECT_NE(texts.back().find("(2.Unterstruktur von 3)"), std::string::npos) << p.name;
        // Header and body: each framed twice.
        EXPECT_EQ(f.host.window(p.name).picture(0).ops("box").size(), 4u) << p.name;
    }
}

// A printed table is the whole table: as many sheets as its rows need (36 fit a sheet below the column heads,
// down to the footer), each with header, footer, title and column heads, and the sheets named in the header;
// every point once, in order. The blank closing row prints where it fits and never takes a sheet of its own.
TEST(PointTablePages, PrintedWholeOnAsManySheetsAsTheRowsNeed) {
    struct Case {
        int rows;
        std::size_t sheets;
    };
    for (const TablePage& p : kPages) {
        // Rows with the blank closing row: 36 points and the blank row still print on one sheet.
        for (const Case c : {Case{36, 1}, Case{37, 1}, Case{38, 2}, Case{80, 3}}) {
            SCOPED_TRACE(std::string(p.name) + " " + std::to_string(c.rows));
            TablePageFixture f;
            // One substructure: the page prints its rows alone.
            f.run.exec("DELETE FROM E5 WHERE KZ <> 1");
            fillRows(f, p, 2, c.rows);
            PageForm& page = loaded(f, p.name);
            const double firstColumn = p.region == 0   ? layout::TableColumns::couplingPoints().widths[0]
                                       : p.region == 1 ? layout::TableColumns::netPoints(false).widths[0]
                                                       : layout::TableColumns::netPoints(true).widths[0];
            page.DRUCKEN();
            ASSERT_EQ(f.host.printJobs.printed().size(), 1u) << "one job";
            const auto sheets = f.host.printJobs.printedSheets();
            ASSERT_EQ(sheets.size(), c.sheets);
            std::vector<int> numbers;
            const std::string number = layout::sheetNumber(p.name, false).has_value()
                                           ? std::to_string(*layout::sheetNumber(p.name, false))
                                           : "1";
            for (std::size_t s = 0; s < sheets.size(); ++s) {
                const auto& sheet = *sheets[s];
                const std::string of = std::to_string(s + 1) + "/" + std::to_string(sheets.size());
                EXPECT_EQ(findText(sheet, "Seite " + number + "/8" + (c.sheets > 1 ? ", Blatt " + of : "")) !=
                              nullptr,
                          true)
                    << of;
                EXPECT_NE(findText(sheet, "Datensatz Demo 1"), nullptr);
                const auto ops = sheet.ops("text");
                EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [](const auto& op) {
                    return op.text.starts_with("Bearbeiter: ");
                })) << "the footer";
                EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [](const auto& op) {
                    return op.text.find("2.Unterstruktur von 1") != std::string::npos;
                })) << "the title";
                EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [](const auto& op) {
                    return op.text == "Pkt.Nr.";
                })) << "the column heads";
                // The point numbers in the first column, from 17.5 mm from the sheet's left edge.
                int rowsOnSheet = 0;
                for (const auto& op : sheet.ops("text")) {
                    const auto value = std::atoi(op.text.c_str());
                    if (op.values[0] > 17.5 && op.values[0] < 17.5 + firstColumn && op.values[1] > 50 &&
                        value > 0 && std::to_string(value) == op.text) {
                        numbers.push_back(value);
                        ++rowsOnSheet;
                    }
                }
                EXPECT_LE(rowsOnSheet, 36);
                EXPECT_GT(rowsOnSheet, 0) << "no sheet without a point";
            }
            std::vector<int> expected(static_cast<std::size_t>(c.rows - 1));
            std::iota(expected.begin(), expected.end(), 1);
            EXPECT_EQ(numbers, expected);
        }
    }
}

// Printing a page prints every substructure in turn, whichever the screen shows: each on its own sheets
// with its title, the sheets numbered through the page; the screen shows its substructure again after.
TEST(PointTablePages, PrintingPrintsEverySubstructureInTurn) {
    for (const TablePage& p : kPages) {
        SCOPED_TRACE(p.name);
        TablePageFixture f;
        // Substructures 2, 3 and 4 (KZ 1 to 3) with 40, 3 and 5 rows: two sheets, one and one.
        fillRows(f, p, 2, 40);
        fillRows(f, p, 3, 3);
        fillRows(f, p, 4, 5);
        PageForm& page = loaded(f, p.name);
        ASSERT_EQ(page.NST(), 2);
        EXPECT_EQ(page.printedSheetCount(), 4u);
        page.DRUCKEN();
        const auto sheets = f.host.printJobs.printedSheets();
        ASSERT_EQ(sheets.size(), 4u);
        const int substructure[] = {2, 2, 3, 4};
        for (std::size_t s = 0; s < sheets.size(); ++s) {
            const auto ops = sheets[s]->ops("text");
            const std::string title = std::to_string(substructure[s]) + ".Unterstruktur von 3";
            EXPECT_TRUE(std::any_of(ops.begin(), ops.end(),
                                    [&](const auto& op) { return op.text.find(title) != std::string::npos; }))
                << s << " " << title;
            const std::string of = ", Blatt " + std::to_string(s + 1) + "/4";
            EXPECT_TRUE(std::any_of(ops.begin(), ops.end(),
                                    [&](const auto& op) { return op.text.find(of) != std::string::npos; }))
                << s << of;
        }
        EXPECT_EQ(page.NST(), 2);
        const auto shownTexts = f.pictureTexts(p.name);
        EXPECT_TRUE(std::any_of(shownTexts.begin(), shownTexts.end(), [](const std::string& t) {
            return t.find("2.Unterstruktur") != std::string::npos;
        })) << "the screen shows substructure 2 again";
        EXPECT_TRUE(f.run.dialogs.shown().empty());
    }
}
