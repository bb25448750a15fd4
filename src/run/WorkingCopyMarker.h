#pragma once

#include "data/InPlaceBackup.h"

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
// The note is one line of text, the project database's path, ending with a line break, optionally followed by
// a second line with the project database's content stamp when the copy was taken or last saved (change
// counter and pages, separated by a blank), so that a kept copy still knows whether someone else wrote the
// project database since. It is written into a temporary file and renamed into place, so it is either
// complete or absent.
class WorkingCopyMarker {
public:
    enum class State { Absent, Unreadable, Names };
    struct Read {
        State state = State::Absent;
        // The project database named by the note (State::Names only).
        std::string projectDatabase;
        // The project database's stamp the copy rests on, when the note holds one.
        std::optional<data::ContentStamp> stamp;
    };

    // The note's path beside the working copy.
    static std::string pathFor(const std::string& workingCopy);
    static Read read(const std::string& markerPath, const platform::FileSystem& fs);
    // Writes the note naming `projectDatabase`; false when it could not be put in place.
    static bool write(const std::string& markerPath, const std::string& projectDatabase,
                      platform::FileSystem& fs,
                      const std::optional<data::ContentStamp>& stamp = std::nullopt);
    // True when both paths name the same database file.
    static bool sameDatabase(const std::string& a, const std::string& b, const platform::FileSystem& fs);
    // The project's name in a project database path (<projects folder>/<project>/VELK.mdb).
    static std::string projectOf(const std::string& projectDatabase);
    // A free name beside `workingCopy` for setting it aside: <title>_<project>.mdb, or with _2, _3, ... when
    // that exists. Empty when no free name is found.
    static std::string setAsideName(const std::string& workingCopy, const std::string& project,
                                    const platform::FileSystem& fs);
};

} // namespace run
