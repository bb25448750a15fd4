#pragma once

#include "vb/VbError.h"

#include <cassert>
#include <optional>
#include <utility>

namespace vb {

// A value or the run-time error that prevented it. Errors are values in the core; only the window edge
// turns them into message boxes.
template <class T> class Expected {
public:
    Expected(T value) : m_value(std::move(value)) {}
    Expected(Error error) : m_error(std::move(error)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    const T& value() const {
        assert(ok());
        return *m_value;
    }
    const T& operator*() const { return value(); }
    T valueOr(T fallback) const { return ok() ? *m_value : fallback; }
    const Error& error() const {
        assert(!ok());
        return m_error;
    }

private:
    std::optional<T> m_value;
    Error m_error;
};

} // namespace vb
