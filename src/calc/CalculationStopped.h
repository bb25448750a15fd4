#pragma once

#include "calc/CalcServices.h"

namespace calc {

// Thrown where a calculation polls the run's stop request (platform::ProgressSink::stopRequested) and finds
// it set. Only the calculation's edge (calculate) catches it: the calculation ends as a failure, without a
// message, and gives back no results.
struct CalculationStopped {};

// Throws CalculationStopped where the run asks the calculation to stop.
inline void stopIfRequested(const CalcServices& services) {
    if (services.progress.stopRequested()) {
        throw CalculationStopped{};
    }
}

// Moves the progress bar to `value`, then stops where the run asks for it.
inline void setProgress(const CalcServices& services, float value) {
    services.progress.setValue(value);
    stopIfRequested(services);
}

} // namespace calc
