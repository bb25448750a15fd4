// The end of the run asked for while a calculation runs (the system's signal, known at once in its handler):
// the calculation stops at its next step without a message, its command returns without pages, and the end
// keeps the changed working copy whole, with the data set's results as they were before the calculation.
// Asked for while the calculated data set's pages are drawn, the drawing stops at its next check.
#include "app/HeadlessReport.h"
#include "app/UserRunFixture.h"

#include "frame/DemoProject.h"
#include "layout/PageRegistry.h"

#include <QApplication>

#include <string>

namespace {

class StopDuringCalculationTest : public UserRunFixture {
protected:
    // Every result row of data set 1 and its A1 row, as text.
    std::string results(const std::string& database) {
        std::string all;
        for (const char* table : {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"}) {
            for (const auto& row : query(database, std::string("SELECT * FROM ") + table + " WHERE ID = 1")) {
                all += table;
                for (const auto& value : row) {
                    all += "|" + value.asText();
                }
                all += "\n";
            }
        }
        return all;
    }
};

} // namespace

TEST_F(StopDuringCalculationTest, TheCalculationStopsAndTheEndKeepsTheChangedWorkingCopyWhole) {
    auto& w = start();
    ASSERT_TRUE(DemoProject::fill(*w.cnnX()).ok());
    ASSERT_NO_FATAL_FAILURE(makeCurrent(*w.cnnX(), 1));
    recalculate();
    QApplication::processEvents();
    ASSERT_FALSE(w.pages()->loaded().empty());
    w.stbMAIN_PanelClick(15);
    ASSERT_TRUE(w.GEAENDERT()) << "a calculation shown is an unsaved change";
    const std::string before = results(workingCopy());
    ASSERT_NE(before.find("A2|"), std::string::npos);

    // The signal arrives while the calculation runs: at its fourth poll.
    int polls = 0;
    w.watchEndSignals([&polls] { return ++polls > 3; });
    recalculate();
    QApplication::processEvents();
    EXPECT_GT(polls, 3);
    EXPECT_TRUE(w.pages()->loaded().empty()) << "no pages for a stopped calculation";
    EXPECT_TRUE(dialogs.shown().empty()) << "nobody is there to read a message";
    EXPECT_EQ(results(workingCopy()), before);

    // The event loop passes the signal on: the run ends without the save question.
    w.endFromOutside(runctx::frmMAIN::kCloseByTaskManager);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(prog(), "TELMARO");
    ASSERT_TRUE(exists(workingCopy())) << "the unsaved changes stay for the next start";
    EXPECT_FALSE(exists(workingCopy() + "-journal"));
    EXPECT_EQ(query(workingCopy(), "PRAGMA integrity_check").front()[0].asText(), "ok");
    EXPECT_EQ(results(workingCopy()), before);
    EXPECT_EQ(dialogs.pending(), 0u);
}

TEST_F(StopDuringCalculationTest, TheEndAskedForWhilePagesAreDrawnStopsTheDrawingAtItsNextCheck) {
    auto& w = start();
    ASSERT_TRUE(DemoProject::fill(*w.cnnX()).ok());
    // The demo's study: its coefficient grid (page 8) and influence chart (page 9) after pages 1 to 7.
    ASSERT_NO_FATAL_FAILURE(makeCurrent(*w.cnnX(), 5));
    const long slept = clock.sleptMs();

    // The signal arrives once the coefficient grid has begun to load.
    w.watchEndSignals([&w] { return w.pages()->find("mdiSEITE8") != nullptr; });
    recalculate();
    QApplication::processEvents();
    ASSERT_NE(w.pages()->find("mdiSEITE8"), nullptr);
    EXPECT_EQ(w.pages()->find("mdiSEITE9"), nullptr) << "the chain stops before the next page";
    EXPECT_EQ(clock.sleptMs(), slept) << "the bar is not held at 100";
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(w.GEAENDERT()) << "the calculation is in the working copy";

    w.endFromOutside(runctx::frmMAIN::kCloseByTaskManager);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(prog(), "TELMARO");
    ASSERT_TRUE(exists(workingCopy())) << "the unsaved calculation stays for the next start";
    EXPECT_EQ(query(workingCopy(), "PRAGMA integrity_check").front()[0].asText(), "ok");
    // The pages not drawn write their settings when they are next shown.
    EXPECT_EQ(query(workingCopy(), "SELECT BONEU FROM A1 WHERE ID = 5").front()[0].asInteger(), -1);
}
