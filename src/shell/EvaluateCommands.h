#pragma once

#include "shell/EvaluationSteps.h"
#include "vb/Status.h"
#include "vb/VbError.h"

#include <memory>

class QProgressBar;

namespace runctx {
class WindowHost;
}

namespace shell {

// The Evaluate menu. Opening it (mnuAUSWERTEN) enables its items for exactly one current data set and gives
// that data set its A1 row; the input drawing page (mnuEINGABEGRAFIK), the result pages from stored results
// (mnuBERECHNEN) and Calculate First (mnuNEUBERECHNEN: the calculation, stored together with the A1 row
// reset, then the result pages) each disable the main window while they work, run the start screen's progress
// bar to 100 and hold it there for 1500 ms on the run's clock, show their first page with the page toolbar
// (status panels 10 to 15 but the drawing panel 14, which has no action), mark the run changed and disable
// the File menu. The result commands show the first page with the data set's results (a parameter study's
// coefficient grid, not its empty page 1). Stored results shown by mnuBERECHNEN whose element switches were
// never set show every element, as after a first calculation. mnuMBERECHNEN and mnuFBERECHNEN are never
// enabled.
//
// A failure shows the standard error box titled with the item's current caption: OK goes on with the next
// step where that is sound, Cancel leaves with the main window enabled, the bar hidden and the default
// pointer. A calculation reports its own failures; the command then ends the same way without a page.
class EvaluateCommands {
public:
    EvaluateCommands(runctx::WindowHost& host, std::shared_ptr<EvaluationSteps> steps);

    // Binds the four commands over `steps`, replacing an earlier binding (tests bind fakes).
    static void bind(runctx::WindowHost& host, std::shared_ptr<EvaluationSteps> steps);

    void mnuAUSWERTEN_Click();
    void mnuEINGABEGRAFIK_Click();
    void mnuBERECHNEN_Click();
    void mnuNEUBERECHNEN_Click();

    // How long the bar holds at 100 before it is hidden, looking for the end of the run asked for every
    // slice.
    static constexpr int kHoldMs = 1500;
    static constexpr int kHoldSliceMs = 50;

private:
    class WidgetSwitch;

    // The error box titled with the caption of `item`: true when the user chose OK.
    bool errorBox(const vb::Error& error, const char* item) const;
    void enable(const char* item, bool enabled) const;
    QProgressBar* progressBar() const;
    void setProgress(float value) const;
    // The bar at 100, painted, held; the end of the run asked for ends the hold.
    void holdAtFull() const;
    // The end of the run has been asked for (the run's stop request): the command goes no further.
    bool ending() const;
    // Panels 10 to 13 and 15 visible and raised.
    void showPageToolbar() const;
    // The current data set's element switches, where it has none, as after a first calculation.
    vb::Status completeSwitches() const;
    // The run changed and File disabled while pages are shown.
    void markPagesShown() const;
    // Pending events, but no user input: the main window is disabled and no second command may start.
    static void doEvents();

    runctx::WindowHost& m_host;
    std::shared_ptr<EvaluationSteps> m_steps;
};

} // namespace shell
