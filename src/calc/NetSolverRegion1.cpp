#include "calc/NetSolver.h"

namespace calc {

// Region 1: row after row below boundary 1, each new point from points I - 1 and I of the row before and
// stored at I - 1, so each row is one point shorter. The first points of the rows form the K line (the slip
// line through the singular point where the fan starts); the last point of every I9-th row joins the E line.
// In a later substructure the first rows start from the previous substructure's E line (the V line).
bool NetSolver::region1() {
    IEND = ANI(NST) + 1;
    const int ani = ANI(NST);
    while (IEND > 2) {
        rowStart();
        --IEND;
        IBEG = IANF + 1;
        for (I = IBEG; I <= IEND; ++I) {
            IM1 = I - 1;
            m_a = {X(I), Z(I), CHI(I), SIM(I)};
            if (IEND > ani - JSTART && NST > 1 && I == IBEG) {
                ++IV;
                m_b = {XV(IV), ZV(IV), CHIV(IV), SIMV(IV)};
                if (IEND == ani - JSTART + 1) {
                    XK(JSTART) = XV(JSTART);
                    ZK(JSTART) = ZV(JSTART);
                    CHIK(JSTART) = CHIV(JSTART);
                    SIMK(JSTART) = SIMV(JSTART);
                    CHIGK(JSTART) = CHIV(JSTART) / kDegreeFactor;
                }
                if (IEND > ani - JSTART + 1) {
                    // The next V point is a point of this row as well.
                    IKEY = IV + 1;
                    const double x = XV(IKEY);
                    const double z = ZV(IKEY);
                    const double chi = CHIV(IKEY);
                    const double s = SIMV(IKEY);
                    ++J;
                    stresses(x, z, s);
                    IKEY = IM1 - 1;
                    JNR(JSTART) = J;
                    writePoint(IKEY, 1, x, z, chi / kDegreeFactor, true);
                    ILAST = IKEY;
                    JLAST = J;
                }
            } else {
                m_b = {X(IM1), Z(IM1), CHI(IM1), SIM(IM1)};
            }
            if (!interiorPoint(IM1, PointLine::Region1)) {
                return false;
            }
            writeInteriorPoint(IM1, 1);
            if (I == 2) {
                IK = ani - IEND + 2;
                XK(IK) = m_n.x;
                ZK(IK) = m_n.z;
                JNR(IK) = J;
                CHIK(IK) = m_n.chi;
                SIMK(IK) = m_n.s;
                CHIGK(IK) = m_n.chi / kDegreeFactor;
            }
        }
        ++NI9;
        if (NI9 == I9(NST)) {
            NI9 = 0;
            appendToELine();
        }
        // Every row of a later substructure took one more point of the V line, so the next row starts one
        // index earlier, until the rows start at index 1.
        if (NST > 1 && IANF > 1) {
            --IANF;
        }
    }
    IM1 = 0;
    IANF = NST == 1 ? 1 : JSTART;
    return true;
}

// The K line as the coupling points of region 1 to the fan (A4, BEREICH 1).
void NetSolver::couplingRegion1() {
    const auto& c = m_in;
    for (int i = IANF; i <= ANI(NST); ++i) {
        if (c.PH < 0.00001) {
            H = NEGSKALAR(c.GAX, c.GAZ, XK(i), ZK(i));
        }
        const double sima = SIMK(i) - H;
        ++NA4;
        if (m_keepsRows) {
            m_store.writeCoupling(JNR(i), NA4, NST, 1, XK(i), ZK(i), CHIGK(i), sima);
        }
    }
}

} // namespace calc
