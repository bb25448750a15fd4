/*
 * Solves a footing a second time as its mirror image and keeps that force in the results' summary.
 * Data runs from store through force to mirrored. Neither store nor force checks applies, so the
 * caller must ask it first.
 */
#include "calc/OtherFootingEdge.h"

#include "calc/NetRule.h"
#include "calc/NetRun.h"
#include "calc/QuietServices.h"

namespace calc {

bool OtherFootingEdge::applies(const CalcInputs& in) {
    // An AL of -90 mirrors onto itself (-180 + 90 = -90); DE2R and AD are left out of the test.
    const bool ownMirror = in.AL == -90 && in.DE1R == 0 && in.GAX == 0;
    return in.BVERF == 0 && in.PTYP == 3 && in.BE == 90 && !ownMirror;
}

CalcInputs OtherFootingEdge::mirrored(const CalcInputs& footing) {
    CalcInputs other = footing;
    other.AL = -180 - footing.AL;
    other.DE2R = -footing.DE2R;
    other.AD = -footing.AD;
    other.DE1R = -footing.DE1R;
    other.GAX = -footing.GAX;
    return other;
}

std::optional<double> OtherFootingEdge::force(const CalcInputs& footing, const CalcServices& services) {
    // The net as a single problem's, every change of direction accepted, its boxes unseen; its rows stay in
    // the run. The run's stop ends it.
    const CalcInputs other = mirrored(footing);
    const QuietServices quiet(services);
    const NetRule rule(other, quiet.services(), NetRule::Advice::None);
    if (rule.beforeNet()) {
        return std::nullopt;
    }
    DirectionCheck check;
    // Set beforehand, this lets the point routines pass a change above ZUCH without their message
    // box.
    check.IENDE = 1;
    NetRun run = solveNet(other, NetRows::Kept, quiet.services(), check);
    if (!run.solved || rule.afterNet(run, check) || run.rows.failed()) {
        return std::nullopt;
    }
    return run.rows.summary().E;
}

bool OtherFootingEdge::store(const CalcInputs& footing, const CalcServices& services, ResultSet& results) {
    if (services.progress.stopRequested()) {
        return false;
    }
    const std::optional<double> E = force(footing, services);
    // A missing force is no failure: the empty value is stored unless the results had already
    // failed.
    if (E ? !results.accepts("A5", "EANDERE", *E) : results.failed()) {
        return false;
    }
    results.summary().EANDERE = E;
    results.summary().hasEANDERE = true;
    return true;
}

} // namespace calc
