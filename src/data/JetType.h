#pragma once

#include <optional>
#include <string>

namespace data {

// The declared type of a column, as the program reads and writes it.
enum class JetType { Integer, Long, Single, Double, Boolean, Text, Memo, Date };

// The declared type of `column` of `table` in the schema of the program's databases (names compare without
// regard to case); nothing for a table or column the schema does not know.
std::optional<JetType> jetColumnType(const std::string& table, const std::string& column);

} // namespace data
