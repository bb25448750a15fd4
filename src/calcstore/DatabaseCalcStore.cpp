/*
 * Turns the writes of a running calculation into SQL on the tables A2 to A5 and A10, and passes
 * those of the evaluation steps on to EvaluationTables. The calls come in the order begin,
 * deleteResults, writes and reads, then commit or rollback. deleteResults switches on two
 * shortcuts: net rows are collected in m_net, and keys seen for the first time are inserted
 * without an update. Without it, writes look for an existing row first. The first failed write
 * sets m_failed, which blocks later writes to these tables until begin clears it.
 */
#include "calcstore/DatabaseCalcStore.h"

#include "calcstore/BatchInsert.h"
#include "calcstore/KeyedRow.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace calcstore {

namespace {

std::int64_t netKey(int J, int I) {
    return (static_cast<std::int64_t>(J) << 32) | static_cast<std::uint32_t>(I);
}

// Table and column names come from the program itself; anything else would be a programming error, and is
// refused rather than put into SQL.
bool isName(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    for (char ch : name) {
        const bool ok = (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
        if (!ok) {
            return false;
        }
    }
    return true;
}

} // namespace

DatabaseCalcStore::DatabaseCalcStore(std::shared_ptr<data::Database> db, const calc::CalcServices& services)
    : m_db(std::move(db)), m_services(services) {
    // The first current data set in stored order: the one the table access class and so the pages take.
    const auto rows = m_db->query("SELECT [ID] FROM [E1] WHERE [AKT] <> 0 ORDER BY rowid LIMIT 1");
    if (rows && !(*rows).empty() && !(*rows).front().empty()) {
        const auto id = vb::CLng((*rows).front().front().asReal());
        m_id = id.valueOr(0);
    }
}

// What an earlier run left in memory is discarded before the status is looked at, so a begin that
// fails also leaves no held rows and no remembered keys. A commit after such a begin returns
// False, as there is no transaction.
bool DatabaseCalcStore::begin() {
    m_transaction.emplace(*m_db);
    m_failed = false;
    forgetWritten();
    dropNet();
    if (!m_transaction->status().ok()) {
        transactionFailed("Die Berechnung kann nicht beginnen!", m_transaction->status().error());
        m_transaction.reset();
        return false;
    }
    return true;
}

data::DataErrors DatabaseCalcStore::dataErrors() const {
    return data::DataErrors(m_services.dialogs, m_services.decimalSign);
}

void DatabaseCalcStore::transactionFailed(const std::string& what, const vb::Error& error) {
    dataErrors().message(what + "\n" + error.description);
}

void DatabaseCalcStore::reserveNet(std::size_t rows) {
    if (m_holding) {
        m_net.reserve(rows);
        m_netIndex.reserve(rows);
    }
}

// Both flushes run before the transaction ends, since the waiting rows must be part of it.
// `stored` is kept apart from the commit's status: a commit that succeeds after a failed net flush
// still returns False.
bool DatabaseCalcStore::commit() {
    // Boundary-2 and coupling rows that cannot be stored make the calculation fail, and nothing of it is
    // kept.
    if (!flushAppended()) {
        rollback();
        return false;
    }
    // Net rows that cannot be stored make the calculation fail; the rows written are kept all the same.
    const bool stored = flushNet();
    if (!m_transaction) {
        return false;
    }
    const auto status = m_transaction->commit();
    m_transaction.reset();
    if (!status.ok()) {
        // The transaction has been rolled back: nothing of this calculation is in the tables.
        transactionFailed("Die Ergebnisse der Berechnung können nicht gespeichert werden!", status.error());
        return false;
    }
    return stored;
}

void DatabaseCalcStore::rollback() {
    // The held net never reached the table: it goes with the transaction.
    dropNet();
    forgetWritten();
    if (m_transaction) {
        m_transaction->rollback();
        m_transaction.reset();
    }
}

void DatabaseCalcStore::forgetWritten() {
    // With m_fresh off, isNew answers False for each key, so writes look for an existing row until
    // deleteResults has emptied the tables.
    m_fresh = false;
    m_boundary2.reset();
    m_couplings.reset();
    m_boundary2Rows.reset();
    m_couplingRows.reset();
    for (auto& keys : m_written) {
        keys.clear();
    }
}

bool DatabaseCalcStore::isNew(Fresh table, int a, int b) {
    // Asking also records the key, so a write may ask only once. The first question about (3, 5)
    // gives True and its row is inserted; the second gives False and the row is updated. With
    // m_fresh off nothing is recorded.
    return m_fresh && m_written[static_cast<std::size_t>(table)].insert(netKey(a, b)).second;
}

bool DatabaseCalcStore::deleteResults() {
    forgetWritten();
    dropNet();
    static constexpr std::array<const char*, 9> kTables{"A2", "A3", "A4", "A5", "A6",
                                                        "A7", "A8", "A9", "A10"};
    for (const char* table : kTables) {
        const std::string name = table;
        // A table that holds rows of this data set only is emptied whole, which spares the row-by-row work.
        const auto ids =
            m_db->query("SELECT (SELECT MIN([ID]) FROM [" + name + "]),(SELECT MAX([ID]) FROM [" + name +
                        "]),EXISTS(SELECT 1 FROM [" + name + "] WHERE [ID] IS NULL)");
        bool onlyThis = false;
        if (ids && !(*ids).empty()) {
            const auto& r = (*ids).front();
            // MIN and MAX pass over Null, hence the separate EXISTS for rows without an ID. With
            // m_id 4, a lowest and highest ID of 4 empties the whole table, while 3 and 4 lead to
            // the WHERE clause. A Null minimum without such rows means that the table is empty.
            onlyThis = r[2].asInteger() == 0 &&
                       (r[0].isNull() || (r[0] == data::Value(m_id) && r[1] == data::Value(m_id)));
        }
        const auto status = onlyThis ? m_db->execute("DELETE FROM [" + name + "]")
                                     : m_db->execute("DELETE FROM [" + name + "] WHERE [ID]=?", {m_id});
        if (!status) {
            dataErrors().message("Ergebnisse der Tabelle " + std::string(table) +
                                 " können nicht gelöscht werden!");
            return false;
        }
    }
    // From here on the data set's A2 is what is written through the store: it is held until needed.
    m_holding = true;
    m_fresh = true;
    // An empty list differs from an absent one: it says that the data set has no rows yet, and
    // lets a read be answered without the table.
    m_boundary2Rows.emplace();
    m_couplingRows.emplace();
    return true;
}

bool DatabaseCalcStore::writeFailed(std::string_view table, std::string_view column,
                                    const data::Value& value) {
    // One message: the calculation has failed with the first write that did.
    if (!m_failed) {
        m_failed = true;
        dataErrors().writeFailed(table, column, value);
    }
    return false;
}

bool DatabaseCalcStore::refused(const std::string& table, const std::vector<std::string>& columns,
                                const std::vector<data::Value>& values) {
    // The position of the unstorable value also picks the column named in the message, so
    // `columns` and `values` must run in parallel.
    if (const auto unstorable = firstUnstorable(values)) {
        writeFailed(table, columns[*unstorable], values[*unstorable]);
        return true;
    }
    return m_failed;
}

// A5 passes no keys, so its row is selected by ID alone. `columns` and `values` must hold at least
// one entry, since a failed statement is reported under the first of them.
bool DatabaseCalcStore::upsert(const std::string& table, const std::vector<std::string>& keys,
                               const std::vector<data::Value>& keyValues,
                               const std::vector<std::string>& columns,
                               const std::vector<data::Value>& values, bool knownNew) {
    if (refused(table, columns, values)) {
        return false;
    }
    const KeyedRow row{table, keys, keyValues, columns, values};
    if (!knownNew) {
        if (!m_db->execute(row.updateSql(), row.updateParams(m_id))) {
            return writeFailed(table, columns.front(), values.front());
        }
        // The count belongs to the update just run, so it is read before another statement. An
        // update that met no row is no error and falls through to the insert.
        if (m_db->changes() > 0) {
            return true;
        }
    }
    if (!m_db->execute(row.insertSql(), row.insertParams(m_id))) {
        return writeFailed(table, columns.front(), values.front());
    }
    return true;
}

std::size_t DatabaseCalcStore::heldRow(int J, int I) {
    // `at` refers to the slot inside the index, so assigning to it records the new row's place.
    // The first row gets place 0 and rowid 1. m_netPoint grows together with m_net, so one index
    // serves both.
    std::size_t& at = m_netIndex.place(netKey(J, I));
    if (at == calc::RowIndex::kNone) {
        at = m_net.size();
        NetRow& row = m_net.emplace_back();
        row.J = J;
        row.I = I;
        row.rowid = static_cast<std::int64_t>(m_net.size());
        m_netPoint.push_back(false);
    }
    return at;
}

bool DatabaseCalcStore::writeNetPoint(const NetRow& row) {
    if (m_holding) {
        // The message names the first value that is no finite number; the names are made only then.
        const std::array<double, 8> values{row.X,
                                           row.Z,
                                           row.CHI,
                                           row.SIM,
                                           row.hasStresses ? row.SI1 : 0.0,
                                           row.hasStresses ? row.SI3 : 0.0,
                                           row.hasStresses ? row.SI : 0.0,
                                           row.hasStresses ? row.TAU : 0.0};
        // Stresses the row does not have count as 0.0 above, so whatever their fields hold cannot
        // get the row refused. Both causes leave through refused, which shows nothing when an
        // earlier write has already failed.
        if (m_failed || !std::ranges::all_of(values, [](double v) { return std::isfinite(v); })) {
            refused("A2", {"X", "Z", "CHI", "SIM", "SI1", "SI3", "SI", "TAU"},
                    std::vector<data::Value>(values.begin(), values.end()));
            return false;
        }
        // The columns named are written, the others keep their value. The columns read back are held as the
        // table gives them back (a REAL column stores a negative zero as zero all the same).
        const std::size_t at = heldRow(row.J, row.I);
        NetRow& r = m_net[at];
        m_netPoint[at] = true;
        r.NST = row.NST;
        r.BEREICH = row.BEREICH;
        r.X = storedDouble(row.X);
        r.Z = storedDouble(row.Z);
        r.CHI = storedDouble(row.CHI);
        r.SIM = row.SIM;
        // A later write of the same point without stresses or block leaves those already held, as
        // an UPDATE that does not name the columns would.
        if (row.hasStresses) {
            r.hasStresses = true;
            r.SI1 = storedDouble(row.SI1);
            r.SI3 = storedDouble(row.SI3);
            r.SI = row.SI;
            r.TAU = row.TAU;
        }
        if (row.hasBlock) {
            r.hasBlock = true;
            r.IDBLOCK = row.IDBLOCK;
        }
        return true;
    }
    std::vector<std::string> columns{"NST", "BEREICH", "X", "Z", "CHI", "SIM"};
    std::vector<data::Value> values{row.NST, row.BEREICH, row.X, row.Z, row.CHI, row.SIM};
    if (row.hasStresses) {
        columns.insert(columns.end(), {"SI1", "SI3", "SI", "TAU"});
        values.insert(values.end(), {row.SI1, row.SI3, row.SI, row.TAU});
    }
    if (row.hasBlock) {
        columns.emplace_back("IDBLOCK");
        values.emplace_back(row.IDBLOCK);
    }
    return upsert("A2", {"J", "I"}, {row.J, row.I}, columns, values, false);
}

bool DatabaseCalcStore::writeBlockEnd(int J, int I) {
    if (m_holding) {
        if (m_failed) {
            return false;
        }
        // A block end may come before its net point: heldRow then makes a row whose m_netPoint is
        // False, and NST to SIM are stored as Null unless writeNetPoint fills them later.
        m_net[heldRow(J, I)].BLOCKENDE = true;
        return true;
    }
    return upsert("A2", {"J", "I"}, {J, I}, {"BLOCKENDE"}, {data::Value::boolean(true)}, false);
}

void DatabaseCalcStore::dropNet() {
    m_tables.reset();
    m_holding = false;
    m_net.clear();
    m_netPoint.clear();
    m_netIndex.clear();
}

// A view into m_net, not a copy: appending or dropping rows can leave it pointing at storage that
// is gone, so it must be fetched again after such a change.
std::span<const NetRow> DatabaseCalcStore::heldRows() const {
    return m_net;
}

void DatabaseCalcStore::setLineNumbers(const std::vector<NetLineNumbers>& rows) {
    for (const auto& numbers : rows) {
        // rowid counts from 1, so rowid 5 is m_net[4]. Numbers below 1 or past the last row are
        // passed over without a message.
        if (numbers.rowid >= 1 && static_cast<std::size_t>(numbers.rowid) <= m_net.size()) {
            NetRow& row = m_net[static_cast<std::size_t>(numbers.rowid - 1)];
            row.ALIN = numbers.ALIN;
            row.BLIN = numbers.BLIN;
        }
    }
}

bool DatabaseCalcStore::netFailed(const BatchInsert& batch) {
    const auto [column, value] = batch.failure(3);
    return writeFailed("A2", column, value);
}

bool DatabaseCalcStore::flushNet() {
    if (!m_holding) {
        return true;
    }
    // Holding ends before the first row is written, and the rows move into locals, so the store
    // holds nothing afterwards whether or not the inserts succeed. The view is reset because it
    // was made for the held rows; the next one reads the table.
    m_holding = false;
    m_tables.reset();
    std::vector<NetRow> rows;
    rows.swap(m_net);
    std::vector<bool> points;
    points.swap(m_netPoint);
    m_netIndex.clear();
    if (rows.empty()) {
        return true;
    }
    // Columns a row does not have are written as Null, which is what leaving them out gives.
    BatchInsert batch(*m_db, "A2",
                      {"ID", "J", "I", "NST", "BEREICH", "X", "Z", "CHI", "SIM", "SI1", "SI3", "SI", "TAU",
                       "IDBLOCK", "BLOCKENDE", "ALIN", "BLIN"});
    auto value = [](bool set, auto v) { return set ? data::Value(v) : data::Value::null(); };
    auto optional = [](const std::optional<int>& v) { return v ? data::Value(*v) : data::Value::null(); };
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const NetRow& r = rows[at];
        const bool p = points[at];
        const bool s = r.hasStresses;
        const bool stored =
            batch.add({m_id, r.J, r.I, value(p, r.NST), value(p, r.BEREICH), value(p, r.X), value(p, r.Z),
                       value(p, r.CHI), value(p, r.SIM), value(s, r.SI1), value(s, r.SI3), value(s, r.SI),
                       value(s, r.TAU), value(r.hasBlock, r.IDBLOCK),
                       r.BLOCKENDE ? data::Value::boolean(true) : data::Value::null(), optional(r.ALIN),
                       optional(r.BLIN)});
        if (!stored) {
            return netFailed(batch);
        }
    }
    return batch.flush() || netFailed(batch);
}

bool DatabaseCalcStore::appendFailed(const std::string& table, BatchInsert& batch) {
    const auto [column, value] = batch.failure(3);
    return writeFailed(table, column, value);
}

bool DatabaseCalcStore::flushAppended() {
    // A3 goes before A4, and the first failure stops the loop. The message is made before the
    // reset, as appendFailed still needs the batch. After a flush the batch is gone, and the next
    // new key makes another.
    for (auto* pending : {&m_boundary2, &m_couplings}) {
        if (*pending) {
            const std::string table = pending == &m_boundary2 ? "A3" : "A4";
            const bool stored = (*pending)->flush() || appendFailed(table, **pending);
            pending->reset();
            if (!stored) {
                return false;
            }
        }
    }
    return true;
}

bool DatabaseCalcStore::writeBoundary2(int J, int I, double P2R, double SI2R, double TA2R) {
    if (m_failed) {
        return false;
    }
    // A key written before must be changed in place. When (3, 5) is written twice, its first row
    // may still be waiting in the batch; the flush puts it into the table so that the update finds
    // it, where otherwise a second row would be inserted. The list in memory no longer matches and
    // is dropped, which sends later reads to the table.
    if (!isNew(Fresh::A3, J, I)) {
        m_boundary2Rows.reset();
        return flushAppended() &&
               upsert("A3", {"J", "I"}, {J, I}, {"P2R", "SI2R", "TA2R"}, {P2R, SI2R, TA2R}, false);
    }
    if (!m_boundary2) {
        m_boundary2.emplace(*m_db, "A3",
                            std::initializer_list<const char*>{"ID", "J", "I", "P2R", "SI2R", "TA2R"});
    }
    if (!m_boundary2->add({m_id, J, I, P2R, SI2R, TA2R})) {
        return appendFailed("A3", *m_boundary2);
    }
    // The list keeps the keys but not P2R, SI2R and TA2R. Once dropped it stays absent, even
    // though rows of new keys still go through the batch.
    if (m_boundary2Rows) {
        m_boundary2Rows->push_back({I, J});
    }
    return true;
}

bool DatabaseCalcStore::writeCoupling(int J, int I, int NST, int BEREICH, double X, double Z, double CHI,
                                      double SIM) {
    if (m_failed) {
        return false;
    }
    if (!isNew(Fresh::A4, J, I)) {
        m_couplingRows.reset();
        return flushAppended() && upsert("A4", {"J", "I"}, {J, I}, {"NST", "BEREICH", "X", "Z", "CHI", "SIM"},
                                         {NST, BEREICH, X, Z, CHI, SIM}, false);
    }
    if (!m_couplings) {
        m_couplings.emplace(
            *m_db, "A4",
            std::initializer_list<const char*>{"ID", "J", "I", "NST", "BEREICH", "X", "Z", "CHI", "SIM"});
    }
    if (!m_couplings->add({m_id, J, I, NST, BEREICH, X, Z, CHI, SIM})) {
        return appendFailed("A4", *m_couplings);
    }
    // Of the values written, only NST and BEREICH are kept beside the keys for reading back.
    if (m_couplingRows) {
        m_couplingRows->push_back({J, I, NST, BEREICH});
    }
    return true;
}

bool DatabaseCalcStore::writeResultDouble(std::string_view column, double value) {
    if (!isName(column)) {
        return writeFailed("A5", std::string(column), value);
    }
    if (!hasResultColumn(column)) {
        return false;
    }
    // The pair (0, 0) stands for the data set's single A5 row. The first result written after
    // deleteResults inserts it, and the following ones update it, whatever their column.
    return upsert("A5", {}, {}, {std::string(column)}, {value}, isNew(Fresh::A5, 0, 0));
}

bool DatabaseCalcStore::writeResultInteger(std::string_view column, int value) {
    if (!isName(column)) {
        return writeFailed("A5", std::string(column), value);
    }
    return upsert("A5", {}, {}, {std::string(column)}, {value}, isNew(Fresh::A5, 0, 0));
}

bool DatabaseCalcStore::writeResultBoolean(std::string_view column, bool value) {
    if (!isName(column)) {
        return writeFailed("A5", std::string(column), data::Value::boolean(value));
    }
    if (!hasResultColumn(column)) {
        return false;
    }
    return upsert("A5", {}, {}, {std::string(column)}, {data::Value::boolean(value)}, isNew(Fresh::A5, 0, 0));
}

bool DatabaseCalcStore::writeResultNull(std::string_view column) {
    if (!isName(column)) {
        return writeFailed("A5", std::string(column), data::Value());
    }
    if (!hasResultColumn(column)) {
        return false;
    }
    // Null is written as a value and not left out, so that it replaces what an earlier write put
    // in the same column.
    return upsert("A5", {}, {}, {std::string(column)}, {data::Value()}, isNew(Fresh::A5, 0, 0));
}

bool DatabaseCalcStore::writeGridPoint(int I1, int I2, double PH, float V, std::optional<float> KGA,
                                       std::optional<float> KV, std::optional<float> KAC) {
    // A coefficient the net could not compute stays Null.
    const auto optional = [](std::optional<float> v) {
        return v ? data::Value(static_cast<double>(*v)) : data::Value();
    };
    if (!hasColumn("A10", "HBGANZ", "INTEGER")) {
        return false;
    }
    return upsert(
        "A10", {"I1", "I2"}, {I1, I2}, {"PH", "V", "KGA", "KV", "KAC", "HBGANZ"},
        {PH, static_cast<double>(V), optional(KGA), optional(KV), optional(KAC), data::Value::boolean(true)},
        isNew(Fresh::A10, I1, I2));
}

bool DatabaseCalcStore::writeSkippedGridPoint(int I1, int I2, double PH, float V, const std::string& reason) {
    if (!hasColumn("A10", "GRUND", "TEXT") || !hasColumn("A10", "HBGANZ", "INTEGER")) {
        return false;
    }
    return upsert("A10", {"I1", "I2"}, {I1, I2}, {"PH", "V", "KGA", "KV", "KAC", "GRUND", "HBGANZ"},
                  {PH, static_cast<double>(V), data::Value(), data::Value(), data::Value(), reason,
                   data::Value::boolean(true)},
                  isNew(Fresh::A10, I1, I2));
}

bool DatabaseCalcStore::writeLengthenedSpacing(double DEL, int ANI) {
    if (!hasColumn("A5", "DELB", "REAL") || !hasColumn("A5", "ANIB", "INTEGER")) {
        return false;
    }
    return upsert("A5", {}, {}, {"DELB", "ANIB"}, {DEL, ANI}, isNew(Fresh::A5, 0, 0));
}

bool DatabaseCalcStore::writeLengthenedSpacing(int I1, int I2, double DEL, int ANI) {
    if (!hasColumn("A10", "DELB", "REAL") || !hasColumn("A10", "ANIB", "INTEGER")) {
        return false;
    }
    // Shares its keys with writeGridPoint. If the spacing for (2, 3) is written first, it inserts
    // the row with DELB and ANIB, and the grid point then updates that row with PH, V and the
    // coefficients.
    return upsert("A10", {"I1", "I2"}, {I1, I2}, {"DELB", "ANIB"}, {DEL, ANI}, isNew(Fresh::A10, I1, I2));
}

EvaluationTables& DatabaseCalcStore::tables() {
    // The choice between held rows and table is fixed when the view is made. A change of m_holding
    // therefore needs m_tables reset, as dropNet and flushNet do; deleteResults gets this from
    // dropNet and asks for no view before it sets m_holding.
    if (!m_tables) {
        m_tables.emplace(*m_db, m_id, m_services, m_holding ? static_cast<HeldNet*>(this) : nullptr);
    }
    return *m_tables;
}

// Holding and flushing must meet the same EvaluationTables object. begin, deleteResults, commit
// and rollback can discard it, so none of them belongs between startEvaluation and
// finishEvaluation.
void DatabaseCalcStore::startEvaluation() {
    tables().holdEvaluationPoints();
}

bool DatabaseCalcStore::finishEvaluation() {
    return tables().flushEvaluationPoints();
}

bool DatabaseCalcStore::inStep(const std::function<bool()>& step) {
    data::Transaction transaction(*m_db);
    const bool result = step();
    // The commit has its own statement so that it runs even when the step returned False; what
    // such a step wrote is not rolled back here. The caller gets True only if both succeeded.
    const bool committed = transaction.commit().ok();
    return result && committed;
}

bool DatabaseCalcStore::readNet(std::span<const NetRow>& rows) {
    return tables().readNet(rows);
}

template <typename Row>
bool DatabaseCalcStore::readAppended(const std::optional<std::vector<Row>>& appended, std::vector<Row>& rows,
                                     bool (EvaluationTables::*fromTable)(std::vector<Row>&)) {
    // The list answers the read while it is complete. Otherwise the waiting rows must reach the
    // table first, or they would be missing from the result. A failed flush empties `rows`, so
    // that no old content is taken for an answer.
    if (appended) {
        rows = *appended;
        return true;
    }
    if (!flushAppended()) {
        rows.clear();
        return false;
    }
    return (tables().*fromTable)(rows);
}

bool DatabaseCalcStore::readBoundary2(std::vector<Boundary2Row>& rows) {
    return readAppended(m_boundary2Rows, rows, &EvaluationTables::readBoundary2);
}

bool DatabaseCalcStore::readCouplings(std::vector<CouplingRow>& rows) {
    return readAppended(m_couplingRows, rows, &EvaluationTables::readCouplings);
}

bool DatabaseCalcStore::readEvaluationPoints(std::vector<EvaluationPoint>& rows) {
    return tables().readEvaluationPoints(rows);
}

bool DatabaseCalcStore::writeLineNumbers(const std::vector<NetLineNumbers>& rows) {
    return tables().writeLineNumbers(rows);
}

bool DatabaseCalcStore::writeNetLines(const std::vector<NetPolyline>& lines) {
    return tables().writeNetLines(lines);
}

bool DatabaseCalcStore::writeEvaluationPoint(const EvaluationPoint& point) {
    return tables().writeEvaluationPoint(point);
}

bool DatabaseCalcStore::writeTraction(int I1, int I2, float PX, float PZ, double P) {
    return tables().writeTraction(I1, I2, PX, PZ, P);
}

bool DatabaseCalcStore::writeLineResultant(int LINIE, const LineResultant& resultant) {
    return tables().writeLineResultant(LINIE, resultant);
}

bool DatabaseCalcStore::writeSubBody(int I1, const SubBody& body) {
    return tables().writeSubBody(I1, body);
}

bool DatabaseCalcStore::hasResultColumn(std::string_view column) {
    static const std::pair<const char*, const char*> added[] = {{"HBGANZ", "INTEGER"}, {"KGA0", "REAL"}};
    // Only the columns listed here are looked up; for others True is returned without asking the
    // database. Writing KGA0, for example, asks for A5.KGA0 of type REAL.
    for (const auto& [name, type] : added) {
        if (column == name) {
            return hasColumn("A5", name, type);
        }
    }
    return true;
}

// A project database of an earlier version lacks the columns added since: each gets its column with the
// first value, inside the calculation's transaction.
bool DatabaseCalcStore::hasColumn(const std::string& table, const std::string& column,
                                  const std::string& type) {
    const std::string key = table + "." + column;
    // A column enters the set only once it has been found or added, so a failed attempt is not
    // remembered, while later writes to a known column skip the lookup.
    if (m_columnsMade.contains(key)) {
        return true;
    }
    const auto columns =
        m_db->query("SELECT name FROM pragma_table_info('" + table + "') WHERE name = '" + column + "'");
    if (!columns) {
        return writeFailed(table, column, data::Value());
    }
    // A query that finds no row means the column is absent and leads to ALTER TABLE; a query that
    // fails has already returned above.
    if ((*columns).empty()) {
        if (const auto added = m_db->execute("ALTER TABLE " + table + " ADD COLUMN " + column + " " + type);
            !added) {
            return writeFailed(table, column, data::Value());
        }
    }
    m_columnsMade.insert(key);
    return true;
}

} // namespace calcstore
