#pragma once

#include <string>

namespace platform {

// An advisory lock (flock) on a file, held while the object lives. The system releases it when the process
// ends, however it ends, so a killed holder never blocks the next one. The file is created when missing and
// stays when the lock goes: removing it could let two holders lock two different files of the same name.
class FileLock {
public:
    enum class State {
        Held,
        // Another holder has it (another process, or another lock object of this process).
        HeldElsewhere,
        // The file cannot be created or opened: nobody holds it here.
        Unavailable,
    };

    // Takes the lock on `path` without waiting.
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return m_state; }

private:
    int m_fd = -1;
    State m_state = State::Unavailable;
};

} // namespace platform
