// The wall state of a net (at the singular point, at the wall's points and along a stress discontinuity) is
// iterated until it settles, at most NN2 times. The default settles the walls below; a cap that stops the
// iteration first is said, never hidden.
#include "calc/CalcFixture.h"
#include "support/TestCaseName.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

using Ok = platform::MsgResult;

struct SettlingCase {
    const char* what;
    const char* sql;
};

// Cohesive walls carry the adhesion of corresponding states, c tan(delta 2) / tan(phi).
const SettlingCase kSettlingCases[] = {
    {"fan, passive cohesive wall", "UPDATE E2 SET PTYP=2, DE2R=20, A1R=0, AD=0; UPDATE E3 SET C=10"},
    {"fan, active cohesive wall in tension at its top",
     "UPDATE E2 SET PTYP=1, DE2R=-20, A1R=0, AD=-10*0.36397023/0.57735027; UPDATE E3 SET C=10"},
    {"discontinuity, passive cohesive wall",
     "UPDATE E2 SET PTYP=2, DE2R=-20, A1R=0, AD=-10*0.36397023/0.57735027; UPDATE E3 SET C=10"},
    {"discontinuity, weight only", "UPDATE E2 SET PTYP=2, DE2R=-20, A1R=0, AD=0; UPDATE E3 SET C=0"},
    {"discontinuity, active wall under a surcharge", "UPDATE E2 SET PTYP=1, DE2R=20, A1R=10, AD=0"},
};

// The inputs of a case, several statements.
class Changing : public CalcFixture {
protected:
    void change(const std::string& sql) { ASSERT_TRUE(db->exec(sql).ok()) << sql; }
};

class Settling : public Changing, public ::testing::WithParamInterface<SettlingCase> {
protected:
    Settling() {
        set("E3", "GAZ", 20);
        set("E4", "DP", 0);
        set("E4", "WUE", 0.5);
        set("E4", "ZUCH", 20);
        substructures({{31, 0.1, 1, 1}});
        change(GetParam().sql);
    }
    // KGA and E with NN2 `steps`; `said` whether the calculation said that the state had not settled.
    std::pair<double, double> run(int steps, bool& said) {
        set("E4", "NN2", steps);
        const auto before = dialogs.shown().size();
        dialogs.answerEverything(Ok::Ok);
        EXPECT_TRUE(calculate()) << (dialogs.shown().empty() ? "" : dialogs.shown().back().text);
        said = false;
        for (auto i = before; i < dialogs.shown().size(); ++i) {
            said = said || dialogs.shown()[i].text.find("noch nicht eingestellt") != std::string::npos;
        }
        return {a5("KGA"), a5("E")};
    }
};

TEST_P(Settling, TheDefaultSettlesAndACapThatStopsItIsSaid) {
    bool said = false;
    const auto settled = run(50, said);
    EXPECT_FALSE(said);
    const auto byDefault = run(5, said);
    EXPECT_FALSE(said);
    EXPECT_NEAR(byDefault.first, settled.first, 1e-5 * settled.first);
    EXPECT_NEAR(byDefault.second, settled.second, 1e-5 * settled.second + 1e-6);
    // One step: where the values leave the settled ones, the calculation says so.
    const auto oneStep = run(1, said);
    const bool off = std::abs(oneStep.first - settled.first) > 1e-4 * settled.first ||
                     std::abs(oneStep.second - settled.second) > 1e-4 * settled.second + 1e-6;
    if (off) {
        EXPECT_TRUE(said) << "KGA " << oneStep.first << " against " << settled.first;
    }
}

INSTANTIATE_TEST_SUITE_P(Walls, Settling, ::testing::ValuesIn(kSettlingCases),
                         [](const auto& p) { return testCaseName(p.param.what); });

// The principal stress direction jumps across a stress discontinuity by construction: the question about a
// change of direction above ZUCH asks about a net point and its neighbours, never about the jump. With ZUCH
// below the jump, the discontinuity nets compute without a question.
class DirectionQuestion : public Changing {};

TEST_F(DirectionQuestion, LeavesTheDiscontinuitysJumpAlone) {
    struct Case {
        const char* sql;
    };
    const Case cases[] = {
        // Passive, phi 40, wall friction against its usual sense at 2/3 phi, surcharge 10.
        {"UPDATE E2 SET PTYP=2, DE2R=-26.67, A1R=10; UPDATE E3 SET PH=40, GAZ=20"},
        // Passive, weight only, and a cohesive one.
        {"UPDATE E2 SET PTYP=2, DE2R=-20, A1R=0; UPDATE E3 SET GAZ=20"},
        {"UPDATE E2 SET PTYP=2, DE2R=-13, A1R=10; UPDATE E3 SET PH=20, C=10, GAZ=20"},
        // Active, weight only, wall friction against its usual sense.
        {"UPDATE E2 SET PTYP=1, DE2R=20, A1R=0; UPDATE E3 SET GAZ=20"},
        // Weightless: the straight line of the wedge under falling ground.
        {"UPDATE E2 SET PTYP=1, DE2R=0, BE=70, A1R=10"},
    };
    set("E4", "DP", 0);
    set("E4", "WUE", 0);
    substructures({{31, 0.1, 1, 1}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        change("UPDATE E2 SET BE=90, AD=0; UPDATE E3 SET PH=30, C=0, GAZ=0");
        change(c.sql);
        set("E4", "ZUCH", 90);
        ASSERT_TRUE(calculate());
        ASSERT_EQ(a5("DK"), -1);
        // The jump of chi across the line at its points, the two sides written with the same I.
        const double jump = value("SELECT MAX(ABS(b.CHI - a.CHI)) FROM A2 a JOIN A2 b ON a.ID=b.ID AND "
                                  "a.I=b.I AND a.NST=b.NST WHERE a.ID=1 AND a.BEREICH=10 AND b.BEREICH=30");
        const double maxdech = a5("MAXDECH");
        ASSERT_GT(jump, maxdech + 1);
        set("E4", "ZUCH", (jump + maxdech) / 2);
        EXPECT_TRUE(calculate());
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(a5("MAXDECH"), maxdech);
    }
}

} // namespace
