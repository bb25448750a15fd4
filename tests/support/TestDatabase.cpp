/*
 * Creates the database file, then opens it, turning either failure into an exception; the file
 * lies in dir, so dir must outlive the database's use.
 */
#include "support/TestDatabase.h"

#include <stdexcept>

std::shared_ptr<data::Database> createTestDatabase(const TempDir& dir, const std::string& name,
                                                   data::SchemaKind kind) {
    const std::string path = dir.file(name);
    if (auto st = data::createDatabaseFromSchema(path, kind); !st) {
        throw std::runtime_error("cannot create " + path + ": " + st.error().description);
    }
    auto db = data::Database::open(path);
    if (!db) {
        throw std::runtime_error("cannot open " + path + ": " + db.error().description);
    }
    return *db;
}
