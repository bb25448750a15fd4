#pragma once

#include "calc/CalcInputs.h"
#include "calc/CalcServices.h"

namespace calc {

// The input check of a calculation: refuses what the net cannot compute soundly, with the message
// "Berechnung nicht möglich: " naming the field as the input window labels it (in the run's language), its
// value and the reason; it changes no row. A single problem is held to the rule of one net (NetRule, its
// advice tried); a study as a whole only to the friction angles its grid reaches. True where the inputs
// pass. The run's stop ends it with CalculationStopped.
bool checkInputs(const CalcInputs& inputs, const CalcServices& services);

} // namespace calc
