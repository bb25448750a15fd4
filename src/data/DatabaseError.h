#pragma once

#include "vb/VbError.h"

#include <string>
#include <utility>

namespace data {

// The error number under which database failures are reported, as the database driver reported its
// unspecified failures.
inline constexpr int kDatabaseError = -2147467259;

inline vb::Error databaseError(std::string description) {
    return vb::Error{kDatabaseError, std::move(description)};
}

} // namespace data
