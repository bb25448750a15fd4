#include "content/pointtables/BoundaryForce.h"

#include "data/clsDATEN.h"
#include "layout/KeyedColumn.h"
#include "layout/KeyedRows.h"
#include "layout/PageForm.h"

#include <cmath>
#include <vector>

namespace content::pointtables {

namespace {

constexpr double kDegrees = 57.29577951308232;

// A point of boundary 2: its place, its distance from the singular point along the length E covers (the
// depth on a wall, the width under a footing), and the stress there: the normal part and the tangential part
// in delta 2's sense (A3's TA2R holds it negated).
struct BoundaryPoint {
    double x = 0, z = 0, distance = 0, normal = 0, shear = 0;
};

BoundaryPoint between(const BoundaryPoint& a, const BoundaryPoint& b, double u) {
    const auto at = [u](double p, double q) { return p + (q - p) * u; };
    return {at(a.x, b.x), at(a.z, b.z), at(a.distance, b.distance), at(a.normal, b.normal),
            at(a.shear, b.shear)};
}

// The points of A3 in their order along the boundary, at the places of their net points.
std::vector<BoundaryPoint> boundaryPoints(layout::PageForm& page, std::int16_t PTYP) {
    data::clsDATEN* A3 = page.table("A3");
    data::clsDATEN* A2 = page.table("A2");
    std::vector<BoundaryPoint> points;
    if (A3 == nullptr || A2 == nullptr) {
        return points;
    }
    const layout::KeyRange range = layout::KeyRange::of(*A3, {"I"}, 0);
    if (range.count == 0) {
        return points;
    }
    const layout::KeyedRows stresses(*A3, {"J", "SI2R", "TA2R"}, {"I"}, "I");
    const layout::KeyedRows places(*A2, {"X", "Z"}, {"J"}, "J");
    for (std::int32_t I = range.first; I <= range.last; ++I) {
        if (stresses.find(I, 0) == nullptr) {
            continue;
        }
        const auto J = static_cast<std::int64_t>(stresses.value(I, 0).number());
        BoundaryPoint p;
        p.x = places.value(J, 0).number();
        p.z = places.value(J, 1).number();
        p.distance = PTYP == 3 ? -p.x : p.z;
        p.normal = stresses.value(I, 1).number();
        p.shear = -stresses.value(I, 2).number();
        points.push_back(p);
    }
    return points;
}

// Adds the section from a to b, the part of it where the soil presses on the boundary: along a wall over its
// length, under a footing over its width.
void addSection(BoundaryForce& f, BoundaryPoint a, BoundaryPoint b, bool wall) {
    f.wallLength += std::hypot(b.x - a.x, b.z - a.z);
    if (a.normal < 0 && b.normal < 0) {
        return;
    }
    if (a.normal < 0 || b.normal < 0) {
        const BoundaryPoint zero = between(a, b, a.normal / (a.normal - b.normal));
        (a.normal < 0 ? a : b) = zero;
    }
    const double length = wall ? std::hypot(b.x - a.x, b.z - a.z) : b.distance - a.distance;
    const double normal = (a.normal + b.normal) / 2 * length;
    const double shear = (a.shear + b.shear) / 2 * length;
    // The magnitude of the linear stress bends where its shear keeps it from 0: Simpson's rule on a division
    // fine enough to give the calculation's E of a footing, which integrates it exactly.
    constexpr int kParts = 64;
    double sum = 0;
    for (int i = 0; i <= kParts; ++i) {
        const double u = static_cast<double>(i) / kParts;
        const double weight = i == 0 || i == kParts ? 1 : i % 2 == 1 ? 4 : 2;
        sum += weight * std::hypot(a.normal + (b.normal - a.normal) * u, a.shear + (b.shear - a.shear) * u);
    }
    f.magnitude += sum * length / (3 * kParts);
    f.normal += normal;
    f.tangential += shear;
    // The wall's direction downwards along it; the normal part pushes the wall away from the soil (towards
    // negative x), and a tangential part against delta 2's sense acts downwards along it.
    const double dx = b.x - a.x;
    const double dz = b.z - a.z;
    const double along = std::hypot(dx, dz);
    if (along > 0) {
        const double tx = dx / along;
        const double tz = dz / along;
        f.horizontal += normal * tz + shear * tx;
        f.vertical += normal * tx - shear * tz;
    }
}

} // namespace

double BoundaryForce::angle() const {
    return std::atan2(tangential, normal) * kDegrees;
}

double BoundaryForce::resultant() const {
    return std::hypot(normal, tangential);
}

std::optional<BoundaryForce> BoundaryForce::of(layout::PageForm& page, std::int16_t PTYP, double HB,
                                               bool wholeWidth) {
    const std::vector<BoundaryPoint> points = boundaryPoints(page, PTYP);
    if (points.empty()) {
        return std::nullopt;
    }
    const bool footing = PTYP == 3;
    const bool halves = footing && wholeWidth;
    const double end = halves ? HB / 2 : HB;
    BoundaryForce f;
    for (std::size_t k = 1; k < points.size() && points[k - 1].distance < end; ++k) {
        const BoundaryPoint& a = points[k - 1];
        BoundaryPoint b = points[k];
        if (b.distance > end) {
            b = between(a, b, (end - a.distance) / (b.distance - a.distance));
        }
        addSection(f, a, b, !footing);
        f.length = b.distance;
    }
    if (!footing) {
        f.magnitude = f.resultant();
    }
    if (halves) {
        for (double* part : {&f.magnitude, &f.normal, &f.tangential, &f.horizontal, &f.vertical, &f.length}) {
            *part *= 2;
        }
    }
    return f;
}

} // namespace content::pointtables
