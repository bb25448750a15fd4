#include "calc/NetSolver.h"

#include "calc/InputFieldNames.h"
#include "calc/NetLengthening.h"
#include "calc/SubstructureChain.h"
#include "vb/VbMath.h"

#include <cmath>

namespace calc {

void NetSolver::walkSegment(const WallStress& before, WallStress point) {
    if (HBERREICHT) {
        return;
    }
    // Under a footing the walk takes half its width (walkedLength).
    const double end = walkedLength(m_in);
    if (end <= point.distance) {
        point = wallStressAt(before, point, end);
        PHB = point.traction.signedMagnitude();
        HBERREICHT = true;
    }
    // The force along the boundary; the weight's part per unit of depth (wall) or width (footing), which its
    // coefficient is referred to.
    EHB.add(before, point, wallStretch());
    WHB += (weightPart(m_corner, before.traction) + weightPart(m_corner, point.traction)) / 2 *
           (point.distance - before.distance);
}

// The fields to change, as the input window labels them, and the spacing of the first substructure that
// would reach HB (NetLengthening::reachingDEL).
std::string NetSolver::hbHint(double reached) const {
    const int sprache = m_services.SPRACHE;
    const bool estimate = reached > 0 && DEL(1) > 0;
    const std::string spacing =
        estimate
            ? m_services.text(
                  CalcText::HBHintSpacing,
                  {spacingText(m_services, NetLengthening::reachingDEL(DEL(1), reached, walkedLength(m_in))),
                   spacingText(m_services, DEL(1))})
            : "";
    return m_services.text(CalcText::HBHint, {walkedLengthName(m_services, m_in.PTYP),
                                              InputFieldNames::name("E5", "DEL", sprache), spacing,
                                              m_services.numberText(vb::Round(reached, 2))});
}

// The end of substructure k: the walk along boundary 2 down to HB (the force EHB over HB and the stress PHB
// at HB, for the weight coefficient and the force the net reports), the coupling points to the next
// substructure and the hand-over of the E line as its V line.
NetSolver::EndStep NetSolver::substructureEnd() {
    auto& c = m_in;
    if (NST == 1) {
        // The stress at the singular point, needed by the coefficients also when the loop ends below: the
        // normal stress over cos(delta 2) as the closed forms give it (the adhesion's share of the shear left
        // out, so that the coefficient of a load is not its share of a magnitude it adds up with others), or
        // the normal stress where the contact carries no friction.
        const bool rough = TA2R(1) != 0 && m_in.PH > 0;
        P2R1 = rough ? SI2R(1) / std::cos(m_in.DE2R * kDegreeFactor) : SI2R(1);
        m_corner = {SI2R(1), -TA2R(1)};
    }
    // The walk down boundary 2 to HB: the force on it there (its compressive part) and the integral of the
    // weight's part of its stress.
    const int ani = ANI(NST);
    // A discontinuity net has walked down boundary 2 already, for the whole chain.
    if (!m_netReach) {
        const auto pointAt = [&](int i) {
            return WallStress{wallDistance(XK(i), ZK(i)), {SI2R(i), -TA2R(i)}};
        };
        for (int i = IEND; i <= ani && !HBERREICHT; ++i) {
            walkSegment(pointAt(i - 1), pointAt(i));
        }
    }
    if (c.GAZ < 0.00001) {
        // Without weight one substructure gives every coefficient; the walk gave the force over HB.
        return EndStep::Leave;
    }
    if (!HBERREICHT && NST == c.ANZKZ) {
        // How far boundary 2 reached: the depth of its last point for a wall, its distance from the
        // footing's edge for a footing.
        const double reached = m_netReach ? *m_netReach : c.PTYP == 1 || c.PTYP == 2 ? ZK(ani) : -XK(ani);
        if (m_reportShortNet) {
            m_shortOfHB = reached;
            return EndStep::End;
        }
        if (!ask(m_services.text(CalcText::HBNotReached, {hbHint(reached)}))) {
            return EndStep::End;
        }
    }

    if (NST + 1 <= c.ANZKZ) {
        // The E points above the discontinuity's hit get no coupling row. The hit belongs to this
        // substructure only: a substructure without a discontinuity of its own leaves no point out, instead
        // of reading the previous substructure's bound as a hit.
        const int bound = ani - NDISK;
        NDISK = 0;
        for (int i = 1; i <= II; ++i) {
            if (!(i < ani + 1 && i > bound)) {
                const double sima = SIME(i) - H;
                const double chig = CHIE(i) / kDegreeFactor;
                ++NA4;
                if (m_keepsRows) {
                    m_store.writeCoupling(JE(i), NA4, NST, 2, XE(i), ZE(i), chig, sima);
                }
            }
            XV(i) = XE(i);
            ZV(i) = ZE(i);
            CHIV(i) = CHIE(i);
            SIMV(i) = SIME(i);
        }
    }

    const auto jstart = SubstructureChain::nextStart(ani, I9(NST));
    if (!jstart) {
        throw RuntimeFault{jstart.error()};
    }
    JSTART = *jstart;
    ++NST;
    advanceProgress();
    return NST <= c.ANZKZ ? EndStep::Next : EndStep::Leave;
}

} // namespace calc
