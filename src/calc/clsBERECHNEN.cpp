#include "calc/clsBERECHNEN.h"

#include "calc/CalculationStopped.h"
#include "calc/EvaluationLines.h"
#include "calc/LineForces.h"
#include "calc/NetLengthening.h"
#include "calc/NetLines.h"
#include "calc/NetSolver.h"
#include "calc/OtherFootingEdge.h"
#include "calc/RuntimeFault.h"
#include "calc/SubBodies.h"
#include "calc/WeightOnlyFooting.h"
#include "platform/ErrorBox.h"
#include "vb/VbMath.h"

#include <string>

namespace calc {

namespace {

constexpr const char* kRunTitle = "Auswerten/Neuberchnen";

} // namespace

clsBERECHNEN::clsBERECHNEN(const CalcServices& services, const CalcInputs& inputs)
    : CalcInputs(inputs), m_services(services) {}

void clsBERECHNEN::setProgress(float value) {
    m_progress = value;
    m_services.progress.setValue(value);
    stopIfRequested();
}

void clsBERECHNEN::stopIfRequested() const {
    if (m_services.progress.stopRequested()) {
        throw CalculationStopped{};
    }
}

bool clsBERECHNEN::BERECHNUNG() {
    bool result = false;
    m_results.clear();
    try {
        setProgress(0.0F);
        setProgress(5.0F);
        if (checkInputs()) {
            if (BVERF == 0) {
                result = singleProblem();
            } else if (BVERF == 1 || BVERF == 2) {
                result = parameterStudy();
            }
        }
    } catch (const RuntimeFault& fault) {
        platform::errorBox(m_services.dialogs, fault.error, kRunTitle);
    } catch (const CalculationStopped&) {
        // The run ends: nobody is there to read a message.
        result = false;
    }
    // Only a calculation that succeeded in every step gives back results. A failure, an error box or a
    // Cancel gives back none, and so does a value that could not be kept.
    if (!result || m_results.failed()) {
        m_results.clear();
        return false;
    }
    return true;
}

bool clsBERECHNEN::singleProblem() {
    // The single problem is held to the same rule as a study's grid point: a net the method cannot carry is
    // refused with its reason.
    bool result = NETZBERECHNUNG();
    const std::optional<Refusal> refused = result ? foldRefusal() : netRefused;
    if (refused) {
        result = impossible(*refused);
    }
    // A footing under a load or in cohesive soil: the N gamma of its weight alone beside its own.
    if (result && WeightOnlyFooting::applies(*this)) {
        result = WeightOnlyFooting::store(*this, m_services, m_results);
    }
    // A footing whose other edge differs from the net's: that edge's force, to tell which governs.
    if (result && OtherFootingEdge::applies(*this)) {
        result = OtherFootingEdge::store(*this, m_services, m_results);
    }
    setProgress(70.0F);
    if (result) {
        result = NETZLINIEN();
    }
    setProgress(75.0F);
    if (result) {
        result = AUSWERTELINIEN();
    }
    setProgress(85.0F);
    if (result) {
        result = LINIENKRAEFTE();
    }
    if (!DK) {
        setProgress(95.0F);
        if (result) {
            result = TEILKOERPER();
        }
    }
    return result;
}

bool clsBERECHNEN::NETZBERECHNUNG() {
    // A net that falls short of HB is lengthened and solved again, its rows written afresh.
    NetInputs inputs = *this;
    NetLengthening lengthening(inputs);
    for (;;) {
        NetSolver solver(m_services, m_results, inputs, directionCheck, m_progress);
        solver.reportShortNet(lengthening.mayLengthen());
        const bool solved = solver.NETZBERECHNUNG();
        if (!solved && solver.shortOfHB()) {
            // Lengthened, or given back as entered when lengthening cannot reach HB: then the net asks.
            lengthening.lengthen(*solver.shortOfHB(), inputs);
            if (BVERF == 0) {
                m_results.clear();
            }
            continue;
        }
        const NetResults& results = solver.results();
        // A discontinuity stays recorded for the rest of the calculation.
        DK = DK || results.DK;
        netDK = results.DK;
        KGA = results.KGA;
        KV = results.KV;
        KAC = results.KAC;
        netRefused = results.refusal;
        netOverlapped = results.overlapped;
        if (!solved && !netRefused && directionCheck.brokeDown) {
            // The point is named only where a jump of the direction showed the breakdown.
            netRefused =
                breakdownRefusal(directionCheck.largest > kFoldedNetDegrees ? directionCheck.largestAt : 0);
        }
        if (solved && lengthening.lengthened()) {
            noteLengthening(lengthening);
        }
        if (solved) {
            noteUnsettled();
        }
        return solved;
    }
}

// The evaluation steps after the net; they read the net back from the results.
bool clsBERECHNEN::NETZLINIEN() {
    return calc::NETZLINIEN(m_services, m_results, KZMAX, DK);
}

bool clsBERECHNEN::AUSWERTELINIEN() {
    return calc::AUSWERTELINIEN(m_services, m_results, KZMAX, DK);
}

bool clsBERECHNEN::LINIENKRAEFTE() {
    return calc::LINIENKRAEFTE(m_services, m_results, DK);
}

bool clsBERECHNEN::TEILKOERPER() {
    return calc::TEILKOERPER(m_services, m_results, GAX, GAZ);
}

bool clsBERECHNEN::FLAECHE(const std::vector<float>& X, const std::vector<float>& Y, float& F, std::int32_t N,
                           float& XS, float& YS) {
    return calc::FLAECHE(X, Y, F, N, XS, YS);
}

} // namespace calc
