#include "calc/WeightOnlyFooting.h"

#include "calc/GridPointWorker.h"

#include <cmath>

namespace calc {

bool WeightOnlyFooting::applies(const NetInputs& in) {
    return in.BVERF == 0 && differs(in);
}

bool WeightOnlyFooting::differs(const NetInputs& in) {
    const bool loaded = std::abs(in.A1R) >= 0.00001 || std::abs(in.B1R) >= 0.00001 || in.C >= 0.00001;
    return in.PTYP == 3 && in.GAZ > 0.00001 && in.PH > 0 && loaded;
}

std::optional<double> WeightOnlyFooting::coefficient(const CalcInputs& footing,
                                                     const CalcServices& services) {
    // The net is solved as a study's worker solves a grid point: it keeps no row (BVERF 1), its varied angle
    // left alone (VAR none), and a box it would show sets it aside. The run's stop ends it as it ends the
    // footing's own net (CalculationStopped).
    CalcInputs weightAlone = footing;
    weightAlone.BVERF = 1;
    weightAlone.VAR = -1;
    weightAlone.A1R = 0;
    weightAlone.B1R = 0;
    weightAlone.C = 0;
    weightAlone.AD = 0;
    GridPointWorker worker(weightAlone, services);
    const std::optional<GridPointResult> result = worker.solve({0, 0, footing.PH, footing.V}, true);
    if (!result || result->refusal || !result->KGA) {
        return std::nullopt;
    }
    return static_cast<double>(*result->KGA);
}

bool WeightOnlyFooting::store(const CalcInputs& footing, const CalcServices& services, ResultSet& results) {
    if (services.progress.stopRequested()) {
        return false;
    }
    const std::optional<double> KGA0 = coefficient(footing, services);
    if (KGA0 ? !results.accepts("A5", "KGA0", *KGA0) : results.failed()) {
        return false;
    }
    results.summary().KGA0 = KGA0;
    results.summary().hasKGA0 = true;
    return true;
}

} // namespace calc
