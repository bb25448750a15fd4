#include "calc/EvaluationStep.h"

#include "calc/RuntimeFault.h"
#include "data/Transaction.h"
#include "platform/ErrorBox.h"

namespace calc {

bool runEvaluationStep(const CalcServices& services, EvaluationTables& tables,
                       const std::function<bool()>& step) {
    data::Transaction transaction(tables.database());
    bool result = false;
    try {
        result = step();
    } catch (const RuntimeFault& fault) {
        platform::errorBox(services.dialogs, fault.error, "Auswerten");
        result = false;
    }
    const bool committed = transaction.commit().ok();
    return result && committed;
}

} // namespace calc
