/*
 * Reads and writes table columns for the rows that selection() picks from the keys and the
 * object's state. The Selection carries the database, the table, the tail of the SQL and its
 * parameters, and values pass through JetConvert by the column's declared type. Reads return a
 * whole record set or fill the caller's array; writes make the selected rows match an array. EBOV
 * and EMDB change which database connection() gives, so they belong before the transfers.
 */
#include "data/clsDATEN.h"

#include "data/DataSetRows.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/JetConvert.h"
#include "data/JetType.h"
#include "data/Transaction.h"
#include "data/clsDATENSelection.h"
#include "platform/ErrorBox.h"

#include <cassert>
#include <filesystem>
#include <system_error>

namespace data {

using namespace detail;

// The run must already have its dialogs, since failures here are shown and not returned. After a
// failure, or when no data set is current, m_ESPIDW stays 0.
clsDATEN::clsDATEN(DataContext& run) : m_run(run) {
    assert(m_run.dialogs);
    Database* db = connection();
    if (!db) {
        platform::errorBox(*m_run.dialogs, notOpen(), DataErrors::kTitle);
        return;
    }
    auto first = DataSetRows::firstCurrentId(*db);
    if (!first) {
        platform::errorBox(*m_run.dialogs, first.error(), DataErrors::kTitle);
        return;
    }
    if (first.value()) {
        auto id = storedLong(*first.value(), m_run.DEZIMALPUNKT);
        if (!id) {
            platform::errorBox(*m_run.dialogs, id.error(), DataErrors::kTitle);
            return;
        }
        m_ESPIDW = *id;
    }
}

clsDATEN::~clsDATEN() = default;

// A database opened through EMDB takes precedence over the run's connections. The pointer is not
// owned and is looked up anew on each call; a run connection that is closed counts as none.
Database* clsDATEN::connection() const {
    if (m_emdbConnection) {
        return m_emdbConnection.get();
    }
    Database* db = m_EBOV ? m_run.cnnX_V.get() : m_run.cnnX.get();
    return db && db->isOpen() ? db : nullptr;
}

void clsDATEN::EBOV(bool EBOV) {
    m_EBOV = EBOV;
    // connection() prefers the database opened by name, so the switch would have no effect while
    // that one is held.
    m_emdbConnection.reset();
}

void clsDATEN::EMDB(const std::string& EMDB, bool* BOMDB, bool BOINF) {
    namespace fs = std::filesystem;
    m_EMDB = EMDB;
    const fs::path file = BOINF ? fs::path(m_run.DATENBANKPFAD) / (EMDB + ".mdb")
                                : fs::path(m_run.PROJEKTSPFAD) / m_run.PROJEKT / (EMDB + ".mdb");
    std::error_code ec;
    // A missing file is reported through BOMDB alone, without a box. m_EMDB already holds the new
    // name by then, while the previous connection stays in use. With ec given, a failed check
    // counts as missing and does not throw.
    if (!fs::exists(file, ec)) {
        if (BOMDB) {
            *BOMDB = false;
        }
        return;
    }
    auto db = Database::open(file.string());
    if (!db) {
        // The flag tells the truth whatever the answer; the connection stays as it was.
        platform::errorBox(*m_run.dialogs, db.error(), "Datenzugriff - Datenbank " + EMDB);
        if (BOMDB) {
            *BOMDB = false;
        }
        return;
    }
    m_emdbConnection = *db;
    if (BOMDB) {
        *BOMDB = true;
    }
}

vb::Expected<RecordSet> clsDATEN::DT(const std::string& SPV, const Keys& keys) {
    return readSelection(SPV, keys, false);
}

vb::Expected<RecordSet> clsDATEN::readColumns(const std::vector<std::string>& columns, const Keys& keys) {
    return readSelection(columns, keys, false);
}

vb::Expected<RecordSet> clsDATEN::readSelection(const std::string& SPV, const Keys& keys, bool grid) const {
    return readSelection(std::vector<std::string>{SPV}, keys, grid);
}

vb::Expected<RecordSet> clsDATEN::readSelection(const std::vector<std::string>& columns, const Keys& keys,
                                                bool grid) const {
    if (columns.empty()) {
        return vb::runtimeError(vb::kInvalidCall);
    }
    // The first column stands for all of them here: the table, conditions and order are shared by
    // the whole query.
    auto sel = selection(columns.front(), keys, grid);
    if (!sel) {
        return sel.error();
    }
    for (const auto& c : columns) {
        // Names go into the SQL text, where they cannot be bound as parameters, so each is checked
        // before the text is built.
        if (!isPlainName(c)) {
            return badName(c);
        }
    }
    const Selection& s = *sel;
    RecordSet rs;
    rs.table = s.table;
    rs.columns = columns;
    rs.columns.insert(rs.columns.end(), s.extraColumns.begin(), s.extraColumns.end());
    // The rowid comes first, so row[0] is the rowid and the value for types[i] is row[i + 1]. With
    // one value column and one extra column, the extra one is row[2] with types[1].
    std::string sql = "SELECT rowid";
    std::vector<std::optional<JetType>> types;
    for (const auto& c : rs.columns) {
        sql += "," + bracket(c);
        types.push_back(jetColumnType(s.table, c));
    }
    auto rows = s.db->query(sql + s.from(), s.params);
    if (!rows) {
        return rows.error();
    }
    for (const auto& row : *rows) {
        rs.rowids.push_back(row[0].asInteger());
        std::vector<Variant> values;
        values.reserve(types.size());
        for (std::size_t i = 0; i < types.size(); ++i) {
            values.push_back(JetConvert::fromStored(row[i + 1], types[i]));
        }
        rs.rows.push_back(std::move(values));
    }
    return rs;
}

bool clsDATEN::SPALTELESEN(const std::string& SPV, std::vector<Variant>& values, const Keys& keys) {
    auto sel = selection(SPV, keys);
    if (!sel) {
        return false;
    }
    const Selection& s = *sel;
    auto stmt = s.db->prepare("SELECT " + bracket(SPV) + s.from());
    if (!stmt || !(*stmt)->bindAll(s.params)) {
        return false;
    }
    const auto type = jetColumnType(s.table, SPV);
    // The array's size limits how many rows are read, and elements beyond the last row keep their
    // values. A Null row still uses up its element: rows 5, Null, 7 read into four zeros give 5,
    // 0, 7, 0.
    for (std::size_t k = 0; k < values.size(); ++k) {
        auto more = (*stmt)->step();
        if (!more) {
            return false;
        }
        if (!*more) {
            break;
        }
        const Value v = (*stmt)->column(0);
        if (!v.isNull()) {
            values[k] = JetConvert::fromStored(v, type);
        }
    }
    return true;
}

bool clsDATEN::SPALTESCHREIBEN(const std::string& SPV, const std::vector<Variant>& values, const Keys& keys) {
    if (values.empty()) {
        return false; // an array never dimensioned
    }
    auto sel = selection(SPV, keys);
    if (!sel) {
        return false;
    }
    const Selection& s = *sel;
    Database& db = *s.db;
    // Outside a transaction the whole write is one (cheaper than one per row); rows saved before a failure
    // stay saved either way.
    std::optional<Transaction> tx;
    if (db.transactionDepth() == 0) {
        tx.emplace(db);
    }
    // The rowids are collected before anything is written, so an update that changes a selected or
    // ordering column cannot shift the rows still to come.
    auto rowidRows = db.query("SELECT rowid" + s.from(), s.params);
    if (!rowidRows) {
        return false;
    }
    std::vector<std::int64_t> rowids;
    rowids.reserve((*rowidRows).size());
    for (const auto& r : *rowidRows) {
        rowids.push_back(r[0].asInteger());
    }
    const auto type = jetColumnType(s.table, SPV);
    bool ok = true;
    std::string update;
    std::string insert;
    for (std::size_t k = 0; k < values.size() && ok; ++k) {
        const Variant& v = values[k];
        Value stored;
        // An empty text skips the conversion and leaves `stored` as Null, whatever the column's
        // type.
        if (!(v.isString() && v.text().empty())) {
            auto converted = JetConvert::toStored(v, type, m_run.DEZIMALPUNKT);
            if (!converted) {
                ok = false;
                break;
            }
            stored = *converted;
        }
        const Row row = s.written(SPV, stored);
        std::vector<Value> params = rowValues(row);
        // Three values over five rows update three and delete two; five values over three rows
        // update three and insert two. Each SQL text is built once, from the first row that needs
        // it, and then reused with new parameters.
        if (k < rowids.size()) {
            if (update.empty()) {
                update = updateSql(s.table, row);
            }
            // The rowid is bound last, after the column values.
            params.emplace_back(rowids[k]);
            ok = db.execute(update, params).ok();
        } else {
            if (insert.empty()) {
                insert = insertSql(s.table, row);
            }
            ok = db.execute(insert, params).ok();
        }
        if (ok && m_run.doEvents) {
            m_run.doEvents();
        }
    }
    // Surplus rows go only after every value was stored; a failed write leaves them in place.
    if (ok) {
        const std::string deleteSql = "DELETE FROM " + bracket(s.table) + " WHERE rowid = ?";
        for (std::size_t k = values.size(); k < rowids.size() && ok; ++k) {
            ok = db.execute(deleteSql, {Value(rowids[k])}).ok();
        }
    }
    // The commit also runs after a failed row, which keeps the rows written before it, and the
    // result is still false. Without a transaction of its own, the write is left to the enclosing
    // one to keep or undo.
    if (tx && !tx->commit()) {
        return false;
    }
    return ok;
}

bool clsDATEN::inOneTransaction(const std::function<bool()>& writes) {
    // The qualification is needed because the member hides the free function of the same name. A
    // null connection is allowed: the writes then run without a transaction.
    return data::inOneTransaction(connection(), errors(), writes);
}

DataErrors clsDATEN::errors() const {
    return DataErrors(*m_run.dialogs, m_run.DEZIMALPUNKT);
}

} // namespace data
