#include "calc/CalcFixture.h"

#include "calc/CornerStart.h"

#include <cmath>
#include <map>
#include <vector>

namespace {

using calc::NetPoint;
using calc::RingProfile;

TEST(RingProfile, InterpolatesAlongTheRingInEitherDirection) {
    // Points seen from the singular point at 60, 30 and -30 degrees (and the same ring walked the other way).
    const auto at = [](double degrees) {
        return std::array{std::sin(degrees * kDeg), std::cos(degrees * kDeg)};
    };
    RingProfile falling;
    RingProfile rising;
    for (const auto& [theta, chi] :
         std::vector<std::pair<double, double>>{{60, 1.5}, {30, 1.0}, {-30, 0.2}}) {
        const auto p = at(theta);
        falling.add(2 * p[0], 2 * p[1], chi);
    }
    for (const auto& [theta, chi] :
         std::vector<std::pair<double, double>>{{-30, 0.2}, {30, 1.0}, {60, 1.5}}) {
        const auto p = at(theta);
        rising.add(p[0], p[1], chi);
    }
    for (const RingProfile* ring : {&falling, &rising}) {
        ASSERT_TRUE(ring->usable());
        EXPECT_NEAR(ring->chiAt(45 * kDeg), 1.25, 1e-9);
        EXPECT_NEAR(ring->chiAt(0), 0.6, 1e-9);
        // Constant beyond the ends.
        EXPECT_NEAR(ring->chiAt(80 * kDeg), 1.5, 1e-12);
        EXPECT_NEAR(ring->chiAt(-90 * kDeg), 0.2, 1e-12);
    }
}

TEST(RingProfile, ARingThatFoldsBackOrHasOnePointIsNotUsed) {
    RingProfile single;
    single.add(1, 1, 0.5);
    EXPECT_FALSE(single.usable());
    RingProfile folded;
    folded.add(1, 1, 0.5);
    folded.add(0, 1, 0.4);
    folded.add(0.5, 1, 0.3);
    EXPECT_FALSE(folded.usable());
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

// A fan without weight, each ray straight with its own chi: a ray's first point on the fan's own directions
// is the point INNENPUNKT finds, so the corner start changes nothing there.
TEST(CornerStart, OnAWeightlessFanTheFirstPointIsInnenpunktsPoint) {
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
        RingProfile fan;
        for (const double theta : {10.0, 20.0, 30.0, 40.0, 50.0, 60.0, 70.0, 80.0}) {
            fan.add(std::sin(theta * kDeg), std::cos(theta * kDeg), theta * kDeg - side * shift);
        }
        const auto chi = calc::chiOnProfile(phi, 0, 0, previous, singular, ptyp, fan, chiO + 0.2);
        ASSERT_TRUE(chi.has_value()) << ptyp;
        EXPECT_NEAR(*chi, chiO, 1e-9) << ptyp;

        platform::ScriptedDialogs dialogs;
        platform::NullProgressSink progress;
        calc::CalcServices services{dialogs, progress, ","};
        calc::DirectionCheck check;
        check.ZUCH = 90;
        NetPoint expected{0, 0, (chiO + chiA) / 2, 0};
        ASSERT_TRUE(
            calc::INNENPUNKT(services, phi, 0, 0, previous, singular, expected, 5, ptyp, 0, 0, check));
        const NetPoint p = calc::ringPointWithChi(phi, 0, 0, previous, singular, ptyp, *chi);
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

// The corner nets ask nothing and leave the calculation's check of the change of direction alone: with a
// small admissible change the question comes once, from the net itself.
TEST_F(CornerNet, AskNothingOfTheirOwn) {
    smoothFooting();
    set("E4", "ZUCH", 10);
    dialogs.expectMessage("zuch = 10 ", platform::MsgResult::Ok);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(dialogs.shown().size(), 1U);
}

// The first ring around the stress-free corner, where the net cannot resolve chi, is left out of the check of
// the change of direction: the smooth footing asks nothing at ZUCH 20, and its largest change, 17 degrees,
// lies beyond that ring. (Before, chi turned by more than 30 degrees on the ring, and every net of weight
// alone asked.)
TEST_F(CornerNet, LeaveTheFirstRingOutOfTheDirectionCheck) {
    smoothFooting();
    set("E4", "ZUCH", 20);
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_NEAR(a5("MAXDECH"), 16.93, 0.01);
}

} // namespace
