#include "calc/SingleProblem.h"

#include "calc/AngleRoutines.h"
#include "calc/CalculationStopped.h"
#include "calc/EvaluationLines.h"
#include "calc/LineForces.h"
#include "calc/NetLines.h"
#include "calc/NetRule.h"
#include "calc/NetRun.h"
#include "calc/OtherFootingEdge.h"
#include "calc/SubBodies.h"
#include "calc/WeightOnlyFooting.h"
#include "vb/VbMath.h"

#include <string>

namespace calc {

namespace {

void sayInformation(const CalcServices& services, const std::string& message) {
    services.dialogs.messageBox(message, platform::MsgButtons::Ok, platform::MsgIcon::Information,
                                kCalcTitle);
}

// The net was lengthened to reach HB: said at once, and its Δl and points kept with the results.
void noteLengthening(const NetLengthening& lengthening, const CalcServices& services, ResultSet& results) {
    sayInformation(services, lengthening.message(services));
    if (results.accepts("A5", "DELB", lengthening.usedDEL())) {
        results.summary().DELB = lengthening.usedDEL();
        results.summary().ANIB = lengthening.usedANI();
    }
}

// The wall state of the net (the law of boundary 2 at the singular point, at its points and on a
// discontinuity) is iterated until it settles, at most NN2 times. Where it had not settled by then, the
// results are as uncertain as the change left (radians): said at once.
void noteUnsettled(double change, const CalcInputs& inputs, const CalcServices& services) {
    const std::string steps = std::to_string(inputs.NN2 == 0 ? 5 : inputs.NN2);
    sayInformation(services, services.text(CalcText::NotSettled,
                                           {services.field("E4", "NN2"), steps,
                                            services.numberText(vb::Round(change / kDegreeFactor, 4))}));
}

// The net and the rule it is held to; True where it computes.
bool computeNet(const CalcInputs& inputs, const CalcServices& services, ComputedRows& problem) {
    DirectionCheck check;
    NetRun run = solveNet(inputs, NetRows::Kept, services, check);
    problem.results = std::move(run.rows);
    problem.DK = run.net.DK;
    if (run.solved && run.lengthened) {
        noteLengthening(*run.lengthened, services, problem.results);
    }
    if (run.solved && run.unsettled > 0) {
        noteUnsettled(run.unsettled, inputs, services);
    }
    if (const auto refused = NetRule(inputs, services, NetRule::Advice::Tried).afterNet(run, check)) {
        return services.impossible(refused->text);
    }
    return run.solved;
}

} // namespace

ComputedRows solveSingleProblem(const CalcInputs& inputs, const CalcServices& services) {
    ComputedRows problem;
    ResultSet& results = problem.results;
    bool result = computeNet(inputs, services, problem);
    // A footing under a load or in cohesive soil: the N gamma of its weight alone beside its own.
    if (result && WeightOnlyFooting::applies(inputs)) {
        result = WeightOnlyFooting::store(inputs, services, results);
    }
    // A footing whose other edge differs from the net's: that edge's force, to tell which governs.
    if (result && OtherFootingEdge::applies(inputs)) {
        result = OtherFootingEdge::store(inputs, services, results);
    }
    // The evaluation steps read the net back from the results.
    setProgress(services, 70.0F);
    if (result) {
        result = NETZLINIEN(services, results, inputs.KZMAX, problem.DK);
    }
    setProgress(services, 75.0F);
    if (result) {
        result = AUSWERTELINIEN(services, results, inputs.KZMAX, problem.DK);
    }
    setProgress(services, 85.0F);
    if (result) {
        result = LINIENKRAEFTE(services, results, problem.DK);
    }
    if (!problem.DK) {
        setProgress(services, 95.0F);
        if (result) {
            result = TEILKOERPER(services, results, inputs.GAX, inputs.GAZ);
        }
    }
    problem.succeeded = result;
    return problem;
}

} // namespace calc
