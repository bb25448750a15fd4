#pragma once

#include "vb/VbError.h"

#include <string>
#include <utility>

namespace data {

// The error number under which database failures are reported (the error box shows their description only).
inline constexpr int kDatabaseError = vb::kDatabaseFailure;

inline vb::Error databaseError(std::string description) {
    return vb::Error{kDatabaseError, std::move(description)};
}

// A database failure about one file: the driver's message followed by the file's path, so that a box names
// the file ("database is locked: /p/VELK.mdb").
inline vb::Error databaseFileError(const std::string& message, const std::string& path) {
    return databaseError(message + ": " + path);
}

} // namespace data
