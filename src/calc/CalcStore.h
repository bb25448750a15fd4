#pragma once

#include "calc/EvaluationRows.h"
#include "calc/NetRow.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

// The project database as the calculation sees it: the result tables (A2 to A10) of the current data set.
// Every write addresses its row by the keys named and leaves exactly one row there (updated, or appended with
// the data set and the keys); columns not named keep their value. A failed read or write has been reported
// by the store when it returns False.
class CalcStore {
public:
    virtual ~CalcStore() = default;

    // A calculation runs in one transaction: `begin` opens it, `commit` keeps everything written, `rollback`
    // undoes it, so that the data set's rows are exactly as they were before `begin`. A commit that fails
    // keeps nothing; the calculation then fails as well.
    virtual bool begin() = 0;
    virtual bool commit() = 0;
    virtual void rollback() = 0;
    // Removes the data set's rows of A2 to A10, so that no row of an earlier, larger net survives.
    virtual bool deleteResults() = 0;
    // Whether a write has failed since `begin`. The first failed write shows its message; every later write
    // is refused without one, since the calculation has failed. A value that is no finite number cannot be
    // written: it fails the write.
    virtual bool failed() const = 0;

    // A2: a net point with the columns the row sets (BLOCKENDE, ALIN and BLIN are not written), and
    // BLOCKENDE = True on the row (J, I).
    virtual bool writeNetPoint(const NetRow& row) = 0;
    virtual bool writeBlockEnd(int J, int I) = 0;
    // A3: a point on boundary 2.
    virtual bool writeBoundary2(int J, int I, double P2R, double SI2R, double TA2R) = 0;
    // A4: a coupling point.
    virtual bool writeCoupling(int J, int I, int NST, int BEREICH, double X, double Z, double CHI,
                               double SIM) = 0;
    // A5, the data set's one row: a Double column, an Integer column, a Boolean column.
    virtual bool writeResultDouble(std::string_view column, double value) = 0;
    virtual bool writeResultInteger(std::string_view column, int value) = 0;
    virtual bool writeResultBoolean(std::string_view column, bool value) = 0;
    // A5 column `column` of the data set Null: a result that could not be computed.
    virtual bool writeResultNull(std::string_view column) = 0;
    // A10: one grid point of a parameter study (PH Double, the rest Single). A missing KGA or KV (not
    // computed) is stored as Null.
    virtual bool writeGridPoint(int I1, int I2, double PH, float V, std::optional<float> KGA,
                                std::optional<float> KV, std::optional<float> KAC) = 0;
    // A10: a grid point the study could not compute: its coefficients Null and the reason in GRUND.
    virtual bool writeSkippedGridPoint(int I1, int I2, double PH, float V, const std::string& reason) = 0;
    // A net lengthened to reach HB: the Δl its first substructure was computed with (every further
    // substructure's in the same ratio to its own input) and that substructure's points, in A5.DELB and
    // A5.ANIB of a single problem or, after the grid point's row is written, in A10.DELB and A10.ANIB of that
    // grid point. A column a project database of an earlier version lacks is added first.
    virtual bool writeLengthenedSpacing(double DEL, int ANI) = 0;
    virtual bool writeLengthenedSpacing(int I1, int I2, double DEL, int ANI) = 0;

    // The evaluation steps after the net (NETZLINIEN to TEILKOERPER) read the net back (A2, A3, A4), write
    // the line numbers into A2 and the rows of A6 to A9. Reads return the data set's rows in the order they
    // were stored. The net is read without a copy: its rows are the store's own, they show the line numbers
    // written since, and they stay valid until the next other write to A2, deleteResults, commit or rollback.
    //
    // startEvaluation begins the steps of a single problem: from then on the store may hold the rows of A6
    // in memory (reads and writes behave as the table's would) until finishEvaluation writes them to the
    // table; False from finishEvaluation when they could not be written.
    virtual void startEvaluation() = 0;
    virtual bool finishEvaluation() = 0;
    // Runs one evaluation step with its writes grouped in a (nested) transaction of their own, which keeps
    // them whatever the step returns. The step's result; False also when its writes could not be kept.
    virtual bool inStep(const std::function<bool()>& step) = 0;
    virtual bool readNet(std::span<const NetRow>& rows) = 0;
    virtual bool readBoundary2(std::vector<Boundary2Row>& rows) = 0;
    virtual bool readCouplings(std::vector<CouplingRow>& rows) = 0;
    virtual bool readEvaluationPoints(std::vector<EvaluationPoint>& rows) = 0;
    // ALIN and BLIN of A2 rows as readNet returned them.
    virtual bool writeLineNumbers(const std::vector<NetLineNumbers>& rows) = 0;
    // A9: net lines one after the other; stops at the first failure.
    virtual bool writeNetLines(const std::vector<NetPolyline>& lines) = 0;
    // A6 row (PUNKTNR, I1, I2): X, Z, SI1, SI3, CHI.
    virtual bool writeEvaluationPoint(const EvaluationPoint& point) = 0;
    // A6 rows (I1, I2): PX, PZ (single precision) and P.
    virtual bool writeTraction(int I1, int I2, float PX, float PZ, double P) = 0;
    // A7 row LINIE.
    virtual bool writeLineResultant(int LINIE, const LineResultant& resultant) = 0;
    // A8 row I1.
    virtual bool writeSubBody(int I1, const SubBody& body) = 0;
    // Room for about `rows` A2 rows of the data set, where the store holds them in memory; a hint only.
    virtual void reserveNet(std::size_t rows) { static_cast<void>(rows); }
};

} // namespace calc
