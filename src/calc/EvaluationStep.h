#pragma once

#include "calc/CalcServices.h"
#include "calc/CalcStore.h"

#include <functional>

namespace calc {

// Runs one evaluation step after the net as a step of the store (CalcStore::inStep). A run-time failure of
// the step shows the error box "Auswerten" and fails the step; the store keeps the rows written before a
// failure all the same. True when the step succeeded and its rows were kept.
bool runEvaluationStep(const CalcServices& services, CalcStore& store, const std::function<bool()>& step);

} // namespace calc
