#include "calcstore/WriteResults.h"

#include "calcstore/BatchInsert.h"
#include "data/DataErrors.h"
#include "data/Transaction.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace calcstore {

namespace {

using data::Value;

Value single(float v) {
    return Value(static_cast<double>(v));
}

template <typename T> Value optional(const std::optional<T>& v) {
    if (!v) {
        return Value::null();
    }
    if constexpr (std::is_same_v<T, bool>) {
        return Value::boolean(*v);
    } else if constexpr (std::is_same_v<T, float>) {
        return single(*v);
    } else {
        return Value(*v);
    }
}

// The columns added to the result tables since earlier versions, with their SQL types.
struct LateColumn {
    const char* table;
    const char* column;
    const char* type;
};
constexpr std::array<LateColumn, 8> kLateColumns{{{"A5", "HBGANZ", "INTEGER"},
                                                  {"A5", "DELB", "REAL"},
                                                  {"A5", "ANIB", "INTEGER"},
                                                  {"A5", "KGA0", "REAL"},
                                                  {"A10", "GRUND", "TEXT"},
                                                  {"A10", "HBGANZ", "INTEGER"},
                                                  {"A10", "DELB", "REAL"},
                                                  {"A10", "ANIB", "INTEGER"}}};

class ResultWriter {
public:
    ResultWriter(data::Database& db, std::int32_t id, const calc::CalcServices& services)
        : m_db(db), m_id(id), m_errors(services.dialogs, services.decimalSign) {}

    bool deleteRows();
    // Writes `rows` to `table` under `columns` (ID first), each row's values made by `values` into a span
    // of one value per column; a failed statement's message names column `named` of the first row it
    // did not store.
    template <typename Rows, typename Values>
    bool write(const std::string& table, const std::vector<std::string>& columns, std::size_t named,
               const Rows& rows, const Values& values);

    void message(const std::string& text) const { m_errors.message(text); }

private:
    // Makes sure `table` has every one of `columns`: one added since an earlier version is added; another
    // one missing fails with the message naming it and its value in `first`.
    bool hasColumns(const std::string& table, const std::vector<std::string>& columns,
                    const std::vector<Value>& first);

    data::Database& m_db;
    std::int32_t m_id;
    data::DataErrors m_errors;
};

bool ResultWriter::deleteRows() {
    static constexpr std::array<const char*, 9> kTables{"A2", "A3", "A4", "A5", "A6",
                                                        "A7", "A8", "A9", "A10"};
    for (const char* table : kTables) {
        const std::string name = table;
        // A table that holds rows of this data set only is emptied whole, which spares the row-by-row work.
        const auto ids = m_db.query("SELECT (SELECT MIN([ID]) FROM [" + name + "]),(SELECT MAX([ID]) FROM [" +
                                    name + "]),EXISTS(SELECT 1 FROM [" + name + "] WHERE [ID] IS NULL)");
        bool onlyThis = false;
        if (ids && !(*ids).empty()) {
            const auto& r = (*ids).front();
            onlyThis =
                r[2].asInteger() == 0 && (r[0].isNull() || (r[0] == Value(m_id) && r[1] == Value(m_id)));
        }
        const auto status = onlyThis ? m_db.execute("DELETE FROM [" + name + "]")
                                     : m_db.execute("DELETE FROM [" + name + "] WHERE [ID]=?", {m_id});
        if (!status) {
            m_errors.message("Ergebnisse der Tabelle " + name + " können nicht gelöscht werden!");
            return false;
        }
    }
    return true;
}

bool ResultWriter::hasColumns(const std::string& table, const std::vector<std::string>& columns,
                              const std::vector<Value>& first) {
    const auto present = m_db.query("SELECT name FROM pragma_table_info('" + table + "')");
    if (!present) {
        return m_errors.writeFailed(table, columns.back(), first.back());
    }
    std::unordered_set<std::string> names;
    for (const auto& row : *present) {
        names.insert(row.front().asText());
    }
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (names.contains(columns[k])) {
            continue;
        }
        const auto late = std::find_if(kLateColumns.begin(), kLateColumns.end(), [&](const LateColumn& c) {
            return table == c.table && columns[k] == c.column;
        });
        if (late == kLateColumns.end() ||
            !m_db.execute("ALTER TABLE " + table + " ADD COLUMN " + columns[k] + " " + late->type)) {
            return m_errors.writeFailed(table, columns[k], first[k]);
        }
    }
    return true;
}

template <typename Rows, typename Values>
bool ResultWriter::write(const std::string& table, const std::vector<std::string>& columns, std::size_t named,
                         const Rows& rows, const Values& values) {
    if (rows.empty()) {
        return true;
    }
    std::vector<Value> row(columns.size());
    row[0] = Value(m_id);
    values(rows.front(), std::span(row).subspan(1));
    if (!hasColumns(table, columns, row)) {
        return false;
    }
    BatchInsert batch(m_db, table, columns);
    auto failed = [&] {
        const auto [column, value] = batch.failure(named);
        return m_errors.writeFailed(table, column, value);
    };
    for (const auto& r : rows) {
        values(r, std::span(row).subspan(1));
        if (!batch.add(row)) {
            return failed();
        }
    }
    return batch.flush() || failed();
}

bool writeNet(ResultWriter& out, const calc::ResultSet& results) {
    // Columns a row does not have are written as Null, which is what leaving them out gives.
    const auto value = [](bool set, auto v) { return set ? Value(v) : Value::null(); };
    return out.write("A2",
                     {"ID", "J", "I", "NST", "BEREICH", "X", "Z", "CHI", "SIM", "SI1", "SI3", "SI", "TAU",
                      "IDBLOCK", "BLOCKENDE", "ALIN", "BLIN"},
                     3, results.net(), [&](const calc::NetRow& r, std::span<Value> v) {
                         const bool p = r.hasPoint;
                         const bool s = r.hasStresses;
                         v[0] = r.J;
                         v[1] = r.I;
                         v[2] = value(p, r.NST);
                         v[3] = value(p, r.BEREICH);
                         v[4] = value(p, r.X);
                         v[5] = value(p, r.Z);
                         v[6] = value(p, r.CHI);
                         v[7] = value(p, r.SIM);
                         v[8] = value(s, r.SI1);
                         v[9] = value(s, r.SI3);
                         v[10] = value(s, r.SI);
                         v[11] = value(s, r.TAU);
                         v[12] = value(r.hasBlock, r.IDBLOCK);
                         v[13] = r.BLOCKENDE ? Value::boolean(true) : Value::null();
                         v[14] = optional(r.ALIN);
                         v[15] = optional(r.BLIN);
                     });
}

bool writeBoundaries(ResultWriter& out, const calc::ResultSet& results) {
    return out.write("A3", {"ID", "J", "I", "P2R", "SI2R", "TA2R"}, 3, results.boundary2(),
                     [](const calc::Boundary2Point& r, std::span<Value> v) {
                         v[0] = r.J;
                         v[1] = r.I;
                         v[2] = r.P2R;
                         v[3] = r.SI2R;
                         v[4] = r.TA2R;
                     }) &&
           out.write("A4", {"ID", "J", "I", "NST", "BEREICH", "X", "Z", "CHI", "SIM"}, 3, results.couplings(),
                     [](const calc::CouplingPoint& r, std::span<Value> v) {
                         v[0] = r.J;
                         v[1] = r.I;
                         v[2] = r.NST;
                         v[3] = r.BEREICH;
                         v[4] = r.X;
                         v[5] = r.Z;
                         v[6] = r.CHI;
                         v[7] = r.SIM;
                     });
}

// A5: the columns with a value, and the columns added since earlier versions where given, in the order the
// calculation gives them.
bool writeSummary(ResultWriter& out, const calc::ResultSet& results) {
    if (!results.summaryRow()) {
        return true;
    }
    const calc::NetSummary& s = *results.summaryRow();
    std::vector<std::string> columns{"ID"};
    std::vector<Value> values;
    const auto add = [&](const char* column, const auto& value, bool given) {
        if (given) {
            columns.emplace_back(column);
            values.push_back(optional(value));
        }
    };
    for (const auto& [column, value] : {std::pair{"CH2R", s.CH2R},
                                        {"SIM2R", s.SIM2R},
                                        {"DCH", s.DCH},
                                        {"DDCH", s.DDCH},
                                        {"ALP0", s.ALP0},
                                        {"ALP1", s.ALP1},
                                        {"ALP2", s.ALP2},
                                        {"ALP3", s.ALP3},
                                        {"E", s.E},
                                        {"KGA", s.KGA},
                                        {"KV", s.KV},
                                        {"KCAC", s.KCAC},
                                        {"KCAF", s.KCAF},
                                        {"KC2P", s.KC2P},
                                        {"MAXDECH", s.MAXDECH}}) {
        add(column, value, value.has_value());
    }
    add("NFZ", s.NFZ, s.NFZ.has_value());
    add("I7", s.I7, s.I7.has_value());
    add("DK", s.DK, s.DK.has_value());
    add("Y", s.Y, s.Y.has_value());
    add("HBGANZ", s.HBGANZ, s.HBGANZ.has_value());
    add("DELB", s.DELB, s.DELB.has_value());
    add("ANIB", s.ANIB, s.ANIB.has_value());
    add("KGA0", s.KGA0, s.hasKGA0 || s.KGA0.has_value());
    if (values.empty()) {
        // A row of the data set alone.
        return out.write("A5", {"ID"}, 0, std::vector<int>{0}, [](int, std::span<Value>) {});
    }
    return out.write("A5", columns, 1, std::vector<int>{0},
                     [&](int, std::span<Value> v) { std::copy(values.begin(), values.end(), v.begin()); });
}

bool writeEvaluation(ResultWriter& out, const calc::ResultSet& results) {
    const auto value = [](bool set, double v) { return set ? Value(v) : Value::null(); };
    return out.write("A6", {"ID", "PUNKTNR", "I1", "I2", "X", "Z", "SI1", "SI3", "CHI", "PX", "PZ", "P"}, 4,
                     results.evaluationRows(),
                     [&](const calc::EvaluationRow& r, std::span<Value> v) {
                         v[0] = optional(r.PUNKTNR);
                         v[1] = r.I1;
                         v[2] = r.I2;
                         v[3] = value(r.hasPoint, r.X);
                         v[4] = value(r.hasPoint, r.Z);
                         v[5] = value(r.hasPoint, r.SI1);
                         v[6] = value(r.hasPoint, r.SI3);
                         v[7] = value(r.hasPoint, r.CHI);
                         v[8] = value(r.hasTraction, r.PX);
                         v[9] = value(r.hasTraction, r.PZ);
                         v[10] = value(r.hasTraction, r.P);
                     }) &&
           out.write("A7", {"ID", "LINIE", "PXRES", "PZRES", "XPRES", "ZPRES", "XSRES", "ZSRES", "PRES"}, 2,
                     results.resultants(),
                     [](const calc::ResultantRow& r, std::span<Value> v) {
                         const calc::LineResultant& s = r.resultant;
                         v[0] = r.LINIE;
                         v[1] = single(s.PXRES);
                         v[2] = single(s.PZRES);
                         v[3] = single(s.XPRES);
                         v[4] = single(s.ZPRES);
                         v[5] = single(s.XSRES);
                         v[6] = single(s.ZSRES);
                         v[7] = s.PRES;
                     }) &&
           out.write("A8", {"ID", "I1", "FLAECHE", "GEWICHTX", "GEWICHTZ", "GEWICHT", "XS", "ZS"}, 2,
                     results.subBodies(),
                     [](const calc::SubBodyRow& r, std::span<Value> v) {
                         const calc::SubBody& b = r.body;
                         v[0] = r.I1;
                         v[1] = single(b.FLAECHE);
                         v[2] = b.GEWICHTX;
                         v[3] = b.GEWICHTZ;
                         v[4] = b.GEWICHT;
                         v[5] = single(b.XS);
                         v[6] = single(b.ZS);
                     }) &&
           out.write("A9", {"ID", "I1", "I2", "X", "Z"}, 3, results.netLines(),
                     [](const calc::NetLinePoint& r, std::span<Value> v) {
                         v[0] = r.I1;
                         v[1] = r.I2;
                         v[2] = r.X;
                         v[3] = r.Z;
                     });
}

// A10: the columns added since earlier versions in the order the grid points first give them.
bool writeGridPoints(ResultWriter& out, const calc::ResultSet& results) {
    std::vector<std::string> columns{"ID", "I1", "I2", "PH", "V", "KGA", "KV", "KAC"};
    const auto need = [&columns](const char* column, bool given) {
        if (given && std::find(columns.begin(), columns.end(), column) == columns.end()) {
            columns.emplace_back(column);
        }
    };
    for (const calc::GridPointRow& r : results.gridPoints()) {
        need("GRUND", r.GRUND.has_value());
        need("HBGANZ", r.HBGANZ.has_value());
        need("DELB", r.DELB.has_value());
        need("ANIB", r.ANIB.has_value());
    }
    const std::size_t late = 8;
    return out.write("A10", columns, 3, results.gridPoints(),
                     [&](const calc::GridPointRow& r, std::span<Value> v) {
                         v[0] = r.I1;
                         v[1] = r.I2;
                         v[2] = optional(r.PH);
                         v[3] = optional(r.V);
                         v[4] = optional(r.KGA);
                         v[5] = optional(r.KV);
                         v[6] = optional(r.KAC);
                         for (std::size_t k = late; k < columns.size(); ++k) {
                             const std::string& c = columns[k];
                             v[k - 1] = c == "GRUND"    ? optional(r.GRUND)
                                        : c == "HBGANZ" ? optional(r.HBGANZ)
                                        : c == "DELB"   ? optional(r.DELB)
                                                        : optional(r.ANIB);
                         }
                     });
}

} // namespace

bool writeResults(data::Database& db, std::int32_t id, const calc::ResultSet& results,
                  const calc::CalcServices& services) {
    ResultWriter out(db, id, services);
    data::Transaction transaction(db);
    if (!transaction.status().ok()) {
        out.message("Die Berechnung kann nicht beginnen!\n" + transaction.status().error().description);
        return false;
    }
    // A failure leaves the transaction to roll back as it ends: every row as it was before.
    if (!out.deleteRows() || !writeNet(out, results) || !writeBoundaries(out, results) ||
        !writeSummary(out, results) || !writeEvaluation(out, results) || !writeGridPoints(out, results)) {
        return false;
    }
    const auto status = transaction.commit();
    if (!status.ok()) {
        out.message("Die Ergebnisse der Berechnung können nicht gespeichert werden!\n" +
                    status.error().description);
        return false;
    }
    return true;
}

} // namespace calcstore
