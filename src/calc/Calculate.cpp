#include "calc/Calculate.h"

#include "calc/CalculationStopped.h"
#include "calc/InputCheck.h"
#include "calc/ParameterStudy.h"
#include "calc/RuntimeFault.h"
#include "calc/SingleProblem.h"
#include "platform/ErrorBox.h"

namespace calc {

namespace {

constexpr const char* kRunTitle = "Auswerten/Neuberchnen";

// The title of the table access's messages, which the refusal of a value the results cannot keep reads as.
constexpr const char* kDataErrorTitle = "Datenfehler";

// The single problem or the study the inputs ask for (BVERF 0, or 1 and 2), after the input check.
Calculation calculateChecked(const CalcInputs& inputs, const CalcServices& services) {
    Calculation calculation;
    if (!checkInputs(inputs, services)) {
        return calculation;
    }
    ComputedRows computed =
        inputs.BVERF == 0 ? solveSingleProblem(inputs, services) : solveParameterStudy(inputs, services);
    calculation.DK = computed.DK;
    if (computed.succeeded && !computed.results.failed()) {
        calculation.results.emplace(std::move(computed.results));
    } else if (const auto& refused = computed.results.refusal();
               refused && !services.progress.stopRequested()) {
        // The first value the results could not keep failed the calculation; a stopped run has nobody to
        // read it.
        services.dialogs.messageBox(refused->message(), platform::MsgButtons::Ok,
                                    platform::MsgIcon::Exclamation, kDataErrorTitle);
    }
    return calculation;
}

} // namespace

Calculation calculate(const CalcInputs& inputs, const CalcServices& services) {
    try {
        setProgress(services, 0.0F);
        setProgress(services, 5.0F);
        return calculateChecked(inputs, services);
    } catch (const RuntimeFault& fault) {
        platform::errorBox(services.dialogs, fault.error, kRunTitle);
    } catch (const CalculationStopped&) {
        // The run ends: nobody is there to read a message.
    }
    return {};
}

} // namespace calc
