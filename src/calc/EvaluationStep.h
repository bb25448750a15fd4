#pragma once

#include "calc/CalcServices.h"
#include "calc/EvaluationTables.h"

#include <functional>

namespace calc {

// Runs one evaluation step after the net inside its own (nested) transaction on the tables' database. A
// run-time failure of the step shows the error box "Auswerten" and fails the step; the transaction is
// committed either way, so the rows written before a failure are kept. True when the step succeeded and its
// rows were committed.
bool runEvaluationStep(const CalcServices& services, EvaluationTables& tables,
                       const std::function<bool()>& step);

} // namespace calc
