#include "calc/NetLimits.h"

#include "calc/SubstructureChain.h"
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
    int most = 0;
    int r = rays;
    // A chain that ends early counts the substructures before its end: the net ends there as well.
    static_cast<void>(SubstructureChain::walk(in, [&](const SubstructureSpan& span) {
        const auto i = static_cast<std::size_t>(span.k);
        const int i9 = std::max<int>(1, in.I9[i]);
        int i7 = std::max<int>(1, in.I7[i]);
        if (span.k == 1) {
            i7 = std::max(1, std::min(i7, r));
        } else if (in.PH > 0 && r % i7 != 0) {
            i7 = 1;
        }
        const int carried = span.k > 1 && in.PH <= 0 ? 1 : 0;
        const int rows = std::max(0, span.last - 1) / i9;
        most = std::max(most, 1 + 2 * rows + (r + carried) / i7);
        r = roundedQuotient(r, i7);
        return true;
    }));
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
