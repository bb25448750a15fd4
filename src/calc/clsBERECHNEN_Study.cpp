#include "calc/LoadAngles.h"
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

// The grid of a study: friction angles (outer loop) and values of the varied angle (inner loop). A study over
// beta loads the ground with a vertical surcharge at every grid point.
bool clsBERECHNEN::walkGrid(const std::function<bool(int i, int j)>& point) {
    // Counted loops: a floating-point counter may miss its last value. A step of 0 makes one pass.
    const int phiPasses = DEPH == 0.0F ? 1 : NPH + 1;
    const int varPasses = DEV == 0.0F ? 1 : NV + 1;
    for (int i = 0; i < phiPasses; ++i) {
        PH = static_cast<double>(m_PH0) + static_cast<double>(i) * static_cast<double>(DEPH);
        for (int j = 0; j < varPasses; ++j) {
            V = m_V0 + static_cast<float>(j) * DEV;
            switch (VAR) {
            case 0:
                AL = V;
                break;
            case 1:
                BE = V;
                DE1R = verticalSurchargeDE1R(BE);
                break;
            case 2:
                DE2R = V;
                break;
            default:
                break;
            }
            stopIfRequested();
            if (!point(i, j)) {
                return false;
            }
        }
    }
    return true;
}

// A parameter study: the coefficients over the grid, one A10 row per grid point, keyed by the indices of its
// friction angle and of its varied angle. Every grid point starts from the inputs as read: the net solver
// changes only its own copy of them. A grid point the method cannot compute is held to the same rule as a
// single problem; it keeps its row, without coefficients and with the reason, and the study goes on. A study
// without any point computed is refused with the first point's reason.
bool clsBERECHNEN::parameterStudy() {
    int computed = 0;
    std::optional<Refusal> first;
    const bool walked = walkGrid([&](int i, int j) {
        m_gridDEL.reset();
        std::optional<Refusal> refused = netRefusal();
        if (!refused) {
            if (NETZBERECHNUNG()) {
                refused = foldRefusal();
            } else if (netRefused) {
                refused = netRefused;
            } else {
                return false;
            }
        }
        if (refused) {
            if (!first) {
                first = refused;
            }
            return m_store.writeSkippedGridPoint(i, j, PH, V, refused->brief);
        }
        ++computed;
        return m_store.writeGridPoint(i, j, PH, V, KGA, KV, KAC) && storeLengthenedGridPoint(i, j);
    });
    if (walked && computed == 0) {
        return impossible(first ? text(CalcText::StudyWithoutPointFirst, {first->text})
                                : text(CalcText::StudyWithoutPoint));
    }
    if (walked) {
        reportLengthenedGridPoints();
        reportUnsettledGridPoints();
    }
    return walked;
}

} // namespace calc
