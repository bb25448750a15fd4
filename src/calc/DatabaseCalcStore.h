#pragma once

#include "calc/CalcServices.h"
#include "calc/CalcStore.h"
#include "calc/EvaluationTables.h"
#include "data/DataErrors.h"
#include "data/Database.h"
#include "data/Transaction.h"
#include "vb/VbError.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace calc {

class BatchInsert;

// The calculation's store over the project database: the data set is the first E1 row with AKT True when the
// store is created (0 when there is none). Reads and writes follow the table access class (see CalcStore);
// a row's columns are written with one statement. After deleteResults the store holds the data set's A2 in
// memory, since no row of it is left in the table: writes address the held rows by their keys exactly as
// they would address the table's, and the rows go to the table in the order first written, with one
// prepared statement, when database() is handed out (unless heldNet() has handed A2 out before, so that the
// evaluation steps number the net lines in the held rows) and at commit.
// Failures show the table access class's "Datenfehler" messages through the services' dialogs.
class DatabaseCalcStore : public CalcStore, private HeldNet {
public:
    DatabaseCalcStore(std::shared_ptr<data::Database> db, const CalcServices& services);

    std::int32_t dataSet() const override { return m_id; }
    data::Database& database() override;
    HeldNet* heldNet() override;
    void reserveNet(std::size_t rows) override;

    bool indexKZ(int& kzMin, int& kzMax, int& count) override;
    bool readInteger(std::string_view table, std::string_view column, std::int16_t& value,
                     std::optional<int> kz) override;
    bool readDouble(std::string_view table, std::string_view column, double& value,
                    std::optional<int> kz) override;
    bool readSingle(std::string_view table, std::string_view column, float& value,
                    std::optional<int> kz) override;
    bool readIsNull(std::string_view table, std::string_view column, bool& null,
                    std::optional<int> kz) override;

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

private:
    // The first value of the selection; nothing for a missing row or Null. False after the message.
    bool read(std::string_view table, std::string_view column, std::optional<int> kz,
              std::optional<data::Value>& value);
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
    // Makes sure A10 has the column GRUND; false after the message.
    bool reasonColumn();
    bool m_reasonColumn = false;
    // Writes the held A2 rows to the table; from then on A2 is written there.
    bool flushNet();
    // HeldNet: the held rows as A2 would give them back, and their line numbers.
    void readNet(std::vector<NetRow>& rows) const override;
    void setLineNumbers(const std::vector<NetLineNumbers>& rows) override;
    // The message of a transaction that cannot begin or commit.
    void transactionFailed(const std::string& what, const vb::Error& error);
    data::DataErrors dataErrors() const;

    std::shared_ptr<data::Database> m_db;
    const CalcServices& m_services;
    std::int32_t m_id = 0;
    std::optional<data::Transaction> m_transaction;
    // A write has failed since begin: later writes are refused.
    bool m_failed = false;

    // A held A2 row: the keys J and I always; NST to SIM when `point`, SI1 to TAU when `row.hasStresses`,
    // IDBLOCK when `row.hasBlock`, BLOCKENDE when set, ALIN and BLIN when not Null; the other columns Null.
    struct HeldRow {
        NetRow row;
        bool point = false;
    };
    // Whether A2 of the data set is held (its rows are all in m_net), and whether heldNet() handed it out.
    bool m_holding = false;
    bool m_handedOut = false;
    std::vector<HeldRow> m_net;
    // Index into m_net by the keys (J, I).
    std::unordered_map<std::int64_t, std::size_t> m_netIndex;
    HeldRow* heldRow(int J, int I);
    HeldRow& addHeldRow(int J, int I);

    // The keys written to A3, A4, A5 and A10 since deleteResults left no row of the data set there: a key
    // not among them addresses no row, so its row is appended without the update that would find nothing.
    enum class Fresh { A3, A4, A5, A10, count };
    bool m_fresh = false;
    std::array<std::unordered_set<std::int64_t>, static_cast<std::size_t>(Fresh::count)> m_written;
    bool isNew(Fresh table, int a, int b);
    void forgetWritten();
};

} // namespace calc
