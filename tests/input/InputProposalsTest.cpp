// The loads the input window proposes for a new data set, driven through the widgets in both languages: δ1
// of a vertical surcharge from β, δ2 in the usual sense of the problem type, the adhesion of corresponding
// states, and what a store keeps of them.
#include "input/ShownInputWindow.h"

#include "input/mdiEINGABE.h"
#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using input::mdiEINGABE;

struct Language {
    int SPRACHE;
    const char* decimalSign;
    const char* name;
};

// A new input window as File, New shows it, in the run's language and decimal sign.
class InputProposalsTest : public ::testing::TestWithParam<Language>, protected ShownInputWindow {
protected:
    InputProposalsTest() {
        run.context.DEZIMALPUNKT = GetParam().decimalSign;
        create(GetParam().SPRACHE);
        showActive();
        window->setUpDefaults();
    }
    std::string text(const std::string& name) const { return box(name).text().toStdString(); }
    // The number in the run's decimal sign.
    static std::string number(const char* pointText) {
        std::string s = pointText;
        for (char& c : s) {
            if (c == '.') {
                c = GetParam().decimalSign[0];
            }
        }
        return s;
    }
    // β typed on its tab, then the focus leaves it as a user's Tab does.
    void typeBeta(const char* value) {
        window->SSTab->setCurrentIndex(1);
        QLineEdit& beta = box("txtBE");
        beta.setFocus();
        beta.clear();
        QTest::keyClicks(&beta, QString::fromStdString(number(value)));
        box("txtAL").setFocus();
    }
    // A value typed into a field of tab `tab`, then the focus leaves it.
    void leave(const char* field, int tab, const char* value) {
        window->SSTab->setCurrentIndex(tab);
        QLineEdit& edit = box(field);
        edit.setFocus();
        edit.clear();
        QTest::keyClicks(&edit, QString::fromStdString(number(value)));
        box(tab == 0 ? "txtGAZ" : "txtA1R").setFocus();
    }
    double stored(const char* column) {
        const auto rows = run.rows(std::string("SELECT [") + column + "] FROM E2 WHERE ID = 7");
        return rows.empty() ? -999 : rows.front().front().asReal();
    }
};

TEST_P(InputProposalsTest, TheWindowProposesAVerticalSurchargeAndTheUsualWallFriction) {
    // Level ground, an active wall: no inclination of the surcharge, the soil settling along the wall.
    EXPECT_EQ(text("txtDE1R"), "0");
    EXPECT_EQ(text("txtDE2R"), "-20");

    // Ground falling at 10° (β 80) and rising at 15° (β 105): δ1 = β − 90 keeps the surcharge vertical.
    typeBeta("80");
    EXPECT_EQ(text("txtDE1R"), "-10");
    typeBeta("105.5");
    EXPECT_EQ(text("txtDE1R"), number("15.5"));

    // δ2 follows the problem type while it holds the proposal: passive positive, a footing's load vertical.
    window->optPTYP[1]->setChecked(true);
    EXPECT_EQ(text("txtDE2R"), "20");
    window->optPTYP[2]->setChecked(true);
    EXPECT_EQ(text("txtDE2R"), "0");
    window->optPTYP[0]->setChecked(true);
    EXPECT_EQ(text("txtDE2R"), "-20");
    window->SSTab->setCurrentIndex(2);
    saveScreenshot(*window, std::string("input-proposals-") + GetParam().name);

    // A wall friction of the user's own stays whatever type is chosen, and the store keeps both angles.
    box("txtDE2R").setText(QString::fromStdString(number("-12.5")));
    window->optPTYP[1]->setChecked(true);
    EXPECT_EQ(text("txtDE2R"), number("-12.5"));
    ASSERT_TRUE(window->OK(7));
    EXPECT_DOUBLE_EQ(stored("DE1R"), 15.5);
    EXPECT_DOUBLE_EQ(stored("DE2R"), -12.5);
    EXPECT_DOUBLE_EQ(stored("PTYP"), 2);
    EXPECT_TRUE(run.dialogs.shown().empty());
}

// The adhesion follows the wall law of corresponding states, AD = c tan δ2 / tan φ in the sense of δ2, while
// it holds the window's proposal: it is renewed as the focus leaves c, δ2 or φ, and when the type proposes
// δ2. An adhesion of the user's own stays.
TEST_P(InputProposalsTest, TheWindowProposesTheAdhesionOfCorrespondingStates) {
    EXPECT_EQ(text("txtAD"), "0");
    leave("txtC", 0, "10");
    EXPECT_EQ(text("txtAD"), number("-6.304"));
    window->optPTYP[1]->setChecked(true);
    EXPECT_EQ(text("txtDE2R"), "20");
    EXPECT_EQ(text("txtAD"), number("6.304"));
    leave("txtPH", 0, "35");
    EXPECT_EQ(text("txtAD"), number("5.198"));
    leave("txtDE2R", 2, "0");
    EXPECT_EQ(text("txtAD"), "0");
    leave("txtDE2R", 2, "-10");
    EXPECT_EQ(text("txtAD"), number("-2.518"));
    window->SSTab->setCurrentIndex(2);
    saveScreenshot(*window, std::string("input-adhesion-") + GetParam().name);

    leave("txtAD", 2, "3.5");
    leave("txtC", 0, "20");
    EXPECT_EQ(text("txtAD"), number("3.5"));
    ASSERT_TRUE(window->OK(7));
    EXPECT_DOUBLE_EQ(stored("AD"), 3.5);
    EXPECT_TRUE(run.dialogs.shown().empty());
}

// A footing's δ2 is its load's inclination, no wall friction: the window proposes no adhesion for it, also
// where the load leans, and a wall's proposal goes when the type turns to the footing. An adhesion the user
// enters for a footing stays and is stored.
TEST_P(InputProposalsTest, AFootingKeepsNoAdhesionUnlessTheUserEntersOne) {
    leave("txtC", 0, "10");
    EXPECT_EQ(text("txtAD"), number("-6.304"));
    window->optPTYP[2]->setChecked(true);
    EXPECT_EQ(text("txtAD"), "0");
    leave("txtDE2R", 2, "-15");
    leave("txtPH", 0, "35");
    EXPECT_EQ(text("txtAD"), "0");
    // A passive wall with the same δ2 has its adhesion again, and the footing none.
    window->optPTYP[1]->setChecked(true);
    EXPECT_EQ(text("txtAD"), number("-3.827"));
    window->optPTYP[2]->setChecked(true);
    EXPECT_EQ(text("txtAD"), "0");
    ASSERT_TRUE(window->OK(7));
    EXPECT_DOUBLE_EQ(stored("AD"), 0);

    leave("txtAD", 2, "2.5");
    leave("txtC", 0, "20");
    EXPECT_EQ(text("txtAD"), number("2.5"));
    ASSERT_TRUE(window->OK(7));
    EXPECT_DOUBLE_EQ(stored("AD"), 2.5);
    EXPECT_TRUE(run.dialogs.shown().empty());
}

// A stored data set keeps its own angles: loading it selects its type first and reads δ1 and δ2 after.
TEST_P(InputProposalsTest, AStoredDataSetKeepsItsAngles) {
    run.exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (3, 'ALT', -1)");
    run.exec("INSERT INTO E2 (ID, PTYP, BVERF, VAR, AL, BE, A1R, B1R, DE1R, AD, DE2R, HB) VALUES "
             "(3, 2, 0, 0, 0, 70, 10, 0, 20, 0, -5, 1)");
    window = std::make_unique<mdiEINGABE>(GetParam().SPRACHE, run.context);
    window->OEFFNEN(3);
    EXPECT_EQ(text("txtDE1R"), "20");
    EXPECT_EQ(text("txtDE2R"), "-5");
}

// A stored adhesion is the user's where it is not the proposal for the stored c, δ2 and φ: it stays when c
// changes. One that is the proposal follows.
TEST_P(InputProposalsTest, AStoredAdhesionStaysUnlessItIsTheProposal) {
    run.exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (3, 'ALT', -1)");
    run.exec("INSERT INTO E3 (ID, GAZ, GAX, C, PH) VALUES (3, 20, 0, 10, 30)");
    for (const char* AD : {"2", "-6.304"}) {
        SCOPED_TRACE(AD);
        const bool proposal = std::string(AD) != "2";
        run.exec("DELETE FROM E2");
        run.exec(std::string("INSERT INTO E2 (ID, PTYP, BVERF, VAR, AL, BE, A1R, B1R, DE1R, AD, DE2R, HB) "
                             "VALUES (3, 1, 0, 0, 0, 90, 10, 0, 0, ") +
                 AD + ", -20, 1)");
        create(GetParam().SPRACHE);
        window->OEFFNEN(3);
        showActive();
        EXPECT_EQ(text("txtAD"), number(AD));
        window->SSTab->setCurrentIndex(0);
        box("txtC").setFocus();
        box("txtC").setText("20");
        box("txtGAZ").setFocus();
        EXPECT_EQ(text("txtAD"), proposal ? number("-12.608") : "2");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, InputProposalsTest,
                         ::testing::Values(Language{3, ",", "german"}, Language{1, ".", "english"}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
