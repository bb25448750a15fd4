#pragma once

namespace data {

// The name of an SQLite VFS that is the system's own except that it sees no rollback journal
// ("<database>-journal"): a connection through it locks and reads a database file as it lies on disk and
// never rolls a journal beside it back into it, so that the journal can be judged first (LeftoverJournal).
// Such a connection must not write. Registered on first use; never the default.
const char* journalBlindVfs();

} // namespace data
