#include "calc/NetSolver.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace calc {

// The discontinuity of a soil with friction in place of the first substructure's fan, and region 3 with it
// for the whole chain: its wall reaches as far as the chain's boundary 1 reaches. The net's resolution
// follows the first substructure's: the line's points lie a factor 1 + 3 / (n - 1) apart from the singular
// point, at most so far apart that the rows lie no further apart along the wall than its Δl, and its rows
// are written at that Δl down the wall.
NetSolver::FanEntry NetSolver::discontinuityNet(double overlap) {
    const auto outcome = buildDiscontinuityNet();
    if (outcome != DiscontinuityNet::Outcome::Built) {
        discontinuityRefusal(overlap, outcome == DiscontinuityNet::Outcome::IntoWall);
        return FanEntry::End;
    }
    return acceptDiscontinuityNet();
}

// The discontinuity net just built takes the fan's place.
NetSolver::FanEntry NetSolver::acceptDiscontinuityNet() {
    noteSettling(m_discontinuityNet->unsettled());
    DKL = 1;
    return FanEntry::DiscontinuityNet;
}

// The discontinuity net of the first substructure from its singular point's states.
DiscontinuityNet::Outcome NetSolver::buildDiscontinuityNet() {
    const auto& c = m_in;
    DiscontinuityNet::Inputs in;
    in.phi = phi;
    in.GAX = c.GAX;
    in.GAZ = c.GAZ;
    in.C = c.C;
    in.H = H;
    in.PTYP = c.PTYP;
    in.alpha = alpha;
    in.beta = beta;
    in.delta = DE;
    in.AD = c.AD;
    in.NN1 = c.NN1;
    in.NN2 = c.NN2;
    in.chi1 = CHIK(1);
    in.chi2 = CH2;
    in.s1 = SIMK(1);
    // The K line leaves the singular point in the direction of its family there.
    in.alpha0 = CHIK(1) + (c.PTYP == 1 ? 1.0 : -1.0) * (kQuarterAngle - phi / 2);
    const int points = ANI(1);
    in.growth = std::min(1.2, 1 + 3.0 / std::max(points - 1, 1));
    double reach = 0;
    for (int k = 1; k <= c.ANZKZ; ++k) {
        reach = std::max(reach, (ANI(k) - 1) * DEL(k));
    }
    in.reach = reach;
    in.spacing = DEL(1);
    in.window = 2 * reach;

    // Region 1 under a uniform load is the slab's state at every depth; a load that grows along the ground
    // is taken from the K line.
    Region1Profile region1 = Region1Profile::kLine(beta);
    if (c.B1R == 0) {
        region1 = Region1Profile::slab({c.A1R / m_cosDe1, m_de1, H, beta, SIPH, c.PTYP, c.GAX, c.GAZ});
    } else {
        for (int i = 1; i <= points; ++i) {
            region1.add(region1.distance(XK(i), ZK(i)), CHIK(i), SIMK(i));
        }
    }
    m_discontinuityNet = std::make_unique<DiscontinuityNet>(m_services, in, region1);
    return m_discontinuityNet->build();
}

// The discontinuity net's rows (A2 with BEREICH 10 and 30 for the line's two sides, 3 for region 3, A3 for
// the wall), its walk down boundary 2 and the angles and flag of a discontinuity in A5.
bool NetSolver::writeDiscontinuityNet() {
    const DiscontinuityNet& net = *m_discontinuityNet;
    m_results.DK = true;
    if (m_keepsRows) {
        const double start = net.startDirection() / kDegreeFactor;
        NetSummary& summary = m_store.summary();
        summary.ALP0 = FiniteNetRows::checked(net.kLineDirection() / kDegreeFactor);
        summary.ALP1 = FiniteNetRows::checked(start);
        summary.ALP2 = FiniteNetRows::checked(net.endDirection() / kDegreeFactor);
        summary.ALP3 = FiniteNetRows::checked(start);
        summary.DK = true;
    }
    writeLine(10);
    writeLine(30);
    if (!writeRows()) {
        return false;
    }
    appendKLineEnd();
    return true;
}

// One side of the line, its points in order from the singular point; the singular point's region-3 side
// carries its stresses and the stress on boundary 2 there.
void NetSolver::writeLine(int bereich) {
    for (const auto& point : m_discontinuityNet->line()) {
        if (!point.written) {
            continue;
        }
        const NetPoint& p = bereich == 10 ? point.region1 : point.region3;
        ++J;
        stresses(p.x, p.z, p.s);
        const bool corner = point.I == 1 && bereich == 30;
        // A discontinuity point belongs to no block.
        writePoint(point.I, bereich, p.x, p.z, p.chi / kDegreeFactor, corner, false);
        if (corner) {
            double p2 = 0, si2r = 0, ta2r = 0;
            boundaryStressAtSingularPoint(p.s, p2, si2r, ta2r);
            if (m_keepsRows) {
                m_store.writeBoundary2(J, 0, p2, si2r, ta2r);
            }
            SI2R(1) = si2r;
            TA2R(1) = ta2r;
            m_corner = {si2r, -ta2r};
            m_lastWall = {0, m_corner};
        }
    }
}

// The rows of region 3, each from its wall point outwards, and the walk down the wall over every wall point
// the net met.
bool NetSolver::writeRows() {
    const auto& rows = m_discontinuityNet->rows();
    const DiscontinuityNet::Row* previousWritten = nullptr;
    int written = 0;
    for (const auto& row : rows) {
        // The force on the wall is that of the stresses its written points keep, from the singular point on.
        if (!row.written) {
            continue;
        }
        ++written;
        const WallStress point{wallDistance(row.wall.p.x, row.wall.p.z), row.wall.traction};
        walkSegment(m_lastWall, point);
        addResultantShare(E, m_lastWall, point, row.wall.p.x, row.wall.p.z, wallStretch());
        m_lastWall = point;
        m_netReach = point.distance;
        rowStart();
        ++J;
        stresses(row.wall.p.x, row.wall.p.z, row.wall.p.s);
        writePoint(row.wall.I, 3, row.wall.p.x, row.wall.p.z, row.wall.p.chi / kDegreeFactor, true);
        const WallTraction& t = row.wall.traction;
        if (m_keepsRows) {
            m_store.writeBoundary2(J, I2R, t.signedMagnitude(), t.normal, -t.shear);
        }
        ++I2R;
        ILAST = row.wall.I;
        JLAST = J;
        const bool nearCorner = nearWeightDominatedCorner(written, row.wall.p);
        const NetPoint* before = &row.wall.p;
        for (const auto& node : row.points) {
            if (!directionChange(*before, node.p, nearCorner)) {
                return false;
            }
            if (previousWritten != nullptr) {
                for (const auto& other : previousWritten->points) {
                    if (other.I == node.I && !directionChange(other.p, node.p, nearCorner)) {
                        return false;
                    }
                }
            }
            ++J;
            stresses(node.p.x, node.p.z, node.p.s);
            writePoint(node.I, 3, node.p.x, node.p.z, node.p.chi / kDegreeFactor, true);
            ILAST = node.I;
            JLAST = J;
            before = &node.p;
        }
        previousWritten = &row;
    }
    return true;
}

// The written rows are those of the net's rows that lie a spacing apart along the wall, and of each row the
// points on the other family's lines through written wall points: next to the singular point they are far
// apart against their distance from it (a first row's second point lies two to three times as far from it as
// its wall point), and the smaller the spacing, the nearer to the singular point the first rows lie. Where
// the weight outweighs the singular point's stress there, the field is the same at every scale and chi turns
// between them by the same angle on every net, 20 to 23 degrees on a passive wall of weight alone against the
// usual sense: a finer net does not lower it, and those first rows are left out of the direction check as a
// fan's first rings are. The net itself is marched in steps that grow from the singular point by its own
// factor.
bool NetSolver::nearWeightDominatedCorner(int row, const NetPoint& wall) {
    return row <= kCornerRing && weightShare(SIMK(1), weightIntoGround(), std::hypot(wall.x, wall.z)) > 0;
}

// The change of chi between a written point of region 3 and a neighbour of it, as the point routines check
// it: within ZUCH recorded in MAXDECH, above it asked once per calculation (Cancel ends the net); next to a
// singular point whose stress the weight outweighs (nearCorner) neither. The line's jump between its two
// sides is no change of a net point: the rows start beside the line.
bool NetSolver::directionChange(const NetPoint& neighbour, const NetPoint& point, bool nearCorner) {
    const auto& c = m_in;
    m_check.nearStressFreeCorner = nearCorner;
    const double change = countedChange(m_check, phi, neighbour, point, c.GAX, c.GAZ);
    m_check.nearStressFreeCorner = false;
    recordChanges(m_check, {change}, J);
    if (!(change > m_check.ZUCH) || m_check.IENDE == 1 || (m_check.folds > 0 && change > m_check.folds)) {
        return true;
    }
    const std::string text =
        " zuch = " + m_services.numberText(m_check.ZUCH) + " ch3-ch1 = " + m_services.numberText(change);
    if (!ask(text)) {
        return false;
    }
    m_check.IENDE = 1;
    return true;
}

void NetSolver::appendKLineEnd() {
    const int ani = ANI(NST);
    // Region 1's last row is a single point, the K line's end: where every I9-th row handed its last point
    // on, the E line holds it already.
    if (II >= 1 && JE(II) == JNR(ani)) {
        return;
    }
    std::int16_t ikz = 0;
    if (auto counted = suii(m_services, II, ISMAX, ikz); !counted) {
        throw RuntimeFault{counted.error()};
    }
    XE(II) = XK(ani);
    ZE(II) = ZK(ani);
    JE(II) = JNR(ani);
    SIME(II) = SIMK(ani);
    CHIE(II) = CHIK(ani);
}

} // namespace calc
