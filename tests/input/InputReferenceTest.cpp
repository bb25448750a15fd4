/*
 * Checks how the window searches for reference data sets, lists them and fits the friction-angle
 * series to the chosen one. The choice of a radio button starts the search, so the rows have to be
 * in the database before the buttons are set. The names in cboBID and the IDs in BIDLISTE run in
 * parallel: the position chosen in one names the entry of the other, and a store writes that ID to
 * BID in E4.
 */
#include "input/InputRecordFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::MsgResult;

using InputReferenceTest = InputRecordTest;

// Without a qualifying data set the search warns and switches to "Beiwerte", whichever method was chosen.
TEST_F(InputReferenceTest, WithoutReferenceTheSearchWarnsAndChoosesBeiwerte) {
    // A data set of another problem type, one with a sloped wall and one of method 2 do not qualify.
    addReference(1, "PASSIV", 2);
    run.exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'SCHRAEG', 0)");
    run.exec("INSERT INTO E2 (ID, PTYP, BVERF, AL, BE) VALUES (2, 1, 1, 10, 90)");
    run.exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (3, 'EINFLUSS', 0)");
    run.exec("INSERT INTO E2 (ID, PTYP, BVERF, AL, BE) VALUES (3, 1, 2, 0, 90)");
    // The empty case leaves the method buttons untouched; it appears as -1 in a failure message.
    for (const std::optional<int> method :
         {std::optional<int>(2), std::optional<int>(1), std::optional<int>()}) {
        load();
        window->optPTYP[0]->setChecked(true);
        if (method) {
            window->optBVERF[static_cast<std::size_t>(*method)]->setChecked(true);
        }
        // Announced only after problem type and method are set, because the choice of the varied
        // angle is what has to start the search.
        run.dialogs.expectMessage(kNoReference, MsgResult::Ok, true);
        window->optVAR[1]->setChecked(true);
        ASSERT_EQ(run.dialogs.pending(), 0u);
        const auto& shown = run.dialogs.shown().back();
        EXPECT_EQ(shown.title, "Berechnungsverfahren");
        EXPECT_EQ(shown.icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(shown.buttons, platform::MsgButtons::Ok);
        EXPECT_EQ(selected(window->optBVERF), 1) << method.value_or(-1);
        EXPECT_EQ(window->cboBID->count(), 0);
    }
}

TEST_F(InputReferenceTest, TheSingleProblemSearchesNothing) {
    load();
    // Method 0 needs no reference, so there is neither a search nor a warning although the
    // database holds no data set that could serve.
    window->optBVERF[0]->setChecked(true);
    window->optVAR[2]->setChecked(true);
    EXPECT_TRUE(run.dialogs.shown().empty());
    EXPECT_EQ(window->cboBID->count(), 0);
    EXPECT_EQ(selected(window->optBVERF), 0);
}

TEST_F(InputReferenceTest, TheListShowsTheReferencesInIdOrderAndTheChosenOneIsStored) {
    // Stored in another order than their IDs.
    addReference(7, "ZWEITER");
    addReference(3, "ERSTER");
    coefficientWindow(2, 0);
    EXPECT_EQ(entries(), (std::vector<std::string>{"ERSTER", "ZWEITER"}));
    EXPECT_EQ(window->BIDLISTE(), (std::vector<std::int32_t>{3, 7}));
    EXPECT_EQ(window->cboBID->currentIndex(), -1) << "no entry is chosen by the search";
    window->cboBID->setCurrentIndex(1);
    set("txtKEN", "BEZUG");
    ASSERT_TRUE(window->OK(20));
    // Position 1 of the sorted IDs 3 and 7 is 7. In the order of insertion it would have been 3,
    // so this also catches a list and IDs sorted differently.
    EXPECT_EQ(stored("E4", "BID", 20).asInteger(), 7);
}

TEST_F(InputReferenceTest, AQualifyingRowWithoutNameIsNotListedSoListAndIdsAgree) {
    addReference(2, "ERSTER");
    // ID 4 has qualifying values but no row in E1 and so no name. If its ID were kept while its
    // name is left out, position 1 would lead to 4 and not to 6, the ID of DRITTER.
    addReference(4, "", 1, 20, 2.5, 8, false);
    addReference(6, "DRITTER");
    coefficientWindow(2, 0);
    EXPECT_EQ(entries(), (std::vector<std::string>{"ERSTER", "DRITTER"}));
    EXPECT_EQ(window->BIDLISTE(), (std::vector<std::int32_t>{2, 6}));
    window->cboBID->setCurrentIndex(1);
    set("txtKEN", "BEZUG");
    ASSERT_TRUE(window->OK(20));
    EXPECT_EQ(stored("E4", "BID", 20).asInteger(), 6);
}

TEST_F(InputReferenceTest, AChangeOfProblemTypeRenewsTheList) {
    addReference(1, "AKTIV1", 1);
    addReference(2, "PASSIV1", 2);
    addReference(3, "AKTIV2", 1);
    coefficientWindow(2, 1);
    ASSERT_EQ(entries(), (std::vector<std::string>{"AKTIV1", "AKTIV2"}));
    // An entry is chosen before the change so that the -1 below proves that the choice was dropped
    // with the old list.
    window->cboBID->setCurrentIndex(1);
    window->optPTYP[1]->setChecked(true);
    EXPECT_EQ(entries(), std::vector<std::string>{"PASSIV1"});
    EXPECT_EQ(window->BIDLISTE(), std::vector<std::int32_t>{2});
    EXPECT_EQ(window->cboBID->currentIndex(), -1);

    // Without a reference of the new type the list stays empty and the search warns.
    run.dialogs.expectMessage(kNoReference, MsgResult::Ok, true);
    window->optPTYP[2]->setChecked(true);
    EXPECT_EQ(window->cboBID->count(), 0);
    EXPECT_TRUE(window->BIDLISTE().empty());
    EXPECT_EQ(selected(window->optBVERF), 1);
}

// The fitting of the edited friction-angle series to the chosen reference on tab 3.
struct FitCase {
    // Becomes part of the test's name, for which GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    // Start and step of the reference's series; NPH0 is the number of steps, so the series ends at
    // PH0 + NPH0 * DPH0.
    double PH0, DPH0;
    int NPH0;
    const char *PH, *DEPH, *NPH; // the edited boxes
    // What the three boxes must show after the reference is chosen.
    const char *fitPH, *fitDEPH, *fitNPH;
    // Expected in this order; an empty list means that the fitting must stay silent.
    std::vector<std::string> messages;
};

class InputFittingTest : public InputRecordTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(InputFittingTest, FitsTheSeriesToTheReference) {
    const FitCase& c = GetParam();
    addReference(1, "GRUND", 1, c.PH0, c.DPH0, c.NPH0);
    coefficientWindow(2, 1);
    // The fitting takes place only while this tab is shown.
    window->SSTab->setCurrentIndex(3);
    set("txtPH", c.PH);
    set("txtDEPH", c.DEPH);
    set("txtNPH", c.NPH);
    for (const std::string& message : c.messages) {
        run.dialogs.expectMessage(message, MsgResult::Ok, true);
    }
    // The choice triggers the fitting, so the boxes and the expected messages have to be in place
    // by now.
    window->cboBID->setCurrentIndex(0);
    EXPECT_EQ(run.dialogs.pending(), 0u);
    EXPECT_EQ(run.dialogs.shown().size(), c.messages.size());
    for (const auto& shown : run.dialogs.shown()) {
        EXPECT_EQ(shown.title, "Plausibilität");
        EXPECT_EQ(shown.icon, platform::MsgIcon::Exclamation);
    }
    EXPECT_EQ(text("txtPH"), c.fitPH);
    EXPECT_EQ(text("txtDEPH"), c.fitDEPH);
    EXPECT_EQ(text("txtNPH"), c.fitNPH);
}

// The reference 20 with 8 steps of 2,5 ends at 40. RangeCut: from 25 in steps of 5 only (40 - 25)
// / 5 = 3 steps fit. StartOffGrid: 21 lies between 20 and 22,5 and becomes 20. StepOffGrid: 3 is
// no multiple of 2,5 and becomes 2,5; 25 + 6 * 2,5 is exactly 40, so the count stays. EmptyBoxes:
// the reference's own values are taken without a message. ReferenceWithoutSteps: they are taken
// too, but the count of 0 brings the step message.
INSTANTIATE_TEST_SUITE_P(
    Series, InputFittingTest,
    ::testing::Values(
        FitCase{"RangeCut",
                20,
                2.5,
                8,
                "25",
                "5",
                "6",
                "25",
                "5",
                "3",
                {"Unzulässige Anzahl von Differenzenwerten für PH!"}},
        FitCase{
            "StartOffGrid", 20, 2.5, 8, "21", "2,5", "2", "20", "2,5", "2", {"Unzulässiger Wert für PH!"}},
        FitCase{"StepOffGrid",
                20,
                2.5,
                8,
                "25",
                "3",
                "6",
                "25",
                "2,5",
                "6",
                {"Unzulässige Differenzenwert für PH!"}},
        FitCase{"EmptyBoxes", 20, 2.5, 8, "", "", "", "20", "2,5", "8", {}},
        FitCase{"ReferenceWithoutSteps",
                20,
                5,
                0,
                "",
                "",
                "",
                "20",
                "5",
                "0",
                {"Unzulässige Differenzenwert für PH!"}}),
    [](const ::testing::TestParamInfo<FitCase>& param) { return std::string(param.param.name); });

TEST_F(InputReferenceTest, AChoiceMadeWhileAnotherTabIsShownFitsNothing) {
    addReference(1, "GRUND");
    coefficientWindow(2, 1);
    // With tab 3 shown, a start of 21 would be off the reference's grid and, as in StartOffGrid,
    // be changed to 20 with a message. Here the box must keep its text.
    window->SSTab->setCurrentIndex(0);
    set("txtPH", "21");
    window->cboBID->setCurrentIndex(0);
    EXPECT_TRUE(run.dialogs.shown().empty());
    EXPECT_EQ(text("txtPH"), "21");
}

} // namespace
