/*
 * Runs the checks of an input window on its text boxes and grid cells, with a fake window that
 * holds plain texts and scripted dialogs in place of message boxes. The fixture joins the two: it
 * puts a text into a control, calls the check, and the tests then read the returned flag, the
 * recorded messages and the texts left in the window. Most tests walk a table of cases in which an
 * empty message stands for a pass. An expected message is queued before the call that should show
 * it. validateField and validateCell return true to refuse, whereas PRUEFEN returns true to
 * accept.
 */
#include "inputcore/InputChecks.h"
#include "inputcore/DecimalSignHint.h"
#include "inputcore/PRUEFEN.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using platform::MsgIcon;
using platform::ScriptedDialogs;

// The window's text boxes and grid as plain texts.
class FakeWindow : public inputcore::CheckedWindow {
public:
    std::string text(const std::string& control) const override {
        // A control that was never set reads as empty text. The lookup uses find because
        // operator[] would insert an entry and cannot be called in a const method.
        const auto found = texts.find(control);
        return found != texts.end() ? found->second : std::string{};
    }
    void setText(const std::string& control, const std::string& value) override { texts[control] = value; }
    // The header row is counted too, so three entries in rows give 4 and the data rows run from 1
    // to gridRows() - 1.
    int gridRows() const override { return static_cast<int>(rows.size()) + 1; }
    // Grid row 1 is rows[0], while columns count from 0 in both. at() throws for the header row or
    // a column past the end, so a check that reads outside the data fails its test.
    std::string cell(int row, int column) const override { return rows.at(row - 1).at(column); }

    std::map<std::string, std::string> texts;
    std::vector<std::vector<std::string>> rows;
};

// A grid row with only ANI, I9 and I7 filled.
std::vector<std::string> row(const std::string& ani, const std::string& i9, const std::string& i7) {
    // The position in this list is the grid's column number: ANI is column 1, I9 column 3 and I7
    // column 4, the numbers the cell tests pass and expect.
    return {"1", ani, "", i9, i7};
}

// services holds a pointer to the dialogs member, so a test may assign new contents to dialogs but
// both have to live together in the fixture.
class InputChecksTest : public ::testing::Test {
protected:
    InputChecksTest() {
        // ADD_FAILURE marks the test as failed without ending it, so the remaining cases of a
        // table still run.
        dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        services.dialogs = &dialogs;
    }
    // Whether the field's validate handler cancels with `text` in it.
    bool validate(const std::string& control, const std::string& text) {
        // The text stays in the window after the call, which lets a test look at it, and at the
        // derived fields, afterwards.
        window.texts[control] = text;
        return inputcore::validateField(control, window, services);
    }
    // The one message shown so far (the test fails when there is not exactly one).
    ScriptedDialogs::Shown onlyMessage() const {
        // EXPECT does not stop the test, so the next line must still cope with an empty list, on
        // which front() would be undefined.
        EXPECT_EQ(dialogs.shown().size(), 1u);
        return dialogs.shown().empty() ? ScriptedDialogs::Shown{} : dialogs.shown().front();
    }

    ScriptedDialogs dialogs;
    inputcore::CheckServices services;
    FakeWindow window;
};

struct FieldCase {
    const char* control;
    const char* text;
    // In the table 3 goes with the German messages and 1 with the English ones; the decimal sign
    // is set separately, so German with a point is a case too.
    int SPRACHE;
    char sign;
    const char* message; // empty: passes
    const char* title;
    MsgIcon icon;
};

class FieldCheckTest : public InputChecksTest, public ::testing::WithParamInterface<FieldCase> {};

constexpr const char* kLimits = "Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: -180, Maximum: 180";

// A message is given in full or only by its opening words, such as "Zahlenwert"; the title is
// compared in full. The bounds belong to the range: 180 passes and 180,5 does not. 1E+40 lies
// beyond the largest float, about 3.4E+38, yet has to be refused for its limits and not for its
// format. An empty number field passes, while an empty or blank txtKEN is refused.
const FieldCase kFieldCases[] = {
    {"txtKEN", "   ", 3, ',', "Datensatzkennzeichnung fehlt!", "Datenfehler", MsgIcon::Exclamation},
    {"txtKEN", "", 1, '.', "File name is missing!", "Data error", MsgIcon::Exclamation},
    {"txtKEN", "A", 3, ',', "", "", MsgIcon::None},
    {"txtAL", "-180", 3, ',', "", "", MsgIcon::None},
    {"txtAL", "180", 3, ',', "", "", MsgIcon::None},
    {"txtAL", "180,5", 3, ',', kLimits, "Alpha", MsgIcon::None},
    {"txtAL", "180.5", 1, '.', "Numeric value out of preset limits:\nMinimum: -180, Maximum: 180", "Alpha",
     MsgIcon::None},
    {"txtAL", "abc", 3, ',', "Eingegeber Wert ist kein gültiges Zahlenformat!", "Alpha", MsgIcon::None},
    {"txtAL", "abc", 1, '.', "Type of value is not numeric!", "Alpha", MsgIcon::None},
    // A number written with the other decimal sign is told which sign to use.
    {"txtPH", "0.5", 3, ',',
     "Eingegeber Wert ist kein gültiges Zahlenformat!\nBitte als Dezimalzeichen das Komma verwenden: 0,5",
     "Phi", MsgIcon::None},
    {"txtPH", "0,5", 3, '.',
     "Eingegeber Wert ist kein gültiges Zahlenformat!\nBitte als Dezimalzeichen den Punkt verwenden: 0.5",
     "Phi", MsgIcon::None},
    {"txtPH", "0,5", 1, '.', "Type of value is not numeric!\nPlease write the decimal sign as a point: 0.5",
     "Phi", MsgIcon::None},
    {"txtAL", "", 3, ',', "", "", MsgIcon::None},
    {"txtAL", "1E+40", 3, ',', kLimits, "Alpha", MsgIcon::None},
    {"txtAL", "-1E+40", 3, ',', kLimits, "Alpha", MsgIcon::None},
    {"txtDEAL", "2.5", 1, '.', "", "", MsgIcon::None},
    {"txtNAL", "2.5", 1, '.', "Type of value is not an integer!", "Anzahl Schritte Delta Alpha",
     MsgIcon::None},
    {"txtNAL", "2,5", 3, ',', "Eingegeber Wert ist keine ganze Zahl!", "Anzahl Schritte Delta Alpha",
     MsgIcon::None},
    {"txtNPH", "25", 3, ',', "", "", MsgIcon::None},
    {"txtNPH", "26", 3, ',', "Zahlenwert", "Anzahl der Schritte Delta Phi", MsgIcon::None},
    {"txtNBE", "11", 3, ',', "Zahlenwert", "Anzahl der Schritte Delta Beta", MsgIcon::None},
    {"txtPH", "-1", 3, ',', "Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: 0, Maximum: 90", "Phi",
     MsgIcon::None},
    {"txtDE2R", "90", 3, ',', "", "", MsgIcon::None},
    {"txtNFZ", "201", 3, ',', "Zahlenwert", "Anzahl der Fächerunterteilungen", MsgIcon::None},
};

TEST_P(FieldCheckTest, PassesOrRefusesWithItsMessage) {
    const FieldCase& c = GetParam();
    services.SPRACHE = c.SPRACHE;
    services.decimalSign = c.sign;
    const bool refused = std::string(c.message).empty() == false;
    if (refused) {
        dialogs.expectMessage(c.message, platform::MsgResult::Ok);
    }
    // The handler returns true to cancel, so its result equals refused and not its opposite.
    EXPECT_EQ(validate(c.control, c.text), refused);
    EXPECT_EQ(window.texts[c.control], c.text) << "the field keeps its text";
    if (refused) {
        const auto shown = onlyMessage();
        EXPECT_EQ(shown.title, c.title);
        EXPECT_EQ(shown.icon, c.icon);
        EXPECT_EQ(shown.buttons, platform::MsgButtons::Ok);
    } else {
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

// No name generator is given, so the tests are named by their index in the table; a row inserted
// in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Fields, FieldCheckTest, ::testing::ValuesIn(kFieldCases));

TEST_F(InputChecksTest, EveryFieldOfTheTableHasItsBounds) {
    struct Bounds {
        const char* control;
        float minimum;
        float maximum;
        bool whole;
    };
    const Bounds expected[] = {
        {"txtAL", -180, 180, false}, {"txtDEAL", -25, 25, false}, {"txtNAL", 0, 10, true},
        {"txtBE", -180, 180, false}, {"txtDEBE", -25, 25, false}, {"txtNBE", 0, 10, true},
        {"txtDE2R", -90, 90, false}, {"txtDEDE", -25, 25, false}, {"txtNDE", 0, 10, true},
        {"txtPH", 0, 90, false},     {"txtDEPH", -25, 25, false}, {"txtNPH", 0, 25, true},
        {"txtNFZ", 0, 200, true}};
    for (const Bounds& b : expected) {
        // Without this flag a control absent from checkedFields() would pass unnoticed, since none
        // of the comparisons below would run for it.
        bool found = false;
        for (const auto& field : inputcore::checkedFields()) {
            if (std::string(field.control) == b.control) {
                found = true;
                EXPECT_EQ(field.minimum, b.minimum) << b.control;
                EXPECT_EQ(field.maximum, b.maximum) << b.control;
                EXPECT_EQ(field.whole, b.whole) << b.control;
            }
        }
        EXPECT_TRUE(found) << b.control;
    }
    // txtDE1R is written by the check of txtBE but has no bounds of its own in the table.
    EXPECT_FALSE(inputcore::isCheckedField("txtDE1R"));
    EXPECT_FALSE(inputcore::isCheckedField("txtKOM"));
}

TEST_F(InputChecksTest, PruefenTrimsAndChecksDatesWithTheWarningIcon) {
    // PRUEFEN changes the text it is given: the blanks around 12 are gone afterwards. The two
    // flags after the bounds choose the number check and the date check; the date calls pass 0 and
    // 0 as bounds, and a valid date is still accepted.
    std::string text = "  12  ";
    EXPECT_TRUE(inputcore::PRUEFEN(text, 0, 20, true, false, "T", services));
    EXPECT_EQ(text, "12");
    dialogs.expectMessage("Eingegeber Wert ist kein gültiges Datums- oder Zeitformat!",
                          platform::MsgResult::Ok, true);
    text = "kein Datum";
    EXPECT_FALSE(inputcore::PRUEFEN(text, 0, 0, false, true, "T", services));
    EXPECT_EQ(onlyMessage().icon, MsgIcon::Exclamation);
    text = "01.02.03";
    EXPECT_TRUE(inputcore::PRUEFEN(text, 0, 0, false, true, "T", services));
}

TEST(DecimalSignHint, NamesTheSignOnlyForANumberWrittenWithTheOther) {
    // sign is the decimal sign in force. A hint comes only when the text is no number as it stands
    // but becomes one with the other sign swapped: "0.5" under a comma gives 0,5, while "1.2.3"
    // would give 1,2,3 and gets none. The hint begins with a line break because it is appended to
    // the format message.
    struct Case {
        const char* text;
        char sign;
        bool english;
        const char* hint;
    };
    const Case cases[] = {
        {"0.5", ',', false, "\nBitte als Dezimalzeichen das Komma verwenden: 0,5"},
        {"-12.25", ',', true, "\nPlease write the decimal sign as a comma: -12,25"},
        {"0,5", '.', true, "\nPlease write the decimal sign as a point: 0.5"},
        {"0,5", ',', false, ""}, // a number as it is
        {"abc", ',', false, ""},
        {"1.2.3", ',', false, ""},
        {"", ',', false, ""},
        {"12", '.', true, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inputcore::decimalSignHint(c.text, c.sign, c.english), c.hint) << c.text;
    }
}

struct DerivedCase {
    const char* control;
    const char* text;
    char sign;
    // Only the controls listed here are compared; the value "old" means that the check must leave
    // the control alone.
    std::map<std::string, std::string> after; // the derived fields afterwards
};

TEST_F(InputChecksTest, DerivedFieldsFollowAPassedCheck) {
    // For txtBE the number counts: 75,5 - 90 = -14,5, written with the sign in force, and an empty
    // or blank text writes nothing. For txtPH and txtDE2R the trimmed text counts: " 0 " sets the
    // dependent fields to 0, but "0,0" and "00" do not, although their value is zero.
    const DerivedCase cases[] = {
        // A vertical surcharge: delta 1 = beta - 90.
        {"txtBE", "60", '.', {{"txtDE1R", "-30"}}},
        {"txtBE", "-180", '.', {{"txtDE1R", "-270"}}},
        {"txtBE", "90", '.', {{"txtDE1R", "0"}}},
        {"txtBE", "75.5", '.', {{"txtDE1R", "-14.5"}}},
        {"txtBE", "75,5", ',', {{"txtDE1R", "-14,5"}}},
        {"txtBE", "110", ',', {{"txtDE1R", "20"}}},
        {"txtBE", "", ',', {{"txtDE1R", "old"}}},
        {"txtBE", "  ", ',', {{"txtDE1R", "old"}}},
        {"txtPH", "0", ',', {{"txtDE2R", "0"}, {"txtAD", "0"}}},
        {"txtPH", " 0 ", ',', {{"txtDE2R", "0"}, {"txtAD", "0"}}},
        {"txtPH", "0,0", ',', {{"txtDE2R", "old"}, {"txtAD", "old"}}},
        {"txtPH", "00", ',', {{"txtDE2R", "old"}, {"txtAD", "old"}}},
        {"txtDE2R", "0", ',', {{"txtAD", "0"}}},
        {"txtDE2R", "0,0", ',', {{"txtAD", "old"}}},
    };
    for (const DerivedCase& c : cases) {
        // "old" tells an untouched field from one that was written, and the assignment also drops
        // the texts of the previous case.
        window.texts = {{"txtDE1R", "old"}, {"txtDE2R", "old"}, {"txtAD", "old"}};
        services.decimalSign = c.sign;
        EXPECT_FALSE(validate(c.control, c.text)) << c.control << " " << c.text;
        for (const auto& [control, value] : c.after) {
            EXPECT_EQ(window.texts[control], value) << c.control << " " << c.text << ": " << control;
        }
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(InputChecksTest, FanSubdivisionsGiveOneBoxPerFailingRow) {
    // With 12 subdivisions, 12/3 = 4 and 12/4 = 3 are whole and 12/5 = 2.4 is not. The rows with
    // an empty I7 or a 0 are passed over, so exactly one box appears.
    window.rows = {row("", "", "3"), row("", "", "5"), row("", "", "4"), row("", "", ""), row("", "", "0")};
    dialogs.expectMessage("NFZ/I7 muß ein ganze Zahl ergeben!", platform::MsgResult::Ok, true);
    EXPECT_TRUE(validate("txtNFZ", "12"));
    EXPECT_EQ(onlyMessage().title, "Anzahl der Fächerunterteilungen");
    EXPECT_EQ(onlyMessage().icon, MsgIcon::Exclamation);

    // Neither 12/5 nor 12/7 is whole, and the check goes on after the first failing row, so two
    // messages are queued.
    window.rows = {row("", "", "5"), row("", "", "7")};
    dialogs.expectMessage("NFZ/I7", platform::MsgResult::Ok).expectMessage("NFZ/I7", platform::MsgResult::Ok);
    EXPECT_TRUE(validate("txtNFZ", "12"));
    // shown() keeps adding up over the calls: one message from the first grid and two from this
    // one.
    EXPECT_EQ(dialogs.shown().size(), 3u);
    EXPECT_FALSE(validate("txtNFZ", "0"));
    EXPECT_FALSE(validate("txtNFZ", ""));
    // 35 is divisible by both 5 and 7, so the same rows now pass.
    EXPECT_FALSE(validate("txtNFZ", "35"));
    EXPECT_EQ(dialogs.shown().size(), 3u);
}

struct CellCase {
    int column;
    // The text still being typed. It counts in place of what the row holds in that column, so the
    // cases leave that cell of the row empty.
    const char* editor;
    std::vector<std::string> row; // KZ, ANI, DEL, I9, I7 of the edited row
    const char* nfz;
    const char* message; // empty: passes
    const char* title;
};

TEST_F(InputChecksTest, CellRulesCheckTheRelationFromEitherSide) {
    const char* ani = "(ANI-1)/i9 muß ein ganze Zahl ergeben!";
    const char* nfz = "NFZ/I7 muß ein ganze Zahl ergeben!";
    // With I9 = 5, ANI 11 gives 10/5 = 2 and passes, while 12 gives 11/5 = 2.2 and is refused. ANI
    // 61 and 1 would give the whole numbers 12 and 0, so only the range can refuse them. An empty,
    // zero or non-numeric partner leaves the relation unchecked. A typed I7 of 0 is refused by its
    // range, and column 2 accepts even letters.
    const CellCase cases[] = {
        {1, "11", row("", "5", ""), "", "", ""},
        {1, "12", row("", "5", ""), "", ani, "Anzahl der Berechnungspunkte am 1.Rand"},
        {1, "12", row("", "", ""), "", "", ""},
        {1, "12", row("", "0", ""), "", "", ""},
        {1, "12", row("", "x", ""), "", "", ""},
        {1, "61", row("", "5", ""), "", "Zahlenwert", "Anzahl der Berechnungspunkte am 1.Rand"},
        {1, "1", row("", "5", ""), "", "Zahlenwert", "Anzahl der Berechnungspunkte am 1.Rand"},
        {3, "60", row("", "", ""), "", "", ""},
        {3, "61", row("", "", ""), "", "Zahlenwert", "Koppelpunkte 1. und 3. Bereich"},
        {3, "5", row("12", "", ""), "", ani, "Koppelpunkte 1. und 3. Bereich"},
        {3, "5", row("11", "", ""), "", "", ""},
        {3, "5", row("", "", ""), "", "", ""},
        {4, "5", row("", "", ""), "12", nfz, "Koppelpunkte am zentralen Fächer"},
        {4, "4", row("", "", ""), "12", "", ""},
        {4, "5", row("", "", ""), "", "", ""},
        {4, "0", row("", "", ""), "12", "Zahlenwert", "Koppelpunkte am zentralen Fächer"},
        {2, "abc", row("", "", ""), "", "", ""},
    };
    for (const CellCase& c : cases) {
        // The messages of earlier cases stay in the list, so each case counts from here.
        const std::size_t before = dialogs.shown().size();
        window.rows = {c.row};
        window.texts["txtNFZ"] = c.nfz;
        const bool refused = !std::string(c.message).empty();
        if (refused) {
            dialogs.expectMessage(c.message, platform::MsgResult::Ok);
        }
        EXPECT_EQ(inputcore::validateCell(c.editor, 1, c.column, window, services), refused)
            << c.column << " " << c.editor;
        // ASSERT and not EXPECT, because back() below needs at least one message.
        ASSERT_EQ(dialogs.shown().size(), before + (refused ? 1 : 0)) << c.column << " " << c.editor;
        if (refused) {
            EXPECT_EQ(dialogs.shown().back().title, c.title);
        }
    }
}

TEST_F(InputChecksTest, TheCheckBeforeAStoreRefusesAsLeavingDoesButWritesNoDerivedField) {
    window.texts = {{"txtDE1R", "typed"}, {"txtDE2R", "typed"}, {"txtAD", "typed"}};
    // On leaving the field, each of these texts would write a derived field, as
    // DerivedFieldsFollowAPassedCheck shows.
    for (const auto& [control, text] :
         {std::pair{"txtBE", "60"}, std::pair{"txtPH", "0"}, std::pair{"txtDE2R", "0"}}) {
        window.texts[control] = text;
        EXPECT_FALSE(inputcore::validateField(control, window, services, inputcore::CheckMoment::Storing))
            << control;
    }
    // txtDE2R is not compared, because the loop itself has put "0" into it.
    EXPECT_EQ(window.texts["txtDE1R"], "typed");
    EXPECT_EQ(window.texts["txtAD"], "typed");

    window.texts["txtPH"] = "95";
    dialogs.expectMessage("Zahlenwert außerhalb", platform::MsgResult::Ok);
    EXPECT_TRUE(inputcore::validateField("txtPH", window, services, inputcore::CheckMoment::Storing));
    EXPECT_EQ(onlyMessage().title, "Phi");

    window.rows = {row("", "", "5")};
    dialogs.expectMessage("NFZ/I7", platform::MsgResult::Ok);
    EXPECT_TRUE(validate("txtNFZ", "12")) << "the rows' relation is checked at a store too";
}

TEST_F(InputChecksTest, TheStoreChecksTheCellsRowByRowAndNamesTheFirstRefused) {
    struct Case {
        std::vector<std::vector<std::string>> rows;
        const char* message; // empty: every cell passes
        int row;
        int column;
    };
    // Cells are checked row by row and from left to right. In the third case (12-1)/5 fails in
    // column 1 before the -7 in column 4 is reached, so column 1 is named. In the second, (21-1)/4
    // = 5 is whole, and the -7 itself is the first refusal.
    const Case cases[] = {
        {{row("11", "5", "2"), row("", "", ""), row("21", "4", "6")}, "", 0, 0},
        {{row("11", "5", "2"), row("21", "4", "-7")}, "Zahlenwert", 2, 4},
        {{row("11", "5", "2"), row("12", "5", "-7")}, "(ANI-1)/i9", 2, 1},
        {{row("", "61", "2")}, "Zahlenwert", 1, 3},
        {{row("11", "5", "x")}, "Eingegeber Wert ist kein", 1, 4},
        {{row("11", "5", "5")}, "NFZ/I7", 1, 4},
    };
    window.texts["txtNFZ"] = "12";
    for (const Case& c : cases) {
        // A new script empties shown() for each case but also loses the failure handler, which is
        // therefore set again. The object keeps its address, so the pointer in services stays
        // valid.
        dialogs = ScriptedDialogs();
        dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        window.rows = c.rows;
        const bool refused = *c.message != '\0';
        if (refused) {
            dialogs.expectMessage(c.message, platform::MsgResult::Ok);
        }
        const auto cell = inputcore::refusedCell(window, services);
        // Stops here on a mismatch, since cell is dereferenced below whenever a refusal is
        // expected.
        ASSERT_EQ(cell.has_value(), refused) << c.message;
        EXPECT_EQ(dialogs.shown().size(), refused ? 1u : 0u) << "one message, for the first cell refused";
        if (refused) {
            EXPECT_EQ(cell->row, c.row) << c.message;
            EXPECT_EQ(cell->column, c.column) << c.message;
        }
    }
}

} // namespace
