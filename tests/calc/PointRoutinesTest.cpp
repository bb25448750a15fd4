#include "calc/PointRoutines.h"

#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using calc::DirectionCheck;
using calc::kDegreeFactor;
using calc::NetPoint;
using platform::MsgResult;

constexpr double kTol = 1e-9;
const double kPhi30 = 30 * kDegreeFactor;

struct Fixture {
    platform::ScriptedDialogs dialogs;
    platform::NullProgressSink progress;
    calc::CalcServices services{dialogs, progress, ","};
    Fixture() {
        dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    }
};

TEST(CalcServices, NumberTextFollowsTheRuntimeConversion) {
    Fixture f;
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.0, "0"},
                 {1.5, "1,5"},
                 {-0.25, "-0,25"},
                 {30.0, "30"},
                 {1.0 / 3.0, "0,333333333333333"},
                 {0.0001, "0,0001"},
                 {0.00001, "1E-05"},
                 {123456789012345.0, "123456789012345"},
                 {1e15, "1E+15"}};
    for (const auto& c : cases) {
        EXPECT_EQ(f.services.numberText(c.value), c.text) << c.value;
    }
    f.services.decimalSign = ".";
    EXPECT_EQ(f.services.numberText(2.75), "2.75");
}

TEST(SmallRoutines, NegativeScalarProduct) {
    EXPECT_EQ(calc::NEGSKALAR(1, 2, 3, 4), -11);
    EXPECT_EQ(calc::NEGSKALAR(0, 20, 5, 2), -40); // -(GAX*x + GAZ*z)
}

TEST(SmallRoutines, SuiiCountsCouplingRows) {
    Fixture f;
    std::int16_t ii = 278;
    std::int16_t ikz = 0;
    EXPECT_TRUE(calc::suii(f.services, ii, 280, ikz));
    EXPECT_EQ(ii, 279);
    EXPECT_EQ(ikz, 0);
    EXPECT_TRUE(f.dialogs.shown().empty());

    f.dialogs.expectMessage("ii gleich is_280", MsgResult::Ok, true);
    EXPECT_TRUE(calc::suii(f.services, ii, 280, ikz));
    EXPECT_EQ(ii, 280);
    EXPECT_EQ(ikz, 1);
    ASSERT_EQ(f.dialogs.shown().size(), 1u);
    EXPECT_EQ(f.dialogs.shown()[0].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(f.dialogs.shown()[0].icon, platform::MsgIcon::None);
    EXPECT_EQ(f.dialogs.shown()[0].title, "");

    std::int16_t full = 32767;
    const auto counted = calc::suii(f.services, full, 280, ikz);
    ASSERT_FALSE(counted);
    EXPECT_EQ(counted.error().number, vb::kOverflow);
    EXPECT_EQ(full, 32767);
}

struct InnerCase {
    const char* name;
    double phi, GAX, GAZ;
    NetPoint p1, p2;
    double chiEstimate;
    std::int16_t NN1, PTYP;
    double C;
    NetPoint expected;
};

TEST(PointRoutines, INNENPUNKT) {
    const InnerCase cases[] = {
        {"friction, no weight",
         kPhi30,
         0,
         0,
         {-1, 0, 0, 100},
         {1, 0, 0, 100},
         0,
         5,
         2,
         0,
         {0, 1.7320509504527, 0, 100}},
        {"friction, weight",
         kPhi30,
         0,
         20,
         {-1, 0, 0, 100},
         {1, 0, 0, 100},
         0,
         5,
         2,
         0,
         {0, 1.7320509504527, 0, 123.094010713505}},
        {"active, neighbours swapped",
         kPhi30,
         0,
         20,
         {1, 0, 0, 100},
         {-1, 0, 0, 100},
         0,
         5,
         1,
         0,
         {0, 1.7320509504527, 0, 123.094010713505}},
        {"no friction",
         0,
         0,
         0,
         {-1, 0, 0.1, 100},
         {1, 0, 0.05, 120},
         0.075,
         5,
         2,
         10,
         {std::nan(""), std::nan(""), -0.425, 110.5}},
        {"no friction, one pass",
         0,
         0,
         0,
         {-1, 0, 0.1, 100},
         {1, 0, 0.05, 120},
         0.075,
         1,
         2,
         10,
         {std::nan(""), std::nan(""), -0.425, 110.5}},
        {"no pass", kPhi30, 0, 0, {-1, 0, 0, 100}, {1, 0, 0, 100}, 0.01, 0, 2, 0, {7, 8, 0.01, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        DirectionCheck check{90, 0, 0, 0};
        NetPoint n{7, 8, c.chiEstimate, 9};
        EXPECT_TRUE(calc::INNENPUNKT(f.services, calc::FrictionTerms(c.phi), c.GAX, c.GAZ, c.p1, c.p2, n,
                                     c.NN1, c.PTYP, 11, c.C, check));
        if (!std::isnan(c.expected.x)) {
            EXPECT_NEAR(n.x, c.expected.x, kTol);
            EXPECT_NEAR(n.z, c.expected.z, kTol);
        }
        EXPECT_NEAR(n.chi, c.expected.chi, kTol);
        EXPECT_NEAR(n.s, c.expected.s, kTol);
        EXPECT_EQ(check.IENDE, 0);
        EXPECT_TRUE(f.dialogs.shown().empty());
    }
}

// Under ground inclined at 5 degrees with almost no load the soil's weight sets the state: chi as on planes
// along the ground carrying the weight above them, s growing with depth. With a surcharge of 0.01 the ground
// points take that chi up to a few hundredths of a degree, and a point of region 1's first row keeps it. The
// first pass used to divide the weight of the step by the ground's tiny stress alone, so that those
// hundredths turned chi by 9 degrees, which the later passes kept.
TEST(PointRoutines, INNENPUNKTKeepsTheStateOfAnAlmostUnloadedSlope) {
    const double beta = 95 * kDegreeFactor;
    const double lean = beta - calc::kHalfPiSingle; // 5 degrees: the weight against the ground's normal
    const double eps = std::asin(std::sin(lean) / std::sin(kPhi30));
    for (const std::int16_t ptyp : {std::int16_t{1}, std::int16_t{2}}) {
        const double slope =
            ptyp == 1 ? beta - (eps + lean) / 2 - calc::kHalfPiSingle : beta + (eps - lean) / 2;
        for (const double s : {0.0, 0.0067}) {
            SCOPED_TRACE(testing::Message() << "PTYP " << ptyp << ", s " << s);
            Fixture f;
            DirectionCheck check{90, 0, 0, 0};
            const double chi = slope + 0.02 * kDegreeFactor;
            const NetPoint near{0, 0, chi, s};
            const NetPoint far{0.25 * std::sin(beta), 0.25 * std::cos(beta), chi, s};
            NetPoint n{0, 0, chi, 0};
            ASSERT_TRUE(calc::INNENPUNKT(f.services, calc::FrictionTerms(kPhi30), 0, 20, far, near, n, 5,
                                         ptyp, 11, 0, check));
            EXPECT_NEAR(n.chi, slope, 0.1 * kDegreeFactor);
            EXPECT_GT(n.z, 0);
        }
    }
}

TEST(PointRoutines, INNENPUNKTChangeOfDirection) {
    // Without friction the new chi is -0.425 against the neighbours' 0.1 and 0.05.
    const NetPoint p1{-1, 0, 0.1, 100};
    const NetPoint p2{1, 0, 0.05, 120};
    auto run = [&](Fixture& f, DirectionCheck& check) {
        NetPoint n{0, 0, 0.075, 0};
        return calc::INNENPUNKT(f.services, calc::FrictionTerms(0), 0, 0, p1, p2, n, 5, 2, 41, 10, check);
    };
    Fixture probe;
    DirectionCheck open{1000, 0, 0, 0};
    NetPoint n{0, 0, 0.075, 0};
    ASSERT_TRUE(
        calc::INNENPUNKT(probe.services, calc::FrictionTerms(0), 0, 0, p1, p2, n, 5, 2, 41, 10, open));
    const double d1 = std::abs(n.chi - 0.1) / kDegreeFactor;
    const double d2 = std::abs(n.chi - 0.05) / kDegreeFactor;
    ASSERT_GT(d1, d2);

    {
        SCOPED_TRACE("a change exactly equal to ZUCH asks nothing and becomes MAXDECH");
        Fixture f;
        DirectionCheck check{d1, 0, 0, 0};
        EXPECT_TRUE(run(f, check));
        EXPECT_TRUE(f.dialogs.shown().empty());
        EXPECT_EQ(check.MAXDECH, d1);
        EXPECT_EQ(check.YMAX, 42);
        EXPECT_EQ(check.IENDE, 0);
    }
    {
        SCOPED_TRACE("a smaller MAXDECH is raised to the larger change; a larger one stays");
        Fixture f;
        DirectionCheck check{1000, d2 + 0.5 * (d1 - d2), 3, 0};
        EXPECT_TRUE(run(f, check));
        EXPECT_EQ(check.MAXDECH, d1);
        EXPECT_EQ(check.YMAX, 42);
        DirectionCheck high{1000, 99, 3, 0};
        EXPECT_TRUE(run(f, high));
        EXPECT_EQ(high.MAXDECH, 99);
        EXPECT_EQ(high.YMAX, 3);
    }
    const std::string text = "zuch = 10,5 ch3-ch1 = " + probe.services.numberText(d1) +
                             " ch3-ch2 = " + probe.services.numberText(d2);
    {
        SCOPED_TRACE("OK on the question accepts the point and marks the end; MAXDECH and YMAX stay as they "
                     "were, and the change is the largest met");
        Fixture f;
        f.dialogs.expectMessage(text, MsgResult::Ok, true);
        DirectionCheck check{10.5, 1, 2, 0};
        EXPECT_TRUE(run(f, check));
        EXPECT_EQ(check.IENDE, 1);
        EXPECT_EQ(check.MAXDECH, 1);
        EXPECT_EQ(check.YMAX, 2);
        EXPECT_EQ(check.largest, d1);
        EXPECT_EQ(check.largestAt, 42);
        ASSERT_EQ(f.dialogs.shown().size(), 1u);
        EXPECT_EQ(f.dialogs.shown()[0].title, "Auswertung/Neuberechnen");
        EXPECT_EQ(f.dialogs.shown()[0].buttons, platform::MsgButtons::OkCancel);
        EXPECT_EQ(f.dialogs.shown()[0].icon, platform::MsgIcon::None);
    }
    {
        SCOPED_TRACE("Cancel on the question fails the step");
        Fixture f;
        f.dialogs.expectMessage(text, MsgResult::Cancel, true);
        DirectionCheck check{10.5, 1, 2, 0};
        EXPECT_FALSE(run(f, check));
        EXPECT_EQ(check.IENDE, 0);
        EXPECT_EQ(check.MAXDECH, 1);
    }
    {
        SCOPED_TRACE("once accepted in the calculation, the question is not asked again; MAXDECH stays as it "
                     "was, as after the question");
        Fixture f;
        DirectionCheck check{10.5, 1, 2, 1};
        EXPECT_TRUE(run(f, check));
        EXPECT_TRUE(f.dialogs.shown().empty());
        EXPECT_EQ(check.MAXDECH, 1);
        EXPECT_EQ(check.YMAX, 2);
        EXPECT_EQ(check.largest, d1);
    }
}

TEST(PointRoutines, RuntimeFailuresEndTheStepWhateverTheButton) {
    const struct {
        const char* name;
        double phi;
        NetPoint p1, p2;
        double C;
        const char* box;
    } cases[] = {
        {"C = 0 without friction", 0, {-1, 0, 0.1, 100}, {1, 0, 0.05, 120}, 0, "11\nDivision durch Null"},
        {"0 / 0 is an overflow", 0, {-1, 0, 0.1, 100}, {1, 0, 0.05, 100}, 0, "6\nÜberlauf"},
        {"S1 + S2 = 0", kPhi30, {-1, 0, 0, 100}, {1, 0, 0, -100}, 0, "11\nDivision durch Null"},
    };
    for (const auto& c : cases) {
        for (MsgResult answer : {MsgResult::Ok, MsgResult::Cancel}) {
            SCOPED_TRACE(c.name);
            Fixture f;
            f.dialogs.expectMessage(c.box, answer, true);
            DirectionCheck check{90, 0, 0, 0};
            NetPoint n{0, 0, 0, 0};
            EXPECT_FALSE(calc::INNENPUNKT(f.services, calc::FrictionTerms(c.phi), 0, 0, c.p1, c.p2, n, 5, 2,
                                          1, c.C, check));
            ASSERT_EQ(f.dialogs.shown().size(), 1u);
            EXPECT_EQ(f.dialogs.shown()[0].title, "Auswerten");
            EXPECT_EQ(f.dialogs.shown()[0].buttons, platform::MsgButtons::OkCancel);
            EXPECT_EQ(check.MAXDECH, 0);
        }
    }
    // RANDPUNKT2: adhesion at a stress-free point shifts s by AD cos(delta) / sin(delta) relative to s = 0.
    for (MsgResult answer : {MsgResult::Ok, MsgResult::Cancel}) {
        Fixture f;
        f.dialogs.expectMessage("11\nDivision durch Null", answer, true);
        DirectionCheck check{90, 0, 0, 0};
        NetPoint n{0, 0, -0.3, 0};
        std::int16_t isinga = 0;
        double p2 = 0;
        EXPECT_FALSE(calc::RANDPUNKT2(f.services, kPhi30, 0, 0, {1, 1, -0.3, 0}, n, 1, 0, 20 * kDegreeFactor,
                                      0, 5, 5, isinga, p2, 1, 0, check));
    }
    // RANDPUNKT2: a slip line parallel to boundary 2 cannot meet it.
    for (MsgResult answer : {MsgResult::Ok, MsgResult::Cancel}) {
        Fixture f;
        f.dialogs.expectMessage("11\nDivision durch Null", answer, true);
        DirectionCheck check{90, 0, 0, 0};
        NetPoint n{0, 0, 0, 0};
        std::int16_t isinga = 0;
        double p2 = 0;
        // PTYP 2 on a smooth wall: the slip line through the neighbour runs in the direction chi + 45 degrees
        // - phi / 2, which for chi = 0 and phi = 90 degrees is boundary 2 itself (alpha = 0).
        const NetPoint p1{1, 1, 0, 100};
        const bool ok = calc::RANDPUNKT2(f.services, 2 * calc::kQuarterAngle, 0, 0, p1, n, 2, 0, 0, 0, 0, 5,
                                         isinga, p2, 1, 0, check);
        EXPECT_FALSE(ok);
    }
}

struct BoundaryCase {
    const char* name;
    double GAZ;
    NetPoint p1;
    std::int16_t PTYP;
    double delta, sigmaC, AD, C;
    NetPoint expected;
    double p2;
    double change;
};

// Marks a value of a case that the weight makes depend on the slip-line relation; RANDPUNKT2WithWeight
// derives it.
const double kDerived = std::nan("");

TEST(PointRoutines, RANDPUNKT2) {
    const double sigmaC = 10 / std::tan(kPhi30);
    const BoundaryCase cases[] = {
        {"passive, smooth",
         0,
         {1, 1, 0.3, 100},
         2,
         0,
         0,
         0,
         0,
         {0, 0.0736244721702, 0.3, 100},
         149.999999648741,
         0},
        {"active, smooth",
         0,
         {1, 1, -0.3, 100},
         1,
         0,
         0,
         0,
         0,
         {0, 1.92637552782975, -0.3, 100},
         50.0000003512589,
         0},
        // A stress-free neighbour on a smooth wall without cohesion: q / s = 0 / 0 is no shift.
        {"active, smooth, stress-free",
         0,
         {1, 1, -0.3, 0},
         1,
         0,
         0,
         0,
         0,
         {0, 1.92637552782975, -0.3, 0},
         0,
         0},
        {"passive, wall friction and cohesion",
         20,
         {1, 1, 1.2, 100},
         2,
         20 * kDegreeFactor,
         sigmaC,
         5,
         10,
         {0, kDerived, kDerived, kDerived},
         kDerived,
         kDerived},
        {"active, wall friction and cohesion",
         20,
         {1, 1, -0.3, 100},
         1,
         20 * kDegreeFactor,
         sigmaC,
         5,
         10,
         {0, kDerived, kDerived, kDerived},
         kDerived,
         kDerived},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        DirectionCheck check{30, 0, 0, 0};
        NetPoint n{0, 0, c.p1.chi, 0};
        std::int16_t isinga = 7;
        double p2 = 0;
        EXPECT_TRUE(calc::RANDPUNKT2(f.services, kPhi30, 0, c.GAZ, c.p1, n, c.PTYP, 0, c.delta, c.sigmaC,
                                     c.AD, 5, isinga, p2, 4, c.C, check));
        EXPECT_NEAR(n.x, c.expected.x, kTol);
        if (!std::isnan(c.p2)) {
            EXPECT_NEAR(n.z, c.expected.z, kTol);
            EXPECT_NEAR(n.chi, c.expected.chi, kTol);
            EXPECT_NEAR(n.s, c.expected.s, kTol);
            EXPECT_NEAR(p2, c.p2, kTol);
            EXPECT_NEAR(check.MAXDECH, c.change, kTol);
        }
        EXPECT_EQ(check.YMAX, c.change == 0 ? 0 : 5);
        EXPECT_EQ(isinga, 0);
        EXPECT_EQ(check.IENDE, 0);
        EXPECT_TRUE(f.dialogs.shown().empty());
    }
}

// With weight the stress value follows the relation along the slip line from the neighbour,
//   ds/dl = sigma (2 tan(phi) s dchi/dl + GAZ sin(chi + c) / cos(phi)),
// PTYP 2: sigma = -1, c = -(45 - phi/2); PTYP 1: sigma = +1, c = +(45 - phi/2), along the circular arc whose
// chord is the step from the neighbour (the step runs in the family direction of the mean chi; the arc is
// l (dchi / 2) / sin(dchi / 2) long, l the signed chord, and chi turns at an even rate along it). The test
// integrates it in small steps. The last pass takes s with the chi it returns, and p2 follows from s by the
// boundary condition (wall friction 20, adhesion 5, cohesion 10).
TEST(PointRoutines, RANDPUNKT2WithWeight) {
    const double sigmaC = 10 / std::tan(kPhi30);
    const double delta = 20 * kDegreeFactor;
    const double t = std::tan(kPhi30);
    for (const auto& [PTYP, chi1] : std::vector<std::pair<std::int16_t, double>>{{2, 1.2}, {1, -0.3}}) {
        SCOPED_TRACE(PTYP);
        Fixture f;
        const NetPoint p1{1, 1, chi1, 100};
        DirectionCheck check{30, 0, 0, 0};
        NetPoint n{0, 0, chi1, 0};
        std::int16_t isinga = 0;
        double p2 = 0;
        ASSERT_TRUE(calc::RANDPUNKT2(f.services, kPhi30, 0, 20, p1, n, PTYP, 0, delta, sigmaC, 5, 5, isinga,
                                     p2, 4, 10, check));
        EXPECT_NEAR(n.x, 0, kTol);
        const double chiM = (chi1 + n.chi) / 2;
        const double line =
            PTYP == 1 ? chiM - calc::kQuarterAngle + kPhi30 / 2 : chiM + calc::kQuarterAngle - kPhi30 / 2;
        const double l = (n.x - p1.x) * std::sin(line) + (n.z - p1.z) * std::cos(line);
        const double sigma = PTYP == 1 ? 1.0 : -1.0;
        const double c = sigma * (calc::kQuarterAngle - kPhi30 / 2);
        const double turn = n.chi - chi1;
        const int steps = 20000;
        const double dchi = turn / steps;
        const double dl = l * (turn / 2) / std::sin(turn / 2) / steps;
        const auto change = [&](double s, double chi) {
            return sigma * (2 * t * s * dchi + 20 * std::sin(chi + c) / std::cos(kPhi30) * dl);
        };
        double expected = p1.s;
        for (int k = 0; k < steps; ++k) {
            const double chi = chi1 + k * dchi;
            expected += change(expected + change(expected, chi) / 2, chi + dchi / 2); // midpoint rule
        }
        EXPECT_NEAR(n.s, expected, 1e-7 * expected);
        const double sign = PTYP == 1 ? -1.0 : 1.0;
        const double q = 5 * std::cos(delta) / std::sin(delta) - sigmaC;
        const double k = std::sin(kPhi30) / (1 + q / n.s);
        const double cosGA = std::cos(std::asin(std::sin(delta) / k));
        EXPECT_NEAR(p2, (q + n.s) * (std::cos(delta) + sign * k * cosGA) - (sigmaC + q) / std::cos(delta),
                    1e-9);
        EXPECT_NEAR(check.MAXDECH, std::abs(n.chi - chi1) / kDegreeFactor, 1e-9);
    }
}

// Weightless soil on a smooth wall: the boundary point keeps its chi, and s follows the relation along the
// slip line exactly, the log spiral s = s1 exp(2 sigma tan(phi) (chi - chi1)) (sigma +1 active, -1 passive),
// however far chi turns within the step. A smooth footing base without surcharge turns chi by about 70
// degrees in its first step; at phi 40 the trapezoidal factor (1 + t) / (1 - t) of that turn is negative.
TEST(PointRoutines, RANDPUNKT2FollowsTheLogSpiral) {
    struct Turn {
        std::int16_t PTYP;
        double phiDegrees, turnDegrees;
    };
    for (const auto& c : {Turn{2, 30, -10}, Turn{2, 40, -70}, Turn{1, 30, 10}, Turn{1, 40, 70}}) {
        SCOPED_TRACE(c.turnDegrees);
        Fixture f;
        const double phi = c.phiDegrees * kDegreeFactor;
        const double chi = c.PTYP == 1 ? -0.3 : 0.3;
        const NetPoint p1{1, 1, chi - c.turnDegrees * kDegreeFactor, 100};
        NetPoint n{0, 0, chi, 0};
        DirectionCheck check{90, 0, 0, 0};
        std::int16_t isinga = 0;
        double p2 = 0;
        ASSERT_TRUE(
            calc::RANDPUNKT2(f.services, phi, 0, 0, p1, n, c.PTYP, 0, 0, 0, 0, 5, isinga, p2, 4, 0, check));
        EXPECT_EQ(n.chi, chi);
        const double sigma = c.PTYP == 1 ? 1.0 : -1.0;
        const double expected = 100 * std::exp(2 * sigma * std::tan(phi) * (n.chi - p1.chi));
        EXPECT_NEAR(n.s, expected, 1e-9 * expected);
    }
}

TEST(PointRoutines, RANDPUNKT2Questions) {
    const double sigmaC = 10 / std::tan(kPhi30);
    const NetPoint p1{1, 1, 1.2, 100};
    auto run = [&](Fixture& f, double AD, std::int16_t& isinga, DirectionCheck& check) {
        NetPoint n{0, 0, 1.2, 0};
        double p2 = 0;
        return calc::RANDPUNKT2(f.services, kPhi30, 0, 20, p1, n, 2, 0, 20 * kDegreeFactor, sigmaC, AD, 5,
                                isinga, p2, 4, 10, check);
    };
    {
        SCOPED_TRACE("a large adhesion gives a sine beyond 1: the step marks ISINGA and asks nothing");
        Fixture f;
        std::int16_t isinga = 0;
        DirectionCheck check{90, 0, 0, 0};
        EXPECT_TRUE(run(f, 100, isinga, check));
        EXPECT_EQ(isinga, 1);
        EXPECT_TRUE(f.dialogs.shown().empty());
    }
    Fixture probe;
    std::int16_t probeIsinga = 0;
    DirectionCheck open{90, 0, 0, 0};
    ASSERT_TRUE(run(probe, 5, probeIsinga, open));
    {
        SCOPED_TRACE("a change above ZUCH asks with a leading blank");
        Fixture f;
        f.dialogs.expectMessage(" zuch = 5 ch3-ch1 = " + probe.services.numberText(open.MAXDECH),
                                MsgResult::Ok);
        std::int16_t isinga = 0;
        DirectionCheck check{5, 0, 0, 0};
        EXPECT_TRUE(run(f, 5, isinga, check));
        EXPECT_EQ(check.IENDE, 1);
        EXPECT_EQ(check.MAXDECH, 0);
        EXPECT_EQ(check.largest, open.MAXDECH);
        ASSERT_EQ(f.dialogs.shown().size(), 1u);
        EXPECT_EQ(f.dialogs.shown()[0].title, "Auswertung/Neuberechnung");
    }
    {
        Fixture f;
        f.dialogs.expectMessage(" zuch = 5 ch3-ch1 = ", MsgResult::Cancel);
        std::int16_t isinga = 0;
        DirectionCheck check{5, 0, 0, 0};
        EXPECT_FALSE(run(f, 5, isinga, check));
        EXPECT_EQ(check.IENDE, 0);
    }
    {
        SCOPED_TRACE("a question accepted before in the calculation is not asked again");
        Fixture f;
        std::int16_t isinga = 0;
        DirectionCheck check{5, 0, 0, 1};
        EXPECT_TRUE(run(f, 100, isinga, check));
        EXPECT_EQ(isinga, 1);
        EXPECT_TRUE(run(f, 5, isinga, check));
        EXPECT_TRUE(f.dialogs.shown().empty());
    }
}

TEST(PointRoutines, RANDPUNKT2WithoutFrictionTakesTheUndrainedWallsState) {
    // phi = 0: the adhesion fixes the wall's principal direction whatever the stress (sin 2 psi = AD / c), so
    // the point follows in one step, whatever NN2: s along the slip line, the normal stress c cos 2 psi above
    // it (passive) with the weight's potential back on it, the adhesion as the shear. Opposite adhesions give
    // directions mirrored about the right angle; an adhesion beyond c is no state of the soil.
    Fixture f;
    const NetPoint p1{1, 1, 0.3, 100};
    const double C = 10, GAZ = 20;
    struct Step {
        NetPoint n;
        double p2 = 0;
        calc::WallTraction traction;
        std::int16_t isinga = 0;
    };
    auto run = [&](double AD, std::int16_t NN2) {
        DirectionCheck check{90, 0, 0, 0};
        Step step;
        step.n = {0, 0, 0.3, 0};
        EXPECT_TRUE(calc::RANDPUNKT2(f.services, 0, 0, GAZ, p1, step.n, 2, 0, 0, 0, AD, NN2, step.isinga,
                                     step.p2, 1, C, check, &step.traction));
        EXPECT_EQ(check.unsettled, 0);
        return step;
    };
    const Step one = run(5, 1);
    const double psi = std::asin(0.5) / 2;
    EXPECT_EQ(one.isinga, 0);
    EXPECT_NEAR(one.n.chi, calc::kHalfPiSingle - psi, 1e-12);
    EXPECT_NEAR(one.n.x, 0, kTol);
    EXPECT_NEAR(one.n.s, p1.s - 2 * C * (one.n.chi - p1.chi), 1e-9);
    EXPECT_NEAR(one.p2, one.n.s + C * std::cos(2 * psi) + GAZ * one.n.z, 1e-9);
    EXPECT_EQ(one.traction.normal, one.p2);
    EXPECT_EQ(one.traction.shear, 5);
    for (const std::int16_t NN2 : {0, 5}) {
        const Step other = run(5, NN2);
        EXPECT_EQ(other.n.chi, one.n.chi);
        EXPECT_EQ(other.p2, one.p2);
    }
    EXPECT_NEAR(run(-5, 1).n.chi + one.n.chi, 2 * calc::kHalfPiSingle, 1e-12);
    EXPECT_EQ(run(1000, 1).isinga, 1);
}

} // namespace

namespace {} // namespace

namespace {

// A change of direction counts only between points that carry more stress than the weight across the step
// between them: at a stress-free corner chi has no direction of its own. Without friction every change
// counts; without weight every point that carries stress.
TEST(PointRoutines, ADirectionCountsWhereThePointsCarryStress) {
    const double phi = 30 * calc::kDegreeFactor;
    const calc::NetPoint corner{0, 0, 0.3, 0};
    const calc::NetPoint near{0.1, 0, 1.2, 1.5};
    const calc::NetPoint loaded{0.1, 0, 1.2, 2.5};
    EXPECT_FALSE(calc::directionCounts(phi, corner, near, 0, 20));
    EXPECT_TRUE(calc::directionCounts(phi, corner, loaded, 0, 20));
    EXPECT_TRUE(calc::directionCounts(phi, corner, near, 0, 0));
    EXPECT_FALSE(calc::directionCounts(phi, corner, corner, 0, 0));
    EXPECT_TRUE(calc::directionCounts(0, corner, near, 0, 20));
}

// Two neighbours near a stress-free corner: a change above ZUCH there is neither asked about nor recorded,
// while the same step with loaded neighbours asks (and is the largest change met).
TEST(PointRoutines, TheDirectionQuestionIsNotAskedAtAStressFreeCorner) {
    const double phi = 30 * calc::kDegreeFactor;
    for (const double s : {0.0, 50.0}) {
        SCOPED_TRACE(s);
        Fixture f;
        if (s > 0) {
            f.dialogs.expectMessage("zuch = 0 ch3-ch1 = ", MsgResult::Ok);
        }
        const NetPoint p1{0.1, 0.0, 0.2, s};
        const NetPoint p2{0.0, 0.1, 0.9, s};
        NetPoint n{0, 0, (p1.chi + p2.chi) / 2, 0};
        DirectionCheck check{0, 0, 0, 0};
        EXPECT_TRUE(
            calc::INNENPUNKT(f.services, calc::FrictionTerms(phi), 0, 20, p1, p2, n, 5, 2, 0, 0, check));
        EXPECT_EQ(f.dialogs.pending(), 0U);
        EXPECT_EQ(check.largest > 0, s > 0);
    }
}

// Where the first-family slip line through n1 meets the second-family one through n2, each in the mean of its
// neighbour's chi and the estimate: against the triangles the lines make. The lines of the second case
// cross at a right angle, where the meeting point was once computed in a frame turned so that one line ran
// along an axis, which was a division by zero.
TEST(PointRoutines, SlipLinesMeetWhereverTheyCross) {
    const double phi = 30 * kDegreeFactor;
    const struct {
        const char* name;
        double phi;
        NetPoint n1, n2;
        double chi;
        double x, z;
    } cases[] = {
        // Lines at +-30 degrees from the z axis through (-1, 0) and (1, 0).
        {"symmetric", phi, {-1, 0, 0, 0}, {1, 0, 0, 0}, 0, 0, std::sqrt(3.0)},
        // At 60 degrees from the origin and -30 degrees from (2, 0): the right angle at the meeting point.
        {"at a right angle", phi, {0, 0, 2 * phi, 0}, {2, 0, 0, 0}, 0, 1.5, std::sqrt(3.0) / 2},
        // Without friction the families run at +-45 degrees.
        {"no friction", 0, {-1, 0, 0, 0}, {1, 0, 0, 0}, 0, 0, 1},
        // The symmetric case turned by 90 degrees: the lines run along x.
        {"turned",
         phi,
         {0, 1, calc::kHalfPiSingle, 0},
         {0, -1, calc::kHalfPiSingle, 0},
         calc::kHalfPiSingle,
         std::sqrt(3.0),
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double x = 0, z = 0;
        calc::slipLinesMeet(c.n1, c.n2, c.chi, c.phi, x, z);
        // The calculation's angle constants are single-precision values.
        EXPECT_NEAR(x, c.x, 1e-6);
        EXPECT_NEAR(z, c.z, 1e-6);
    }
}

} // namespace
