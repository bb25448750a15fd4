#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace inputcore {

// The friction-angle series of a coefficient run: PH + i * DEPH for i = 0 to NPH.
struct FrictionSeries {
    float PH = 0;
    float DEPH = 0;
    std::int16_t NPH = 0;
};

// The edited series fitted to a reference and the messages the fitting gives, in order.
struct ReferenceFit {
    FrictionSeries series;
    std::vector<std::string> messages;
};

// Fits the edited series to the reference's grid of friction angles, so that the influence coefficients
// relate the two runs at equal angles. A value the edited boxes do not hold (no number) is the reference's.
// The start must be one of the reference's angles, the step a whole multiple (0 to NPH0) of its step, and
// the end must not pass the reference's end; each check that fails puts the reference's value in place
// (the range check cuts the number of steps) and adds its message. Comparisons are in single precision.
ReferenceFit fitToReference(const FrictionSeries& reference, std::optional<float> PH,
                            std::optional<float> DEPH, std::optional<std::int16_t> NPH);

} // namespace inputcore
