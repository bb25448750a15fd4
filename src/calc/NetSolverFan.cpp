#include "calc/NetSolver.h"

#include "calc/UndrainedWall.h"
#include "vb/VbMath.h"

#include <cmath>

namespace calc {

// Region 2, the central fan: NFZ rays around the singular point, each held in the K line. A ray starts at
// the singular point with its stress state turned by one step (first substructure) or at the next point of
// the V line (later substructures); its further points come from the ray before.
bool NetSolver::fan(FanEntry entry) {
    auto& c = m_in;
    if (entry == FanEntry::Discontinuity) {
        if (NST == 1) {
            const double s = SIMK(IANF);
            stresses(XK(IANF), ZK(IANF), s);
            double p = 0, si2r = 0, ta2r = 0;
            boundaryStressAtSingularPoint(s, p, si2r, ta2r);
            SI2R(1) = si2r;
            TA2R(1) = ta2r;
            m_lastWall = {0, {si2r, -ta2r}};
        }
    } else {
        if (entry == FanEntry::Rays && NST == 1) {
            prepareCornerStart();
        }
        if (entry == FanEntry::MidRay) {
            // Without friction a later substructure continues the ray region 1 left in the K line.
            if (!furtherRayPoints()) {
                return false;
            }
        }
        do {
            ++J;
            ++IEND;
            rowStart();
            if (NST == 1) {
                // The stress state at the singular point turns by one step, and s follows the relation
                // along the fan exactly: ds = +-2 tan(phi) s dchi grows by the exponential of the turn (an
                // explicit step lost 2 % of the corner's stress at phi 40 and carried it into every
                // coefficient). Without friction the relation is linear and the step is exact as it is.
                CHIK(IANF) = CHIK(IANF) + DCHS;
                CHIGK(IANF) = CHIK(IANF) / kDegreeFactor;
                double& s = SIMK(IANF);
                if (c.PH > 0) {
                    s = s * std::exp((c.PTYP == 1 ? 2 : -2) * TAPH * DCHS);
                    checkedValue(s);
                } else {
                    s = c.PTYP == 1 ? s + 2 * c.C * DCHS : s - 2 * c.C * DCHS;
                }
                stresses(XK(IANF), ZK(IANF), SIMK(IANF));
                double p = 0, si2r = 0, ta2r = 0;
                boundaryStressAtSingularPoint(SIMK(IANF), p, si2r, ta2r);
                writePoint(1, 2, XK(IANF), ZK(IANF), CHIGK(IANF), true);
                if (IEND >= c.NFZ) {
                    if (m_keepsRows) {
                        m_store.writeBoundary2(J, I2R, p, si2r, ta2r);
                    }
                    ++I2R;
                    P2RV = p;
                    X2RV = XK(IANF);
                    Z2RV = ZK(IANF);
                    SI2R(1) = si2r;
                    TA2R(1) = ta2r;
                    m_lastWall = {0, {si2r, -ta2r}};
                }
                ILAST = 1;
                JLAST = J;
            } else {
                ++IV;
                XK(IANF) = XV(IV);
                ZK(IANF) = ZV(IV);
                SIMK(IANF) = SIMV(IV);
                CHIK(IANF) = CHIV(IV);
                CHIGK(IANF) = CHIV(IV) / kDegreeFactor;
                if (c.PH <= 0) {
                    H = NEGSKALAR(c.GAX, c.GAZ, XK(IANF), ZK(IANF));
                }
                SIMA = SIMK(IANF) - H;
                writePoint(IANF, 2, XK(IANF), ZK(IANF), CHIGK(IANF), false);
                ILAST = IANF;
                JLAST = J;
            }
            if (!furtherRayPoints()) {
                return false;
            }
        } while (c.NFZ > IEND);
        const auto rays = vb::CInt(static_cast<double>(c.NFZ) / I7(NST));
        if (!rays) {
            throw RuntimeFault{rays.error()};
        }
        c.NFZ = *rays;
        advanceProgress();
    }
    NI9 = 0;
    rowStart();
    if (NST == 1) {
        IEND = 2;
    } else {
        IEND = JSTART + 1;
        IZ3 = 2;
    }
    return true;
}

// The points of a ray beyond its first, from the ray before (A) and the point before on this ray (B); then
// every I7-th ray hands its end point to the E line.
bool NetSolver::furtherRayPoints() {
    const int last = ANI(NST);
    for (I = IANF + 1; I <= last; ++I) {
        m_a = {XK(I), ZK(I), CHIK(I), SIMK(I)};
        m_b = {XK(I - 1), ZK(I - 1), CHIK(I - 1), SIMK(I - 1)};
        if (!interiorPoint(I, PointLine::K, NST == 1 && I == IANF + 1)) {
            return false;
        }
        recordRingPoint(I, m_n);
        writeInteriorPoint(I, 2);
    }
    ++NI9;
    if (NI9 == I7(NST)) {
        NI9 = 0;
        appendToELine();
    }
    return true;
}

// The stress on boundary 2 at the singular point for the stress value s there: p, and its normal and shear
// parts. Also leaves ASTERN and SIPHA (friction) or delta', Delta (no friction) for the coefficients.
void NetSolver::boundaryStressAtSingularPoint(double s, double& p, double& si2r, double& ta2r) {
    const auto& c = m_in;
    WallTraction traction;
    if (c.PH > 0) {
        ASTERN = 0;
        if (std::abs(DE) > 0.00001) {
            ASTERN = COSDE * c.AD / SINDE - H;
        }
        const WallContact::State state = WallContact(phi, DE, c.AD, H, alpha, c.PTYP).at(s);
        m_cornerSmooth = state.smooth;
        SIPHA = state.sinPhiA;
        traction = state.traction;
    } else {
        const UndrainedWall::State state = UndrainedWall(c.AD, c.C, c.PTYP).at(s);
        traction = state.traction;
        m_de2 = state.delta;
        m_sinDe2 = std::sin(state.delta);
        m_cosDe2 = std::cos(state.delta);
        EPS2 = state.Delta;
        DE = 0;
        COSDE = 1;
        SINDE = 0;
    }
    si2r = traction.normal;
    ta2r = -traction.shear;
    p = traction.signedMagnitude();
}

} // namespace calc
