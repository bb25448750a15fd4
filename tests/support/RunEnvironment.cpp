/*
 * Supplies the fixture's files: a stub script, and databases copied from one original per schema
 * kind that is kept for the whole process.
 */
#include "support/RunEnvironment.h"

#include <fstream>
#include <map>

void RunEnvironment::touch(const std::string& path) {
    std::ofstream file(path);
    file << "#!/bin/sh\n";
}

void RunEnvironment::create(const std::string& path, data::SchemaKind kind) {
    // Static because `made` keeps paths into this folder, which must outlast the single tests.
    static TempDir originals;
    static std::map<data::SchemaKind, std::string> made;
    auto it = made.find(kind);
    if (it == made.end() && kind == data::SchemaKind::Project &&
        std::filesystem::exists(VELK_BINARY_DIR "/bin/VELK.mdb")) {
        // The build's empty template is a project database made from the schema.
        it = made.emplace(kind, VELK_BINARY_DIR "/bin/VELK.mdb").first;
    }
    if (it == made.end()) {
        const std::string original = originals.file("kind" + std::to_string(static_cast<int>(kind)) + ".mdb");
        // A failure returns here before the kind is recorded, so a later call tries again.
        ASSERT_TRUE(data::createDatabaseFromSchema(original, kind).ok()) << original;
        it = made.emplace(kind, original).first;
    }
    std::filesystem::copy_file(it->second, path, std::filesystem::copy_options::overwrite_existing);
}
