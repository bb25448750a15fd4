#include "calc/NetSolver.h"

#include "platform/ProgressSink.h"

#include <cmath>

namespace calc {

namespace {

// A corner net asks nothing and shows nothing: every box is cancelled unseen. A corner net that ends before
// its ring reaches boundary 2 hands no ring on, and the coarser net's rays start from their own direction.
class UnseenDialogs : public platform::Dialogs {
public:
    platform::MsgResult messageBox(const std::string&, platform::MsgButtons, platform::MsgIcon,
                                   const std::string&) override {
        return platform::MsgResult::Cancel;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseFolder(const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

} // namespace

// Before the first ray of the first substructure: the share of the corner start in this net's first ring
// and, for the calculation's own net, the ring of the finer corner nets behind it. Level l's net has the
// spacing of this net's first section over (kCornerRing - 1)^l; the finest level's rays start from their own
// direction (followCornerStart).
void NetSolver::prepareCornerStart() {
    const auto& c = m_in;
    m_cornerShare = 0;
    const double weight = weightIntoGround();
    if (c.PH <= 0 || weight <= 0 || ANI(1) < 2) {
        return;
    }
    const double s0 = SIMK(1);
    const double r = std::hypot(XK(2) - XK(1), ZK(2) - ZK(1));
    m_cornerShare = weightShare(s0, weight, r);
    if (m_ringRecord != nullptr && ANI(1) >= kCornerRing) {
        // The ring starts on the last slip line of region 1, the fan's edge.
        m_ringRecord->add(XK(kCornerRing) - XK(1), ZK(kCornerRing) - ZK(1), CHIK(kCornerRing));
    }
    if (m_cornerShare <= 0 || !m_startsCornerNets) {
        return;
    }
    const double scale = 1.0 / (kCornerRing - 1);
    int levels = 1;
    while (levels < kCornerLevels && weightShare(s0, weight, r * std::pow(scale, levels)) > 0) {
        ++levels;
    }
    std::optional<RingProfile> finer;
    for (int level = levels; level >= 1; --level) {
        finer = cornerNetRing(boundaryDistance(1) * std::pow(scale, level), finer ? &*finer : nullptr);
    }
    if (finer) {
        m_ownCornerStart = *finer;
        m_cornerStart = &m_ownCornerStart;
    }
}

// A ray's first point, computed from the relations, takes chi from the corner start in the share the start
// holds in this net, and its place and stress value with it.
void NetSolver::followCornerStart() {
    if (m_cornerShare <= 0) {
        return;
    }
    const auto& c = m_in;
    // Without a finer net behind it (the finest corner net, or one whose finer nets handed no ring on), the
    // ray's first point follows the ray itself: next to a stress-free singular point the field is the same at
    // every scale, its slip lines through the singular point are straight, and chi keeps along each the value
    // the ray starts with. The relations alone cannot turn chi there, where the stress is nearly 0 (at small
    // friction angles the first ring then lags behind the fan, and region 3 starts on the wrong side of the
    // singular point). A fan turned back over region 1 keeps the relations' point.
    double target = m_b.chi;
    if (m_cornerStart == nullptr && DCHS >= 0) {
        return;
    }
    if (m_cornerStart != nullptr) {
        const auto chi = chiOnProfile(phi, c.GAX, c.GAZ, m_a, m_b, c.PTYP, *m_cornerStart, m_n.chi);
        if (!chi) {
            return;
        }
        target = *chi;
    }
    try {
        m_n = ringPointWithChi(phi, c.GAX, c.GAZ, m_a, m_b, c.PTYP,
                               m_n.chi + m_cornerShare * (target - m_n.chi));
    } catch (const RuntimeFault&) {
        // A place that cannot be computed keeps the point the relations gave.
    }
}

// The ring kCornerRing of a corner net of the first substructure alone with the given spacing, whose rays
// start from `start`; nothing when the net does not reach boundary 2 on that ring or the ring folds.
std::optional<RingProfile> NetSolver::cornerNetRing(double spacing, const RingProfile* start) {
    NetInputs in = m_given;
    in.BVERF = 1;
    in.KZMAX = 1;
    in.ANZKZ = 1;
    in.ANI = {0, kCornerRing};
    in.DEL = {0, spacing};
    in.I9 = {0, 1};
    in.I7 = {0, 1};
    in.NFZ = m_in.NFZ;
    in.HB = spacing;
    UnseenDialogs unseen;
    platform::NullProgressSink noProgress;
    const CalcServices services{unseen, noProgress, m_services.decimalSign, m_services.SPRACHE};
    DirectionCheck check;
    check.IENDE = 1;
    NetSolver net(services, m_store, in, check, 0);
    RingProfile ring;
    net.m_startsCornerNets = false;
    net.m_cornerStart = start;
    net.m_ringRecord = &ring;
    net.NETZBERECHNUNG();
    if (!net.m_ringReachedBoundary || !ring.usable()) {
        return std::nullopt;
    }
    return ring;
}

void NetSolver::recordRingPoint(int i, const NetPoint& p, bool onBoundary2) {
    if (m_ringRecord == nullptr || NST != 1 || i != kCornerRing) {
        return;
    }
    m_ringRecord->add(p.x - XK(1), p.z - ZK(1), p.chi);
    m_ringReachedBoundary = m_ringReachedBoundary || onBoundary2;
}

} // namespace calc
