#include "calc/Calculate.h"

#include "calc/clsBERECHNEN.h"

namespace calc {

namespace {

// The title of the table access's messages, which the refusal of a value the results cannot keep reads as.
constexpr const char* kDataErrorTitle = "Datenfehler";

} // namespace

Calculation calculate(const CalcInputs& inputs, const CalcServices& services) {
    clsBERECHNEN calculation(services, inputs);
    Calculation result;
    if (calculation.BERECHNUNG()) {
        result.results.emplace(calculation.takeResults());
    } else if (const auto& refused = calculation.refusedValue();
               refused && !services.progress.stopRequested()) {
        // A stopped run has nobody to read it.
        services.dialogs.messageBox(refused->message(), platform::MsgButtons::Ok,
                                    platform::MsgIcon::Exclamation, kDataErrorTitle);
    }
    result.DK = calculation.DK;
    return result;
}

} // namespace calc
