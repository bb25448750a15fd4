// DRUCKEN on the page core with a recording print target: orientation and printed places per page, the
// refusal of parameter studies, header and footer switches, the boxes of failing printer steps.
#include "PageFixture.h"
#include "PrintTestSupport.h"

#include <gtest/gtest.h>

using layout::PageForm;

namespace {

struct Place {
    std::size_t index;
    double x, y;
};

struct PrintCase {
    const char* page;
    std::int16_t orientation;
    std::vector<Place> places;
};

const std::vector<PrintCase> kPrintCases = {
    {"mdiESEITE1", drawing::kLandscape, {{0, 12, 40}, {1, 176, 114}}},
    {"mdiSEITE1", drawing::kLandscape, {{0, 12, 40}, {1, 176, 122}}},
    {"mdiSEITE2", drawing::kPortrait, {{0, 4, 35}, {1, 110, 36}}},
    {"mdiSEITE3", drawing::kLandscape, {{0, 15, 40}}},
    {"mdiSEITE4", drawing::kLandscape, {{0, 15, 40}}},
    {"mdiSEITE5", drawing::kLandscape, {{0, 15, 40}}},
    {"mdiSEITE6", drawing::kLandscape, {{0, 15, 40}}},
    {"mdiSEITE5d", drawing::kLandscape, {{0, 15, 40}, {1, 15, 99}}},
    {"mdiSEITE7",
     drawing::kLandscape,
     {{0, 15, 40}, {1, 177, 40}, {2, 177, 104}, {3, 177, 76}, {4, 15, 160}}},
    {"mdiSEITE8", drawing::kPortrait, {{0, 12, 40}}},
    {"mdiSEITE9", drawing::kLandscape, {{0, 12, 40}, {1, 67, 40}, {2, 162, 40}}},
};

std::vector<std::string> texts(const drawing::RecordingCanvas& canvas) {
    std::vector<std::string> out;
    for (const auto& op : canvas.ops("text")) {
        out.push_back(op.text);
    }
    return out;
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

TEST(DRUCKEN, EachPagePrintsOneSheetOfItsOrientationWithThePicturesShifted) {
    for (const auto& c : kPrintCases) {
        SCOPED_TRACE(c.page);
        PageFixture f;
        auto content = std::make_shared<PlacementContent>();
        f.pages.setContent(c.page, content);
        auto page = f.pages.load(c.page);
        ASSERT_TRUE(page);
        content->draws.clear();

        (*page)->DRUCKEN();

        EXPECT_EQ(
            f.host.printJobs.log(),
            (std::vector<std::string>{"ScaleMode 6", "PaperSize 9",
                                      "Orientation " + std::to_string(c.orientation), "startDoc", "EndDoc"}));
        ASSERT_EQ(f.host.printJobs.printed().size(), 1u);
        const auto& job = *f.host.printJobs.printed().front();
        EXPECT_EQ(job.orientation, c.orientation);
        EXPECT_TRUE(job.sheet->isPaper());
        EXPECT_DOUBLE_EQ(job.sheet->width(), c.orientation == drawing::kPortrait ? 210 : 297);
        // Printed in member order on the sheet, then drawn again on the screen in the same order.
        ASSERT_EQ(content->draws.size(), 2 * c.places.size());
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            const auto& printed = content->draws[i];
            EXPECT_EQ(printed.index, i);
            EXPECT_EQ(printed.surface, job.sheet);
            const auto& place = *std::find_if(c.places.begin(), c.places.end(),
                                              [&](const Place& p) { return p.index == printed.index; });
            EXPECT_DOUBLE_EQ(printed.x, place.x);
            EXPECT_DOUBLE_EQ(printed.y, place.y);
            const auto& redrawn = content->draws[c.places.size() + i];
            EXPECT_EQ(redrawn.index, i);
            EXPECT_EQ(redrawn.surface, &f.host.window(c.page).pictureSurface(i));
            EXPECT_DOUBLE_EQ(redrawn.x, 0);
        }
        // The header and footer are on the sheet, and on the screen again afterwards.
        EXPECT_TRUE(contains(texts(*job.sheet), "Datensatz Demo 1"));
        EXPECT_TRUE(contains(f.pageTexts(c.page), "Datensatz Demo 1"));
        EXPECT_EQ((*page)->KOPFFUSS()->SEITE(), layout::sheetNumber(c.page, false).value_or(1));
    }
    // The input drawing page's picture keeps its size on the sheet.
    PageFixture f;
    auto content = std::make_shared<PlacementContent>();
    f.pages.setContent("mdiESEITE1", content);
    ASSERT_TRUE(f.pages.loadInputDrawingPage());
    f.pages.find("mdiESEITE1")->DRUCKEN();
    EXPECT_EQ(f.host.printJobs.printed().front()->sheet->geometry("box").front(),
              "box 12.00 40.00 252.00 165.00");
}

TEST(DRUCKEN, ParameterStudiesPrintOnlyTheInputDrawingPageAndPages8And9) {
    for (const int BVERF : {1, 2}) {
        SCOPED_TRACE(BVERF);
        PageFixture f(BVERF);
        ASSERT_TRUE(f.pages.loadInputDrawingPage());
        ASSERT_TRUE(f.pages.loadResultChain());
        for (int sheet = 2; sheet <= 8; ++sheet) {
            const std::string n = std::to_string(sheet);
            f.run.dialogs.expectMessage("Seite " + n + " kann nur bei Einzelproblem gedruckt werden!",
                                        platform::MsgResult::Ok, true);
        }
        // The range in page order, as the print command calls it.
        for (PageForm* page : f.pages.loaded()) {
            page->DRUCKEN();
        }
        EXPECT_EQ(f.run.dialogs.pending(), 0u);
        const auto& shown = f.run.dialogs.shown();
        ASSERT_EQ(shown.size(), 7u);
        EXPECT_EQ(shown[2].title, "Drucken von Seite 4");
        EXPECT_EQ(shown[2].icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(shown[2].buttons, platform::MsgButtons::Ok);
        std::vector<std::int16_t> orientations;
        for (const auto* job : f.host.printJobs.printed()) {
            orientations.push_back(job->orientation);
        }
        if (BVERF == 1) {
            EXPECT_EQ(orientations, (std::vector<std::int16_t>{drawing::kLandscape, drawing::kPortrait}));
        } else {
            EXPECT_EQ(orientations, (std::vector<std::int16_t>{drawing::kLandscape, drawing::kPortrait,
                                                               drawing::kLandscape}));
        }
    }
}

TEST(DRUCKEN, HeaderSwitchesHoldOnTheSheetAndOnTheScreen) {
    PageFixture f;
    ASSERT_TRUE(f.pages.loadResultChain());
    PageForm* one = f.pages.find("mdiSEITE1");
    PageForm* two = f.pages.find("mdiSEITE2");
    one->DRUCKEN();
    two->DRUCKEN();
    ASSERT_EQ(f.host.printJobs.printed().size(), 2u);
    EXPECT_EQ(f.host.printJobs.printed()[0]->orientation, drawing::kLandscape);
    EXPECT_EQ(f.host.printJobs.printed()[1]->orientation, drawing::kPortrait);
    EXPECT_TRUE(contains(texts(*f.host.printJobs.printed()[0]->sheet), "Seite 2/8"));

    // Page numbers off with the header on: the footer has no page number.
    one->BOKFS(false);
    one->DRUCKEN();
    const auto numbered = texts(*f.host.printJobs.printed()[2]->sheet);
    EXPECT_TRUE(contains(numbered, "Datensatz Demo 1"));
    EXPECT_FALSE(contains(numbered, "Seite 2/8"));

    // Header and footer off (as the context settings leave the page): neither on the sheet nor afterwards.
    two->BOKF(false);
    f.host.window("mdiSEITE2").surface().clear();
    two->DRUCKEN();
    EXPECT_TRUE(texts(*f.host.printJobs.printed()[3]->sheet).empty());
    EXPECT_TRUE(f.pageTexts("mdiSEITE2").empty());
}

TEST(DRUCKEN, CancelInAFailingStepAbortsThatJobOnlyOkGoesOn) {
    struct Case {
        const char* step;
        platform::MsgResult answer;
        bool printed;
        bool redrawn;
    };
    const Case cases[] = {
        {"EndDoc", platform::MsgResult::Cancel, false, false},
        {"EndDoc", platform::MsgResult::Ok, false, true},
        {"Orientation", platform::MsgResult::Cancel, false, false},
        {"ScaleMode", platform::MsgResult::Ok, true, true},
        {"startDoc", platform::MsgResult::Cancel, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.step) + (c.answer == platform::MsgResult::Ok ? " OK" : " Cancel"));
        PageFixture f;
        FailingPrintTarget target(c.step);
        f.host.printTargetOverride = &target;
        auto content = std::make_shared<PlacementContent>();
        f.pages.setContent("mdiSEITE1", content);
        f.pages.setContent("mdiSEITE2", content);
        ASSERT_TRUE(f.pages.loadResultChain());
        content->draws.clear();
        f.run.dialogs.expectMessage("482", c.answer);

        f.pages.find("mdiSEITE1")->DRUCKEN();
        f.pages.find("mdiSEITE2")->DRUCKEN();

        EXPECT_EQ(f.run.dialogs.shown().front().title, "Drucken von Seite 2");
        const bool cancelled = c.answer == platform::MsgResult::Cancel;
        EXPECT_EQ(contains(target.log(), "KillDoc"), cancelled);
        if (cancelled && !target.jobs().empty() && target.jobs().front().orientation == drawing::kLandscape) {
            EXPECT_TRUE(target.jobs().front().killed);
        }
        // Page 1's sheet, then page 2's, which prints whatever happened to page 1.
        ASSERT_FALSE(target.printed().empty());
        EXPECT_EQ(target.printed().back()->orientation, drawing::kPortrait);
        EXPECT_EQ(target.printed().size(), c.printed ? 2u : 1u);
        const auto screenDraws =
            std::count_if(content->draws.begin(), content->draws.end(), [&](const auto& d) {
                return d.page == "mdiSEITE1" &&
                       d.surface == &f.host.window("mdiSEITE1").pictureSurface(d.index);
            });
        EXPECT_EQ(screenDraws, c.redrawn ? 2 : 0);
    }
}

namespace {

// Page content whose first picture needs three printed sheets, the others one.
struct ThreeSheetContent : PlacementContent {
    std::size_t printedSheets(PageForm&, std::size_t index) override { return index == 0 ? 3 : 1; }
};

} // namespace

// A page prints as one job of as many sheets as its largest picture needs: each sheet with header and footer
// and named in it, a picture only on its own sheets. A further sheet that cannot start asks: Cancel aborts
// the job, OK ends it with the sheets printed so far.
TEST(DRUCKEN, APagePrintsTheSheetsItsPicturesNeedInOneJob) {
    struct Case {
        const char* failing; // the step that fails once; "" none
        platform::MsgResult answer;
        std::size_t sheets; // printed; 0 the job aborted
    };
    const Case cases[] = {
        {"", platform::MsgResult::Ok, 3},
        {"newPage", platform::MsgResult::Ok, 1},
        {"newPage", platform::MsgResult::Cancel, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.failing) + (c.answer == platform::MsgResult::Ok ? " OK" : " Cancel"));
        PageFixture f;
        FailingPrintTarget target(c.failing);
        f.host.printTargetOverride = &target;
        auto content = std::make_shared<ThreeSheetContent>();
        f.pages.setContent("mdiSEITE1", content);
        ASSERT_TRUE(f.pages.loadResultChain());
        content->draws.clear();
        if (*c.failing != '\0') {
            f.run.dialogs.expectMessage("482", c.answer);
        }
        f.pages.find("mdiSEITE1")->DRUCKEN();

        ASSERT_EQ(target.jobs().size(), 1u);
        EXPECT_EQ(target.jobs().front().killed, c.sheets == 0);
        const auto sheets = target.printedSheets();
        ASSERT_EQ(sheets.size(), c.sheets);
        for (std::size_t s = 0; s < sheets.size(); ++s) {
            // Named as one of the three sheets the page needs (also when a later one could not start).
            EXPECT_TRUE(contains(texts(*sheets[s]), "Seite 2/8, Blatt " + std::to_string(s + 1) + "/3")) << s;
            EXPECT_TRUE(contains(texts(*sheets[s]), "Datensatz Demo 1")) << s;
            // Picture 0 on every sheet, with its sheet; picture 1 on the first only.
            std::vector<std::pair<std::size_t, std::size_t>> drawn;
            for (const auto& d : content->draws) {
                if (d.surface == sheets[s]) {
                    drawn.emplace_back(d.index, d.sheet);
                }
            }
            const std::vector<std::pair<std::size_t, std::size_t>> expected =
                s == 0 ? std::vector<std::pair<std::size_t, std::size_t>>{{0, 0}, {1, 0}}
                       : std::vector<std::pair<std::size_t, std::size_t>>{{0, s}};
            EXPECT_EQ(drawn, expected) << s;
        }
    }
}
