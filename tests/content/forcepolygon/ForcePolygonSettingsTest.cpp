// The force polygon settings dialog's core: the margins and the force on 10 mm loaded from row 21 of G0, and
// OK storing them and redrawing the force polygon and its legend.
#include "ForcePolygonFixture.h"
#include "data/FakeControls.h"

#include "content/forcepolygon/frmKONTEXT21.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using forcepolygon::ForcePolygonFixture;

// The dialog's text boxes and its core, in the German locale.
struct SettingsDialog {
    // The core is handed the addresses of the four margin boxes, in the order RL, RR, RO, RU, and
    // works on the fixture's own context, dialogs and pages, so the fixture has to outlive this
    // object.
    explicit SettingsDialog(ForcePolygonFixture& f)
        : core(f.run.context, f.run.dialogs, ",", f.pages, {txtKM, {&txtRL, &txtRR, &txtRO, &txtRU}}) {}
    FakeText txtKM, txtRL, txtRR, txtRO, txtRU;
    // Declared after the boxes, so they exist before the core is built and are destroyed after it.
    content::forcepolygon::frmKONTEXT21 core;
};

// load() is not called here, so no draw has set up row 21 and OK itself has to create it. row()
// yields a column only when exactly one row matches, and turns a null into NaN.
TEST(ForcePolygonSettings, WithoutRow21TheBoxesAreEmptyAndOkStoresEmptyMarginsAndAZeroScale) {
    ForcePolygonFixture f;
    SettingsDialog d(f);
    d.core.Form_Load();
    EXPECT_EQ(d.txtKM.text, "0");
    for (const FakeText* box : {&d.txtRL, &d.txtRR, &d.txtRO, &d.txtRU}) {
        EXPECT_EQ(box->text, "");
    }
    EXPECT_TRUE(d.core.cmdOK_Click());
    const auto row = f.row(21);
    for (const char* column : {"RL", "RR", "RO", "RU"}) {
        EXPECT_TRUE(std::isnan(row.at(column))) << column;
    }
    EXPECT_EQ(row.at("MX"), 0);
    EXPECT_EQ(row.at("MY"), 0);
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

struct EntryCase {
    // The scale put into row 21 before the dialog opens, in force per mm; the box shows ten times
    // that.
    double storedMX;
    const char* entry; // null: confirm unchanged
    const char* shown;
    double stored;
    const char* legend;
};

TEST(ForcePolygonSettings, OkStoresTheEntryOverTenAndRedrawsPolygonAndLegend) {
    // Confirming unchanged stores the shown text, not the old value: 0.123456 times 10 shows as
    // 1,23, and 1,23 / 10 gives 0.123.
    const EntryCase cases[] = {{0.123456, nullptr, "1,23", 0.123, "1,23 kN/m"},
                               {0.123456, "12,5", "1,23", 1.25, "12,5 kN/m"},
                               {2.5, nullptr, "25", 2.5, "25 kN/m"}};
    for (const auto& c : cases) {
        ForcePolygonFixture f;
        f.run.context.DEZIMALPUNKT = ",";
        f.zone3();
        f.load();
        // Must follow load(), whose first draw creates row 21 with a fitted scale; this replaces
        // that scale.
        f.run.exec("UPDATE G0 SET MX = ?, MY = ? WHERE IDOBJEKT = 21",
                   {data::Value(c.storedMX), data::Value(c.storedMX)});
        SettingsDialog d(f);
        d.core.Form_Load();
        EXPECT_EQ(d.txtKM.text, c.shown);
        EXPECT_EQ(d.txtRL.text, "11");
        EXPECT_EQ(d.txtRU.text, "5");
        if (c.entry != nullptr) {
            d.txtKM.text = c.entry;
        }
        // One margin with a decimal comma and one left empty, which is stored as null; RL stays at
        // the 11 from the first draw.
        d.txtRR.text = "7,5";
        d.txtRO.text = "";
        // Drops what load() drew, so lines found after OK can only come from the redraw.
        f.picture(0).reset();
        EXPECT_TRUE(d.core.cmdOK_Click());
        const auto row = f.row(21);
        EXPECT_NEAR(row.at("MX"), c.stored, 1e-6);
        EXPECT_NEAR(row.at("MY"), c.stored, 1e-6);
        EXPECT_EQ(row.at("RR"), 7.5);
        EXPECT_TRUE(std::isnan(row.at("RO")));
        EXPECT_EQ(row.at("RL"), 11);
        EXPECT_FALSE(f.picture(0).ops("line").empty());
        EXPECT_NE(f.pictureText("mdiSEITE2", 1).find(c.legend), std::string::npos) << c.legend;
        EXPECT_TRUE(f.run.dialogs.shown().empty());
    }
}

TEST(ForcePolygonSettings, AnEmptyForceEntryShowsOneBoxOkKeepsTheOldScaleCancelStoresNothing) {
    for (const auto answer : {platform::MsgResult::Ok, platform::MsgResult::Cancel}) {
        ForcePolygonFixture f;
        f.zone3();
        f.load();
        // MX and MY differ on purpose: OK copies the old MX into both, so MY turns from 0.2 into
        // 0.123456, while Cancel leaves 0.2.
        f.run.exec("UPDATE G0 SET MX = 0.123456, MY = 0.2 WHERE IDOBJEKT = 21");
        SettingsDialog d(f);
        d.core.Form_Load();
        d.txtKM.text = "";
        d.txtRL.text = "3";
        // The answer has to be set up before the click, because cmdOK_Click() asks while it runs.
        f.run.dialogs.expectMessage("13\n", answer);
        const bool closes = d.core.cmdOK_Click();
        const auto row = f.row(21);
        EXPECT_EQ(f.run.dialogs.shown().size(), 1u);
        EXPECT_EQ(f.run.dialogs.shown().at(0).title, "Kontextmenü Krafteck");
        if (answer == platform::MsgResult::Ok) {
            EXPECT_TRUE(closes);
            EXPECT_EQ(row.at("RL"), 3);
            // The tolerance is tight enough to tell the untouched scale from the 0.123 that a
            // rounded box text would give.
            EXPECT_NEAR(row.at("MX"), 0.123456, 1e-7);
            EXPECT_NEAR(row.at("MY"), 0.123456, 1e-7);
        } else {
            EXPECT_FALSE(closes);
            // The valid margin entry is dropped too: Cancel stores nothing and keeps the dialog
            // open.
            EXPECT_EQ(row.at("RL"), 11);
            EXPECT_NEAR(row.at("MY"), 0.2, 1e-7);
        }
    }
}

} // namespace
