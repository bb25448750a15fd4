#pragma once

#include "calc/CalcServices.h"
#include "calc/EvaluationRows.h"
#include "calc/NetRow.h"
#include "data/Database.h"
#include "data/Value.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace calcstore {

using calc::Boundary2Row;
using calc::CouplingRow;
using calc::EvaluationPoint;
using calc::LineResultant;
using calc::NetLineNumbers;
using calc::NetPolyline;
using calc::NetRow;
using calc::storedDouble;
using calc::SubBody;

// A2 of the data set while the calculation's store still holds it in memory (see DatabaseCalcStore): the
// rows as the table would give them back, and line numbers written into them. The store writes the rows,
// with their line numbers, to A2 at the end of the calculation.
class HeldNet {
public:
    virtual ~HeldNet() = default;
    // The data set's A2 rows in the order stored; `rowid` identifies a row for setLineNumbers, which writes
    // into these rows.
    virtual std::span<const NetRow> heldRows() const = 0;
    virtual void setLineNumbers(const std::vector<NetLineNumbers>& rows) = 0;
};

// The result tables of one data set as the evaluation steps after the net use them: the net (A2, A3, A4)
// read back whole, the line numbers written into A2, and the rows of A6 to A9. Reads return the data set's
// rows in the order they were stored. Every write addresses its row by the keys named: the row is updated,
// or appended with the data set and the keys when there is none; columns not named keep their values.
// A failed read or write shows the table access class's "Datenfehler" message and returns false.
//
// The steps run inside the calculation's transaction when there is one (the store's connection); each step
// also groups its own writes in a (nested) transaction. The object assumes that nothing else writes the
// tables while it lives: a table that held no row of the data set when this object first wrote to it gets
// the rows of keys not yet written appended at once, without the update that would find nothing.
//
// After holdEvaluationPoints, A6 is held in memory while the table holds no row of the data set: writes
// address the held rows by their keys exactly as they would address the table's, reads return them as the
// table would, and flushEvaluationPoints writes them to A6 in the order first written.
class EvaluationTables {
public:
    // With `heldNet`, A2 is read from there and the line numbers are written there; the other tables are
    // always those of `db`.
    EvaluationTables(data::Database& db, std::int32_t ID, const calc::CalcServices& services,
                     HeldNet* heldNet = nullptr);

    // The net as read, without a copy (see CalcStore::readNet).
    bool readNet(std::span<const NetRow>& rows);
    bool readBoundary2(std::vector<Boundary2Row>& rows);
    bool readCouplings(std::vector<CouplingRow>& rows);
    bool readEvaluationPoints(std::vector<EvaluationPoint>& rows);

    // ALIN and BLIN of A2 rows as readNet returned them.
    using LineNumbers = NetLineNumbers;
    bool writeLineNumbers(const std::vector<LineNumbers>& rows);
    // Net lines, one after the other, each as the A9 rows (I1, 0), (I1, 1), ...; stops at the first failure.
    bool writeNetLines(const std::vector<NetPolyline>& lines);
    // A6 row (PUNKTNR, I1, I2): X, Z, SI1, SI3, CHI.
    bool writeEvaluationPoint(const EvaluationPoint& point);
    // A6 row (I1, I2): PX, PZ (single precision) and P.
    bool writeTraction(int I1, int I2, float PX, float PZ, double P);
    // A7 row LINIE.
    bool writeLineResultant(int LINIE, const LineResultant& resultant);
    // A8 row I1.
    bool writeSubBody(int I1, const SubBody& body);

    void holdEvaluationPoints();
    // Writes the held A6 rows to the table; from then on A6 is written there.
    bool flushEvaluationPoints();

private:
    bool readFailed(std::string_view table, std::string_view column);
    bool writeFailed(std::string_view table, std::string_view column, const data::Value& value);
    // Keeps the net as read in step with line numbers written.
    void updateNet(std::vector<LineNumbers>::const_iterator first,
                   std::vector<LineNumbers>::const_iterator last);
    vb::Expected<std::vector<std::vector<data::Value>>> select(const std::string& sql);
    bool upsert(const std::string& table, const std::vector<std::string>& keys,
                const std::vector<data::Value>& keyValues, const std::vector<std::string>& columns,
                const std::vector<data::Value>& values);

    // A table that had no row of the data set when first written here, while it is written with one key set
    // only: the keys written so far.
    using Key = std::array<std::int64_t, 3>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    // A line's rows are written with the second key counting up from 0 (the third 0): such a run is kept as
    // its length by the first key, the other keys one by one.
    struct FreshTable {
        bool fresh = false;
        std::vector<std::string> keys;
        std::unordered_map<std::int64_t, std::int64_t> runs;
        std::unordered_set<Key, KeyHash> written;
    };
    FreshTable& freshTable(const std::string& table, const std::vector<std::string>& keys);
    // Whether a row with these keys can exist in the table (false: it is certainly new; the keys are then
    // recorded as written).
    bool mayExist(const std::string& table, const std::vector<std::string>& keys,
                  const std::vector<data::Value>& keyValues);
    static bool mayExist(FreshTable& table, const Key& key);
    bool insert(const std::string& table, const std::vector<std::string>& keys,
                const std::vector<data::Value>& keyValues, const std::vector<std::string>& columns,
                const std::vector<data::Value>& values);

    data::Database& m_db;
    std::int32_t m_id;
    const calc::CalcServices& m_services;
    std::map<std::string, FreshTable> m_fresh;
    HeldNet* m_heldNet = nullptr;
    // The net as read from A2, in the order stored, kept up to date by writeLineNumbers: later steps read
    // it from here.
    std::vector<NetRow> m_net;
    bool m_netRead = false;

    // A held A6 row: the keys I1 and I2 always, PUNKTNR when written with it; X to CHI when `point`, PX, PZ
    // and P when `traction`; the other columns Null.
    struct HeldPoint {
        std::optional<int> PUNKTNR;
        int I1 = 0;
        int I2 = 0;
        bool point = false;
        double X = 0, Z = 0, SI1 = 0, SI3 = 0, CHI = 0;
        bool traction = false;
        float PX = 0, PZ = 0;
        double P = 0;
    };
    bool m_holdingPoints = false;
    std::vector<HeldPoint> m_points;
    // Positions in m_points by the keys (I1, I2).
    std::unordered_multimap<std::int64_t, std::size_t> m_pointIndex;
    HeldPoint& addHeldPoint(std::optional<int> PUNKTNR, int I1, int I2);
};

} // namespace calcstore
