#include "calc/SubstructureChain.h"
#include "calc/CalcFixture.h"
#include "calc/NetLimits.h"

#include <vector>

namespace {

using calc::SubstructureChain;
using calc::SubstructureSpan;

struct Row {
    int ANI;
    int I9;
    int I7 = 1;
};

// The net's inputs for a chain of substructures, a soil with weight unless `GAZ` says otherwise.
calc::NetInputs chain(const std::vector<Row>& rows, double GAZ = 20) {
    calc::NetInputs in;
    in.PH = 30;
    in.GAZ = GAZ;
    in.KZMAX = in.ANZKZ = static_cast<int>(rows.size());
    in.ANI = {0};
    in.I9 = {0};
    in.I7 = {0};
    in.DEL = {0};
    for (const auto& row : rows) {
        in.ANI.push_back(static_cast<std::int16_t>(row.ANI));
        in.I9.push_back(static_cast<std::int16_t>(row.I9));
        in.I7.push_back(static_cast<std::int16_t>(row.I7));
        in.DEL.push_back(0.5);
    }
    return in;
}

struct Walked {
    std::vector<std::pair<int, int>> spans;
    vb::Status status;
};

Walked walk(const calc::NetInputs& in) {
    Walked walked;
    walked.status = SubstructureChain::walk(in, [&](const SubstructureSpan& span) {
        EXPECT_EQ(span.k, static_cast<int>(walked.spans.size()) + 1);
        walked.spans.emplace_back(span.first, span.last);
        return true;
    });
    return walked;
}

// A substructure starts at CInt((last - 1) / I9 + 1) of the one before, half to even, and reaches ANI - 1
// points further. A start that is no Integer point of boundary 1 is the runtime's overflow.
TEST(SubstructureChain, StartsWhereTheOneBeforeHandsOn) {
    const struct {
        int last, I9;
        int start; // 0: overflow
    } cases[] = {
        {9, 2, 5},   {9, 1, 9},         {4, 2, 2}, // 2.5 to even
        {6, 2, 4},                                 // 3.5 to even
        {65, 64, 2}, {32767, 1, 32767}, {32768, 1, 0}, {40000, 2, 20000}, {9, 0, 0}, {9, -1, 0}, {0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.last << " / " << c.I9);
        const auto start = SubstructureChain::nextStart(c.last, c.I9);
        if (c.start == 0) {
            ASSERT_FALSE(start);
            EXPECT_EQ(start.error().number, vb::kOverflow);
        } else {
            ASSERT_TRUE(start);
            EXPECT_EQ(*start, c.start);
        }
    }
}

TEST(SubstructureChain, WalksTheSubstructuresTheNetComputes) {
    using Spans = std::vector<std::pair<int, int>>;
    const struct {
        const char* what;
        calc::NetInputs in;
        Spans spans;
        int error; // 0: the whole chain
    } cases[] = {
        {"three substructures", chain({{9, 2}, {9, 2}, {9, 1}}), Spans{{1, 9}, {5, 13}, {7, 15}}, 0},
        {"the second reaching further out", chain({{3, 1}, {63, 1}}), Spans{{1, 3}, {3, 65}}, 0},
        {"without weight only the first", chain({{9, 2}, {9, 2}}, 0), Spans{{1, 9}}, 0},
        {"no substructure", chain({}), Spans{}, 0},
        // The net hands on no point beyond the Integer range: the third substructure is never reached.
        {"a start beyond the Integer range", chain({{32767, 1}, {10, 1}, {5, 1}}),
         Spans{{1, 32767}, {32767, 32776}}, vb::kOverflow},
        {"an I9 that leads nowhere", chain({{5, 0}, {60, 1}}), Spans{{1, 5}}, vb::kOverflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto walked = walk(c.in);
        EXPECT_EQ(walked.spans, c.spans);
        EXPECT_EQ(walked.status ? 0 : walked.status.error().number, c.error);
    }
}

TEST(SubstructureChain, EndsWhereTheInputsHoldNoRowAndWhereTheVisitStops) {
    auto in = chain({{9, 2}});
    in.ANZKZ = 2;
    const auto walked = walk(in);
    EXPECT_EQ(walked.spans.size(), 1U);
    ASSERT_FALSE(walked.status);
    EXPECT_EQ(walked.status.error().number, vb::kSubscriptOutOfRange);

    int visited = 0;
    const auto stopped = SubstructureChain::walk(chain({{9, 2}, {9, 2}}), [&](const SubstructureSpan&) {
        ++visited;
        return false;
    });
    EXPECT_TRUE(stopped);
    EXPECT_EQ(visited, 1);
}

TEST(SubstructureChain, FurthestPointIsTheLastPointOfTheLongestReach) {
    EXPECT_EQ(*SubstructureChain::furthestPoint(chain({{9, 2}, {9, 2}, {9, 1}})), 15);
    EXPECT_EQ(*SubstructureChain::furthestPoint(chain({{40, 4}, {5, 1}})), 40);
    const auto ended = SubstructureChain::furthestPoint(chain({{32767, 1}, {10, 1}, {5, 1}}));
    ASSERT_FALSE(ended);
    EXPECT_EQ(ended.error().number, vb::kOverflow);
}

// The E-line count follows the chain to where it ends: a substructure whose I9 leads nowhere is the last one
// counted (the net ends there too), where the count once went on as if I9 were 1.
TEST(SubstructureChain, TheEdgeLineCountEndsWithTheChain) {
    // 1 + 2 rows of 4 points each + 10 rays.
    EXPECT_EQ(calc::mostEdgePoints(chain({{5, 0}, {60, 1}}), 10), 19);
    // Continued with I9 1, the second substructure reaches point 64: 1 + 2 × 63 + 10.
    EXPECT_EQ(calc::mostEdgePoints(chain({{5, 1}, {60, 1}}), 10), 137);
}

class NetSize : public CalcFixture {};

// The room the results make for the net at its first fan holds every row the net writes, and no more where
// the net runs through its whole chain: single substructures, chains that continue with I9 2 as the
// benchmark's does, a first fan whose every second ray reaches the E line, and a chain cut short where the
// net reaches HB early (room for the rest is left over then).
TEST_F(NetSize, TheRoomForTheNetHoldsEveryRowItWrites) {
    const struct {
        const char* name;
        std::vector<Substructure> rows;
        int rays;
        double GAZ, HB;
        bool wholeChain;
    } cases[] = {
        {"5 points, 1 ray", {{5, 0.5, 1, 1}}, 1, 18, 1, true},
        {"21 points, 28 rays", {{21, 0.5, 1, 1}}, 28, 18, 1, true},
        {"three of 20, I9 2", {{20, 0.25, 2, 1}, {20, 0.5, 2, 1}, {20, 1.0, 2, 1}}, 12, 18, 20, true},
        {"I7 2", {{10, 0.5, 1, 2}, {10, 0.5, 1, 1}}, 20, 18, 6, true},
        {"cut short at HB", {{20, 0.25, 2, 1}, {20, 0.5, 2, 1}, {20, 1.0, 2, 1}}, 12, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        substructures(c.rows);
        set("E4", "NFZ", c.rays);
        set("E3", "GAZ", c.GAZ);
        set("E2", "HB", c.HB);
        ASSERT_TRUE(calculate());
        std::vector<Row> chainRows;
        for (const auto& row : c.rows) {
            chainRows.push_back({row.ANI, row.I9, row.I7});
        }
        const auto room = calc::mostNetPoints(chain(chainRows), c.rays);
        const auto written = static_cast<std::size_t>(count("A2 WHERE ID=1"));
        EXPECT_EQ(count("(SELECT DISTINCT NST FROM A2)") == static_cast<int>(c.rows.size()), c.wholeChain);
        EXPECT_GE(room, written);
        if (c.wholeChain) {
            EXPECT_EQ(room, written);
        }
    }
}

class SubstructureChainGuard : public CalcFixture {};

// A chain whose second substructure reaches beyond the Integer range is refused by its reach, as every
// chain beyond the net's rows is, before any start is handed on.
TEST_F(SubstructureChainGuard, ARefusedReachBeyondTheIntegerRangeNamesItsPoint) {
    set("E3", "GAZ", 20);
    substructures({{41, 0.5, 1, 1}, {32767, 0.5, 1, 1}});
    dialogs.expectMessage(
        "Berechnung nicht möglich: „n“ (Geometrie › Struktur und Unterstrukturen, Lfd. Nr. 1) "
        "ist 32767: der Teilkörper reicht bis zum Punkt 32807 des 1. Randes, höchstens 65 sind "
        "möglich.",
        platform::MsgResult::Ok, true);
    EXPECT_FALSE(calculate());
    EXPECT_EQ(dialogs.pending(), 0U);
}

} // namespace
