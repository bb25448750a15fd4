#pragma once

#include <string>

// A writer in a child process that begins a transaction on the database file `path`, inserts rows into E1
// (KEN 'HALB…') and is killed with SIGKILL before it commits, as a run killed mid-calculation. `spill`: its
// cache is so small that changed pages reach the file, so the journal it leaves is hot (it holds the undo);
// otherwise nothing reached the file and the journal's header was never completed. True when the child was
// killed as planned and left a journal.
bool killWriterMidTransaction(const std::string& path, bool spill);
// The same writer running `sql` (on a database file that may not exist yet), its cache so small that the
// changed pages reach the file.
bool killWriterRunning(const std::string& path, const std::string& sql);

// A Save killed midway: a child process copies the database file `source` into the database file `target`
// through SQLite's backup (as Save writes the working copy into the project database), its cache so small
// that the copied pages reach the file, and is killed with SIGKILL once it has copied `pages` pages. True
// when it was killed as planned and left a journal beside `target`.
bool killSaveMidway(const std::string& target, const std::string& source, int pages);

// Whether the journal of `path` holds a completed header (SQLite rolls only such a journal back).
bool journalHeaderCompleted(const std::string& path);
