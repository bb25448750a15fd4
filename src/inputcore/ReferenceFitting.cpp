/*
 * Brings an edited series of angles into line with a reference series and collects a message for
 * each correction. The start is settled first, then the step, and the number of steps last,
 * because the end of the series depends on both.
 */
#include "inputcore/ReferenceFitting.h"

#include <cmath>

namespace inputcore {

namespace {

// The sums are formed in double and rounded once, so that they can be compared for equality with
// the stored single-precision values.
float single(double value) {
    return static_cast<float>(value);
}

} // namespace

ReferenceFit fitToReference(const FrictionSeries& reference, std::optional<float> PH,
                            std::optional<float> DEPH, std::optional<std::int16_t> NPH) {
    ReferenceFit fit;
    FrictionSeries& s = fit.series;
    s.PH = PH.value_or(reference.PH);
    s.DEPH = DEPH.value_or(reference.DEPH);
    s.NPH = NPH.value_or(reference.NPH);

    bool startFound = false;
    for (int i = 0; i <= reference.NPH; ++i) {
        if (s.PH == single(double(reference.PH) + i * double(reference.DEPH))) {
            startFound = true;
        }
    }
    if (!startFound) {
        fit.messages.emplace_back("Unzulässiger Wert für PH!");
        s.PH = reference.PH;
    }
    bool stepFound = false;
    // The multiple 0 is accepted too, so a step of 0 passes.
    for (int i = 0; i <= reference.NPH; ++i) {
        if (s.DEPH == single(double(reference.DEPH) * i)) {
            stepFound = true;
        }
    }
    if (!stepFound) {
        fit.messages.emplace_back("Unzulässige Differenzenwert für PH!");
        s.DEPH = reference.DEPH;
    }
    // Ends are compared by magnitude, so a series falling to -40 is limited like one rising to 40.
    const float end = std::abs(single(double(reference.PH) + reference.NPH * double(reference.DEPH)));
    if (end < std::abs(single(double(s.PH) + s.NPH * double(s.DEPH)))) {
        for (int i = 0; i <= s.NPH; ++i) {
            // The first angle to reach the reference's end sets the count: with an end of 40,
            // start 20, step 10 and 4 steps, i = 2 gives 40 and the count becomes 2.
            if (end <= std::abs(single(double(s.PH) + i * double(s.DEPH)))) {
                fit.messages.emplace_back("Unzulässige Anzahl von Differenzenwerten für PH!");
                s.NPH = static_cast<std::int16_t>(i);
                break;
            }
        }
    }
    return fit;
}

} // namespace inputcore
