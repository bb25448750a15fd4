/*
 * Translates the window's state into an ordered list of control changes and touches no control
 * itself. Only the tab in state.tab is considered, and an unknown tab gives an empty list. A
 * control that is not in the list keeps its present state, so a missing entry is as deliberate as
 * a present one.
 */
#include "inputcore/FORMATIEREN.h"

#include <array>

namespace inputcore {

namespace {

// The step rows of alpha, beta and delta, by the varied angle that shows each.
constexpr std::array<const char*, 3> kStepRows = {"fraREITER10(0)", "fraREITER10(1)", "fraREITER21"};

} // namespace

std::vector<ControlChange> FORMATIEREN(const InputViewState& state) {
    std::vector<ControlChange> changes;
    const bool single = state.BVERF == 0;
    switch (state.tab) {
    case 0:
        for (const char* container : {"fraREITER0(2)", "fraREITER02(0)", "fraREITER02(1)"}) {
            changes.push_back(ControlChange::visible(container, !single));
        }
        // With a coefficient method but no angle chosen yet, the step rows are left alone. With
        // VAR = 1 the second row is shown and the other two are hidden; the single method hides
        // all three.
        if (single || state.VAR.has_value()) {
            for (int angle = 0; angle < 3; ++angle) {
                changes.push_back(ControlChange::visible(kStepRows[static_cast<std::size_t>(angle)],
                                                         !single && state.VAR == angle));
            }
        }
        // The reference frame is only ever hidden here; the coefficient methods leave it as it is.
        if (single) {
            changes.push_back(ControlChange::visible("fraREITER3(2)", false));
        }
        break;
    case 1:
        changes.push_back(ControlChange::visible("cmdH(0)", single));
        changes.push_back(ControlChange::visible("cmdW(0)", single));
        if (!single) {
            // Two rows are the header and one data row.
            changes.push_back(ControlChange::rows(2));
        }
        changes.push_back(ControlChange::append(single));
        break;
    case 2:
        // Exactly one of the two boxes is locked, so switching the method also frees the other
        // one.
        changes.push_back(ControlChange::locked("txtB1R", single));
        changes.push_back(ControlChange::locked("txtDE1R", !single));
        break;
    case 3:
        changes.push_back(ControlChange::locked("txtWUE", state.DP == 0));
        break;
    default:
        break;
    }
    return changes;
}

} // namespace inputcore
