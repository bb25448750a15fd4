/*
 * Answers column type lookups from a map that is built out of the schema texts on the first call
 * and reused afterwards. The build walks each text line by line, remembering which table it is in,
 * and takes a column's type from the word after "--", not from its SQL type. Table and column
 * names are upper-cased both when stored and when looked up, so the two sides must keep folding
 * alike.
 */
#include "data/JetType.h"

#include "data/Schema.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

namespace data {

namespace {

std::string upper(std::string s) {
    // The unsigned char parameter matters: toupper is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

std::optional<JetType> typeByName(const std::string& name) {
    static const std::map<std::string, JetType> names = {
        {"Integer", JetType::Integer}, {"Long", JetType::Long},       {"Single", JetType::Single},
        {"Double", JetType::Double},   {"Boolean", JetType::Boolean}, {"Text", JetType::Text},
        {"Memo", JetType::Memo},       {"Date", JetType::Date}};
    auto it = names.find(name);
    return it == names.end() ? std::nullopt : std::optional<JetType>(it->second);
}

// Skips blanks from `from`, then takes letters, digits and underscores: "  NST INTEGER" gives
// "NST". Empty when nothing follows or another character comes first.
std::string firstWord(const std::string& s, std::size_t from = 0) {
    std::size_t b = s.find_first_not_of(" \t", from);
    if (b == std::string::npos) {
        return {};
    }
    std::size_t e = b;
    while (e < s.size() && (std::isalnum(static_cast<unsigned char>(s[e])) || s[e] == '_')) {
        ++e;
    }
    return s.substr(b, e - b);
}

// Reads the column types from the schema files: inside "CREATE TABLE name (" every line "COLUMN SQLTYPE ...
// -- JetType" declares one column (the format the schema files promise).
using TypeMap = std::map<std::pair<std::string, std::string>, JetType>;

void readSchema(const char* text, TypeMap& types) {
    std::istringstream in(text);
    std::string line;
    std::string table;
    while (std::getline(in, line)) {
        const std::string u = upper(line);
        if (u.rfind("CREATE TABLE ", 0) == 0) {
            table = upper(firstWord(line, 13));
            continue;
        }
        if (table.empty()) {
            continue;
        }
        // Matches only at the very start of a line; an indented ");" leaves the table open.
        if (line.rfind(");", 0) == 0) {
            table.clear();
            continue;
        }
        const std::size_t comment = line.find("--");
        if (comment == std::string::npos) {
            continue;
        }
        const std::string column = upper(firstWord(line));
        // The type word must match in case: "Long" counts, "LONG" does not. A line starting with
        // "--" yields an empty column and is skipped.
        if (auto t = typeByName(firstWord(line, comment + 2)); t && !column.empty()) {
            // A table and column found in several schemas share one entry; the last one read wins.
            types[{table, column}] = *t;
        }
    }
}

const TypeMap& schemaTypes() {
    static const TypeMap types = [] {
        TypeMap t;
        for (auto kind : {SchemaKind::Project, SchemaKind::Archiv, SchemaKind::Vorgabe}) {
            readSchema(schemaText(kind), t);
        }
        return t;
    }();
    return types;
}

} // namespace

std::optional<JetType> jetColumnType(const std::string& table, const std::string& column) {
    const auto& types = schemaTypes();
    auto it = types.find({upper(table), upper(column)});
    return it == types.end() ? std::nullopt : std::optional<JetType>(it->second);
}

} // namespace data
