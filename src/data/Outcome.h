#pragma once

#include "vb/VbError.h"

#include <optional>

namespace data {

// The result of a member that returns a Boolean but traps not every failure: True, False (after the member's
// own message), or a run-time failure the member passes on untrapped to its caller's error handling (then
// the Boolean is False too).
class Outcome {
public:
    Outcome(bool value) : m_value(value) {}
    Outcome(vb::Error failure) : m_failure(std::move(failure)) {}

    bool value() const { return m_value; }
    explicit operator bool() const { return m_value; }
    // The untrapped run-time failure, if any.
    const std::optional<vb::Error>& failure() const { return m_failure; }

private:
    bool m_value = false;
    std::optional<vb::Error> m_failure;
};

} // namespace data
