#include "calc/NetSolver.h"

#include "calc/SubstructureChain.h"
#include "calc/UndrainedWall.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <cmath>
#include <optional>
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
    const int most = kAutoEdgePoints - 2 * ani;
    // At large friction angles the target spacing is a small fraction of a degree: a fan of a few degrees
    // asks for more rays than an Integer counts, and the count is held to the E line's share anyway.
    const auto rounded = vb::CInt(std::min(quotient, static_cast<double>(most)));
    if (!rounded) {
        throw RuntimeFault{rounded.error()};
    }
    const int nfz = *rounded - *rounded % i7;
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

// s at the singular point on the side of boundary 2 for the direction chi there: the fan turns the state of
// region 1's first K point to chi, s following the relation along the fan exactly.
double NetSolver::sAfterFan(double chi) {
    const double sign = m_in.PTYP == 1 ? 2.0 : -2.0;
    return checkedValue(SIMK(1) * std::exp(sign * TAPH * (chi - CHIK(1))));
}

// CH2 and S2, the state at the singular point on the side of boundary 2: the direction the wall's law
// demands of the stress value the fan leads to, which depends on that direction again. Solved by the secant
// method from the law at region 1's stress, at most NN2 steps; a state that has not settled by then is
// recorded for the calculation to say so. False where no state of the soil meets the law.
bool NetSolver::wallStateAtSingularPoint() {
    // A soil without cohesion carries no shear where it is free of stress: no adhesion at an unloaded corner.
    if (m_in.AD != 0 && m_in.C < kZeroTolerance && SIMK(1) <= 0) {
        return false;
    }
    const WallContact contact(phi, DE, m_in.AD, H, alpha, m_in.PTYP);
    std::optional<WallContact::State> state;
    // The direction the law demands after the fan to chi, less chi.
    const auto miss = [&](double chi) -> std::optional<double> {
        state = contact.at(sAfterFan(chi));
        if (!state->exists) {
            return std::nullopt;
        }
        return state->chi - chi;
    };
    const auto first = contact.at(SIMK(1));
    if (!first.exists) {
        return false;
    }
    double x = first.chi;
    auto gx = miss(x);
    double xPrev = x, gPrev = 0;
    // NN2 steps after the law at region 1's stress: a fixed-point step, then secant steps.
    int steps = 0;
    while (gx && std::abs(*gx) > kSettledRadians && steps < m_in.NN2) {
        const double next = steps == 0 || *gx == gPrev ? x + *gx : x - *gx * (x - xPrev) / (*gx - gPrev);
        xPrev = x;
        gPrev = *gx;
        x = next;
        gx = miss(x);
        ++steps;
    }
    if (!gx) {
        return false;
    }
    noteSettling(std::abs(*gx));
    CH2 = x + *gx;
    S2 = sAfterFan(CH2);
    m_cornerSmooth = state->smooth;
    EPS2A = state->smooth ? 0.0 : state->GA;
    SIPHA = state->sinPhiA;
    return true;
}

// A fan that turns back over region 1 lowers (passive) or raises (active) the stress value towards the
// wall, and with an adhesion against the usual sense the law may meet no state at the fan's stress while it
// does at the stress beyond a discontinuity, whose jump the discontinuity net solves with the law itself.
// Where the overlap is not allowed and the law's direction at region 1's stress lies beyond the admissible
// overlap, the discontinuity takes the fan's place as it would with a state of the fan; only where it cannot
// be built either does the wall's condition meet no state of the soil.
bool NetSolver::discontinuityWithoutFanState() {
    const auto& c = m_in;
    if (c.DP > 0 || NST != 1 || SIMK(1) <= 0) {
        return false;
    }
    // The direction the law demands at region 1's stress, or where it has no state there, at the nearest
    // stress value by factors of two either way that has one: the branch near which the state beyond the
    // jump is taken.
    const WallContact contact(phi, DE, c.AD, H, alpha, c.PTYP);
    std::optional<double> chi;
    for (int k = 0; k <= 30 && !chi; ++k) {
        for (const double factor : {std::ldexp(1.0, k), std::ldexp(1.0, -k)}) {
            if (const auto state = contact.at(SIMK(1) * factor); !chi && state.exists) {
                chi = state.chi;
            }
        }
    }
    if (!chi || !(*chi - CHIK(1) - c.WUE * kDegreeFactor > kZeroTolerance)) {
        return false;
    }
    CH2 = *chi;
    return buildDiscontinuityNet() == DiscontinuityNet::Outcome::Built;
}

// The wall's condition (stress inclined at delta 2, adhesion AD) that no stress state of the soil meets:
// the adhesion, or else the friction, is more than the soil carries. The reason ends the net.
bool NetSolver::wallContactRefusal() {
    const auto& c = m_in;
    const auto value = [this](double x) { return m_services.numberText(vb::Round(x, 2)); };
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
    const std::string degrees = m_services.numberText(vb::Round(overlap, 2));
    if (m_in.PH > 0 && buildDiscontinuityNet() != DiscontinuityNet::Outcome::Built) {
        const std::string remedy = m_services.text(
            CalcText::RemedyUntickAndAngles, {field("E4", "DP"), field("E2", "DE2R"), field("E2", "BE")});
        return refuse({m_services.text(CalcText::OverlapTooLargeNoDiscontinuity, {degrees, most, remedy}),
                       m_services.text(CalcText::OverlapTooLargeBrief, {most})});
    }
    return refuse({m_services.text(CalcText::OverlapTooLarge, {degrees, most, field("E4", "DP")}),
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
        ASTERN = std::abs(DE) < 0.00001 ? 0.0 : c.AD * COSDE / SINDE - H;
        m_stressFreeCorner = SIMK(1) <= 0 && weightIntoGround() > 0;
        if (!wallStateAtSingularPoint()) {
            if (discontinuityWithoutFanState()) {
                return acceptDiscontinuityNet();
            }
            wallContactRefusal();
            return FanEntry::End;
        }
    } else {
        // Without friction: chi and s at boundary 2 with the adhesion.
        const UndrainedWall wall(c.AD, c.C, c.PTYP);
        if (wall.exceedsCohesion()) {
            wallContactRefusal();
            return FanEntry::End;
        }
        CH2 = wall.direction(alpha);
        S2 = SIMK(1) + (c.PTYP == 1 ? 2.0 : -2.0) * c.C * (CH2 - CHIK(1));
        DE = wall.at(S2).delta;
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
    if (m_keepsRows) {
        NetSummary& summary = m_store.summary();
        summary.CH2R = FiniteNetRows::checked(CH2 / kDegreeFactor);
        summary.SIM2R = FiniteNetRows::checked(sima);
        summary.DCH = FiniteNetRows::checked(DCHS / kDegreeFactor);
        summary.DDCH = FiniteNetRows::checked(ddch);
        summary.NFZ = c.NFZ;
        summary.I7 = I7(NST);
        // With the first fan's rays the size of the whole net is known: room for it at once, rather than
        // the held rows growing by doubling, each step on fresh pages.
        if (NST == 1) {
            m_store.reserveNet(mostNetPoints(m_given, c.NFZ));
        }
    }
    DCHS = DCHS / c.NFZ;
    return FanEntry::Rays;
}

} // namespace calc
