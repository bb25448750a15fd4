#include "calc/NetSolver.h"

#include "calc/GroundState.h"

#include <algorithm>
#include <cmath>

namespace calc {

// Boundary 1: the loaded surface from the singular point outwards, ANI(k) points DEL(k) apart along the
// direction beta (graded towards the singular point under soil whose weight dominates, boundaryGrading); each
// point gets the stress state that the boundary load (normal stress A1R + B1R * length, inclined by delta 1)
// demands in the active or passive limit state.
bool NetSolver::boundary1() {
    const auto& c = m_in;
    const double sinBeta = std::sin(beta);
    const double cosBeta = std::cos(beta);
    m_grading = 0;
    m_cornerGrading = 0;
    for (I = IANF; I <= ANI(NST); ++I) {
        IM1 = I - 1;
        const double distance = boundaryDistance(IM1);
        X(I) = distance * sinBeta;
        Z(I) = distance * cosBeta;
        const double P = checkedDiv(c.A1R + c.B1R * distance, COSDE);
        if (c.PH < 0.00001) {
            H = NEGSKALAR(c.GAX, c.GAZ, X(I), Z(I));
            if (-H >= c.A1R) {
                stop(m_services.text(CalcText::Boundary1BelowA1R));
                return false;
            }
            if (std::abs(SINDE * c.A1R / COSDE) >= c.C) {
                stop(m_services.text(CalcText::Boundary1ShearAboveC));
                return false;
            }
        }
        double s = 0;
        double chi = 0;
        double R = 0;
        double deStar = 0;
        if (c.PH > 0) {
            const GroundState state = groundState(P, DE, H, beta, SIPH, c.PTYP);
            s = state.s;
            chi = state.chi;
            deStar = state.deStar;
            // The shifted load's inclination at the singular point sets the fan's start for the closed form
            // of KCAF, on every problem type.
            if (I == 1 && std::abs(deStar) >= kZeroTolerance) {
                m_epsStar1 = state.eps;
                m_cosDeStar1 = std::cos(deStar);
                m_deStar1 = deStar;
            }
        } else {
            R = checkedSqr(P * P + H * H + 2 * P * H * COSDE);
            // Without load and without cohesion the stress vector vanishes (GroundState).
            deStar = arcsin((R == 0 ? 1.0 : P / R) * SINDE);
        }
        if (c.PH <= 0) {
            const double tanDe = std::tan(deStar);
            const double rc = checkedDiv(R, c.C);
            double a = tanDe * tanDe * (rc * rc - 1) / 2;
            const double b = (tanDe * tanDe + 1) / 2;
            double q = -tanDe * rc;
            const double root = q * q - 4 * a * b;
            if (root < 0) {
                stop(m_services.text(CalcText::Boundary1NegativeRoot));
                return false;
            }
            a = std::sqrt(root);
            if (c.PTYP == 1) {
                a = -a;
            }
            q = (-q + a) / (2 * b);
            const double eps = arcsin(q);
            if (c.PTYP == 1) {
                s = (R - std::cos(eps) * c.C) / std::cos(deStar);
                chi = beta - kHalfPiSingle - (eps + deStar) / 2;
            } else {
                s = (R + std::cos(eps) * c.C) / std::cos(deStar);
                chi = beta + (eps - deStar) / 2;
            }
            if (I == 1) {
                m_epsStar1 = eps;
                m_cosDeStar1 = std::cos(deStar);
                m_deStar1 = deStar;
            }
        }
        if (I == 1) {
            m_grading = boundaryGrading(s);
        }
        if (c.PH > 0) {
            chi = groundChiUnderWeight(chi, s, boundaryDistance(IM1 + 1) - distance);
        }
        SIM(I) = s;
        CHI(I) = chi;
        CHIG(I) = chi / kDegreeFactor;
        stresses(X(I), Z(I), s);
        ++J;
        writePoint(I, 1, X(I), Z(I), CHIG(I), true);
        ILAST = I;
        JLAST = J;
        JNR(I) = J;
    }
    II = 1;
    IV = 0;
    NI9 = 0;
    const int last = ANI(NST);
    XE(1) = X(last);
    ZE(1) = Z(last);
    JE(1) = JNR(last);
    SIME(1) = SIM(last);
    CHIE(1) = CHI(last);
    XK(IANF) = X(IANF);
    ZK(IANF) = Z(IANF);
    CHIK(IANF) = CHI(IANF);
    CHIGK(IANF) = CHIG(IANF);
    SIMK(IANF) = SIM(IANF);
    return true;
}

// The share in which boundary 1 is graded towards the singular point, for the stress value s there. Only the
// first substructure of a net of one is graded: a later substructure continues the sections of the one
// before. Where the soil has weight, a wall's boundary is graded as far as the weight outweighs s across the
// whole boundary (weightShare), so a ground without load is graded fully and a load that dominates the corner
// leaves the sections even; a footing's boundary and a corner net's are graded fully (boundaryDistance).
//
// Without load and cohesion the stresses grow in proportion to the distance from the footing's edge or the
// wall's top and the field is the same at every scale: what a net resolves of it depends on the shape of its
// cells against their distance from the corner, not on their size. Even sections leave the cells next to the
// corner as wide as they are far from it, and the error they make there spreads along the slip lines over the
// whole footing or wall (a smooth footing at phi 40 lay 2 % above the limit value with 257 even sections, on
// the unsafe side; the first wall point of a fully rough active wall at phi 45 carried 14 % too little).
double NetSolver::boundaryGrading(double s) {
    const auto& c = m_in;
    m_cornerGrading = 0;
    m_gradedWall = false;
    if (NST != 1 || c.ANZKZ != 1 || c.PH <= 0 || ANI(1) < 3) {
        return 0;
    }
    if (gradedGeometrically()) {
        return weightIntoGround() > 0 ? 1.0 : 0.0;
    }
    const double length = (ANI(1) - 1) * DEL(1);
    const double grading = weightShare(s, weightIntoGround(), length);
    // An active wall whose fan opens (wall friction in the usual sense or none, no adhesion of the wall's
    // own, ground that does not rise) grows its graded part geometrically in the same share, also where the
    // load dominates the first section: its corner nets resolve the first cell (prepareCornerStart). Where a
    // stress discontinuity may take the fan's place, the sections are kept.
    m_gradedWall = c.PTYP == 1 && c.DE2R <= 0 && c.AD == 0 && c.BE <= 90 && grading > 0;
    m_cornerGrading = m_gradedWall ? grading : weightShare(s, weightIntoGround(), length / (ANI(1) - 1));
    return grading;
}

// A wall's sections grow as the square of their number where a load at the singular point outweighs the
// weight across the first sections (its field there is the weightless wedge's), and geometrically where the
// weight outweighs the singular point's stress even across a first section of the boundary's length over the
// number of sections (weightShare gives the share between both): there the field is the same at every scale,
// and only cells of the same shape, each the same factor larger than the one before, resolve the corner as
// finely as the far field. Sections growing as a square are coarse in the first rows (the second point eight
// times as far out as the first): where the wall's law turns chi far from region 1's, as on a rough wall
// inclined under the soil, the slip lines meet the wall there with a turn of 25 degrees, and their error
// spreads along the wall (a fully rough active wall at lambda -20 and phi 45 lay 2.7 % below the limit value
// on 31 points, on the unsafe side, and the first counted ring turned chi by 26 degrees on every net). Grown
// geometrically over the number of sections, a 31-point wall's cells grow by 12 % each: within 0.7 % there,
// and every cell turns chi by the same 12 degrees. Under a load the field is the weightless wedge's within
// about s / gamma of the corner and the weight's beyond, both again the same at every scale: an active wall
// whose fan opens is graded geometrically in the share the weight outweighs the load across the whole
// boundary, whatever the load does across its first section, and its corner nets resolve the change from the
// one field to the other within the first cell. Sections growing as a square put the change, s / gamma out,
// into cells each a third larger than the one before: the same wall lay 1.9 % below the limit value on 31
// points under 3 kN/m² (1.3 to 1.8 % under 10 to 80 kN/m²), graded so within 0.5 % up to 20 kN/m² and within
// 1 % up to 80 kN/m². A footing's base is reached by the crossing slip lines up to fifty times further out
// than they leave region 1's edge (a load leaning at nearly phi) and as little as a seventh (at phi 45): its
// sections grow geometrically from the boundary's length over the square of the number of sections to its
// end, so the rings near the corner reach into the walked half width in every case (the smooth footing within
// 0.2 % of the exact value with 30 sections, a load leaning at 0.98 phi within 0.1
// %). A corner net grows its sections geometrically over kCornerRange.
bool NetSolver::gradedGeometrically() const {
    return m_in.PTYP == 3 || !m_startsCornerNets;
}

// The distance from the singular point of the boundary-1 point im1 sections out: im1 DEL, or on a graded
// boundary of the same length ANI - 1 sections long, the distance graded as gradedGeometrically says.
double NetSolver::boundaryDistance(int im1) {
    const double del = DEL(NST);
    if (m_grading <= 0) {
        return im1 * del;
    }
    const int n = ANI(NST) - 1;
    if (gradedGeometrically()) {
        const double range = m_startsCornerNets ? static_cast<double>(n) * n : kCornerRange;
        return im1 == 0 ? 0.0 : n * del * std::pow(range, static_cast<double>(im1 - n) / (n - 1));
    }
    const double t = static_cast<double>(im1) / n;
    if (m_cornerGrading <= 0) {
        return n * del * ((1 - m_grading) * t + m_grading * t * t * t);
    }
    const double geometric = im1 == 0 ? 0.0 : std::pow(n, static_cast<double>(im1 - n) / (n - 1));
    const double graded = (1 - m_cornerGrading) * t * t * t + m_cornerGrading * geometric;
    return n * del * ((1 - m_grading) * t + m_grading * graded);
}

// The weight's inclination to the ground's inward normal, which points at beta - 90 degrees from the z axis.
double NetSolver::weightLean() const {
    return beta - kHalfPiSingle - std::atan2(m_in.GAX, m_in.GAZ);
}

// The part of the weight that presses into the ground (stress per metre of depth); none when the weight
// points out of it.
double NetSolver::weightIntoGround() const {
    return std::max(0.0, std::hypot(m_in.GAX, m_in.GAZ) * std::cos(weightLean()));
}

// chi of a ground point that carries the stress value s. Under a ground without load the soil's own weight
// sets the state: on an inclined ground the stress on planes along it is the weight of the soil above, so it
// leans against the ground's normal as the weight does, whatever inclination delta 1 gives the (vanishing)
// load. A stress state that followed delta 1 there would turn chi by up to 70 degrees within the first row of
// region 1 and swing from row to row. Where the load's stress is small against the weight across one spacing,
// chi therefore turns towards the weight's state in the share weightShare gives; a slope steeper than the
// friction angle has no such state and keeps chi.
double NetSolver::groundChiUnderWeight(double chi, double s, double spacing) {
    const double share = weightShare(s, weightIntoGround(), spacing);
    if (share <= 0) {
        return chi;
    }
    const double lean = weightLean();
    const double ratio = std::sin(lean) / SIPH;
    if (std::abs(ratio) >= 1) {
        return chi;
    }
    const double eps = std::asin(ratio);
    const double weightChi =
        m_in.PTYP == 1 ? beta - (eps + lean) / 2 - kHalfPiSingle : beta + (eps - lean) / 2;
    return chi + share * (weightChi - chi);
}

} // namespace calc
