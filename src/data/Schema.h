#pragma once

#include "vb/Status.h"

#include <string>

namespace data {

// The three kinds of database the program uses, each defined by one SQL file of the schema (built into the
// program).
enum class SchemaKind {
    Project, // VELK.mdb: a project database, its working copy and the empty template beside the program
    Archiv,  // ARCHIV.mdb: the administration table ADMIN
    Vorgabe, // VORGABE.mdb: the presets
};

// The SQL text that defines the kind's tables and indexes.
const char* schemaText(SchemaKind kind);

// Creates an empty database of the kind at `path`, replacing a file already there. The database is built in a
// temporary file beside the target and renamed into place, so a failure leaves the target as it was.
vb::Status createDatabaseFromSchema(const std::string& path, SchemaKind kind);

} // namespace data
