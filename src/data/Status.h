#pragma once

#include "vb/VbError.h"

#include <cassert>
#include <utility>

namespace data {

// Success, or the failure that prevented it (for operations without a result value).
class Status {
public:
    Status() = default;
    Status(vb::Error error) : m_failed(true), m_error(std::move(error)) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const vb::Error& error() const {
        assert(m_failed);
        return m_error;
    }

private:
    bool m_failed = false;
    vb::Error m_error;
};

// The error number under which database failures are reported, as the database driver reported its
// unspecified failures.
inline constexpr int kDatabaseError = -2147467259;

inline vb::Error databaseError(std::string description) {
    return vb::Error{kDatabaseError, std::move(description)};
}

} // namespace data
