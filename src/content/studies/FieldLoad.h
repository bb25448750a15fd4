#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace data {
class clsDATEN;
} // namespace data

namespace content::studies {

struct CoefficientGrid;

// What a footing's field holds besides its weight: the surcharge q (A1R) and its tangential part (B1R), the
// cohesion c, the unit weight gamma and the width B (HB). Under a surcharge or in cohesive soil a footing's N
// gamma is the weight's share of the combined field, which depends on lambda = (q + c cot phi) / (gamma B)
// and is larger than the N gamma of the weight alone (KGA0), the one tables give.
struct FieldLoad {
    double q = 0, tangential = 0, c = 0, gamma = 0, B = 0;
    // A footing with weight whose field holds a surcharge or cohesion: its grid keeps KGA0 beside KGA.
    bool weightAloneDiffers = false;

    // lambda at friction angle `phi` (degrees); none where it has no value (phi or gamma B not above 0).
    std::optional<double> lambda(double phi) const;
};

// The field of the data set E2 and E3 are bound to, for problem type PTYP.
FieldLoad readFieldLoad(data::clsDATEN& E2, data::clsDATEN& E3, std::int16_t PTYP);

// The lines below a footing's grid that say which N gamma is which, broken to `width` mm: the field's, with
// lambda and the values it is formed from, and the weight's alone; and what a dash in the KGA0 row stands for
// where a computed grid point has none. Nothing where the two do not differ.
std::vector<std::string> weightAloneLines(const CoefficientGrid& grid, const FieldLoad& field,
                                          char decimalSign, double width);

} // namespace content::studies
