// A calculation asked to stop (the program ended by the system or the desktop): at whichever of its polls the
// stop comes, it fails without a message, and the data set's results are exactly those of the calculation
// before it.
#include "CalcFixture.h"

#include "calc/CalculationStopped.h"
#include "calc/WeightOnlyFooting.h"
#include "calcstore/CalcInputsReader.h"

#include <algorithm>
#include <vector>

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
    // The polls a stop is tried at: every `stride`-th of `polls` from the first, and the last.
    static std::vector<int> pollsTried(int polls, int stride) {
        std::vector<int> tried;
        for (int stopAt = 1; stopAt < polls; stopAt += stride) {
            tried.push_back(stopAt);
        }
        tried.push_back(polls);
        return tried;
    }
    // Calculates once to the end, then again with the stop at each poll in turn (at every `stride`-th where
    // each calculation takes long).
    void expectEveryStopLeavesTheEarlierResults(int stride = 1) {
        StoppingProgress whole(0);
        ASSERT_TRUE(calculate(whole));
        ASSERT_GT(whole.polls, 2);
        const auto earlier = results();
        ASSERT_TRUE(
            std::any_of(earlier.begin(), earlier.end(), [](const Rows& table) { return !table.empty(); }));
        for (const int stopAt : pollsTried(whole.polls, stride)) {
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

// A stress discontinuity in place of the fan (active wall, ground falling at 20 degrees, overlap tested): the
// line is marched out row by row, each row a net of its own, and a stop at any of those rows ends it too.
TEST_F(CalcStop, ADiscontinuityNetStopsAtEachOfItsRowsWithoutATrace) {
    ASSERT_TRUE(db->exec("UPDATE E2 SET PTYP=1, BE=70, DE2R=0; UPDATE E4 SET DP=0, WUE=0").ok());
    expectEveryStopLeavesTheEarlierResults(3);
    EXPECT_EQ(a5("DK"), -1) << "the net has its discontinuity";
}

// A footing under a surcharge solves a second net, of its weight alone (A5.KGA0), after its own: that net
// polls the run's stop at each of its rows as the footing's own does, and a stop at any of them ends it.
TEST_F(CalcStop, AFootingsWeightOnlyNetStopsAtEachOfItsRows) {
    ASSERT_TRUE(db->exec("UPDATE E2 SET PTYP=3, AL=-90, BE=90, A1R=10, DE2R=0, HB=0.4; UPDATE E3 SET GAZ=20; "
                         "UPDATE E4 SET DP=0, WUE=0.5")
                    .ok());
    substructures({{9, 0.1, 1, 1}});
    const auto netPolls = [this](StoppingProgress& stopping) {
        calc::CalcServices services{dialogs, stopping, ","};
        const auto inputs = calcstore::CalcInputsReader(*db, 1, services).read();
        EXPECT_TRUE(inputs);
        const std::optional<double> KGA0 =
            inputs ? calc::WeightOnlyFooting::coefficient(*inputs, services) : std::nullopt;
        return KGA0;
    };
    StoppingProgress whole(0);
    ASSERT_TRUE(netPolls(whole));
    ASSERT_GT(whole.polls, 9) << "one poll at each row of the net";
    // Every 17th poll (each try solves the net anew), and the last.
    for (const int stopAt : pollsTried(whole.polls, 17)) {
        StoppingProgress stopping(stopAt);
        EXPECT_THROW(netPolls(stopping), calc::CalculationStopped) << "stopped at poll " << stopAt;
        EXPECT_EQ(stopping.polls, stopAt);
    }
    // In the calculation, whose polls include that net's (every 19th of about 400).
    expectEveryStopLeavesTheEarlierResults(19);
}

// A refusal that advises values tries each on nets of its own before it names it (ground falling more
// steeply than phi: the slopes towards level ground): each trial's net polls the run's stop at its rows, and
// a stop at any of them ends the calculation without the refusal's message.
TEST_F(CalcStop, AnAdvicesTrialNetsStopAtEachOfTheirRows) {
    set("E3", "GAZ", 20);
    set("E2", "BE", 50);
    substructures({{9, 0.1, 1, 1}});
    StoppingProgress whole(0);
    dialogs.expectMessage("", platform::MsgResult::Ok);
    ASSERT_FALSE(calculate(whole)) << "refused";
    ASSERT_EQ(dialogs.shown().size(), 1U) << "the refusal";
    ASSERT_GT(whole.polls, 2 + 9) << "the polls before the input check, and the rows of the trials";
    for (const int stopAt : pollsTried(whole.polls, 7)) {
        StoppingProgress stopping(stopAt);
        EXPECT_FALSE(calculate(stopping));
        EXPECT_EQ(stopping.polls, stopAt) << "the first poll that asks ends the calculation";
        EXPECT_EQ(dialogs.shown().size(), 1U) << "no refusal after a stop at poll " << stopAt;
    }
}

} // namespace
