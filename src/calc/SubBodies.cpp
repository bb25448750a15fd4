/*
 * Builds three polygons from the evaluation points and writes the area, centroid and weight of
 * each as a result row. TEILKOERPER runs subBodies as an evaluation step; for each zone it picks
 * three lines, has RESLIN turn and join them, passes the closed polygon to FLAECHE and scales the
 * area by the volume forces. The first failure ends the loop, and rows already written for earlier
 * zones are not taken back here.
 */
#include "calc/SubBodies.h"

#include "calc/EvaluationLinePoints.h"
#include "calc/EvaluationStep.h"
#include "calc/RuntimeFault.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace calc {

namespace {

// Equal doubles narrow to equal floats, so line ends that coincide still pass the exact comparison
// in meets.
float f(double x) {
    return static_cast<float>(x);
}

// Whether the last point of `a` is the first point of `b`; a line without points meets nothing.
bool meets(const Polyline& a, const Polyline& b) {
    return !a.x.empty() && !b.x.empty() && a.x.back() == b.x.front() && a.z.back() == b.z.front();
}

} // namespace

bool UMKEHREN(Polyline& line) {
    std::reverse(line.x.begin(), line.x.end());
    std::reverse(line.z.begin(), line.z.end());
    return true;
}

bool RESLIN(const CalcServices& services, Polyline& joined, Polyline& first, Polyline& second,
            Polyline& third) {
    if (!meets(first, second)) {
        // Turning swaps the line's ends, so this must come before the third line is judged against
        // the second's last point.
        UMKEHREN(second);
    }
    if (!meets(second, third)) {
        UMKEHREN(third);
    }
    if (!meets(third, first)) {
        services.dialogs.messageBox("RESLIN::Dreieck schließt sich nicht", platform::MsgButtons::Ok,
                                    platform::MsgIcon::None, "");
        return false;
    }
    const std::size_t total = first.x.size() + second.x.size() + third.x.size();
    // Tested before `joined` is cleared, so an overflow leaves its former points in place.
    if (total > 32767) {
        raiseRuntimeError(vb::kOverflow);
    }
    joined.x.clear();
    joined.z.clear();
    for (const Polyline* line : {&first, &second, &third}) {
        joined.x.insert(joined.x.end(), line->x.begin(), line->x.end());
        joined.z.insert(joined.z.end(), line->z.begin(), line->z.end());
    }
    return true;
}

bool FLAECHE(const std::vector<float>& X, const std::vector<float>& Y, float& F, std::int32_t N, float& XS,
             float& YS) {
    // A negative N counts as 0 and one beyond the shorter vector is cut to it, so the indexing
    // stays in range.
    const std::size_t count =
        std::min({static_cast<std::size_t>(std::max<std::int32_t>(N, 0)), X.size(), Y.size()});
    F = 0;
    float sx = 0;
    float sy = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = i + 1 == count ? 0 : i + 1;
        // Signed area of the triangle from the origin to one edge; a repeated point gives 0. For
        // (0,0), (3,0), (0,3) only the middle edge counts: a = 4.5 and sx = 3 x 4.5 / 3 = 4.5, so
        // XS = 1.
        const float a = (X[i] * Y[j] - X[j] * Y[i]) / 2;
        F += a;
        sx += (X[i] + X[j]) * a / 3;
        sy += (Y[i] + Y[j]) * a / 3;
    }
    if (F != 0) {
        XS = sx / F;
        YS = sy / F;
    } else {
        // No area, no centroid of it: the mean of the points stands in.
        double mx = 0;
        double my = 0;
        for (std::size_t i = 0; i < count; ++i) {
            mx += X[i];
            my += Y[i];
        }
        XS = count ? f(mx / static_cast<double>(count)) : 0;
        YS = count ? f(my / static_cast<double>(count)) : 0;
    }
    // The sign goes only after the division: in a clockwise polygon F, sx and sy are all negative,
    // and the centroid comes out right only while they still agree.
    F = std::abs(F);
    return true;
}

namespace {

bool subBodies(const CalcServices& services, ResultSet& results, double GAX, double GAZ) {
    static constexpr std::array<std::array<int, 3>, 3> kZones{{{1, 2, 3}, {1, 4, 5}, {5, 6, 7}}};
    const std::vector<EvaluationPoint> all = results.evaluationPoints();
    auto lineOf = [&all](int line) {
        const auto rows = evaluationLinePoints(all, line);
        Polyline polyline;
        for (const auto* p : rows) {
            polyline.x.push_back(f(p->X));
            polyline.z.push_back(f(p->Z));
        }
        return polyline;
    };
    for (std::size_t zone = 0; zone < kZones.size(); ++zone) {
        Polyline first = lineOf(kZones[zone][0]);
        Polyline second = lineOf(kZones[zone][1]);
        Polyline third = lineOf(kZones[zone][2]);
        Polyline polygon;
        if (!RESLIN(services, polygon, first, second, third)) {
            return false;
        }
        SubBody body;
        FLAECHE(polygon.x, polygon.z, body.FLAECHE, polygon.count(), body.XS, body.ZS);
        // The area is positive, so the weight's components take their signs from GAX and GAZ.
        body.GEWICHTX = checkedValue(static_cast<double>(body.FLAECHE) * GAX);
        body.GEWICHTZ = checkedValue(static_cast<double>(body.FLAECHE) * GAZ);
        body.GEWICHT =
            checkedValue(std::pow(body.GEWICHTX * body.GEWICHTX + body.GEWICHTZ * body.GEWICHTZ, 0.5));
        if (!results.writeSubBody(static_cast<int>(zone) + 1, body)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool TEILKOERPER(const CalcServices& services, ResultSet& results, double GAX, double GAZ) {
    return runEvaluationStep(services, [&] { return subBodies(services, results, GAX, GAZ); });
}

} // namespace calc
