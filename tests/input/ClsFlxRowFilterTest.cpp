/*
 * Plays the row filter of clsFLX against scripted dialogs and checks which grid rows remain. The
 * steps of a case queue the expected input boxes and messages, bind() builds a fresh grid with
 * numbered rows, and ZEILENFILTER() then works through the queue without a user. The filter asks
 * for a first row, a last row and a reduced count, derives a step from them and keeps those rows
 * of the range whose number is a multiple of it. The queue has to be filled before ZEILENFILTER()
 * runs, since the answers are taken from it during the call.
 */
#include "input/FlexGridWidget.h"
#include "inputcore/clsFLX.h"
#include "platform/ScriptedDialogs.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::MsgResult;

constexpr const char* kFirstRefused = "Ungültige Angabe für die Nummer der ersten Zeile!";
// The cases expect this text after a refused count too, so the text alone does not tell which
// question was refused.
constexpr const char* kLastRefused = "Ungültige Angabe für die Nummer der letzten Zeile!";

// One step of the conversation: an input box and what is typed (nothing: Cancel), or a message and the
// button chosen.
struct Step {
    bool input;
    std::string text;
    std::optional<std::string> typed;
    // Read for messages only; the default lets typed() leave it out.
    MsgResult button = MsgResult::Ok;
};

Step typed(const std::string& prompt, std::optional<std::string> answer) {
    return {true, prompt, std::move(answer)};
}
Step refused(const std::string& message, MsgResult button) {
    return {false, message, std::nullopt, button};
}

// A test form with one grid: an index column and a column holding each row's number before the filter.
class ClsFlxRowFilterTest : public ::testing::Test {
protected:
    void SetUp() override { form.resize(400, 300); }

    // Builds dialogs, grid and clsFLX anew, because one test runs many cases in a loop and each
    // must start with unfiltered rows and an empty queue.
    void bind(char decimalSign, std::int32_t dataRows) {
        dialogs = std::make_unique<platform::ScriptedDialogs>();
        // Records a failure without ending the test, so the remaining cases still run.
        dialogs->setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        grid = std::make_unique<input::FlexGridWidget>(&form);
        flx = std::make_unique<inputcore::clsFLX>(
            inputcore::GridServices{dialogs.get(), decimalSign, "dd.MM.yy", "HH:mm", nullptr});
        flx->EFLX(grid.get());
        flx->ELSB({15, 15});
        // One row more than the data, because row 0 holds the headings: 12 data rows make Rows()
        // 13.
        grid->Rows(dataRows + 1);
        flx->ELSTYP({1, 0});
        for (std::int32_t r = 1; r <= dataRows; ++r) {
            grid->TextMatrix(r, 1, std::to_string(r));
        }
    }

    // The former row numbers of the rows left, joined by blanks.
    std::string rowsLeft() const {
        std::string out;
        for (std::int32_t r = 1; r < grid->Rows(); ++r) {
            out += (r > 1 ? " " : "") + grid->TextMatrix(r, 1);
        }
        return out;
    }

    // Members are destroyed from the last to the first: clsFLX goes before the grid and the
    // dialogs it was given pointers to, and the grid leaves its parent before the form could
    // delete it as a child.
    QWidget form;
    std::unique_ptr<platform::ScriptedDialogs> dialogs;
    std::unique_ptr<input::FlexGridWidget> grid;
    std::unique_ptr<inputcore::clsFLX> flx;
};

// The step must be positive, or the loop would not end. The upper bound is included when it is
// hit: 10, 100, 10 ends with 100.
std::string sequence(int from, int to, int step) {
    std::string out;
    for (int i = from; i <= to; i += step) {
        out += (i > from ? " " : "") + std::to_string(i);
    }
    return out;
}

TEST_F(ClsFlxRowFilterTest, TheRowsOfTheRangeThatAreMultiplesOfTheStepStay) {
    struct Case {
        const char* what;
        char decimalSign;
        std::int32_t dataRows;
        std::vector<Step> steps;
        std::string left;
    };
    // The step is (last - first) / count, rounded to the nearest whole number and at a half to the
    // even one. From 1 to 12 with 4 rows, 2.75 gives 3; from 1 to 6 with 2 rows, 2.5 gives 2 and
    // leaves 2 4 6; from 5 to 6 with 2 rows, 0.5 gives 0, which is refused. After a refusal, Ok
    // repeats the same question and Cancel ends the filter with the rows unchanged.
    const Case cases[] = {
        {"1 to 100, 10 rows: step 10",
         '.',
         100,
         {typed("Erste Zeile: ", "1"), typed("Letzte Zeile: ", "100"),
          typed("Reduzierte Zeilenanzahl: ", "10")},
         sequence(10, 100, 10)},
        {"2 to 11, 3 rows: step 3; the rows outside stay",
         '.',
         12,
         {typed("Erste Zeile: ", "2"), typed("Letzte Zeile: ", "11"),
          typed("Reduzierte Zeilenanzahl: ", "3")},
         "1 3 6 9 12"},
        {"the whole part, rounded down, of a decimal answer",
         '.',
         12,
         {typed("Erste Zeile: ", "2.9"), typed("Letzte Zeile: ", "11,0"),
          refused(kLastRefused, MsgResult::Ok), typed("Letzte Zeile: ", "11.7"),
          typed("Reduzierte Zeilenanzahl: ", "3.5")},
         "1 3 6 9 12"},
        {"a decimal comma in a comma run",
         ',',
         12,
         {typed("Erste Zeile: ", "2,9"), typed("Letzte Zeile: ", "11"),
          typed("Reduzierte Zeilenanzahl: ", "3")},
         "1 3 6 9 12"},
        {"11 / 4 rounds to the step 3",
         '.',
         12,
         {typed("Erste Zeile: ", "1"), typed("Letzte Zeile: ", "13"), refused(kLastRefused, MsgResult::Ok),
          typed("Letzte Zeile: ", "12"), typed("Reduzierte Zeilenanzahl: ", "4")},
         "3 6 9 12"},
        {"a first row of 0, then 1",
         '.',
         6,
         {typed("Erste Zeile: ", "0"), refused(kFirstRefused, MsgResult::Ok), typed("Erste Zeile: ", "1"),
          typed("Letzte Zeile: ", "6"), typed("Reduzierte Zeilenanzahl: ", "2")},
         "2 4 6"},
        {"Cancel in the input box, then Cancel at the message",
         '.',
         6,
         {typed("Erste Zeile: ", std::nullopt), refused(kFirstRefused, MsgResult::Cancel)},
         "1 2 3 4 5 6"},
        {"a last row before the first",
         '.',
         6,
         {typed("Erste Zeile: ", "4"), typed("Letzte Zeile: ", "3"),
          refused(kLastRefused, MsgResult::Cancel)},
         "1 2 3 4 5 6"},
        {"a count giving the step 0, then a count that is no number",
         '.',
         6,
         {typed("Erste Zeile: ", "5"), typed("Letzte Zeile: ", "6"), typed("Reduzierte Zeilenanzahl: ", "2"),
          refused(kLastRefused, MsgResult::Ok), typed("Reduzierte Zeilenanzahl: ", "zwei"),
          refused(kLastRefused, MsgResult::Cancel)},
         "1 2 3 4 5 6"},
        {"a count of 0",
         '.',
         6,
         {typed("Erste Zeile: ", "1"), typed("Letzte Zeile: ", "6"), typed("Reduzierte Zeilenanzahl: ", "0"),
          refused(kLastRefused, MsgResult::Cancel)},
         "1 2 3 4 5 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bind(c.decimalSign, c.dataRows);
        for (const Step& step : c.steps) {
            if (step.input) {
                dialogs->expectInput(step.text, step.typed);
            } else {
                dialogs->expectMessage(step.text, step.button, true);
            }
        }
        flx->ZEILENFILTER();
        // A scripted dialog that was not shown would still be waiting here.
        EXPECT_EQ(dialogs->pending(), 0u);
        EXPECT_EQ(rowsLeft(), c.left);
        // The index column counts from 0, so row r shows r - 1: with 10 rows left, Rows() is 11
        // and the last row shows 9.
        EXPECT_EQ(grid->TextMatrix(grid->Rows() - 1, 0), std::to_string(grid->Rows() - 2)) << "renumbered";
        for (const auto& shown : dialogs->shown()) {
            EXPECT_EQ(shown.title, shown.kind == platform::ScriptedDialogs::Shown::Kind::Input
                                       ? "Zeilenfilter"
                                       : "MSFlexGrid / Zeilenfilter");
        }
    }
}

TEST_F(ClsFlxRowFilterTest, TheInputBoxesOfferTheFirstRowTheLastRowAndTheWholeRange) {
    bind('.', 12);
    dialogs->expectInput("Erste Zeile: ", "3");
    dialogs->expectInput("Letzte Zeile: ", "8");
    dialogs->expectInput("Reduzierte Zeilenanzahl: ", "6");
    flx->ZEILENFILTER();
    const auto& shown = dialogs->shown();
    // Ends the test if a box is missing, as the indices below would run past the end.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].defaultText, "1");
    EXPECT_EQ(shown[1].defaultText, "12");
    // The count offered is the size of the chosen range, 8 - 3 + 1 = 6.
    EXPECT_EQ(shown[2].defaultText, "6");
    EXPECT_EQ(rowsLeft(), "1 2 3 4 5 6 7 8 9 10 11 12") << "5 / 6 rounds to the step 1";
}

} // namespace
