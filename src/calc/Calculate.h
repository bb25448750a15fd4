#pragma once

#include "calc/CalcInputs.h"
#include "calc/CalcServices.h"
#include "calc/ResultSet.h"

#include <optional>

namespace calc {

// What a calculation gives back.
struct Calculation {
    // The rows of A2 to A10 when every step succeeded; none otherwise: the reason has been shown through the
    // services' dialogs (nothing is shown when the run stopped the calculation).
    std::optional<ResultSet> results;
    // A stress discontinuity replaced the central fan of the single problem's net.
    bool DK = false;
};

// Calculates a data set from its inputs as read (BERECHNUNG): the input check, then the single problem (the
// net and its evaluation, A2 to A9, SingleProblem.h) or the parameter study (A10, ParameterStudy.h). Messages
// and questions reach the user, and the progress bar its values (0, 5, then the single problem's), through
// `services`; its stop ends the calculation without a message and without results. A run-time failure shows
// the error box; a value the results cannot keep is shown as the table access's "Datenfehler".
Calculation calculate(const CalcInputs& inputs, const CalcServices& services);

} // namespace calc
