// The settings dialog of the slip-line field picture: loading row 11, the A1 switches and DK; OK's stores,
// its boxes, and the redraw of picture and legend.
#include "data/FakeControls.h"
#include "layout/PageFixture.h"

#include "content/slipfield/frmKONTEXT11.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// Drives the settings dialog against a test database and fake controls. A test first writes row 11
// of G0 and, where needed, the BOA switches of A1; open() then wires the fakes to the dialog and
// runs Form_Load, which fills them from those rows. The test edits the fakes, calls cmdOK_Click
// and reads the columns back through g0 and boa. Expected message boxes must be queued in
// run.dialogs before the click that raises them, and redraws counts the calls of the dialog's
// redraw callback.
struct DialogFixture : PageFixture {
    explicit DialogFixture(bool DK = false) : PageFixture(0, DK) {}

    // Row 11 with the ranges -0.3..0.7 (x) and 0..5 (y), margins 5, 5, 2.5, 5.
    void storeRow11(double MX, double MSP, double MK, double XMIN = -0.3, double XMAX = 0.7) {
        // MX is bound twice, so MY starts equal to it, in keeping with the fixed ratio MYMX of 1.
        run.exec(
            "INSERT INTO G0 (ID, IDOBJEKT, OX, OY, RL, RR, RO, RU, XMIN, XMAX, YMIN, YMAX, MX, MY, MYMX, "
            "MSP, MK) VALUES (7, 11, 1, -1, 5, 5, 2.5, 5, ?, ?, 0, 5, ?, ?, 1, ?, ?)",
            {data::Value(XMIN), data::Value(XMAX), data::Value(MX), data::Value(MX), data::Value(MSP),
             data::Value(MK)});
    }
    void switches(int value) {
        for (int n = 1; n <= 11; ++n) {
            run.exec("UPDATE A1 SET BOA" + std::to_string(n) + " = ?",
                     {data::Value(static_cast<std::int64_t>(value))});
        }
    }
    // Gives nullopt both for a missing row and for a NULL column. The name goes into the SQL text
    // as it stands, so pass only column names.
    std::optional<double> g0(const std::string& column) {
        auto rows = run.rows("SELECT " + column + " FROM G0 WHERE ID = 7 AND IDOBJEKT = 11");
        if (rows.size() != 1 || rows[0][0].isNull()) {
            return std::nullopt;
        }
        return rows[0][0].asReal();
    }
    std::optional<double> boa(int n) {
        auto rows = run.rows("SELECT BOA" + std::to_string(n) + " FROM A1 WHERE ID = 7");
        if (rows.size() != 1 || rows[0][0].isNull()) {
            return std::nullopt;
        }
        return rows[0][0].asReal();
    }
    // Rows must be stored before this call, because Form_Load reads them here. The returned
    // reference points into the optional member, so a second call invalidates the first one.
    content::slipfield::frmKONTEXT11& open() {
        // The controls are matched by position, so this order has to follow the members of
        // Controls. The trailing empty braces leave the switch pointers null until the loop below
        // sets them.
        content::slipfield::frmKONTEXT11::Controls c{txtMX, txtMSP,  txtMK,    txtRL,   txtRR,    txtRO,
                                                     txtRU, cboXMIN, cboXDIFF, cboYMIN, cboYDIFF, {}};
        for (std::size_t i = 0; i < 11; ++i) {
            c.chkBOA[i] = &chkBOA[i];
        }
        dialog.emplace(run.context, run.dialogs, ",", c, [this] { ++redraws; });
        dialog->Form_Load();
        return *dialog;
    }
    // Rounds an expected value to single precision: 0.05 as a float differs from 0.05 as a double,
    // so an exact comparison with a stored single needs this step.
    static float single(double v) { return static_cast<float>(v); }

    FakeText txtMX, txtMSP, txtMK, txtRL, txtRR, txtRO, txtRU;
    FakeCombo cboXMIN, cboXDIFF, cboYMIN, cboYDIFF;
    FakeCheck chkBOA[11];
    int redraws = 0;
    // Declared last so that it is destroyed first, while the controls and the counter it refers to
    // still exist.
    std::optional<content::slipfield::frmKONTEXT11> dialog;
};

} // namespace

TEST(frmKONTEXT11, TheListsHoldTheirEntriesWithTheDecimalComma) {
    DialogFixture f;
    f.open();
    ASSERT_EQ(f.cboXMIN.items.size(), 57u);
    ASSERT_EQ(f.cboXDIFF.items.size(), 28u);
    EXPECT_EQ(f.cboXMIN.items.front(), "-100");
    EXPECT_EQ(f.cboXMIN.items[19], "-0,9");
    // Index 28 is the middle of the 57 entries, so zero has 28 entries on either side.
    EXPECT_EQ(f.cboXMIN.items[28], "0");
    EXPECT_EQ(f.cboXMIN.items.back(), "100");
    EXPECT_EQ(f.cboXDIFF.items.front(), "0,1");
    EXPECT_EQ(f.cboYMIN.items, f.cboXMIN.items);
    EXPECT_EQ(f.cboYDIFF.items, f.cboXDIFF.items);
}

TEST(frmKONTEXT11, ShowsTheScalesPer10mmMarginsAndRanges) {
    DialogFixture f;
    f.storeRow11(0.05, 400, 2000);
    f.open();
    // Lengths are shown times 10, 0.05 * 10 = 0.5; the other two scales are also multiplied by MX:
    // 400 * 0.05 * 10 = 200 and 2000 * 0.05 * 10 = 1000.
    EXPECT_EQ(f.txtMX.text, "0,5");
    EXPECT_EQ(f.txtMSP.text, "200,0");
    EXPECT_EQ(f.txtMK.text, "1000,0");
    EXPECT_EQ(f.txtRL.text, "5,0");
    EXPECT_EQ(f.txtRO.text, "2,5");
    EXPECT_EQ(f.cboXMIN.text, "-0,3");
    // The second list holds the length of the range, not its end: 0.7 - (-0.3) = 1.
    EXPECT_EQ(f.cboXDIFF.text, "1");
    EXPECT_EQ(f.cboYMIN.text, "0");
    EXPECT_EQ(f.cboYDIFF.text, "5");
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(frmKONTEXT11, EntriesAreStoredAndThePictureRedrawn) {
    DialogFixture f;
    f.storeRow11(0.1, 1, 1);
    auto& dialog = f.open();
    f.txtMX.text = "0,5";
    f.txtMSP.text = "200";
    f.txtMK.text = "1000";
    f.txtRL.text = "";
    f.cboXMIN.ListIndex(static_cast<std::int16_t>(39));  // 2
    f.cboXDIFF.ListIndex(static_cast<std::int16_t>(19)); // 20
    EXPECT_EQ(f.cboXMIN.text, "2");
    EXPECT_EQ(f.cboXDIFF.text, "20");
    EXPECT_TRUE(dialog.cmdOK_Click());
    EXPECT_EQ(f.redraws, 1);
    EXPECT_EQ(f.g0("MX"), f.single(0.05));
    EXPECT_EQ(f.g0("MY"), f.single(0.05));
    EXPECT_EQ(f.g0("MYMX"), 1.0);
    // Back from the shown text: 200 / 0.05 / 10 = 400. The tolerance absorbs single-precision
    // rounding.
    EXPECT_NEAR(*f.g0("MSP"), 400, 1e-3);
    EXPECT_NEAR(*f.g0("MK"), 2000, 1e-2);
    EXPECT_EQ(f.g0("XMIN"), 2.0);
    // The end is stored as start plus length, 2 + 20 = 22.
    EXPECT_EQ(f.g0("XMAX"), 22.0);
    // An emptied margin is stored as NULL; the other columns read here show that the row itself
    // exists.
    EXPECT_EQ(f.g0("RL"), std::nullopt);
    EXPECT_EQ(f.g0("RO"), 2.5);
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(frmKONTEXT11, UnchangedScalesAreStoredAsTheirShownTexts) {
    DialogFixture f;
    f.storeRow11(0.1, 123.456, 1);
    auto& dialog = f.open();
    EXPECT_EQ(f.txtMSP.text, "123,5");
    EXPECT_TRUE(dialog.cmdOK_Click());
    // OK works from the rounded text, so 123.456 becomes about 123.5 even without an edit. The
    // expectation rounds at the same steps as the dialog, since the comparison is exact.
    EXPECT_EQ(f.g0("MSP"), f.single(f.single(123.5F) / f.single(0.1F) / 10.0F));
}

TEST(frmKONTEXT11, AnEmptyLengthListShowsOneBoxWhoseOkKeepsTheStoredEnd) {
    DialogFixture f;
    // In single precision 1.3 - 0.3 comes out just below 1, so it misses the entry "1", whereas
    // 0.7 + 0.3 in the earlier test rounds to exactly 1.
    f.storeRow11(0.1, 1, 1, 0.3, 1.3);
    auto& dialog = f.open();
    EXPECT_EQ(f.cboXMIN.text, "0,3");
    EXPECT_EQ(f.cboXDIFF.ListIndex(), -1);
    f.run.dialogs.expectMessage("13\n", platform::MsgResult::Ok);
    EXPECT_TRUE(dialog.cmdOK_Click());
    // The end keeps its value but is written back in single precision.
    EXPECT_EQ(f.g0("XMAX"), f.single(1.3));
    EXPECT_EQ(f.run.dialogs.pending(), 0u);
}

TEST(frmKONTEXT11, AStartBelowTheListShowsAnEmptyStart) {
    DialogFixture f;
    f.storeRow11(0.1, 1, 1, -150, -140);
    f.open();
    EXPECT_EQ(f.cboXMIN.ListIndex(), -1);
    // Start and length are looked up independently: -150 lies below the first entry, -100, yet
    // -140 - (-150) = 10 is still found.
    EXPECT_EQ(f.cboXDIFF.text, "10");
}

TEST(frmKONTEXT11, ALengthScaleOfZeroGivesTwoBoxesAndStoresZero) {
    DialogFixture f;
    f.storeRow11(0.05, 400, 2000);
    auto& dialog = f.open();
    f.txtMX.text = "0";
    // The stress and force scales are both divided by the length scale, so a zero gives one box
    // for each. Answering Ok goes on with the remaining fields, and both scales keep their old
    // values.
    f.run.dialogs.expectMessage("11\n", platform::MsgResult::Ok);
    f.run.dialogs.expectMessage("11\n", platform::MsgResult::Ok);
    EXPECT_TRUE(dialog.cmdOK_Click());
    EXPECT_EQ(f.run.dialogs.pending(), 0u);
    EXPECT_EQ(f.g0("MX"), 0.0);
    EXPECT_EQ(f.g0("MY"), 0.0);
    EXPECT_EQ(f.g0("MSP"), 400.0);
    EXPECT_EQ(f.g0("MK"), 2000.0);
    EXPECT_EQ(f.redraws, 1);
}

TEST(frmKONTEXT11, CancelInTheBoxStoresNothingAndKeepsTheDialogOpen) {
    DialogFixture f;
    f.storeRow11(0.05, 400, 2000);
    auto& dialog = f.open();
    f.txtMX.text = "x";
    f.run.dialogs.expectMessage("13\n", platform::MsgResult::Cancel);
    EXPECT_FALSE(dialog.cmdOK_Click());
    // The exact double shows that nothing was written, as a store by the dialog would have left
    // the single-precision value.
    EXPECT_EQ(f.g0("MX"), 0.05); // as the fixture stored it
    EXPECT_EQ(f.redraws, 0);
}

TEST(frmKONTEXT11, WithDKOnlySixSwitchesAreLoadedAndStored) {
    for (const bool DK : {false, true}) {
        DialogFixture f(DK);
        f.storeRow11(0.05, 400, 2000);
        f.switches(1);
        auto& dialog = f.open();
        EXPECT_EQ(dialog.DK(), DK);
        for (int n = 1; n <= 11; ++n) {
            EXPECT_EQ(f.chkBOA[n - 1].value, DK && content::slipfield::frmKONTEXT11::leftOutWithDK(n) ? 0 : 1)
                << n;
            // Clearing every box, even those left out, shows which switches OK writes: with DK the
            // left-out ones keep the 1 set in A1.
            f.chkBOA[n - 1].value = 0;
        }
        EXPECT_TRUE(dialog.cmdOK_Click());
        for (int n = 1; n <= 11; ++n) {
            EXPECT_EQ(f.boa(n), DK && content::slipfield::frmKONTEXT11::leftOutWithDK(n) ? 1.0 : 0.0) << n;
        }
    }
    EXPECT_TRUE(content::slipfield::frmKONTEXT11::hiddenWithDK(10));
    EXPECT_FALSE(content::slipfield::frmKONTEXT11::hiddenWithDK(9));
}

TEST(frmKONTEXT11, ASwitchWithoutAValueOpensClearedAndIsStoredAsZero) {
    DialogFixture f;
    f.storeRow11(0.05, 400, 2000);
    // Ticked beforehand so that the 0 after loading must come from Form_Load and not from the
    // fake's initial state.
    f.chkBOA[0].value = 1;
    auto& dialog = f.open();
    EXPECT_EQ(f.chkBOA[0].value, 0);
    EXPECT_TRUE(dialog.cmdOK_Click());
    EXPECT_EQ(f.boa(1), 0.0);
}
