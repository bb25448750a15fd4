#pragma once

#include "calc/EvaluationRows.h"
#include "calc/NetRow.h"
#include "calc/RowIndex.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace calc {

// One A3 row: a point on boundary 2.
struct Boundary2Point {
    int J = 0;
    int I = 0;
    double P2R = 0, SI2R = 0, TA2R = 0;
};

// One A4 row: a coupling point.
struct CouplingPoint {
    int J = 0;
    int I = 0;
    int NST = 0;
    int BEREICH = 0;
    double X = 0, Z = 0, CHI = 0, SIM = 0;
};

// The A5 row of a single problem: what the net gives besides its points. A column without a value is Null.
struct NetSummary {
    std::optional<double> CH2R, SIM2R, DCH, DDCH;
    std::optional<int> NFZ, I7;
    std::optional<double> ALP0, ALP1, ALP2, ALP3;
    std::optional<bool> DK;
    std::optional<double> E, KGA, KV, KCAC, KCAF, KC2P, MAXDECH;
    std::optional<int> Y;
    // The Δl and the points of the first substructure of a net lengthened to reach HB.
    std::optional<double> DELB;
    std::optional<int> ANIB;
    // HB is the footing's whole width (a row of an earlier version lacks the mark).
    std::optional<bool> HBGANZ;
    // A footing's N gamma of its weight alone, and whether it was given at all (Null where it could not be
    // computed).
    std::optional<double> KGA0;
    bool hasKGA0 = false;
    // A footing's force on the base at its other edge (OtherFootingEdge), and whether it was given at all
    // (Null where it could not be computed).
    std::optional<double> EANDERE;
    bool hasEANDERE = false;
};

// One A6 row: a point of an evaluation line under its keys PUNKTNR, I1 and I2 (X to CHI, when `hasPoint`),
// and the traction on it under I1 and I2 (PX, PZ and P, when `hasTraction`). A row written with the
// traction alone has no PUNKTNR.
struct EvaluationRow {
    std::optional<int> PUNKTNR;
    int I1 = 0;
    int I2 = 0;
    bool hasPoint = false;
    double X = 0, Z = 0, SI1 = 0, SI3 = 0, CHI = 0;
    bool hasTraction = false;
    float PX = 0, PZ = 0;
    double P = 0;
};

// One A7 row.
struct ResultantRow {
    int LINIE = 0;
    LineResultant resultant;
};

// One A8 row.
struct SubBodyRow {
    int I1 = 0;
    SubBody body;
};

// One A9 row: point I2 of net line I1.
struct NetLinePoint {
    int I1 = 0;
    int I2 = 0;
    double X = 0, Z = 0;
};

// One A10 row: a grid point of a parameter study. A grid point the study could not compute has no
// coefficients and the reason in GRUND.
struct GridPointRow {
    int I1 = 0;
    int I2 = 0;
    std::optional<double> PH;
    std::optional<float> V, KGA, KV, KAC;
    std::optional<std::string> GRUND;
    std::optional<double> DELB;
    std::optional<int> ANIB;
    std::optional<bool> HBGANZ;
    // A footing's N gamma of its weight alone (KGA0): asked for, and its value where it could be computed.
    bool hasKGA0 = false;
    std::optional<float> KGA0;
};

// A value the results would not keep, by table, column and value: the first write they refused.
struct RefusedValue {
    std::string table;
    std::string column;
    double value = 0;

    // The table access's message for a value it cannot store: "Wert <value> kann nicht in die Spalte
    // <column> der Tabelle <table> gespeichert werden!".
    std::string message() const;
};

// The results of one calculation, A2 to A10, as the tables will hold them: every table's rows in the order
// first written, each write addressing its row by the keys the table's rows are addressed by (the row
// updated, or appended with the keys). Columns a write does not name keep their values.
//
// A value that is no finite number is never kept: its write fails, the results keep it as their refusal
// (refusal()), and every later write fails too, since the calculation has failed. The results show nothing:
// the calculation's caller says why it failed.
class ResultSet {
public:
    // Forgets every row (the net is computed afresh); a refusal stays.
    void clear();
    // Whether a write has been refused.
    bool failed() const { return m_refusal.has_value(); }
    // The first write refused, where one was.
    const std::optional<RefusedValue>& refusal() const { return m_refusal; }
    // Whether `value` can be kept in `column` of `table`; false where it is no finite number (the first such
    // is the refusal) or a write has been refused before.
    bool accepts(std::string_view table, std::string_view column, double value) {
        return (!failed() && std::isfinite(value)) || refuse(table, column, value);
    }

    // A2: a net point with the columns the row sets (BLOCKENDE, ALIN and BLIN are not written), and
    // BLOCKENDE = True on the row (J, I). X, Z, CHI, SI1 and SI3 are kept as the table gives them back.
    bool writeNetPoint(const NetRow& row);
    bool writeBlockEnd(int J, int I);
    // Room for about `rows` A2 rows.
    void reserveNet(std::size_t rows);
    // A2 in stored order, `rowid` its place from 1, as the table gives it back (see NetRow). The rows stay
    // valid until the next write to A2 or clear.
    std::span<const NetRow> net() const { return m_net; }
    // ALIN and BLIN of A2 rows by their `rowid`.
    void writeLineNumbers(const std::vector<NetLineNumbers>& rows);

    // A3 and A4.
    bool writeBoundary2(int J, int I, double P2R, double SI2R, double TA2R);
    bool writeCoupling(int J, int I, int NST, int BEREICH, double X, double Z, double CHI, double SIM);
    const std::vector<Boundary2Point>& boundary2() const { return m_boundary2; }
    const std::vector<CouplingPoint>& couplings() const { return m_couplings; }

    // A5, the one row of a single problem (made by the first call).
    NetSummary& summary();
    const std::optional<NetSummary>& summaryRow() const { return m_summary; }

    // A6 row (PUNKTNR, I1, I2): X, Z, SI1, SI3, CHI; every row of the keys is written.
    bool writeEvaluationPoint(const EvaluationPoint& point);
    // A6 rows (I1, I2): PX, PZ and P.
    bool writeTraction(int I1, int I2, float PX, float PZ, double P);
    const std::vector<EvaluationRow>& evaluationRows() const { return m_evaluation; }
    // The A6 rows as the evaluation steps read them back: a Null as 0.
    std::vector<EvaluationPoint> evaluationPoints() const;

    // A7 row LINIE, A8 row I1.
    bool writeLineResultant(int LINIE, const LineResultant& resultant);
    bool writeSubBody(int I1, const SubBody& body);
    const std::vector<ResultantRow>& resultants() const { return m_resultants; }
    const std::vector<SubBodyRow>& subBodies() const { return m_subBodies; }

    // A9: point I2 of net line I1 (a line's points are the rows (I1, 0), (I1, 1), ...).
    bool writeNetLinePoint(int I1, int I2, double X, double Z) {
        // The lines are written one after the other: a point mostly comes after the last row kept.
        if (!failed() && std::isfinite(X) && std::isfinite(Z) && m_netLineIndex.empty() &&
            (m_netLines.empty() ||
             RowIndex::key(I1, I2) > RowIndex::key(m_netLines.back().I1, m_netLines.back().I2))) {
            m_netLines.push_back({I1, I2, X, Z});
            return true;
        }
        return writeNetLinePointByKey(I1, I2, X, Z);
    }
    // Room for about `rows` A9 rows.
    void reserveNetLines(std::size_t rows) { m_netLines.reserve(rows); }
    const std::vector<NetLinePoint>& netLines() const { return m_netLines; }

    // A10: one grid point of a parameter study; a grid point it could not compute; the Δl and the points
    // of a grid point whose net was lengthened to reach HB.
    bool writeGridPoint(int I1, int I2, double PH, float V, std::optional<float> KGA, std::optional<float> KV,
                        std::optional<float> KAC);
    bool writeSkippedGridPoint(int I1, int I2, double PH, float V, const std::string& reason);
    bool writeLengthenedSpacing(int I1, int I2, double DEL, int ANI);
    // The N gamma of a footing's weight alone at a grid point (none: its net could not be computed).
    bool writeGridPointWeightAlone(int I1, int I2, std::optional<float> KGA0);
    const std::vector<GridPointRow>& gridPoints() const { return m_gridPoints; }

private:
    // Whether every value (column and value) can be kept in `table`; the first that cannot is refused.
    bool accepts(std::string_view table, std::initializer_list<std::pair<const char*, double>> values) {
        return (!failed() &&
                std::ranges::all_of(values, [](const auto& v) { return std::isfinite(v.second); })) ||
               refuse(table, values);
    }
    // False where a write has been refused before or `value` is no finite number (then kept as the refusal
    // where it is the first).
    bool refuse(std::string_view table, std::string_view column, double value);
    // The same for the first of `values` that is no finite number.
    bool refuse(std::string_view table, std::initializer_list<std::pair<const char*, double>> values);
    // The row of the keys, appended with them when there is none.
    template <typename Row, typename Make>
    Row& keyed(std::vector<Row>& rows, RowIndex& index, std::int64_t key, const Make& make);
    // The row of the keys where it is not the next after the last.
    template <typename Row, typename Make>
    Row& keyedAmong(std::vector<Row>& rows, RowIndex& index, std::int64_t key, const Make& make);
    NetRow& netRow(int J, int I);
    bool writeNetLinePointByKey(int I1, int I2, double X, double Z);
    GridPointRow& gridPointRow(int I1, int I2);

    std::optional<RefusedValue> m_refusal;

    std::vector<NetRow> m_net;
    RowIndex m_netIndex;
    std::vector<Boundary2Point> m_boundary2;
    RowIndex m_boundary2Index;
    std::vector<CouplingPoint> m_couplings;
    RowIndex m_couplingIndex;
    std::optional<NetSummary> m_summary;
    std::vector<EvaluationRow> m_evaluation;
    // The first A6 row of the keys (I1, I2), and for every row the next of the same keys (RowIndex::kNone
    // after the last).
    RowIndex m_evaluationIndex;
    std::vector<std::size_t> m_evaluationNext;
    std::vector<ResultantRow> m_resultants;
    RowIndex m_resultantIndex;
    std::vector<SubBodyRow> m_subBodies;
    RowIndex m_subBodyIndex;
    std::vector<NetLinePoint> m_netLines;
    RowIndex m_netLineIndex;
    std::vector<GridPointRow> m_gridPoints;
    RowIndex m_gridPointIndex;
};

} // namespace calc
