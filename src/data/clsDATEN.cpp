#include "data/clsDATEN.h"

#include "data/CheckControl.h"
#include "data/ComboControl.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/GridControl.h"
#include "data/JetConvert.h"
#include "data/JetType.h"
#include "data/LabelControl.h"
#include "data/OptionControl.h"
#include "data/TextControl.h"
#include "data/Transaction.h"
#include "platform/ErrorBox.h"
#include "vb/VbMath.h"

#include <cassert>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <type_traits>

namespace data {

namespace {

using platform::MsgButtons;
using platform::MsgIcon;

// Table and column names are joined into the SQL text, so only plain names are accepted.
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

// A stored data-set ID as a Long.
vb::Expected<std::int32_t> storedLong(const Value& v, const std::string& decimalSign) {
    return JetConvert::toLong(JetConvert::fromStored(v, JetType::Long), decimalSign);
}

// The conversion of the Variant members: the value as it is.
vb::Expected<Variant> asVariant(const Variant& v, const std::string&) {
    return v;
}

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

// Column assignments of a written row; a column named twice keeps its last value, as a field assigned twice.
void assign(std::vector<std::pair<std::string, Value>>& list, const std::string& column, Value value) {
    for (auto& a : list) {
        if (sameName(a.first, column)) {
            a.second = std::move(value);
            return;
        }
    }
    list.emplace_back(column, std::move(value));
}

using Row = std::vector<std::pair<std::string, Value>>;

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

} // namespace

struct clsDATEN::Selection {
    Database* db = nullptr;
    std::string table;
    std::string where;
    std::string order;
    std::vector<Value> params;
    // The columns DT selects after the value column: ESPID, the keys, the criteria.
    std::vector<std::string> extraColumns;
    // What every written row receives besides the value: ESPID, the keys with values, the criteria with
    // values.
    std::vector<std::pair<std::string, Value>> fixed;

    // FROM, WHERE and ORDER BY of the selection.
    std::string from() const { return " FROM " + bracket(table) + where + order; }
    // The assignments of one written row: the value, then what every row receives.
    Row written(const std::string& SPV, const Value& stored) const {
        Row row;
        row.emplace_back(SPV, stored);
        for (const auto& f : fixed) {
            assign(row, f.first, f.second);
        }
        return row;
    }
    // The assignments of a row whose value is left out.
    Row written() const {
        Row row;
        for (const auto& f : fixed) {
            assign(row, f.first, f.second);
        }
        return row;
    }
};

clsDATEN::clsDATEN(DataContext& run) : m_run(run) {
    assert(m_run.dialogs);
    Database* db = connection();
    if (!db) {
        platform::errorBox(*m_run.dialogs, notOpen(), DataErrors::kTitle);
        return;
    }
    // The first current data set in stored order.
    auto rows = db->query("SELECT [ID] FROM [E1] WHERE [AKT] <> 0 ORDER BY rowid LIMIT 1");
    if (!rows) {
        platform::errorBox(*m_run.dialogs, rows.error(), DataErrors::kTitle);
        return;
    }
    if (!(*rows).empty()) {
        auto id = storedLong((*rows)[0][0], m_run.DEZIMALPUNKT);
        if (!id) {
            platform::errorBox(*m_run.dialogs, id.error(), DataErrors::kTitle);
            return;
        }
        m_ESPIDW = *id;
    }
}

clsDATEN::~clsDATEN() = default;

Database* clsDATEN::connection() const {
    if (m_emdbConnection) {
        return m_emdbConnection.get();
    }
    Database* db = m_EBOV ? m_run.cnnX_V.get() : m_run.cnnX.get();
    return db && db->isOpen() ? db : nullptr;
}

void clsDATEN::EBOV(bool EBOV) {
    m_EBOV = EBOV;
    m_emdbConnection.reset();
}

void clsDATEN::EMDB(const std::string& EMDB, bool* BOMDB, bool BOINF) {
    namespace fs = std::filesystem;
    m_EMDB = EMDB;
    const fs::path file = BOINF ? fs::path(m_run.DATENBANKPFAD) / (EMDB + ".mdb")
                                : fs::path(m_run.PROJEKTSPFAD) / m_run.PROJEKT / (EMDB + ".mdb");
    std::error_code ec;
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

vb::Expected<RecordSet> clsDATEN::DT(const std::string& SPV, const Keys& keys) {
    return readSelection(SPV, keys, false);
}

vb::Expected<RecordSet> clsDATEN::readSelection(const std::string& SPV, const Keys& keys, bool grid) const {
    auto sel = selection(SPV, keys, grid);
    if (!sel) {
        return sel.error();
    }
    const Selection& s = *sel;
    RecordSet rs;
    rs.table = s.table;
    rs.columns.push_back(SPV);
    rs.columns.insert(rs.columns.end(), s.extraColumns.begin(), s.extraColumns.end());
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
        if (k < rowids.size()) {
            if (update.empty()) {
                update = updateSql(s.table, row);
            }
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
    if (ok) {
        const std::string deleteSql = "DELETE FROM " + bracket(s.table) + " WHERE rowid = ?";
        for (std::size_t k = values.size(); k < rowids.size() && ok; ++k) {
            ok = db.execute(deleteSql, {Value(rowids[k])}).ok();
        }
    }
    if (tx && !tx->commit()) {
        return false;
    }
    return ok;
}

DataErrors clsDATEN::errors() const {
    return DataErrors(*m_run.dialogs, m_run.DEZIMALPUNKT);
}

bool clsDATEN::scalarWrite(const std::string& SPV, const Variant& value, const Keys& keys) {
    if (SPALTESCHREIBEN(SPV, {value}, keys)) {
        return true;
    }
    return errors().writeFailed(m_ETABELLE, SPV, value);
}

bool clsDATEN::listWrite(const std::string& SPV, const std::vector<Variant>& values, const Keys& keys) {
    if (SPALTESCHREIBEN(SPV, values, keys)) {
        return true;
    }
    return errors().listWriteFailed(m_ETABELLE, SPV);
}

bool clsDATEN::DVTA(const std::string& SPV, double DTM, const Keys& keys) {
    return scalarWrite(SPV, Variant::date(DTM), keys);
}
bool clsDATEN::DVTB(const std::string& SPV, bool BO, const Keys& keys) {
    return scalarWrite(SPV, Variant(BO), keys);
}
bool clsDATEN::DVTT(const std::string& SPV, const std::string& TXT, const Keys& keys) {
    return scalarWrite(SPV, Variant(TXT), keys);
}
bool clsDATEN::DVTI(const std::string& SPV, std::int16_t I, const Keys& keys) {
    return scalarWrite(SPV, Variant(I), keys);
}
bool clsDATEN::DVTL(const std::string& SPV, std::int32_t L, const Keys& keys) {
    return scalarWrite(SPV, Variant(L), keys);
}
bool clsDATEN::DVTS(const std::string& SPV, float ZAHL, const Keys& keys) {
    return scalarWrite(SPV, Variant(ZAHL), keys);
}
bool clsDATEN::DVTD(const std::string& SPV, double ZAHL, const Keys& keys) {
    return scalarWrite(SPV, Variant(ZAHL), keys);
}
bool clsDATEN::DVTV(const std::string& SPV, const Variant& WERT, const Keys& keys) {
    return scalarWrite(SPV, WERT, keys);
}

bool clsDATEN::DVTBF(const std::string& SPV, const std::vector<bool>& BO, const Keys& keys) {
    return listWrite(SPV, std::vector<Variant>(BO.begin(), BO.end()), keys);
}
bool clsDATEN::DVTTF(const std::string& SPV, const std::vector<std::string>& TXT, const Keys& keys) {
    return listWrite(SPV, std::vector<Variant>(TXT.begin(), TXT.end()), keys);
}
bool clsDATEN::DVTIF(const std::string& SPV, const std::vector<std::int16_t>& ZAHLEN, const Keys& keys) {
    return listWrite(SPV, std::vector<Variant>(ZAHLEN.begin(), ZAHLEN.end()), keys);
}
bool clsDATEN::DVTSF(const std::string& SPV, const std::vector<float>& ZAHLEN, const Keys& keys) {
    return listWrite(SPV, std::vector<Variant>(ZAHLEN.begin(), ZAHLEN.end()), keys);
}

std::optional<Variant> clsDATEN::scalarRead(const std::string& SPV, const Keys& keys) {
    std::vector<Variant> values(1);
    if (SPALTELESEN(SPV, values, keys)) {
        return values[0];
    }
    errors().readFailed(m_ETABELLE, SPV, values[0]);
    return std::nullopt;
}

namespace {

// Sets the variable from a read element through the conversion; a conversion failure goes to the caller.
template <class T, class Convert>
Outcome deliver(const std::optional<Variant>& element, T& target, Convert convert, const std::string& dec) {
    if (!element) {
        return false;
    }
    auto converted = convert(*element, dec);
    if (!converted) {
        return converted.error();
    }
    target = *converted;
    return true;
}

} // namespace

Outcome clsDATEN::DTVA(const std::string& SPV, double& DATUM, const Keys& keys) {
    return deliver(scalarRead(SPV, keys), DATUM, JetConvert::toDate, m_run.DEZIMALPUNKT);
}
Outcome clsDATEN::DTVB(const std::string& SPV, bool& BO, const Keys& keys) {
    return deliver(scalarRead(SPV, keys), BO, JetConvert::toBoolean, m_run.DEZIMALPUNKT);
}
Outcome clsDATEN::DTVT(const std::string& SPV, std::string& TXT, const Keys& keys) {
    return deliver(scalarRead(SPV, keys), TXT, JetConvert::toText, m_run.DEZIMALPUNKT);
}
Outcome clsDATEN::DTVI(const std::string& SPV, std::int16_t& I, const Keys& keys) {
    return deliver(scalarRead(SPV, keys), I, JetConvert::toInteger, m_run.DEZIMALPUNKT);
}
Outcome clsDATEN::DTVL(const std::string& SPV, std::int32_t& L, const Keys& keys) {
    return deliver(scalarRead(SPV, keys), L, JetConvert::toLong, m_run.DEZIMALPUNKT);
}
Outcome clsDATEN::DTVS(const std::string& SPV, float& ZAHL, const Keys& keys) {
    return deliver(scalarRead(SPV, keys), ZAHL, JetConvert::toSingle, m_run.DEZIMALPUNKT);
}
Outcome clsDATEN::DTVD(const std::string& SPV, double& ZAHL, const Keys& keys) {
    return deliver(scalarRead(SPV, keys), ZAHL, JetConvert::toDouble, m_run.DEZIMALPUNKT);
}
Outcome clsDATEN::DTVV(const std::string& SPV, Variant& WERT, const Keys& keys) {
    return deliver(scalarRead(SPV, keys), WERT, asVariant, m_run.DEZIMALPUNKT);
}

template <class T, class Convert>
bool clsDATEN::listRead(const std::string& SPV, std::vector<T>& values, const Keys& keys, Convert convert) {
    const std::string text = DataErrors::listReadLead(m_ETABELLE, SPV);
    auto showBox = [&](const vb::Error& e) {
        return platform::errorBox(*m_run.dialogs, e, DataErrors::kTitle, text);
    };
    auto rs = DT(SPV, keys);
    if (!rs) {
        // Without a record set there is nothing to go on with, whatever the answer.
        showBox(rs.error());
        return false;
    }
    for (std::size_t k = 0; k < (*rs).size(); ++k) {
        const Variant& v = (*rs).rows[k][0];
        if (v.isNull()) {
            continue;
        }
        vb::Error failure;
        bool failed = false;
        if (k >= values.size()) {
            failure = vb::runtimeError(vb::kSubscriptOutOfRange);
            failed = true;
        } else {
            auto converted = convert(v, m_run.DEZIMALPUNKT);
            if (converted) {
                values[k] = *converted;
            } else {
                failure = converted.error();
                failed = true;
            }
        }
        // OK skips this row and goes on with the next.
        if (failed && !showBox(failure)) {
            return false;
        }
    }
    return true;
}

bool clsDATEN::DTVBF(const std::string& SPV, std::vector<bool>& BO, const Keys& keys) {
    return listRead(SPV, BO, keys, JetConvert::toBoolean);
}
bool clsDATEN::DTVTF(const std::string& SPV, std::vector<std::string>& ZAHLEN, const Keys& keys) {
    return listRead(SPV, ZAHLEN, keys, JetConvert::toText);
}
bool clsDATEN::DTVIF(const std::string& SPV, std::vector<std::int16_t>& ZAHLEN, const Keys& keys) {
    return listRead(SPV, ZAHLEN, keys, JetConvert::toInteger);
}
bool clsDATEN::DTVSF(const std::string& SPV, std::vector<float>& ZAHLEN, const Keys& keys) {
    return listRead(SPV, ZAHLEN, keys, JetConvert::toSingle);
}
bool clsDATEN::DTVVF(const std::string& SPV, std::vector<Variant>& ZAHLEN, const Keys& keys) {
    return listRead(SPV, ZAHLEN, keys, asVariant);
}

bool clsDATEN::DTVCOL(const std::string& SPV, std::vector<Variant>& X, const Keys& keys) {
    auto rs = DT(SPV, keys);
    if (!rs) {
        return false;
    }
    if ((*rs).empty()) {
        return true;
    }
    std::vector<Variant> collection;
    collection.reserve((*rs).size());
    for (const auto& row : (*rs).rows) {
        if (!row[0].isNull()) {
            collection.push_back(row[0]);
        }
    }
    X = std::move(collection);
    return true;
}

} // namespace data

namespace data {

struct clsDATEN::IndexRows {
    std::int64_t count = 0;
    Variant first;
    Variant last;
};

vb::Expected<clsDATEN::IndexRows> clsDATEN::indexRows(const Keys& keys) const {
    Database* db = connection();
    if (!db) {
        return notOpen();
    }
    if (!isPlainName(m_ETABELLE)) {
        return badName(m_ETABELLE);
    }
    // The key names run unbroken from the first; the last of them is the index column.
    int run = 0;
    while (run < keys.size() && run < 4 && !keys[run].name.empty()) {
        ++run;
    }
    for (int i = run; i < keys.size(); ++i) {
        if (!keys[i].name.empty()) {
            run = 0; // a gap in the names leaves the query without a column
        }
    }
    if (run == 0) {
        return databaseError("Die Abfrage enthält keine Spalte.");
    }
    const std::string column = keys[run - 1].name;
    std::vector<std::string> conditions;
    std::vector<Value> params;
    for (int i = 0; i < run; ++i) {
        if (!isPlainName(keys[i].name)) {
            return badName(keys[i].name);
        }
        if (i == run - 1) {
            break; // the index column's own value is not used
        }
        if (!keys[i].value) {
            return vb::runtimeError(vb::kTypeMismatch);
        }
        auto stored =
            JetConvert::toStored(*keys[i].value, jetColumnType(m_ETABELLE, keys[i].name), m_run.DEZIMALPUNKT);
        if (!stored) {
            return stored.error();
        }
        conditions.push_back(bracket(keys[i].name) + " = ?");
        params.push_back(*stored);
    }
    // The second and third criteria count only together with the first.
    if (!m_ESPK[0].empty()) {
        for (int i = 0; i < 3; ++i) {
            if (m_ESPK[i].empty()) {
                continue;
            }
            if (!isPlainName(m_ESPK[i])) {
                return badName(m_ESPK[i]);
            }
            conditions.push_back(bracket(m_ESPK[i]) + " = ?");
            params.emplace_back(m_ESPKW[i]);
        }
    }
    if (!m_ESPID.empty()) {
        if (!isPlainName(m_ESPID)) {
            return badName(m_ESPID);
        }
        conditions.push_back(bracket(m_ESPID) + " = ?");
        params.emplace_back(m_ESPIDW);
    }
    std::string sql = "SELECT " + bracket(column) + " FROM " + bracket(m_ETABELLE);
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        sql += (i == 0 ? " WHERE " : " AND ") + conditions[i];
    }
    sql += " ORDER BY " + bracket(column) + ",rowid";
    auto stmt = db->prepare(sql);
    if (!stmt) {
        return stmt.error();
    }
    if (auto st = (*stmt)->bindAll(params); !st) {
        return st.error();
    }
    IndexRows result;
    const auto type = jetColumnType(m_ETABELLE, column);
    Value last;
    for (;;) {
        auto more = (*stmt)->step();
        if (!more) {
            return more.error();
        }
        if (!*more) {
            break;
        }
        last = (*stmt)->column(0);
        if (result.count == 0) {
            result.first = JetConvert::fromStored(last, type);
        }
        ++result.count;
    }
    if (result.count > 0) {
        result.last = JetConvert::fromStored(last, type);
    }
    return result;
}

// The outputs are written in order; OK on a failed conversion goes on with the next output, Cancel leaves the
// rest as they were.
template <class T, class N, class Convert, class Count>
void clsDATEN::indexRange(T& MINI, T& MAXI, N& AN, const Keys& keys, const std::string& title, const T& zero,
                          Convert convert, Count count) {
    auto rows = indexRows(keys);
    if (!rows) {
        platform::errorBox(*m_run.dialogs, rows.error(), title);
        return;
    }
    if ((*rows).count == 0) {
        AN = 0;
        MINI = zero;
        MAXI = zero;
        return;
    }
    const auto& dec = m_run.DEZIMALPUNKT;
    auto mini = convert((*rows).first, dec);
    if (mini) {
        MINI = *mini;
    } else if (!platform::errorBox(*m_run.dialogs, mini.error(), title)) {
        return;
    }
    auto maxi = convert((*rows).last, dec);
    if (maxi) {
        MAXI = *maxi;
    } else if (!platform::errorBox(*m_run.dialogs, maxi.error(), title)) {
        return;
    }
    auto an = count(static_cast<double>((*rows).count));
    if (an) {
        AN = *an;
    } else {
        platform::errorBox(*m_run.dialogs, an.error(), title);
    }
}

void clsDATEN::INDEX(std::int16_t& MINI, std::int16_t& MAXI, std::int16_t& AN, const Keys& keys) {
    indexRange(MINI, MAXI, AN, keys, "Index", std::int16_t{0}, JetConvert::toInteger, vb::CInt);
}

void clsDATEN::INDEXL(std::int32_t& MINI, std::int32_t& MAXI, std::int32_t& AN, const Keys& keys) {
    indexRange(MINI, MAXI, AN, keys, DataErrors::kTitle, std::int32_t{0}, JetConvert::toLong, vb::CLng);
}

void clsDATEN::INDEXV(Variant& MINI, Variant& MAXI, std::int16_t& AN, const Keys& keys) {
    indexRange(MINI, MAXI, AN, keys, "Index", Variant(std::int16_t{0}), asVariant, vb::CInt);
}

namespace {

// One column of the data sets in E1 (all, or only the current ones), in name order; without rows the array
// keeps its contents.
template <class T, class Convert>
Outcome e1Column(Database* db, const std::string& column, JetType type, bool AKT, std::vector<T>& out,
                 Convert convert, const std::string& dec) {
    if (!db) {
        return notOpen();
    }
    const std::string select = "SELECT " + bracket(column) + " FROM [E1]";
    auto rows =
        db->query(AKT ? select + " WHERE [AKT] <> 0 ORDER BY [KEN],rowid" : select + " ORDER BY [KEN],rowid");
    if (!rows) {
        return rows.error();
    }
    if ((*rows).empty()) {
        return true;
    }
    out.assign((*rows).size(), T());
    for (std::size_t k = 0; k < (*rows).size(); ++k) {
        auto value = convert(JetConvert::fromStored((*rows)[k][0], type), dec);
        if (!value) {
            return value.error();
        }
        out[k] = *value;
    }
    return true;
}

} // namespace

Outcome clsDATEN::LID(std::vector<std::int32_t>& ID, bool AKT) {
    return e1Column(connection(), "ID", JetType::Long, AKT, ID, JetConvert::toLong, m_run.DEZIMALPUNKT);
}

Outcome clsDATEN::LKEN(std::vector<std::string>& KEN, bool AKT) {
    return e1Column(connection(), "KEN", JetType::Text, AKT, KEN, JetConvert::toText, m_run.DEZIMALPUNKT);
}

bool clsDATEN::LOESCHEN(const Keys& keys) {
    auto sel = selection(m_ESPID, keys);
    if (!sel) {
        platform::errorBox(*m_run.dialogs, sel.error(), DataErrors::kTitle);
        return false;
    }
    const Selection& s = *sel;
    Database& db = *s.db;
    auto rowids = db.query("SELECT rowid" + s.from(), s.params);
    if (!rowids) {
        platform::errorBox(*m_run.dialogs, rowids.error(), DataErrors::kTitle);
        return false;
    }
    std::optional<Transaction> tx;
    if (db.transactionDepth() == 0) {
        tx.emplace(db);
    }
    bool result = true;
    const std::string sql = "DELETE FROM " + bracket(s.table) + " WHERE rowid = ?";
    for (const auto& r : *rowids) {
        if (auto st = db.execute(sql, {r[0]}); !st) {
            // OK goes on with the next row; Cancel stops, keeping the rows deleted so far.
            if (!platform::errorBox(*m_run.dialogs, st.error(), DataErrors::kTitle)) {
                result = false;
                break;
            }
        }
    }
    if (tx) {
        if (auto st = tx->commit(); !st) {
            platform::errorBox(*m_run.dialogs, st.error(), DataErrors::kTitle);
            return false;
        }
    }
    return result;
}

bool clsDATEN::IDKRIT(std::vector<std::int32_t>& IDKR, const Keys& criteria) {
    Database* db = connection();
    auto fail = [&](const vb::Error& e) {
        platform::errorBox(*m_run.dialogs, e, DataErrors::kTitle);
        return false;
    };
    if (!db) {
        return fail(notOpen());
    }
    if (!isPlainName(m_ETABELLE)) {
        return fail(badName(m_ETABELLE));
    }
    std::string columns = "[ID]";
    std::string where;
    std::string order;
    std::vector<Value> params;
    for (int i = 0; i < criteria.size(); ++i) {
        const KeyArg& c = criteria[i];
        if (c.name.empty()) {
            continue;
        }
        if (!isPlainName(c.name)) {
            return fail(badName(c.name));
        }
        columns += "," + bracket(c.name);
        order += (order.empty() ? " ORDER BY " : ",") + bracket(c.name);
        if (c.value) {
            auto stored =
                JetConvert::toStored(*c.value, jetColumnType(m_ETABELLE, c.name), m_run.DEZIMALPUNKT);
            if (!stored) {
                return fail(stored.error());
            }
            where += (where.empty() ? " WHERE " : " AND ") + bracket(c.name) + " = ?";
            params.push_back(*stored);
        }
    }
    order += order.empty() ? " ORDER BY rowid" : ",rowid";
    auto rows = db->query("SELECT " + columns + " FROM " + bracket(m_ETABELLE) + where + order, params);
    if (!rows) {
        return fail(rows.error());
    }
    if ((*rows).empty()) {
        return false;
    }
    IDKR.assign((*rows).size(), 0);
    for (std::size_t k = 0; k < (*rows).size(); ++k) {
        auto id = storedLong((*rows)[k][0], m_run.DEZIMALPUNKT);
        if (id) {
            IDKR[k] = *id;
        } else if (!platform::errorBox(*m_run.dialogs, id.error(), DataErrors::kTitle)) {
            return true;
        }
    }
    return true;
}

} // namespace data

namespace data {

namespace {

// The runtime's answer to a property value a control does not accept.
vb::Error invalidPropertyValue() {
    return vb::Error{380, "Unzulässiger Eigenschaftswert"};
}

} // namespace

// Control to table: the property's value, with its type, through the write engine.
bool clsDATEN::DFTC(const std::string& SPV, const CheckControl& chkX, const Keys& keys) {
    return scalarWrite(SPV, Variant(chkX.Value()), keys);
}
bool clsDATEN::DFTCV(const std::string& SPV, const CheckControl& chkX, const Keys& keys) {
    return DFTC(SPV, chkX, keys);
}
bool clsDATEN::DFTCC(const std::string& SPV, const CheckControl& chkX, const Keys& keys) {
    return scalarWrite(SPV, Variant(chkX.Caption()), keys);
}
bool clsDATEN::DFTI(const std::string& SPV, const ListControl& lstX, const Keys& keys) {
    // Read without testing for a selection: no selected entry gives the empty text.
    return scalarWrite(SPV, Variant(lstX.List(lstX.ListIndex())), keys);
}
bool clsDATEN::DFTIS(const std::string& SPV, const ListControl& lstX, const Keys& keys) {
    return DFTI(SPV, lstX, keys);
}
bool clsDATEN::DFTIL(const std::string& SPV, const ListControl& lstX, const Keys& keys) {
    return scalarWrite(SPV, Variant(lstX.ListIndex()), keys);
}
bool clsDATEN::DFTL(const std::string& SPV, const LabelControl& lblX, const Keys& keys) {
    return scalarWrite(SPV, Variant(lblX.Caption()), keys);
}
bool clsDATEN::DFTLC(const std::string& SPV, const LabelControl& lblX, const Keys& keys) {
    return DFTL(SPV, lblX, keys);
}
bool clsDATEN::DFTLI(const std::string& SPV, const LabelControl& lblX, const Keys& keys) {
    return scalarWrite(SPV, Variant(lblX.Index()), keys);
}
bool clsDATEN::DFTM(const std::string& SPV, const ComboControl& cboX, const Keys& keys) {
    return scalarWrite(SPV, Variant(cboX.Text()), keys);
}
bool clsDATEN::DFTMT(const std::string& SPV, const ComboControl& cboX, const Keys& keys) {
    return DFTM(SPV, cboX, keys);
}
bool clsDATEN::DFTML(const std::string& SPV, const ComboControl& cboX, const Keys& keys) {
    return scalarWrite(SPV, Variant(cboX.ListIndex()), keys);
}
bool clsDATEN::DFTMS(const std::string& SPV, const ComboControl& cboX, const Keys& keys) {
    const std::int16_t index = cboX.ListIndex();
    return scalarWrite(SPV, index >= 0 ? Variant(cboX.List(index)) : Variant(), keys);
}
bool clsDATEN::DFTO(const std::string& SPV, const OptionControl& optX, const Keys& keys) {
    return scalarWrite(SPV, Variant(optX.Value()), keys);
}
bool clsDATEN::DFTOV(const std::string& SPV, const OptionControl& optX, const Keys& keys) {
    return DFTO(SPV, optX, keys);
}
bool clsDATEN::DFTOC(const std::string& SPV, const OptionControl& optX, const Keys& keys) {
    return scalarWrite(SPV, Variant(optX.Caption()), keys);
}
bool clsDATEN::DFTT(const std::string& SPV, const TextControl& txtX, const Keys& keys) {
    return scalarWrite(SPV, Variant(txtX.Text()), keys);
}
bool clsDATEN::DFTTT(const std::string& SPV, const TextControl& txtX, const Keys& keys) {
    return DFTT(SPV, txtX, keys);
}

// Table to control: read the first row, convert, hand the value to the control. A conversion or a property
// value the control refuses goes to the caller; the control is then unchanged.
template <class Convert, class Apply>
Outcome clsDATEN::toControl(const std::string& SPV, const Keys& keys, Convert convert, Apply apply) {
    const auto element = scalarRead(SPV, keys);
    if (!element) {
        return false;
    }
    auto converted = convert(*element, m_run.DEZIMALPUNKT);
    if (!converted) {
        return converted.error();
    }
    if constexpr (std::is_void_v<decltype(apply(*converted))>) {
        apply(*converted);
        return true;
    } else {
        return apply(*converted);
    }
}

Outcome clsDATEN::DTFC(const std::string& SPV, CheckControl& chkX, const Keys& keys) {
    return toControl(SPV, keys, JetConvert::toInteger, [&](std::int16_t value) -> Outcome {
        if (value < 0 || value > 2) {
            return invalidPropertyValue();
        }
        chkX.Value(value);
        return true;
    });
}
Outcome clsDATEN::DTFCV(const std::string& SPV, CheckControl& chkX, const Keys& keys) {
    return DTFC(SPV, chkX, keys);
}
Outcome clsDATEN::DTFCC(const std::string& SPV, CheckControl& chkX, const Keys& keys) {
    return toControl(SPV, keys, JetConvert::toText, [&](const std::string& text) { chkX.Caption(text); });
}
Outcome clsDATEN::DTFI(const std::string& SPV, ListControl& lstX, const Keys& keys) {
    return toControl(SPV, keys, JetConvert::toText, [&](const std::string& text) { lstX.AddItem(text); });
}
Outcome clsDATEN::DTFIS(const std::string& SPV, ListControl& lstX, const Keys& keys) {
    return DTFI(SPV, lstX, keys);
}

namespace {

// Sets a list's selected entry from a stored position; an empty list is left alone.
Outcome selectEntry(ListControl& list, std::int16_t index) {
    if (list.ListCount() <= 0) {
        return true;
    }
    if (index < -1 || index >= list.ListCount()) {
        return invalidPropertyValue();
    }
    list.ListIndex(index);
    return true;
}

} // namespace

Outcome clsDATEN::DTFIL(const std::string& SPV, ListControl& lstX, const Keys& keys) {
    return toControl(SPV, keys, JetConvert::toInteger,
                     [&](std::int16_t index) { return selectEntry(lstX, index); });
}
Outcome clsDATEN::DTFL(const std::string& SPV, LabelControl& lblX, const Keys& keys) {
    return toControl(SPV, keys, JetConvert::toText, [&](const std::string& text) { lblX.Caption(text); });
}
Outcome clsDATEN::DTFLC(const std::string& SPV, LabelControl& lblX, const Keys& keys) {
    return DTFL(SPV, lblX, keys);
}
Outcome clsDATEN::DTFM(const std::string& SPV, ComboControl& cboX, const Keys& keys) {
    return toControl(SPV, keys, JetConvert::toText, [&](const std::string& text) { cboX.Text(text); });
}
Outcome clsDATEN::DTFML(const std::string& SPV, ComboControl& cboX, const Keys& keys) {
    return toControl(SPV, keys, JetConvert::toInteger,
                     [&](std::int16_t index) { return selectEntry(cboX, index); });
}
Outcome clsDATEN::DTFMS(const std::string& SPV, ComboControl& cboX, const Keys& keys) {
    return toControl(SPV, keys, JetConvert::toText, [&](const std::string& text) { cboX.AddItem(text); });
}
Outcome clsDATEN::DTFMT(const std::string& SPV, ComboControl& cboX, const Keys& keys) {
    return toControl(SPV, keys, JetConvert::toText, [&](const std::string& text) -> Outcome {
        if (cboX.Style() != ComboControl::kDropDownList) {
            cboX.Text(text);
            return true;
        }
        // A drop-down list selects the first equal entry; without one the selection stays.
        for (std::int16_t i = 0; i < cboX.ListCount(); ++i) {
            if (cboX.List(i) == text) {
                cboX.ListIndex(i);
                break;
            }
        }
        return true;
    });
}
Outcome clsDATEN::DTFO(const std::string& SPV, OptionControl& optX, const Keys& keys) {
    return toControl(SPV, keys, JetConvert::toBoolean, [&](bool value) { optX.Value(value); });
}
Outcome clsDATEN::DTFOV(const std::string& SPV, OptionControl& optX, const Keys& keys) {
    return DTFO(SPV, optX, keys);
}
Outcome clsDATEN::DTFOC(const std::string& SPV, OptionControl& optX, const Keys& keys) {
    return toControl(SPV, keys, JetConvert::toText, [&](const std::string& text) { optX.Caption(text); });
}
Outcome clsDATEN::DTFT(const std::string& SPV, TextControl& txtX, const Keys& keys) {
    return toControl(SPV, keys, JetConvert::toText, [&](const std::string& text) { txtX.Text(text); });
}
Outcome clsDATEN::DTFTT(const std::string& SPV, TextControl& txtX, const Keys& keys) {
    return DTFT(SPV, txtX, keys);
}

namespace {

std::string trimBlanks(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) {
        return {};
    }
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The grid column given as decimal digits; a column outside the grid is refused, as the grid refused it.
vb::Expected<std::int32_t> gridColumn(const std::string& SPNR, const GridControl& grid,
                                      const std::string& decimalSign) {
    auto column = JetConvert::toLong(Variant(SPNR), decimalSign);
    if (column && (*column < 0 || *column >= grid.Cols())) {
        return vb::runtimeError(vb::kSubscriptOutOfRange);
    }
    return column;
}

} // namespace

std::string clsDATEN::gridText(const std::string& SPV, const std::string& SPNR, const GridControl& msgFLX,
                               const char* verb) const {
    return "Werte der Spalte " + SPV + " der Tabelle " + m_ETABELLE + " können nicht in die Spalte " + SPNR +
           "\nder FlexGrid-Tabelle " + std::to_string(msgFLX.Index()) + " " + verb + " werden!\n";
}

bool clsDATEN::DFTF(const std::string& SPV, const GridControl& msgFLX, const std::string& SPNR,
                    const Keys& keys) {
    const std::string text = gridText(SPV, SPNR, msgFLX, "geschrieben");
    auto showBox = [&](const vb::Error& e) {
        return platform::errorBox(*m_run.dialogs, e, DataErrors::kTitle, text);
    };
    // The values first: a grid that cannot be read stores nothing (going on would wipe the stored rows).
    std::vector<Variant> values;
    if (msgFLX.Enabled()) {
        auto column = gridColumn(SPNR, msgFLX, m_run.DEZIMALPUNKT);
        if (!column) {
            showBox(column.error());
            return false;
        }
        if (msgFLX.Rows() - msgFLX.FixedRows() <= 0) {
            showBox(vb::runtimeError(vb::kSubscriptOutOfRange));
            return false;
        }
        for (std::int32_t r = msgFLX.FixedRows(); r < msgFLX.Rows(); ++r) {
            values.emplace_back(trimBlanks(msgFLX.TextMatrix(r, *column)));
        }
    }
    auto sel = selection(SPV, keys, true);
    if (!sel) {
        showBox(sel.error());
        return false;
    }
    const Selection& s = *sel;
    Database& db = *s.db;
    auto rowidRows = db.query("SELECT rowid" + s.from(), s.params);
    if (!rowidRows) {
        showBox(rowidRows.error());
        return false;
    }
    std::optional<Transaction> tx;
    if (db.transactionDepth() == 0) {
        tx.emplace(db);
    }
    const auto type = jetColumnType(s.table, SPV);
    const std::size_t existing = (*rowidRows).size();
    bool result = true;
    for (std::size_t k = 0; k < values.size() && result; ++k) {
        Value stored;
        bool withValue = true;
        if (!values[k].text().empty()) {
            auto converted = JetConvert::toStored(values[k], type, m_run.DEZIMALPUNKT);
            if (converted) {
                stored = *converted;
            } else if (showBox(converted.error())) {
                // The cell is left out, but its row keeps its place: the grid's other columns are stored
                // row by row into the same rows and must stay in line with it.
                withValue = false;
            } else {
                result = false;
                break;
            }
        }
        vb::Status st;
        if (k < existing) {
            const Row row = withValue ? s.written(SPV, stored) : s.written();
            if (!row.empty()) {
                std::vector<Value> params = rowValues(row);
                params.push_back((*rowidRows)[k][0]);
                st = db.execute(updateSql(s.table, row), params);
            }
        } else {
            const Row row = s.written(SPV, stored);
            st = db.execute(insertSql(s.table, row), rowValues(row));
        }
        // OK goes on with the next row; Cancel stops, keeping the rows saved so far.
        if (!st.ok() && !showBox(st.error())) {
            result = false;
        }
        if (m_run.doEvents) {
            m_run.doEvents();
        }
    }
    for (std::size_t k = values.size(); k < existing && result; ++k) {
        if (auto st =
                db.execute("DELETE FROM " + bracket(s.table) + " WHERE rowid = ?", {(*rowidRows)[k][0]});
            !st && !showBox(st.error())) {
            result = false;
        }
    }
    if (tx) {
        if (auto st = tx->commit(); !st) {
            showBox(st.error());
            return false;
        }
    }
    return result;
}

bool clsDATEN::DFTFM(const std::string& SPV, const GridControl& msgFLX, const std::string& SPNR,
                     const Keys& keys) {
    return DFTF(SPV, msgFLX, SPNR, keys);
}

bool clsDATEN::DTFF(const std::string& SPV, GridControl& msgFLX, const std::string& SPNR, const Keys& keys,
                    std::int16_t ZNR) {
    const std::string text = gridText(SPV, SPNR, msgFLX, "eingelesen");
    auto showBox = [&](const vb::Error& e) {
        return platform::errorBox(*m_run.dialogs, e, DataErrors::kTitle, text);
    };
    // Without the selection or the column nothing can be loaded: the grid stays as it is.
    auto rs = readSelection(SPV, keys, true);
    if (!rs) {
        showBox(rs.error());
        return false;
    }
    if ((*rs).empty()) {
        msgFLX.BackColor(msgFLX.BackColorFixed());
        msgFLX.Enabled(false);
        return true;
    }
    auto column = gridColumn(SPNR, msgFLX, m_run.DEZIMALPUNKT);
    if (!column) {
        showBox(column.error());
        return false;
    }
    msgFLX.BackColor(GridControl::kWindowBackground);
    msgFLX.Enabled(true);
    const std::int32_t count = static_cast<std::int32_t>((*rs).size());
    std::int32_t r = ZNR <= msgFLX.FixedRows() ? msgFLX.FixedRows() : ZNR;
    if (msgFLX.Rows() - r < count) {
        msgFLX.Rows(r + count); // grows only, never shrinks
    }
    for (const auto& row : (*rs).rows) {
        if (!row[0].isNull()) {
            auto cell = JetConvert::toText(row[0], m_run.DEZIMALPUNKT);
            if (cell) {
                msgFLX.TextMatrix(r, *column, *cell);
            } else if (!showBox(cell.error())) {
                return false;
            }
        }
        if (m_run.doEvents) {
            m_run.doEvents();
        }
        ++r;
    }
    return true;
}

bool clsDATEN::DTFFM(const std::string& SPV, GridControl& msgFLX, const std::string& SPNR, const Keys& keys) {
    return DTFF(SPV, msgFLX, SPNR, keys, 0);
}

bool clsDATEN::DTFMM(const std::string& SPV, ComboControl& cboX, const Keys& keys) {
    auto rs = readSelection(SPV, keys, true);
    if (!rs) {
        m_run.dialogs->messageBox("Werte der Spalte " + SPV + " der Tabelle " + m_ETABELLE +
                                      " eingelesen werden!",
                                  MsgButtons::OkCancel, MsgIcon::Exclamation, DataErrors::kTitle);
        return false;
    }
    for (const auto& row : (*rs).rows) {
        if (!row[0].isNull()) {
            cboX.AddItem(JetConvert::textOf(row[0], m_run.DEZIMALPUNKT));
        }
    }
    return true;
}

} // namespace data
