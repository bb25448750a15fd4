#include "calc/NetLimits.h"

#include "vb/VbMath.h"

#include <algorithm>
#include <cstddef>

namespace calc {

namespace {

// VB's CInt of a quotient of two whole numbers (half to even); 0 when it overflows.
int roundedQuotient(int a, int b) {
    return b == 0 ? 0 : vb::CInt(static_cast<double>(a) / b).valueOr(0);
}

} // namespace

int mostEdgePoints(const NetInputs& in, int rays) {
    // Without weight the net stops after the first substructure.
    const int computed = in.GAZ < 0.00001 ? std::min(1, in.ANZKZ) : in.ANZKZ;
    int most = 0;
    int jstart = 0;
    int r = rays;
    for (int k = 1; k <= computed; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (i >= in.ANI.size() || i >= in.I9.size() || i >= in.I7.size()) {
            break;
        }
        const int last = k == 1 ? in.ANI[i] : jstart + in.ANI[i] - 1;
        const int i9 = std::max<int>(1, in.I9[i]);
        int i7 = std::max<int>(1, in.I7[i]);
        if (k == 1) {
            i7 = std::max(1, std::min(i7, r));
        } else if (in.PH > 0 && r % i7 != 0) {
            i7 = 1;
        }
        const int carried = k > 1 && in.PH <= 0 ? 1 : 0;
        const int rows = std::max(0, last - 1) / i9;
        most = std::max(most, 1 + 2 * rows + (r + carried) / i7);
        r = roundedQuotient(r, i7);
        jstart = vb::CInt(static_cast<double>(last - 1) / i9 + 1).valueOr(0);
    }
    return most;
}

int raysWithinEdge(const NetInputs& in, int rays) {
    const int i7 = in.I7.size() > 1 ? std::max<int>(1, in.I7[1]) : 1;
    int r = rays;
    while (r > i7 && mostEdgePoints(in, r) >= kEdgePoints) {
        r -= r % i7 == 0 ? i7 : r % i7;
    }
    return std::max(1, r);
}

} // namespace calc
