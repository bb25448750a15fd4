#include "calc/clsBERECHNEN.h"

#include <cstdlib>

namespace calc {

// The inputs of a parameter study; failed reads are not tested, a missing value reads as 0.
void clsBERECHNEN::readStudyInputs() {
    switch (VAR) {
    case 0:
        m_store.readSingle("E2", "DEAL", DEV);
        m_store.readInteger("E2", "NAL", NV);
        m_store.readSingle("E2", "AL", V);
        break;
    case 1:
        m_store.readSingle("E2", "DEBE", DEV);
        m_store.readInteger("E2", "NBE", NV);
        m_store.readSingle("E2", "BE", V);
        break;
    case 2:
        m_store.readSingle("E2", "DEDE", DEV);
        m_store.readInteger("E2", "NDE", NV);
        m_store.readSingle("E2", "DE2R", V);
        break;
    default:
        break;
    }
    m_store.readSingle("E3", "DEPH", DEPH);
    m_store.readInteger("E3", "NPH", NPH);
    m_store.readDouble("E3", "PH", PH);
    m_PH0 = static_cast<float>(PH);
    m_V0 = V;
}

// A grid point the study computes: |PH| greater than |BE - 90| and than |DE2R|, or a fully rough wall, whose
// wall friction reaches phi in the usual sense (active DE2R = -PH, passive and footings DE2R = +PH).
bool clsBERECHNEN::gridPointComputable() const {
    if (!(std::abs(PH) > std::abs(BE - 90))) {
        return false;
    }
    if (std::abs(PH) > std::abs(DE2R)) {
        return true;
    }
    const bool usualSense = PTYP == 1 ? DE2R < 0 : DE2R > 0;
    return PH > 0 && usualSense && static_cast<float>(PH) == static_cast<float>(std::abs(DE2R));
}

// The grid of a study: friction angles (outer loop) and values of the varied angle (inner loop). Sets PH,
// V and the varied angle of every grid point the study computes (gridPointComputable) and calls `point`
// with its indices; stops when `point` returns false.
bool clsBERECHNEN::walkGrid(const std::function<bool(int i, int j)>& point) {
    // Counted loops: a floating-point counter may miss its last value. A step of 0 makes one pass.
    const int phiPasses = DEPH == 0.0F ? 1 : NPH + 1;
    const int varPasses = DEV == 0.0F ? 1 : NV + 1;
    for (int i = 0; i < phiPasses; ++i) {
        PH = static_cast<double>(m_PH0) + static_cast<double>(i) * static_cast<double>(DEPH);
        int j = 0;
        for (int n = 0; n < varPasses; ++n) {
            V = m_V0 + static_cast<float>(n) * DEV;
            switch (VAR) {
            case 0:
                AL = V;
                break;
            case 1:
                BE = V;
                DE1R = BE - 90;
                break;
            case 2:
                DE2R = V;
                break;
            default:
                break;
            }
            if (gridPointComputable()) {
                stopIfRequested();
                if (!point(i, j)) {
                    return false;
                }
                ++j;
            }
        }
    }
    return true;
}

// A parameter study: the coefficients over the grid, one A10 row per computed grid point. Every grid point
// starts from the inputs as read: the net solver changes only its own copy of them. The input check has made
// sure that the grid has a point to compute.
bool clsBERECHNEN::parameterStudy() {
    const bool walked = walkGrid(
        [&](int i, int j) { return NETZBERECHNUNG() && m_store.writeGridPoint(i, j, PH, V, KGA, KV, KAC); });
    if (walked) {
        reportLengthenedGridPoints();
    }
    return walked;
}

} // namespace calc
