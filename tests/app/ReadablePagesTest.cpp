// Every page of every demo data set, calculated and printed to recording sheets: no number shows as a
// negative zero, and no text of a table touches a rule.
#include "app/HeadlessReport.h"
#include "frame/DemoProject.h"

#include "drawing/RecordingPrintTarget.h"
#include "layout/PageForm.h"
#include "layout/PageRegistry.h"
#include "support/TestDatabase.h"
#include "support/TextOnRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// The closest a table's text stands to a rule beside it, mm: less reads as touching.
constexpr double kRuleGap = 0.4;
// Page 9's chart starts right of its two tables on the sheet.
constexpr double kPage9TablesEnd = 161;

struct DemoSet {
    const char* name;
    int id;
    int reference; // calculated first; 0 none
};

// The data set's name in the test's listing.
[[maybe_unused]] void PrintTo(const DemoSet& set, std::ostream* out) {
    *out << set.name;
}

class ReadablePages : public ::testing::TestWithParam<DemoSet> {};

TEST_P(ReadablePages, NoNegativeZeroAndNoTableTextOnARule) {
    const DemoSet& set = GetParam();
    TempDir dir;
    auto db = createTestDatabase(dir);
    ASSERT_TRUE(DemoProject::fill(*db).ok());
    if (set.reference != 0) {
        calculateHeadless(db, set.reference, ",");
    }
    calculateHeadless(db, set.id, ",");

    LoadedPages loaded(db, dir);
    layout::PageRegistry& registry = *loaded.registry;
    ASSERT_TRUE(registry.loadInputDrawingPage());
    ASSERT_TRUE(registry.loadResultChain());
    // The pages that draw pictures only; page 9 holds two tables left of its chart.
    const std::set<std::string> pictures = {"mdiESEITE1", "mdiSEITE1", "mdiSEITE2"};
    std::size_t sheetsSeen = 0;
    for (layout::PageForm* page : registry.loaded()) {
        SCOPED_TRACE(page->Name());
        drawing::RecordingPrintTarget target;
        const auto sheets = printRecorded(*loaded.host, *page, target);
        for (std::size_t s = 0; s < sheets.size(); ++s) {
            SCOPED_TRACE("sheet " + std::to_string(s + 1));
            ++sheetsSeen;
            for (const std::string& text : negativeZeros(*sheets[s])) {
                ADD_FAILURE() << "negative zero: \"" << text << "\"";
            }
            if (pictures.count(page->Name()) != 0) {
                continue;
            }
            const double right = page->Name() == "mdiSEITE9" ? kPage9TablesEnd : 1e9;
            for (const std::string& touch : textsTouchingRules(*sheets[s], kRuleGap, right)) {
                ADD_FAILURE() << touch;
            }
        }
    }
    EXPECT_GE(sheetsSeen, 2u);
}

INSTANTIATE_TEST_SUITE_P(DemoProject, ReadablePages,
                         ::testing::Values(DemoSet{"AKTIV", 1, 0}, DemoSet{"PASSIV", 2, 0},
                                           DemoSet{"STREIFEN", 3, 0}, DemoSet{"DISKONT", 4, 0},
                                           DemoSet{"STUDIE", 5, 6}, DemoSet{"BEZUG", 6, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

} // namespace
