#pragma once

#include <string>

namespace run {

// Starts the frame program as a separate process without waiting for it. Tests record the starts instead.
class FrameLauncher {
public:
    virtual ~FrameLauncher() = default;
    // True when the process was started.
    virtual bool start(const std::string& program) = 0;
};

} // namespace run
