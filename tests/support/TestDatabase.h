#pragma once

#include "data/Database.h"
#include "data/Schema.h"
#include "support/TempDir.h"

#include <memory>
#include <string>

// A fresh database of the kind, created from the schema in the temporary folder and opened. Throws when it
// cannot be created (the test then fails with the reason).
std::shared_ptr<data::Database> createTestDatabase(const TempDir& dir, const std::string& name = "VELK.mdb",
                                                   data::SchemaKind kind = data::SchemaKind::Project);
