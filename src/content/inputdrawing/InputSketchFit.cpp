/*
 * Finds a round scale by trial: fit() starts from an estimate taken from the points alone and
 * climbs through roundScaleAtLeast() until the whole sketch fits the area and stays out of the
 * box. Dividing metres by the scale gives millimetres, but labels keep their size in millimetres,
 * so the bounds do not shrink in proportion and must be worked out again at each scale. Nothing is
 * kept between calls.
 */
#include "content/inputdrawing/InputSketchFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content::inputdrawing {

namespace {

// The 10 is the next decade's 1, so 9 finds a value as well.
constexpr double kMantissas[] = {1, 1.25, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10};
// Round scales tried beyond the first before the sketch is left where it is.
constexpr int kTries = 40;

struct Extent {
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();
    void take(double l, double t, double r, double b) {
        left = std::min(left, l);
        top = std::min(top, t);
        right = std::max(right, r);
        bottom = std::max(bottom, b);
    }
    bool empty() const { return !(left <= right); }
};

// Whether the segment from a to b (mm) meets the rectangle.
bool meets(double ax, double ay, double bx, double by, const InputSketchFit::Rect& r) {
    // Liang-Barsky clipping of the segment against the rectangle.
    double t0 = 0;
    double t1 = 1;
    const double dx = bx - ax;
    const double dy = by - ay;
    // For each side, p * t <= q holds on the inner side; with negative p the segment enters there,
    // with positive p it leaves. For x from 0 to 10 and a rectangle from 4 to 6, t runs from 0.4
    // to 0.6.
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {ax - r.left, r.right - ax, ay - r.top, r.bottom - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            return false;
        }
    }
    return true;
}

} // namespace

double InputSketchFit::roundScaleAtLeast(double scale) {
    if (!(scale > 0) || !std::isfinite(scale)) {
        return 0;
    }
    // 0.013 has the decade 0.01; 0.0125 is too small, so the result is 0.015.
    const double decade = std::pow(10.0, std::floor(std::log10(scale)));
    for (const double m : kMantissas) {
        // A hair's tolerance: a scale that is round already stays.
        if (m * decade >= scale * (1 - 1e-9)) {
            return m * decade;
        }
    }
    return 10 * decade;
}

std::optional<InputSketchFit::Result> InputSketchFit::fit(const std::vector<std::vector<Point>>& lines,
                                                          const std::vector<Label>& labels, double width,
                                                          double height, const Rect& keepOut,
                                                          double clearance) {
    Extent world;
    for (const auto& line : lines) {
        for (const Point& p : line) {
            world.take(p.x, p.z, p.x, p.z);
        }
    }
    for (const Label& l : labels) {
        world.take(l.at.x, l.at.z, l.at.x, l.at.z);
    }
    if (world.empty() || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    const Rect out{keepOut.left - clearance, keepOut.top - clearance, keepOut.right + clearance,
                   keepOut.bottom + clearance};
    // The sketch at scale s in mm, its top left corner at the area's.
    const auto extent = [&](double s) {
        Extent e;
        for (const auto& line : lines) {
            for (const Point& p : line) {
                e.take(p.x / s, p.z / s, p.x / s, p.z / s);
            }
        }
        for (const Label& l : labels) {
            // Only the anchor moves with the scale: at 5 m with right 12, the edge is at 62 mm for
            // 0.1 and 37 mm for 0.2.
            e.take(l.at.x / s + l.left, l.at.z / s + l.top, l.at.x / s + l.right, l.at.z / s + l.bottom);
        }
        return e;
    };
    const auto clear = [&](double s, const Extent& e) {
        // e must come from the same s: taking off its corner puts the sketch in the frame of
        // keepOut.
        const auto mm = [&](const Point& p) { return std::pair{p.x / s - e.left, p.z / s - e.top}; };
        for (const auto& line : lines) {
            for (std::size_t i = 0; i < line.size(); ++i) {
                const auto [ax, ay] = mm(line[i]);
                // The last point pairs with itself, so a line of one point is tested as well.
                const auto [bx, by] = mm(line[i + 1 < line.size() ? i + 1 : i]);
                if (meets(ax, ay, bx, by, out)) {
                    return false;
                }
            }
        }
        for (const Label& l : labels) {
            const auto [x, y] = mm(l.at);
            if (x + l.right > out.left && x + l.left < out.right && y + l.bottom > out.top &&
                y + l.top < out.bottom) {
                return false;
            }
        }
        return true;
    };
    double s =
        roundScaleAtLeast(std::max((world.right - world.left) / width, (world.bottom - world.top) / height));
    if (!(s > 0)) {
        // A single point: a metre to the centimetre.
        s = 0.1;
    }
    Extent e = extent(s);
    // Ten round scales make a decade, so 40 tries span four decades.
    for (int tries = 0; tries < kTries; ++tries) {
        const bool fits = e.right - e.left <= width + 1e-9 && e.bottom - e.top <= height + 1e-9;
        if (fits && clear(s, e)) {
            break;
        }
        // The factor has to exceed the 1e-9 tolerance of roundScaleAtLeast(), or the same scale
        // would come back; 0.125 goes on to 0.15.
        s = roundScaleAtLeast(s * (1 + 1e-6));
        e = extent(s);
    }
    // Bounds in mm go back to metres: a left edge of -30 mm at 0.1 gives xmin -3.
    return Result{s, e.left * s, e.top * s};
}

} // namespace content::inputdrawing
