// Whole single problems through the net solver and the evaluation steps after it.
#include "calc/BoundaryForce.h"
#include "calc/CalcServices.h"
#include "calc/DatabaseCalcStore.h"
#include "calc/ZoneForcePolygons.h"
#include "calc/clsBERECHNEN.h"
#include "platform/ProgressSink.h"
#include "platform/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kId = 3;

struct DataSet {
    int PTYP = 1;
    double AL = 0, BE = 90, A1R = 10, B1R = 0, DE1R = 0, AD = 0, DE2R = 0, HB = 5;
    double GAZ = 18, GAX = 0, C = 0, PH = 30;
    int NFZ = 0, DP = 1;
    double WUE = 0, ZUCH = 30;
    std::vector<std::pair<int, double>> substructures{{11, 0.5}}; // ANI, DEL
};

class EvaluationRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    }

    void store(const DataSet& d) {
        auto exec = [this](const std::string& sql, const std::vector<data::Value>& values) {
            ASSERT_TRUE(db->execute(sql, values)) << sql;
        };
        exec("INSERT INTO E1 (ID,KEN,AKT) VALUES (?,?,?)", {kId, "Test", data::Value::boolean(true)});
        exec("INSERT INTO E2 (ID,PTYP,BVERF,VAR,AL,BE,A1R,B1R,DE1R,AD,DE2R,HB) VALUES "
             "(?,?,0,0,?,?,?,?,?,?,?,?)",
             {kId, d.PTYP, d.AL, d.BE, d.A1R, d.B1R, d.DE1R, d.AD, d.DE2R, d.HB});
        exec("INSERT INTO E3 (ID,GAZ,GAX,C,PH) VALUES (?,?,?,?,?)", {kId, d.GAZ, d.GAX, d.C, d.PH});
        exec("INSERT INTO E4 (ID,NN1,NN2,NFZ,DP,WUE,ZUCH,BID) VALUES (?,5,5,?,?,?,?,?)",
             {kId, d.NFZ, d.DP, d.WUE, d.ZUCH, kId});
        int kz = 0;
        for (const auto& [ani, del] : d.substructures) {
            exec("INSERT INTO E5 (ID,KZ,ANI,DEL,I9,I7) VALUES (?,?,?,?,1,1)", {kId, kz++, ani, del});
        }
    }

    bool calculate(const DataSet& d) {
        store(d);
        calc::DatabaseCalcStore calcStore(db, services);
        calc::clsBERECHNEN calculation(services, calcStore);
        const bool ok = calculation.BERECHNUNG();
        dk = calculation.DK;
        return ok;
    }

    double value(const std::string& sql) {
        const auto r = db->query(sql, {kId});
        EXPECT_TRUE(r.ok() && !(*r).empty()) << sql;
        return r.ok() && !(*r).empty() ? (*r).front().front().asReal() : 0.0;
    }
    std::vector<std::vector<data::Value>> rows(const std::string& sql) {
        const auto r = db->query(sql, {kId});
        EXPECT_TRUE(r.ok()) << sql;
        return r.ok() ? *r : std::vector<std::vector<data::Value>>{};
    }
    int count(const std::string& table) {
        return static_cast<int>(value("SELECT COUNT(*) FROM " + table + " WHERE ID=?"));
    }

    using Force = PlaneForce;
    Force resultant(int line) {
        return {value("SELECT PXRES FROM A7 WHERE ID=? AND LINIE=" + std::to_string(line)),
                value("SELECT PZRES FROM A7 WHERE ID=? AND LINIE=" + std::to_string(line))};
    }
    Force weight(int zone) {
        return {value("SELECT GEWICHTX FROM A8 WHERE ID=? AND I1=" + std::to_string(zone)),
                value("SELECT GEWICHTZ FROM A8 WHERE ID=? AND I1=" + std::to_string(zone))};
    }

    TempDir dir;
    std::shared_ptr<data::Database> db = createTestDatabase(dir);
    platform::ScriptedDialogs dialogs;
    platform::NullProgressSink progress;
    calc::CalcServices services{dialogs, progress, ","};
    bool dk = false;
};

struct Case {
    const char* name;
    DataSet data;
    bool discontinuity;
};

DataSet activeVerticalWall() {
    return {};
}
DataSet passiveWithWallFriction() {
    DataSet d;
    d.PTYP = 2;
    d.DE2R = 20;
    d.HB = 2;
    return d;
}
DataSet bearingCapacity() {
    DataSet d;
    d.PTYP = 3;
    d.AL = -90;
    d.HB = 1.9; // within the base of 1.99 m
    return d;
}
// A rough wall with no overlap of the fan allowed: a stress discontinuity replaces the fan.
DataSet discontinuity() {
    DataSet d;
    d.DE2R = 20;
    d.DP = 0;
    d.WUE = 0;
    return d;
}
// Three substructures under ground rising at 20 degrees, smooth wall: the fan would overlap region 1, so
// every substructure has a stress discontinuity. (Under a stress-free slope region 1 is the slope's own
// limit state, whose bounding slip line no jump can follow; the surcharge keeps it constructible.)
DataSet chainedDiscontinuity() {
    DataSet d;
    d.BE = 70;
    d.A1R = 20;
    d.DP = 0;
    d.WUE = 0;
    d.HB = 3;
    d.ZUCH = 90; // chi turns by up to about 55 degrees between the first points beside the line
    d.substructures = {{9, 0.5}, {9, 0.5}, {9, 0.5}};
    return d;
}
DataSet twoSubstructures() {
    DataSet d;
    d.substructures = {{6, 0.5}, {6, 0.5}};
    return d;
}

class SingleProblemTest : public EvaluationRunTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SingleProblemTest, WritesEveryResultTableWithoutAMessage) {
    ASSERT_TRUE(calculate(GetParam().data));
    EXPECT_TRUE(dialogs.shown().empty());
    const bool disc = GetParam().discontinuity;
    EXPECT_EQ(dk, disc);
    for (const char* table : {"A2", "A3", "A4", "A5", "A6", "A9"}) {
        EXPECT_GT(count(table), 0) << table;
    }
    EXPECT_EQ(count("A7"), disc ? 2 : 7);
    EXPECT_EQ(count("A8"), disc ? 0 : 3);
    EXPECT_EQ(value("SELECT COUNT(DISTINCT I1) FROM A6 WHERE ID=?"), disc ? 4 : 7);
    // Every point of regions 1 and 3 (and of the fan without a discontinuity) lies on two net lines.
    EXPECT_EQ(
        value("SELECT COUNT(*) FROM A2 WHERE ID=? AND BEREICH IN (1, 2, 3) AND (ALIN IS NULL OR BLIN IS "
              "NULL)"),
        disc ? value("SELECT COUNT(*) FROM A2 WHERE ID=? AND BEREICH=2") : 0);
    // The net lines are numbered from 0 without gaps.
    EXPECT_EQ(value("SELECT MAX(I1) + 1 FROM A9 WHERE ID=?"),
              value("SELECT COUNT(DISTINCT I1) FROM A9 WHERE ID=?"));
    // The evaluation rows are numbered from 1 without gaps and every one carries its traction.
    EXPECT_EQ(value("SELECT MAX(I2) FROM A6 WHERE ID=?"), count("A6"));
    const std::string evaluated = disc ? " AND I1 IN (1, 7)" : "";
    EXPECT_EQ(value("SELECT COUNT(*) FROM A6 WHERE ID=? AND P IS NULL" + evaluated), 0);
}

INSTANTIATE_TEST_SUITE_P(DataSets, SingleProblemTest,
                         ::testing::Values(Case{"ActiveVerticalWall", activeVerticalWall(), false},
                                           Case{"PassiveWithWallFriction", passiveWithWallFriction(), false},
                                           Case{"BearingCapacity", bearingCapacity(), false},
                                           Case{"Discontinuity", discontinuity(), true},
                                           Case{"ChainedDiscontinuity", chainedDiscontinuity(), true},
                                           Case{"TwoSubstructures", twoSubstructures(), false}),
                         [](const auto& p) { return std::string(p.param.name); });

// The resultant of line 7 (boundary 2) is the force of the stress along the net's whole boundary 2; E, the
// earth pressure or bearing capacity, is the part of it over HB (under a footing twice the part over HB / 2).
class BoundaryTwoTest : public EvaluationRunTest, public ::testing::WithParamInterface<Case> {};

TEST_P(BoundaryTwoTest, LineSevenCarriesTheResultantOfTheNet) {
    const DataSet& d = GetParam().data;
    ASSERT_TRUE(calculate(d));
    // The boundary-2 points from the corner; a discontinuity writes the corner (I 0) once per substructure.
    std::vector<std::pair<double, double>> points;
    for (const auto& r :
         rows("SELECT A3.P2R, A2.X, A2.Z, A3.I FROM A3 JOIN A2 ON A2.ID = A3.ID AND A2.J = A3.J "
              "WHERE A3.ID=? ORDER BY A3.I, A3.J")) {
        if (points.empty() || r[3].asInteger() > 0) {
            points.emplace_back(d.PTYP == 3 ? -r[1].asReal() : r[2].asReal(), r[0].asReal());
        }
    }
    ASSERT_GT(points.size(), 2U);
    const double whole = boundaryForce(points, points.back().first);
    EXPECT_NEAR(value("SELECT PRES FROM A7 WHERE ID=? AND LINIE=7"), std::abs(whole),
                0.005 * std::abs(whole));
    // A footing's E is its whole width's: both halves with the force of the net's edge over HB / 2.
    const double E = value("SELECT E FROM A5 WHERE ID=?");
    const double shares = d.PTYP == 3 ? 2 : 1;
    EXPECT_NEAR(E, shares * boundaryForce(points, std::min(d.HB / shares, points.back().first)),
                1e-9 * std::abs(whole));
}

INSTANTIATE_TEST_SUITE_P(DataSets, BoundaryTwoTest,
                         ::testing::Values(Case{"ActiveVerticalWall", activeVerticalWall(), false},
                                           Case{"PassiveWithWallFriction", passiveWithWallFriction(), false},
                                           Case{"BearingCapacity", bearingCapacity(), false},
                                           Case{"Discontinuity", discontinuity(), true},
                                           Case{"ChainedDiscontinuity", chainedDiscontinuity(), true}),
                         [](const auto& p) { return std::string(p.param.name); });

// Each zone is in equilibrium under the resultants of its three lines and its weight: the force polygon
// closes. (The passive net is left out: the ends of its last fan rays do not run in order, so its zone 2 is
// no simple polygon.)
class ForcePolygonTest : public EvaluationRunTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ForcePolygonTest, EveryZoneIsInEquilibrium) {
    ASSERT_TRUE(calculate(GetParam().data));
    const auto gaps = zoneForcePolygonGaps([this](int line) { return resultant(line); },
                                           [this](int zone) { return weight(zone); });
    for (std::size_t zone = 0; zone < gaps.size(); ++zone) {
        EXPECT_LT(gaps[zone], 0.02) << "zone " << zone + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(DataSets, ForcePolygonTest,
                         ::testing::Values(Case{"ActiveVerticalWall", activeVerticalWall(), false},
                                           Case{"BearingCapacity", bearingCapacity(), false}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
