// Every refusal that advises what to change gives advice that computes: each remedy it names, followed,
// gives a net without a further refusal.
#include "calc/CalcFixture.h"
#include "support/TestCaseName.h"

#include <algorithm>
#include <regex>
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
// 9.31 degrees (phi 15), and no discontinuity joins the states on either side; by 29.54 degrees (phi 45, the
// adhesion of corresponding states), where the discontinuity bends into the wall. A smaller wall friction
// computes once the fan needs no discontinuity any more.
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
    // The line starts, but turns into the wall further down (a net that marches it at the wall's Δl sees it
    // bend there).
    {"a discontinuity in place of a fan overlapping far bending into the wall",
     kNoDiscontinuityFarOverlap,
     "die den um 29,54° überlappenden Fächer ersetzt, biegt unter der Wichte in die Wand ein: dafür hat das "
     "Verfahren kein Spannungsfeld. „δ2“",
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

namespace {

// A refusal whose advice names values: each value, taken from the message as it stands and entered as the
// advice says, computes. `pattern` finds the values in the message (the run's decimal comma); each of
// `follows` is the change the user makes, with {1}, {2}, ... standing for the values found.
struct AdviceCase {
    const char* what;
    const char* refused;
    const char* pattern;
    std::vector<const char*> follows;
};

const AdviceCase kAdviceCases[] = {
    {"passive wall beyond the largest friction angle, fully rough",
     "UPDATE E2 SET PTYP=2, DE2R=60; UPDATE E3 SET PH=60",
     "Höchstens ([0-9,]+) eingeben, dazu „δ2“ \\(Ränder › 2\\. Rand\\) = ([-0-9,]+)\\.",
     {"UPDATE E3 SET PH={1}; UPDATE E2 SET DE2R={2}"}},
    {"passive wall beyond the largest friction angle, against the usual sense",
     "UPDATE E2 SET PTYP=2, DE2R=-60; UPDATE E3 SET PH=60",
     "Höchstens ([0-9,]+) eingeben, dazu „δ2“ \\(Ränder › 2\\. Rand\\) = ([-0-9,]+)\\.",
     {"UPDATE E3 SET PH={1}; UPDATE E2 SET DE2R={2}"}},
    {"footing beyond the largest friction angle",
     "UPDATE E2 SET PTYP=3, AL=-90, DE2R=-20; UPDATE E3 SET PH=60",
     "Höchstens ([0-9,]+) eingeben\\.",
     {"UPDATE E3 SET PH={1}"}},
    {"active wall beyond the largest friction angle, fully rough",
     "UPDATE E2 SET DE2R=-80.5; UPDATE E3 SET PH=80.5",
     "Höchstens ([0-9,]+) eingeben, dazu „δ2“ \\(Ränder › 2\\. Rand\\) = ([-0-9,]+)\\.",
     {"UPDATE E3 SET PH={1}; UPDATE E2 SET DE2R={2}"}},
    {"wall friction beyond phi in the usual sense",
     "UPDATE E2 SET DE2R=-35",
     "etwa δ2 = ([-0-9,]+) eingeben",
     {"UPDATE E2 SET DE2R={1}"}},
    {"wall friction beyond phi against the usual sense",
     "UPDATE E2 SET PTYP=2, DE2R=-35",
     "etwa δ2 = ([-0-9,]+) eingeben",
     {"UPDATE E2 SET DE2R={1}"}},
    {"a footing's load beyond phi",
     "UPDATE E2 SET PTYP=3, AL=-90, DE2R=35",
     "etwa δ2 = ([-0-9,]+) eingeben",
     {"UPDATE E2 SET DE2R={1}"}},
    {"wall friction against the usual sense at phi",
     "UPDATE E2 SET DE2R=30",
     "etwa δ2 = ([-0-9,]+)\\.",
     {"UPDATE E2 SET DE2R={1}"}},
    {"a footing's load at phi",
     "UPDATE E2 SET PTYP=3, AL=-90, DE2R=-30",
     "etwa δ2 = ([-0-9,]+)\\.",
     {"UPDATE E2 SET DE2R={1}"}},
    {"a footing's load leaning away",
     "UPDATE E2 SET PTYP=3, AL=-90, DE2R=20",
     "Seite δ2 = ([-0-9,]+) eingeben",
     {"UPDATE E2 SET DE2R={1}"}},
    {"ground falling more steeply than phi",
     "UPDATE E2 SET BE=50",
     "β zwischen ([0-9,]+)° und ([0-9,]+)°",
     {"UPDATE E2 SET BE={1}", "UPDATE E2 SET BE={2}"}},
    {"ground under a vertical surcharge rising more steeply than phi",
     "UPDATE E2 SET PTYP=2, BE=130, DE1R=40",
     "β zwischen ([0-9,]+)° und ([0-9,]+)° \\(mit δ1 = β − 90",
     {"UPDATE E2 SET BE={1}, DE1R={1}-90", "UPDATE E2 SET BE={2}, DE1R={2}-90"}},
    {"a load on boundary 1 at phi",
     "UPDATE E2 SET DE1R=30",
     "etwa δ1 = ([-0-9,]+),",
     {"UPDATE E2 SET DE1R={1}"}},
    {"no friction, adhesion of the full cohesion against its usual sense",
     "UPDATE E2 SET DE2R=0, AD=10; UPDATE E3 SET PH=0, C=10",
     "etwa a = ([-0-9,]+)\\.",
     {"UPDATE E2 SET AD={1}"}},
    {"a footing's adhesion leaning away without friction",
     "UPDATE E2 SET PTYP=3, AL=-90, DE2R=0, AD=5, HB=2; UPDATE E3 SET PH=0, C=10",
     "Seite a = ([-0-9,]+) eingeben",
     {"UPDATE E2 SET AD={1}"}},
    {"a footing's adhesion of the full cohesion",
     "UPDATE E2 SET PTYP=3, AL=-90, DE2R=0, AD=-10, HB=2; UPDATE E3 SET PH=0, C=10",
     "etwa a = ([-0-9,]+)\\.",
     {"UPDATE E2 SET AD={1}"}},
    {"a footing's load leaning away with adhesion",
     "UPDATE E2 SET PTYP=3, AL=-90, DE2R=20, AD=5; UPDATE E3 SET C=10",
     "Seite δ2 = ([-0-9,]+), dazu „a“ \\(Ränder › 2\\. Rand\\) = ([-0-9,]+) eingeben",
     {"UPDATE E2 SET DE2R={1}, AD={2}"}},
    {"weight alone on a base rising at nearly phi, a flatter base",
     "UPDATE E2 SET PTYP=3, AL=-100, A1R=0, DE2R=0, HB=1; UPDATE E3 SET PH=10.5",
     "etwa α = ([-0-9,]+),",
     {"UPDATE E2 SET AL={1}"}},
    {"weight alone on a base rising at nearly phi, a larger friction angle",
     "UPDATE E2 SET PTYP=3, AL=-100, A1R=0, DE2R=-5, HB=1; UPDATE E3 SET PH=10.5",
     "etwa φ = ([0-9,]+),",
     {"UPDATE E3 SET PH={1}"}},
    {"friction all but 0",
     "UPDATE E3 SET PH=0.001, C=10",
     "sonst mindestens ([0-9,]+)\\.",
     {"UPDATE E3 SET PH={1}"}},
    {"weight alone at a few degrees of friction",
     "UPDATE E2 SET PTYP=3, AL=-90, A1R=0, DE2R=-1.96; UPDATE E3 SET PH=2; UPDATE E4 SET DP=0",
     "eine Kohäsion „c“ \\(Allgemeine Daten › Bodenkennwerte\\) von etwa ([0-9,]+) kN/m²",
     {"UPDATE E3 SET C={1}"}},
    // Steep ground that a little cohesion holds near its surface only: a shorter net, a smaller h with the
    // net scaled, a larger cohesion or a flatter ground, each as the message names it.
    {"steep ground held by a little cohesion",
     "UPDATE E2 SET PTYP=2, BE=140, A1R=0, DE1R=0, DE2R=0; UPDATE E3 SET C=2; UPDATE E4 SET DP=0",
     "„n“ [^=]*= ([0-9]+), „h bzw\\. B für Beiwerte“ [^=]*= ([0-9,]+) m und „Δl“ [^=]*= ([0-9,]+) m, „c“ "
     "[^=]*= "
     "([0-9,]+) oder „β“ [^=]*= ([0-9,]+)°\\.",
     {"UPDATE E5 SET ANI={1}", "UPDATE E2 SET HB={2}; UPDATE E5 SET DEL={3}", "UPDATE E3 SET C={4}",
      "UPDATE E2 SET BE={5}"}},
};

class AdviceFollowed : public CalcFixture, public ::testing::WithParamInterface<AdviceCase> {
protected:
    void change(const std::string& sql) { ASSERT_TRUE(db->exec(sql).ok()) << sql; }
};

TEST_P(AdviceFollowed, TheAdvisedValuesCompute) {
    const auto& c = GetParam();
    dialogs.setFailureHandler([](const std::string&) {});
    dialogs.answerEverything(Ok::Ok);
    set("E3", "GAZ", 20);
    substructures({{31, 0.1, 1, 1}});
    change(c.refused);
    EXPECT_FALSE(calculate());
    ASSERT_FALSE(dialogs.shown().empty());
    const std::string message = dialogs.shown().back().text;
    std::smatch found;
    ASSERT_TRUE(std::regex_search(message, found, std::regex(c.pattern))) << message;
    for (std::string follow : c.follows) {
        for (std::size_t k = 1; k < found.size(); ++k) {
            std::string value = found[k].str();
            std::replace(value.begin(), value.end(), ',', '.');
            const std::string mark = "{" + std::to_string(k) + "}";
            for (auto at = follow.find(mark); at != std::string::npos; at = follow.find(mark)) {
                follow.replace(at, mark.size(), value);
            }
        }
        SCOPED_TRACE(follow);
        change(c.refused);
        change(follow);
        const auto before = dialogs.shown().size();
        EXPECT_TRUE(calculate());
        for (auto i = before; i < dialogs.shown().size(); ++i) {
            // At most the note that the net was lengthened to reach HB or that a wall state had not settled.
            EXPECT_EQ(dialogs.shown()[i].icon, platform::MsgIcon::Information) << dialogs.shown()[i].text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, AdviceFollowed, ::testing::ValuesIn(kAdviceCases),
                         [](const auto& p) { return testCaseName(p.param.what); });

} // namespace
