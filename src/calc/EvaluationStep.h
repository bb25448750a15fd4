#pragma once

#include "calc/CalcServices.h"
#include "calc/ResultSet.h"

#include <functional>

namespace calc {

// Runs one evaluation step after the net. A run-time failure of the step shows the error box "Auswerten" and
// fails the step; the results keep the rows written before a failure all the same. True when the step
// succeeded.
bool runEvaluationStep(const CalcServices& services, const std::function<bool()>& step);

} // namespace calc
