#include "calc/OtherFootingEdge.h"

#include "calc/UnseenDialogs.h"
#include "calc/clsBERECHNEN.h"
#include "platform/ProgressSink.h"

namespace calc {

bool OtherFootingEdge::applies(const NetInputs& in) {
    const bool ownMirror = in.AL == -90 && in.DE1R == 0 && in.GAX == 0;
    return in.BVERF == 0 && in.PTYP == 3 && in.BE == 90 && !ownMirror;
}

CalcInputs OtherFootingEdge::mirrored(const CalcInputs& footing) {
    CalcInputs other = footing;
    other.AL = -180 - footing.AL;
    other.DE2R = -footing.DE2R;
    other.AD = -footing.AD;
    other.DE1R = -footing.DE1R;
    other.GAX = -footing.GAX;
    return other;
}

std::optional<double> forceAsItStands(const CalcInputs& inputs, const CalcServices& services) {
    // The net as a single problem's, every change of direction accepted; its rows stay in the trial.
    CalcInputs single = inputs;
    single.BVERF = 0;
    clsBERECHNEN trial(services, single);
    trial.directionCheck.IENDE = 1;
    if (trial.netRefusal() || !trial.NETZBERECHNUNG() || trial.foldRefusal() || trial.m_results.failed()) {
        return std::nullopt;
    }
    return trial.m_results.summary().E;
}

std::optional<double> OtherFootingEdge::force(const CalcInputs& footing, const CalcServices& services) {
    UnseenDialogs unseen;
    platform::NullProgressSink noProgress;
    const CalcServices quiet{unseen, noProgress, services.decimalSign, services.SPRACHE};
    return forceAsItStands(mirrored(footing), quiet);
}

bool OtherFootingEdge::store(const CalcInputs& footing, const CalcServices& services, ResultSet& results) {
    if (services.progress.stopRequested()) {
        return false;
    }
    const std::optional<double> E = force(footing, services);
    if (E ? !results.accepts("A5", "EANDERE", *E) : results.failed()) {
        return false;
    }
    results.summary().EANDERE = E;
    results.summary().hasEANDERE = true;
    return true;
}

} // namespace calc
