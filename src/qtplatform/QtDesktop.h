#pragma once

#include "platform/Desktop.h"

namespace qtplatform {

// The desktop's default applications. A local file goes to the desktop's opener (xdg-open) when there is
// one: it fails when the opener finds no application for the file (its exit code comes within a moment;
// an opener still running then has started one). Without an opener, and for anything with a scheme
// ("https://..."), QDesktopServices decides.
class QtDesktop : public platform::Desktop {
public:
    bool open(const std::string& fileOrUrl) override;

    // How long the opener is given to report that it found no application.
    static constexpr int kOpenerAnswerMs = 3000;
};

} // namespace qtplatform
