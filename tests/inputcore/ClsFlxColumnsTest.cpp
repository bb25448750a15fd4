/*
 * Drives clsFLX against a fake grid and checks what its settings do to the columns: defaults,
 * types, index numbers, fonts, the cell check and the tool tip. A test that needs the grid binds
 * it with EFLX first, calls setters, then reads the fake's fields back. Message boxes run from a
 * script, so a test queues an expectMessage before the call that shows the box and looks at
 * shown() or pending() afterwards. Objects built inside a test share the fixture's dialogs, so
 * their boxes land in the same list.
 */
#include "inputcore/FakeFlexGrid.h"
#include "inputcore/InputGridSetUp.h"

#include "inputcore/clsFLX.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

using inputcore::clsFLX;
using inputcore::FlexGrid;
using platform::MsgResult;

// flx is given the address of dialogs and, once bound, works on grid, so both are declared before
// it: members are destroyed in reverse order, and the object goes first.
class ClsFlxTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    }

    platform::ScriptedDialogs dialogs;
    FakeFlexGrid grid;
    clsFLX flx{inputcore::GridServices{&dialogs, ',', "dd.MM.yy", "HH:mm"}};
};

TEST_F(ClsFlxTest, BindingAGridGivesEveryColumnItsDefaults) {
    FakeCellEditor editor;
    grid.rows = 7;
    flx.EFLX(&grid);
    flx.ETXT(&editor);
    EXPECT_EQ(grid.cols, 5);
    EXPECT_EQ(grid.colWidths, std::vector<std::int32_t>(5, 850));
    EXPECT_EQ(grid.rows, 2) << "one data row";
    EXPECT_EQ(grid.fixedCols, 0);
    for (std::int32_t c = 0; c < 5; ++c) {
        EXPECT_EQ(grid.TextMatrix(0, c), "I" + std::to_string(c + 1));
        EXPECT_EQ(flx.ELSTTT()[static_cast<std::size_t>(c)], "SpaltenNr." + std::to_string(c + 1));
        EXPECT_EQ(grid.ColAlignment(c), FlexGrid::kAlignRightCenter);
        EXPECT_EQ(grid.FixedAlignment(c), FlexGrid::kAlignCenterCenter);
    }
    EXPECT_TRUE(flx.EBOH());
    EXPECT_EQ(flx.EDET(), -1);
    EXPECT_EQ(grid.font, (drawing::Font{"Arial", 11, false, false, false, true}))
        << "the grid's strikethrough is not among the settings";
    EXPECT_EQ(grid.foreColor, 0u);
    EXPECT_EQ(editor.text, "");
    EXPECT_FALSE(editor.visible);

    // The settings move away from their defaults first; otherwise the reset that ELSB makes below
    // could not be told from values that had not been touched.
    flx.ELST1({"a", "b", "c", "d", "e"});
    flx.ELST2({"x", "y", "z", "u", "v"});
    flx.ELSTTT({"1", "2", "3", "4", "5"});
    flx.ELSTYP({1, 0, 0, 0, 0});
    flx.ELFORMAT({"#0", "#0", "#0", "#0", "#0"});
    flx.ELA({0, 0, 0, 0, 0});
    flx.ELMIN({1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    flx.ELMAX({std::nullopt, 2.0f, 2.0f, 2.0f, 2.0f});
    flx.ELCBO(2, {"p", "q"});
    flx.EBOH(false);
    // The length of the width list sets the number of columns: three entries leave columns 0 to 2.
    // Each 20 becomes 1134 twips, a factor of 56.7.
    flx.ELSB({20, 20, 20});
    EXPECT_EQ(grid.cols, 3);
    EXPECT_EQ(grid.colWidths, std::vector<std::int32_t>(3, 1134));
    EXPECT_EQ(flx.ELST1(), (std::vector<std::string>{"I1", "I2", "I3"}));
    EXPECT_EQ(flx.ELSTTT(), (std::vector<std::string>{"SpaltenNr.1", "SpaltenNr.2", "SpaltenNr.3"}));
    EXPECT_EQ(flx.ELSTYP(), (std::vector<std::int16_t>{0, 0, 0}));
    EXPECT_EQ(grid.fixedCols, 0);
    EXPECT_EQ(flx.ELA(), (std::vector<std::int16_t>{2, 2, 2}));
    EXPECT_EQ(flx.ELFORMAT(), (std::vector<std::optional<std::string>>(3, std::string())));
    // The reset limits are present and 0, not missing. An equal pair such as 0 and 0 switches the
    // range check off at a commit, so a reset column has no limits.
    EXPECT_EQ(flx.ELMIN(), (std::vector<std::optional<float>>(3, 0.0f)));
    EXPECT_EQ(flx.ELMAX(), (std::vector<std::optional<float>>(3, 0.0f)));
    EXPECT_EQ(*flx.ELCBO(2), std::vector<std::string>{});
    EXPECT_TRUE(flx.EBOH());
    ASSERT_TRUE(flx.ELST2().has_value());
    EXPECT_EQ(flx.ELST2()->size(), 5u) << "header line 2 is kept";
}

// Type 1 marks the numbered index column and gives one fixed column. The count does not follow the
// position: with {0, 1} the numbers stand in column 1, yet fixedCols is 1, not 2. Types 2 and 3
// without a type 1 fix nothing here.
TEST_F(ClsFlxTest, TypesSetTheFixedColumnsAndNumberTheIndexColumn) {
    struct Case {
        std::vector<std::int16_t> types;
        std::int32_t fixedCols;
        const char* column0; // data rows of column 0
        const char* column1;
    };
    const Case cases[] = {
        {{1, 0, 0, 0, 0}, 1, "0", ""}, {{1, 0, 3}, 1, "0", ""},      {{0, 1}, 1, "", "0"},
        {{2, 3, 0, 0, 0}, 0, "", ""},  {{0, 0, 0, 0, 0}, 0, "", ""},
    };
    for (const auto& c : cases) {
        FakeFlexGrid g;
        clsFLX f{inputcore::GridServices{&dialogs}};
        f.EFLX(&g);
        f.ELSTYP(c.types);
        EXPECT_EQ(g.fixedCols, c.fixedCols) << ::testing::PrintToString(c.types);
        EXPECT_EQ(g.column(0), c.column0) << ::testing::PrintToString(c.types);
        EXPECT_EQ(g.column(1), c.column1) << ::testing::PrintToString(c.types);
    }
}

// Codes 0, 1 and 2 stand for left, centre and right; 3 is the unknown one, so column 2 keeps its
// right alignment under a centred fixed cell.
TEST_F(ClsFlxTest, AnUnknownAlignmentCodeLeavesTheCellsButCentresTheFixedCells) {
    flx.EFLX(&grid);
    // Binding has already centred the fixed cells, so that record is wiped; otherwise the last
    // expectation would hold even if ELA did nothing.
    grid.fixedAlignments.clear();
    flx.ELA({0, 1, 3, 2, 2});
    EXPECT_EQ(grid.ColAlignment(0), FlexGrid::kAlignLeftCenter);
    EXPECT_EQ(grid.ColAlignment(1), FlexGrid::kAlignCenterCenter);
    EXPECT_EQ(grid.ColAlignment(2), FlexGrid::kAlignRightCenter) << "left as ELSB set it";
    EXPECT_EQ(grid.FixedAlignment(2), FlexGrid::kAlignCenterCenter);
}

// Types 1, 2 and 3 make index levels that count like an odometer: the last level runs from its
// minimum to its maximum, then starts again while the level before it moves on. A maximum list
// begins at level 2; level 1 simply runs on. From (1, 1, 1) to (4, 2) that gives (4 - 1 + 1) * (2
// - 1 + 1) = 8 data rows for one level-1 number.
TEST_F(ClsFlxTest, IndexRangesSizeTheGridAndNumberTheLevels) {
    using inputcore::IndexSetting;
    using V = std::vector<std::int16_t>;
    struct Case {
        const char* name;
        std::vector<std::int16_t> types;
        IndexSetting minimum;
        IndexSetting maximum;
        std::int32_t dataRows; // after ELINDEXMAX, from 5
        const char* numbers;   // the level columns of five data rows, rows separated by blanks
    };
    // The type held by the Variant decides: a 16-bit 5 becomes the level-2 maximum and sizes the
    // grid, while a 32-bit or floating-point 5 leaves the maximum alone. In those two cases even
    // the first row counts as past the maximum, so level 1 begins at 2 although its minimum is 1.
    const Case cases[] = {
        // Maximum 2 stays at 0, below its start: every row starts a new level-1 number.
        {"Long 5 only renumbers", {1, 2}, V{1, 1}, data::Variant(std::int32_t{5}), 5, "2,1 3,1 4,1 5,1 6,1"},
        {"Double 5 only renumbers", {1, 2}, V{1, 1}, data::Variant(5.0), 5, "2,1 3,1 4,1 5,1 6,1"},
        {"Integer 5 from level-2 start 1",
         {1, 2},
         V{0, 1},
         data::Variant(std::int16_t{5}),
         5,
         "0,1 0,2 0,3 0,4 0,5"},
        {"list (4, 2) from (1, 1, 1)", {1, 2, 3}, V{1, 1, 1}, V{4, 2}, 8, "1,1,1 1,1,2 1,2,1 1,2,2 1,3,1"},
        {"two levels to 3", {1, 2}, V{1, 1}, data::Variant(std::int16_t{3}), 3, "1,1 1,2 1,3 2,1 2,2"},
        {"three levels to (1, 1)", {1, 2, 3}, V{0, 0, 0}, V{1, 1}, 4, "0,0,0 0,0,1 0,1,0 0,1,1 1,0,0"},
        {"Empty: one data row", {1}, data::Variant(std::int16_t{7}), data::Variant(), 1, "7 8 9 10 11"},
    };
    for (const auto& c : cases) {
        FakeFlexGrid g;
        g.cols = 3;
        clsFLX f{inputcore::GridServices{&dialogs}};
        f.EFLX(&g);
        f.ELSTYP(c.types);
        g.rows = g.fixedRows + 5;
        // The minimum comes first because the number of rows is worked out from both ends: a
        // maximum of (1, 1) over starts of 0 gives 2 * 2 = 4 rows.
        f.ELINDEXMIN(c.minimum);
        f.ELINDEXMAX(c.maximum);
        EXPECT_EQ(g.rows - g.fixedRows, c.dataRows) << c.name;
        g.rows = g.fixedRows + 5;
        ASSERT_TRUE(f.NUMMERIEREN().ok());
        std::string numbers;
        const auto levels = static_cast<std::int32_t>(c.types.size());
        for (std::int32_t r = g.fixedRows; r < g.rows; ++r) {
            numbers += r > g.fixedRows ? " " : "";
            for (std::int32_t l = 0; l < levels; ++l) {
                numbers += (l > 0 ? "," : "") + g.TextMatrix(r, l);
            }
        }
        EXPECT_EQ(numbers, c.numbers) << c.name;
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

// The counters are 16-bit. Setting the minimum renumbers at once: of three data rows the first two
// get 32766 and 32767, and the step to 32768 fails with code 6. The box carries the title of the
// setter that was called.
TEST_F(ClsFlxTest, ACounterPassing32767FailsUnderTheCallersTitle) {
    flx.EFLX(&grid);
    flx.ELSTYP({1, 0, 0, 0, 0});
    grid.rows = 4;
    dialogs.expectMessage("6\n", MsgResult::Ok);
    flx.ELINDEXMIN(data::Variant(std::int16_t{32766}));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "MSFlexGrid / LINDEXMIN");
    EXPECT_EQ(grid.column(0), "32766 32767 ") << "the rows before the overflow are numbered";
}

// Five columns and three entries leave columns 3 and 4 without a value. Each of them shows its own
// box, and Ok goes on with the next column.
TEST_F(ClsFlxTest, AListShorterThanTheColumnsFailsOncePerMissingColumn) {
    flx.EFLX(&grid);
    struct Case {
        const char* title;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"MSFlexGrid / LST1",
         [&] {
             flx.ELST1({"a", "b", "c"});
         }},
        {"MSFlexGrid / LA ",
         [&] {
             flx.ELA({0, 0, 0});
         }},
    };
    for (const auto& c : cases) {
        dialogs.expectMessage("9\n", MsgResult::Ok).expectMessage("9\n", MsgResult::Ok);
        const std::size_t before = dialogs.shown().size();
        c.set();
        ASSERT_EQ(dialogs.shown().size(), before + 2) << c.title;
        EXPECT_EQ(dialogs.shown().back().title, c.title);
        EXPECT_EQ(dialogs.shown().back().buttons, platform::MsgButtons::OkCancel);
    }
    EXPECT_EQ(grid.TextMatrix(0, 2), "c") << "the columns the list has are set";
    EXPECT_EQ(grid.TextMatrix(0, 3), "I4");
    EXPECT_EQ(grid.ColAlignment(2), FlexGrid::kAlignLeftCenter);

    // Only one box is queued although four columns lack an entry, so a second box would find no
    // answer waiting.
    dialogs.expectMessage("9\n", MsgResult::Cancel);
    flx.ELST1({"x"});
    EXPECT_EQ(dialogs.pending(), 0u) << "Cancel leaves the member after the first missing column";
    EXPECT_EQ(grid.TextMatrix(0, 0), "x");
}

TEST_F(ClsFlxTest, MembersThatNeedTheGridShowTheirTitleWithoutOne) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"MSFlexGrid / LSB", [&] { flx.ELSB({15}); }},
        {"MSFlexGrid / Schrifteinstellungen", [&] { flx.SCHRIFTEINSTELLUNGEN(); }},
        {"MSFlexGrid / Zeile einfügen", [&] { flx.ZEILEEINFUEGEN(); }},
        {"MSFlexGrid / Zeile eintfernen", [&] { flx.ZEILEENTFERNEN(); }},
        {"MSFlexGrid / ToolTip", [&] { flx.TOOLTIP(0, 0); }},
        {"MSFlexGrid / EMATRIX", [&] { flx.EMATRIX(0, 0); }},
    };
    for (const auto& [title, call] : cases) {
        dialogs.expectMessage("91\n", MsgResult::Ok);
        call();
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_EQ(dialogs.shown().back().title, title);
    }
    flx.EFLX(&grid);
    // EMATRIX takes the column first and the row second, the reverse of TextMatrix: (2, 1) here is
    // TextMatrix(1, 2).
    flx.EMATRIX(2, 1, "z");
    EXPECT_EQ(flx.EMATRIX(2, 1), "z");
    EXPECT_EQ(grid.TextMatrix(1, 2), "z");
}

// ZELLPRUEFEN trims the text in place, lets a blank one pass, and otherwise checks for a date or
// time if that flag is set, else for a number. Both limits are allowed values: 2 and 60 pass, 61
// does not. Limits do not touch dates, so 17.05.04 passes under 2 to 60, while a bare 45 is no
// date.
TEST_F(ClsFlxTest, ZellpruefenChecksNumbersLimitsWholeNumbersAndDates) {
    struct Case {
        const char* text;
        float minimum;
        float maximum;
        bool whole;
        bool date;
        const char* trimmed;
        const char* message; // "" for none
        bool passes;
    };
    const Case cases[] = {
        {"  61 ", 2, 60, false, false, "61",
         "Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: 2, Maximum: 60", false},
        {"60", 2, 60, false, false, "60", "", true},
        {"2", 2, 60, false, false, "2", "", true},
        {"2,5", 2, 60, false, false, "2,5", "", true},
        {"2.5", 2, 60, false, false, "2.5",
         "Eingegeber Wert ist kein gültiges Zahlenformat!\nBitte als Dezimalzeichen das Komma verwenden: 2,5",
         false},
        {"2a", 2, 60, false, false, "2a", "Eingegeber Wert ist kein gültiges Zahlenformat!", false},
        {"2,5", 2, 60, true, false, "2,5", "Eingegeber Wert ist keine ganze Zahl!", false},
        {"0,5", 0.25f, 1.5f, false, false, "0,5", "", true},
        {"2", 0.25f, 1.5f, false, false, "2",
         "Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: 0,25, Maximum: 1,5", false},
        {"   ", 2, 60, true, false, "", "", true},
        {"17.05.04", 2, 60, false, true, "17.05.04", "", true},
        {"14:30", 2, 60, false, true, "14:30", "", true},
        {"abc", 2, 60, false, true, "abc", "Eingegeber Wert ist kein gültiges Datums- oder Zeitformat!",
         false},
        {"45", 2, 60, false, true, "45", "Eingegeber Wert ist kein gültiges Datums- oder Zeitformat!", false},
        {" ", 2, 60, false, true, "", "", true},
    };
    for (const auto& c : cases) {
        if (*c.message != '\0') {
            dialogs.expectMessage(c.message, MsgResult::Ok, true);
        }
        std::string text = c.text;
        const auto result = flx.ZELLPRUEFEN(text, c.minimum, c.maximum, c.whole, c.date, "Spalte n");
        // ok() tells that the check ran, the value inside tells whether the text passed: a refused
        // text is a result of false, not an error.
        ASSERT_TRUE(result.ok()) << c.text;
        EXPECT_EQ(*result, c.passes) << c.text;
        EXPECT_EQ(text, c.trimmed);
        if (*c.message != '\0') {
            ASSERT_FALSE(dialogs.shown().empty());
            EXPECT_EQ(dialogs.shown().back().title, "MSFlexGrid / Spalte n");
            EXPECT_EQ(dialogs.shown().back().buttons, platform::MsgButtons::Ok);
            EXPECT_EQ(dialogs.shown().back().icon, platform::MsgIcon::Exclamation);
        }
    }
    EXPECT_EQ(dialogs.pending(), 0u);
}

// Slots 4 and 5 are two points smaller than the base font of 11, and when the base grows to 14
// slot 4 follows to 12 and takes over its bold. Slots 3 and 5 use the Symbol face.
TEST_F(ClsFlxTest, FontsTakeTheirDefaultsAndBuildTheReducedMarkupSlots) {
    FakeCellEditor editor;
    flx.EFLX(&grid);
    flx.ETXT(&editor);
    flx.SCHRIFTEINSTELLUNGEN();
    EXPECT_EQ(grid.font.name, "Arial");
    EXPECT_EQ(grid.font.size, 11);
    EXPECT_FALSE(grid.font.bold || grid.font.italic || grid.font.underline);
    EXPECT_EQ(grid.foreColor, 0u);
    EXPECT_EQ(editor.font, grid.font);
    EXPECT_EQ(editor.foreColor, 0u);
    EXPECT_EQ(flx.fonts().slot(2).name, "Arial");
    EXPECT_EQ(flx.fonts().slot(3).name, "Symbol");
    EXPECT_EQ(flx.fonts().slot(4).size, 9);
    EXPECT_EQ(flx.fonts().slot(5).size, 9);
    EXPECT_EQ(flx.fonts().slot(5).name, "Symbol");
    EXPECT_EQ(grid.headerHeight, grid.dataRowHeight) << "one line without ELST2";

    flx.SCHRIFTEINSTELLUNGEN("Times", 14, true, true, true, -2147483633);
    EXPECT_EQ(grid.foreColor, 0u) << "a system colour gives black";
    EXPECT_TRUE(grid.font.bold && grid.font.italic && grid.font.underline);
    EXPECT_EQ(flx.fonts().slot(4).size, 12);
    EXPECT_TRUE(flx.fonts().slot(4).bold);
    flx.SCHRIFTEINSTELLUNGEN("", 0, false, false, false, 0x0000FF);
    EXPECT_EQ(grid.foreColor, 0x0000FFu);

    // The header height is worked out when the fonts are set, so SCHRIFTEINSTELLUNGEN has to run
    // again after the second header line is given.
    flx.ELST2({"a", "b", "c", "d", "e"});
    flx.SCHRIFTEINSTELLUNGEN();
    EXPECT_EQ(grid.headerHeight, 2 * grid.dataRowHeight) << "two lines with ELST2 set before the fonts";
}

// Fixed column 0 covers 0 to 849. With column 1 scrolled away, column 2 follows from 850, column 3
// from 1700 and column 4 from 2550 to 3399; from 3400 on there is no column and the tip is
// cleared. A left edge belongs to its own column, hence 849 gives a and 850 gives c.
TEST_F(ClsFlxTest, TheToolTipIsTheColumnsUnderX) {
    flx.EFLX(&grid);
    FakeHeaderPicture picture;
    flx.EPIC(&picture);
    EXPECT_EQ(picture.left, 300 + 28.35);
    EXPECT_EQ(picture.top, 600 + 28.35);
    flx.ELSTTT({"a", "b", "c", "d", "e"});
    grid.fixedCols = 1;
    grid.scrolledCols = 1; // column 1 is scrolled out of view
    const std::pair<float, const char*> cases[] = {
        {0, "a"}, {849, "a"}, {850, "c"}, {1699, "c"}, {1700, "d"}, {3399, "e"}, {3400, ""}, {9000, ""},
    };
    for (const auto& [x, tip] : cases) {
        flx.TOOLTIP(x, 123);
        EXPECT_EQ(grid.toolTip, tip) << x;
        EXPECT_EQ(picture.toolTip, tip) << x;
    }
}

} // namespace
