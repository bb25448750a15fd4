#pragma once

#include "calc/CalcStore.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// The calculation's store in memory, for the numerics without a database. The results are kept table by
// table as the calculation wrote them, every column the table holds, each write addressing its row by its
// keys (the row updated, or appended), and read back as a table gives them back. Nothing is ever refused;
// rollback restores the results as they were at begin.
class InMemoryCalcStore : public calc::CalcStore {
public:
    // An A2 row as written: `point` when writeNetPoint wrote NST to SIM (a row only marked as a block's end
    // has them Null).
    struct A2Row {
        calc::NetRow row;
        bool point = false;
    };
    struct A3Row {
        calc::Boundary2Row row;
        double P2R = 0, SI2R = 0, TA2R = 0;
    };
    struct A4Row {
        calc::CouplingRow row;
        double X = 0, Z = 0, CHI = 0, SIM = 0;
    };
    // An A6 row: X to CHI (and PUNKTNR) written when `hasPoint`, PX, PZ and P when `hasTraction`.
    struct A6Row {
        calc::EvaluationPoint point;
        bool hasPoint = false;
        float PX = 0, PZ = 0;
        double P = 0;
        bool hasTraction = false;
    };
    struct GridRow {
        int I1, I2;
        double PH;
        float V;
        std::optional<float> KGA, KV, KAC;
        // Why a skipped grid point has no coefficients.
        std::optional<std::string> reason;
        std::optional<double> DELB;
        std::optional<int> ANIB;
    };
    struct Results {
        std::vector<calc::NetRow> A2;
        // Parallel to A2: whether writeNetPoint wrote the row.
        std::vector<bool> A2point;
        std::vector<A3Row> A3;
        std::vector<A4Row> A4;
        std::map<std::string, std::optional<double>> A5;
        std::vector<A6Row> A6;
        std::vector<std::pair<int, calc::LineResultant>> A7;
        std::vector<std::pair<int, calc::SubBody>> A8;
        std::vector<calc::NetPolyline> A9;
        std::vector<GridRow> A10;
    };
    Results results;

    bool begin() override {
        m_before = results;
        return true;
    }
    bool commit() override { return true; }
    void rollback() override { results = m_before; }
    bool deleteResults() override {
        results = Results{};
        return true;
    }
    bool failed() const override { return false; }

    bool writeNetPoint(const calc::NetRow& row) override {
        calc::NetRow& r = netRow(row.J, row.I);
        results.A2point[static_cast<std::size_t>(r.rowid - 1)] = true;
        // The columns read back as the table gives them back; the others as written.
        const calc::NetRow before = r;
        r = row;
        r.rowid = before.rowid;
        r.BLOCKENDE = before.BLOCKENDE;
        r.ALIN = before.ALIN;
        r.BLIN = before.BLIN;
        for (double* v : {&r.X, &r.Z, &r.CHI}) {
            *v = calc::storedDouble(*v);
        }
        if (row.hasStresses) {
            r.SI1 = calc::storedDouble(row.SI1);
            r.SI3 = calc::storedDouble(row.SI3);
        } else {
            r.hasStresses = before.hasStresses;
            r.SI1 = before.SI1;
            r.SI3 = before.SI3;
            r.SI = before.SI;
            r.TAU = before.TAU;
        }
        if (!row.hasBlock) {
            r.hasBlock = before.hasBlock;
            r.IDBLOCK = before.IDBLOCK;
        }
        return true;
    }
    bool writeBlockEnd(int J, int I) override {
        netRow(J, I).BLOCKENDE = true;
        return true;
    }
    bool writeBoundary2(int J, int I, double P2R, double SI2R, double TA2R) override {
        keyed(results.A3,
              [&](const A3Row& r) { return r.row.J == J && r.row.I == I; }) = {{I, J}, P2R, SI2R, TA2R};
        return true;
    }
    bool writeCoupling(int J, int I, int NST, int BEREICH, double X, double Z, double CHI,
                       double SIM) override {
        keyed(results.A4, [&](const A4Row& r) { return r.row.J == J && r.row.I == I; }) = {
            {J, I, NST, BEREICH}, X, Z, CHI, SIM};
        return true;
    }
    bool writeResultDouble(std::string_view column, double value) override { return a5(column, value); }
    bool writeResultInteger(std::string_view column, int value) override { return a5(column, value); }
    bool writeResultBoolean(std::string_view column, bool value) override {
        return a5(column, value ? -1 : 0);
    }
    bool writeResultNull(std::string_view column) override { return a5(column, std::nullopt); }
    bool writeGridPoint(int I1, int I2, double PH, float V, std::optional<float> KGA, std::optional<float> KV,
                        std::optional<float> KAC) override {
        GridRow& row = gridRow(I1, I2);
        row = {I1, I2, PH, V, KGA, KV, KAC, std::nullopt, row.DELB, row.ANIB};
        return true;
    }
    bool writeSkippedGridPoint(int I1, int I2, double PH, float V, const std::string& reason) override {
        GridRow& row = gridRow(I1, I2);
        row = {I1, I2, PH, V, std::nullopt, std::nullopt, std::nullopt, reason, row.DELB, row.ANIB};
        return true;
    }
    bool writeLengthenedSpacing(double DEL, int ANI) override { return a5("DELB", DEL) && a5("ANIB", ANI); }
    bool writeLengthenedSpacing(int I1, int I2, double DEL, int ANI) override {
        GridRow& row = gridRow(I1, I2);
        row.I1 = I1;
        row.I2 = I2;
        row.DELB = DEL;
        row.ANIB = ANI;
        return true;
    }

    void startEvaluation() override {}
    bool finishEvaluation() override { return true; }
    bool inStep(const std::function<bool()>& step) override { return step(); }
    bool readNet(std::span<const calc::NetRow>& rows) override {
        rows = results.A2;
        return true;
    }
    bool readBoundary2(std::vector<calc::Boundary2Row>& rows) override {
        rows.clear();
        for (const A3Row& r : results.A3) {
            rows.push_back(r.row);
        }
        return true;
    }
    bool readCouplings(std::vector<calc::CouplingRow>& rows) override {
        rows.clear();
        for (const A4Row& r : results.A4) {
            rows.push_back(r.row);
        }
        return true;
    }
    // As the table gives them back: a row without a point reads as zeros.
    bool readEvaluationPoints(std::vector<calc::EvaluationPoint>& rows) override {
        rows.clear();
        for (const A6Row& r : results.A6) {
            calc::EvaluationPoint& row = rows.emplace_back();
            row.I1 = r.point.I1;
            row.I2 = r.point.I2;
            if (r.hasPoint) {
                row = r.point;
                for (double* v : {&row.X, &row.Z, &row.SI1, &row.SI3, &row.CHI}) {
                    *v = calc::storedDouble(*v);
                }
            }
        }
        return true;
    }
    bool writeLineNumbers(const std::vector<calc::NetLineNumbers>& rows) override {
        for (const auto& numbers : rows) {
            calc::NetRow& row = results.A2.at(static_cast<std::size_t>(numbers.rowid - 1));
            row.ALIN = numbers.ALIN;
            row.BLIN = numbers.BLIN;
        }
        return true;
    }
    bool writeNetLines(const std::vector<calc::NetPolyline>& lines) override {
        results.A9.insert(results.A9.end(), lines.begin(), lines.end());
        return true;
    }
    // Every row of the keys is written; a row written by writeTraction alone has no PUNKTNR and matches
    // none.
    bool writeEvaluationPoint(const calc::EvaluationPoint& p) override {
        bool found = false;
        for (A6Row& row : results.A6) {
            if (row.hasPoint && row.point.PUNKTNR == p.PUNKTNR && row.point.I1 == p.I1 &&
                row.point.I2 == p.I2) {
                row.point = p;
                found = true;
            }
        }
        if (!found) {
            A6Row& row = results.A6.emplace_back();
            row.point = p;
            row.hasPoint = true;
        }
        return true;
    }
    bool writeTraction(int I1, int I2, float PX, float PZ, double P) override {
        bool found = false;
        for (A6Row& r : results.A6) {
            if (r.point.I1 == I1 && r.point.I2 == I2) {
                r.PX = PX;
                r.PZ = PZ;
                r.P = P;
                r.hasTraction = true;
                found = true;
            }
        }
        if (!found) {
            A6Row& r = results.A6.emplace_back();
            r.point.I1 = I1;
            r.point.I2 = I2;
            r.PX = PX;
            r.PZ = PZ;
            r.P = P;
            r.hasTraction = true;
        }
        return true;
    }
    bool writeLineResultant(int LINIE, const calc::LineResultant& resultant) override {
        keyed(results.A7, [&](const auto& row) { return row.first == LINIE; }) = {LINIE, resultant};
        return true;
    }
    bool writeSubBody(int I1, const calc::SubBody& body) override {
        keyed(results.A8, [&](const auto& row) { return row.first == I1; }) = {I1, body};
        return true;
    }

private:
    bool a5(std::string_view column, std::optional<double> value) {
        results.A5[std::string(column)] = value;
        return true;
    }
    // The row the predicate finds, or a new one at the end.
    template <typename Row, typename Predicate> static Row& keyed(std::vector<Row>& rows, Predicate is) {
        const auto found = std::find_if(rows.begin(), rows.end(), is);
        return found != rows.end() ? *found : rows.emplace_back();
    }
    calc::NetRow& netRow(int J, int I) {
        calc::NetRow& row = keyed(results.A2, [&](const calc::NetRow& r) { return r.J == J && r.I == I; });
        if (row.rowid == 0) {
            row.J = J;
            row.I = I;
            row.rowid = static_cast<std::int64_t>(results.A2.size());
            results.A2point.push_back(false);
        }
        return row;
    }
    GridRow& gridRow(int I1, int I2) {
        return keyed(results.A10, [&](const GridRow& r) { return r.I1 == I1 && r.I2 == I2; });
    }

    Results m_before;
};
