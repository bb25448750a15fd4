#include "calc/NetSolver.h"

#include "calc/InputFieldNames.h"
#include "calc/NetLengthening.h"
#include "calc/SubstructureChain.h"
#include "vb/VbMath.h"

#include <cmath>

namespace calc {

// The signed stress of boundary-2 point i: the magnitude of (SI2R, TA2R), negative with a negative normal
// stress.
double NetSolver::p2(int i) {
    return std::sqrt(SI2R(i) * SI2R(i) + TA2R(i) * TA2R(i)) * VORZEICHEN(SI2R(i));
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
        // The stress at the singular point, needed by the coefficients also when the loop ends below.
        P2R1 = std::sqrt(TA2R(1) * TA2R(1) + SI2R(1) * SI2R(1)) * VZUEBERTRAG(1, SI2R(1));
    }
    const int ani = ANI(NST);
    const double hb = walkedLength(c);
    for (int i = IEND; i <= ani && !HBERREICHT; ++i) {
        const double pm = p2(i - 1);
        const double pi = p2(i);
        double dE = 0;
        if (c.PTYP == 1 || c.PTYP == 2) {
            const double dz = ZK(i) - ZK(i - 1);
            dE = (pm + pi) / 2 * dz;
            if (hb > ZK(i)) {
                EHB += dE;
                continue;
            }
            PHB = pm + checkedDiv(pi - pm, dz) * (hb - ZK(i - 1));
            dE = (pm + PHB) / 2 * (hb - ZK(i - 1));
        } else {
            const double dx = XK(i - 1) - XK(i);
            dE = (pm + pi) / 2 * dx;
            if (hb + XK(i) > 0) {
                EHB += dE;
                continue;
            }
            PHB = pm + checkedDiv(pi - pm, dx) * (hb + XK(i - 1));
            dE = (pm + PHB) / 2 * (hb + XK(i - 1));
        }
        HBERREICHT = true;
        EHB += dE;
    }
    if (c.GAZ < 0.00001) {
        // Without weight one substructure gives every coefficient; the walk gave the force over HB.
        return EndStep::Leave;
    }
    if (!HBERREICHT && NST == c.ANZKZ) {
        // How far boundary 2 reached: the depth of its last point for a wall, its distance from the
        // footing's edge for a footing.
        const double reached = c.PTYP == 1 || c.PTYP == 2 ? ZK(ani) : -XK(ani);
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
                if (c.BVERF == 0) {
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
