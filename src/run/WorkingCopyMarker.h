#pragma once

#include <optional>
#include <string>

namespace platform {
class FileSystem;
}

namespace run {

// The note beside a working copy that names the project database the copy was made from. The working
// copy's path holds only the user, so a copy left by an interrupted run could otherwise be kept for (and
// saved over) another project the frame program assigned in the meantime.
//
// The note is one line of text, the project database's path, ending with a line break; it is written into a
// temporary file and renamed into place, so it is either complete or absent.
class WorkingCopyMarker {
public:
    enum class State { Absent, Unreadable, Names };
    struct Read {
        State state = State::Absent;
        // The project database named by the note (State::Names only).
        std::string projectDatabase;
    };

    // The note's path beside the working copy.
    static std::string pathFor(const std::string& workingCopy);
    static Read read(const std::string& markerPath, const platform::FileSystem& fs);
    // Writes the note naming `projectDatabase`; false when it could not be put in place.
    static bool write(const std::string& markerPath, const std::string& projectDatabase,
                      platform::FileSystem& fs);
    // True when both paths name the same database file.
    static bool sameDatabase(const std::string& a, const std::string& b);
    // The project's name in a project database path (<projects folder>/<project>/VELK.mdb).
    static std::string projectOf(const std::string& projectDatabase);
    // A free name beside `workingCopy` for setting it aside: <title>_<project>.mdb, or with _2, _3, ... when
    // that exists. Empty when no free name is found.
    static std::string setAsideName(const std::string& workingCopy, const std::string& project,
                                    const platform::FileSystem& fs);
};

} // namespace run
