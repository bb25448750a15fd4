#pragma once

#include "data/RowValues.h"
#include "data/Statement.h"
#include "data/Value.h"

#include <sqlite3.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace data {

// A row's values bound straight to consecutive parameters of a statement, from parameter `first` on. A
// value that is no finite number is refused, as is one SQLite refuses: the row then does not go in.
class BoundRow : public RowValues<BoundRow> {
public:
    BoundRow(Statement& statement, int first) : m_statement(statement), m_first(first), m_next(first) {}

    // Each value is bound where it is given, in the row's own loop: the calls are the writer's hot path.
    [[gnu::always_inline]] void null() {
        m_ok = sqlite3_bind_null(m_statement.m_stmt, m_next++) == SQLITE_OK && m_ok;
    }
    [[gnu::always_inline]] void integer(std::int64_t value) {
        m_ok = sqlite3_bind_int64(m_statement.m_stmt, m_next++, value) == SQLITE_OK && m_ok;
    }
    [[gnu::always_inline]] void real(double value) {
        if (std::isfinite(value)) [[likely]] {
            m_ok = sqlite3_bind_double(m_statement.m_stmt, m_next++, value) == SQLITE_OK && m_ok;
        } else {
            refuse(value);
        }
    }
    void text(std::string_view value) {
        m_ok = sqlite3_bind_text(m_statement.m_stmt, m_next++, value.data(), static_cast<int>(value.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK &&
               m_ok;
    }

    // The values given, bound or not.
    int count() const { return m_next - m_first; }
    // Whether every value given was bound.
    bool ok() const { return m_ok; }
    // A refused value that is no finite number: its place in the row (from 0) and the value.
    const std::optional<std::pair<std::size_t, Value>>& unstorable() const { return m_unstorable; }

private:
    [[gnu::cold, gnu::noinline]] void refuse(double value) {
        // The first failure of the row is the one a message names.
        if (m_ok) {
            m_unstorable.emplace(static_cast<std::size_t>(m_next - m_first), Value(value));
        }
        m_ok = false;
        ++m_next;
    }

    Statement& m_statement;
    int m_first;
    int m_next;
    bool m_ok = true;
    std::optional<std::pair<std::size_t, Value>> m_unstorable;
};

} // namespace data
