#pragma once

#include "run/FrameLauncher.h"

namespace runctx {

// The real launcher: a detached process in the program's parent folder.
class DetachedFrameLauncher : public run::FrameLauncher {
public:
    bool start(const std::string& program) override;
};

} // namespace runctx
