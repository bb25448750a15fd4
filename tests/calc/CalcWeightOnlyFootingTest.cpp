// A footing under a surcharge or in cohesive soil keeps, beside the N gamma of its combined field (KGA), the
// N gamma of its weight alone (A5.KGA0) from a net of its own; a wall, a footing without load and cohesion
// and a weightless one keep none.
#include "calc/CalcFixture.h"

#include <string>

namespace {

class CalcWeightOnlyFooting : public CalcFixture {
protected:
    // The input window's default footing: phi 30, surcharge 10, gamma 20, B 1, n 31, Δl 0.1, NFZ 0.
    void defaultFooting() {
        ASSERT_TRUE(
            db->exec("UPDATE E2 SET PTYP=3, AL=-90, BE=90, A1R=10, DE1R=0, DE2R=0, HB=1; UPDATE E3 SET "
                     "PH=30, C=0, GAZ=20; UPDATE E4 SET DP=0, WUE=0.5, ZUCH=20, NFZ=0")
                .ok());
        substructures({{31, 0.1, 1, 1}});
    }
    bool KGA0IsNull() { return count("A5 WHERE ID = 1 AND KGA0 IS NULL") == 1; }
};

// The window's default footing: its N gamma 11.949 belongs to lambda = 10 / (20 · 1) = 0.5; the weight's
// alone is the N gamma of the tables, within 0.3 % of the converged 7.6530289 of the independent solver and
// of Martin's (2005) exact 7.653 (the validation table's "nur Eigengewicht" row).
TEST_F(CalcWeightOnlyFooting, TheDefaultFootingKeepsTheNGammaOfItsWeightAlone) {
    defaultFooting();
    ASSERT_TRUE(calculate());
    EXPECT_NEAR(a5("KGA"), 11.949, 0.001);
    EXPECT_NEAR(a5("KGA0") / 7.6530289, 1, 0.003);
    // The same net as the weight-alone data set's own.
    const double KGA0 = a5("KGA0");
    set("E2", "A1R", 0);
    ASSERT_TRUE(calculate());
    EXPECT_NEAR(a5("KGA"), KGA0, 1e-6 * KGA0);
    EXPECT_TRUE(KGA0IsNull()) << "without load its own N gamma is the weight's alone";
}

// Cohesion alone makes the combined field too; a project database of an earlier version gets the column
// first. A weight-alone net the method refuses (ground steeper than phi stands only with cohesion) leaves
// KGA0 Null, and the footing is calculated as before.
TEST_F(CalcWeightOnlyFooting, CohesionCountsAndAWeightAloneNetTheMethodRefusesLeavesNone) {
    exec("ALTER TABLE A5 DROP COLUMN KGA0");
    defaultFooting();
    set("E2", "A1R", 0);
    set("E3", "C", 10);
    ASSERT_TRUE(calculate());
    EXPECT_GT(a5("KGA"), a5("KGA0") * 1.3);
    EXPECT_NEAR(a5("KGA0") / 7.6530289, 1, 0.003);

    set("E2", "BE", 110);
    set("E2", "DE1R", 20);
    set("E3", "PH", 15);
    ASSERT_TRUE(calculate());
    EXPECT_GT(a5("KGA"), 0);
    EXPECT_TRUE(KGA0IsNull());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CalcWeightOnlyFooting, WallsAndWeightlessFootingsKeepNone) {
    struct Case {
        const char* name;
        int PTYP;
        double AL, DE2R, GAZ;
    };
    for (const Case& c : {Case{"active wall", 1, 0, -20, 20}, Case{"passive wall", 2, 0, 20, 20},
                          Case{"weightless footing", 3, -90, 0, 0}}) {
        SCOPED_TRACE(c.name);
        defaultFooting();
        set("E2", "PTYP", c.PTYP);
        set("E2", "AL", c.AL);
        set("E2", "DE2R", c.DE2R);
        set("E3", "GAZ", c.GAZ);
        set("E3", "C", 10);
        ASSERT_TRUE(calculate());
        EXPECT_TRUE(KGA0IsNull());
    }
}

} // namespace
