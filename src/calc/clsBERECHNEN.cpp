#include "calc/clsBERECHNEN.h"

#include "calc/CalculationStopped.h"
#include "calc/EvaluationLines.h"
#include "calc/LineForces.h"
#include "calc/NetLengthening.h"
#include "calc/NetLines.h"
#include "calc/NetSolver.h"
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

clsBERECHNEN::clsBERECHNEN(const CalcServices& services, CalcStore& store)
    : m_services(services), m_store(store) {}

clsBERECHNEN::clsBERECHNEN(const clsBERECHNEN& inputs, const CalcServices& services, CalcStore& store)
    : NetInputs(inputs), VAR(inputs.VAR), KZMIN(inputs.KZMIN), DEV(inputs.DEV), V(inputs.V),
      DEPH(inputs.DEPH), NV(inputs.NV), NPH(inputs.NPH), directionCheck(inputs.directionCheck),
      m_services(services), m_store(store), m_progress(inputs.m_progress), m_PH0(inputs.m_PH0),
      m_V0(inputs.m_V0) {}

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
    if (!m_store.begin()) {
        return false;
    }
    try {
        if (readInputs() && checkInputs()) {
            // Results of an earlier calculation of this data set would mix with the new net.
            if (m_store.deleteResults()) {
                if (BVERF == 0) {
                    result = singleProblem();
                } else if (BVERF == 1 || BVERF == 2) {
                    result = parameterStudy();
                }
            }
        }
    } catch (const RuntimeFault& fault) {
        platform::errorBox(m_services.dialogs, fault.error, kRunTitle);
    } catch (const CalculationStopped&) {
        // The run ends: nobody is there to read a message.
        result = false;
    }
    // Only a calculation that succeeded in every step keeps what it wrote. A failure, an error box or a
    // Cancel leaves every result row of the data set exactly as it was before the calculation, and a row
    // that could not be written, or did not reach the tables, leaves no result.
    if (!result || m_store.failed()) {
        m_store.rollback();
        return false;
    }
    return m_store.commit();
}

bool clsBERECHNEN::readInputs() {
    int kzMin = 0, kzMax = 0, count = 0;
    if (!m_store.indexKZ(kzMin, kzMax, count)) {
        return false;
    }
    KZMIN = kzMin + 1;
    KZMAX = kzMax + 1;
    ANZKZ = count;
    const auto size = static_cast<std::size_t>(KZMAX > 0 ? KZMAX + 1 : 1);
    ANI.assign(size, 0);
    DEL.assign(size, 0.0);
    I9.assign(size, 0);
    I7.assign(size, 0);
    setProgress(0.0F);

    auto& s = m_store;
    const bool ok =
        s.readInteger("E2", "BVERF", BVERF) && s.readInteger("E2", "PTYP", PTYP) &&
        s.readInteger("E2", "VAR", VAR) && s.readDouble("E2", "AL", AL) && s.readDouble("E2", "BE", BE) &&
        s.readDouble("E2", "A1R", A1R) && s.readDouble("E2", "B1R", B1R) &&
        s.readDouble("E2", "DE1R", DE1R) && s.readDouble("E2", "AD", AD) &&
        s.readDouble("E2", "DE2R", DE2R) && s.readDouble("E2", "HB", HB) && s.readDouble("E3", "PH", PH) &&
        s.readDouble("E3", "C", C) && s.readDouble("E3", "GAZ", GAZ) && s.readDouble("E3", "GAX", GAX) &&
        s.readInteger("E4", "NN1", NN1) && s.readInteger("E4", "NN2", NN2) &&
        s.readInteger("E4", "NFZ", NFZ) && s.readInteger("E4", "DP", DP) && s.readDouble("E4", "WUE", WUE) &&
        s.readDouble("E4", "ZUCH", ZUCH);
    if (!ok) {
        return false;
    }
    for (int k = KZMIN; k <= KZMAX; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!(s.readInteger("E5", "ANI", ANI[i], k - 1) && s.readDouble("E5", "DEL", DEL[i], k - 1) &&
              s.readInteger("E5", "I9", I9[i], k - 1) && s.readInteger("E5", "I7", I7[i], k - 1))) {
            return false;
        }
    }
    setProgress(5.0F);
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
        result = WeightOnlyFooting::store(*this, m_services, m_store);
    }
    setProgress(70.0F);
    // The evaluation points are written and read by three steps: the store may hold them until the last has
    // run.
    m_store.startEvaluation();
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
    // The evaluation points go to their table; a failed step rolls them back with the rest.
    const bool stored = m_store.finishEvaluation();
    return result && stored;
}

bool clsBERECHNEN::NETZBERECHNUNG() {
    // A net that falls short of HB is lengthened and solved again, its rows written afresh.
    NetInputs inputs = *this;
    NetLengthening lengthening(inputs);
    for (;;) {
        NetSolver solver(m_services, m_store, inputs, directionCheck, m_progress);
        solver.reportShortNet(lengthening.mayLengthen());
        const bool solved = solver.NETZBERECHNUNG();
        if (!solved && solver.shortOfHB()) {
            // Lengthened, or given back as entered when lengthening cannot reach HB: then the net asks.
            lengthening.lengthen(*solver.shortOfHB(), inputs);
            if (BVERF == 0 && !m_store.deleteResults()) {
                return false;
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
                breakdownRefusal(directionCheck.MAXDECH > kFoldedNetDegrees ? directionCheck.YMAX : 0);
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

// The evaluation steps after the net; they read the net back from the store.
bool clsBERECHNEN::NETZLINIEN() {
    return calc::NETZLINIEN(m_services, m_store, KZMAX, DK);
}

bool clsBERECHNEN::AUSWERTELINIEN() {
    return calc::AUSWERTELINIEN(m_services, m_store, KZMAX, DK);
}

bool clsBERECHNEN::LINIENKRAEFTE() {
    return calc::LINIENKRAEFTE(m_services, m_store, DK);
}

bool clsBERECHNEN::TEILKOERPER() {
    return calc::TEILKOERPER(m_services, m_store, GAX, GAZ);
}

bool clsBERECHNEN::FLAECHE(const std::vector<float>& X, const std::vector<float>& Y, float& F, std::int32_t N,
                           float& XS, float& YS) {
    return calc::FLAECHE(X, Y, F, N, XS, YS);
}

} // namespace calc
