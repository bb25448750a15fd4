// A calculation asked to stop (the program ended by the system or the desktop): at whichever of its polls the
// stop comes, it fails without a message, and the data set's results are exactly those of the calculation
// before it.
#include "CalcFixture.h"

#include <algorithm>

namespace {

// Counts the polls of the stop request; asks to stop from poll `stopAt` on (1-based; 0: never).
class StoppingProgress : public platform::ProgressSink {
public:
    explicit StoppingProgress(int stopAt) : m_stopAt(stopAt) {}
    void setValue(float) override {}
    bool stopRequested() const override {
        ++polls;
        return m_stopAt > 0 && polls >= m_stopAt;
    }
    mutable int polls = 0;

private:
    int m_stopAt;
};

class CalcStop : public CalcFixture {
protected:
    // Calculates once to the end, then again with the stop at each poll in turn.
    void expectEveryStopLeavesTheEarlierResults() {
        StoppingProgress whole(0);
        ASSERT_TRUE(calculate(whole));
        ASSERT_GT(whole.polls, 2);
        const auto earlier = results();
        ASSERT_TRUE(
            std::any_of(earlier.begin(), earlier.end(), [](const Rows& table) { return !table.empty(); }));
        for (int stopAt = 1; stopAt <= whole.polls; ++stopAt) {
            StoppingProgress stopping(stopAt);
            EXPECT_FALSE(calculate(stopping)) << "stopped at poll " << stopAt;
            EXPECT_EQ(stopping.polls, stopAt) << "the first poll that asks ends the calculation";
            EXPECT_TRUE(dialogs.shown().empty()) << "no message: nobody is there to read it";
            EXPECT_EQ(results(), earlier) << "stopped at poll " << stopAt;
        }
    }
};

TEST_F(CalcStop, ASingleProblemStopsAtEachStepWithoutATrace) {
    set("E3", "GAZ", 20);
    set("E2", "HB", 0.5);
    substructures({{9, 0.5, 2, 1}, {9, 1.0, 2, 1}});
    expectEveryStopLeavesTheEarlierResults();
}

// On one thread a study polls before each grid point and at every row of its nets.
TEST_F(CalcStop, AStudyStopsBeforeEachGridPointWithoutATrace) {
    studyThreads = 1;
    set("E2", "BVERF", 1);
    set("E3", "DEPH", 2.5);
    set("E3", "NPH", 3);
    expectEveryStopLeavesTheEarlierResults();
}

// On several threads the study polls before each grid point too, and besides while it waits for a worker's
// net, so the number of polls varies from run to run: a stop at any of the polls every run makes (the two of
// the inputs, one per grid point in the input check and one per grid point in the study) ends it without a
// trace, and its workers with it.
TEST_F(CalcStop, AStudyOnSeveralThreadsStopsWithoutATrace) {
    set("E2", "BVERF", 1);
    set("E3", "GAZ", 20);
    set("E3", "DEPH", 2.5);
    set("E3", "NPH", 5);
    studyThreads = 1;
    ASSERT_TRUE(calculate());
    const auto earlier = results();
    ASSERT_EQ(earlier.back().size(), 6U);
    studyThreads = 4;
    const int points = 6;
    for (int stopAt = 1; stopAt <= 2 + 2 * points; ++stopAt) {
        StoppingProgress stopping(stopAt);
        EXPECT_FALSE(calculate(stopping)) << "stopped at poll " << stopAt;
        EXPECT_EQ(stopping.polls, stopAt) << "the first poll that asks ends the calculation";
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(results(), earlier) << "stopped at poll " << stopAt;
    }
}

} // namespace
