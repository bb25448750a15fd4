#include "data/Schema.h"

#include "data/Database.h"
#include "data/SchemaText.h" // generated from schema/*.sql

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace data {

namespace {

// A hidden file name beside `target` for a copy in progress. (Built step by step: GCC 12 warns falsely on
// the chained form.)
std::string hiddenSibling(const std::filesystem::path& target, const char* suffix, unsigned nonce) {
    std::string name = ".";
    name += target.filename().string();
    name += suffix;
    name += std::to_string(nonce % 1000000);
    return name;
}

} // namespace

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
    const fs::path temp = target.parent_path() / hiddenSibling(target, ".new", seed());
    std::error_code ec;
    fs::remove(temp, ec);
    Status result;
    {
        auto db = Database::open(temp.string(), Database::Mode::OpenOrCreate);
        if (!db) {
            result = db.error();
        } else {
            result = (*db)->exec(std::string("BEGIN;\n") + schemaText(kind) + "\nCOMMIT;");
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
