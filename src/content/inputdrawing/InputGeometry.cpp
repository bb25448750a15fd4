/*
 * Turns the input angles, loads and substructures into the points and lines of the sketch.
 * Boundary 1 is built first, because its end gives the length L, from which the load scale, the
 * indicator length and boundary 2 follow. Results are rounded to single precision at each stage,
 * while the arithmetic between runs in double.
 */
#include "content/inputdrawing/InputGeometry.h"

#include "vb/VbMath.h"

#include <cmath>

namespace content::inputdrawing {

namespace {

constexpr float kDegree = 0.0174532924F;
constexpr float kHalfPi = 1.5707963F;

float single(double v) {
    return static_cast<float>(vb::toSingle(v));
}

} // namespace

float InputGeometry::largestStress(float L, float A1R, float B1R) {
    // With a positive B1R the stress grows along the boundary, so its far end counts: L = 10, A1R
    // = 5, B1R = 2 gives 25. Otherwise the value at the origin, A1R, is the largest.
    return B1R > 0 ? single(static_cast<double>(L) * B1R + A1R) : A1R;
}

float InputGeometry::loadScale(float L, float p, float DE1R) {
    if (p == 0) {
        // A boundary without load has no load ordinates: the scale would divide by zero.
        return 0;
    }
    // For L = 10, p = 25 and DE1R = 0 this is 1 / 25 = 0.04, so the largest ordinate is 25 × 0.04
    // = 1 m long.
    return single(0.1 * L / (p / std::cos(static_cast<double>(DE1R))));
}

InputGeometry InputGeometry::compute(const Input& in) {
    InputGeometry g;
    g.AL = single(in.AL * static_cast<double>(kDegree));
    g.BE = single(in.BE * static_cast<double>(kDegree));
    g.A1R = in.A1R;
    g.B1R = in.B1R;
    g.DE1R = single(in.DE1R * static_cast<double>(kDegree));
    g.DE2R = single(in.DE2R * static_cast<double>(kDegree));
    const double sinB = std::sin(static_cast<double>(g.BE));
    const double cosB = std::cos(static_cast<double>(g.BE));

    // Boundary 1: each substructure adds ANI - 1 sections from the end of the one before.
    std::vector<float> startX, startZ;
    for (const auto& s : in.substructures) {
        // back() is valid from the start because x and z begin with the origin as their only
        // point.
        startX.push_back(g.x.back());
        startZ.push_back(g.z.back());
        // Counting from 2 leaves out the shared first point: ANI = 5 adds four points, ANI = 1
        // none.
        for (int j = 2; j <= s.ANI; ++j) {
            g.x.push_back(single(g.x.back() + s.DEL * sinB));
            g.z.push_back(single(g.z.back() + s.DEL * cosB));
        }
    }
    const double xn = g.x.back();
    const double zn = g.z.back();
    // All sections run in the one direction BE, so the straight distance from the origin to the
    // last point is the boundary's length.
    g.L = single(std::sqrt(xn * xn + zn * zn));
    g.p = largestStress(g.L, g.A1R, g.B1R);
    g.k = loadScale(g.L, g.p, g.DE1R);
    const double cosD1 = std::cos(static_cast<double>(g.DE1R));
    // The largest ordinate's length and the indicator length, taken directly where there is no load.
    const double largest = g.loaded() ? single(static_cast<double>(g.p) * g.k) : single(0.1 * g.L * cosD1);
    g.D = g.loaded() ? single(2.0 * g.p * g.k) : single(0.2 * g.L * cosD1);

    // Stress direction on boundary 1; ordinates are laid off against it.
    const double theta1 = single(static_cast<double>(g.BE) - kHalfPi - g.DE1R);
    const double s1 = std::sin(theta1);
    const double c1 = std::cos(theta1);
    for (std::size_t i = 0; i < startX.size(); ++i) {
        // Labels use the largest ordinate, not the local one, so they all keep the same distance
        // from the boundary.
        g.labelX.push_back(single(startX[i] - largest * s1));
        g.labelZ.push_back(single(startZ[i] - largest * c1));
    }
    // Drops the default origin point, so that loadX and loadZ match x and z index by index.
    g.loadX.clear();
    g.loadZ.clear();
    for (std::size_t i = 0; i < g.x.size(); ++i) {
        const double si =
            std::sqrt(static_cast<double>(g.x[i]) * g.x[i] + static_cast<double>(g.z[i]) * g.z[i]);
        const double sigma = single(g.B1R * si + g.A1R);
        // Without load k is 0 and the load points fall onto the boundary.
        g.loadX.push_back(single(g.x[i] - sigma * g.k * s1));
        g.loadZ.push_back(single(g.z[i] - sigma * g.k * c1));
    }

    // Boundary 2, half as long as boundary 1, and its midpoint.
    const double sinA = std::sin(static_cast<double>(g.AL));
    const double cosA = std::cos(static_cast<double>(g.AL));
    g.b2X = {0, single(g.L / 2.0 * sinA)};
    g.b2Z = {0, single(g.L / 2.0 * cosA)};
    const double m2x = g.b2X[1] / 2.0;
    const double m2z = g.b2Z[1] / 2.0;
    // Builds a line that ends at (mx, mz) and starts `length` before it against the direction
    // `angle`, so its second point is the one on the boundary.
    const auto towards = [](double mx, double mz, double length, double angle, Line& lx, Line& lz) {
        lx = {single(mx - length * std::sin(angle)), single(mx)};
        lz = {single(mz - length * std::cos(angle)), single(mz)};
    };
    towards(m2x, m2z, g.D, single(static_cast<double>(g.AL) + kHalfPi - g.DE2R), g.delta2X, g.delta2Z);
    // The normals are shortened by the cosine of their stress angle, which makes each the normal
    // component of an inclined line of length D.
    towards(xn / 2, zn / 2, g.D * cosD1, single(static_cast<double>(g.BE) - kHalfPi), g.normal1X, g.normal1Z);
    towards(m2x, m2z, g.D * std::cos(static_cast<double>(g.DE2R)),
            single(static_cast<double>(g.AL) + kHalfPi), g.normal2X, g.normal2Z);
    return g;
}

} // namespace content::inputdrawing
