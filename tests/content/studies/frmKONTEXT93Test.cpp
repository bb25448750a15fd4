// The settings dialog of the influence chart: loading row 93 and A1.BOA12 into its lists, margins and
// options; OK's stores, its boxes and the chart's redraw.
#include "StudyFixture.h"
#include "data/FakeControls.h"

#include "content/studies/frmKONTEXT93.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using study::num;
using study::upTo;
using study::whole;

namespace {

// This number goes both to BILD and to picture(), so chartTitle() reads the same chart that the
// dialog's callback redraws.
constexpr std::size_t kChart = 2;

// Page 9 of a study with its own data set as reference, loaded; the dialog redraws its chart.
struct DialogFixture : study::StudyFixture {
    DialogFixture() : StudyFixture(2) {
        store(7, 2, upTo(2));
        page = load("mdiSEITE9");
        if (page != nullptr) {
            page->BONEU(false); // as the result chain leaves its pages
        }
    }
    // RL is fixed at 12.5 because the tests use it both as the shown text 12,5 and in the expected
    // scale. MX and MY start at 1 so that a scale derived later is told apart from the one stored
    // here. It is an UPDATE, so the row of object 93 must already exist.
    void storeRow93(double XMIN, double XMAX, double YMIN, double YMAX) {
        run.exec(
            "UPDATE G0 SET RL = 12.5, XMIN = ?, XMAX = ?, YMIN = ?, YMAX = ?, MX = 1, MY = 1 WHERE ID = 7 "
            "AND IDOBJEKT = 93",
            {num(XMIN), num(XMAX), num(YMIN), num(YMAX)});
    }
    // G0 is narrowed to object 93, while A1 is looked up by the data set alone. A Null and a
    // result that is not exactly one row both come back as nullopt.
    std::optional<double> value(const std::string& table, const std::string& column) {
        auto rows = run.rows("SELECT " + column + " FROM " + table + " WHERE ID = 7" +
                             (table == "G0" ? " AND IDOBJEKT = 93" : ""));
        if (rows.size() != 1 || rows[0][0].isNull()) {
            return std::nullopt;
        }
        return rows[0][0].asReal();
    }
    // Stands for opening the dialog afresh. The options and lists are cleared first, so whatever a
    // test then sees in them was put there by Form_Load and not left by an earlier opening.
    content::studies::frmKONTEXT93& open() {
        for (auto& o : optBOA12) {
            o.value = false;
        }
        for (FakeCombo* list : {&cboXMIN, &cboXDIFF, &cboYMIN, &cboYDIFF}) {
            *list = FakeCombo{};
        }
        // With the comma passed here a stored 12.5 is shown as 12,5. emplace destroys the dialog
        // of an earlier opening before the new one is built.
        dialog.emplace(run.context, run.dialogs, ",",
                       content::studies::frmKONTEXT93::Controls{{&txtRL, &txtRR, &txtRO, &txtRU},
                                                                {cboXMIN, cboXDIFF, cboYMIN, cboYDIFF},
                                                                {&optBOA12[0], &optBOA12[1], &optBOA12[2]}},
                       [this] {
                           // The count goes up only through the dialog's callback. A test that
                           // calls BILD directly therefore leaves it alone and can still tell
                           // whether OK asked for a redraw.
                           ++redraws;
                           page->BILD(kChart, 0, 0, 0);
                       });
        dialog->Form_Load();
        return *dialog;
    }
    // Picks option `k` as the user does: the others of the group go off.
    void choose(std::size_t k) {
        for (std::size_t i = 0; i < 3; ++i) {
            optBOA12[i].value = i == k;
        }
    }
    // Joins the text operations in Arial 9.00 in the order they were drawn, as the title may be
    // drawn in several pieces. Text in another font or size is passed over.
    std::string chartTitle() {
        std::string title;
        for (const auto& op : host.window("mdiSEITE9").picture(kChart).ops("text")) {
            if (op.style.starts_with("Arial 9.00")) {
                title += op.text;
            }
        }
        return title;
    }
    // The order is start and length for X, then start and length for Y. The second and fourth
    // entries are not the stored ends: a range of -45 to 5 reads "-45", "50".
    std::vector<std::string> shown() const {
        return {cboXMIN.Text(), cboXDIFF.Text(), cboYMIN.Text(), cboYDIFF.Text()};
    }

    layout::PageForm* page = nullptr;
    FakeText txtRL, txtRR, txtRO, txtRU;
    FakeCombo cboXMIN, cboXDIFF, cboYMIN, cboYDIFF;
    FakeOption optBOA12[3];
    int redraws = 0;
    // Declared after the controls so that it is destroyed before them, since it is given their
    // addresses.
    std::optional<content::studies::frmKONTEXT93> dialog;
};

} // namespace

TEST(frmKONTEXT93, ListsHoldTheChartsEndsAndLengthsAsWholeNumbers) {
    DialogFixture f;
    f.open();
    // The step changes along the list: -160 to -50 by 10 fills indexes 0 to 11, -45 to 50 by 5
    // fills 12 to 31, and 60 to 160 by 10 fills 32 to 42, which makes 43 entries.
    ASSERT_EQ(f.cboXMIN.items.size(), 43u);
    EXPECT_EQ(f.cboXMIN.items.front(), "-160");
    EXPECT_EQ(f.cboXMIN.items[11], "-50");
    EXPECT_EQ(f.cboXMIN.items[12], "-45");
    EXPECT_EQ(f.cboXMIN.items[31], "50");
    EXPECT_EQ(f.cboXMIN.items[32], "60");
    EXPECT_EQ(f.cboXMIN.items.back(), "160");
    ASSERT_EQ(f.cboXDIFF.items.size(), 20u);
    EXPECT_EQ(f.cboXDIFF.items.front(), "5");
    EXPECT_EQ(f.cboXDIFF.items.back(), "100");
    EXPECT_EQ(f.cboYMIN.items,
              (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(f.cboYDIFF.items,
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

TEST(frmKONTEXT93, ShowsTheStoredRangesMarginsAndFactor) {
    DialogFixture f;
    f.storeRow93(-45, 5, 0, 2);
    f.run.exec("UPDATE A1 SET BOA12 = 1 WHERE ID = 7");
    f.open();
    // The length is the stored end less the start: 5 - (-45) = 50 for X and 2 - 0 = 2 for Y.
    EXPECT_EQ(f.shown(), (std::vector<std::string>{"-45", "50", "0", "2"}));
    EXPECT_EQ(f.txtRL.text, "12,5");
    EXPECT_EQ(f.txtRO.text, "10");
    EXPECT_FALSE(f.optBOA12[0].value);
    EXPECT_TRUE(f.optBOA12[1].value);
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(frmKONTEXT93, OkStoresThePickedRangesZeroScalesAndTheFactorAndRedrawsTheChart) {
    DialogFixture f;
    f.storeRow93(-45, 5, 0, 2);
    auto& dialog = f.open();
    // Index 31 is the start 50 and index 19 the length 100, so OK has to store the end as 50 + 100
    // = 150. The Y lists stay as loaded and must give 0 and 2 again.
    f.cboXMIN.ListIndex(static_cast<std::int16_t>(31));  // 50
    f.cboXDIFF.ListIndex(static_cast<std::int16_t>(19)); // 100
    // An emptied margin box is stored as Null and not as 0, which is why RR is expected as nullopt
    // below.
    f.txtRR.text = "";
    f.choose(2);
    EXPECT_TRUE(dialog.cmdOK_Click());
    const std::map<std::string, std::optional<double>> expected = {
        {"XMIN", 50}, {"XMAX", 150}, {"YMIN", 0}, {"YMAX", 2}, {"RL", 12.5}, {"RR", std::nullopt}};
    for (const auto& [column, v] : expected) {
        EXPECT_EQ(f.value("G0", column), v) << column;
    }
    EXPECT_EQ(f.value("A1", "BOA12"), 2.0);
    // The chart switched at once and derived its scales from the new ranges (RR now no value: 0 mm).
    EXPECT_EQ(f.redraws, 1);
    EXPECT_EQ(f.chartTitle(), "Einflußfaktor: Kohäsion c");
    // The plot width is 90 less the left margin 12.5, with nothing taken off for the Null right
    // margin: 100 / 77.5 is about 1.29. The redraw has replaced the stored scale by then.
    EXPECT_NEAR(*f.value("G0", "MX"), 100.0 / (90 - 12.5), 1e-6);
    EXPECT_EQ(f.value("G0", "XMIN"), 50.0);
    // The next opening shows the choice, and an empty margin box again.
    f.open();
    EXPECT_TRUE(f.optBOA12[2].value);
    EXPECT_EQ(f.txtRR.text, "");
    EXPECT_EQ(f.shown(), (std::vector<std::string>{"50", "100", "0", "2"}));
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(frmKONTEXT93, OkUnchangedStoresTheLoadedValuesWithZeroScales) {
    DialogFixture f;
    f.storeRow93(-20, 20, 0, 3);
    f.run.exec("UPDATE A1 SET BOA12 = 0 WHERE ID = 7");
    // Draws once before the dialog opens, so MX and MY already hold derived scales and not the 1
    // of storeRow93 when OK runs.
    f.page->BILD(kChart, 0, 0, 0);
    auto& dialog = f.open();
    f.redraws = 0;
    EXPECT_TRUE(dialog.cmdOK_Click());
    // Stored again as loaded; the redraw then derives the scales from the ranges and the plot area.
    const std::map<std::string, double> expected = {{"XMIN", -20}, {"XMAX", 20}, {"YMIN", 0},
                                                    {"YMAX", 3},   {"RL", 12.5}, {"RO", 10}};
    for (const auto& [column, v] : expected) {
        EXPECT_EQ(f.value("G0", column), v) << column;
    }
    // RR is 5 here, so the width is 90 - 12.5 - 5 = 72.5 and the scale 40 / 72.5, about 0.552. For
    // Y the height is 125 - 10 - 11 = 104 and the scale 3 / 104, about 0.029.
    EXPECT_NEAR(*f.value("G0", "MX"), 40.0 / (90 - 12.5 - 5), 1e-6);
    EXPECT_NEAR(*f.value("G0", "MY"), 3.0 / (125 - 10 - 11), 1e-6);
    EXPECT_EQ(f.value("A1", "BOA12"), 0.0);
    EXPECT_EQ(f.redraws, 1);
}

TEST(frmKONTEXT93, AStoredValueThatIsNoEntryLeavesItsListEmptyAndOkKeepsIt) {
    struct Case {
        double XMIN, XMAX;
        std::vector<std::string> shown;
    };
    // A start between the entries; a length that is no entry (the stored end is kept, not start + length).
    const Case cases[] = {{-47, 3, {"", "50", "0", "1"}}, {-45, 2, {"-45", "", "0", "1"}}};
    for (const auto& c : cases) {
        DialogFixture f;
        f.storeRow93(c.XMIN, c.XMAX, 0, 1);
        auto& dialog = f.open();
        EXPECT_EQ(f.shown(), c.shown) << c.XMIN;
        // The list without a choice raises one box when OK is clicked. Answering it with Ok lets
        // the dialog go on, store the rest and redraw.
        f.run.dialogs.expectMessage("13\n", platform::MsgResult::Ok);
        EXPECT_TRUE(dialog.cmdOK_Click());
        EXPECT_EQ(f.run.dialogs.pending(), 0u) << c.XMIN;
        EXPECT_EQ(f.run.dialogs.shown().size(), 1u) << c.XMIN;
        EXPECT_EQ(f.value("G0", "XMIN"), c.XMIN);
        EXPECT_EQ(f.value("G0", "XMAX"), c.XMAX);
        EXPECT_EQ(f.redraws, 1);
    }
}

TEST(frmKONTEXT93, CancelInTheBoxStoresNothingAndRedrawsNothing) {
    DialogFixture f;
    // The start -47 is no list entry, which is what makes OK raise the box that is cancelled here.
    f.storeRow93(-47, 3, 0, 1);
    auto& dialog = f.open();
    f.choose(2);
    f.txtRL.text = "30";
    f.run.dialogs.expectMessage("13\n", platform::MsgResult::Cancel);
    EXPECT_FALSE(dialog.cmdOK_Click());
    // The margin 30 and option 2 were entered before the click, yet neither reaches its table: RL
    // keeps 12.5, and BOA12, never set in this test, is still Null.
    EXPECT_EQ(f.value("G0", "RL"), 12.5);
    EXPECT_EQ(f.value("A1", "BOA12"), std::nullopt);
    EXPECT_EQ(f.redraws, 0);
}

TEST(frmKONTEXT93, AFactorOutsideTheOptionsSwitchesNoneOnAndOkKeepsIt) {
    DialogFixture f;
    f.storeRow93(0, 10, 0, 1);
    f.run.exec("UPDATE A1 SET BOA12 = 5 WHERE ID = 7");
    auto& dialog = f.open();
    for (const auto& o : f.optBOA12) {
        EXPECT_FALSE(o.value);
    }
    // Unlike a list without a choice, an option group with none switched on raises no box. BOA12
    // is left at 5, while the ranges are stored as usual.
    EXPECT_TRUE(dialog.cmdOK_Click());
    EXPECT_EQ(f.value("A1", "BOA12"), 5.0);
    EXPECT_EQ(f.value("G0", "XMAX"), 10.0);
    // The chart draws the title alone.
    EXPECT_EQ(f.chartTitle(), "Einflußfaktor: ");
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}
