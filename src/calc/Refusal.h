#pragma once

#include <string>

namespace calc {

// An input the method of characteristics cannot carry, in the engineer's words and in the run's language
// (CalcTexts): what a user reads after "Berechnung nicht möglich: " for a single problem, naming the fields
// as the input window labels them, their values and what to enter instead; and the reason alone, without the
// values, for a grid point that a parameter study skips and lists beside its coefficients.
struct Refusal {
    std::string text;
    std::string brief;
};

} // namespace calc
