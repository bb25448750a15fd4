#pragma once

#include "data/Outcome.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace vb {
struct Error;
}

namespace platform {
class Dialogs;
}

namespace inputcore {

// The statements of a procedure that traps its run-time failures with the standard error box under its
// title: a failure (a vb::Error or another exception thrown by a statement) shows the box; OK goes on with
// the next statement, Cancel leaves the procedure. A statement that returns false ends it too (a table
// access that failed has shown its own message).
class GuardedSteps {
public:
    using Step = std::function<bool()>;

    // What the OK button of the error box does.
    enum class OnOk { GoOn, Leave };

    // With OnOk::Leave every failure leaves the procedure, whichever button closes its box: the steps are
    // one whole that is kept only when each of them succeeded.
    GuardedSteps(platform::Dialogs* dialogs, std::string title, OnOk onOk = OnOk::GoOn)
        : m_dialogs(dialogs), m_title(std::move(title)), m_onOk(onOk) {}

    // Runs the steps in order unless the procedure has been left; false once it is.
    bool operator()(std::initializer_list<Step> steps);
    bool left() const { return m_left; }

    // The result of a read that passes its run-time failure on: the failure is thrown to the guard.
    static bool passOn(const data::Outcome& outcome);

private:
    // Shows the failure's error box and leaves unless OK goes on.
    void failed(const vb::Error& error);

    platform::Dialogs* m_dialogs;
    std::string m_title;
    OnOk m_onOk;
    bool m_left = false;
};

} // namespace inputcore
