/*
 * Runs a SQLite-backed database class and its transactions against real files in temporary
 * folders. Calls hand back results that are checked for success first and dereferenced second, so
 * a failed assertion ends a test before a missing value is read. A helper that takes the place of
 * SQLite's default file system counts temporary files, and it has to exist before the connection
 * it watches is opened. Other tests read SQLite's own memory statistics or count the entries of
 * the folder to see side effects that a query can't show.
 */
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/Transaction.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using data::Database;
using data::Transaction;
using data::Value;

// Files and folders directly in `folder`.
int entriesIn(const std::filesystem::path& folder) {
    int n = 0;
    // The iterator doesn't descend: a subfolder counts as one entry, whatever it holds.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++n;
    }
    return n;
}

// While it lives, connections opened through SQLite's default file system count the files SQLite opens for
// temporary storage: statement journals, temporary databases and sorts.
class TemporaryFileCounter {
public:
    // Copies the default file system's whole table of functions, so everything but the name and
    // xOpen still runs the original code. m_base is declared before m_counting and is therefore
    // set when the copy is taken from it.
    TemporaryFileCounter() : m_base(sqlite3_vfs_find(nullptr)), m_counting(*m_base) {
        s_counter = this;
        m_counting.zName = "velk-temporary-file-counter";
        m_counting.xOpen = &open;
        // The 1 makes this the default, but only for connections opened from now on; one that is
        // already open keeps the file system it started with.
        sqlite3_vfs_register(&m_counting, 1);
    }
    // The original becomes the default again before the counting one is unregistered, so SQLite
    // isn't left to pick a default itself. Connections opened through the counter must be closed
    // by then, because they still point to m_counting.
    ~TemporaryFileCounter() {
        sqlite3_vfs_register(m_base, 1);
        sqlite3_vfs_unregister(&m_counting);
        s_counter = nullptr;
    }
    // SQLite and s_counter hold addresses inside this very object, which a copy would not take
    // over.
    TemporaryFileCounter(const TemporaryFileCounter&) = delete;
    TemporaryFileCounter& operator=(const TemporaryFileCounter&) = delete;

    int opened() const { return m_opened; }

private:
    // SQLite calls this through a plain C function pointer, hence a static function that finds its
    // object through s_counter. The base gets its own pointer, not the counting one, and its
    // result goes back unchanged.
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        constexpr int kTemporary = SQLITE_OPEN_SUBJOURNAL | SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_TEMP_DB |
                                   SQLITE_OPEN_TRANSIENT_DB;
        // One matching bit is enough. Main database files and their rollback journals carry other
        // flags and pass through uncounted.
        if ((flags & kTemporary) != 0) {
            ++s_counter->m_opened;
        }
        return s_counter->m_base->xOpen(s_counter->m_base, name, file, flags, outFlags);
    }

    // A single slot, so only one counter may live at a time.
    static inline TemporaryFileCounter* s_counter = nullptr;
    sqlite3_vfs* m_base;
    sqlite3_vfs m_counting;
    int m_opened = 0;
};

// Gives -1 when the query fails, so that a missing table can't pass for an empty one. The table
// name is joined into the SQL because SQLite binds values, not identifiers.
std::int64_t countRows(Database& db, const std::string& table) {
    auto rows = db.query("SELECT count(*) FROM " + table);
    return rows ? (*rows)[0][0].asInteger() : -1;
}

TEST(Database, OpenFailsForAMissingFileOrAFileThatIsNoDatabase) {
    TempDir dir;
    EXPECT_FALSE(Database::open(dir.file("missing.mdb")).ok());
    // Opening must not create the file, which SQLite does by itself when it is allowed to.
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing.mdb")));
    // The unnamed stream is destroyed at the end of the statement, so the text is written and the
    // file closed before the open below.
    std::ofstream(dir.file("text.mdb")) << "this is no database, just some text that is long enough to read";
    EXPECT_FALSE(Database::open(dir.file("text.mdb")).ok());
}

TEST(Database, ValuesTravelAsParametersWithTheirTypes) {
    TempDir dir;
    auto db = createTestDatabase(dir);
    ASSERT_TRUE(db->execute("INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (?, ?, ?, ?)",
                            {Value(7), Value("O'Neil"), Value::null(), Value::boolean(true)}));
    ASSERT_TRUE(db->execute("INSERT INTO A2 (ID, J, X) VALUES (?, ?, ?)", {Value(7), Value(1), Value(2.5)}));

    auto rows = db->query("SELECT ID, KEN, KOM, AKT FROM E1 WHERE KEN = ?", {Value("o'neil")});
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ((*rows).size(), 1u) << "text compares without regard to case";
    EXPECT_EQ((*rows)[0][0], Value(7));
    EXPECT_EQ((*rows)[0][1], Value("O'Neil"));
    EXPECT_TRUE((*rows)[0][2].isNull());
    // A true boolean is stored as the number -1, not 1.
    EXPECT_EQ((*rows)[0][3], Value(-1));
    auto x = db->query("SELECT X FROM A2");
    ASSERT_TRUE(x.ok());
    EXPECT_EQ((*x)[0][0].type(), Value::Type::Real);
    EXPECT_DOUBLE_EQ((*x)[0][0].asReal(), 2.5);
}

TEST(Database, ErrorsComeBackAsValues) {
    TempDir dir;
    auto db = createTestDatabase(dir);
    auto bad = db->prepare("SELECT NOSUCHCOLUMN FROM E1");
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error().number, data::kDatabaseError);
    EXPECT_NE(bad.error().description.find("NOSUCHCOLUMN"), std::string::npos);
    EXPECT_FALSE(db->exec("DELETE FROM NOSUCHTABLE").ok());
    // After closing, calls must still answer with an error result.
    db->close();
    EXPECT_FALSE(db->exec("SELECT 1").ok());
    EXPECT_FALSE(db->prepare("SELECT 1").ok());
}

TEST(Database, TheSameStatementCanBeUsedWhileItIsLentOut) {
    TempDir dir;
    auto db = createTestDatabase(dir);
    for (int id = 1; id <= 3; ++id) {
        ASSERT_TRUE(db->execute("INSERT INTO E1 (ID) VALUES (?)", {Value(id)}));
    }
    const std::string sql = "SELECT ID FROM E1 ORDER BY ID";
    auto outer = db->prepare(sql);
    ASSERT_TRUE(outer.ok());
    int outerRows = 0;
    // The first star unwraps the step's result, which is true as long as there is a row.
    while (*(*outer)->step()) {
        ++outerRows;
        // Were both to share one SQLite statement, running the inner one would move or reset the
        // outer one's position, and outerRows would not end at 3.
        auto inner = db->query(sql); // the same SQL while the outer statement is still stepping
        ASSERT_TRUE(inner.ok());
        EXPECT_EQ((*inner).size(), 3u);
    }
    EXPECT_EQ(outerRows, 3);
}

// Row 1 is written by the outer transaction, row 2 by an inner one that rolls back, row 3 by an
// inner one that commits. Rows 1 and 3 must remain.
TEST(Transaction, CommitsKeepAndRollbacksUndoAtEveryLevel) {
    TempDir dir;
    auto db = createTestDatabase(dir);
    {
        Transaction outer(*db);
        ASSERT_TRUE(outer.status().ok());
        ASSERT_TRUE(db->execute("INSERT INTO E1 (ID) VALUES (1)"));
        {
            Transaction inner(*db);
            ASSERT_TRUE(db->execute("INSERT INTO E1 (ID) VALUES (2)"));
            // The destructor runs right after this and must not undo anything further: row 1 of
            // the outer transaction is still expected below.
            inner.rollback();
        }
        {
            Transaction inner(*db);
            EXPECT_EQ(db->transactionDepth(), 2);
            ASSERT_TRUE(db->execute("INSERT INTO E1 (ID) VALUES (3)"));
            ASSERT_TRUE(inner.commit());
        }
        // Read on the same connection, so the rows count before the outer commit makes them
        // permanent.
        EXPECT_EQ(countRows(*db, "E1"), 2);
        ASSERT_TRUE(outer.commit());
    }
    EXPECT_EQ(db->transactionDepth(), 0);
    EXPECT_EQ(countRows(*db, "E1"), 2);
    {
        Transaction abandoned(*db); // ends without commit: rolls back
        ASSERT_TRUE(db->execute("DELETE FROM E1"));
    }
    EXPECT_EQ(countRows(*db, "E1"), 2);
    auto ids = db->query("SELECT ID FROM E1 ORDER BY ID");
    ASSERT_TRUE(ids.ok());
    EXPECT_EQ((*ids)[0][0], Value(1));
    EXPECT_EQ((*ids)[1][0], Value(3));
}

// An inner transaction is a savepoint: rolling back to it needs the pages it changes as they were, its
// statement journal. That journal stays in memory, however many pages it holds, and still undoes the changes.
TEST(Transaction, AnInnerTransactionJournalsInMemoryAndStillRollsBack) {
    TempDir dir;
    // Declared before the database: it has to be the default when the connection is opened, and it
    // is destroyed only after the connection.
    TemporaryFileCounter temporaryFiles;
    auto db = createTestDatabase(dir);
    const std::string text(200, 'k');
    Transaction outer(*db);
    // 2000 rows of 200 characters make about 400,000 bytes of text, spread over many pages that
    // the outer transaction has then already changed.
    for (int id = 1; id <= 2000; ++id) {
        ASSERT_TRUE(db->execute("INSERT INTO E1 (ID, KEN) VALUES (?, ?)", {Value(id), Value(text)}));
    }
    {
        Transaction inner(*db);
        ASSERT_TRUE(db->execute("UPDATE E1 SET KEN = 'changed'"));
        ASSERT_TRUE(db->execute("DELETE FROM E1 WHERE ID > 1000"));
        inner.rollback();
    }
    ASSERT_TRUE(outer.commit());
    EXPECT_EQ(countRows(*db, "E1"), 2000);
    // The row count alone would only show that the DELETE was undone; finding the old text in 2000
    // rows shows the same for the UPDATE.
    auto kept = db->query("SELECT count(*) FROM E1 WHERE KEN = ?", {Value(text)});
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ((*kept)[0][0], Value(2000));
    EXPECT_EQ(temporaryFiles.opened(), 0) << "a journal or temporary table went to a file";
}

// A transaction that deletes rows and writes as many again inside an inner transaction, as a recalculation
// does, keeps no copy of the pages the deletion freed: an inner transaction needs a page as it was only when
// the outer one changed it before, and a deletion leaves the pages it frees unwritten. SQLite's memory then
// grows by far less than the rows written; either end of the inner transaction leaves the rows it should.
TEST(Transaction, RowsWrittenAgainInAnInnerTransactionKeepNoCopyOfTheFreedPages) {
    constexpr int kRows = 20000;
    // Both texts have the same length, so the rewritten rows need as much room as the old ones,
    // yet a query can tell them apart.
    const std::string before(200, 'b');
    const std::string after(200, 'a');
    for (const bool commitInner : {true, false}) {
        SCOPED_TRACE(commitInner ? "inner transaction committed" : "inner transaction rolled back");
        TempDir dir;
        auto db = createTestDatabase(dir);
        const auto writeRows = [&](const std::string& text) {
            for (int id = 1; id <= kRows; ++id) {
                // A failed assertion leaves only this lambda, not the test; the counts at the end
                // would then reveal the missing rows.
                ASSERT_TRUE(db->execute("INSERT INTO E1 (ID, KEN) VALUES (?, ?)", {Value(id), Value(text)}));
            }
        };
        {
            Transaction fill(*db);
            writeRows(before);
            ASSERT_TRUE(fill.commit());
        }
        sqlite3_int64 start = 0;
        sqlite3_int64 highest = 0;
        // The last argument 1 resets the high-water mark to the present use, so the memory needed
        // for filling the table doesn't count.
        ASSERT_EQ(sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &start, &highest, 1), SQLITE_OK);
        // With SQLite's memory statistics turned off both readings would be 0, and the limit below
        // would hold without proving anything.
        ASSERT_GT(start, 0) << "SQLite counts no memory";
        Transaction outer(*db);
        ASSERT_TRUE(db->execute("DELETE FROM E1"));
        {
            Transaction inner(*db);
            writeRows(after);
            if (commitInner) {
                ASSERT_TRUE(inner.commit());
            } else {
                inner.rollback();
            }
        }
        sqlite3_int64 now = 0;
        // Read before the outer commit; the 0 leaves the mark alone, so `highest` is the peak
        // since the reset.
        ASSERT_EQ(sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &now, &highest, 0), SQLITE_OK);
        ASSERT_TRUE(outer.commit());
        // 20000 rows of 200 bytes are 4,000,000 bytes, so the growth must stay below 500,000.
        EXPECT_LT(highest - start, static_cast<sqlite3_int64>(kRows * after.size() / 8))
            << "SQLite held " << highest - start << " bytes more while writing " << kRows * after.size();
        // The DELETE belongs to the outer transaction, which commits in both runs. With the inner
        // one rolled back the table therefore ends empty, not with its old rows.
        EXPECT_EQ(countRows(*db, "E1"), commitInner ? kRows : 0);
        const auto written = db->query("SELECT count(*) FROM E1 WHERE KEN = ?", {Value(after)});
        ASSERT_TRUE(written.ok());
        EXPECT_EQ((*written)[0][0], Value(commitInner ? kRows : 0));
    }
}

TEST(Database, BackupWritesAWholeCopyAndReplacesTheTarget) {
    TempDir dir;
    auto db = createTestDatabase(dir);
    ASSERT_TRUE(db->execute("INSERT INTO E1 (ID, KEN) VALUES (1, 'Wand')"));
    const std::string target = dir.file("copy.mdb");
    // This text is no database, so the open below can only succeed if the backup replaced it.
    std::ofstream(target) << "old content";
    ASSERT_TRUE(db->backupTo(target));
    auto copy = Database::open(target);
    ASSERT_TRUE(copy.ok());
    EXPECT_EQ(countRows(**copy, "E1"), 1);
    // Nothing but the target is left in the folder.
    EXPECT_EQ(entriesIn(dir.path()), 2);
}

TEST(Database, AFailedBackupLeavesTheTargetAsItWas) {
    TempDir dir;
    auto db = createTestDatabase(dir);
    // The parent folder doesn't exist, so there is nowhere to write the copy.
    EXPECT_FALSE(db->backupTo(dir.file("no/such/folder/copy.mdb")).ok());
    // The target is a folder: the rename fails, the folder stays, no temporary file is left.
    std::filesystem::create_directory(dir.file("taken.mdb"));
    // Shows up in no count: entriesIn() sees the folder `taken.mdb` as one entry, the database
    // being the other.
    std::ofstream(dir.file("taken.mdb") + "/inside") << "x";
    EXPECT_FALSE(db->backupTo(dir.file("taken.mdb")).ok());
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("taken.mdb")));
    EXPECT_EQ(entriesIn(dir.path()), 2);
}

TEST(Database, CopyDatabaseCopiesAFileByItsPath) {
    TempDir dir;
    auto db = createTestDatabase(dir, "project.mdb");
    ASSERT_TRUE(db->execute("INSERT INTO E1 (ID) VALUES (4)"));
    // The source is still open in `db`, and the copy must nevertheless hold the row just inserted.
    ASSERT_TRUE(Database::copyDatabase(dir.file("project.mdb"), dir.file("work.mdb")));
    auto copy = Database::open(dir.file("work.mdb"));
    ASSERT_TRUE(copy.ok());
    EXPECT_EQ(countRows(**copy, "E1"), 1);
    EXPECT_FALSE(Database::copyDatabase(dir.file("missing.mdb"), dir.file("other.mdb")).ok());
    // A missing source must not leave an empty target behind.
    EXPECT_FALSE(std::filesystem::exists(dir.file("other.mdb")));
}

} // namespace
