/*
 * Runs a step and turns a thrown RuntimeFault into the error box and false; any other exception
 * passes on to the caller.
 */
#include "calc/EvaluationStep.h"

#include "calc/RuntimeFault.h"
#include "platform/ErrorBox.h"

namespace calc {

bool runEvaluationStep(const CalcServices& services, const std::function<bool()>& step) {
    try {
        return step();
    } catch (const RuntimeFault& fault) {
        platform::errorBox(services.dialogs, fault.error, "Auswerten");
        return false;
    }
}

} // namespace calc
