#include "data/clsDATENSelection.h"

#include "data/DatabaseError.h"
#include "data/JetConvert.h"
#include "data/JetType.h"

#include <cctype>

namespace data {

namespace {

bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

namespace detail {

bool isPlainName(const std::string& name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) {
        return false;
    }
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
            return false;
        }
    }
    return true;
}

vb::Error badName(const std::string& name) {
    return databaseError("Ungültiger Name '" + name + "'.");
}

std::string bracket(const std::string& name) {
    return "[" + name + "]";
}

vb::Error notOpen() {
    return databaseError("Die Datenbank ist nicht geöffnet.");
}

vb::Expected<std::int32_t> storedLong(const Value& v, const std::string& decimalSign) {
    return JetConvert::toLong(JetConvert::fromStored(v, JetType::Long), decimalSign);
}

vb::Expected<Variant> asVariant(const Variant& v, const std::string&) {
    return v;
}

void assign(Row& list, const std::string& column, Value value) {
    for (auto& a : list) {
        if (sameName(a.first, column)) {
            a.second = std::move(value);
            return;
        }
    }
    list.emplace_back(column, std::move(value));
}

std::string updateSql(const std::string& table, const Row& row) {
    std::string sql = "UPDATE " + bracket(table) + " SET ";
    for (std::size_t i = 0; i < row.size(); ++i) {
        sql += (i ? "," : "") + bracket(row[i].first) + " = ?";
    }
    return sql + " WHERE rowid = ?";
}

std::string insertSql(const std::string& table, const Row& row) {
    std::string cols;
    std::string marks;
    for (std::size_t i = 0; i < row.size(); ++i) {
        cols += (i ? "," : "") + bracket(row[i].first);
        marks += i ? ",?" : "?";
    }
    return "INSERT INTO " + bracket(table) + " (" + cols + ") VALUES (" + marks + ")";
}

std::vector<Value> rowValues(const Row& row) {
    std::vector<Value> params;
    params.reserve(row.size() + 1);
    for (const auto& a : row) {
        params.push_back(a.second);
    }
    return params;
}

} // namespace detail

using namespace detail;

vb::Expected<clsDATEN::Selection> clsDATEN::selection(const std::string& SPV, const Keys& keys,
                                                      bool grid) const {
    Selection s;
    s.db = connection();
    if (!s.db) {
        return notOpen();
    }
    if (!isPlainName(m_ETABELLE)) {
        return badName(m_ETABELLE);
    }
    if (!isPlainName(SPV)) {
        return badName(SPV);
    }
    s.table = m_ETABELLE;
    const std::string& dec = m_run.DEZIMALPUNKT;
    std::vector<std::string> conditions;
    if (!m_ESPID.empty()) {
        if (!isPlainName(m_ESPID)) {
            return badName(m_ESPID);
        }
        conditions.push_back(bracket(m_ESPID) + " = ?");
        s.params.emplace_back(m_ESPIDW);
        s.extraColumns.push_back(m_ESPID);
        s.fixed.emplace_back(m_ESPID, Value(m_ESPIDW));
    }
    std::string order;
    for (int i = 0; i < keys.size(); ++i) {
        const KeyArg& k = keys[i];
        if (k.name.empty()) {
            continue;
        }
        if (!isPlainName(k.name)) {
            return badName(k.name);
        }
        s.extraColumns.push_back(k.name);
        order += (order.empty() ? " ORDER BY " : ",") + bracket(k.name);
        if (k.value && !(grid && i >= 3)) {
            auto stored = JetConvert::toStored(*k.value, jetColumnType(s.table, k.name), dec);
            if (!stored) {
                return stored.error();
            }
            conditions.push_back(bracket(k.name) + " = ?");
            s.params.push_back(*stored);
            assign(s.fixed, k.name, *stored);
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (m_ESPK[i].empty()) {
            continue;
        }
        if (!isPlainName(m_ESPK[i])) {
            return badName(m_ESPK[i]);
        }
        s.extraColumns.push_back(m_ESPK[i]);
        conditions.push_back(bracket(m_ESPK[i]) + " = ?");
        s.params.emplace_back(m_ESPKW[i]);
        if (grid && m_ESPKW[i].empty()) {
            assign(s.fixed, m_ESPK[i], Value(m_ESPKW[i]));
        } else if (!m_ESPKW[i].empty()) {
            auto stored = JetConvert::toStored(Variant(m_ESPKW[i]), jetColumnType(s.table, m_ESPK[i]), dec);
            if (!stored) {
                return stored.error();
            }
            assign(s.fixed, m_ESPK[i], *stored);
        }
    }
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        s.where += (i == 0 ? " WHERE " : " AND ") + conditions[i];
    }
    // Rows of equal keys, and all rows without keys, come in the order they were stored.
    s.order = order + (order.empty() ? " ORDER BY rowid" : ",rowid");
    return s;
}

} // namespace data
