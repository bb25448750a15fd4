#pragma once

#include "calcstore/RowValues.h"
#include "data/Statement.h"
#include "data/Value.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace calcstore {

// A row's values bound straight to consecutive parameters of a statement, from parameter `first` on. A
// value that is no finite number is refused, as is one SQLite refuses; the values after a refused one are
// not bound.
class BoundRow : public RowValues<BoundRow> {
public:
    BoundRow(data::Statement& statement, int first) : m_statement(statement), m_first(first), m_next(first) {}

    void null() { bound(!m_failed && m_statement.bindNull(m_next)); }
    void integer(std::int64_t value) { bound(!m_failed && m_statement.bindInteger(m_next, value)); }
    void real(double value) {
        if (!m_failed && !std::isfinite(value)) {
            m_unstorable.emplace(static_cast<std::size_t>(m_next - m_first), data::Value(value));
        }
        bound(!m_unstorable && !m_failed && m_statement.bindReal(m_next, value));
    }
    void text(std::string_view value) { bound(!m_failed && m_statement.bindText(m_next, value)); }

    // The values given, bound or not.
    int count() const { return m_next - m_first; }
    // Whether every value given was bound.
    bool ok() const { return !m_failed; }
    // A refused value that is no finite number: its place in the row (from 0) and the value.
    const std::optional<std::pair<std::size_t, data::Value>>& unstorable() const { return m_unstorable; }

private:
    void bound(bool ok) {
        m_failed = m_failed || !ok;
        ++m_next;
    }

    data::Statement& m_statement;
    int m_first;
    int m_next;
    bool m_failed = false;
    std::optional<std::pair<std::size_t, data::Value>> m_unstorable;
};

} // namespace calcstore
