#pragma once

#include <cstdint>
#include <string>

struct sqlite3_file;

namespace data {

// Whose rollback journal lies beside a database file. SQLite rolls any hot journal it finds under the
// file's journal name back into the file, also one that a user moved there from another file, which turns
// the file into a mix of two databases. A journal counts as the file's own only when
//  - its page size is the file's,
//  - where it holds the first page, that page's change counter is the file's or one less (a writer raises
//    the counter by one when it first writes the page back); where it does not, the file's size in its
//    header is the one the journal began with (a writer changes the size only through the first page), and
//  - the file as its rollback would leave it (read from the journal's pages and the file, without a copy:
//    RolledBackView) is a sound database (SQLite's integrity check) that is not empty unless the file was.
// Only the last is a full proof, and only of soundness: a journal of a near copy of the file of the same
// size whose first page it does not hold can pass. Every journal of the file's own killed writer passes.
enum class JournalOwner {
    Own,
    Foreign,
    // The journal or the file could not be read for the trial.
    Unknown,
};

struct JournalJudgement {
    JournalOwner owner = JournalOwner::Unknown;
    // The bytes the rollback adds to the file: a writer that cut the file (a smaller copy saved over it)
    // leaves a journal that gives the file its old size back. Zero when it adds none.
    std::uint64_t growth = 0;
    // Why it is Unknown.
    std::string reason;
    // Neither the file nor its rollback is a database (no SQLite header): the damage is the file's, the
    // journal was not judged.
    bool noDatabase = false;
};

// Judges the hot journal `journal` of the database file `database`, which `file` (the handle of a
// connection through journalBlindVfs()) holds under an exclusive lock, so that nobody writes it meanwhile;
// the file is read through that handle, whose locks another handle would drop. Nothing is written.
JournalJudgement judgeJournal(sqlite3_file& file, const std::string& database, const std::string& journal);

} // namespace data
