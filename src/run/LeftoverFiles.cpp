#include "run/LeftoverFiles.h"

#include "platform/FileSystem.h"
#include "run/WorkingCopyCompaction.h"

namespace run {

std::vector<std::string> LeftoverFiles::paths(const std::string& workingCopy,
                                              const std::string& projectDatabase,
                                              const std::string& markerPath, char separator) {
    const std::vector<std::string> temporaries = {
        workingCopy + ".part",
        WorkingCopyCompaction::temporaryPath(workingCopy, separator),
        projectDatabase + ".part",
    };
    std::vector<std::string> result;
    for (const std::string& file : temporaries) {
        result.push_back(file);
        result.push_back(file + "-journal");
    }
    result.push_back(markerPath + ".part");
    return result;
}

void LeftoverFiles::remove(platform::FileSystem& fs, const std::string& workingCopy,
                           const std::string& projectDatabase, const std::string& markerPath) {
    for (const std::string& file : paths(workingCopy, projectDatabase, markerPath, fs.separator())) {
        if (fs.fileExists(file)) {
            (void)fs.deleteFile(file);
        }
    }
}

} // namespace run
