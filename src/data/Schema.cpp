#include "data/Schema.h"

#include "data/Database.h"
#include "data/SchemaText.h" // generated from schema/*.sql

#include <filesystem>
#include <random>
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

Status createDatabaseFromSchema(const std::string& path, SchemaKind kind) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::random_device seed;
    const fs::path temp =
        target.parent_path() / ("." + target.filename().string() + ".new" + std::to_string(seed() % 1000000));
    std::error_code ec;
    fs::remove(temp, ec);
    Status result;
    {
        auto db = Database::open(temp.string(), Database::Mode::OpenOrCreate);
        if (!db) {
            result = db.error();
        } else {
            result = (*db)->exec(schemaText(kind));
            (*db)->close();
        }
    }
    if (result.ok()) {
        fs::rename(temp, target, ec);
        if (ec) {
            result = databaseError(ec.message());
        }
    }
    if (!result.ok()) {
        fs::remove(temp, ec);
    }
    return result;
}

} // namespace data
