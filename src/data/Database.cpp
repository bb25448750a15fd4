#include "data/Database.h"

#include "data/DatabaseError.h"
#include "data/HiddenSibling.h"
#include "data/NameCollation.h"
#include "data/SqliteError.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace data {

struct CachedStatement::Cache {
    std::unordered_map<std::string, std::vector<std::unique_ptr<Statement>>> idle;
};

CachedStatement::~CachedStatement() {
    if (!m_stmt) {
        return;
    }
    if (auto cache = m_cache.lock()) {
        m_stmt->reset();
        auto& slot = cache->idle[m_stmt->sql()];
        slot.push_back(std::move(m_stmt));
    }
}

Database::Database(SqliteHandle db, std::string path)
    : m_db(std::move(db)), m_path(std::move(path)), m_cache(std::make_shared<CachedStatement::Cache>()) {}

Database::~Database() {
    close();
}

vb::Expected<std::shared_ptr<Database>> Database::open(const std::string& path, Mode mode) {
    std::error_code ec;
    if (mode != Mode::OpenOrCreate && !std::filesystem::is_regular_file(path, ec)) {
        return databaseError("Die Datei '" + path + "' wurde nicht gefunden.");
    }
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case Mode::OpenExisting:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case Mode::OpenOrCreate:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    case Mode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    }
    SqliteHandle db;
    if (const int rc = db.open(path, flags); rc != SQLITE_OK) {
        return databaseFileError(db.message(rc), path);
    }
    db.busyTimeout(kBusyTimeoutMs);
    std::shared_ptr<Database> result(new Database(std::move(db), path));
    // Names sort in one order on every connection.
    if (!NameCollation::registerWith(result->handle())) {
        return databaseError(sqlite3_errmsg(result->handle()));
    }
    // Temporary storage stays in memory: the statement journal of every savepoint inside a transaction (the
    // calculation opens one per evaluation step) would otherwise go to a temporary file once it outgrows a
    // few pages. Set before any transaction, since a transaction takes the setting at its start.
    if (auto st = result->exec("PRAGMA temp_store = MEMORY"); !st) {
        return st.error();
    }
    // A deletion clears the deleted rows from the pages that keep others, and leaves a page it frees as it
    // is. Some builds of SQLite overwrite freed pages too, which journals each at the deletion: a savepoint
    // that then writes new rows into those pages (a recalculation deletes its data set's results and writes
    // them again, evaluation step by step) must keep a copy of every reused page in its journal, in memory,
    // as large as the rows deleted.
    if (auto st = result->exec("PRAGMA secure_delete = FAST"); !st) {
        return st.error();
    }
    // SQLite opens lazily: a file that is no database (or is locked) shows up only on the first read.
    if (auto st = result->exec("SELECT count(*) FROM sqlite_master"); !st) {
        return st.error();
    }
    return result;
}

vb::Status Database::copyDatabase(const std::string& from, const std::string& to) {
    auto src = open(from, Mode::ReadOnly);
    if (!src) {
        return src.error();
    }
    return (*src)->backupTo(to);
}

void Database::close() {
    if (!m_db) {
        return;
    }
    m_cache->idle.clear();
    // The handle waits for statements still lent out; they finalise when their leases end.
    m_db.close();
    m_cache = std::make_shared<CachedStatement::Cache>();
}

vb::Error Database::lastError() const {
    return m_db ? sqliteError(m_db.get()) : databaseError("Die Datenbank ist geschlossen.");
}

vb::Status Database::exec(const std::string& sql) {
    if (!m_db) {
        return lastError();
    }
    char* message = nullptr;
    if (sqlite3_exec(m_db.get(), sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        vb::Error err = sqliteError(m_db.get(), message ? message : sqlite3_errmsg(m_db.get()));
        sqlite3_free(message);
        return err;
    }
    return {};
}

vb::Expected<CachedStatement> Database::prepare(const std::string& sql) {
    if (!m_db) {
        return lastError();
    }
    auto it = m_cache->idle.find(sql);
    if (it != m_cache->idle.end() && !it->second.empty()) {
        auto stmt = std::move(it->second.back());
        it->second.pop_back();
        return CachedStatement(std::move(stmt), m_cache);
    }
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(m_db.get(), sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &raw, nullptr) != SQLITE_OK) {
        return lastError();
    }
    return CachedStatement(std::make_unique<Statement>(m_db.get(), raw, sql), m_cache);
}

vb::Status Database::execute(const std::string& sql, const std::vector<Value>& params) {
    auto stmt = prepare(sql);
    if (!stmt) {
        return stmt.error();
    }
    return (*stmt)->execute(params);
}

vb::Expected<std::vector<std::vector<Value>>> Database::query(const std::string& sql,
                                                              const std::vector<Value>& params) {
    auto stmt = prepare(sql);
    if (!stmt) {
        return stmt.error();
    }
    return (*stmt)->query(params);
}

vb::Status Database::backupTo(const std::string& target) {
    const std::filesystem::path targetPath(target);
    const std::filesystem::path temp = hiddenSibling(targetPath, ".tmp");
    return moveIntoPlace(temp, targetPath, backupInto(temp.string()));
}

vb::Status Database::backupInto(const std::string& file) {
    if (!m_db) {
        return lastError();
    }
    SqliteHandle dest;
    if (dest.open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) != SQLITE_OK) {
        return databaseFileError(dest ? sqlite3_errmsg(dest.get()) : "Die Kopie kann nicht angelegt werden.",
                                 file);
    }
    vb::Status result;
    sqlite3_backup* backup = sqlite3_backup_init(dest.get(), "main", m_db.get(), "main");
    if (!backup) {
        result = databaseFileError(sqlite3_errmsg(dest.get()), file);
    } else {
        const int rc = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE) {
            result = databaseFileError(sqlite3_errstr(rc), file);
        }
    }
    if (dest.close() != SQLITE_OK && result.ok()) {
        result = databaseError("Die Kopie kann nicht geschlossen werden.");
    }
    return result;
}

std::int64_t Database::lastInsertRowid() const {
    return m_db ? sqlite3_last_insert_rowid(m_db.get()) : 0;
}

int Database::changes() const {
    return m_db ? sqlite3_changes(m_db.get()) : 0;
}

} // namespace data
