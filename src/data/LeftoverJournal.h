#pragma once

#include <cstdint>
#include <string>

namespace platform {
class FileSystem;
}

namespace data {

// The rollback journal ("<database>-journal") a writer that was killed left beside a database file. One
// that holds the writer's undo (a hot journal: the writer had begun to change the file) is rolled back into
// the file when it is the file's own (JournalOwnership.h); a hot journal of another file, moved there by
// someone, is set aside under a name of its own instead, so that SQLite never plays it back into the file. A
// journal that holds no undo (the writer died before it changed the file, so its header was never completed)
// is of no use and is removed, since SQLite leaves such a journal where it is for ever.
class LeftoverJournal {
public:
    enum class Outcome {
        // There was no journal.
        None,
        // The file's own journal was rolled back, or one without undo removed: no journal is left.
        Settled,
        // A journal of another file was renamed to `setAside`; the file was not touched.
        SetAside,
        // Another connection holds the file (waited for up to the busy time-out): nothing was changed.
        InUse,
        // The file is no database SQLite can read (`detail`: its finding): nothing was changed.
        Damaged,
        // The file cannot be locked or read, or the journal could not be judged, rolled back or moved:
        // nothing was changed. `detail` says why; `roomNeeded` is not zero when the reason is the room the
        // rollback needs beside the file (it gives back a size the writer cut).
        Failed,
    };
    struct Result {
        Outcome outcome = Outcome::None;
        std::string setAside;
        std::string detail;
        std::uintmax_t roomNeeded = 0;
        // No journal is left beside the file.
        bool settled() const { return outcome == Outcome::None || outcome == Outcome::Settled; }
    };

    static std::string pathOf(const std::string& database) { return database + "-journal"; }

    // Settles the journal of `database` under the file's exclusive lock, so that a journal another
    // connection is using is never touched (another user's lock is waited for up to `busyTimeoutMs`). The
    // journal is judged without a copy of the file; the rollback writes in place and needs room beside the
    // file only where it gives the file back a size the writer cut. The journal is looked for, removed and
    // renamed, and the room asked for, through `fs`.
    static Result settle(const std::string& database, platform::FileSystem& fs, int busyTimeoutMs);
};

} // namespace data
