#pragma once

#include "calc/Refusal.h"

#include <optional>

namespace calc {

// One point of a parameter study's grid, as the grid walk yields it: the index of its friction angle (the
// A10 key I1), the place of its varied angle in the inner loop (I2), the friction angle and the varied angle.
// Everything else a grid point is computed from are the inputs as read.
struct GridPoint {
    int i = 0;
    int j = 0;
    double PH = 0;
    float V = 0;
};

// What the net of one grid point gives the study: its A10 row and what the study's closing box needs. A grid
// point is computed (its coefficients, the Δl of a lengthened net), skipped (the reason the method cannot
// carry it), or it failed: a question was cancelled or a box ended it, which ends the study.
struct GridPointResult {
    bool failed = false;
    std::optional<Refusal> refusal;
    std::optional<float> KGA, KV, KAC;
    // A footing under a surcharge or in cohesive soil: whether the N gamma of its weight alone was asked for,
    // and that N gamma (KGA of a net of the same geometry without surcharge, cohesion and adhesion; nothing
    // where that net cannot be computed).
    bool weightAloneAsked = false;
    std::optional<float> KGA0;
    // A stress discontinuity replaced the fan; the fan overlapped region 1.
    bool DK = false;
    bool overlapped = false;
    // The Δl and the points of the first substructure where the net was lengthened to reach HB.
    std::optional<double> lengthenedDEL;
    int lengthenedANI = 0;
    // The change of the wall state left where its iterations reached NN2 without settling (radians; 0:
    // settled).
    double unsettled = 0;
};

} // namespace calc
