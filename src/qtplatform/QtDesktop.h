#pragma once

#include "platform/Desktop.h"

namespace qtplatform {

// The desktop's default applications through QDesktopServices: a path opens as a local file, anything with
// a scheme ("https://...") as a URL.
class QtDesktop : public platform::Desktop {
public:
    bool open(const std::string& fileOrUrl) override;
};

} // namespace qtplatform
