#include "calc/WeightOnlyFooting.h"

#include "calc/NetRule.h"
#include "calc/QuietServices.h"

#include <cmath>

namespace calc {

bool WeightOnlyFooting::applies(const CalcInputs& in) {
    return in.BVERF == 0 && differs(in);
}

bool WeightOnlyFooting::differs(const NetInputs& in) {
    const bool loaded = std::abs(in.A1R) >= 0.00001 || std::abs(in.B1R) >= 0.00001 || in.C >= 0.00001;
    return in.PTYP == 3 && in.GAZ > 0.00001 && in.PH > 0 && loaded;
}

std::optional<double> WeightOnlyFooting::coefficient(const CalcInputs& footing,
                                                     const CalcServices& services) {
    // The net is held to the rule as a grid point of a study is and keeps no row; a box it would show gives
    // no coefficient. The run's stop ends it as it ends the footing's own net (CalculationStopped).
    CalcInputs weightAlone = footing;
    weightAlone.A1R = 0;
    weightAlone.B1R = 0;
    weightAlone.C = 0;
    weightAlone.AD = 0;
    const QuietServices quiet(services);
    DirectionCheck check;
    check.IENDE = 1;
    const GridPointResult result = ruledNet(weightAlone, quiet.services(), check);
    if (quiet.wantedBox() || result.failed || result.refusal || !result.KGA) {
        return std::nullopt;
    }
    return static_cast<double>(*result.KGA);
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
