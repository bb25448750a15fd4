#include "calc/NetSolver.h"

#include <cmath>

namespace calc {

// Region 3: rows from the last fan ray to boundary 2. A row starts with a point on boundary 2 found by
// RANDPUNKT2 from the first point of the row before, and goes on outwards with interior points; each row
// starts one index further out. A later substructure first has rows without a boundary point, which start
// from the V line instead.
bool NetSolver::region3() {
    const int ani = ANI(NST);
    bool withBoundary = NST == 1;
    for (;;) {
        if (withBoundary && !region3BoundaryPoint()) {
            return false;
        }
        if (!region3InteriorPoints()) {
            return false;
        }
        ++NI9;
        if (NI9 == I9(NST)) {
            NI9 = 0;
            appendToELine();
        }
        if (ani < IEND) {
            break;
        }
        if (NST > 1) {
            ++IZ3;
            withBoundary = IEND <= IZ3;
            if (withBoundary) {
                CHIK(JSTART) = CHIV(IIV);
            }
        }
    }
    IIV = II;
    IEND = NST == 1 ? 2 : JSTART + 1;
    return true;
}

// Atn(x / z): the direction of a point seen from the singular point, from the z axis; a point level with the
// singular point (z = 0) lies at +-90 degrees instead of dividing by zero.
double NetSolver::directionFromSingularPoint(double x, double z) {
    if (z == 0) {
        return x >= 0 ? kHalfPiSingle : -kHalfPiSingle;
    }
    return std::atan(x / z);
}

// The distance of a point of boundary 2 from the singular point along which its force is summed: the depth
// on a wall, the width along -x under a footing.
double NetSolver::wallDistance(double x, double z) const {
    return m_in.PTYP == 3 ? -x : z;
}

double NetSolver::wallStretch() const {
    return m_in.PTYP == 3 ? 1.0 : 1 / std::cos(alpha);
}

double NetSolver::boundaryForce(const WallForce& force) const {
    return m_in.PTYP == 3 ? force.magnitude : force.resultant();
}

void NetSolver::addResultantShare(WallForce& E, const WallStress& previous, const WallStress& point, double x,
                                  double z, double stretch) {
    if (std::abs(x) <= 0.00001 && std::abs(z) <= 0.00001) {
        return;
    }
    E.add(previous, point, stretch);
}

// The boundary-2 point at index IEND, its stresses on boundary 2 (A3) and its share of the resultant E.
bool NetSolver::region3BoundaryPoint() {
    auto& c = m_in;
    rowStart();
    IZ3 = ANI(NST) + 2;
    m_a = {XK(IEND), ZK(IEND), CHIK(IEND), SIMK(IEND)};
    m_n.chi = CHIK(IEND - 1);
    const double sigmaC = c.PH <= 0.00001 ? 0.0 : H;
    std::int16_t isinga = 0;
    double p = 0;
    WallTraction traction;
    m_check.nearStressFreeCorner = nearStressFreeCorner(IEND);
    const bool computed = RANDPUNKT2(m_services, phi, c.GAX, c.GAZ, m_a, m_n, c.PTYP, alpha, DE, sigmaC, c.AD,
                                     c.NN2, isinga, p, J, c.C, m_check, &traction);
    const double change = computed ? countedChange(m_check, phi, m_a, m_n, c.GAX, c.GAZ) : 0.0;
    m_check.nearStressFreeCorner = false;
    if (!computed) {
        return false;
    }
    if (isinga != 0) {
        return wallContactRefusal();
    }
    recordChanges(m_check, {change}, J);
    recordRingPoint(IEND, m_n, true);
    ++J;
    XK(IEND) = m_n.x;
    ZK(IEND) = m_n.z;
    CHIK(IEND) = m_n.chi;
    SIMK(IEND) = m_n.s;
    CHIGK(IEND) = m_n.chi / kDegreeFactor;
    stresses(m_n.x, m_n.z, m_n.s);
    // The stress on the wall as the net's law puts it there, adhesion included.
    const double si2r = traction.normal;
    const double ta2r = -traction.shear;
    p = traction.signedMagnitude();
    writePoint(IEND, 3, m_n.x, m_n.z, CHIGK(IEND), true);
    if (m_keepsRows) {
        m_store.writeBoundary2(J, I2R, p, si2r, ta2r);
    }
    ++I2R;
    ILAST = IEND;
    JLAST = J;
    const WallStress point{wallDistance(m_n.x, m_n.z), traction};
    addResultantShare(E, m_lastWall, point, m_n.x, m_n.z, wallStretch());
    const WallStress previous = m_lastWall;
    m_lastWall = point;
    P2RV = p;
    X2RV = m_n.x;
    Z2RV = m_n.z;
    if (NST > 1 && IEND == JSTART + 1) {
        // Boundary point JSTART of this substructure is the last boundary point of the previous one: its
        // place and its stresses, which is all the walk to HB reads of it.
        XK(JSTART) = XV(IV);
        ZK(JSTART) = ZV(IV);
        SI2R(JSTART) = previous.traction.normal;
        TA2R(JSTART) = -previous.traction.shear;
    }
    SI2R(IEND) = si2r;
    TA2R(IEND) = ta2r;
    ++IEND;
    return true;
}

// The interior points of a region-3 row, from index IEND outwards.
bool NetSolver::region3InteriorPoints() {
    const auto& c = m_in;
    const int last = ANI(NST);
    for (I = IEND; I <= last; ++I) {
        m_a = {XK(I), ZK(I), CHIK(I), SIMK(I)};
        if (NST > 1 && I == IEND && IEND > IZ3) {
            ++IV;
            m_b = {XV(IV), ZV(IV), CHIV(IV), SIMV(IV)};
            rowStart();
            ++J;
            if (c.PH <= 0) {
                H = NEGSKALAR(c.GAX, c.GAZ, m_b.x, m_b.z);
            }
            SIMA = m_b.s - H;
            writePoint(JSTART, 3, m_b.x, m_b.z, m_b.chi / kDegreeFactor, false);
            ILAST = JSTART;
            JLAST = J;
        } else {
            m_b = {XK(I - 1), ZK(I - 1), CHIK(I - 1), SIMK(I - 1)};
        }
        if (!interiorPoint(I, PointLine::K)) {
            return false;
        }
        recordRingPoint(I, m_n);
        if (DKL != 0 && IDK <= 0) {
            if (directionFromSingularPoint(m_n.x, m_n.z) > m_disk.ALP3) {
                IDK = I;
            }
        }
        stresses(m_n.x, m_n.z, m_n.s);
        writePoint(I, 3, m_n.x, m_n.z, CHIGK(I), true);
        ILAST = I;
        JLAST = J;
    }
    return true;
}

} // namespace calc
