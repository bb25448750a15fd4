#include "calc/Diskontinuitaet.h"

#include "platform/ProgressSink.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using calc::kDegreeFactor;
using platform::MsgResult;

struct Recorded {
    std::string table;
    int I = 0;
    int J = 0;
    calc::NetRow a2;
    std::array<double, 4> values{};
};

class RecordingWriter : public calc::DiskontinuitaetWriter {
public:
    void writeA2(const calc::NetRow& row) override { rows.push_back({"A2", row.I, row.J, row, {}}); }
    void writeA3(int I, int J, double P2R, double SI2R, double TA2R) override {
        rows.push_back({"A3", I, J, {}, {P2R, SI2R, TA2R, 0}});
    }
    void writeA5Angles(double ALP0, double ALP1, double ALP2, double ALP3) override {
        rows.push_back({"A5", 0, 0, {}, {ALP0, ALP1, ALP2, ALP3}});
    }
    void writeA5DK() override { rows.push_back({"A5.DK", 0, 0, {}, {}}); }

    const Recorded* a2(int I, int BEREICH) const {
        for (const auto& r : rows) {
            if (r.table == "A2" && r.I == I && r.a2.BEREICH == BEREICH) {
                return &r;
            }
        }
        return nullptr;
    }
    int count(const std::string& table) const {
        int n = 0;
        for (const auto& r : rows) {
            n += r.table == table ? 1 : 0;
        }
        return n;
    }
    std::vector<Recorded> rows;
};

// The solver's lines and variables around one call. The first substructure's default: the singular point
// at the origin with chi1 = 0.2 and the fan closing at chi2 = 1.0, boundary 1 along the x axis (beta 90
// degrees), the old row straight down the z axis, and an E line whose polygon the discontinuity line
// crosses.
struct Net {
    platform::ScriptedDialogs dialogs;
    platform::NullProgressSink progress;
    RecordingWriter writer;

    std::array<double, 66> XK{}, ZK{}, CHIK{}, SIMK{};
    std::array<double, 281> XE{}, ZE{}, CHIE{}, SIME{};
    std::array<double, 281> XV{}, ZV{}, CHIV{}, SIMV{};
    calc::DiskontinuitaetInput in;
    calc::DiskontinuitaetState st;
    bool DK = false;

    explicit Net(double phiDegrees = 30, std::int16_t h = 5, double rowStep = 1.0) {
        dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        st.K = {XK, ZK, CHIK, SIMK};
        st.E = {XE, ZE, CHIE, SIME};
        st.V = {XV, ZV, CHIV, SIMV};
        in.phi = phiDegrees * kDegreeFactor;
        in.SIPH = std::sin(in.phi);
        in.TAPH = std::tan(in.phi);
        in.IANF = 1;
        in.ANI = h;
        in.NST = 1;
        in.beta = 90 * kDegreeFactor;
        in.CH2 = 1.0;
        in.PTYP = 2;
        in.C = 10;
        in.NN2 = 5;
        st.H = in.phi > 0 ? in.C / in.TAPH : 0;
        for (int i = 1; i <= h; ++i) {
            XK[static_cast<std::size_t>(i)] = 0;
            ZK[static_cast<std::size_t>(i)] = (i - 1) * rowStep;
            CHIK[static_cast<std::size_t>(i)] = 0.2 + 0.01 * (i - 1);
            SIMK[static_cast<std::size_t>(i)] = 100 + 10 * (i - 1);
        }
        setEdge({{4, 0, 0.5, 150}, {3, 0.5, 0.4, 140}, {0, 4, 0.3, 130}});
        st.J = 17;
    }
    void setEdge(const std::vector<std::array<double, 4>>& points) {
        st.II = static_cast<std::int16_t>(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            XE[i + 1] = points[i][0];
            ZE[i + 1] = points[i][1];
            CHIE[i + 1] = points[i][2];
            SIME[i + 1] = points[i][3];
        }
    }
    // Puts row point 2 at the polar angle `angle`.
    void rowPoint2At(double angle) {
        XK[2] = std::sin(angle);
        ZK[2] = std::cos(angle);
    }
    vb::Status call() { return calc::DISKONTINUITAET(in, st, writer, DK); }
};

double rootResidual(double chi1, double chi2, double alp, double K) {
    return std::tan(chi1 - alp) * std::tan(chi2 - alp) - 1 / K;
}

TEST(Diskontinuitaet, DirectionRoots) {
    const struct {
        double phiDegrees, chi1, chi2, ALP1, ALP2;
    } cases[] = {
        {30, 0.2, 1.0, 1.207491239148, -0.007491239148},
        {30, 0.0, 0.8, 1.007491239148, -0.207491239148},
        {20, 0.3, 1.2, 1.428279051622, 0.071720948378},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phiDegrees);
        Net net(c.phiDegrees);
        net.CHIK[1] = c.chi1;
        net.in.CH2 = c.chi2;
        net.rowPoint2At(-0.5); // both roots admissible, so the call runs through
        ASSERT_TRUE(net.call());
        ASSERT_FALSE(net.st.DABBRUCH);
        EXPECT_NEAR(net.st.ALP1, c.ALP1, 1e-12);
        EXPECT_NEAR(net.st.ALP2, c.ALP2, 1e-12);
        const double K = (1 + net.in.SIPH) / (1 - net.in.SIPH);
        EXPECT_NEAR(rootResidual(c.chi1, c.chi2, net.st.ALP1, K), 0, 1e-12);
        EXPECT_NEAR(rootResidual(c.chi1, c.chi2, net.st.ALP2, K), 0, 1e-12);
    }
}

TEST(Diskontinuitaet, Admissibility) {
    const double ALP1 = 1.207491239148;
    const double ALP2 = -0.007491239148;
    const struct {
        const char* name;
        double ALP0;
        double ALP3;
    } cases[] = {
        {"only ALP1 between ALP0 and beta", 0.0, ALP1},
        {"both admissible: the smaller", -0.1, ALP2},
        {"a root equal to ALP0 is admissible", ALP2, ALP2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Net net;
        net.rowPoint2At(c.ALP0);
        if (c.ALP0 == ALP2) {
            // Exactly the computed root: take it from a first run.
            Net probe;
            probe.rowPoint2At(-0.5);
            ASSERT_TRUE(probe.call());
            net.rowPoint2At(probe.st.ALP2);
        }
        ASSERT_TRUE(net.call());
        EXPECT_FALSE(net.st.DABBRUCH);
        EXPECT_NEAR(net.st.ALP0, c.ALP0, 1e-12);
        EXPECT_NEAR(net.st.ALP3, c.ALP3, 1e-12);
        ASSERT_EQ(net.writer.count("A5"), 1);
        const auto& a5 = net.writer.rows.front();
        EXPECT_EQ(a5.table, "A5");
        EXPECT_DOUBLE_EQ(a5.values[3], net.st.ALP3 / kDegreeFactor);
        EXPECT_DOUBLE_EQ(a5.values[0], net.st.ALP0 / kDegreeFactor);
    }
}

// Without an admissible direction the construction gives up silently: the solver refuses the net.
TEST(Diskontinuitaet, NoAdmissibleDirectionAborts) {
    Net net;
    net.rowPoint2At(1.3);
    net.st.ALP3 = 0.777;
    net.st.J = 17;
    ASSERT_TRUE(net.call());
    EXPECT_TRUE(net.st.DABBRUCH);
    EXPECT_TRUE(net.dialogs.shown().empty());
    EXPECT_TRUE(net.writer.rows.empty());
    EXPECT_EQ(net.st.ALP3, 0.777);
    EXPECT_EQ(net.st.J, 17);
    EXPECT_EQ(net.st.II, 3);
    EXPECT_FALSE(net.DK);
}

TEST(Diskontinuitaet, NoHitOnTheEdgeLineAborts) {
    // Every E point lies below the discontinuity's direction: no hit, so no line can be laid.
    Net net;
    net.setEdge({{0.1, 4, 0.5, 150}, {0.2, 4, 0.4, 140}, {0, 4, 0.3, 130}});
    ASSERT_TRUE(net.call());
    EXPECT_TRUE(net.st.DABBRUCH);
    EXPECT_TRUE(net.dialogs.shown().empty());
    EXPECT_TRUE(net.writer.rows.empty());
    EXPECT_EQ(net.st.J, 17);
    EXPECT_EQ(net.st.NDISK, 0);
    EXPECT_FALSE(net.DK);
}

// The running point number goes on past 32,767: a large net reaches the discontinuity of a later
// substructure with more points than 16 bits hold.
TEST(Diskontinuitaet, PointNumbersRunPast32767) {
    Net net;
    net.st.J = 32765;
    ASSERT_TRUE(net.call());
    ASSERT_FALSE(net.st.DABBRUCH);
    EXPECT_EQ(net.writer.rows[1].J, 32766);
    EXPECT_EQ(net.writer.rows[3].J, 32768);
    EXPECT_EQ(net.st.J, 32775);
}

TEST(Diskontinuitaet, FirstSubstructureRowsAndBookkeeping) {
    Net net;
    ASSERT_TRUE(net.call());
    ASSERT_FALSE(net.st.DABBRUCH);
    const auto& rows = net.writer.rows;
    // A5 angles, five BEREICH 10 rows, the start point's BEREICH 30 row and its A3 row, four more
    // BEREICH 30 rows, A5.DK.
    ASSERT_EQ(rows.size(), 1u + 5 + 1 + 1 + 4 + 1);
    EXPECT_EQ(rows[0].table, "A5");
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].a2.BEREICH, 10);
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].I, i);
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].J, 17 + i);
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].a2.NST, 1);
        EXPECT_FALSE(rows[static_cast<std::size_t>(i)].a2.hasStresses);
    }
    EXPECT_EQ(rows[6].a2.BEREICH, 30);
    EXPECT_EQ(rows[6].I, 1);
    EXPECT_EQ(rows[6].J, 23);
    EXPECT_TRUE(rows[6].a2.hasStresses);
    EXPECT_EQ(rows[7].table, "A3");
    EXPECT_EQ(rows[7].I, 0);
    EXPECT_EQ(rows[7].J, 23);
    EXPECT_EQ(rows[11].a2.BEREICH, 30);
    EXPECT_EQ(rows[11].I, 5);
    EXPECT_EQ(rows[11].J, 27);
    EXPECT_EQ(rows[12].table, "A5.DK");
    EXPECT_EQ(net.st.J, 27);
    EXPECT_TRUE(net.DK);

    // The line runs at ALP3 to the E polygon's hit between E(2) and E(3), spaced evenly.
    EXPECT_EQ(net.st.NDISK, 2);
    const double angle5 = std::atan2(net.XK[5], net.ZK[5]);
    EXPECT_NEAR(angle5, net.st.ALP3, 1e-12);
    const double m = (3.0 - 0.0) / (0.5 - 4.0);
    const double t = std::tan(net.st.ALP3);
    const double Zs = (m * 4 - 0) / (m - t);
    EXPECT_NEAR(net.ZK[5], Zs, 1e-12);
    EXPECT_NEAR(net.XK[3] * 2, net.XK[5], 1e-12);

    // Both sides of the end point are appended to the E line; g points at the region-3 side.
    EXPECT_EQ(net.st.II, 5);
    EXPECT_EQ(net.st.IG, 5);
    EXPECT_EQ(net.XE[4], net.XK[5]);
    EXPECT_EQ(net.CHIE[4], rows[5].a2.CHI * kDegreeFactor);
    EXPECT_EQ(net.CHIE[5], net.CHIK[5]);
    EXPECT_EQ(net.SIME[5], net.SIMK[5]);

    // The start point takes chi2 on the region-3 side; the boundary-2 stress with a smooth wall and no
    // adhesion is s * (1 + sin phi) - H.
    EXPECT_EQ(net.CHIK[1], 1.0);
    EXPECT_NEAR(rows[7].values[0], net.SIMK[1] * (1 + net.in.SIPH) - net.st.H, 1e-9);
    EXPECT_EQ(net.st.P2RV, rows[7].values[0]);
    EXPECT_EQ(rows[7].values[1], rows[7].values[0]);
    EXPECT_EQ(rows[7].values[2], 0);
    EXPECT_EQ(net.st.X2RV, 0);
    EXPECT_EQ(net.st.Z2RV, 0);
    // Its stresses follow the usual table for a soil with friction.
    const auto& s = rows[6].a2;
    const double S = net.SIMK[1];
    EXPECT_NEAR(s.SIM, S - net.st.H, 1e-9);
    EXPECT_NEAR(s.SI1, S + net.in.SIPH * S - net.st.H, 1e-9);
    EXPECT_NEAR(s.SI3, S - net.in.SIPH * S - net.st.H, 1e-9);
    EXPECT_NEAR(s.TAU, (s.SI + net.st.H) * net.in.TAPH, 1e-9);
}

TEST(Diskontinuitaet, JumpKeepsNormalAndShearStress) {
    for (double phiDegrees : {20.0, 30.0, 40.0}) {
        for (std::int16_t PTYP : {1, 2}) {
            SCOPED_TRACE(phiDegrees);
            Net net(phiDegrees);
            net.in.PTYP = PTYP;
            net.rowPoint2At(-0.5);
            ASSERT_TRUE(net.call());
            ASSERT_FALSE(net.st.DABBRUCH);
            const double sinPhi = net.in.SIPH;
            // Normal and shear stress on the line (direction ALP3) of a stress state (s, chi), with the
            // exact right angle.
            auto traction = [&](const calc::NetRow& row) {
                const double s = row.SIM + net.st.H;
                const double A = 2 * (net.st.ALP3 + std::numbers::pi / 2 - row.CHI * kDegreeFactor);
                return std::array<double, 2>{s * (1 + sinPhi * std::cos(A)), s * sinPhi * std::sin(A)};
            };
            for (int i = 1; i <= net.in.ANI; ++i) {
                const auto* r1 = net.writer.a2(i, 10);
                const auto* r3 = net.writer.a2(i, 30);
                ASSERT_TRUE(r1 && r3) << i;
                const auto t1 = traction(r1->a2);
                const auto t3 = traction(r3->a2);
                // The jump formulas turn by the single-precision right angle, 7.5E-8 short of the exact
                // one; that bounds the agreement to a few parts in 10^7.
                EXPECT_NEAR(t1[0], t3[0], 1e-6 * std::abs(t1[0])) << "normal stress at " << i;
                EXPECT_NEAR(t1[1], t3[1], 1e-6 * std::abs(t1[0])) << "shear stress at " << i;
                EXPECT_NE(r1->a2.CHI, r3->a2.CHI) << i;
            }
        }
    }
}

TEST(Diskontinuitaet, InterpolationStaysInsideTheOldRow) {
    // The old row ends at z = 0.4 while the line reaches z = 0.98: points beyond take the last row
    // point's values instead of an extrapolation.
    Net net(30, 5, 0.1);
    ASSERT_TRUE(net.call());
    for (int i = 2; i <= 5; ++i) {
        const auto* r = net.writer.a2(i, 10);
        ASSERT_TRUE(r);
        const double d = std::abs(r->a2.Z);
        if (d > 0.4) {
            EXPECT_NEAR(r->a2.CHI * kDegreeFactor, 0.24, 1e-12) << i;
            EXPECT_NEAR(r->a2.SIM + net.st.H, 140, 1e-9) << i;
        } else {
            EXPECT_LT(r->a2.CHI * kDegreeFactor, 0.24) << i;
        }
    }

    // A full row of 65 points whose far end lies beyond the old row reads nothing past the tables.
    Net full(30, 65, 0.001);
    ASSERT_TRUE(full.call());
    EXPECT_FALSE(full.st.DABBRUCH);
    const auto* last = full.writer.a2(65, 10);
    ASSERT_TRUE(last);
    EXPECT_NEAR(last->a2.CHI * kDegreeFactor, 0.2 + 0.64, 1e-12);
    EXPECT_NEAR(last->a2.SIM + full.st.H, 100 + 640, 1e-9);
}

TEST(Diskontinuitaet, LaterSubstructureKeepsTheDirection) {
    Net net;
    net.in.NST = 2;
    net.in.IANF = 3;
    net.in.ANI = 6;
    for (int i = 1; i <= 6; ++i) {
        net.XK[static_cast<std::size_t>(i)] = 0;
        net.ZK[static_cast<std::size_t>(i)] = i - 1;
        net.CHIK[static_cast<std::size_t>(i)] = 0.2 + 0.01 * (i - 1);
        net.SIMK[static_cast<std::size_t>(i)] = 100 + 10 * (i - 1);
    }
    // The previous substructure's discontinuity end: region-1 side at g - 1, region-3 side at g.
    net.st.IG = 7;
    net.XV[6] = 0.5;
    net.ZV[6] = 0.4;
    net.CHIV[6] = 0.3;
    net.SIMV[6] = 111;
    net.CHIV[7] = 0.9;
    net.SIMV[7] = 222;
    // Angles of the first substructure, inadmissible against this row: no recomputation, no abort.
    net.st.ALP0 = 0.1;
    net.st.ALP1 = 1.2;
    net.st.ALP2 = -0.1;
    net.st.ALP3 = 1.2;
    net.rowPoint2At(1.4);
    net.st.II = 3;
    ASSERT_TRUE(net.call());
    EXPECT_FALSE(net.st.DABBRUCH);
    EXPECT_EQ(net.st.ALP0, 0.1);
    EXPECT_EQ(net.st.ALP3, 1.2);
    const auto& a5 = net.writer.rows.front();
    EXPECT_EQ(a5.table, "A5");
    EXPECT_DOUBLE_EQ(a5.values[1], 1.2 / kDegreeFactor);
    // The start point is the previous end point: region-1 side from g - 1, region-3 side from g.
    const auto* r1 = net.writer.a2(3, 10);
    const auto* r3 = net.writer.a2(3, 30);
    ASSERT_TRUE(r1 && r3);
    EXPECT_EQ(r1->a2.X, 0.5);
    EXPECT_EQ(r1->a2.Z, 0.4);
    EXPECT_DOUBLE_EQ(r1->a2.CHI, 0.3 / kDegreeFactor);
    EXPECT_DOUBLE_EQ(r3->a2.CHI, 0.9 / kDegreeFactor);
    EXPECT_DOUBLE_EQ(r3->a2.SIM, 222 - net.st.H);
    EXPECT_EQ(r3->a2.NST, 2);
    EXPECT_EQ(net.writer.count("A2"), 8);
    // The moved points interpolate within this substructure's row (3..6), never in the unused entries
    // below its start.
    for (int i = 4; i <= 6; ++i) {
        const auto* r = net.writer.a2(i, 10);
        ASSERT_TRUE(r);
        EXPECT_GE(r->a2.SIM + net.st.H, 111 - 1e-9) << i;
        EXPECT_GT(r->a2.CHI * kDegreeFactor, 0.23) << i;
        EXPECT_LT(r->a2.CHI * kDegreeFactor, 0.3) << i;
    }
    // Line points are spaced from the origin counted from index 1.
    EXPECT_NEAR(std::hypot(net.XK[6], net.ZK[6]) / std::hypot(net.XK[4], net.ZK[4]), 5.0 / 3.0, 1e-12);
    EXPECT_EQ(net.st.II, 5);
    EXPECT_EQ(net.st.IG, 5);
}

TEST(Diskontinuitaet, ParameterStudyWritesNothingButChangesTheState) {
    Net net;
    net.in.keepsRows = false;
    ASSERT_TRUE(net.call());
    EXPECT_TRUE(net.writer.rows.empty());
    EXPECT_EQ(net.st.J, 27);
    EXPECT_EQ(net.st.II, 5);
    EXPECT_TRUE(net.DK);
    EXPECT_EQ(net.CHIK[1], 1.0);
}

TEST(Diskontinuitaet, SoilWithoutFriction) {
    Net net(0);
    net.in.GAZ = 18;
    net.in.AD = 3;
    net.st.DE2 = 0.2;
    net.st.COSDE = std::cos(0.2);
    net.st.SINDE = std::sin(0.2);
    net.rowPoint2At(-0.9);
    ASSERT_TRUE(net.call());
    ASSERT_FALSE(net.st.DABBRUCH);
    // chim - 45 degrees for passive pressure.
    EXPECT_NEAR(net.st.ALP1, (0.2 + 1.0) / 2 - calc::kPiSingle / 4, 1e-15);
    EXPECT_EQ(net.st.ALP2, net.st.ALP1);
    EXPECT_EQ(net.st.DE2, 0);
    EXPECT_EQ(net.st.COSDE, 1);
    EXPECT_EQ(net.st.SINDE, 0);
    const auto* start = net.writer.a2(1, 30);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->a2.SIM, start->a2.SI);
    EXPECT_EQ(start->a2.TAU, 10);
    const auto& a3 = net.writer.rows[7];
    ASSERT_EQ(a3.table, "A3");
    EXPECT_EQ(a3.values[2], 0);
    EXPECT_EQ(a3.values[1], a3.values[0]);
    // The offset left behind is the potential of the last point.
    EXPECT_NEAR(net.st.H, -18 * net.ZK[5], 1e-12);
}

TEST(Diskontinuitaet, RuntimeFailuresGoToTheCaller) {
    {
        SCOPED_TRACE("a line of one point cannot be spaced");
        Net net(30, 1);
        net.rowPoint2At(0);
        net.XK[2] = 0;
        net.ZK[2] = 1;
        const auto constructed = net.call();
        ASSERT_FALSE(constructed);
        EXPECT_EQ(constructed.error().number, vb::kDivisionByZero);
    }
    {
        SCOPED_TRACE("an E line full to 280 cannot take two more points");
        Net net;
        std::vector<std::array<double, 4>> edge(280, {0, 4, 0.3, 130});
        edge[0] = {4, 0, 0.5, 150};
        edge[278] = {3, 0.5, 0.4, 140};
        net.setEdge(edge);
        const auto constructed = net.call();
        ASSERT_FALSE(constructed);
        EXPECT_EQ(constructed.error().number, vb::kSubscriptOutOfRange);
    }
}

} // namespace
