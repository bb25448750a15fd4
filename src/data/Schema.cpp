/*
 * Picks the built-in SQL for a kind of database and builds an empty database from it in a file
 * beside the target. The outcome of the build goes with both paths to moveIntoPlace, whose status
 * is the caller's answer.
 */
#include "data/Schema.h"

#include "data/Database.h"
#include "data/HiddenSibling.h"
#include "data/SchemaText.h" // generated from schema/*.sql

#include <filesystem>
#include <string>
#include <system_error>

namespace data {

const char* schemaText(SchemaKind kind) {
    switch (kind) {
    case SchemaKind::Project:
        return generated::kProjectSchema;
    case SchemaKind::Archiv:
        return generated::kArchivSchema;
    case SchemaKind::Vorgabe:
        return generated::kVorgabeSchema;
    }
    return "";
}

vb::Status createDatabaseFromSchema(const std::string& path, SchemaKind kind) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path temp = hiddenSibling(target, ".new");
    vb::Status result;
    {
        auto db = Database::open(temp.string(), Database::Mode::OpenOrCreate);
        if (!db) {
            result = db.error();
        } else {
            // The whole script runs as one transaction, and the connection is closed before the
            // file is moved.
            result = (*db)->exec(std::string("BEGIN;\n") + schemaText(kind) + "\nCOMMIT;");
            (*db)->close();
        }
    }
    return moveIntoPlace(temp, target, result);
}

} // namespace data
