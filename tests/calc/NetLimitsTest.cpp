#include "calc/NetLimits.h"

#include "calc/CalcFixture.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

// A chain whose substructures continue one another with I9 2, given as runs of substructures of the same
// number of points (a substructure of 33 points from point 33 on reaches 65 and hands on at 33 again).
struct Run {
    int points;
    int times = 1;
};
std::vector<int> chainOf(std::initializer_list<Run> runs) {
    std::vector<int> anis;
    for (const auto& run : runs) {
        anis.insert(anis.end(), static_cast<std::size_t>(run.times), run.points);
    }
    return anis;
}

// 500,000 points with 175 fan rays: 65 (65 + 175) + 53 × 33 (33 + 64 + 175) + 32 (32 + 64 + 175).
const std::vector<int> kAtTheBound = chainOf({{65}, {33, 53}, {32}});
// 500,001 points with 116 fan rays; its first 70 substructures hold 494,412.
const std::vector<int> kOnePointBeyond = chainOf({{48}, {42}, {33, 68}, {27}});
// 217,164 points with 10 rays, 299,404 with 50; the automatic count may give up to 240 (280 less twice the
// first substructure's 20 points).
const std::vector<int> kFirstOfTwenty = chainOf({{20}, {56}, {33, 60}});

// The inputs of a chain, I7 1 but for the second substructure.
calc::NetInputs chain(const std::vector<int>& anis, int NFZ, double GAZ, int secondI7) {
    calc::NetInputs in;
    in.PH = 30;
    in.GAZ = GAZ;
    in.NFZ = static_cast<std::int16_t>(NFZ);
    in.KZMAX = in.ANZKZ = static_cast<int>(anis.size());
    in.ANI = {0};
    in.I9 = {0};
    in.I7 = {0};
    in.DEL = {0};
    double spacing = 1e-12;
    for (const int ani : anis) {
        in.ANI.push_back(static_cast<std::int16_t>(ani));
        in.I9.push_back(2);
        in.I7.push_back(static_cast<std::int16_t>(in.I7.size() == 2 ? secondI7 : 1));
        in.DEL.push_back(spacing);
        spacing *= 2;
    }
    return in;
}

// The points of the nets beyond the bound and how many of their first substructures keep within it, the
// expected values counted independently: region 1 and 3 of a substructure of n points from boundary-1
// point f hold n (n + 2 (f - 1)), its fan n points on each ray.
TEST(NetLimits, ANetBeyondTheBoundIsFoundBeforeItIsComputed) {
    const struct {
        const char* what;
        std::vector<int> anis;
        int NFZ;
        double GAZ;
        int secondI7;
        std::optional<calc::OversizedNet> expected;
    } cases[] = {
        {"at the bound", kAtTheBound, 175, 20, 1, std::nullopt},
        {"one point beyond", kOnePointBeyond, 116, 20, 1, calc::OversizedNet{500'001, 70}},
        {"few rays given", kFirstOfTwenty, 50, 20, 1, std::nullopt},
        {"the automatic count, with the most rays it may give", kFirstOfTwenty, 0, 20, 1,
         calc::OversizedNet{690'044, 44}},
        // 240 rays give 452,444 points, as the second fan hands every second ray on; 239 give 687,988, as
        // it hands every ray on.
        {"the automatic count, where fewer rays give more points", kFirstOfTwenty, 0, 20, 2,
         calc::OversizedNet{687'988, 45}},
        {"without weight the net ends with its first substructure", kOnePointBeyond, 116, 0, 1, std::nullopt},
    };
    ASSERT_EQ(calc::kMostNetPoints, 500'000U);
    EXPECT_EQ(calc::mostNetPoints(chain(kAtTheBound, 175, 20, 1), 175), calc::kMostNetPoints);
    EXPECT_EQ(calc::mostNetPoints(chain(kFirstOfTwenty, 50, 20, 1), 50), 299'404U);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto oversized = calc::oversizedNet(chain(c.anis, c.NFZ, c.GAZ, c.secondI7));
        ASSERT_EQ(oversized.has_value(), c.expected.has_value());
        if (oversized) {
            EXPECT_EQ(oversized->points, c.expected->points);
            EXPECT_EQ(oversized->substructuresWithin, c.expected->substructuresWithin);
        }
    }
}

class NetBound : public CalcFixture {
protected:
    // The data set's net: a soil with weight, the chain on a spacing from `spacing` doubling with each
    // substructure, `NFZ` fan subdivisions.
    void netOf(const std::vector<int>& anis, int NFZ, double spacing = 1e-12) {
        set("E3", "GAZ", 18);
        set("E4", "NFZ", NFZ);
        std::vector<Substructure> rows;
        for (const int ani : anis) {
            rows.push_back({ani, spacing, 2, 1});
            spacing *= 2;
        }
        substructures(rows);
    }
};

// A net beyond the bound is refused before any result changes, with its points, the limit and the rows to
// delete; deleting them leaves a net at the bound, which computes every one of its points.
TEST_F(NetBound, BeyondTheBoundIsRefusedAndTheAdviceComputesAtTheBound) {
    ASSERT_TRUE(calculate());
    const auto before = results();
    netOf(chainOf({{65}, {33, 53}, {32}, {2}}), 175);
    dialogs.expectMessage(
        "Berechnung nicht möglich: „Struktur und Unterstrukturen“ (Geometrie) hat 56 Teilkörper: ihr Netz "
        "hätte bis zu 500478 Punkte, höchstens 500000 sind möglich. Jeder Punkt wird mit seinen Spannungen "
        "berechnet und in der Projektdatei gespeichert; so viele Punkte belegen dort und im Speicher weit "
        "über "
        "100 MB, wo ein übliches Netz einige tausend Punkte hat. Die Zeilen ab Lfd. Nr. 55 löschen: die "
        "ersten 55 Teilkörper bleiben innerhalb der Grenze.",
        platform::MsgResult::Ok, true);
    EXPECT_FALSE(calculate());
    EXPECT_EQ(dialogs.pending(), 0U);
    EXPECT_EQ(results(), before);

    exec("DELETE FROM E5 WHERE KZ >= 55");
    ASSERT_TRUE(calculate());
    EXPECT_EQ(count("A2 WHERE ID=1"), 500'000);
    EXPECT_EQ(count("(SELECT DISTINCT NST FROM A2)"), 55);
}

// The bound holds whatever the grid point: a parameter study of such a net is refused as a whole, in the
// run's language, before its first grid point.
TEST_F(NetBound, AStudyBeyondTheBoundIsRefusedAsAWhole) {
    SPRACHE = 1;
    exec("UPDATE E2 SET BVERF=1, VAR=0, NAL=0, NBE=0, NDE=2, DEDE=5; UPDATE E3 SET NPH=2, DEPH=5");
    netOf(kOnePointBeyond, 116, 1e-15);
    dialogs.expectMessage(
        "Calculation not possible: “Struktur und Unterstrukturen” (geometry) has 71 substructures: their "
        "net would hold up to 500001 points, at most 500000 are possible. Every point is computed with its "
        "stresses and stored in the project file; so many points take far more than 100 MB there and in "
        "memory, where an everyday net holds a few thousand points. Delete the rows from Lfd. Nr. 70 on: the "
        "first 70 substructures stay within the limit.",
        platform::MsgResult::Ok, true);
    EXPECT_FALSE(calculate());
    EXPECT_EQ(dialogs.pending(), 0U);
    EXPECT_EQ(count("A10 WHERE ID=1"), 0);
}

} // namespace
