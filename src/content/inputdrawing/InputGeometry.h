#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace content::inputdrawing {

// The input geometry of a data set as the input drawing page draws it, in 32-bit floats: world coordinates
// in metres, x to the right and z downward, the singular point at the origin; a direction angle θ is the
// unit vector (sin θ, cos θ). The input geometry picture computes it; the scale and data box reads the
// boundary-1 end and the loads from it.
struct InputGeometry {
    struct Substructure {
        std::int16_t ANI = 0; // points, the first shared with the substructure before
        float DEL = 0;        // section length, m
    };
    // The input, angles in degrees.
    struct Input {
        float AL = 0, BE = 0, A1R = 0, B1R = 0, DE1R = 0, DE2R = 0;
        std::vector<Substructure> substructures;
    };
    using Line = std::array<float, 2>;

    // The angles in radians.
    float AL = 0, BE = 0, DE1R = 0, DE2R = 0;
    float A1R = 0, B1R = 0;
    // Boundary 1, points 0..n, and the load diagram over it.
    std::vector<float> x{0}, z{0};
    std::vector<float> loadX{0}, loadZ{0};
    // One label point per substructure.
    std::vector<float> labelX, labelZ;
    // Boundary-1 length, largest boundary-1 stress, load scale (m of ordinate per kN/m²), indicator length.
    float L = 0, p = 0, k = 0, D = 0;
    // Boundary 2, the delta-2 stress line, the boundary-1 and boundary-2 normals: two points each.
    Line b2X{}, b2Z{}, delta2X{}, delta2Z{}, normal1X{}, normal1Z{}, normal2X{}, normal2Z{};

    static InputGeometry compute(const Input& input);

    // Whether the data set carries a load on boundary 1 (largest stress not 0): only then are load
    // ordinates drawn.
    bool loaded() const { return p != 0; }
    // The largest boundary-1 stress of a boundary of length L.
    static float largestStress(float L, float A1R, float B1R);
    // The load scale: the largest ordinate p × k is 0.1 × L × cos δ1 long; 0 for a load-free boundary.
    static float loadScale(float L, float p, float DE1R);
};

} // namespace content::inputdrawing
