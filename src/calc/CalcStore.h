#pragma once

#include "calc/NetRow.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace data {
class Database;
}

namespace calc {

class HeldNet;

// The project database as the calculation sees it: the inputs of the current data set (E2 to E5) and its
// result tables (A2 to A5, A10). Reads behave as the table access class reads: a missing row or an empty
// value reads as 0, an Integer read rounds half to even into 16 bits. Every write addresses its row by the
// keys named and leaves exactly one row there (updated, or appended with the data set and the keys); columns
// not named keep their value. A failed read or write has been reported by the store when it returns False.
class CalcStore {
public:
    virtual ~CalcStore() = default;

    // Smallest and largest KZ of the data set's E5 rows and their number (0, 0, 0 without rows).
    virtual bool indexKZ(int& kzMin, int& kzMax, int& count) = 0;
    // One value of the current data set; `kz` selects the E5 row.
    virtual bool readInteger(std::string_view table, std::string_view column, std::int16_t& value,
                             std::optional<int> kz = std::nullopt) = 0;
    virtual bool readDouble(std::string_view table, std::string_view column, double& value,
                            std::optional<int> kz = std::nullopt) = 0;
    virtual bool readSingle(std::string_view table, std::string_view column, float& value,
                            std::optional<int> kz = std::nullopt) = 0;
    // Whether the data set has no row in `table` (the E5 row `kz`), or its row holds Null in `column`.
    virtual bool readIsNull(std::string_view table, std::string_view column, bool& null,
                            std::optional<int> kz = std::nullopt) = 0;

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

    // The project database and the data set the store works on: the evaluation steps after the net read the
    // net back from there and write the line numbers and A6 to A9 themselves. Everything written through the
    // store is in the tables then, except A2 after heldNet has handed it out.
    virtual data::Database& database() = 0;
    virtual std::int32_t dataSet() const = 0;
    // A2 of the data set when the store holds it in memory, for the evaluation steps to read it and write the
    // line numbers there instead of in the table; the store then writes A2 only at commit. Nothing (the
    // default) when A2 is in the table.
    virtual HeldNet* heldNet() { return nullptr; }
    // Room for about `rows` A2 rows of the data set, where the store holds them in memory; a hint only.
    virtual void reserveNet(std::size_t rows) { static_cast<void>(rows); }
};

} // namespace calc
