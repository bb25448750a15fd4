#pragma once

#include "platform/Dialogs.h"
#include "vb/Status.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace layout {

// The error convention of the page routines (SEITENRAHMEN, the picture routines): each step that fails
// shows the standard warning box under the routine's own title; OK goes on with the next step, Cancel leaves
// the routine, and every later step is skipped. A failed step leaves its target as it was.
class StepRunner {
public:
    StepRunner(platform::Dialogs& dialogs, std::string title);

    // Runs `step` unless the routine was left. False once the routine is left.
    bool operator()(const std::function<vb::Status()>& step);
    // Runs a step that reports no failure of its own (the drawing engine shows its own boxes).
    bool always(const std::function<void()>& step);
    bool left() const { return m_left; }

    // A failure (overflow) when any coordinate is not finite, so that none reaches a canvas.
    static vb::Status finite(std::initializer_list<double> values);

private:
    platform::Dialogs& m_dialogs;
    std::string m_title;
    bool m_left = false;
};

} // namespace layout
