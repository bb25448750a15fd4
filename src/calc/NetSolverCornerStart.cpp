#include "calc/NetSolver.h"

#include "calc/QuietServices.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace calc {

// Before the first ray of the first substructure: the share of the corner start in this net's first ring
// and, for the calculation's own net, the ring of the corner nets that runs through its rays' first points.
void NetSolver::prepareCornerStart() {
    const auto& c = m_in;
    m_cornerShare = 0;
    const double weight = weightIntoGround();
    if (c.PH <= 0 || weight <= 0 || ANI(1) < 2) {
        return;
    }
    // The stress at the singular point changes along the fan: on an active wall it falls to the last ray's,
    // to a third where the fan turns through 40 degrees at phi 35, and the weight may outweigh it there
    // across the first cell where it does not outweigh region 1's.
    const double s0 = std::min(SIMK(1), sAfterFan(CH2));
    const double r = std::hypot(XK(2) - XK(1), ZK(2) - ZK(1));
    m_cornerShare = weightShare(s0, weight, r);
    // The corner nets of a footing and of a graded active wall start wherever the weight may matter in the
    // first cell: a surcharge that dominates it gives way to the weight within a hundred times its width.
    // (Started only where the weight outweighs the corner's stress across the first cell, a wall whose
    // first cell is about as wide as s / gamma left the change of the one field to the other to its first
    // ring, which turned chi by up to 20 degrees.)
    const double reach = c.PTYP == 3 || m_gradedWall ? kGradedCornerReach : 1.0;
    const bool useNets = weightShare(s0, weight, reach * r) > 0;
    if (m_ringRecord != nullptr) {
        // The ring starts on the last slip line of region 1, the fan's edge.
        const int last = ANI(1);
        m_ringRecord->add({XK(last), ZK(last), CHIK(last), SIMK(last)});
    }
    if (!useNets || !m_startsCornerNets) {
        return;
    }
    // The first corner net reaches kCornerRange times closer to the singular point and starts from a small
    // load on it where there is none; the second starts from the first's ring.
    const double outermost = boundaryDistance(1);
    const double inner = outermost / kCornerRange;
    const double load = std::max(c.A1R, kFirstCornerLoad * weight * inner);
    if (auto start = cornerNetRing(inner, load, std::nullopt)) {
        m_cornerRing = cornerNetRing(outermost, c.A1R, std::move(start));
    }
    if (!m_cornerRing) {
        // One corner net from a small load on the corner, if the second could not be had.
        m_cornerRing =
            cornerNetRing(outermost, std::max(c.A1R, kCornerLoad * weight * outermost), std::nullopt);
    }
}

// A ray's first point next to a singular point whose stress is small against the weight: the point of the
// corner start's ring with the ray's chi. A net without such a ring (a corner net's own first ring, which its
// load governs, or a corner net that failed) keeps the relations' point; where the singular point carries no
// stress at all, the relations cannot turn chi there, and the point lies on the straight ray from the
// singular point with the ray's own chi, in the share the weight holds. A fan turned back over region 1 keeps
// the relations' point.
void NetSolver::followCornerStart() {
    if (m_cornerRing) {
        m_n = m_cornerRing->at(m_b.chi);
        return;
    }
    if (m_cornerShare <= 0 || DCHS >= 0) {
        return;
    }
    const auto& c = m_in;
    try {
        m_n = ringPointWithChi(phi, c.GAX, c.GAZ, m_a, m_b, c.PTYP,
                               m_n.chi + m_cornerShare * (m_b.chi - m_n.chi));
    } catch (const RuntimeFault&) {
        // A place that cannot be computed keeps the point the relations gave.
    }
}

// The last ring of a corner net of the first substructure alone: boundary 1 reaches `outermost` from the
// singular point in kRowPoints points, its sections growing geometrically from outermost / kCornerRange, with
// the load `load` on it; its rays start from `start` (none: from the net's own relations). Nothing when the
// net does not reach boundary 2 on that ring or chi does not run one way along it.
std::optional<CornerRing> NetSolver::cornerNetRing(double outermost, double load,
                                                   std::optional<CornerRing> start) {
    NetInputs in = m_given;
    in.KZMAX = 1;
    in.ANZKZ = 1;
    in.ANI = {0, kRowPoints};
    in.DEL = {0, outermost / (kRowPoints - 1)};
    in.I9 = {0, 1};
    in.I7 = {0, 1};
    in.A1R = load;
    in.DE1R = boundary1Inclination();
    // As many rays as this net has, within the E line of a net of kRowPoints points.
    in.NFZ = static_cast<std::int16_t>(std::clamp<int>(m_in.NFZ, 1, kMostFanRays));
    // The net need not reach far along boundary 2: only its ring counts.
    in.HB = outermost / kCornerRange / 1000;
    // A corner net moves no bar of its own and asks nothing, but the run's stop ends it as it ends the net
    // it serves.
    const QuietServices quiet(m_services);
    DirectionCheck check;
    check.IENDE = 1;
    NetSolver net(quiet.services(), m_store.results(), NetRows::None, in, check, 0);
    CornerRing ring;
    net.m_startsCornerNets = false;
    net.m_cornerRing = std::move(start);
    net.m_ringRecord = &ring;
    net.NETZBERECHNUNG();
    if (!net.m_ringReachedBoundary || !ring.usable()) {
        return std::nullopt;
    }
    return ring;
}

void NetSolver::recordRingPoint(int i, const NetPoint& p, bool onBoundary2) {
    if (m_ringRecord == nullptr || NST != 1 || i != ANI(1)) {
        return;
    }
    m_ringRecord->add(p);
    m_ringReachedBoundary = m_ringReachedBoundary || onBoundary2;
}

} // namespace calc
