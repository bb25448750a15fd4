#pragma once

#include "calc/NetInputs.h"
#include "vb/Expected.h"
#include "vb/Status.h"

#include <functional>

namespace calc {

// One substructure of the chain and the points of boundary 1 it reaches: substructure 1 the points 1 to
// ANI(1); substructure k > 1 the points from JSTART, where the E line of the one before meets boundary 1, to
// JSTART + ANI(k) - 1.
struct SubstructureSpan {
    int k = 1;
    int first = 1;
    int last = 0;
};

// The chain of substructures the net computes, with one rule for where each one starts and ends, used alike
// by the input check, the net limits, the fan's ray count and the net solver.
//
// A substructure starts where the one before hands on: JSTART = CInt((last - 1) / I9 + 1) of the one before
// (VB's CInt, half to even), and ends at last = JSTART + ANI - 1. A start that is no Integer point of
// boundary 1, beyond 32767 or before point 1 (an I9 below 1 leads nowhere), is the runtime's overflow (error
// 6): the chain ends with the substructure that would hand it on. The input check keeps every point within
// the net's rows, so a chain it passes never ends early.
class SubstructureChain {
public:
    // How many substructures the net computes: ANZKZ for a soil with weight; without weight the net stops
    // after the first.
    static int computed(const NetInputs& in);
    // JSTART of the substructure after one that reaches `last` with the coupling interval I9.
    static vb::Expected<int> nextStart(int last, int I9);
    // The last point of a substructure of ANI points that starts at `start` (1 for the first).
    static int lastPoint(int start, int ANI);

    // Visits the computed substructures in order until `visit` returns false. Substructure k + 1 is worked
    // out after substructure k has been visited, so a visit may first check the values that lead on. Fails
    // with the error that ended the chain before its last computed substructure: the overflow above, or
    // subscript out of range (error 9) where the inputs hold no row for a substructure. Success also when
    // `visit` stopped the walk.
    static vb::Status walk(const NetInputs& in, const std::function<bool(const SubstructureSpan&)>& visit);
    // The furthest point of boundary 1 any computed substructure reaches, or the error that ended the chain.
    static vb::Expected<int> furthestPoint(const NetInputs& in);
};

} // namespace calc
