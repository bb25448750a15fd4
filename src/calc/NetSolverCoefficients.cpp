#include "calc/NetSolver.h"

#include "calc/WeightlessCorner.h"

#include <cmath>

namespace calc {

// After the last substructure: the weight coefficient from the net (WHB), the surcharge and cohesion
// coefficients in closed form from the boundary angles, and their output (the results, and A5 where the
// net keeps its rows).
void NetSolver::coefficients() {
    auto& c = m_in;
    if (m_keepsRows) {
        m_store.writeBlockEnd(JLAST, ILAST);
    }
    // With weight the coefficient comes from the walk down to HB: a net that did not reach HB gives none.
    const bool weighted = c.GAZ > 0.00001;
    // The force of the wall or the whole footing over HB (walkedLength): N gamma of a footing is the
    // textbook one, Q = 1/2 gamma B^2 N gamma for its width B = HB. The weight coefficient is referred to the
    // depth h of a wall, also of an inclined one (as the classical tables give it): the weight's force along
    // the wall is 1/2 gamma h^2 KGA / cos(alpha).
    const double force = walkedShares(c) * boundaryForce(HBERREICHT ? EHB : E);
    double KGA = 0;
    if (HBERREICHT && weighted) {
        // The weight's part of the stress on boundary 2 (WallForce.h), as the published coefficients give
        // it: with the adhesion of corresponding states the same as that of the soil without cohesion under a
        // surcharge c / tan(phi). A footing carries it on both halves.
        KGA = 2 * walkedShares(c) * WHB / (c.HB * c.HB * c.GAZ);
    }
    const bool KGAComputed = HBERREICHT || !weighted;
    double KCAC = 0, KCAF = 0, KC2P = 0, KV = 0;
    const double P = checkedDiv(c.A1R, m_cosDe1);
    const double ab = alpha - beta;
    const double sinPhi = SIPH;
    const double tanPhi = TAPH;
    const double d1 = m_de1, cd1 = m_cosDe1, D1 = EPS1;
    const double d1s = m_deStar1, cd1s = m_cosDeStar1, D1s = m_epsStar1;
    const double d2 = m_de2, sd2 = m_sinDe2, cd2 = m_cosDe2, D2 = EPS2;
    const double D2a = EPS2A, sinPhiA = SIPHA;
    // The field's cohesion coefficient KCAF takes the contact at the singular point as the wall's law left
    // it: without shear where the soil pulls on the wall there and friction would turn against its sense.
    const double d2a = m_cornerSmooth ? 0.0 : d2, sd2a = m_cornerSmooth ? 0.0 : sd2;
    const double cd2a = m_cornerSmooth ? 1.0 : cd2;
    const double halfPi = kHalfPiSingle;

    // KV has no value where it cannot be given (and with it the cohesion coefficients that take its share
    // off the corner stress): it is stored as missing, never as 0.
    bool KVComputed = true;
    // Where a discontinuity replaced the fan, the weightless wedge's closed form of it gives KCAC.
    bool KCACComputed = true;
    if (DKL != 0) {
        // The corner of the net holds the shares of surcharge and cohesion together. The surcharge's is the
        // weightless wedge's of the load alone, the cohesion's (KCAC) by corresponding states that of a load
        // c / tan(phi) normal to the ground; KC2P and KCAF take the load's share off the net's corner, whose
        // state is the wedge's under both. Without friction the load adds to the stresses at any point as a
        // pressure in every direction, as at the fan.
        if (c.PH > 0) {
            const WeightlessWedge wedge{phi, alpha, beta, m_de2, c.PTYP};
            const auto load = m_limitFlag ? std::nullopt : weightlessCornerCoefficient(wedge, d1);
            const auto normalLoad = weightlessCornerCoefficient(wedge, 0);
            KVComputed = load.has_value();
            KV = load.value_or(0);
            KCACComputed = normalLoad.has_value();
            KCAC = (normalLoad.value_or(0) - 1 / cd2) / tanPhi;
        } else {
            KV = 1 / std::sin(beta);
            KCACComputed = false;
        }
        if (c.C > 0) {
            KC2P = (P2R1 - KV * P) / c.C;
            KCAF = KC2P;
        }
    } else if (c.PH > 0) {
        // A load inclined at phi or more, carried by the cohesion, has no closed form of its own.
        KVComputed = !m_limitFlag;
        double KQ0 = 0, PAF = 0, FAF = 0;
        const double shifted = std::sqrt(P * P + H * H + 2 * P * H * cd1);
        if (c.PTYP != 1) {
            if (!m_limitFlag) {
                KV = (sinPhi * std::cos(D2) + cd2) / (cd1 - sinPhi * std::cos(D1)) *
                     std::exp(-2 * (ab - (D1 - d1) / 2 - (D2 + d2) / 2 + halfPi) * tanPhi);
            }
            KQ0 = (sinPhi * std::cos(D2) + cd2) / (1 - sinPhi) *
                  std::exp(-2 * (ab - (D2 + d2) / 2 + halfPi) * tanPhi);
            PAF = shifted / (cd1s - sinPhi * std::cos(D1s)) *
                  std::exp(-2 * (ab - (D1s - d1s) / 2 - (D2a + d2a) / 2 + halfPi) * tanPhi);
            FAF = sinPhiA * std::cos(D2a) + cd2a;
        } else {
            if (!m_limitFlag) {
                KV = (cd2 - sinPhi * std::cos(D2)) / (sinPhi * std::cos(D1) + cd1) *
                     std::exp(2 * (ab + (D1 + d1) / 2 + (D2 - d2) / 2 + halfPi) * tanPhi);
            }
            KQ0 = (cd2 - sinPhi * std::cos(D2)) / (1 + sinPhi) *
                  std::exp(2 * (ab + (D2 - d2) / 2 + halfPi) * tanPhi);
            PAF = shifted / (sinPhi * std::cos(D1s) + cd1s) *
                  std::exp(2 * (ab + (D1s + d1s) / 2 + (D2a - d2a) / 2 + halfPi) * tanPhi);
            FAF = cd2a - sinPhiA * std::cos(D2a);
        }
        KCAC = (KQ0 - 1 / cd2) / tanPhi;
        if (c.C > 0) {
            KC2P = (P2R1 - KV * P) / c.C;
            const double astern = std::abs(sd2a) < 0.00001 ? 0.0 : c.AD * cd2a / sd2a - H;
            PAF = (PAF + astern) * FAF - (astern + H) / cd2a;
            KCAF = (PAF - KV * P) / c.C;
        }
    } else {
        KV = 1 / std::sin(beta);
        const double C = c.C;
        KC2P = (P2R1 - KV * P) / C;
        // Without friction the adhesion turns the wall's principal direction by a fixed psi whatever the
        // stress (2 psi = D2 - d2 active, D2 + d2 passive): the cohesion's share of the normal stress follows
        // from psi alone. The traction's angle d2 follows the whole stress, surcharge included, and stays
        // out.
        const double twoPsi = c.PTYP == 1 ? D2 - d2 : D2 + d2;
        if (c.PTYP == 1) {
            KCAC = 2 * ab - 1 + twoPsi + kPiSingle - std::cos(twoPsi);
            KCAF = checkedDiv(
                (((P - std::cos(D1s) * C) / cd1s + 2 * C * (ab + (D1s + d1s) / 2 + (D2 - d2) / 2 + halfPi)) *
                     cd2 -
                 C * std::cos(D2)) *
                        cd2 -
                    KV * P,
                C);
        } else {
            KCAC = 1 - 2 * ab + twoPsi - kPiSingle + std::cos(twoPsi);
            KCAF = checkedDiv(
                (((std::cos(D1s) * C + P) / cd1s - 2 * C * (ab - (D1s - d1s) / 2 - (D2 + d2) / 2 + halfPi)) *
                     cd2 +
                 C * std::cos(D2)) *
                        cd2 -
                    KV * P,
                C);
        }
    }
    checkedValue(KGA);
    checkedValue(KV);
    checkedValue(KCAC);
    checkedValue(KCAF);
    checkedValue(KC2P);

    // KV is reported for the surface load along the ground surface.
    const double kvOut = KV * std::cos(beta - halfPi);
    // The cohesion coefficients from the corner stress hold the load's share where KV cannot take it off.
    const bool KCComputed = KVComputed || std::abs(P) < 0.00001;

    // The cohesion coefficients taken from the net's stresses divide by c: without cohesion there are none.
    const bool byCohesion = c.C >= 0.00001;
    if (m_keepsRows) {
        NetSummary& summary = m_store.summary();
        const auto value = [](double v, bool computed) {
            return computed ? std::optional<double>(FiniteNetRows::checked(v)) : std::nullopt;
        };
        // The force on boundary 2 per metre of wall or footing over HB, or over the length the net reached
        // where that is less: a net that runs far past HB does not add the stress of its whole length. On a
        // wall it is the force along its length, the traction summed as a vector (boundaryForce).
        summary.E = FiniteNetRows::checked(force);
        // HB of this row is the footing's whole width (a row of an older version lacks the mark).
        summary.HBGANZ = true;
        summary.KGA = value(KGA, KGAComputed);
        summary.KV = value(kvOut, KVComputed);
        summary.KCAC = value(KCAC, KCACComputed);
        summary.KCAF = value(KCAF, KCComputed && byCohesion);
        summary.KC2P = value(KC2P, KCComputed && byCohesion);
        summary.MAXDECH = FiniteNetRows::checked(m_check.MAXDECH);
        summary.Y = m_check.YMAX;
    }
    m_results.KGA = KGAComputed ? std::optional<float>(static_cast<float>(KGA)) : std::nullopt;
    m_results.KV = KVComputed ? std::optional<float>(static_cast<float>(kvOut)) : std::nullopt;
    m_results.KAC = KCACComputed ? std::optional<float>(static_cast<float>(KCAC)) : std::nullopt;
}

} // namespace calc
