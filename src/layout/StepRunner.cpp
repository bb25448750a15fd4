/*
 * Runs the steps of a drawing routine one after another and stops once the user cancels an error
 * box. The flag m_left is set once and not reset here, so a new routine needs a new runner.
 */
#include "layout/StepRunner.h"

#include "platform/ErrorBox.h"

#include <cmath>

namespace layout {

StepRunner::StepRunner(platform::Dialogs& dialogs, std::string title)
    : m_dialogs(dialogs), m_title(std::move(title)) {}

bool StepRunner::operator()(const std::function<vb::Status()>& step) {
    if (m_left) {
        return false;
    }
    const vb::Status status = step();
    if (!status.ok() && !platform::errorBox(m_dialogs, status.error(), m_title)) {
        m_left = true;
    }
    return !m_left;
}

bool StepRunner::always(const std::function<void()>& step) {
    // Wrapped as a step that succeeds, so it is still skipped after a Cancel.
    return (*this)([&]() -> vb::Status {
        step();
        return {};
    });
}

vb::Status StepRunner::finite(std::initializer_list<double> values) {
    for (const double v : values) {
        if (!std::isfinite(v)) {
            return vb::runtimeError(vb::kOverflow);
        }
    }
    return {};
}

} // namespace layout
