/*
 * Replaces the stored results of one data set, tables A2 to A10, by those of a finished
 * calculation. writeResults opens a transaction, lets the caller's own step run in it, deletes the
 * old rows and then writes table after table through ResultWriter, which turns rows into batches
 * and failures into messages. Each step returns false once its message is shown, so the steps are
 * chained and the first failure ends them. Only the commit at the end makes the changes last.
 */
#include "calcstore/WriteResults.h"

#include "calcstore/BatchInsert.h"
#include "data/DataErrors.h"
#include "data/RowValues.h"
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

// The columns added to the result tables since earlier versions, with their SQL types.
struct LateColumn {
    const char* table;
    const char* column;
    const char* type;
};
// hasColumns looks a missing column up here by table and name and puts the type as it stands into
// ALTER TABLE. A table named here is checked before each write to it, so an optional column of A5
// or A10 that older files lack must be listed.
constexpr std::array<LateColumn, 10> kLateColumns{{{"A5", "HBGANZ", "INTEGER"},
                                                   {"A5", "DELB", "REAL"},
                                                   {"A5", "ANIB", "INTEGER"},
                                                   {"A5", "KGA0", "REAL"},
                                                   {"A5", "EANDERE", "REAL"},
                                                   {"A10", "GRUND", "TEXT"},
                                                   {"A10", "HBGANZ", "INTEGER"},
                                                   {"A10", "DELB", "REAL"},
                                                   {"A10", "ANIB", "INTEGER"},
                                                   {"A10", "KGA0", "REAL"}}};

// The message of a write that failed for the file's sake: `lead`, the full disk named where that is why, and
// SQLite's own reason, which names the file.
std::string failedBecause(const std::string& lead, data::SqliteFailure kind, const vb::Error& error) {
    // For a full disk the first line ends in ", der Datenträger ist voll!", otherwise in a plain
    // "!"; the reason follows on the second line.
    return lead + (kind == data::SqliteFailure::DiskFull ? ", der Datenträger ist voll!" : "!") + "\n" +
           error.description;
}

// Lives for one call of writeResults and carries what each table's write needs: the database, the
// data set and the messages. It opens no transaction itself and relies on the one its caller
// holds.
class ResultWriter {
public:
    ResultWriter(data::Database& db, std::int32_t id, const calc::CalcServices& services)
        : m_db(db), m_id(id), m_errors(services.dialogs, services.decimalSign) {}

    bool deleteRows();
    // Writes `rows` to `table` under `columns` (ID first), each row's values after the ID given by
    // `values(row, target)` to a RowValues target in the order of the columns; a failed statement's message
    // names column `named` of the first row it did not store.
    template <typename Rows, typename Values>
    bool write(const std::string& table, const std::vector<std::string>& columns, std::size_t named,
               const Rows& rows, const Values& values);

    void message(const std::string& text) const { m_errors.message(text); }

private:
    // The message of rows of `table` that SQLite refused for the file's sake; false.
    bool storeFailed(const std::string& table, data::SqliteFailure kind, const vb::Error& error) const {
        m_errors.message(failedBecause("Ergebnisse der Tabelle " + table + " können nicht gespeichert werden",
                                       kind, error));
        return false;
    }
    // Makes sure `table` has every one of `columns`: one added since an earlier version is added; another
    // one missing fails with the message naming it and its value in `first`.
    bool hasColumns(const std::string& table, const std::vector<std::string>& columns,
                    const std::vector<Value>& first);

    data::Database& m_db;
    std::int32_t m_id;
    data::DataErrors m_errors;
};

bool ResultWriter::deleteRows() {
    // Has to name every table written below, or a new calculation would add its rows to the old
    // ones.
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
            // For data set 7, MIN 7 and MAX 7 without Null rows allow the whole table to be
            // emptied, while MIN 3 and MAX 7 do not. A Null MIN without Null rows means the table
            // is empty.
            onlyThis =
                r[2].asInteger() == 0 && (r[0].isNull() || (r[0] == Value(m_id) && r[1] == Value(m_id)));
        }
        // If the query failed, onlyThis is still false and the narrower DELETE is used.
        const auto status = onlyThis ? m_db.execute("DELETE FROM [" + name + "]")
                                     : m_db.execute("DELETE FROM [" + name + "] WHERE [ID]=?", {m_id});
        if (!status) {
            m_errors.message(failedBecause("Ergebnisse der Tabelle " + name + " können nicht gelöscht werden",
                                           m_db.lastFailure(), status.error()));
            return false;
        }
    }
    return true;
}

// `columns` and `first` run in parallel, ID included, so that a missing column can be reported
// with the value it would have received. A table that does not exist yields no names at all and
// fails at its first column.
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
        // A column that is missing but not known as a late one is not created; the write fails
        // with its name.
        if (late == kLateColumns.end()) {
            return m_errors.writeFailed(table, columns[k], first[k]);
        }
        if (const auto added =
                m_db.execute("ALTER TABLE " + table + " ADD COLUMN " + columns[k] + " " + late->type);
            !added) {
            const data::SqliteFailure kind = m_db.lastFailure();
            // Only a fault of the statement itself is put down to the column and its value; other
            // kinds concern the file and are reported with SQLite's reason.
            return kind == data::SqliteFailure::Statement ? m_errors.writeFailed(table, columns[k], first[k])
                                                          : storeFailed(table, kind, added.error());
        }
    }
    return true;
}

// `values` is called with two kinds of target, a BoundRow when storing and a KeptRow when the
// values are needed for a check or a message, which is why the callers pass generic lambdas. It
// must add one value per column after ID, in order, since names and values meet by position only.
// `named` counts ID as 0, so 3 means NST for A2.
template <typename Rows, typename Values>
bool ResultWriter::write(const std::string& table, const std::vector<std::string>& columns, std::size_t named,
                         const Rows& rows, const Values& values) {
    // Without this, rows.front() below would be called on an empty container.
    if (rows.empty()) {
        return true;
    }
    // Rebuilds the values of one row with ID in front, so that an index into `columns` fits the
    // result as well.
    const auto kept = [&](const auto& r) {
        data::KeptRow row;
        row.add(m_id);
        values(r, row);
        return row.values();
    };
    // A table that may lack columns added since an earlier version is checked before its rows go in (they
    // are added then); any other only when its rows do not go in, for the message naming a column it lacks.
    const bool late = std::any_of(kLateColumns.begin(), kLateColumns.end(),
                                  [&](const LateColumn& c) { return table == c.table; });
    if (late && !hasColumns(table, columns, kept(rows.front()))) {
        return false;
    }
    BatchInsert batch(m_db, table, columns, rows.size());
    for (const auto& r : rows) {
        const bool added = batch.add([&](data::BoundRow& row) {
            row.add(m_id);
            values(r, row);
        });
        if (!added) {
            // A value that cannot be stored is the most exact reason, naming its own column, so it
            // is looked for before the failure of a statement.
            if (const auto& unstorable = batch.unstorable()) {
                return m_errors.writeFailed(table, columns[unstorable->first], unstorable->second);
            }
            // A full disk or a file that cannot be written is no fault of the values.
            if (const auto& failure = batch.failure();
                failure && failure->kind != data::SqliteFailure::Statement) {
                return storeFailed(table, failure->kind, failure->error);
            }
            // The late tables went through this check before their first row. If a column is
            // missing here, hasColumns has already shown the message.
            if (!late && !hasColumns(table, columns, kept(rows.front()))) {
                return false;
            }
            // Rows are sent in batches, so the row that failed can be an earlier one than `r`; it
            // is looked up by its index and its values are built again.
            return m_errors.writeFailed(table, columns[named], kept(rows[batch.firstUnstored()])[named]);
        }
    }
    return true;
}

bool writeNet(ResultWriter& out, const calc::ResultSet& results) {
    // Columns a row does not have are written as Null, which is what leaving them out gives.
    return out.write("A2",
                     {"ID", "J", "I", "NST", "BEREICH", "X", "Z", "CHI", "SIM", "SI1", "SI3", "SI", "TAU",
                      "IDBLOCK", "BLOCKENDE", "ALIN", "BLIN"},
                     3, results.net(), [](const calc::NetRow& r, auto& v) {
                         const bool p = r.hasPoint;
                         const bool s = r.hasStresses;
                         v.add(r.J);
                         v.add(r.I);
                         v.addIf(p, r.NST);
                         v.addIf(p, r.BEREICH);
                         v.addIf(p, r.X);
                         v.addIf(p, r.Z);
                         v.addIf(p, r.CHI);
                         v.addIf(p, r.SIM);
                         v.addIf(s, r.SI1);
                         v.addIf(s, r.SI3);
                         v.addIf(s, r.SI);
                         v.addIf(s, r.TAU);
                         v.addIf(r.hasBlock, r.IDBLOCK);
                         // Written as true or Null, never as false; readNet takes any number other
                         // than 0 as true.
                         v.addIf(r.BLOCKENDE, true);
                         v.add(r.ALIN);
                         v.add(r.BLIN);
                     });
}

// A4 is tried only when A3 went in. Position 3 is P2R in the first table and NST in the second,
// the first column after the keys.
bool writeBoundaries(ResultWriter& out, const calc::ResultSet& results) {
    return out.write("A3", {"ID", "J", "I", "P2R", "SI2R", "TA2R"}, 3, results.boundary2(),
                     [](const calc::Boundary2Point& r, auto& v) {
                         v.add(r.J);
                         v.add(r.I);
                         v.add(r.P2R);
                         v.add(r.SI2R);
                         v.add(r.TA2R);
                     }) &&
           out.write("A4", {"ID", "J", "I", "NST", "BEREICH", "X", "Z", "CHI", "SIM"}, 3, results.couplings(),
                     [](const calc::CouplingPoint& r, auto& v) {
                         v.add(r.J);
                         v.add(r.I);
                         v.add(r.NST);
                         v.add(r.BEREICH);
                         v.add(r.X);
                         v.add(r.Z);
                         v.add(r.CHI);
                         v.add(r.SIM);
                     });
}

// A5: the columns with a value, and the columns added since earlier versions where given, in the order the
// calculation gives them.
bool writeSummary(ResultWriter& out, const calc::ResultSet& results) {
    // Without a summary A5 keeps no row for the data set, as the old one has been deleted by then.
    if (!results.summaryRow()) {
        return true;
    }
    const calc::NetSummary& s = *results.summaryRow();
    std::vector<std::string> columns{"ID"};
    data::KeptRow values;
    // Adds name and value together, so that values[k] always belongs to columns[k + 1], the ID
    // being in front.
    const auto add = [&](const char* column, const auto& value, bool given) {
        if (given) {
            columns.emplace_back(column);
            values.add(value);
        }
    };
    // The first pair fixes the type of the whole list, so only values of that one type can stand
    // here; the rest are added one by one below.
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
    // The flag alone is enough to name the column, even when there is no value; for the columns
    // above a value is needed.
    add("KGA0", s.KGA0, s.hasKGA0 || s.KGA0.has_value());
    add("EANDERE", s.EANDERE, s.hasEANDERE || s.EANDERE.has_value());
    // Without any value, a row of the data set alone.
    return out.write("A5", columns, values.values().empty() ? 0 : 1, std::vector<int>{0}, [&](int, auto& v) {
        for (const Value& value : values.values()) {
            v.add(value);
        }
    });
}

bool writeEvaluation(ResultWriter& out, const calc::ResultSet& results) {
    // Point and traction are separate groups here too: an A6 row with only one of them has Null in
    // the columns of the other. A6 to A9 are written in turn, and the first that fails keeps the
    // following ones from being tried.
    return out.write("A6", {"ID", "PUNKTNR", "I1", "I2", "X", "Z", "SI1", "SI3", "CHI", "PX", "PZ", "P"}, 4,
                     results.evaluationRows(),
                     [](const calc::EvaluationRow& r, auto& v) {
                         v.add(r.PUNKTNR);
                         v.add(r.I1);
                         v.add(r.I2);
                         v.addIf(r.hasPoint, r.X);
                         v.addIf(r.hasPoint, r.Z);
                         v.addIf(r.hasPoint, r.SI1);
                         v.addIf(r.hasPoint, r.SI3);
                         v.addIf(r.hasPoint, r.CHI);
                         v.addIf(r.hasTraction, r.PX);
                         v.addIf(r.hasTraction, r.PZ);
                         v.addIf(r.hasTraction, r.P);
                     }) &&
           out.write("A7", {"ID", "LINIE", "PXRES", "PZRES", "XPRES", "ZPRES", "XSRES", "ZSRES", "PRES"}, 2,
                     results.resultants(),
                     [](const calc::ResultantRow& r, auto& v) {
                         const calc::LineResultant& s = r.resultant;
                         v.add(r.LINIE);
                         v.add(s.PXRES);
                         v.add(s.PZRES);
                         v.add(s.XPRES);
                         v.add(s.ZPRES);
                         v.add(s.XSRES);
                         v.add(s.ZSRES);
                         v.add(s.PRES);
                     }) &&
           out.write("A8", {"ID", "I1", "FLAECHE", "GEWICHTX", "GEWICHTZ", "GEWICHT", "XS", "ZS"}, 2,
                     results.subBodies(),
                     [](const calc::SubBodyRow& r, auto& v) {
                         const calc::SubBody& b = r.body;
                         v.add(r.I1);
                         v.add(b.FLAECHE);
                         v.add(b.GEWICHTX);
                         v.add(b.GEWICHTZ);
                         v.add(b.GEWICHT);
                         v.add(b.XS);
                         v.add(b.ZS);
                     }) &&
           out.write("A9", {"ID", "I1", "I2", "X", "Z"}, 3, results.netLines(),
                     [](const calc::NetLinePoint& r, auto& v) {
                         v.add(r.I1);
                         v.add(r.I2);
                         v.add(r.X);
                         v.add(r.Z);
                     });
}

// A10: the columns added since earlier versions in the order the grid points first give them.
bool writeGridPoints(ResultWriter& out, const calc::ResultSet& results) {
    // All rows go in under one column list, so the optional columns of every grid point are
    // collected before the first is written. If the first point has DELB and a later one GRUND,
    // the list ends in KAC, DELB, GRUND.
    std::vector<std::string> columns{"ID", "I1", "I2", "PH", "V", "KGA", "KV", "KAC"};
    const auto need = [&columns](const char* column, bool given) {
        // Each optional column may be named once only, however many points have it.
        if (given && std::find(columns.begin(), columns.end(), column) == columns.end()) {
            columns.emplace_back(column);
        }
    };
    for (const calc::GridPointRow& r : results.gridPoints()) {
        need("GRUND", r.GRUND.has_value());
        need("HBGANZ", r.HBGANZ.has_value());
        need("DELB", r.DELB.has_value());
        need("ANIB", r.ANIB.has_value());
        need("KGA0", r.hasKGA0);
    }
    // The number of fixed columns from ID to KAC, and so the index of the first optional one. It
    // has to change with the list above.
    const std::size_t late = 8;
    return out.write("A10", columns, 3, results.gridPoints(), [&](const calc::GridPointRow& r, auto& v) {
        v.add(r.I1);
        v.add(r.I2);
        v.add(r.PH);
        v.add(r.V);
        v.add(r.KGA);
        v.add(r.KV);
        v.add(r.KAC);
        // Follows the collected order, so every row adds as many values as there are columns, also
        // for optional ones it has no value for.
        for (std::size_t k = late; k < columns.size(); ++k) {
            const std::string& c = columns[k];
            if (c == "GRUND") {
                v.add(r.GRUND);
            } else if (c == "HBGANZ") {
                v.add(r.HBGANZ);
            } else if (c == "DELB") {
                v.add(r.DELB);
            } else if (c == "ANIB") {
                v.add(r.ANIB);
            } else {
                // KGA0 is what remains of the five names collected above; a further optional
                // column needs its own branch, or it would receive this value.
                v.add(r.KGA0);
            }
        }
    });
}

} // namespace

// Returns a result marked true only after the commit. Where a message has been shown here, the
// outcome carries no error; an error from `along` is handed back instead and shown by nobody here.
WriteOutcome writeResults(data::Database& db, std::int32_t id, const calc::ResultSet& results,
                          const calc::CalcServices& services, const WriteAlong& along) {
    ResultWriter out(db, id, services);
    data::Transaction transaction(db);
    if (!transaction.status().ok()) {
        out.message("Die Berechnung kann nicht beginnen!\n" + transaction.status().error().description);
        return {};
    }
    // Runs inside the transaction and before any result is touched, so what it writes through `db`
    // stands or falls with the results. An empty function is skipped.
    if (along) {
        if (auto written = along(); !written) {
            return {false, written.error()};
        }
    }
    // A failure leaves the transaction to roll back as it ends: every row as it was before.
    if (!out.deleteRows() || !writeNet(out, results) || !writeBoundaries(out, results) ||
        !writeSummary(out, results) || !writeEvaluation(out, results) || !writeGridPoints(out, results)) {
        return {};
    }
    // The commit can still fail after every row went in, for instance on a full disk, so success
    // is reported only after it.
    if (const auto status = transaction.commit(); !status.ok()) {
        out.message(failedBecause("Die Ergebnisse der Berechnung können nicht gespeichert werden",
                                  transaction.commitFailure(), status.error()));
        return {};
    }
    return {true, std::nullopt};
}

} // namespace calcstore
