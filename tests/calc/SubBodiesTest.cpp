/*
 * Checks the two geometry steps behind a closed three-sided body: RESLIN joins three polylines end
 * to end into one outline, and FLAECHE gives an outline's area F and centroid (XS, YS). The
 * outline passes from one to the other as parallel coordinate arrays with a point count. RESLIN
 * may reverse its second and third lines in place, so callers see them changed; when the lines do
 * not meet it shows a message and returns false.
 */
#include "calc/SubBodies.h"

#include "platform/ProgressSink.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

using calc::Polyline;

Polyline poly(const std::vector<std::pair<float, float>>& xz) {
    Polyline p;
    for (const auto& [x, z] : xz) {
        p.x.push_back(x);
        p.z.push_back(z);
    }
    return p;
}

TEST(Flaeche, UnitSquareInEitherOrientation) {
    const std::vector<float> x{0, 1, 1, 0};
    const std::vector<float> z{0, 0, 1, 1};
    for (bool reversed : {false, true}) {
        std::vector<float> X = x, Y = z;
        if (reversed) {
            std::reverse(X.begin(), X.end());
            std::reverse(Y.begin(), Y.end());
        }
        // Starting at -1 shows that the results are written. Turning the order of points round
        // flips the sign of a signed area, so F = 1 in both passes means a magnitude.
        float F = -1, XS = -1, YS = -1;
        EXPECT_TRUE(calc::FLAECHE(X, Y, F, 4, XS, YS));
        EXPECT_FLOAT_EQ(F, 1);
        EXPECT_FLOAT_EQ(XS, 0.5F);
        EXPECT_FLOAT_EQ(YS, 0.5F);
    }
}

TEST(Flaeche, RepeatedPointsAddNothing) {
    float F = 0, XS = 0, YS = 0;
    // A 2 x 1 rectangle with a doubled corner and its first point repeated at the end, the form
    // RESLIN's outlines have.
    EXPECT_TRUE(calc::FLAECHE({0, 2, 2, 2, 0, 0}, {0, 0, 0, 1, 1, 0}, F, 6, XS, YS));
    EXPECT_FLOAT_EQ(F, 2);
    EXPECT_FLOAT_EQ(XS, 1);
    EXPECT_FLOAT_EQ(YS, 0.5F);
}

// A polygon without area has no centroid of its own: the mean of its points stands in, without a failure.
TEST(Flaeche, ZeroAreaTakesTheMeanOfThePoints) {
    float F = -1, XS = -1, YS = -1;
    EXPECT_TRUE(calc::FLAECHE({0, 1, 2}, {0, 1, 2}, F, 3, XS, YS));
    EXPECT_EQ(F, 0);
    EXPECT_FLOAT_EQ(XS, 1);
    EXPECT_FLOAT_EQ(YS, 1);
    // With no points there is nothing to average: the centroid becomes 0, replacing the 1 left by
    // the call above.
    EXPECT_TRUE(calc::FLAECHE({}, {}, F, 0, XS, YS));
    EXPECT_EQ(XS, 0);
    EXPECT_EQ(YS, 0);
}

class ReslinTest : public ::testing::Test {
protected:
    platform::ScriptedDialogs dialogs;
    platform::NullProgressSink progress;
    // Built from the two members above, so it has to be declared after them.
    calc::CalcServices services{dialogs, progress, ","};
};

TEST_F(ReslinTest, HeadToTailLinesJoinWithDoubledCorners) {
    Polyline a = poly({{0, 0}, {1, 0}});
    Polyline b = poly({{1, 0}, {1, 1}});
    Polyline c = poly({{1, 1}, {0, 0}});
    Polyline joined;
    ASSERT_TRUE(calc::RESLIN(services, joined, a, b, c));
    // Each line keeps both its end points, 2 + 2 + 2 = 6, so shared corners appear twice.
    EXPECT_EQ(joined.count(), 6);
    EXPECT_EQ(joined.x, (std::vector<float>{0, 1, 1, 1, 1, 0}));
    EXPECT_EQ(joined.z, (std::vector<float>{0, 0, 0, 1, 1, 0}));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ReslinTest, SecondAndThirdLinesAreTurnedAround) {
    Polyline a = poly({{0, 0}, {1, 0}});
    // b ends where a ends, at (1, 0), so it has to be reversed to continue from there; c then has
    // to start at (1, 1).
    Polyline b = poly({{1, 1}, {1, 0.5F}, {1, 0}});
    Polyline c = poly({{0, 0}, {1, 1}});
    Polyline joined;
    ASSERT_TRUE(calc::RESLIN(services, joined, a, b, c));
    EXPECT_EQ(b.z, (std::vector<float>{0, 0.5F, 1}));
    EXPECT_EQ(c.x, (std::vector<float>{1, 0}));
    float F = 0, XS = 0, YS = 0;
    calc::FLAECHE(joined.x, joined.z, F, joined.count(), XS, YS);
    EXPECT_FLOAT_EQ(F, 0.5F);
}

TEST_F(ReslinTest, AReversedFirstLineDoesNotClose) {
    dialogs.expectMessage("RESLIN::Dreieck schließt sich nicht", platform::MsgResult::Ok, true);
    // a ends at (0, 0), which is neither end of b, so turning b cannot help.
    Polyline a = poly({{1, 0}, {0, 0}});
    Polyline b = poly({{1, 0}, {1, 1}});
    Polyline c = poly({{1, 1}, {0, 0}});
    Polyline joined;
    EXPECT_FALSE(calc::RESLIN(services, joined, a, b, c));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(dialogs.shown()[0].icon, platform::MsgIcon::None);
    EXPECT_EQ(dialogs.shown()[0].title, "");
}

} // namespace
