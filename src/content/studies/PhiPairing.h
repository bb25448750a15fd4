#pragma once

#include "content/studies/CoefficientStudy.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace content::studies {

// One own friction-angle step paired with the reference step of the same friction angle.
struct PhiPair {
    int own = 0;
    int reference = 0;
    bool operator==(const PhiPair&) const = default;
};

// Pairs own steps 0 … I1MAX with reference steps 0 … I1MAXB in one upward walk: an own angle pairs with the
// first reference angle after the last pair whose Single value is exactly equal. An own angle that finds no
// partner stops the pairing (later own angles stay unpaired), as does the end of the reference.
std::vector<PhiPair> pairFrictionAngles(const StudyRange& own, int I1MAX, const StudyRange& reference,
                                        int I1MAXB);

// The influence coefficient own / reference as a Single where the reference coefficient is above 0 and the
// own one was computed (not NaN); none otherwise.
std::optional<float> influenceCoefficient(float own, float reference);

} // namespace content::studies
