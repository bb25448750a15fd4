#include "calc/EvaluationStep.h"

#include "calc/RuntimeFault.h"
#include "platform/ErrorBox.h"

namespace calc {

bool runEvaluationStep(const CalcServices& services, CalcStore& store, const std::function<bool()>& step) {
    return store.inStep([&] {
        try {
            return step();
        } catch (const RuntimeFault& fault) {
            platform::errorBox(services.dialogs, fault.error, "Auswerten");
            return false;
        }
    });
}

} // namespace calc
