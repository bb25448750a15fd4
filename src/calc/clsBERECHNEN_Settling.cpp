#include "calc/clsBERECHNEN.h"

#include "calc/AngleRoutines.h"
#include "calc/InputFieldNames.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <string>

namespace calc {

// The wall state of a net (the law of boundary 2 at the singular point, at its points and on a
// discontinuity) is iterated until it settles, at most NN2 times. Where it had not settled by then, the
// results are as uncertain as the change left: a single problem says so at once; a study's grid point hands
// the change on with its result, and the study counts such points and says so once at its end.
void clsBERECHNEN::noteUnsettled() {
    const double change = directionCheck.unsettled;
    if (change <= 0) {
        return;
    }
    if (BVERF != 0) {
        m_gridUnsettled = change;
        return;
    }
    const std::string steps = std::to_string(NN2 == 0 ? 5 : NN2);
    const std::string message =
        text(CalcText::NotSettled, {field("E4", "NN2"), steps, number(vb::Round(change / kDegreeFactor, 4))});
    m_services.dialogs.messageBox(message, platform::MsgButtons::Ok, platform::MsgIcon::Information,
                                  kCalcTitle);
}

void clsBERECHNEN::reportUnsettledGridPoints() {
    if (m_unsettledPoints == 0) {
        return;
    }
    const std::string steps = std::to_string(NN2 == 0 ? 5 : NN2);
    const std::string message =
        text(m_unsettledPoints == 1 ? CalcText::NotSettledGridPoint : CalcText::NotSettledGridPoints,
             {std::to_string(m_unsettledPoints), field("E4", "NN2"), steps,
              number(vb::Round(m_largestUnsettled / kDegreeFactor, 4))});
    m_services.dialogs.messageBox(message, platform::MsgButtons::Ok, platform::MsgIcon::Information,
                                  kCalcTitle);
}

} // namespace calc
