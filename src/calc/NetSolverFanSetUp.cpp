#include "calc/NetSolver.h"

#include "calc/SubstructureChain.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace calc {

// Target spacing of the fan rays in degrees: finer for larger friction angles, where s grows faster
// around the singular point.
double NetSolver::rayStepDegrees(double ph) {
    if (ph > 35) {
        return std::pow(ph, -0.291 - 0.0533333 * (ph - 35));
    }
    if (ph > 10) {
        return std::pow(ph, 0.255 - 0.02185 * (ph - 10));
    }
    return 1.8;
}

// The number of rays for |fan angle / spacing| = quotient: a multiple of I7, at most 280 - 2 ANI (the
// automatic count's share of the E line), at least 1.
int NetSolver::rayCount(double quotient, int i7, int ani) {
    const auto rounded = vb::CInt(quotient);
    if (!rounded) {
        throw RuntimeFault{rounded.error()};
    }
    int nfz = *rounded - *rounded % i7;
    const int most = kAutoEdgePoints - 2 * ani;
    if (nfz > most) {
        nfz = most - most % i7;
    }
    return nfz <= 0 ? 1 : nfz;
}

// The last boundary-1 index of the substructure that reaches furthest along boundary 1. Each row of its
// regions 1 and 3 may hand a point to the E line besides the rays, which every substructure inherits from the
// first: the ray count leaves room for them.
int NetSolver::furthestBoundaryIndex() {
    const auto furthest = SubstructureChain::furthestPoint(m_given);
    if (!furthest) {
        throw RuntimeFault{furthest.error()};
    }
    return *furthest;
}

// chi and s at the singular point on the side of boundary 2, for the angle eps of the stress to the
// boundary normal in the shifted stress plane.
void NetSolver::fanAngles(double eps) {
    if (m_in.PTYP == 1) {
        CH2 = (eps - DE) / 2 + alpha;
        S2 = SIMK(1) * std::exp(2 * TAPH * (CH2 - CHIK(1)));
    } else {
        CH2 = alpha - (eps + DE) / 2 + kHalfPiSingle;
        S2 = SIMK(1) * std::exp(-2 * TAPH * (CH2 - CHIK(1)));
    }
    checkedValue(S2);
}

// The stress normal to a smooth wall (delta 2 = 0, no adhesion) at the singular point: the corner's state
// carried across the fan that such a wall closes. Negative where the cohesion holds the soil in tension
// there.
double NetSolver::smoothWallPressure() {
    if (m_in.PTYP == 1) {
        return SIMK(1) * std::exp(2 * TAPH * (alpha - CHIK(1))) * (1 - SIPH) - H;
    }
    return SIMK(1) * std::exp(-2 * TAPH * (alpha + kHalfPiSingle - CHIK(1))) * (1 + SIPH) - H;
}

// The wall's condition (stress inclined at delta 2, adhesion AD) that no stress state of the soil meets:
// where the soil is in tension at the wall's top no friction acts; otherwise the adhesion is more than the
// soil carries. The reason ends the net.
bool NetSolver::wallContactRefusal() {
    const auto& c = m_in;
    const auto value = [this](double x) { return m_services.numberText(vb::Round(x, 2)); };
    if (m_smoothWallPressure < 0) {
        return refuse(
            {m_services.text(CalcText::WallTension, {field("E2", "DE2R"), value(c.DE2R),
                                                     value(-m_smoothWallPressure), field("E2", "A1R")}),
             m_services.text(CalcText::WallTensionBrief)});
    }
    if (c.AD != 0) {
        return refuse({m_services.text(CalcText::AdhesionTooLarge, {field("E2", "AD"), value(c.AD)}),
                       m_services.text(CalcText::AdhesionTooLargeBrief)});
    }
    return refuse({m_services.text(CalcText::NoLimitState, {field("E2", "DE2R"), value(c.DE2R)}),
                   m_services.text(CalcText::NoLimitStateBrief)});
}

// A fan turned back over region 1 by more than kLargestOverlapDegrees, which the user allowed to overlap: the
// net is no stress field that gives coefficients any more (an active wall's weight coefficient turns
// negative), while the stress discontinuity that replaces the fan gives the sound value.
bool NetSolver::overlapRefusal(double overlap) {
    const std::string most = m_services.numberText(kLargestOverlapDegrees);
    return refuse({m_services.text(CalcText::OverlapTooLarge,
                                   {m_services.numberText(vb::Round(overlap, 2)), most, field("E4", "DP")}),
                   m_services.text(CalcText::OverlapTooLargeBrief, {most})});
}

// The central fan set-up: the state at the singular point on the boundary-2 side, the fan angle, the number
// of rays and their spacing; or a stress discontinuity in place of the fan when the fan would overlap
// region 1 by more than WUE and the overlap is not allowed.
NetSolver::FanEntry NetSolver::fanSetUp() {
    auto& c = m_in;
    advanceProgress();
    NI9 = 0;
    IEND = 0;
    DE = c.DE2R * kDegreeFactor;
    SINDE = std::sin(DE);
    COSDE = std::cos(DE);
    const double wue = c.WUE * kDegreeFactor;
    if (c.PH > 0) {
        EPS2 = arcsin(guardSine(SINDE / SIPH));
        m_cosDe2 = COSDE;
        m_de2 = DE;
        m_sinDe2 = SINDE;
        EPS2A = 0;
        SIPHA = SIPH;
        if (NST > 1) {
            // Later substructures keep the rays of the first one.
            IANF = JSTART;
            if (c.NFZ % I7(NST) != 0) {
                I7(NST) = 1;
            }
            return DKL == 1 ? discontinuity() : FanEntry::Rays;
        }
        IANF = 1;
        S2 = SIMK(1);
        ASTERN = 0;
        m_smoothWallPressure = smoothWallPressure();
        m_stressFreeCorner = SIMK(1) <= 0 && weightIntoGround() > 0;
        if (std::abs(DE) < 0.00001) {
            fanAngles(0);
        } else {
            // Adhesion turns into a shift of s; the boundary-2 angle depends on s, so iterate.
            int niter = 0;
            ASTERN = c.AD * COSDE / SINDE - H;
            double ch2v = 0, s2v = 0, eps2av = 0, siphav = 0;
            do {
                // With ASTERN = 0 the quotient is 0 whatever s is.
                const double shift = ASTERN == 0 ? 0.0 : checkedDiv(ASTERN, S2);
                double singa = SINDE / SIPH * (shift + 1);
                if (std::abs(singa) > 1) {
                    wallContactRefusal();
                    return FanEntry::End;
                }
                singa = guardSine(singa);
                EPS2A = arcsin(singa);
                SIPHA = checkedDiv(SIPH, shift + 1);
                fanAngles(EPS2A);
                ++niter;
                const double dchw = CH2 - CHIK(1) - wue;
                const double dchwv = niter == 1 ? dchw : ch2v - CHIK(1) - wue;
                if (std::abs(VZUEBERTRAG(1, dchw) - VZUEBERTRAG(1, dchwv)) > 0.001) {
                    // The overlap changes its sign between two passes: the fan closes within the admissible
                    // overlap either way, and the pass before stands.
                    EPS2A = eps2av;
                    SIPHA = siphav;
                    CH2 = ch2v;
                    S2 = s2v;
                    break;
                }
                eps2av = EPS2A;
                siphav = SIPHA;
                ch2v = CH2;
                s2v = S2;
            } while (niter < c.NN2);
        }
    } else {
        // Without friction: chi and s at boundary 2 with the adhesion, NN2 passes.
        int niter = 0;
        double eps = 0;
        DE = 0;
        do {
            double r = 0;
            if (c.PTYP == 1) {
                CH2 = (eps - DE) / 2 + alpha;
                S2 = SIMK(1) + 2 * c.C * (CH2 - CHIK(1));
                r = S2 * std::cos(DE) - std::cos(eps) * c.C;
            } else {
                CH2 = alpha - (eps + DE) / 2 + kHalfPiSingle;
                S2 = SIMK(1) - 2 * c.C * (CH2 - CHIK(1));
                r = S2 * std::cos(DE) + std::cos(eps) * c.C;
            }
            DE = arcsin(guardSine(checkedDiv(c.AD, r)));
            eps = arcsin(guardSine(checkedDiv(S2 * std::sin(DE), c.C)));
            ++niter;
        } while (niter < c.NN2);
    }

    // An overlap within the rounding of the angles is none: a discontinuity of no strength divides by zero.
    if (c.DP <= 0 && CH2 - CHIK(1) - wue > kZeroTolerance) {
        return discontinuity();
    }
    if (c.DP > 0 && NST == 1 && (CH2 - CHIK(1)) / kDegreeFactor > kLargestOverlapDegrees) {
        overlapRefusal((CH2 - CHIK(1)) / kDegreeFactor);
        return FanEntry::End;
    }
    if (NST == 1) {
        m_results.overlapped = CH2 - CHIK(1) > kZeroTolerance;
    }

    DCHS = CH2 - CHIK(1);
    double ddch = 0;
    if (c.NFZ <= 0) {
        const double delta = rayStepDegrees(c.PH) * kDegreeFactor;
        // Every substructure takes the first one's rays over: the count leaves room on boundary 1's lines for
        // the furthest boundary-1 point of the chain, and every E line of the chain keeps within its points.
        c.NFZ = static_cast<std::int16_t>(raysWithinEdge(
            m_given, rayCount(std::abs(checkedDiv(DCHS, delta)), I7(NST), furthestBoundaryIndex())));
        ddch = delta / kDegreeFactor;
    } else {
        ddch = DCHS / (c.NFZ * kDegreeFactor);
        if (NST > 1) {
            return FanEntry::MidRay;
        }
    }
    if (I7(NST) > c.NFZ) {
        I7(NST) = c.NFZ;
    }
    if (c.PH <= 0.00001) {
        H = 0;
    }
    const double sima = S2 - H;
    if (c.BVERF == 0) {
        auto& store = m_store;
        store.writeResultDouble("CH2R", CH2 / kDegreeFactor);
        store.writeResultDouble("SIM2R", sima);
        store.writeResultDouble("DCH", DCHS / kDegreeFactor);
        store.writeResultDouble("DDCH", ddch);
        store.writeResultInteger("NFZ", c.NFZ);
        store.writeResultInteger("I7", I7(NST));
    }
    DCHS = DCHS / c.NFZ;
    return FanEntry::Rays;
}

} // namespace calc
