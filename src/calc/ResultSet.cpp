/*
 * Keeps the result tables of a calculation in memory, a vector of rows per table, and writes rows
 * into them by key. Numbers are checked before a row is touched: the first one that is not finite
 * is kept as the refusal, and checked writes fail from then on. Accepted rows go through keyed,
 * which appends while keys ascend and turns to a RowIndex once one comes out of order. The
 * evaluation table differs: several of its rows may share a key, and they are chained by position.
 * Rows are appended or cleared but not removed singly, so positions, and the rowid made from them,
 * hold until clear.
 */
#include "calc/ResultSet.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace calc {

namespace {

// A Double as the data-error message shows it (fifteen digits, no decimal sign in a value that is no finite
// number).
std::string shown(double value) {
    char text[64];
    // to_chars writes no terminating zero, so the string is cut at end.ptr; the buffer has ample
    // room for fifteen digits with sign, point and exponent.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return std::string(text, end.ptr);
}

// The keys a table's rows are addressed by.
std::int64_t rowKey(const NetRow& r) {
    // Each overload must build the same key that its table's write function passes to keyed,
    // because the bisection and the index compare the two.
    return RowIndex::key(r.J, r.I);
}
std::int64_t rowKey(const Boundary2Point& r) {
    return RowIndex::key(r.J, r.I);
}
std::int64_t rowKey(const CouplingPoint& r) {
    return RowIndex::key(r.J, r.I);
}
std::int64_t rowKey(const ResultantRow& r) {
    return r.LINIE;
}
std::int64_t rowKey(const SubBodyRow& r) {
    return r.I1;
}
std::int64_t rowKey(const NetLinePoint& r) {
    return RowIndex::key(r.I1, r.I2);
}
std::int64_t rowKey(const GridPointRow& r) {
    return RowIndex::key(r.I1, r.I2);
}

} // namespace

std::string RefusedValue::message() const {
    return "Wert " + shown(value) + " kann nicht in die Spalte " + column + " der Tabelle " + table +
           " gespeichert werden!";
}

// Rows and index must be emptied together: the index holds positions in the rows, and keyed takes
// an empty index to mean that the rows ascend.
void ResultSet::clear() {
    m_net.clear();
    m_netIndex.clear();
    m_boundary2.clear();
    m_boundary2Index.clear();
    m_couplings.clear();
    m_couplingIndex.clear();
    m_summary.reset();
    m_evaluation.clear();
    m_evaluationIndex.clear();
    m_evaluationNext.clear();
    m_resultants.clear();
    m_resultantIndex.clear();
    m_subBodies.clear();
    m_subBodyIndex.clear();
    m_netLines.clear();
    m_netLineIndex.clear();
    m_gridPoints.clear();
    m_gridPointIndex.clear();
}

// Returns true when the value may be stored, false when it is refused now or an earlier write has
// already failed. The early return keeps m_refusal at the first refused value.
bool ResultSet::refuse(std::string_view table, std::string_view column, double value) {
    if (failed()) {
        return false;
    }
    if (std::isfinite(value)) {
        return true;
    }
    // The calculation has failed with the first write that did.
    m_refusal = RefusedValue{std::string(table), std::string(column), value};
    return false;
}

// Checks in list order and stops at the first value refused, so the order of the list decides
// which column the message names.
bool ResultSet::refuse(std::string_view table, std::initializer_list<std::pair<const char*, double>> values) {
    for (const auto& [column, value] : values) {
        if (!refuse(table, column, value)) {
            return false;
        }
    }
    return true;
}

// Finds the row of the key or appends the one `make` builds. With keys 1, 2, 5 and no index, key 7
// is simply appended, while 2 or 3 goes on to keyedAmong. The reference returned holds only until
// the next row is appended, since the vector may then move its rows.
template <typename Row, typename Make>
Row& ResultSet::keyed(std::vector<Row>& rows, RowIndex& index, std::int64_t key, const Make& make) {
    // No index yet: the rows are in ascending order of their keys, as most tables are written, so an appended
    // key is one above the last.
    if (index.empty() && (rows.empty() || key > rowKey(rows.back()))) {
        rows.push_back(make());
        return rows.back();
    }
    return keyedAmong(rows, index, key, make);
}

// Takes the keys that are not above the last one. With rows 1, 2, 5, key 2 is found by bisection
// and no index is built; key 3 is not found, so all three rows are indexed and 3 is appended at
// position 3. The rows no longer ascend then, and each later lookup goes through the index.
template <typename Row, typename Make>
Row& ResultSet::keyedAmong(std::vector<Row>& rows, RowIndex& index, std::int64_t key, const Make& make) {
    if (index.empty()) {
        // A written key is found by bisection; the first key that comes out of order indexes every row.
        const auto found = std::lower_bound(rows.begin(), rows.end(), key,
                                            [](const Row& row, std::int64_t k) { return rowKey(row) < k; });
        if (found != rows.end() && rowKey(*found) == key) {
            return *found;
        }
        // Using the capacity lets an index over a table reserved in advance start at the size
        // expected for it.
        index.reserve(std::max(rows.size() + 1, rows.capacity()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            index.place(rowKey(rows[i])) = i;
        }
    }
    std::size_t& at = index.place(key);
    // A key new to the index comes back as kNone; its position is taken before the append, when
    // the size is the place the row will get.
    if (at == RowIndex::kNone) {
        at = rows.size();
        rows.push_back(make());
    }
    return rows[at];
}

NetRow& ResultSet::netRow(int J, int I) {
    return keyed(m_net, m_netIndex, RowIndex::key(J, I), [&] {
        NetRow row;
        row.J = J;
        row.I = I;
        // `make` runs before the row is appended, so rowid is its position counted from 1;
        // writeLineNumbers relies on this.
        row.rowid = static_cast<std::int64_t>(m_net.size()) + 1;
        return row;
    });
}

void ResultSet::reserveNet(std::size_t rows) {
    m_net.reserve(rows);
}

// Stores a point under (J, I), either as a new last row or over the row already there. The
// stresses are checked only when hasStresses is set, so whatever an unset one holds cannot refuse
// the row.
bool ResultSet::writeNetPoint(const NetRow& row) {
    const bool finite = std::isfinite(row.X) && std::isfinite(row.Z) && std::isfinite(row.CHI) &&
                        std::isfinite(row.SIM) &&
                        (!row.hasStresses || (std::isfinite(row.SI1) && std::isfinite(row.SI3) &&
                                              std::isfinite(row.SI) && std::isfinite(row.TAU)));
    if (failed() || !finite) {
        // The message names the first value that is no finite number.
        const bool s = row.hasStresses;
        return refuse("A2", {{"X", row.X},
                             {"Z", row.Z},
                             {"CHI", row.CHI},
                             {"SIM", row.SIM},
                             {"SI1", s ? row.SI1 : 0.0},
                             {"SI3", s ? row.SI3 : 0.0},
                             {"SI", s ? row.SI : 0.0},
                             {"TAU", s ? row.TAU : 0.0}});
    }
    if (m_netIndex.empty() && (m_net.empty() || RowIndex::key(row.J, row.I) > rowKey(m_net.back()))) {
        // A point after the last row kept, as a net is written: a new row with the columns the point sets.
        NetRow added = row;
        // The whole row was copied, so whatever a point does not set is put back here: block end,
        // line numbers, and the stresses and block number the caller did not mark as given.
        added.hasPoint = true;
        added.BLOCKENDE = false;
        added.X = storedDouble(row.X);
        added.Z = storedDouble(row.Z);
        added.CHI = storedDouble(row.CHI);
        if (row.hasStresses) {
            added.SI1 = storedDouble(row.SI1);
            added.SI3 = storedDouble(row.SI3);
        } else {
            added.SI1 = added.SI3 = added.SI = added.TAU = 0;
        }
        if (!row.hasBlock) {
            added.IDBLOCK = 0;
        }
        added.ALIN.reset();
        added.BLIN.reset();
        added.rowid = static_cast<std::int64_t>(m_net.size()) + 1;
        m_net.push_back(added);
        return true;
    }
    // A row that already exists keeps its rowid, block end and line numbers, and also its stresses
    // and block number when the new point brings none.
    NetRow& r = netRow(row.J, row.I);
    r.hasPoint = true;
    r.NST = row.NST;
    r.BEREICH = row.BEREICH;
    r.X = storedDouble(row.X);
    r.Z = storedDouble(row.Z);
    r.CHI = storedDouble(row.CHI);
    r.SIM = row.SIM;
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

bool ResultSet::writeBlockEnd(int J, int I) {
    if (failed()) {
        return false;
    }
    // A block end may come before its point: netRow then makes a row holding just the key and
    // rowid, and a later writeNetPoint fills it without losing the mark.
    netRow(J, I).BLOCKENDE = true;
    return true;
}

void ResultSet::writeLineNumbers(const std::vector<NetLineNumbers>& rows) {
    for (const NetLineNumbers& numbers : rows) {
        // A rowid from 1 to the row count addresses the row directly, rowid 3 being m_net[2];
        // others are skipped.
        if (numbers.rowid >= 1 && static_cast<std::size_t>(numbers.rowid) <= m_net.size()) {
            NetRow& row = m_net[static_cast<std::size_t>(numbers.rowid - 1)];
            row.ALIN = numbers.ALIN;
            row.BLIN = numbers.BLIN;
        }
    }
}

bool ResultSet::writeBoundary2(int J, int I, double P2R, double SI2R, double TA2R) {
    if (!accepts("A3", {{"P2R", P2R}, {"SI2R", SI2R}, {"TA2R", TA2R}})) {
        return false;
    }
    // The row is fetched only after the check, so a refused write leaves no empty row behind;
    // writing a key again replaces the whole row.
    Boundary2Point& row =
        keyed(m_boundary2, m_boundary2Index, RowIndex::key(J, I), [] { return Boundary2Point{}; });
    row = {J, I, P2R, SI2R, TA2R};
    return true;
}

bool ResultSet::writeCoupling(int J, int I, int NST, int BEREICH, double X, double Z, double CHI,
                              double SIM) {
    if (!accepts("A4", {{"X", X}, {"Z", Z}, {"CHI", CHI}, {"SIM", SIM}})) {
        return false;
    }
    CouplingPoint& row =
        keyed(m_couplings, m_couplingIndex, RowIndex::key(J, I), [] { return CouplingPoint{}; });
    row = {J, I, NST, BEREICH, X, Z, CHI, SIM};
    return true;
}

NetSummary& ResultSet::summary() {
    if (!m_summary) {
        m_summary.emplace();
    }
    return *m_summary;
}

// Rows are told apart by I1, I2 and PUNKTNR. The index gives the newest row of (I1, I2), and
// m_evaluationNext leads from each row to the one written before it, ending at kNone. Two points
// of one key at positions 0 and 1 give head 1, then 0, then kNone.
bool ResultSet::writeEvaluationPoint(const EvaluationPoint& p) {
    if (!accepts("A6", {{"X", p.X}, {"Z", p.Z}, {"SI1", p.SI1}, {"SI3", p.SI3}, {"CHI", p.CHI}})) {
        return false;
    }
    auto set = [&p](EvaluationRow& row) {
        row.hasPoint = true;
        row.X = p.X;
        row.Z = p.Z;
        row.SI1 = p.SI1;
        row.SI3 = p.SI3;
        row.CHI = p.CHI;
    };
    std::size_t& first = m_evaluationIndex.place(RowIndex::key(p.I1, p.I2));
    bool found = false;
    for (std::size_t at = first; at != RowIndex::kNone; at = m_evaluationNext[at]) {
        if (m_evaluation[at].PUNKTNR == p.PUNKTNR) {
            set(m_evaluation[at]);
            found = true;
        }
    }
    if (!found) {
        // The old head must be saved as the new row's successor before `first` is overwritten;
        // both vectors grow together so that they share positions.
        m_evaluationNext.push_back(first);
        first = m_evaluation.size();
        EvaluationRow& row = m_evaluation.emplace_back();
        row.PUNKTNR = p.PUNKTNR;
        row.I1 = p.I1;
        row.I2 = p.I2;
        set(row);
    }
    return true;
}

// Puts the traction on each row present under (I1, I2), whatever its PUNKTNR; a point added to the
// key later does not receive it. Without such a row, one is made that has neither point nor
// PUNKTNR.
bool ResultSet::writeTraction(int I1, int I2, float PX, float PZ, double P) {
    if (!accepts("A6", {{"PX", PX}, {"PZ", PZ}, {"P", P}})) {
        return false;
    }
    auto set = [&](EvaluationRow& row) {
        row.hasTraction = true;
        row.PX = PX;
        row.PZ = PZ;
        row.P = P;
    };
    std::size_t& first = m_evaluationIndex.place(RowIndex::key(I1, I2));
    if (first == RowIndex::kNone) {
        m_evaluationNext.push_back(RowIndex::kNone);
        first = m_evaluation.size();
        EvaluationRow& row = m_evaluation.emplace_back();
        row.I1 = I1;
        row.I2 = I2;
        set(row);
        return true;
    }
    for (std::size_t at = first; at != RowIndex::kNone; at = m_evaluationNext[at]) {
        set(m_evaluation[at]);
    }
    return true;
}

std::vector<EvaluationPoint> ResultSet::evaluationPoints() const {
    std::vector<EvaluationPoint> rows;
    rows.reserve(m_evaluation.size());
    for (const EvaluationRow& kept : m_evaluation) {
        EvaluationPoint& row = rows.emplace_back();
        // Rows made by a traction alone are listed too, with PUNKTNR 0 and the coordinates and
        // stresses left at their defaults.
        row.PUNKTNR = kept.PUNKTNR.value_or(0);
        row.I1 = kept.I1;
        row.I2 = kept.I2;
        if (kept.hasPoint) {
            row.X = storedDouble(kept.X);
            row.Z = storedDouble(kept.Z);
            row.SI1 = storedDouble(kept.SI1);
            row.SI3 = storedDouble(kept.SI3);
            row.CHI = storedDouble(kept.CHI);
        }
    }
    return rows;
}

bool ResultSet::writeLineResultant(int LINIE, const LineResultant& r) {
    if (!accepts("A7", {{"PXRES", r.PXRES},
                        {"PZRES", r.PZRES},
                        {"XPRES", r.XPRES},
                        {"ZPRES", r.ZPRES},
                        {"XSRES", r.XSRES},
                        {"ZSRES", r.ZSRES},
                        {"PRES", r.PRES}})) {
        return false;
    }
    keyed(m_resultants, m_resultantIndex, LINIE, [] { return ResultantRow{}; }) = {LINIE, r};
    return true;
}

bool ResultSet::writeSubBody(int I1, const SubBody& b) {
    if (!accepts("A8", {{"FLAECHE", b.FLAECHE},
                        {"GEWICHTX", b.GEWICHTX},
                        {"GEWICHTZ", b.GEWICHTZ},
                        {"GEWICHT", b.GEWICHT},
                        {"XS", b.XS},
                        {"ZS", b.ZS}})) {
        return false;
    }
    keyed(m_subBodies, m_subBodyIndex, I1, [] { return SubBodyRow{}; }) = {I1, b};
    return true;
}

bool ResultSet::writeNetLinePointByKey(int I1, int I2, double X, double Z) {
    if (!accepts("A9", {{"X", X}, {"Z", Z}})) {
        return false;
    }
    keyed(m_netLines, m_netLineIndex, RowIndex::key(I1, I2), [] { return NetLinePoint{}; }) = {I1, I2, X, Z};
    return true;
}

// Shared by the grid point writers, each of which sets its own columns, so they may reach the same
// row in any order.
GridPointRow& ResultSet::gridPointRow(int I1, int I2) {
    return keyed(m_gridPoints, m_gridPointIndex, RowIndex::key(I1, I2), [&] {
        GridPointRow row;
        row.I1 = I1;
        row.I2 = I2;
        return row;
    });
}

bool ResultSet::writeGridPoint(int I1, int I2, double PH, float V, std::optional<float> KGA,
                               std::optional<float> KV, std::optional<float> KAC) {
    // An absent coefficient is checked as 0, which always counts as finite, but is stored as
    // absent.
    if (!accepts("A10", {{"PH", PH},
                         {"V", V},
                         {"KGA", KGA.value_or(0.0F)},
                         {"KV", KV.value_or(0.0F)},
                         {"KAC", KAC.value_or(0.0F)}})) {
        return false;
    }
    GridPointRow& row = gridPointRow(I1, I2);
    row.PH = PH;
    row.V = V;
    row.KGA = KGA;
    row.KV = KV;
    row.KAC = KAC;
    row.HBGANZ = true;
    return true;
}

bool ResultSet::writeSkippedGridPoint(int I1, int I2, double PH, float V, const std::string& reason) {
    if (!accepts("A10", {{"PH", PH}, {"V", V}})) {
        return false;
    }
    GridPointRow& row = gridPointRow(I1, I2);
    row.PH = PH;
    row.V = V;
    // Emptied so that coefficients from an earlier write of this point do not stand beside the
    // reason for skipping it.
    row.KGA.reset();
    row.KV.reset();
    row.KAC.reset();
    row.GRUND = reason;
    row.HBGANZ = true;
    return true;
}

bool ResultSet::writeLengthenedSpacing(int I1, int I2, double DEL, int ANI) {
    if (!accepts("A10", "DELB", DEL)) {
        return false;
    }
    GridPointRow& row = gridPointRow(I1, I2);
    row.DELB = DEL;
    row.ANIB = ANI;
    return true;
}

bool ResultSet::writeGridPointWeightAlone(int I1, int I2, std::optional<float> KGA0) {
    if (KGA0 && !accepts("A10", "KGA0", *KGA0)) {
        return false;
    }
    GridPointRow& row = gridPointRow(I1, I2);
    // Tells a value that was written as absent from one that was never written, as KGA0 is empty
    // in both cases.
    row.hasKGA0 = true;
    row.KGA0 = KGA0;
    return true;
}

} // namespace calc
