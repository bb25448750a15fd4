/*
 * Follows the substructures along boundary 1, each start worked out from the end of the one
 * before. The loop is in walk, which hands each span to a visitor; furthestPoint is a walk whose
 * visitor keeps the largest end.
 */
#include "calc/SubstructureChain.h"

#include "vb/VbMath.h"

#include <algorithm>
#include <cstddef>

namespace calc {

namespace {

// Whether the inputs hold the row of substructure k.
bool hasRow(const NetInputs& in, int k) {
    // Rows are 1-based, so element 0 goes unused. The walk itself does not read I7, but a visitor
    // may rely on its row.
    const auto i = static_cast<std::size_t>(k);
    return k >= 1 && i < in.ANI.size() && i < in.I9.size() && i < in.I7.size();
}

} // namespace

int SubstructureChain::computed(const NetInputs& in) {
    return in.GAZ < 0.00001 ? std::min(1, in.ANZKZ) : in.ANZKZ;
}

vb::Expected<int> SubstructureChain::nextStart(int last, int I9) {
    if (I9 < 1) {
        return vb::runtimeError(vb::kOverflow);
    }
    // Ties go to the even number: with I9 = 4, last = 7 gives 2.5 and start 2, last = 11 gives 3.5
    // and start 4.
    const auto start = vb::CInt(static_cast<double>(last - 1) / I9 + 1);
    if (!start) {
        return start.error();
    }
    if (*start < 1) {
        return vb::runtimeError(vb::kOverflow);
    }
    return static_cast<int>(*start);
}

int SubstructureChain::lastPoint(int start, int ANI) {
    return start + ANI - 1;
}

vb::Status SubstructureChain::walk(const NetInputs& in,
                                   const std::function<bool(const SubstructureSpan&)>& visit) {
    const int count = computed(in);
    int start = 1;
    for (int k = 1; k <= count; ++k) {
        if (!hasRow(in, k)) {
            return vb::runtimeError(vb::kSubscriptOutOfRange);
        }
        const auto i = static_cast<std::size_t>(k);
        const int last = lastPoint(start, in.ANI[i]);
        if (!visit(SubstructureSpan{k, start, last})) {
            return {};
        }
        // The last substructure hands on to none, so its I9 cannot fail the walk.
        if (k < count) {
            const auto next = nextStart(last, in.I9[i]);
            if (!next) {
                return next.error();
            }
            start = *next;
        }
    }
    return {};
}

vb::Expected<int> SubstructureChain::furthestPoint(const NetInputs& in) {
    int furthest = 0;
    const auto walked = walk(in, [&](const SubstructureSpan& span) {
        // A later substructure may end sooner: 10 points with I9 = 4 lead to start 3, and 5 points
        // from there end at 7.
        furthest = std::max(furthest, span.last);
        return true;
    });
    if (!walked) {
        return walked.error();
    }
    return furthest;
}

} // namespace calc
