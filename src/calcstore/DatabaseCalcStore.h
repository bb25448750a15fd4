#pragma once

#include "calc/CalcServices.h"
#include "calc/CalcStore.h"
#include "calc/RowIndex.h"
#include "calcstore/BatchInsert.h"
#include "calcstore/EvaluationTables.h"
#include "data/DataErrors.h"
#include "data/Database.h"
#include "data/Transaction.h"
#include "vb/VbError.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace calcstore {

// The calculation's store over the project database: the data set is the first E1 row with AKT True when the
// store is created (0 when there is none). Writes follow the table access class (see CalcStore);
// a row's columns are written with one statement. After deleteResults the store holds the data set's A2 in
// memory, since no row of it is left in the table: writes address the held rows by their keys exactly as
// they would address the table's, the evaluation steps read the held rows and number the net lines in
// them, and the rows go to the table in the order first written, with one prepared statement, at commit.
// A3 and A4 rows of keys not yet written since deleteResults are appended many a statement, and read back
// from the store while no other write has addressed their table. The evaluation steps' other tables (A6 to
// A9, and A3 and A4 otherwise) are those of EvaluationTables.
// Failures show the table access class's "Datenfehler" messages through the services' dialogs.
class DatabaseCalcStore : public calc::CalcStore, private HeldNet {
public:
    DatabaseCalcStore(std::shared_ptr<data::Database> db, const calc::CalcServices& services);

    // The data set calculated.
    std::int32_t dataSet() const { return m_id; }
    void reserveNet(std::size_t rows) override;

    bool begin() override;
    bool commit() override;
    void rollback() override;
    bool deleteResults() override;
    bool failed() const override { return m_failed; }

    bool writeNetPoint(const NetRow& row) override;
    bool writeBlockEnd(int J, int I) override;
    bool writeBoundary2(int J, int I, double P2R, double SI2R, double TA2R) override;
    bool writeCoupling(int J, int I, int NST, int BEREICH, double X, double Z, double CHI,
                       double SIM) override;
    bool writeResultDouble(std::string_view column, double value) override;
    bool writeResultInteger(std::string_view column, int value) override;
    bool writeResultBoolean(std::string_view column, bool value) override;
    bool writeResultNull(std::string_view column) override;
    bool writeGridPoint(int I1, int I2, double PH, float V, std::optional<float> KGA, std::optional<float> KV,
                        std::optional<float> KAC) override;
    bool writeSkippedGridPoint(int I1, int I2, double PH, float V, const std::string& reason) override;
    bool writeLengthenedSpacing(double DEL, int ANI) override;
    bool writeLengthenedSpacing(int I1, int I2, double DEL, int ANI) override;

    void startEvaluation() override;
    bool finishEvaluation() override;
    bool inStep(const std::function<bool()>& step) override;
    bool readNet(std::span<const NetRow>& rows) override;
    bool readBoundary2(std::vector<Boundary2Row>& rows) override;
    bool readCouplings(std::vector<CouplingRow>& rows) override;
    bool readEvaluationPoints(std::vector<EvaluationPoint>& rows) override;
    bool writeLineNumbers(const std::vector<NetLineNumbers>& rows) override;
    bool writeNetLines(const std::vector<NetPolyline>& lines) override;
    bool writeEvaluationPoint(const EvaluationPoint& point) override;
    bool writeTraction(int I1, int I2, float PX, float PZ, double P) override;
    bool writeLineResultant(int LINIE, const LineResultant& resultant) override;
    bool writeSubBody(int I1, const SubBody& body) override;

private:
    // Updates the row selected by ID and the keys, or appends it when there is none.
    bool upsert(const std::string& table, const std::vector<std::string>& keys,
                const std::vector<data::Value>& keyValues, const std::vector<std::string>& columns,
                const std::vector<data::Value>& values, bool knownNew);
    // The message of the first failed write; False.
    bool writeFailed(std::string_view table, std::string_view column, const data::Value& value);
    // True, after the message, when one of `values` is no finite number, and when a write has failed.
    bool refused(const std::string& table, const std::vector<std::string>& columns,
                 const std::vector<data::Value>& values);
    bool netFailed(const BatchInsert& batch);
    // Makes sure `table` has `column` of SQL type `type` (a project database of an earlier version may lack
    // it: A10's GRUND, A5's and A10's DELB, and their mark HBGANZ that HB is a footing's whole width, which a
    // row of an earlier version, without it, took as the width of one edge's field, and A5's KGA0, a
    // footing's N gamma of its weight alone); false after the message.
    bool hasColumn(const std::string& table, const std::string& column, const std::string& type);
    // The same for the A5 `column` a result is written to, where it is one of those added since.
    bool hasResultColumn(std::string_view column);
    std::unordered_set<std::string> m_columnsMade;
    // Writes the held A2 rows to the table; from then on A2 is written there.
    bool flushNet();
    // Forgets the held A2 rows (they never reach the table) and the evaluation steps' view of them.
    void dropNet();
    // HeldNet: the held rows, and their line numbers.
    std::span<const NetRow> heldRows() const override;
    void setLineNumbers(const std::vector<NetLineNumbers>& rows) override;
    // The evaluation steps' view of the result tables, made when first needed.
    EvaluationTables& tables();
    // The message of a transaction that cannot begin or commit.
    void transactionFailed(const std::string& what, const vb::Error& error);
    data::DataErrors dataErrors() const;

    std::shared_ptr<data::Database> m_db;
    const calc::CalcServices& m_services;
    std::int32_t m_id = 0;
    std::optional<data::Transaction> m_transaction;
    // A write has failed since begin: later writes are refused.
    bool m_failed = false;

    // Whether A2 of the data set is held (its rows are all in m_net).
    bool m_holding = false;
    // The held A2 rows as the table would give them back, `rowid` their place from 1: the keys J and I
    // always; NST to SIM when m_netPoint says so, SI1 to TAU when `hasStresses`, IDBLOCK when `hasBlock`,
    // BLOCKENDE when set, ALIN and BLIN when not Null; the other columns Null (0 here).
    std::vector<NetRow> m_net;
    std::vector<bool> m_netPoint;
    // Index into m_net by the keys (J, I).
    calc::RowIndex m_netIndex;
    // The place of the held row (J, I) in m_net, appended when there is none.
    std::size_t heldRow(int J, int I);
    // The evaluation steps' view of the result tables: it reads A2 from the held rows while the store holds
    // them, and goes with the held net, since it keeps what it has read.
    std::optional<EvaluationTables> m_tables;

    // The keys written to A3, A4, A5 and A10 since deleteResults left no row of the data set there: a key
    // not among them addresses no row, so its row is appended without the update that would find nothing.
    enum class Fresh { A3, A4, A5, A10, count };
    bool m_fresh = false;
    std::array<std::unordered_set<std::int64_t>, static_cast<std::size_t>(Fresh::count)> m_written;
    bool isNew(Fresh table, int a, int b);
    void forgetWritten();
    // Rows of A3 and A4 of keys not yet written, waiting to be appended with many rows a statement. They
    // reach the table in the order written, before any other write to or read of their table, and at commit.
    std::optional<BatchInsert> m_boundary2;
    std::optional<BatchInsert> m_couplings;
    // While every A3 (A4) row of the data set since deleteResults has been appended, the rows as a read of
    // the table gives them back; nothing once a write has addressed a row already there.
    std::optional<std::vector<Boundary2Row>> m_boundary2Rows;
    std::optional<std::vector<CouplingRow>> m_couplingRows;
    // The rows `appended` while there are, else the table's as `fromTable` gives them.
    template <typename Row>
    bool readAppended(const std::optional<std::vector<Row>>& appended, std::vector<Row>& rows,
                      bool (EvaluationTables::*fromTable)(std::vector<Row>&));
    // Appends the waiting A3 and A4 rows; false after the message.
    bool flushAppended();
    bool appendFailed(const std::string& table, BatchInsert& batch);
};

} // namespace calcstore
