#pragma once

#include <string>
#include <vector>

namespace platform {
class FileSystem;
}

namespace run {

// The files an interrupted run can leave beside the working copy and the project database: the temporary
// copies of the working copy's making ("<copy>.part") and of the compaction ("<title>TEMP.mdb"), the half
// written note ("<note>.part"), a project database's "<project database>.part" from a Save that still renamed
// a copy into place, and the journals of those temporary files. None of them is ever data: the next start
// removes them. The journals of the working copy and of the project database themselves are never touched
// (SQLite rolls them back).
class LeftoverFiles {
public:
    static std::vector<std::string> paths(const std::string& workingCopy, const std::string& projectDatabase,
                                          const std::string& markerPath, char separator);
    // Removes those that exist; a file that cannot be removed stays (it is never read).
    static void remove(platform::FileSystem& fs, const std::string& workingCopy,
                       const std::string& projectDatabase, const std::string& markerPath);
};

} // namespace run
