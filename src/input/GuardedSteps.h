#pragma once

#include "data/Outcome.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace platform {
class Dialogs;
}

namespace input {

// The statements of a procedure that traps its run-time failures with the standard error box under its
// title: a failure (a vb::Error or another exception thrown by a statement) shows the box; OK goes on with
// the next statement, Cancel leaves the procedure. A statement that returns false ends it too (a table
// access that failed has shown its own message).
class GuardedSteps {
public:
    using Step = std::function<bool()>;

    GuardedSteps(platform::Dialogs* dialogs, std::string title)
        : m_dialogs(dialogs), m_title(std::move(title)) {}

    // Runs the steps in order unless the procedure has been left; false once it is.
    bool operator()(std::initializer_list<Step> steps);
    bool left() const { return m_left; }

    // The result of a read that passes its run-time failure on: the failure is thrown to the guard.
    static bool passOn(const data::Outcome& outcome);

private:
    platform::Dialogs* m_dialogs;
    std::string m_title;
    bool m_left = false;
};

} // namespace input
