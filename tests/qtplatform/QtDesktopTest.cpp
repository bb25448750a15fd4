// The desktop's opener for local files: an application found, none found, and no opener at all.
#include "qtplatform/QtDesktop.h"
#include "support/TempDir.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// PATH set to one folder for the life of the object, and put back.
class PathOnly {
public:
    explicit PathOnly(const std::filesystem::path& folder) : m_saved(qgetenv("PATH")) {
        qputenv("PATH", QByteArray::fromStdString(folder.string()));
    }
    ~PathOnly() { qputenv("PATH", m_saved); }
    PathOnly(const PathOnly&) = delete;
    PathOnly& operator=(const PathOnly&) = delete;

private:
    QByteArray m_saved;
};

// An opener that writes its argument to `seen` and ends with `exitCode` (xdg-open ends with 3 when it finds
// no application for the file).
void writeOpener(const std::filesystem::path& folder, const std::filesystem::path& seen, int exitCode) {
    const auto script = folder / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << seen.string() << "'\nexit " << exitCode
                          << "\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
}

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(QtDesktop, ALocalFileOpensOnlyWhenTheOpenerFindsAnApplication) {
    struct Case {
        const char* what;
        int exitCode;
        bool opened;
    };
    for (const Case& c :
         {Case{"an application found", 0, true}, Case{"no application for the file", 3, false},
          Case{"the application failed", 4, false}}) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto document = dir.path() / "VELK-ReadMe.html";
        std::ofstream(document) << "<html></html>";
        writeOpener(dir.path(), dir.path() / "seen.txt", c.exitCode);
        const PathOnly path(dir.path());
        qtplatform::QtDesktop desktop;
        EXPECT_EQ(desktop.open(document.string()), c.opened);
        EXPECT_EQ(contents(dir.path() / "seen.txt"), document.string());
    }
}

TEST(QtDesktop, WithoutAnOpenerNothingOpens) {
    TempDir dir;
    const auto document = dir.path() / "VELK-ReadMe.html";
    std::ofstream(document) << "<html></html>";
    const PathOnly path(dir.path() / "empty");
    qtplatform::QtDesktop desktop;
    EXPECT_FALSE(desktop.open(document.string()));
}

} // namespace
