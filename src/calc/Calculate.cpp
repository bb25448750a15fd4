#include "calc/Calculate.h"

#include "calc/clsBERECHNEN.h"

namespace calc {

Calculation calculate(const CalcInputs& inputs, const CalcServices& services) {
    clsBERECHNEN calculation(services, inputs);
    Calculation result;
    if (calculation.BERECHNUNG()) {
        result.results.emplace(calculation.takeResults());
    }
    result.DK = calculation.DK;
    return result;
}

} // namespace calc
