// One net of the calculation, run on its own (solveNet): its rows kept or not, and stopped by the run's stop
// where nobody watches it (QuietServices).
#include "CalcFixture.h"

#include "calc/CalculationStopped.h"
#include "calc/NetRun.h"
#include "calc/QuietServices.h"
#include "calcstore/CalcInputsReader.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

namespace {

// The run's stop as the program's end asks for it, from another thread; counts the polls and keeps the
// largest processor time the polling thread spent between two of them.
class EndingProgress : public platform::ProgressSink {
public:
    void setValue(float) override {}
    bool stopRequested() const override {
        const double now = threadSeconds();
        if (polls.load() > 0) {
            largestGap = std::max(largestGap, now - m_last);
        }
        m_last = now;
        ++polls;
        return stop.load();
    }
    static double threadSeconds() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    std::atomic<bool> stop{false};
    mutable std::atomic<int> polls{0};
    mutable double largestGap = 0;

private:
    mutable double m_last = 0;
};

class NetRun : public CalcFixture {
protected:
    calc::CalcInputs inputs(const calc::CalcServices& services) {
        const auto read = calcstore::CalcInputsReader(*db, 1, services).read();
        EXPECT_TRUE(read);
        return read.value_or(calc::CalcInputs{});
    }
    // A long net: a passive wall in cohesive soil with weight on a chain of 60 substructures whose spacing
    // doubles from one to the next (65 boundary points, then 33 each, 20 fan rays): some 9,000 rows, half a
    // second.
    void longNet() {
        ASSERT_TRUE(
            db->exec("UPDATE E2 SET PTYP=2, HB=2; UPDATE E3 SET GAZ=18, C=5; UPDATE E4 SET NFZ=20").ok());
        std::vector<Substructure> chain;
        double spacing = 5e-19;
        for (int k = 0; k < 60; ++k, spacing *= 2) {
            chain.push_back({k == 0 ? 65 : 33, spacing, 2, 1});
        }
        substructures(chain);
    }
};

// The program ends (the run's stop, set from another thread) while a net nobody watches runs: the net polls
// the stop at each of its rows, a fraction of a millisecond of processor time apart, and ends at the next.
TEST_F(NetRun, AQuietRunStopsWithinATenthOfASecondOfTheRunsStop) {
    longNet();
    EndingProgress run;
    const calc::CalcServices services{dialogs, run, ","};
    const calc::CalcInputs in = inputs(services);
    std::chrono::steady_clock::time_point stopped;
    std::thread ending([&] {
        while (run.polls.load() < 1000) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        stopped = std::chrono::steady_clock::now();
        run.stop = true;
    });
    const calc::QuietServices quiet(services);
    calc::DirectionCheck check;
    bool threw = false;
    try {
        calc::solveNet(in, calc::NetRows::None, quiet.services(), check);
    } catch (const calc::CalculationStopped&) {
        threw = true;
    }
    const auto ended = std::chrono::steady_clock::now();
    ending.join();
    ASSERT_TRUE(threw) << "the stop ends the run before the net's end";
    EXPECT_LT(std::chrono::duration<double>(ended - stopped).count(), 0.1);
    EXPECT_LT(run.largestGap, 0.01) << "seconds of processor time between two polls";
    EXPECT_FALSE(quiet.wantedBox());
    EXPECT_TRUE(dialogs.shown().empty());
}

// Kept, a net's rows fill A2 to A5; not kept, none is written, and the net gives the same coefficients, the
// same discontinuity and the same lengthening: a wall, a footing, a chain, a net with a discontinuity in
// place of its fan and a net lengthened to reach h.
TEST_F(NetRun, ARunWithoutRowsKeepsNoneAndComputesTheSame) {
    struct Case {
        const char* name;
        const char* sql;
        std::vector<Substructure> net;
        bool DK;
        bool lengthened;
    };
    const std::vector<Case> cases{
        {"active wall", "UPDATE E2 SET PTYP=1, HB=1; UPDATE E3 SET GAZ=20", {{11, 0.1, 1, 1}}, false, false},
        {"footing",
         "UPDATE E2 SET PTYP=3, AL=-90, HB=0.2; UPDATE E3 SET GAZ=20",
         {{11, 0.1, 1, 1}},
         false,
         false},
        {"chain",
         "UPDATE E2 SET PTYP=2, HB=1; UPDATE E3 SET GAZ=20",
         {{11, 0.1, 2, 1}, {11, 0.2, 1, 1}},
         false,
         false},
        {"discontinuity",
         "UPDATE E2 SET PTYP=1, BE=70, DE2R=0, HB=1; UPDATE E3 SET GAZ=20; UPDATE E4 SET DP=0",
         {{11, 0.1, 1, 1}},
         true,
         false},
        {"lengthened", "UPDATE E2 SET PTYP=2, HB=5; UPDATE E3 SET GAZ=20", {{11, 0.1, 1, 1}}, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(db->exec(c.sql).ok());
        substructures(c.net);
        const calc::CalcServices services{dialogs, progress, ","};
        const calc::CalcInputs in = inputs(services);
        calc::DirectionCheck keptCheck;
        calc::DirectionCheck noneCheck;
        const calc::NetRun kept = calc::solveNet(in, calc::NetRows::Kept, services, keptCheck);
        const calc::NetRun none = calc::solveNet(in, calc::NetRows::None, services, noneCheck);
        ASSERT_TRUE(kept.solved && none.solved);
        EXPECT_FALSE(kept.rows.net().empty());
        EXPECT_FALSE(kept.rows.boundary2().empty());
        EXPECT_TRUE(kept.rows.summaryRow());
        EXPECT_TRUE(none.rows.net().empty() && none.rows.boundary2().empty() &&
                    none.rows.couplings().empty() && !none.rows.summaryRow());
        EXPECT_EQ(none.net.KGA, kept.net.KGA);
        EXPECT_EQ(none.net.KV, kept.net.KV);
        EXPECT_EQ(none.net.KAC, kept.net.KAC);
        EXPECT_EQ(none.net.DK, c.DK);
        EXPECT_EQ(kept.net.DK, c.DK);
        EXPECT_EQ(none.lengthened.has_value(), c.lengthened);
        EXPECT_EQ(kept.lengthened.has_value(), c.lengthened);
        EXPECT_EQ(noneCheck.largest, keptCheck.largest);
        EXPECT_TRUE(dialogs.shown().empty());
        ASSERT_TRUE(
            db->exec("UPDATE E2 SET PTYP=1, AL=0, BE=90, HB=1; UPDATE E3 SET GAZ=0; UPDATE E4 SET DP=1")
                .ok());
    }
}

} // namespace
