/*
 * Checks what clsFLX computes when a grid is refreshed: elapsed times, number formats and row
 * numbers, and the time difference on its own. Each test sets the column types, formats and
 * reference mode, fills columns with texts, calls AKTUALISIEREN and compares a whole column as one
 * joined string. Column types and formats are lists with one entry per grid column, so their order
 * has to match the columns used in fill.
 */
#include "inputcore/FakeFlexGrid.h"

#include "inputcore/clsFLX.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

using platform::MsgResult;

// A grid of five columns: group texts, date, time, elapsed time and a value; four data rows.
class ClsFlxRefreshTest : public ::testing::Test {
protected:
    ClsFlxRefreshTest() {
        dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        flx.EFLX(&grid);
        flx.ELSB({15, 15, 15, 15, 15});
        // One header row and four data rows, the number of texts each expected column lists.
        grid.rows = 5;
    }

    // Writes from the first data row down. A shorter list leaves the remaining cells as they were,
    // and an empty one writes nothing.
    void fill(std::int32_t column, const std::vector<std::string>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            grid.TextMatrix(static_cast<std::int32_t>(i) + 1, column, texts[i]);
        }
    }

    platform::ScriptedDialogs dialogs;
    FakeFlexGrid grid;
    inputcore::clsFLX flx{inputcore::GridServices{&dialogs, '.', "dd.MM.yy", "HH:mm", nullptr}};
};

TEST_F(ClsFlxRefreshTest, TheElapsedTimeCountsFromTheReferenceRowThatEdetChooses) {
    struct Case {
        const char* what;
        std::vector<std::int16_t> types;
        std::int16_t edet;
        std::vector<std::string> dates;
        std::vector<std::string> times;
        std::string format;
        const char* elapsed; // the data rows of the elapsed-time column
    };
    const std::vector<std::string> day(4, "17.05.04");
    // In the types, 4 marks the date column, 5 the time column and 6 the elapsed time. Elapsed
    // time comes in minutes where there are times (12:00 to 12:01:30 gives 1.5) and in days with
    // dates alone. The first row gets a plain 0 even with a format. Over midnight 23:30 to 00:15
    // gives 45.00; the next row has no date, so its times alone give 30.00.
    const Case cases[] = {
        {"minutes since the row before",
         {0, 0, 5, 6, 0},
         -1,
         {},
         {"12:00", "12:01:30", "12:04", ""},
         "",
         "0 1.5 2.5 x"},
        {"minutes since the first data row",
         {0, 0, 5, 6, 0},
         0,
         {},
         {"12:00", "12:01:30", "12:04", "12:10"},
         "",
         "0 1.5 4 10"},
        {"minutes since the first data row, with dates",
         {0, 4, 5, 6, 0},
         0,
         day,
         {"12:00", "12:01", "12:03", "12:06"},
         "",
         "0 1 3 6"},
        {"days with a date column only",
         {0, 4, 0, 6, 0},
         -1,
         {"17.05.04", "18.05.04", "20.05.04", ""},
         {},
         "",
         "0 1 2 x"},
        {"over midnight, formatted",
         {0, 4, 5, 6, 0},
         -1,
         {"17.05.04", "18.05.04", "", ""},
         {"23:30", "00:15", "00:45", ""},
         "#0.00",
         "0 45.00 30.00 x"},
        {"backwards in time", {0, 0, 5, 6, 0}, -1, {}, {"12:00", "11:30", "", ""}, "", "0 -30 x x"},
        {"no reference mode below -1", {0, 0, 5, 6, 0}, -2, {}, {"12:00", "11:30", "", ""}, "", "x x x x"},
        {"neither date nor time column", {0, 0, 0, 6, 0}, -1, {}, {}, "", "x x x x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Texts of the case before would otherwise remain in the cells that a shorter list doesn't
        // overwrite.
        grid.cells.clear();
        flx.ELSTYP(c.types);
        flx.ELFORMAT({"", "", "", c.format, ""});
        flx.EDET(c.edet);
        fill(1, c.dates);
        fill(2, c.times);
        // The "x" shows which cells the refresh leaves alone: a row without a usable time or date
        // keeps it.
        fill(3, {"x", "x", "x", "x"});
        flx.AKTUALISIEREN();
        EXPECT_EQ(grid.column(3), c.elapsed);
    }
}

TEST_F(ClsFlxRefreshTest, EdetNamingAColumnCountsFromTheLastRowOfThePreviousGroup) {
    flx.ELSTYP({0, 4, 5, 6, 0});
    // A positive value names the column whose text forms the groups. The last row of group A is
    // 12:01, so 12:03 and 12:06 in group B give 2 and 5 minutes.
    flx.EDET(4);
    fill(1, std::vector<std::string>(4, "17.05.04"));
    fill(2, {"12:00", "12:01", "12:03", "12:06"});
    fill(4, {"A", "A", "B", "B"});
    flx.AKTUALISIEREN();
    EXPECT_EQ(grid.column(3), "0 1 2 5") << "row 2 counts from the first row, rows 3 and 4 from row 2";
}

TEST_F(ClsFlxRefreshTest, RefreshingFormatsEveryFilledCellAndRenumbers) {
    flx.ELSTYP({1, 0, 0, 0, 0});
    flx.ELFORMAT({"", "", "", "", "#0.000"});
    // An empty cell stays empty and a text that is no number stays as it is; the two blanks in the
    // expected string are the empty cell.
    fill(4, {"1.5", "", "abc", "-2"});
    flx.AKTUALISIEREN();
    EXPECT_EQ(grid.column(4), "1.500  abc -2.000");
    EXPECT_EQ(grid.column(0), "0 1 2 3");
}

TEST_F(ClsFlxRefreshTest, AReferenceColumnBeyondTheGridShowsTheErrorBox) {
    flx.ELSTYP({0, 0, 5, 6, 0});
    // The grid's columns run from 0 to 4. One box is expected for the whole refresh, although
    // there are four data rows.
    flx.EDET(9);
    dialogs.expectMessage("9", MsgResult::Ok);
    flx.AKTUALISIEREN();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "MSFlexGrid / Aktulisieren");
}

TEST_F(ClsFlxRefreshTest, TheTimeDifferenceTakesWhatIsValid) {
    struct Case {
        const char* date1;
        const char* time1;
        const char* date2;
        const char* time2;
        float expected;
    };
    // The unit depends on what is valid: seconds when the times can be used, whole days when just
    // the two dates can, so a caller has to know which inputs it passed. From 23:59 to 00:01:30
    // the next day is 60 + 90 = 150 seconds. If neither both dates nor both times are valid, the
    // result is 0.
    const Case cases[] = {
        {"17.05.04", "23:59", "18.05.04", "00:01:30", 150.0f}, // seconds over midnight
        {"17.05.04", "12:00", "17.05.04", "11:00", -3600.0f},  // negative
        {"17.05.04", "", "20.05.04", "12:00", 3.0f},           // a time not valid: whole days
        {"19.05.04", "12:00", "17.05.04", "x", -2.0f},
        {"", "12:00:00", "", "12:00:30", 30.0f}, // a date not valid: the seconds between the times
        {"17.05.04", "12:00", "", "12:30", 1800.0f},
        {"", "12:00", "17.05.04", "", 0.0f}, // otherwise nothing
        {"32.05.04", "x", "", "", 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(flx.ZEITDIFFERENZ(c.date1, c.time1, c.date2, c.time2), c.expected)
            << c.date1 << " " << c.time1 << " -> " << c.date2 << " " << c.time2;
    }
}

} // namespace
