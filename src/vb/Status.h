#pragma once

#include "vb/VbError.h"

#include <cassert>
#include <utility>

namespace vb {

// Success, or the run-time error that prevented it: the result of an operation without a value (beside
// Expected for those with one). Marked nodiscard so that no failure is dropped unseen.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : m_failed(true), m_error(std::move(error)) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const Error& error() const {
        assert(m_failed);
        return m_error;
    }

private:
    bool m_failed = false;
    Error m_error;
};

} // namespace vb
