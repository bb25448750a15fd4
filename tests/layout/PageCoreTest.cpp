// Page core: the geometry of the eleven pages, their fields and members, NSTn, the picture routine
// protocol and the decimal sign of the objects the pages make.
#include "PageFixture.h"
#include "drawing/FakeDrawingStore.h"

#include "drawing/RecordingCanvas.h"
#include "drawing/SheetFrame.h"
#include "layout/PageDefinition.h"
#include "layout/PageGeometry.h"
#include "layout/PageObjectFactory.h"

#include <gtest/gtest.h>

using layout::PageForm;
using layout::PictureObject;

namespace {

// One expected place of a picture on its page, in millimetres. Both names are looked up as text,
// so a row must spell them exactly as the page definitions do.
struct GeometryCase {
    const char* page;
    const char* picture;
    double left, top, width, height;
};

// Rows may stand in any order because each is looked up by name: on page 7 picBILD74 comes before
// picBILD73 here, following their distance from the top (71, then 99). Places that touch have to
// agree, as on page 9, where 15 + 55 = 70 and 70 + 95 = 165 are the left edges of the next two
// pictures.
const GeometryCase kGeometry[] = {
    {"mdiESEITE1", "picBILD110", 15, 35, 240, 125}, {"mdiESEITE1", "picBILD120", 179, 109, 75, 50},
    {"mdiSEITE1", "picBILD11", 15, 35, 240, 125},   {"mdiSEITE1", "picBILD12", 179, 117, 75, 42},
    {"mdiSEITE2", "picBILD21", 15, 35, 240, 125},   {"mdiSEITE2", "picBILD22", 175, 36, 75, 33},
    {"mdiSEITE3", "picBILD31", 15, 35, 240, 118},   {"mdiSEITE4", "picBILD41", 15, 35, 240, 118},
    {"mdiSEITE5", "picBILD51", 15, 35, 240, 118},   {"mdiSEITE6", "picBILD61", 15, 35, 240, 118},
    {"mdiSEITE5d", "picBILD51d", 15, 35, 240, 55},  {"mdiSEITE5d", "picBILD52d", 15, 94, 240, 55},
    {"mdiSEITE7", "picBILD71", 15, 35, 160, 118},   {"mdiSEITE7", "picBILD72", 177, 35, 78, 34},
    {"mdiSEITE7", "picBILD74", 177, 71, 78, 26},    {"mdiSEITE7", "picBILD73", 177, 99, 78, 70},
    {"mdiSEITE7", "picBILD75", 15, 155, 160, 30},   {"mdiSEITE8", "picBILD81", 15, 35, 240, 125},
    {"mdiSEITE9", "picBILD91", 15, 35, 55, 125},    {"mdiSEITE9", "picBILD92", 70, 35, 95, 125},
    {"mdiSEITE9", "picBILD93", 165, 35, 90, 125},
};

// Searches the page's pictures one by one and returns a reference into the page definition, not a
// copy, so the loop variable has to stay a reference. The page must be a defined one:
// pageDefinition answers nullptr for an unknown name, and only the picture's name is checked here.
const layout::PictureGeometry& pictureOf(const std::string& page, const std::string& picture) {
    for (const auto& p : layout::pageDefinition(page)->pictures) {
        if (p.name == picture) {
            return p;
        }
    }
    // A reference has no empty value to return, so a misspelt picture name throws, which
    // GoogleTest reports as a failure of the running test.
    throw std::runtime_error("no picture " + picture);
}

} // namespace

TEST(PageGeometry, EveryPictureStandsWhereItsPageTableSays) {
    for (const auto& c : kGeometry) {
        const auto& p = pictureOf(c.page, c.picture);
        EXPECT_DOUBLE_EQ(p.left, c.left) << c.picture;
        EXPECT_DOUBLE_EQ(p.top, c.top) << c.picture;
        EXPECT_DOUBLE_EQ(p.width, c.width) << c.picture;
        EXPECT_DOUBLE_EQ(p.height, c.height) << c.picture;
    }
    // The far edges follow from place and size: 179 + 75 = 254 and 109 + 50 = 159.
    EXPECT_DOUBLE_EQ(pictureOf("mdiESEITE1", "picBILD120").right(), 254);
    EXPECT_DOUBLE_EQ(pictureOf("mdiESEITE1", "picBILD120").bottom(), 159);
    EXPECT_DOUBLE_EQ(pictureOf("mdiSEITE7", "picBILD73").bottom(), 169);
    // Printed 5 mm lower, the force's box ends where the footer's room begins.
    EXPECT_DOUBLE_EQ(pictureOf("mdiSEITE7", "picBILD75").bottom() + 5,
                     drawing::SheetFrame::a4(drawing::kLandscape).tableBottom());
    // One millimetre counts as 56.7 twips: 15 gives 850.5, 35 gives 1984.5, 240 gives 13608 and
    // 118 gives 6690.6. Since 56.7 has no exact binary form, the products are compared with a
    // tolerance.
    const auto& t = pictureOf("mdiSEITE4", "picBILD41");
    EXPECT_NEAR(t.leftTwips(), 850.5, 1e-9);
    EXPECT_NEAR(t.topTwips(), 1984.5, 1e-9);
    EXPECT_NEAR(t.widthTwips(), 13608, 1e-9);
    EXPECT_NEAR(t.heightTwips(), 6690.6, 1e-9);
}

TEST(PageGeometry, PicturesInControlOrderWithTheirBars) {
    // Writes a picture as its name plus, after a colon, the last of its bars; a picture without
    // bars is just its name. Of two bars the first would not show, hence the separate check of the
    // whole list for mdiSEITE2.
    auto names = [](const char* page) {
        std::vector<std::string> out;
        for (const auto& p : layout::pageDefinition(page)->pictures) {
            out.push_back(p.name + (p.bars.empty() ? "" : ":" + p.bars.back()));
        }
        return out;
    };
    // This order gives the picture numbers that BILD and the bars work with: picBILD73 is number 2
    // and picBILD74 number 3, although picBILD74 stands higher on the page.
    EXPECT_EQ(names("mdiSEITE7"),
              (std::vector<std::string>{"picBILD71:vscBILD71", "picBILD72:vscBILD72", "picBILD73:vscBILD73",
                                        "picBILD74:vscBILD74", "picBILD75"}));
    // The unconnected bar pair of the slip-line field picture is not built.
    EXPECT_EQ(names("mdiSEITE1"), (std::vector<std::string>{"picBILD11", "picBILD12"}));
    EXPECT_EQ(layout::pageDefinition("mdiSEITE2")->pictures[0].bars,
              (std::vector<std::string>{"hscBILD21", "vscBILD21"}));
    EXPECT_EQ(layout::pageDefinition("mdiSEITE9")->pictures[2].table, false);
}

TEST(PageDefinition, FieldsAndMembersInTheirOrder) {
    ASSERT_EQ(layout::pageDefinitions().size(), 11u);
    EXPECT_EQ(layout::pageDefinition("mdiSEITE1")->fields(),
              (std::vector<std::string>{"FORTSCHRITT", "BOKF",     "BOKFS",    "BONEU", "BVERF", "ID",
                                        "KEN",         "KOM",      "E1",       "E2",    "A1",    "A2",
                                        "A5",          "A6",       "A7",       "A8",    "A9",    "G0",
                                        "KOPFFUSS",    "GRAFIK11", "GRAFIK12", "DK"}));
    EXPECT_EQ(layout::pageDefinition("mdiSEITE8")->tables,
              (std::vector<std::string>{"E1", "E2", "E3", "E5", "A10"}));
    EXPECT_EQ(layout::pageDefinition("mdiSEITE5d")->publicMembers,
              (std::vector<std::string>{"NST5", "BILD51d", "BILD52d", "DRUCKEN", "KONTEXT", "Form_KeyDown"}));
    // Picture numbers start at 0, so 3 means the fourth picture.
    EXPECT_EQ(layout::pageDefinition("mdiSEITE7")->routine(3), "BILD74");
    // A name has to match as a whole: mdiSEITE begins many page names but is none itself.
    EXPECT_EQ(layout::pageDefinition("mdiSEITE"), nullptr);
}

TEST(PageForm, NstTakesTheNearestIntegerAndReportsOverflow) {
    PageFixture f;
    auto page = f.pages.load("mdiSEITE3");
    ASSERT_TRUE(page);
    EXPECT_EQ((*page)->NST(), 2); // A1.KZA + 1
    struct Case {
        data::Variant value;
        bool ok;
        std::int16_t stored;
    };
    // The rows run in order on one page, so each starts from the value the row before left. Halves
    // go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4, and 5.5, read from text with a
    // decimal comma, becomes 6. 40000 is above the 16-bit limit of 32767 and x is no number; both
    // report failure and leave the 6 in place.
    const Case cases[] = {{2.5, true, 2},
                          {3.5, true, 4},
                          {std::string("5,5"), true, 6},
                          {40000.0, false, 6},
                          {std::string("x"), false, 6}};
    for (const auto& c : cases) {
        const vb::Status s = (*page)->NST(c.value);
        EXPECT_EQ(s.ok(), c.ok) << c.value.number();
        EXPECT_EQ((*page)->NST(), c.stored) << c.value.number();
    }
}

namespace {

// A picture routine on the protocol: a 10 mm diagonal from the drawing's origin, through the kept object.
struct DiagonalContent : layout::PageContent {
    // The start point is read from the kept drawing object while the line goes to the surface, so
    // the recorded coordinates show which offsets the page gave that object.
    void draw(PageForm&, std::size_t, PictureObject& o, layout::StepRunner& steps) override {
        // Counted outside the step, so a call counts even when its step fails or is not run.
        ++calls;
        steps([&]() -> vb::Status {
            const double x = o.GRAFIK->EXDL();
            const double y = o.GRAFIK->EYDO();
            o.surface->line(x, y, x + 10, y + 10);
            return {};
        });
    }
    int calls = 0;
};

} // namespace

TEST(PictureProtocol, ScreenIgnoresOffsetsPrinterAddsThemAndRedrawNeedsAKeptObject) {
    PageFixture f;
    auto content = std::make_shared<DiagonalContent>();
    // Set before the load, so that a drawing made during the load already goes through this
    // content.
    f.pages.setContent("mdiSEITE1", content);
    auto loaded = f.pages.load("mdiSEITE1");
    ASSERT_TRUE(loaded);
    PageForm& page = **loaded;
    auto& screen = f.host.window("mdiSEITE1").picture(1);

    // The arguments are the picture number, OBJ and the two offsets. OBJ 0 draws on the screen and
    // 1 on the printer, while 2 goes through the object kept from the draw before.
    page.BILD(1, 0, 0, 0);
    const auto plain = screen.dump();
    page.BILD(1, 0, 7, 9);
    EXPECT_EQ(screen.dump(), plain); // cleared, then the same drawing
    // One line, not two, because the clear of the second draw dropped the first; the offsets 7 and
    // 9 left no trace in it.
    EXPECT_EQ(screen.geometry("line"), (std::vector<std::string>{"line 0.00 0.00 10.00 10.00"}));
    EXPECT_EQ(screen.ops().front().kind, "clear");

    // On the printer the picture's place and the offsets add up: 179 + 7 = 186 and 117 + 9 = 126
    // start the diagonal, which ends 10 further each way.
    page.BILD(1, 1, 7, 9);
    EXPECT_EQ(f.host.printerCanvas.geometry("line"),
              (std::vector<std::string>{"line 186.00 126.00 196.00 136.00"}));
    // The offsets move the picture but leave its size as defined, 75 wide and 42 high.
    EXPECT_EQ(page.picture(1).width, 75);
    EXPECT_EQ(page.picture(1).GRAFIK->ELY(), 42);

    // Another OBJ draws again through the kept (printer) object.
    page.BILD(1, 2, 0, 0);
    EXPECT_EQ(f.host.printerCanvas.geometry("line").size(), 2u);

    // Nothing kept yet on picture 0 of a fresh page: another OBJ draws nothing.
    PageFixture g(1); // a parameter study: the load draws no picture of page 2
    auto fresh = std::make_shared<DiagonalContent>();
    g.pages.setContent("mdiSEITE2", fresh);
    auto p2 = g.pages.load("mdiSEITE2");
    ASSERT_TRUE(p2);
    (*p2)->BILD(0, 2, 0, 0);
    // The counter was 0 before the load, so this covers the load as well as the BILD call.
    EXPECT_EQ(fresh->calls, 0);
    // Not even a clear is recorded, so a picture without a kept object is left untouched.
    EXPECT_TRUE(g.host.window("mdiSEITE2").picture(0).ops().empty());
}

TEST(StepRunner, OkGoesOnCancelLeavesAndNonFiniteCoordinatesFail) {
    platform::ScriptedDialogs dialogs;
    // The answers are used up in order, one for each non-finite value below: OK for the NaN,
    // Cancel for the infinity.
    dialogs.expectMessage("6", platform::MsgResult::Ok).expectMessage("6", platform::MsgResult::Cancel);
    drawing::RecordingCanvas canvas(100, 100);
    layout::StepRunner step(dialogs, "Gleitflächenbild");
    auto drawTo = [&](double x) {
        return step([&]() -> vb::Status {
            // The check has to come before the line, so that a non-finite coordinate never reaches
            // the canvas; its failing status is what makes the runner ask.
            if (auto s = layout::StepRunner::finite({x}); !s) {
                return s;
            }
            canvas.line(0, 0, x, x);
            return {};
        });
    };
    EXPECT_TRUE(drawTo(std::numeric_limits<double>::quiet_NaN())); // OK: on with the next step
    EXPECT_TRUE(drawTo(5));
    EXPECT_FALSE(drawTo(std::numeric_limits<double>::infinity())); // Cancel: the routine is left
    // 6 is finite, yet the step is refused: after a Cancel the runner stays cancelled. The single
    // recorded line and the two boxes below show that neither a drawing nor a question followed.
    EXPECT_FALSE(drawTo(6));
    EXPECT_EQ(canvas.geometry("line"), (std::vector<std::string>{"line 0.00 0.00 5.00 5.00"}));
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].title, "Gleitflächenbild");
}

TEST(PageObjectFactory, ObjectsCarryTheRunsDecimalSign) {
    for (const std::string& sign : {std::string(","), std::string(".")}) {
        FakeDrawingStore store;
        store.current = 7;
        store.addRow("G0", {{"ID", 7.0},
                            {"IDOBJEKT", 11.0},
                            {"OX", 1.0},
                            {"OY", 1.0},
                            {"RL", 10.0},
                            {"RR", 10.0},
                            {"RO", 10.0},
                            {"RU", 10.0},
                            {"XMIN", 0.0},
                            {"XMAX", 1.0},
                            {"YMIN", 0.0},
                            {"YMAX", 1.0}});
        platform::ScriptedDialogs dialogs;
        layout::PageObjectFactory make(store, dialogs, sign);
        drawing::RecordingCanvas canvas(120, 100);
        auto g = make.grafik();
        g->EOBJEKT(&canvas);
        g->EAXEY(0);
        g->ELXMIN({0});
        g->ELXDIFF({1});
        g->ELXIT({2});
        g->ELXGIT({2});
        g->ELXZL({2});
        // The format is written with a point whichever sign the run uses; the sign appears in the
        // drawn text.
        g->ESKZX("0.0");
        g->SKALEN(0);
        std::vector<std::string> labels;
        for (const auto& op : canvas.ops("text")) {
            labels.push_back(op.text);
        }
        // The axis from 0 to 1 is labelled in two parts of 0.5, which gives three labels.
        EXPECT_EQ(labels, (std::vector<std::string>{"0" + sign + "0", "0" + sign + "5", "1" + sign + "0"}));

        // A second canvas keeps the table's text apart from the axis labels, so exactly one text
        // can be expected on it.
        drawing::RecordingCanvas picture(100, 50);
        auto t = make.tabelle();
        t->EOBJEKT(&picture, "picBILD31");
        t->ELSB({20});
        t->ELA({2});
        t->ELFORMAT({"0.000"});
        layout::TableBlock body(1, 1);
        body(0, 0) = 0.5;
        ASSERT_TRUE(t->TABELLE(body, 1));
        ASSERT_EQ(picture.ops("text").size(), 1u);
        // 0.5 under the format 0.000 is filled up to three decimals: 0,500 or 0.500.
        EXPECT_EQ(picture.ops("text")[0].text, "0" + sign + "500");
    }
}
