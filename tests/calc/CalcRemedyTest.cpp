// Every refusal that advises what to change gives advice that computes: each remedy it names, followed,
// gives a net without a further refusal.
#include "calc/CalcFixture.h"
#include "support/TestCaseName.h"

#include <string>
#include <vector>

namespace {

using Ok = platform::MsgResult;

struct RemedyCase {
    const char* what;
    // The refused input, a piece of the refusal's message and the remedies it names, each as the inputs the
    // user changes.
    const char* refused;
    const char* message;
    std::vector<const char*> remedies;
};

// A passive wall with weight beside ground rising steeply, held by cohesion, wall friction against its usual
// sense: the discontinuity that would replace the fan bends into the wall.
constexpr const char* kIntoWall =
    "UPDATE E2 SET PTYP=2, BE=54, A1R=0, DE1R=-36, DE2R=30, HB=0.5; UPDATE E3 SET PH=30, C=10, GAZ=20; "
    "UPDATE E4 SET DP=0, WUE=0.5; UPDATE E5 SET ANI=9, DEL=0.1";

// Passive walls beside ground rising more steeply than phi, held by cohesion: the fan overlaps region 1 by
// 9.31 degrees (phi 15) and by 29.54 degrees (phi 45, the adhesion of corresponding states), and no
// discontinuity joins the states on either side. A smaller wall friction computes once the fan needs no
// discontinuity any more.
constexpr const char* kNoDiscontinuity =
    "UPDATE E2 SET PTYP=2, BE=72, A1R=0, DE1R=-18, DE2R=10, HB=0.5; UPDATE E3 SET PH=15, C=10, GAZ=20; "
    "UPDATE E4 SET DP=0, WUE=0.5";
constexpr const char* kNoDiscontinuityFarOverlap =
    "UPDATE E2 SET PTYP=2, BE=36, A1R=0, DE1R=-54, DE2R=20, AD=3.64, HB=0.5; UPDATE E3 SET PH=45, C=10, "
    "GAZ=20; UPDATE E4 SET DP=0, WUE=0.5";

const RemedyCase kRemedyCases[] = {
    {"no discontinuity in place of the fan",
     kNoDiscontinuity,
     "und keine Diskontinuitätsfläche",
     {"UPDATE E4 SET DP=1", "UPDATE E2 SET DE2R=2", "UPDATE E2 SET BE=81"}},
    // The overlap is beyond the bound: ticking it is not advised.
    {"no discontinuity in place of a fan overlapping far",
     kNoDiscontinuityFarOverlap,
     "29,54°, und keine Diskontinuitätsfläche durch den singulären Punkt verbindet zwischen Gelände und Netz "
     "die "
     "Spannungszustände zu beiden Seiten. „δ2“",
     {"UPDATE E2 SET DE2R=5", "UPDATE E2 SET BE=63"}},
    // The same with the overlap ticked: a smaller wall friction alone leaves the overlap beyond its bound;
    // the advice is to untick it and take the smaller wall friction.
    {"an overlap beyond its bound that no discontinuity can replace",
     "UPDATE E2 SET PTYP=2, BE=36, A1R=0, DE1R=-54, DE2R=30, HB=0.5; UPDATE E3 SET PH=45, C=10, GAZ=20; "
     "UPDATE E4 SET DP=1, WUE=0.5",
     "und keine Diskontinuitätsfläche kann hier den Fächer ersetzen. „Überlappung zugelassen ?“ "
     "(Auswertevorgaben › Überlappung) nicht anhaken und „δ2“",
     {"UPDATE E4 SET DP=0; UPDATE E2 SET DE2R=5", "UPDATE E2 SET BE=63"}},
    {"an overlap beyond its bound",
     "UPDATE E2 SET DE2R=-29, PTYP=2, A1R=0; UPDATE E3 SET GAZ=20",
     "überlappt den 1. Bereich um 52,42°",
     {"UPDATE E4 SET DP=0"}},
    {"a discontinuity bending into the wall",
     kIntoWall,
     "biegt unter der Wichte in die Wand ein",
     {"UPDATE E4 SET DP=1", "UPDATE E2 SET DE2R=15", "UPDATE E2 SET BE=72"}},
    {"wall friction against the usual sense at phi",
     "UPDATE E2 SET DE2R=30",
     "Wandreibung gegen den üblichen Sinn",
     {"UPDATE E2 SET DE2R=20"}},
    {"adhesion beyond what the soil transfers",
     "UPDATE E2 SET DE2R=-20, AD=100; UPDATE E3 SET C=10",
     "so viel Adhäsion",
     {"UPDATE E2 SET AD=-6.3"}},
    // A soil without cohesion carries no shear at an unloaded corner: no adhesion there, not a net that
    // cannot be built.
    {"adhesion at an unloaded corner of a soil without cohesion",
     "UPDATE E2 SET PTYP=2, DE2R=20, A1R=0, AD=6.3; UPDATE E3 SET GAZ=20",
     "so viel Adhäsion",
     {"UPDATE E2 SET AD=0"}},
};

class Remedy : public CalcFixture, public ::testing::WithParamInterface<RemedyCase> {
protected:
    void change(const std::string& sql) { ASSERT_TRUE(db->exec(sql).ok()) << sql; }
    // The refusals among the messages shown since `from`.
    std::vector<std::string> refusals(std::size_t from) {
        std::vector<std::string> found;
        for (auto i = from; i < dialogs.shown().size(); ++i) {
            if (dialogs.shown()[i].text.starts_with("Berechnung nicht möglich")) {
                found.push_back(dialogs.shown()[i].text);
            }
        }
        return found;
    }
};

TEST_P(Remedy, FollowedComputes) {
    const auto& c = GetParam();
    dialogs.answerEverything(Ok::Ok);
    set("E3", "GAZ", 20);
    substructures({{31, 0.1, 1, 1}});
    change(c.refused);
    EXPECT_FALSE(calculate());
    auto refused = refusals(0);
    ASSERT_EQ(refused.size(), 1U);
    EXPECT_NE(refused.front().find(c.message), std::string::npos) << refused.front();
    for (const char* remedy : c.remedies) {
        SCOPED_TRACE(remedy);
        change(c.refused);
        change(remedy);
        const auto before = dialogs.shown().size();
        EXPECT_TRUE(calculate());
        const auto left = refusals(before);
        EXPECT_TRUE(left.empty()) << left.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, Remedy, ::testing::ValuesIn(kRemedyCases),
                         [](const auto& p) { return testCaseName(p.param.what); });

} // namespace
