#pragma once

namespace calc {

// Thrown where a calculation polls the run's stop request (platform::ProgressSink::stopRequested) and finds
// it set. Only BERECHNUNG catches it: the calculation ends as a failure, without a message, and rolls back.
struct CalculationStopped {};

} // namespace calc
