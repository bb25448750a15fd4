#pragma once

#include <functional>
#include <map>
#include <string>

namespace runctx {

// Every command of the main window by name: the menu items under their control names ("mnuNEU"), the
// status-bar panels under panelCommand(index) and the run's hooks (kBeforeSave, kEnd). The shell and the
// pages bind the handlers; the main window triggers them, and so can a test. A command without a handler
// does nothing.
class CommandTable {
public:
    using Handler = std::function<void()>;

    // Runs before Save copies the working copy (the shell offers compaction of a large copy there).
    static constexpr const char* kBeforeSave = "BeforeSave";
    // Runs at the end of the exit: ends the process (the event loop).
    static constexpr const char* kEnd = "End";
    // Shows the input window (loaded first when it is not): File, New and Open.
    static constexpr const char* kShowInput = "mdiEINGABE.Show";
    // Shows the input window and fills it from the one current data set: File, Open.
    static constexpr const char* kOpenInput = "mdiEINGABE.Open";
    // Checks the loaded input window before a store (the OK panel runs it first) and records the verdict:
    // lastVerdict() is false when the window refused (it showed why and stays open).
    static constexpr const char* kPreStore = "mdiEINGABE.PreStore";
    // The name of the click on status panel `index` (1 to 15).
    static std::string panelCommand(int index);

    // Binds `handler` to `name`, replacing an earlier one; an empty handler unbinds.
    void bind(const std::string& name, Handler handler);
    bool isBound(const std::string& name) const;
    // Runs the handler bound to `name`; false when there is none. A handler's exception reaches the caller.
    bool trigger(const std::string& name) const;
    // The verdict a checking command records; every trigger starts it as passed.
    void verdict(bool passed) { m_verdict = passed; }
    bool lastVerdict() const { return m_verdict; }

private:
    mutable bool m_verdict = true;
    std::map<std::string, Handler> m_handlers;
};

} // namespace runctx
