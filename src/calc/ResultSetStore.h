/*
 * Passes a calculation's writes on to a ResultSet held by reference and reads its rows back for
 * the evaluation steps. Single values of A5 arrive by column name and are mapped here to a field
 * of NetSummary, whose row is made on first use. The result set's refusal is the shared failure
 * state: once it exists, the A5 writes here return false and commit reports it. Clearing drops the
 * rows but keeps the refusal, so begin does not make a failed result set writable again.
 */
#pragma once

#include "calc/CalcStore.h"
#include "calc/ResultSet.h"

#include <string_view>

namespace calc {

// The calculation's store over a result set in memory.
class ResultSetStore : public CalcStore {
public:
    // Only the reference is kept, so the result set must outlive the store.
    explicit ResultSetStore(ResultSet& results) : m_results(results) {}

    bool begin() override {
        m_results.clear();
        return true;
    }
    // The rows are already in place when this is called; it only tells whether a value was refused
    // on the way.
    bool commit() override { return !m_results.failed(); }
    void rollback() override { m_results.clear(); }
    bool deleteResults() override {
        m_results.clear();
        return true;
    }
    bool failed() const override { return m_results.failed(); }
    bool writeNetPoint(const NetRow& row) override { return m_results.writeNetPoint(row); }
    bool writeBlockEnd(int J, int I) override { return m_results.writeBlockEnd(J, I); }
    bool writeBoundary2(int J, int I, double P2R, double SI2R, double TA2R) override {
        return m_results.writeBoundary2(J, I, P2R, SI2R, TA2R);
    }
    bool writeCoupling(int J, int I, int NST, int BEREICH, double X, double Z, double CHI,
                       double SIM) override {
        return m_results.writeCoupling(J, I, NST, BEREICH, X, Z, CHI, SIM);
    }
    bool writeResultDouble(std::string_view column, double value) override {
        // Tested before doubleColumn, which makes the A5 row: a refused value, an infinity for
        // instance, neither creates the row nor changes a column.
        if (!m_results.accepts("A5", column, value)) {
            return false;
        }
        *doubleColumn(column) = value;
        return true;
    }
    bool writeResultInteger(std::string_view column, int value) override {
        // An integer is always finite, so only an earlier refusal can stop this write.
        if (m_results.failed()) {
            return false;
        }
        NetSummary& s = m_results.summary();
        (column == "NFZ" ? s.NFZ : column == "I7" ? s.I7 : column == "Y" ? s.Y : s.ANIB) = value;
        return true;
    }
    bool writeResultBoolean(std::string_view column, bool value) override {
        if (m_results.failed()) {
            return false;
        }
        NetSummary& s = m_results.summary();
        (column == "DK" ? s.DK : s.HBGANZ) = value;
        return true;
    }
    bool writeResultNull(std::string_view column) override {
        if (m_results.failed()) {
            return false;
        }
        // An empty KGA0 alone could also mean that it was never given; the flag keeps the two
        // cases apart.
        if (column == "KGA0") {
            m_results.summary().hasKGA0 = true;
        }
        doubleColumn(column)->reset();
        return true;
    }
    bool writeGridPoint(int I1, int I2, double PH, float V, std::optional<float> KGA, std::optional<float> KV,
                        std::optional<float> KAC) override {
        return m_results.writeGridPoint(I1, I2, PH, V, KGA, KV, KAC);
    }
    bool writeSkippedGridPoint(int I1, int I2, double PH, float V, const std::string& reason) override {
        return m_results.writeSkippedGridPoint(I1, I2, PH, V, reason);
    }
    bool writeLengthenedSpacing(double DEL, int ANI) override {
        // DELB and ANIB belong together: when DEL is refused, neither is touched.
        if (!m_results.accepts("A5", "DELB", DEL)) {
            return false;
        }
        m_results.summary().DELB = DEL;
        m_results.summary().ANIB = ANI;
        return true;
    }
    bool writeLengthenedSpacing(int I1, int I2, double DEL, int ANI) override {
        return m_results.writeLengthenedSpacing(I1, I2, DEL, ANI);
    }
    void startEvaluation() override {}
    bool finishEvaluation() override { return true; }
    // The step runs directly and its result is passed on; rows it wrote before returning false
    // stay in the results.
    bool inStep(const std::function<bool()>& step) override { return step(); }
    bool readNet(std::span<const NetRow>& rows) override {
        // This is a view of the stored rows and no copy, so a caller must not hold it across a
        // write to A2 or a clear.
        rows = m_results.net();
        return true;
    }
    bool readBoundary2(std::vector<Boundary2Row>& rows) override {
        rows.clear();
        for (const Boundary2Point& r : m_results.boundary2()) {
            rows.push_back({r.I, r.J});
        }
        return true;
    }
    bool readCouplings(std::vector<CouplingRow>& rows) override {
        rows.clear();
        for (const CouplingPoint& r : m_results.couplings()) {
            rows.push_back({r.J, r.I, r.NST, r.BEREICH});
        }
        return true;
    }
    bool readEvaluationPoints(std::vector<EvaluationPoint>& rows) override {
        rows = m_results.evaluationPoints();
        return true;
    }
    bool writeLineNumbers(const std::vector<NetLineNumbers>& rows) override {
        m_results.writeLineNumbers(rows);
        return true;
    }
    bool writeNetLines(const std::vector<NetPolyline>& lines) override {
        return m_results.writeNetLines(lines);
    }
    bool writeEvaluationPoint(const EvaluationPoint& point) override {
        return m_results.writeEvaluationPoint(point);
    }
    bool writeTraction(int I1, int I2, float PX, float PZ, double P) override {
        return m_results.writeTraction(I1, I2, PX, PZ, P);
    }
    bool writeLineResultant(int LINIE, const LineResultant& resultant) override {
        return m_results.writeLineResultant(LINIE, resultant);
    }
    bool writeSubBody(int I1, const SubBody& body) override { return m_results.writeSubBody(I1, body); }
    void reserveNet(std::size_t rows) override { m_results.reserveNet(rows); }

private:
    // Finds the A5 field of a column by comparing names as text, and makes the row if there is
    // none yet. The pointer leads into that row and is meant for use at once, before the results
    // are cleared.
    std::optional<double>* doubleColumn(std::string_view column) {
        NetSummary& s = m_results.summary();
        // Only the first entry spells out std::pair; the others take their type from it.
        for (auto [name, field] : {std::pair{"CH2R", &s.CH2R},
                                   {"SIM2R", &s.SIM2R},
                                   {"DCH", &s.DCH},
                                   {"DDCH", &s.DDCH},
                                   {"ALP0", &s.ALP0},
                                   {"ALP1", &s.ALP1},
                                   {"ALP2", &s.ALP2},
                                   {"ALP3", &s.ALP3},
                                   {"E", &s.E},
                                   {"KGA", &s.KGA},
                                   {"KV", &s.KV},
                                   {"KCAC", &s.KCAC},
                                   {"KCAF", &s.KCAF},
                                   {"KC2P", &s.KC2P},
                                   {"MAXDECH", &s.MAXDECH},
                                   {"DELB", &s.DELB}}) {
            if (column == name) {
                return field;
            }
        }
        // KGA0 has no entry in the list: it is the field left over when no name matches.
        return &s.KGA0;
    }

    ResultSet& m_results;
};

} // namespace calc
