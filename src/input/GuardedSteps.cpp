#include "input/GuardedSteps.h"

#include "platform/ErrorBox.h"
#include "vb/VbError.h"

#include <exception>

namespace input {

bool GuardedSteps::operator()(std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
        if (m_left) {
            return false;
        }
        try {
            if (!step()) {
                m_left = true;
            }
        } catch (const vb::Error& error) {
            m_left = m_dialogs == nullptr || !platform::errorBox(*m_dialogs, error, m_title);
        } catch (const std::exception& e) {
            m_left = m_dialogs == nullptr ||
                     !platform::errorBox(*m_dialogs, vb::Error{vb::kInvalidCall, e.what()}, m_title);
        }
    }
    return !m_left;
}

bool GuardedSteps::passOn(const data::Outcome& outcome) {
    if (outcome.failure()) {
        throw *outcome.failure();
    }
    return outcome.value();
}

} // namespace input
