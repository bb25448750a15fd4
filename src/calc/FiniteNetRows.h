#pragma once

#include "calc/ResultSet.h"
#include "calc/RuntimeFault.h"

#include <cstddef>
#include <initializer_list>

namespace calc {

// The net's rows in the calculation's results: a value that is no finite number never reaches them. Such a
// value means the net's arithmetic broke down (an overflow around a singular point the net cannot resolve):
// the write throws the runtime's overflow as a RuntimeFault, which the net turns into its refusal with the
// reason, instead of the results' data error.
class FiniteNetRows {
public:
    explicit FiniteNetRows(ResultSet& results) : m_results(results) {}

    void writeNetPoint(const NetRow& row) {
        finite({row.X, row.Z, row.CHI, row.SIM});
        if (row.hasStresses) {
            finite({row.SI1, row.SI3, row.SI, row.TAU});
        }
        m_results.writeNetPoint(row);
    }
    void writeBlockEnd(int J, int I) { m_results.writeBlockEnd(J, I); }
    void writeBoundary2(int J, int I, double P2R, double SI2R, double TA2R) {
        finite({P2R, SI2R, TA2R});
        m_results.writeBoundary2(J, I, P2R, SI2R, TA2R);
    }
    void writeCoupling(int J, int I, int NST, int BEREICH, double X, double Z, double CHI, double SIM) {
        finite({X, Z, CHI, SIM});
        m_results.writeCoupling(J, I, NST, BEREICH, X, Z, CHI, SIM);
    }
    // The A5 row; its values are given through `checked`.
    NetSummary& summary() { return m_results.summary(); }
    static double checked(double value) { return checkedValue(value); }
    void reserveNet(std::size_t rows) { m_results.reserveNet(rows); }
    bool failed() const { return m_results.failed(); }
    ResultSet& results() { return m_results; }

private:
    static void finite(std::initializer_list<double> values) {
        for (const double v : values) {
            checkedValue(v);
        }
    }

    ResultSet& m_results;
};

} // namespace calc
