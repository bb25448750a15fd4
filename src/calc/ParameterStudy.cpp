#include "calc/ParameterStudy.h"

#include "calc/AngleRoutines.h"
#include "calc/CalculationStopped.h"
#include "calc/GridPointSolve.h"
#include "calc/GridPointWorker.h"
#include "calc/NetLengthening.h"
#include "calc/StudyWorkers.h"
#include "vb/VbConvert.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace calc {

namespace {

// The study's box names at most this many lengthened grid points; the coefficients' page lists them all.
constexpr std::size_t kNamedGridPoints = 10;

// The grid points as they are stored, in grid order, with what the study's closing boxes need of them.
class GridPointStore {
public:
    GridPointStore(const CalcInputs& inputs, const CalcServices& services, ComputedRows& study)
        : m_in(inputs), m_services(services), m_study(study) {}

    // The grid point's A10 row. False where the study ends.
    bool store(const GridPoint& point, const GridPointResult& result);
    // The end of the study: refused where no point was computed; the lengthened and unsettled points said.
    bool finish();

private:
    bool storeLengthened(const GridPoint& point, double usedDEL, int usedANI);
    void reportLengthened() const;
    void reportUnsettled() const;
    void sayInformation(const std::string& message) const {
        m_services.dialogs.messageBox(message, platform::MsgButtons::Ok, platform::MsgIcon::Information,
                                      kCalcTitle);
    }

    const CalcInputs& m_in;
    const CalcServices& m_services;
    ComputedRows& m_study;
    // The grid points computed so far, and the reason of the first it skipped.
    int m_computed = 0;
    std::optional<Refusal> m_firstSkipped;
    // The lengthened grid points with their friction angle, varied angle, Δl and points.
    struct Lengthened {
        double PH;
        float V;
        double DEL;
        int ANI;
    };
    std::vector<Lengthened> m_lengthened;
    // The grid points whose wall state had not settled, and the largest change left (radians).
    int m_unsettled = 0;
    double m_largestUnsettled = 0;
};

bool GridPointStore::store(const GridPoint& point, const GridPointResult& result) {
    if (result.failed) {
        return false;
    }
    ResultSet& results = m_study.results;
    m_study.DK = m_study.DK || result.DK;
    if (result.refusal) {
        if (!m_firstSkipped) {
            m_firstSkipped = result.refusal;
        }
        return results.writeSkippedGridPoint(point.i, point.j, point.PH, point.V, result.refusal->brief);
    }
    ++m_computed;
    if (result.unsettled > 0) {
        ++m_unsettled;
        m_largestUnsettled = std::max(m_largestUnsettled, result.unsettled);
    }
    return results.writeGridPoint(point.i, point.j, point.PH, point.V, result.KGA, result.KV, result.KAC) &&
           (!result.weightAloneAsked || results.writeGridPointWeightAlone(point.i, point.j, result.KGA0)) &&
           (!result.lengthenedDEL || storeLengthened(point, *result.lengthenedDEL, result.lengthenedANI));
}

bool GridPointStore::finish() {
    if (m_computed == 0) {
        return m_services.impossible(
            m_firstSkipped ? m_services.text(CalcText::StudyWithoutPointFirst, {m_firstSkipped->text})
                           : m_services.text(CalcText::StudyWithoutPoint));
    }
    reportLengthened();
    reportUnsettled();
    return true;
}

// A study keeps the Δl and the points of a lengthened net with the grid point and names its lengthened
// points once at its end.
bool GridPointStore::storeLengthened(const GridPoint& point, double usedDEL, int usedANI) {
    m_lengthened.push_back({point.PH, point.V, usedDEL, usedANI});
    return m_study.results.writeLengthenedSpacing(point.i, point.j, usedDEL, usedANI);
}

void GridPointStore::reportLengthened() const {
    if (m_lengthened.empty()) {
        return;
    }
    const std::string hb = walkedLengthName(m_services, m_in.PTYP);
    const double given = m_in.DEL.size() > 1 ? m_in.DEL[1] : 0.0;
    std::string message = m_services.text(
        m_lengthened.size() == 1 ? CalcText::LengthenedGridPoint : CalcText::LengthenedGridPoints,
        {std::to_string(m_lengthened.size()), hb, spacingText(m_services, given)});
    static const char* const kVaried[3] = {"α", "β", "δ2"};
    const std::string varied = m_in.VAR >= 0 && m_in.VAR <= 2 ? kVaried[m_in.VAR] : "";
    const char sign = m_services.decimalSign.empty() ? ',' : m_services.decimalSign.front();
    for (std::size_t k = 0; k < m_lengthened.size() && k < kNamedGridPoints; ++k) {
        const Lengthened& point = m_lengthened[k];
        const std::string where = "φ = " + m_services.numberText(point.PH) + "° / " + varied + " = " +
                                  vb::CStr(point.V, sign) + "°";
        const bool morePoints = m_in.ANI.size() > 1 && point.ANI != m_in.ANI[1];
        message += "\n" + (morePoints ? m_services.text(CalcText::LengthenedGridPointLineByPoints,
                                                        {where, std::to_string(point.ANI),
                                                         spacingText(m_services, point.DEL)})
                                      : m_services.text(CalcText::LengthenedGridPointLine,
                                                        {where, spacingText(m_services, point.DEL)}));
    }
    if (m_lengthened.size() > kNamedGridPoints) {
        message += "\n" + m_services.text(CalcText::LengthenedGridPointsMore,
                                          {std::to_string(m_lengthened.size() - kNamedGridPoints)});
    }
    sayInformation(message);
}

// The wall state of a grid point's net is iterated at most NN2 times; the points where it had not settled by
// then are counted and said once, with the largest change left.
void GridPointStore::reportUnsettled() const {
    if (m_unsettled == 0) {
        return;
    }
    const std::string steps = std::to_string(m_in.NN2 == 0 ? 5 : m_in.NN2);
    sayInformation(
        m_services.text(m_unsettled == 1 ? CalcText::NotSettledGridPoint : CalcText::NotSettledGridPoints,
                        {std::to_string(m_unsettled), m_services.field("E4", "NN2"), steps,
                         m_services.numberText(vb::Round(m_largestUnsettled / kDegreeFactor, 4))}));
}

} // namespace

ComputedRows solveParameterStudy(const CalcInputs& inputs, const CalcServices& services) {
    ComputedRows study;
    GridPointStore store(inputs, services, study);
    const StudyGrid grid = studyGridOf(inputs);
    std::unique_ptr<StudyWorkers> workers;
    if (const unsigned threads = StudyWorkers::workerCount(services.studyThreads, grid.size()); threads > 1) {
        workers = std::make_unique<StudyWorkers>(grid, threads, [&](const std::atomic<bool>& stop) {
            return std::make_unique<GridPointWorker>(inputs, services, stop);
        });
    }
    // The change-of-direction check of this thread's nets: a question answered OK is not asked again.
    DirectionCheck check;
    for (std::size_t k = 0; k < grid.size(); ++k) {
        const GridPoint point = grid.point(k);
        stopIfRequested(services);
        std::optional<GridPointResult> result;
        if (workers) {
            result = workers->take(k, [&] { stopIfRequested(services); });
        }
        if (!result) {
            result = solveGridPoint(inputs, point, services, check);
            if (workers && check.IENDE == 1) {
                workers->acceptDirectionChanges();
            }
        }
        if (!store.store(point, *result)) {
            return study;
        }
    }
    workers.reset();
    study.succeeded = store.finish();
    return study;
}

} // namespace calc
