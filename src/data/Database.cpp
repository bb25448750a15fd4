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

Database::Database(sqlite3* db, std::string path)
    : m_db(db), m_path(std::move(path)), m_cache(std::make_shared<CachedStatement::Cache>()) {}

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
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        vb::Error err = databaseFileError(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), path);
        sqlite3_close_v2(db);
        return err;
    }
    std::shared_ptr<Database> result(new Database(db, path));
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Names sort in one order on every connection.
    if (!NameCollation::registerWith(db)) {
        return databaseError(sqlite3_errmsg(db));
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
    // close_v2 waits for statements still lent out; they finalise when their leases end.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_cache = std::make_shared<CachedStatement::Cache>();
}

vb::Error Database::lastError() const {
    return m_db ? sqliteError(m_db) : databaseError("Die Datenbank ist geschlossen.");
}

vb::Status Database::exec(const std::string& sql) {
    if (!m_db) {
        return lastError();
    }
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        vb::Error err = sqliteError(m_db, message ? message : sqlite3_errmsg(m_db));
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
    if (sqlite3_prepare_v3(m_db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw,
                           nullptr) != SQLITE_OK) {
        return lastError();
    }
    return CachedStatement(std::make_unique<Statement>(m_db, raw, sql), m_cache);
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
    sqlite3* dest = nullptr;
    if (sqlite3_open_v2(file.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        vb::Error err =
            databaseFileError(dest ? sqlite3_errmsg(dest) : "Die Kopie kann nicht angelegt werden.", file);
        sqlite3_close_v2(dest);
        return err;
    }
    vb::Status result;
    sqlite3_backup* backup = sqlite3_backup_init(dest, "main", m_db, "main");
    if (!backup) {
        result = databaseFileError(sqlite3_errmsg(dest), file);
    } else {
        const int rc = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE) {
            result = databaseFileError(sqlite3_errstr(rc), file);
        }
    }
    if (sqlite3_close(dest) != SQLITE_OK && result.ok()) {
        result = databaseError("Die Kopie kann nicht geschlossen werden.");
    }
    return result;
}

std::int64_t Database::lastInsertRowid() const {
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int Database::changes() const {
    return m_db ? sqlite3_changes(m_db) : 0;
}

} // namespace data
