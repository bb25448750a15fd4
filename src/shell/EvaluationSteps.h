#pragma once

#include "vb/Expected.h"
#include "vb/Status.h"

#include <functional>
#include <string>

namespace shell {

// The work behind the Evaluate commands: the calculation of the current data set and the loading and showing
// of its pages. The program runs the real ones (RunEvaluationSteps); tests put in fakes that move the
// progress bar as the real ones do.
class EvaluationSteps {
public:
    virtual ~EvaluationSteps() = default;
    // A new calculation of the current data set; true when every step of it succeeded. It reports its own
    // failures and moves the run's progress bar. `along` writes what goes with the results, in the one short
    // transaction that stores them, before them: its failure stores nothing and is given back (not shown).
    virtual vb::Expected<bool> calculate(const std::function<vb::Status()>& along) = 0;
    // The input drawing page, loaded without being shown (a loaded page stays as it is).
    virtual vb::Status loadInputDrawingPage() = 0;
    // Result page 1 and the chain behind it, loaded without being shown.
    virtual vb::Status loadResultChain() = 0;
    // Shows a loaded page maximised, not modal; a page that is not loaded shows nothing.
    virtual void showPage(const std::string& name) = 0;
    // The result page a calculation lands on: the first that shows the data set's results (result page 1;
    // the coefficient grid of a parameter study).
    virtual std::string firstResultPage() const { return "mdiSEITE1"; }
};

} // namespace shell
