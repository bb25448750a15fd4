#pragma once

#include <string>
#include <vector>

namespace platform {

// The desktop's default applications: opens a file or a URL with whatever the user's desktop opens it with
// (the help pages, documents beside the program). The program does not wait for the application.
class Desktop {
public:
    virtual ~Desktop() = default;
    // False when the desktop could not hand the file or URL to an application.
    virtual bool open(const std::string& fileOrUrl) = 0;
};

// The test fake: records what would be opened; `fail` makes every open fail (after recording it).
class FakeDesktop : public Desktop {
public:
    bool open(const std::string& fileOrUrl) override {
        opened.push_back(fileOrUrl);
        return !fail;
    }
    std::vector<std::string> opened;
    bool fail = false;
};

// No desktop: every open fails. A run without a desktop service uses it.
class NoDesktop : public Desktop {
public:
    bool open(const std::string&) override { return false; }
};

} // namespace platform
