/*
 * Runs steps in order and turns their exceptions into error boxes, whose answer decides whether
 * the next step runs.
 */
#include "inputcore/GuardedSteps.h"

#include "platform/ErrorBox.h"
#include "vb/VbError.h"

#include <exception>

namespace inputcore {

bool GuardedSteps::operator()(std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
        // The flag outlives the call, so once the procedure is left, later calls on the same
        // object run nothing either.
        if (m_left) {
            return false;
        }
        try {
            if (!step()) {
                m_left = true;
            }
        } catch (const vb::Error& error) {
            failed(error);
        } catch (const std::exception& e) {
            // Other exceptions get the number kInvalidCall and keep their own text.
            failed(vb::Error{vb::kInvalidCall, e.what()});
        }
    }
    return !m_left;
}

void GuardedSteps::failed(const vb::Error& error) {
    // Without dialogs nobody can choose OK, so a failure leaves.
    const bool goOn = m_dialogs != nullptr && platform::errorBox(*m_dialogs, error, m_title);
    m_left = !goOn || m_onOk == OnOk::Leave;
}

bool GuardedSteps::passOn(const data::Outcome& outcome) {
    if (outcome.failure()) {
        throw *outcome.failure();
    }
    return outcome.value();
}

} // namespace inputcore
