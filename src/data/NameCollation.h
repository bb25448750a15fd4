#pragma once

#include <string>
#include <string_view>

struct sqlite3;

namespace data {

// The order of data-set names as a German reader expects it: letters compared without regard to case,
// Ä with A, Ö with O, Ü with U and ß as ss (other accented Latin letters with their base letter). Names
// equal in that order keep a fixed order by their bytes, so a list never changes between two readings.
// Every database connection of the program has it registered under kName; a query orders names by it with
// orderedByName("KEN").
class NameCollation {
public:
    static constexpr const char* kName = "NAMEN";

    // Below zero, zero or above zero as `a` sorts before, with or after `b`.
    static int compare(std::string_view a, std::string_view b);
    // The text compared in the first pass: lower case, umlauts and accents folded, ß spelled ss.
    static std::u32string foldedKey(std::string_view text);
    // Registers the collation with a connection; false when SQLite refused it.
    static bool registerWith(sqlite3* connection);
    // The ORDER BY term of a name column: "[column] COLLATE NAMEN".
    static std::string orderedByName(const std::string& column);
};

} // namespace data
