#pragma once

#include <string>

namespace calc {

// An input the method of characteristics cannot carry, in the engineer's words and in the run's language:
// what a user reads after "Berechnung nicht möglich: " for a single problem, naming the fields as the input
// window labels them, their values and what to enter instead; and the reason alone, without the values, for
// a grid point that a parameter study skips and lists beside its coefficients.
struct Refusal {
    std::string text;
    std::string brief;
};

// The German or English text by the run's language (SPRACHE 1 English, any other value German).
inline const std::string& inLanguage(int SPRACHE, const std::string& german, const std::string& english) {
    return SPRACHE == 1 ? english : german;
}

} // namespace calc
