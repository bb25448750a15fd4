/*
 * Reads back and writes the rows of one data set for the steps that evaluate a net. A2 comes from
 * a held net or from a copy kept after the first read, the other tables by query. Single rows are
 * written through upsert, where mayExist decides between an insert at once and an update that
 * falls back to an insert; net lines and line numbers go in batches. Between holdEvaluationPoints
 * and flushEvaluationPoints the rows of A6 live in m_points, found through m_pointIndex, so a
 * caller that holds them must flush to get them into the table.
 */
#include "calcstore/EvaluationTables.h"

#include "calcstore/BatchInsert.h"
#include "calcstore/KeyedRow.h"
#include "data/DataErrors.h"

#include <algorithm>

namespace calcstore {

namespace {

// Narrows what asInteger gives, so numbers read through here must fit an int; rowids are read
// without it.
int integer(const data::Value& v) {
    return static_cast<int>(v.asInteger());
}

std::optional<int> optionalInteger(const data::Value& v) {
    if (v.isNull()) {
        return std::nullopt;
    }
    return integer(v);
}

// Widening is exact, so the table keeps the single precision value: 0.1f is stored as about
// 0.100000001, not as 0.1.
data::Value single(float v) {
    return data::Value(static_cast<double>(v));
}

} // namespace

// The database and the services are kept by reference and `heldNet` as a plain pointer that is not
// owned, so all of them must outlive this object.
EvaluationTables::EvaluationTables(data::Database& db, std::int32_t ID, const calc::CalcServices& services,
                                   HeldNet* heldNet)
    : m_db(db), m_id(ID), m_services(services), m_heldNet(heldNet) {}

bool EvaluationTables::readFailed(std::string_view table, std::string_view column) {
    return data::DataErrors(m_services.dialogs, m_services.decimalSign).readFailed(table, column);
}

bool EvaluationTables::writeFailed(std::string_view table, std::string_view column,
                                   const data::Value& value) {
    return data::DataErrors(m_services.dialogs, m_services.decimalSign).writeFailed(table, column, value);
}

// Binds the data set to the one placeholder, so `sql` must hold exactly one. A closed database
// gives an error here, which the callers turn into their own message.
vb::Expected<std::vector<std::vector<data::Value>>> EvaluationTables::select(const std::string& sql) {
    if (!m_db.isOpen()) {
        return vb::runtimeError(vb::kInvalidCall);
    }
    return m_db.query(sql, {m_id});
}

// The span points into the held net or into m_net and owns nothing, so it is valid only while
// those rows stay in place. Line numbers written later show through a span of m_net, since
// updateNet changes the rows where they are.
bool EvaluationTables::readNet(std::span<const NetRow>& rows) {
    // Emptied first, so that a failed read leaves the caller no rows of an earlier one.
    rows = {};
    if (m_heldNet) {
        rows = m_heldNet->heldRows();
        return true;
    }
    if (m_netRead) {
        rows = m_net;
        return true;
    }
    // The net is the largest table read back: its rows are read column by column, without collecting them,
    // and put into the order stored here.
    auto stmt = m_db.isOpen() ? m_db.prepare("SELECT [J],[I],[NST],[BEREICH],[X],[Z],[SI1],[SI3],[CHI],"
                                             "[BLOCKENDE],[ALIN],[BLIN],rowid FROM [A2] WHERE [ID]=?")
                              : vb::Expected<data::CachedStatement>(vb::runtimeError(vb::kInvalidCall));
    if (!stmt || !(*stmt)->bind(1, m_id)) {
        return readFailed("A2", "J");
    }
    for (;;) {
        const auto step = (*stmt)->step();
        if (!step) {
            // Rows collected before the failure are dropped; m_netRead is still false, so the next
            // call reads again and would otherwise append the same rows a second time.
            m_net.clear();
            return readFailed("A2", "J");
        }
        // A step that succeeds without a row is the end of the result, not a failure.
        if (!*step) {
            break;
        }
        // The positions below follow the column list of the SELECT; the two must be changed
        // together.
        const data::Statement& r = **stmt;
        NetRow& row = m_net.emplace_back();
        row.J = integer(r.column(0));
        row.I = integer(r.column(1));
        row.NST = integer(r.column(2));
        row.BEREICH = integer(r.column(3));
        row.X = r.column(4).asReal();
        row.Z = r.column(5).asReal();
        row.SI1 = r.column(6).asReal();
        row.SI3 = r.column(7).asReal();
        row.CHI = r.column(8).asReal();
        row.BLOCKENDE = r.column(9).asReal() != 0;
        row.ALIN = optionalInteger(r.column(10));
        row.BLIN = optionalInteger(r.column(11));
        row.rowid = r.column(12).asInteger();
    }
    // The SELECT has no ORDER BY, so the order is made here. The binary search in updateNet relies
    // on it too.
    std::sort(m_net.begin(), m_net.end(), [](const NetRow& a, const NetRow& b) { return a.rowid < b.rowid; });
    m_netRead = true;
    rows = m_net;
    return true;
}

bool EvaluationTables::readBoundary2(std::vector<Boundary2Row>& rows) {
    rows.clear();
    // The braces below fill Boundary2Row by position, so the columns are selected as I, J, the
    // other way round from readCouplings.
    const auto result = select("SELECT [I],[J] FROM [A3] WHERE [ID]=? ORDER BY rowid");
    if (!result) {
        return readFailed("A3", "J");
    }
    for (const auto& r : *result) {
        rows.push_back({integer(r[0]), integer(r[1])});
    }
    return true;
}

bool EvaluationTables::readCouplings(std::vector<CouplingRow>& rows) {
    rows.clear();
    const auto result = select("SELECT [J],[I],[NST],[BEREICH] FROM [A4] WHERE [ID]=? ORDER BY rowid");
    if (!result) {
        return readFailed("A4", "J");
    }
    for (const auto& r : *result) {
        rows.push_back({integer(r[0]), integer(r[1]), integer(r[2]), integer(r[3])});
    }
    return true;
}

bool EvaluationTables::readEvaluationPoints(std::vector<EvaluationPoint>& rows) {
    rows.clear();
    if (m_holdingPoints) {
        rows.reserve(m_points.size());
        for (const HeldPoint& held : m_points) {
            EvaluationPoint& row = rows.emplace_back();
            // A row made by writeTraction alone has no PUNKTNR and reads as 0; its X to CHI keep
            // the values a new EvaluationPoint starts with.
            row.PUNKTNR = held.PUNKTNR.value_or(0);
            row.I1 = held.I1;
            row.I2 = held.I2;
            if (held.point) {
                row.X = storedDouble(held.X);
                row.Z = storedDouble(held.Z);
                row.SI1 = storedDouble(held.SI1);
                row.SI3 = storedDouble(held.SI3);
                row.CHI = storedDouble(held.CHI);
            }
        }
        return true;
    }
    const auto result =
        select("SELECT [PUNKTNR],[I1],[I2],[X],[Z],[SI1],[SI3],[CHI] FROM [A6] WHERE [ID]=? ORDER BY rowid");
    if (!result) {
        return readFailed("A6", "X");
    }
    for (const auto& r : *result) {
        rows.push_back({integer(r[0]), integer(r[1]), integer(r[2]), r[3].asReal(), r[4].asReal(),
                        r[5].asReal(), r[6].asReal(), r[7].asReal()});
    }
    return true;
}

// Multiplying after each part makes the order count, so (1,2,0) and (2,1,0) hash apart. A product
// carries differences upwards only, so the shift at the end folds the high bits back into the low
// ones.
std::size_t EvaluationTables::KeyHash::operator()(const Key& key) const {
    std::uint64_t h = 0;
    for (const std::int64_t k : key) {
        h = (h ^ static_cast<std::uint64_t>(k)) * 0x100000001b3ULL;
    }
    return static_cast<std::size_t>(h ^ (h >> 29));
}

// The table is asked for rows of the data set only at its first use here; afterwards the answer is
// kept, and `fresh` can only turn from true to false. The reference stays valid while other tables
// are added, since map entries do not move.
EvaluationTables::FreshTable& EvaluationTables::freshTable(const std::string& table,
                                                           const std::vector<std::string>& keys) {
    auto [it, first] = m_fresh.try_emplace(table);
    FreshTable& f = it->second;
    if (first) {
        const auto any = m_db.query("SELECT 1 FROM [" + table + "] WHERE [ID]=? LIMIT 1", {m_id});
        // A failed query counts as not fresh, which costs an extra update per row but never a
        // duplicate. More keys than Key has places cannot be recorded, so such a table is not
        // fresh either.
        f.fresh = any && (*any).empty() && keys.size() <= std::tuple_size_v<Key>;
        f.keys = keys;
    }
    if (f.fresh && f.keys != keys) {
        // A row written under other keys may match these: from here on every write looks first.
        f.fresh = false;
    }
    return f;
}

// Only false is a promise; true merely makes the caller update first. Writing (3,0), (3,1), (3,2)
// leaves a run of length 3 for key 3 and nothing in `written`. Then (3,1) gives true because 1 is
// below 3, while (3,5) leaves a gap, so it goes into `written` and gives false once.
bool EvaluationTables::mayExist(FreshTable& f, const Key& key) {
    if (!f.fresh) {
        return true;
    }
    const auto run = key[2] == 0 ? f.runs.find(key[0]) : f.runs.end();
    const std::int64_t length = run != f.runs.end() ? run->second : 0;
    if (key[2] == 0 && key[1] < length && key[1] >= 0) {
        return true;
    }
    // A key written ahead of its run is found here even after the run has grown up to it: with
    // (3,1) written before (3,0), the run has length 1 and does not cover (3,1).
    if (!f.written.empty() && f.written.contains(key)) {
        return true;
    }
    // Recorded as written.
    if (key[2] == 0 && key[1] == length) {
        if (run != f.runs.end()) {
            ++run->second;
        } else {
            f.runs.emplace(key[0], 1);
        }
    } else {
        f.written.insert(key);
    }
    return false;
}

bool EvaluationTables::mayExist(const std::string& table, const std::vector<std::string>& keys,
                                const std::vector<data::Value>& keyValues) {
    FreshTable& f = freshTable(table, keys);
    if (!f.fresh) {
        return true;
    }
    // Unused places stay 0, so LINIE 4 becomes (4,0,0). This cannot clash with a longer key, as a
    // fresh table is written under one key set only.
    Key key{};
    for (std::size_t i = 0; i < keyValues.size(); ++i) {
        if (keyValues[i].type() != data::Value::Type::Integer) {
            // A key that is not an integer has no place in Key and could not be recorded, so the
            // table stops being fresh for good.
            f.fresh = false;
            return true;
        }
        key[i] = keyValues[i].asInteger();
    }
    return mayExist(f, key);
}

bool EvaluationTables::insert(const std::string& table, const std::vector<std::string>& keys,
                              const std::vector<data::Value>& keyValues,
                              const std::vector<std::string>& columns,
                              const std::vector<data::Value>& values) {
    const KeyedRow row{table, keys, keyValues, columns, values};
    // One statement writes the whole row and does not tell which value was refused, so the message
    // names the first column; `columns` must not be empty.
    if (!m_db.execute(row.insertSql(), row.insertParams(m_id))) {
        return writeFailed(table, columns.front(), values.front());
    }
    return true;
}

bool EvaluationTables::upsert(const std::string& table, const std::vector<std::string>& keys,
                              const std::vector<data::Value>& keyValues,
                              const std::vector<std::string>& columns,
                              const std::vector<data::Value>& values) {
    // Checked before mayExist, so a row refused for its values is not recorded as written.
    if (const auto unstorable = firstUnstorable(values)) {
        return writeFailed(table, columns[*unstorable], values[*unstorable]);
    }
    if (!m_db.isOpen()) {
        return writeFailed(table, columns.front(), values.front());
    }
    if (!mayExist(table, keys, keyValues)) {
        return insert(table, keys, keyValues, columns, values);
    }
    const KeyedRow row{table, keys, keyValues, columns, values};
    if (!m_db.execute(row.updateSql(), row.updateParams(m_id))) {
        return writeFailed(table, columns.front(), values.front());
    }
    // SQLite counts each row the UPDATE matched, even if its values stay the same, so 0 means that
    // no row has these keys. The count must be read before another statement runs.
    if (m_db.changes() > 0) {
        return true;
    }
    return insert(table, keys, keyValues, columns, values);
}

// Many rows are updated by one statement, which costs much less than a statement per row.
bool EvaluationTables::writeLineNumbers(const std::vector<LineNumbers>& rows) {
    if (m_heldNet) {
        m_heldNet->setLineNumbers(rows);
        return true;
    }
    constexpr std::size_t kBatch = 256;
    for (std::size_t first = 0; first < rows.size(); first += kBatch) {
        // With 600 rows the batches are 0 to 255, 256 to 511 and 512 to 599; a full one binds 768
        // parameters.
        const std::size_t end = std::min(rows.size(), first + kBatch);
        // column1 to column3 are the names SQLite gives the columns of a VALUES list: here rowid,
        // ALIN and BLIN, in the order the parameters are added below.
        std::string sql = "UPDATE [A2] SET [ALIN]=v.column2,[BLIN]=v.column3 FROM (VALUES (?,?,?)";
        for (std::size_t n = first + 1; n < end; ++n) {
            sql += ",(?,?,?)";
        }
        sql += ") AS v WHERE [A2].rowid=v.column1";
        std::vector<data::Value> params;
        params.reserve((end - first) * 3);
        for (std::size_t n = first; n < end; ++n) {
            params.insert(params.end(),
                          {data::Value(rows[n].rowid), data::Value(rows[n].ALIN), data::Value(rows[n].BLIN)});
        }
        const auto status =
            m_db.isOpen() ? m_db.execute(sql, params) : vb::Status(vb::runtimeError(vb::kInvalidCall));
        if (!status) {
            // The statement fails as a whole, so the first row of the batch stands for it in the
            // message.
            return writeFailed("A2", "ALIN", rows[first].ALIN);
        }
        // Done batch by batch, so that m_net matches the table even when a later batch fails.
        // Before the first read there is nothing to keep in step.
        if (m_netRead) {
            updateNet(rows.begin() + static_cast<std::ptrdiff_t>(first),
                      rows.begin() + static_cast<std::ptrdiff_t>(end));
        }
    }
    return true;
}

// Needs m_net sorted by rowid, as readNet leaves it. A rowid that is not in the net is passed
// over, as the UPDATE does.
void EvaluationTables::updateNet(std::vector<LineNumbers>::const_iterator first,
                                 std::vector<LineNumbers>::const_iterator last) {
    for (; first != last; ++first) {
        const auto it =
            std::lower_bound(m_net.begin(), m_net.end(), first->rowid,
                             [](const NetRow& row, std::int64_t rowid) { return row.rowid < rowid; });
        if (it != m_net.end() && it->rowid == first->rowid) {
            it->ALIN = first->ALIN;
            it->BLIN = first->BLIN;
        }
    }
}

// New rows go in as one statement of many rows, also across lines, which costs much less than a statement
// per row.
bool EvaluationTables::writeNetLines(const std::vector<NetPolyline>& lines) {
    static const std::vector<std::string> kKeys{"I1", "I2"};
    // Lines without points write nothing, so a closed database is a failure only when some line
    // has a point to name in the message.
    if (!m_db.isOpen()) {
        for (const auto& line : lines) {
            if (!line.second.empty()) {
                return writeFailed("A9", "X", line.second.front().first);
            }
        }
        return true;
    }
    BatchInsert batch(m_db, "A9", {"ID", "I1", "I2", "X", "Z"});
    auto failed = [&] {
        // Position 3 is X, the first column after the data set and the keys.
        const auto [column, value] = batch.failure(3);
        return writeFailed("A9", column, value);
    };
    // Held across the loop although upsert calls freshTable for the same table, because the entry
    // stays where it is.
    FreshTable& fresh = freshTable("A9", kKeys);
    for (const auto& [I1, points] : lines) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int I2 = static_cast<int>(i);
            const auto& [X, Z] = points[i];
            if (mayExist(fresh, {I1, I2, 0})) {
                // The row to update may still wait in the batch, for instance when a line number
                // comes twice in `lines`; without the flush the UPDATE would miss it and a second
                // row would be inserted.
                if (!batch.flush()) {
                    return failed();
                }
                if (!upsert("A9", kKeys, {I1, I2}, {"X", "Z"}, {X, Z})) {
                    return false;
                }
            } else if (!batch.add({m_id, I1, I2, X, Z})) {
                return failed();
            }
        }
    }
    return batch.flush() || failed();
}

namespace {

// I1 takes the high half and I2 the low one: (2,3) gives 8589934595. I2 goes through an unsigned
// type because a negative one would otherwise set every bit of the high half.
std::int64_t pointKey(int I1, int I2) {
    return (static_cast<std::int64_t>(I1) << 32) | static_cast<std::uint32_t>(I2);
}

} // namespace

// The index entry is made first, while the size is still the position of the new row. The
// reference holds only until the next row is added, as m_points may then move.
EvaluationTables::HeldPoint& EvaluationTables::addHeldPoint(std::optional<int> PUNKTNR, int I1, int I2) {
    m_pointIndex.emplace(pointKey(I1, I2), m_points.size());
    HeldPoint& held = m_points.emplace_back();
    held.PUNKTNR = PUNKTNR;
    held.I1 = I1;
    held.I2 = I2;
    return held;
}

bool EvaluationTables::writeEvaluationPoint(const EvaluationPoint& p) {
    if (m_holdingPoints) {
        // Every row with these keys is updated; without one, the row is appended.
        auto set = [&p](HeldPoint& held) {
            held.point = true;
            held.X = p.X;
            held.Z = p.Z;
            held.SI1 = p.SI1;
            held.SI3 = p.SI3;
            held.CHI = p.CHI;
        };
        bool found = false;
        const auto [first, last] = m_pointIndex.equal_range(pointKey(p.I1, p.I2));
        for (auto it = first; it != last; ++it) {
            HeldPoint& held = m_points[it->second];
            // A held row without PUNKTNR never equals a number, just as Null matches no key in
            // SQL, so a row made by writeTraction alone is not filled in here.
            if (held.PUNKTNR == p.PUNKTNR) {
                set(held);
                found = true;
            }
        }
        if (!found) {
            set(addHeldPoint(p.PUNKTNR, p.I1, p.I2));
        }
        return true;
    }
    return upsert("A6", {"PUNKTNR", "I1", "I2"}, {p.PUNKTNR, p.I1, p.I2}, {"X", "Z", "SI1", "SI3", "CHI"},
                  {p.X, p.Z, p.SI1, p.SI3, p.CHI});
}

bool EvaluationTables::writeTraction(int I1, int I2, float PX, float PZ, double P) {
    if (m_holdingPoints) {
        auto set = [&](HeldPoint& held) {
            held.traction = true;
            held.PX = PX;
            held.PZ = PZ;
            held.P = P;
        };
        // PUNKTNR is no key of this write: after points (5,1,2) and (6,1,2), a traction for (1,2)
        // goes into both rows.
        const auto [first, last] = m_pointIndex.equal_range(pointKey(I1, I2));
        for (auto it = first; it != last; ++it) {
            set(m_points[it->second]);
        }
        if (first == last) {
            set(addHeldPoint(std::nullopt, I1, I2));
        }
        return true;
    }
    // These keys differ from those of writeEvaluationPoint, so once both have written to A6 its
    // inserts are no longer made without looking first.
    return upsert("A6", {"I1", "I2"}, {I1, I2}, {"PX", "PZ", "P"}, {single(PX), single(PZ), P});
}

bool EvaluationTables::writeLineResultant(int LINIE, const LineResultant& r) {
    return upsert("A7", {"LINIE"}, {LINIE}, {"PXRES", "PZRES", "XPRES", "ZPRES", "XSRES", "ZSRES", "PRES"},
                  {single(r.PXRES), single(r.PZRES), single(r.XPRES), single(r.ZPRES), single(r.XSRES),
                   single(r.ZSRES), r.PRES});
}

bool EvaluationTables::writeSubBody(int I1, const SubBody& b) {
    return upsert("A8", {"I1"}, {I1}, {"FLAECHE", "GEWICHTX", "GEWICHTZ", "GEWICHT", "XS", "ZS"},
                  {single(b.FLAECHE), b.GEWICHTX, b.GEWICHTZ, b.GEWICHT, single(b.XS), single(b.ZS)});
}

void EvaluationTables::holdEvaluationPoints() {
    if (m_holdingPoints || !m_db.isOpen()) {
        return;
    }
    const auto any = m_db.query("SELECT 1 FROM [A6] WHERE [ID]=? LIMIT 1", {m_id});
    // A failed query leaves holding off, and A6 is then written row by row as usual.
    m_holdingPoints = any && (*any).empty();
}

bool EvaluationTables::flushEvaluationPoints() {
    if (!m_holdingPoints) {
        return true;
    }
    m_holdingPoints = false;
    std::vector<HeldPoint> rows;
    // Swapping empties m_points in the same step; the positions in m_pointIndex would then point
    // at nothing, so it is cleared with it.
    rows.swap(m_points);
    m_pointIndex.clear();
    // The table is written from here on; keys already in it must be looked up.
    m_fresh.erase("A6");
    if (rows.empty()) {
        return true;
    }
    BatchInsert batch(m_db, "A6",
                      {"ID", "PUNKTNR", "I1", "I2", "X", "Z", "SI1", "SI3", "CHI", "PX", "PZ", "P"});
    // Columns of a group that was not written become Null: a point without traction has Null in
    // PX, PZ and P.
    auto value = [](bool set, double v) { return set ? data::Value(v) : data::Value::null(); };
    auto failed = [&] {
        // Position 4 is X, the first column after the data set and the three keys.
        const auto [column, unwritten] = batch.failure(4);
        return writeFailed("A6", column, unwritten);
    };
    for (const HeldPoint& r : rows) {
        const bool stored =
            batch.add({m_id, r.PUNKTNR ? data::Value(*r.PUNKTNR) : data::Value::null(), r.I1, r.I2,
                       value(r.point, r.X), value(r.point, r.Z), value(r.point, r.SI1), value(r.point, r.SI3),
                       value(r.point, r.CHI), value(r.traction, static_cast<double>(r.PX)),
                       value(r.traction, static_cast<double>(r.PZ)), value(r.traction, r.P)});
        if (!stored) {
            return failed();
        }
    }
    return batch.flush() || failed();
}

} // namespace calcstore
