#include "calc/CalcFixture.h"

#include "calc/CornerStart.h"

#include <cmath>
#include <map>
#include <vector>

namespace {

using calc::CornerRing;
using calc::NetPoint;

// A ray takes the point of the ring with its chi, linear between the ring's points, whichever way chi runs
// along the ring; beyond the ring's ends, the end (the last ray's chi is the ring's end on boundary 2).
TEST(CornerRing, GivesThePointWithTheRaysChiInEitherDirection) {
    const std::vector<NetPoint> points{{1, 0, 0.2, 10}, {0.5, 0.5, 0.4, 12}, {-1, 1, 1.0, 18}};
    CornerRing rising;
    CornerRing falling;
    for (std::size_t k = 0; k < points.size(); ++k) {
        rising.add(points[k]);
        falling.add(points[points.size() - 1 - k]);
    }
    for (const CornerRing* ring : {&rising, &falling}) {
        ASSERT_TRUE(ring->usable());
        const NetPoint p = ring->at(0.7);
        EXPECT_NEAR(p.x, -0.25, 1e-12);
        EXPECT_NEAR(p.z, 0.75, 1e-12);
        EXPECT_NEAR(p.chi, 0.7, 1e-12);
        EXPECT_NEAR(p.s, 15, 1e-12);
        EXPECT_NEAR(ring->at(0.3).s, 11, 1e-12);
        EXPECT_EQ(ring->at(1.3).x, -1);
        EXPECT_EQ(ring->at(-0.5).x, 1);
    }
}

TEST(CornerRing, ARingWhoseChiTurnsBackOrThatHasOnePointIsNotUsed) {
    CornerRing single;
    single.add({1, 0, 0.5, 1});
    EXPECT_FALSE(single.usable());
    CornerRing turning;
    turning.add({1, 0, 0.5, 1});
    turning.add({0, 1, 0.7, 1});
    turning.add({-1, 0, 0.6, 1});
    EXPECT_FALSE(turning.usable());
}

struct Share {
    double s0, weight, r, expected;
};

class WeightShare : public ::testing::TestWithParam<Share> {};

// 1 without stress at the singular point, 0 once its stress reaches the weight across the first cell.
TEST_P(WeightShare, FallsWithTheSingularPointsStress) {
    const auto& c = GetParam();
    EXPECT_NEAR(calc::weightShare(c.s0, c.weight, c.r), c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Table, WeightShare,
                         ::testing::Values(Share{0, 20, 0.1, 1}, Share{1, 20, 0.1, 1.0 / 3},
                                           Share{2, 20, 0.1, 0}, Share{50, 20, 0.1, 0}, Share{0, 0, 0.1, 0}));

// A fan without weight, each ray straight with its own chi: the first point on the straight ray from the
// singular point with the ray's own chi (where a stress-free corner has no ring to follow) is the point
// INNENPUNKT finds.
TEST(CornerStart, OnAWeightlessFanTheStraightRaysPointIsInnenpunktsPoint) {
    const double phi = 30 * kDeg;
    const double tph = std::tan(phi);
    const double shift = 0.7853981256484985 - phi / 2;
    for (const std::int16_t ptyp : {std::int16_t{1}, std::int16_t{3}}) {
        // The ray from the singular point runs at chi - shift (chi + shift for active earth pressure).
        const double side = ptyp == 1 ? 1.0 : -1.0;
        const double chiO = 40 * kDeg;
        const double chiA = 43 * kDeg;
        const NetPoint singular{0, 0, chiO, 30};
        // On the previous ray, with the stress value that the trapezoidal relation across to this ray keeps
        // at the singular point's.
        const double turn = chiO - chiA;
        const double sA =
            ptyp == 1 ? 30 * (1 - turn * tph) / (1 + turn * tph) : 30 * (1 + turn * tph) / (1 - turn * tph);
        const NetPoint previous{std::sin(chiA + side * shift), std::cos(chiA + side * shift), chiA, sA};
        platform::ScriptedDialogs dialogs;
        platform::NullProgressSink progress;
        calc::CalcServices services{dialogs, progress, ","};
        calc::DirectionCheck check;
        check.ZUCH = 90;
        NetPoint expected{0, 0, (chiO + chiA) / 2, 0};
        ASSERT_TRUE(calc::INNENPUNKT(services, calc::FrictionTerms(phi), 0, 0, previous, singular, expected,
                                     5, ptyp, 0, 0, check));
        const NetPoint p = calc::ringPointWithChi(phi, 0, 0, previous, singular, ptyp, chiO);
        // INNENPUNKT's five passes settle to a few 1e-9.
        EXPECT_NEAR(p.x, expected.x, 1e-8) << ptyp;
        EXPECT_NEAR(p.z, expected.z, 1e-8) << ptyp;
        EXPECT_NEAR(p.s, expected.s, 1e-8) << ptyp;
        EXPECT_NEAR(p.s, 30, 1e-9) << ptyp;
        EXPECT_NEAR(std::atan2(p.x, p.z), chiO + side * shift, 1e-9) << ptyp;
    }
}

class CornerNet : public CalcFixture {
protected:
    // A smooth strip footing on soil whose weight alone loads it: phi 30, gamma 20, no surcharge.
    void smoothFooting() {
        set("E2", "PTYP", 3);
        set("E2", "AL", -90);
        set("E2", "A1R", 0);
        set("E2", "HB", 1);
        set("E3", "GAZ", 20);
        substructures({{20, 0.2, 1, 1}});
    }
    // chi of every fan and region-3 point of ring i, by its direction seen from the singular point.
    std::map<double, double> ring(int i) {
        std::map<double, double> chiByDirection;
        for (const auto& r :
             rows("SELECT X, Z, CHI FROM A2 WHERE ID=1 AND BEREICH > 1 AND I=" + std::to_string(i))) {
            chiByDirection[std::atan2(r[0].asReal(), r[1].asReal())] = r[2].asReal();
        }
        return chiByDirection;
    }
};

// The field near a stress-free corner is the same at every scale: the fan's first ring runs through the
// directions that the net's sixth ring shows at the same angle. (Before, the first ring turned chi only to
// 70 degrees where the sixth ring shows 57.)
TEST_F(CornerNet, TheFirstRingHasTheDirectionsOfTheSixth) {
    smoothFooting();
    ASSERT_TRUE(calculate());
    const auto second = ring(2);
    const auto sixth = ring(6);
    ASSERT_GT(second.size(), 100U);
    const auto sixthAt = [&](double theta) {
        auto upper = sixth.lower_bound(theta);
        if (upper == sixth.begin() || upper == sixth.end()) {
            return std::nan("");
        }
        auto lower = std::prev(upper);
        const double w = (theta - lower->first) / (upper->first - lower->first);
        return lower->second + w * (upper->second - lower->second);
    };
    int compared = 0;
    for (const auto& [theta, chi] : second) {
        const double expected = sixthAt(theta);
        if (!std::isnan(expected)) {
            EXPECT_NEAR(chi, expected, 0.5) << theta / kDeg;
            ++compared;
        }
    }
    EXPECT_GT(compared, 100);
}

// Under a load leaning strongly towards the net's side the fan of a stress-free corner bends onto region 1's
// edge, and the whole turn of chi lies beside the footing's base: the rays' first points run from the edge to
// the base, the last one on it, and region 3 starts there. (Before, the rays ran straight from the singular
// point, the last one at 69 degrees from the ground where the base lies at 180, and region 3 put its
// boundary points on the ground's side of the singular point until the net folded.)
TEST_F(CornerNet, TheRaysFirstPointsRunFromRegion1sEdgeToTheBase) {
    smoothFooting();
    for (const double DE2R : {0.0, -15.0, -28.5}) {
        set("E2", "DE2R", DE2R);
        ASSERT_TRUE(calculate()) << DE2R;
        const auto second = ring(2);
        // Seen from the singular point, from the z axis: the first ray's point next to region 1's edge at 60
        // degrees (45 + phi / 2), the last one on the base at -90.
        EXPECT_GT(second.rbegin()->first / kDeg, 55) << DE2R;
        EXPECT_LT(second.rbegin()->first / kDeg, 60) << DE2R;
        EXPECT_NEAR(second.begin()->first / kDeg, -90, 1e-6) << DE2R;
        EXPECT_NEAR(second.begin()->second, a5("CH2R"), 1e-9) << DE2R;
        // Every boundary-2 point lies on the base, on the footing's side of the singular point.
        EXPECT_EQ(count("A3 JOIN A2 ON A2.ID = A3.ID AND A2.J = A3.J WHERE A3.ID=1 AND (A2.X > 0 OR "
                        "ABS(A2.Z) > 1e-6 * ABS(A2.X))"),
                  0)
            << DE2R;
    }
}

// The corner nets ask nothing and leave the calculation's check of the change of direction alone: with a
// small admissible change the question comes once, from the net itself.
TEST_F(CornerNet, AskNothingOfTheirOwn) {
    smoothFooting();
    set("E4", "ZUCH", 5);
    dialogs.expectMessage("zuch = 5 ", platform::MsgResult::Ok);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(dialogs.shown().size(), 1U);
}

// The footing's net, whose rays start on the corner net's ring, turns chi by at most 8 degrees between
// neighbouring points and asks nothing at ZUCH 10. (Before, chi turned by 17 degrees beyond the first rings
// and by more than 30 on them.)
TEST_F(CornerNet, TheFootingsNetTurnsChiEvenly) {
    smoothFooting();
    set("E4", "ZUCH", 10);
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_NEAR(a5("MAXDECH"), 7.96, 0.01);
}

// The first rings around a wall's stress-free corner, where its net cannot resolve chi, are left out of the
// check of the change of direction: a fully rough active wall on weight alone asks nothing at ZUCH 20. Its
// boundary grows geometrically, each cell of the same shape, so every ring turns chi alike by at most 6
// degrees (with sections growing as a square, 29 degrees on the first rings and 14 beyond them).
TEST_F(CornerNet, LeaveAWallsFirstRingsOutOfTheDirectionCheck) {
    set("E2", "A1R", 0);
    set("E2", "DE2R", -30);
    set("E2", "HB", 1);
    set("E3", "GAZ", 20);
    set("E4", "ZUCH", 20);
    substructures({{20, 0.2, 1, 1}});
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_NEAR(a5("MAXDECH"), 6.03, 0.01);
}

} // namespace
