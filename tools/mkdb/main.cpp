// velk_mkdb <project|archiv|vorgabe> <file>: creates an empty database of that kind from the schema.
#include "data/Schema.h"

#include <iostream>
#include <string>

// Turns the kind word into a schema kind, has the database made at the given path and reports by
// exit code: 2 for wrong arguments, 1 when creation fails.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velk_mkdb <project|archiv|vorgabe> <file>\n";
        return 2;
    }
    // As std::string, == compares the text, not pointers; case counts, so "Project" is an unknown
    // kind.
    const std::string kindName = argv[1];
    // Needs no initial value: each branch below assigns it or returns.
    data::SchemaKind kind;
    if (kindName == "project") {
        kind = data::SchemaKind::Project;
    } else if (kindName == "archiv") {
        kind = data::SchemaKind::Archiv;
    } else if (kindName == "vorgabe") {
        kind = data::SchemaKind::Vorgabe;
    } else {
        std::cerr << "velk_mkdb: unknown kind " << kindName << "\n";
        return 2;
    }
    const auto st = data::createDatabaseFromSchema(argv[2], kind);
    if (!st) {
        std::cerr << "velk_mkdb: " << st.error().description << "\n";
        return 1;
    }
    return 0;
}
