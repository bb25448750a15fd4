#include "calc/CalcFixture.h"

#include "vb/VbFormat.h"

#include <cmath>

namespace {

using Ok = platform::MsgResult;

class CalcStudy : public CalcFixture {
protected:
    CalcStudy() { set("E2", "BVERF", 1); }
};

TEST_F(CalcStudy, StepZeroMakesOnePassWhateverTheCount) {
    set("E3", "NPH", 5);
    set("E2", "NAL", 4);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(count("A10"), 1);
    EXPECT_EQ(count("A2"), 0);
    // A study moves the progress bar only to 0 and 5.
    EXPECT_EQ(progress.values, (std::vector<float>{0, 5}));
}

TEST_F(CalcStudy, NoComputedGridPointIsRefusedWithAMessageAndKeepsTheRows) {
    ASSERT_TRUE(calculate());
    const int earlier = count("A10");
    // A friction angle of 0 without cohesion is no soil, and a grid that counts no step has no point.
    for (const auto& [ph, nph] : {std::pair{0.0, 0}, std::pair{30.0, -5}}) {
        set("E3", "PH", ph);
        set("E3", "DEPH", 5);
        set("E3", "NPH", nph);
        dialogs.expectMessage("Berechnung nicht möglich: die Parameterstudie hat keinen Punkt", Ok::Ok);
        EXPECT_FALSE(calculate());
        EXPECT_EQ(count("A10"), earlier);
    }
}

// A fully rough wall is a grid point of its own: active with DE2R = -PH (passive +PH); the same angle against
// the usual sense is skipped, as is every |DE2R| above PH. A skipped point keeps its place in the grid, with
// no coefficient and its reason.
TEST_F(CalcStudy, FullyRoughWallsAreGridPoints) {
    // Against the usual sense a discontinuity replaces the fan.
    set("E4", "DP", 0);
    set("E2", "VAR", 2);
    set("E2", "DE2R", -35);
    set("E2", "DEDE", 5);
    set("E2", "NDE", 14);
    const struct {
        int PTYP;
        double first, last;
    } cases[] = {{1, -30, 25}, {2, -25, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.PTYP);
        set("E2", "PTYP", c.PTYP);
        ASSERT_TRUE(calculate());
        const auto all = rows("SELECT I2, V FROM A10 ORDER BY I2");
        ASSERT_EQ(all.size(), 15U);
        for (std::size_t j = 0; j < all.size(); ++j) {
            EXPECT_EQ(all[j][0].asInteger(), static_cast<std::int64_t>(j));
            EXPECT_EQ(all[j][1].asReal(), -35.0 + 5.0 * static_cast<double>(j));
        }
        const auto grid = rows("SELECT V FROM A10 WHERE KV IS NOT NULL ORDER BY I2");
        ASSERT_EQ(grid.size(), 12U);
        EXPECT_EQ(grid.front()[0].asReal(), c.first);
        EXPECT_EQ(grid.back()[0].asReal(), c.last);
        EXPECT_EQ(count("A10 WHERE KV IS NULL AND KGA IS NULL AND KAC IS NULL AND GRUND <> ''"), 3);
        EXPECT_EQ(count("A10 WHERE GRUND IS NOT NULL AND KV IS NOT NULL"), 0);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

// The reasons of skipped grid points are the single problem's, without its values: |DE2R| beyond PH at both
// ends; against the usual sense at PH.
TEST_F(CalcStudy, SkippedGridPointsKeepTheirPlaceWithTheReason) {
    set("E2", "VAR", 2);
    set("E2", "DE2R", -40);
    set("E2", "DEDE", 20);
    set("E2", "NDE", 4);
    ASSERT_TRUE(calculate());
    const auto grid = rows("SELECT I2, V, GRUND FROM A10 ORDER BY I2");
    ASSERT_EQ(grid.size(), 5U);
    const std::string beyond = "|δ2| größer als φ";
    const std::vector<std::string> reasons{beyond, "", "", "", beyond};
    for (std::size_t j = 0; j < grid.size(); ++j) {
        EXPECT_EQ(grid[j][0].asInteger(), static_cast<std::int64_t>(j));
        EXPECT_EQ(grid[j][1].asReal(), -40.0 + 20.0 * static_cast<double>(j));
        EXPECT_EQ(grid[j][2].isNull() ? "" : grid[j][2].asText(), reasons[j]) << j;
    }
}

// One rule for a single problem and a grid point: ground steeper than phi held by cohesion computes in a
// study as it does alone, and without cohesion it is skipped with the single problem's reason.
TEST_F(CalcStudy, GroundSteeperThanPhiFollowsTheSingleProblemsRule) {
    set("E2", "VAR", 1);
    set("E2", "BE", 50);
    set("E2", "DEBE", 20);
    set("E2", "NBE", 2);
    set("E3", "C", 10);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(count("A10 WHERE KAC IS NOT NULL AND GRUND IS NULL"), 3);
    // The vertical surcharge on the slope steeper than phi is carried by the cohesion alone: no KV there.
    EXPECT_EQ(count("A10 WHERE KV IS NULL AND V = 50"), 1);
    set("E3", "C", 0);
    ASSERT_TRUE(calculate());
    const auto grid = rows("SELECT V, GRUND FROM A10 WHERE KGA IS NULL ORDER BY I2");
    ASSERT_EQ(grid.size(), 1U);
    EXPECT_EQ(grid[0][0].asReal(), 50.0);
    EXPECT_EQ(grid[0][1].asText(), "Gelände steiler als φ ohne Kohäsion");
    for (double be : {50.0, 70.0}) {
        set("E2", "BVERF", 0);
        set("E2", "BE", be);
        set("E2", "DE1R", be - 90);
        if (be == 50.0) {
            dialogs.expectMessage("Berechnung nicht möglich: „β“", Ok::Ok);
            EXPECT_FALSE(calculate());
        } else {
            EXPECT_TRUE(calculate());
        }
    }
    EXPECT_EQ(dialogs.pending(), 0U);
}

// A grid point whose net the method cannot carry is skipped with the reason the net found; the study goes
// on. The adhesion 5 is beyond what the soil transfers to the wall without friction (its shear S sin(phi) =
// 10 / 1.5 * 0.5 under the surcharge 10), not to the wall with delta 2 -20.
TEST_F(CalcStudy, ANetRefusedAtOneGridPointKeepsTheStudy) {
    set("E2", "AD", 5);
    set("E2", "VAR", 2);
    set("E2", "DE2R", 0);
    set("E2", "DEDE", -20);
    set("E2", "NDE", 1);
    ASSERT_TRUE(calculate());
    const auto grid = rows("SELECT V, KV IS NULL, GRUND FROM A10 ORDER BY I2");
    ASSERT_EQ(grid.size(), 2U);
    EXPECT_EQ(grid[0][2].asText(), "Adhäsion größer, als der Boden überträgt");
    EXPECT_EQ(grid[1][1].asInteger(), 0);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CalcStudy, CountedFrictionLoopReachesItsLastValue) {
    // 30 + 10 * 0.1 as floating counter would stop one step short.
    set("E3", "DEPH", 0.1);
    set("E3", "NPH", 10);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(count("A10"), 11);
    EXPECT_EQ(value("SELECT MAX(I1) FROM A10"), 10);
    // 30 + 10 x 0.1 at the entries' precision, not the single-precision steps' 31.0000000149.
    EXPECT_EQ(value("SELECT PH FROM A10 WHERE I1=10"), 31);
}

// Every grid point of a study equals a single problem with the same angles: a grid point must not inherit
// the ray count, coupling intervals and shifted boundary-1 indices an earlier grid point left. VAR 1 sets
// DE1R = BE - 90.
TEST_F(CalcStudy, EveryGridPointEqualsTheSingleProblemWithItsAngles) {
    dialogs.answerEverything(Ok::Ok);
    set("E2", "PTYP", 2);
    set("E3", "GAZ", 18);
    set("E3", "C", 5);
    set("E2", "HB", 0.6);
    set("E4", "NFZ", 0);
    substructures({{9, 0.25, 2, 4}, {9, 0.5, 2, 4}, {9, 1.0, 2, 4}});
    set("E2", "VAR", 1);
    set("E2", "BE", 80);
    set("E2", "DEBE", 10);
    set("E2", "NBE", 2);
    set("E3", "DEPH", 5);
    set("E3", "NPH", 1);
    ASSERT_TRUE(calculate());
    const auto grid = rows("SELECT PH, V, KGA, KV, KAC FROM A10 ORDER BY I1, I2");
    ASSERT_EQ(grid.size(), 6U);

    set("E2", "BVERF", 0);
    for (const auto& point : grid) {
        const double be = point[1].asReal();
        set("E3", "PH", point[0].asReal());
        set("E2", "BE", be);
        set("E2", "DE1R", be - 90);
        ASSERT_TRUE(calculate());
        EXPECT_EQ(static_cast<float>(a5("KGA")), static_cast<float>(point[2].asReal())) << be;
        EXPECT_EQ(static_cast<float>(a5("KV")), static_cast<float>(point[3].asReal())) << be;
        EXPECT_EQ(static_cast<float>(a5("KCAC")), static_cast<float>(point[4].asReal())) << be;
        EXPECT_NE(a5("KGA"), 0.0);
    }
}

// A grid point whose net no scaling brings to HB (a footing base along the z axis) asks, and keeps no weight
// coefficient; the other coefficients are stored.
TEST_F(CalcStudy, AGridPointWhoseNetMissesHBStoresNoWeightCoefficient) {
    dialogs.answerEverything(Ok::Ok);
    set("E3", "GAZ", 20);
    set("E3", "NPH", 1);
    set("E3", "DEPH", 5);
    set("E2", "PTYP", 3);
    ASSERT_TRUE(calculate());
    const auto grid = rows("SELECT KGA, KV FROM A10 ORDER BY I1");
    ASSERT_EQ(grid.size(), 2U);
    for (const auto& point : grid) {
        EXPECT_TRUE(point[0].isNull());
        EXPECT_GT(point[1].asReal(), 0.0);
    }
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_TRUE(dialogs.shown().front().text.starts_with("HB so gewählt"));
}

// Grid points whose net falls short of HB are lengthened like a single problem's, without a word each; each
// keeps the points and the Δl it was computed with, and the study names them once at its end. Each keeps the
// weight coefficient of the single problem with that net. A project database of an earlier version gets the
// columns for them with the first lengthened point.
TEST_F(CalcStudy, GridPointsShortOfHBAreLengthenedKeepTheirSpacingAndAreNamedOnce) {
    exec("ALTER TABLE A10 DROP COLUMN DELB");
    exec("ALTER TABLE A10 DROP COLUMN ANIB");
    set("E3", "GAZ", 20);
    set("E3", "NPH", 1);
    set("E3", "DEPH", 5);
    set("E2", "PTYP", 2);
    set("E2", "DE2R", 10);
    set("E2", "HB", 10);
    dialogs.expectMessage("Bei 2 Gitterpunkten reichte das Netz mit Δl = 0,500 m nicht bis „h bzw. B für "
                          "Beiwerte“ (Auswertevorgaben); sie wurden mit mehr Punkten oder größerem Δl "
                          "berechnet:\nφ = 30° / α = "
                          "0°: n = ",
                          Ok::Ok);
    ASSERT_TRUE(calculate());
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown().front().icon, platform::MsgIcon::Information);
    const std::string& text = dialogs.shown().front().text;
    EXPECT_NE(text.find("\nφ = 35° / α = 0°: n = "), std::string::npos) << text;
    const auto grid = rows("SELECT PH, KGA, DELB, ANIB FROM A10 ORDER BY I1");
    ASSERT_EQ(grid.size(), 2U);
    for (const auto& point : grid) {
        // The box names the points and the Δl stored, Δl as the input grid shows it.
        const std::string del = vb::Format(point[2].asReal(), "#0.000", ',');
        const std::string points = std::to_string(point[3].asInteger());
        EXPECT_NE(text.find("° / α = 0°: n = " + points + ", Δl = " + del + " m"), std::string::npos)
            << del << "\n"
            << text;
    }
    // One grid point, in English.
    SPRACHE = 1;
    set("E3", "NPH", 0);
    dialogs.expectMessage(
        "At 1 grid point the net did not reach “h bzw. B für Beiwerte” (preset calculation) "
        "with Δl = 0,500 m; it was calculated with more points or a larger Δl:\nφ = 30° / α = 0°: n = ",
        Ok::Ok);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(dialogs.shown().size(), 2U);
    set("E2", "BVERF", 0);
    for (const auto& point : grid) {
        ASSERT_FALSE(point[1].isNull());
        set("E3", "PH", point[0].asReal());
        dialogs.answerEverything(Ok::Ok);
        ASSERT_TRUE(calculate());
        EXPECT_EQ(static_cast<float>(a5("KGA")), static_cast<float>(point[1].asReal()));
        EXPECT_EQ(a5("DELB"), point[2].asReal());
        EXPECT_EQ(a5("ANIB"), point[3].asReal());
    }
    // A grid point that reaches HB as entered keeps no Δl.
    set("E2", "BVERF", 1);
    set("E2", "HB", 1);
    substructures({{41, 0.5, 1, 1}});
    ASSERT_TRUE(calculate());
    EXPECT_EQ(count("A10 WHERE KGA IS NOT NULL"), 1);
    EXPECT_EQ(count("A10 WHERE DELB IS NOT NULL"), 0);
}

} // namespace
