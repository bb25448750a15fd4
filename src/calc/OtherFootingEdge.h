#pragma once

#include "calc/CalcInputs.h"
#include "calc/CalcServices.h"
#include "calc/ResultSet.h"

#include <optional>

namespace calc {

// The other edge of a footing on level ground. The net holds the field of one edge; the footing fails
// towards the edge that carries less. Where the footing is its own mirror image the load's sense tells which
// (the calculation refuses a load leaning away from the net's side); where only a tilted base, an inclined
// surcharge or a horizontal weight tell the edges apart, the other edge is the footing mirrored about its
// centre line, the same problem seen from its other side, and its force may be the smaller (phi 30, weight
// only, a base tilted by 10 degrees: 648 kN/m at the edge where it falls towards the centre, 1021 where it
// rises). That force is solved as a net of its own and kept in A5.EANDERE beside the net's E, for page 7 to
// say which edge governs.
//
//     if (OtherFootingEdge::applies(inputs)) {
//         ok = OtherFootingEdge::store(inputs, services, results);
//     }
class OtherFootingEdge {
public:
    // A footing of a single problem on level ground that is not its own mirror image.
    static bool applies(const CalcInputs& in);

    // The footing as its other edge sees it: the base's inclination alpha mirrored about the vertical
    // (-180 - alpha), and the load's inclination delta 2, the adhesion, the surcharge's inclination delta 1
    // and the horizontal weight with their signs changed.
    static CalcInputs mirrored(const CalcInputs& footing);

    // The force E on the base of the mirrored footing, its net solved as a single problem's without a box
    // (QuietServices) and held to the rule of one net; nothing where the method refuses it, a question ends
    // it or the net breaks down. The run's stop ends it with CalculationStopped.
    static std::optional<double> force(const CalcInputs& footing, const CalcServices& services);

    // Keeps the force in A5.EANDERE of `results`, Null where there is none; False where the run was stopped
    // or the results refuse it.
    static bool store(const CalcInputs& footing, const CalcServices& services, ResultSet& results);
};

} // namespace calc
