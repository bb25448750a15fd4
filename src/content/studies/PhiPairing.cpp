/*
 * Matches the steps of two friction-angle ranges and divides the coefficients of a matched pair.
 */
#include "content/studies/PhiPairing.h"

#include <cmath>

namespace content::studies {

std::vector<PhiPair> pairFrictionAngles(const StudyRange& own, int I1MAX, const StudyRange& reference,
                                        int I1MAXB) {
    std::vector<PhiPair> pairs;
    int i = 0;
    for (int k = 0; k <= I1MAXB; ++k) {
        // Own 20, 25, 30 against reference 20, 30 gives only {0, 0}: i then waits at 25.
        if (own.value(i) == reference.value(k)) {
            pairs.push_back({i, k});
            if (i >= I1MAX) {
                break;
            }
            ++i;
        }
    }
    return pairs;
}

std::optional<float> influenceCoefficient(float own, float reference) {
    // The negated comparison also rejects a NaN reference, which `reference <= 0` would let
    // through.
    if (!(reference > 0.0f) || std::isnan(own)) {
        return std::nullopt;
    }
    return static_cast<float>(static_cast<double>(own) / static_cast<double>(reference));
}

} // namespace content::studies
