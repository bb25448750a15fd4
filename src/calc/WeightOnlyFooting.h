#pragma once

#include "calc/CalcInputs.h"
#include "calc/CalcServices.h"
#include "calc/ResultSet.h"

#include <optional>

namespace calc {

// The weight coefficient of a footing's weight alone beside the one its net gives. Under a surcharge or in
// cohesive soil the footing's N gamma (KGA) is the weight's share of the combined field: it depends on
// lambda = (q + c cot phi) / (gamma B) and is larger than the N gamma of the tables, which belong to the
// weight alone. That one is the KGA of a net of the same geometry without surcharge and cohesion (and so
// without adhesion), solved on its own: A5.KGA0, written with a footing's other results.
//
//     if (WeightOnlyFooting::applies(inputs)) {
//         ok = WeightOnlyFooting::store(inputs, services, results);
//     }
class WeightOnlyFooting {
public:
    // A footing of a single problem with weight and friction whose field holds a surcharge or cohesion as
    // well: only there the two coefficients differ (without either its KGA is the weight's alone).
    static bool applies(const CalcInputs& in);
    // The same for a footing of any calculation (a study's grid point too).
    static bool differs(const NetInputs& in);

    // KGA of the weight-alone net of the footing's inputs as read: its own net, lengthened where it falls
    // short of B/2 as any net is. Nothing where the method cannot compute that net or it would ask the user:
    // it shows no box and writes no row. The run's stop (services.progress) ends the net with
    // CalculationStopped.
    static std::optional<double> coefficient(const CalcInputs& footing, const CalcServices& services);

    // Keeps the coefficient in A5.KGA0 of `results`, Null where there is none; False where they refuse it.
    static bool store(const CalcInputs& footing, const CalcServices& services, ResultSet& results);
};

} // namespace calc
