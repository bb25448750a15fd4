#include "calc/GridPointWorker.h"
#include "calc/LoadAngles.h"
#include "calc/StudyWorkers.h"
#include "calc/WeightOnlyFooting.h"
#include "calc/clsBERECHNEN.h"

#include <algorithm>
#include <memory>

namespace calc {

StudyGrid clsBERECHNEN::studyGrid() const {
    return StudyGrid(static_cast<float>(PH), DEPH, NPH, V, DEV, NV);
}

CalcInputs gridPointInputs(const CalcInputs& inputs, const GridPoint& point) {
    CalcInputs at = inputs;
    at.PH = point.PH;
    at.V = point.V;
    switch (at.VAR) {
    case 0:
        at.AL = at.V;
        break;
    case 1:
        at.BE = at.V;
        at.DE1R = verticalSurchargeDE1R(at.BE);
        break;
    case 2:
        at.DE2R = at.V;
        break;
    default:
        break;
    }
    return at;
}

// A footing's grid point under a surcharge or in cohesive soil also keeps the N gamma of its weight alone,
// from a net of its own that shows no box, as a single problem's page does: a study's N gamma is that of the
// field with the load, which the tables do not give.
GridPointResult solveGridPoint(const CalcInputs& inputs, const GridPoint& point, const CalcServices& services,
                               DirectionCheck& check) {
    const CalcInputs at = gridPointInputs(inputs, point);
    clsBERECHNEN net(services, at);
    net.directionCheck = check;
    GridPointResult result = net.solveNet();
    check = net.directionCheck;
    if (!result.failed && !result.refusal && result.KGA && WeightOnlyFooting::differs(at) &&
        !services.progress.stopRequested()) {
        result.weightAloneAsked = true;
        if (const std::optional<double> KGA0 = WeightOnlyFooting::coefficient(at, services)) {
            result.KGA0 = static_cast<float>(*KGA0);
        }
    }
    return result;
}

// A grid point the method cannot compute is held to the same rule as a single problem: it keeps its row,
// without coefficients and with the reason, and the study goes on. The net solver changes only its own copy
// of the inputs.
GridPointResult clsBERECHNEN::solveNet() {
    GridPointResult result;
    result.refusal = netRefusal();
    if (result.refusal) {
        return result;
    }
    if (NETZBERECHNUNG()) {
        result.refusal = foldRefusal();
    } else if (netRefused) {
        result.refusal = netRefused;
    } else {
        result.failed = true;
    }
    result.KGA = KGA;
    result.KV = KV;
    result.KAC = KAC;
    result.DK = netDK;
    result.overlapped = netOverlapped;
    result.lengthenedDEL = m_gridDEL;
    result.lengthenedANI = m_gridANI;
    result.unsettled = m_gridUnsettled;
    return result;
}

// A parameter study: the coefficients over the grid, one A10 row per grid point, keyed by the indices of its
// friction angle and of its varied angle, written in grid order. The grid points are independent: each is
// solved from its own inputs (solveGridPoint), on as many threads as the study has (one: this thread alone).
// A point that would show a box (a question, a message) is solved again on this thread with the real dialogs
// when its turn comes in grid order, so that every question is asked in the same order, with the answers
// before it, as on one thread. A study without any point computed is refused with the first point's reason.
bool clsBERECHNEN::parameterStudy() {
    const StudyGrid grid = studyGrid();
    std::unique_ptr<StudyWorkers> workers;
    if (const unsigned threads = StudyWorkers::workerCount(m_services.studyThreads, grid.size());
        threads > 1) {
        workers = std::make_unique<StudyWorkers>(grid, threads, [this](const std::atomic<bool>& stop) {
            return std::make_unique<GridPointWorker>(*this, m_services, stop);
        });
    }
    m_computedGridPoints = 0;
    m_firstSkipped.reset();
    m_unsettledPoints = 0;
    m_largestUnsettled = 0;
    for (std::size_t k = 0; k < grid.size(); ++k) {
        const GridPoint point = grid.point(k);
        stopIfRequested();
        std::optional<GridPointResult> result;
        if (workers) {
            result = workers->take(k, [this] { stopIfRequested(); });
        }
        if (!result) {
            result = solveGridPoint(*this, point, m_services, directionCheck);
            if (workers && directionCheck.IENDE == 1) {
                workers->acceptDirectionChanges();
            }
        }
        if (!storeGridPoint(point, *result)) {
            return false;
        }
    }
    workers.reset();
    if (m_computedGridPoints == 0) {
        return impossible(m_firstSkipped ? text(CalcText::StudyWithoutPointFirst, {m_firstSkipped->text})
                                         : text(CalcText::StudyWithoutPoint));
    }
    reportLengthenedGridPoints();
    reportUnsettledGridPoints();
    return true;
}

bool clsBERECHNEN::storeGridPoint(const GridPoint& point, const GridPointResult& result) {
    if (result.failed) {
        return false;
    }
    DK = DK || result.DK;
    if (result.refusal) {
        if (!m_firstSkipped) {
            m_firstSkipped = result.refusal;
        }
        return m_results.writeSkippedGridPoint(point.i, point.j, point.PH, point.V, result.refusal->brief);
    }
    ++m_computedGridPoints;
    if (result.unsettled > 0) {
        ++m_unsettledPoints;
        m_largestUnsettled = std::max(m_largestUnsettled, result.unsettled);
    }
    return m_results.writeGridPoint(point.i, point.j, point.PH, point.V, result.KGA, result.KV, result.KAC) &&
           (!result.weightAloneAsked || m_results.writeGridPointWeightAlone(point.i, point.j, result.KGA0)) &&
           (!result.lengthenedDEL ||
            storeLengthenedGridPoint(point, *result.lengthenedDEL, result.lengthenedANI));
}

} // namespace calc
