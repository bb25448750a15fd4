#pragma once

#include "calc/CalcServices.h"
#include "calc/NetInputs.h"
#include "calc/NetLengthening.h"
#include "calc/NetSolver.h"
#include "calc/PointRoutines.h"
#include "calc/ResultSet.h"

#include <optional>

namespace calc {

// What one net of the calculation gives back (solveNet).
struct NetRun {
    // The net reached its end; otherwise it failed: the method could not carry the input (net.refusal), it
    // broke down (the check's brokeDown), or a box ended it.
    bool solved = false;
    // The coefficients, the discontinuity, the overlap and the net's own refusal.
    NetResults net;
    // The rows of A2 to A5 where they were kept (NetRows::Kept); empty otherwise.
    ResultSet rows;
    // The lengthening of a net that reached HB only lengthened (its Δl, points and message).
    std::optional<NetLengthening> lengthened;
    // The change of the wall state left unsettled when its iterations reached NN2 (radians; 0: settled).
    double unsettled = 0;
};

// The slip-line net of `inputs`, lengthened and solved again while it falls short of HB (NetLengthening),
// its rows kept or not (`rows`; a net whose rows are kept moves the progress bar from 5 by 65, as a single
// problem's does). `check` carries the answers to the change-of-direction question from net to net and
// holds the last net's largest change, its point and whether it broke down, for the rule to judge it. Boxes
// and the stop go through `services`: the run's stop (services.progress) ends the net with
// CalculationStopped. It holds the net to no rule and says nothing of its lengthening: its callers do.
NetRun solveNet(const NetInputs& inputs, NetRows rows, const CalcServices& services, DirectionCheck& check);

} // namespace calc
