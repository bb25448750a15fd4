/*
 * Reads the stored alternative as the type asked for, converting between the two number types but
 * never parsing text: the text "12" reads as the integer 0.
 */
#include "data/Value.h"

namespace data {

std::int64_t Value::asInteger() const {
    if (const auto* i = std::get_if<std::int64_t>(&m_v)) {
        return *i;
    }
    if (const auto* d = std::get_if<double>(&m_v)) {
        // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
        return static_cast<std::int64_t>(*d);
    }
    return 0;
}

double Value::asReal() const {
    if (const auto* i = std::get_if<std::int64_t>(&m_v)) {
        return static_cast<double>(*i);
    }
    if (const auto* d = std::get_if<double>(&m_v)) {
        return *d;
    }
    return 0.0;
}

const std::string& Value::asText() const {
    // A reference is returned, so the empty result needs an object that outlives the call.
    static const std::string empty;
    if (const auto* s = std::get_if<std::string>(&m_v)) {
        return *s;
    }
    return empty;
}

} // namespace data
