#pragma once

#include "calc/CalcServices.h"
#include "calc/CalcStore.h"
#include "data/Database.h"
#include "data/Transaction.h"
#include "vb/VbError.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace calc {

// The calculation's store over the project database: the data set is the first E1 row with AKT True when the
// store is created (0 when there is none). Reads and writes follow the table access class (see CalcStore);
// a row's columns are written with one statement, and a net point whose number J lies above every J written
// so far is inserted without looking for it first, since no such row can exist after deleteResults. Such new
// points are collected and inserted many rows to a statement; they reach the table before anything else
// touches A2, before database() is handed out and at commit.
// Failures show the table access class's "Datenfehler" messages through the services' dialogs.
class DatabaseCalcStore : public CalcStore {
public:
    DatabaseCalcStore(std::shared_ptr<data::Database> db, const CalcServices& services);

    std::int32_t dataSet() const override { return m_id; }
    data::Database& database() override;

    bool indexKZ(int& kzMin, int& kzMax, int& count) override;
    bool readInteger(std::string_view table, std::string_view column, std::int16_t& value,
                     std::optional<int> kz) override;
    bool readDouble(std::string_view table, std::string_view column, double& value,
                    std::optional<int> kz) override;
    bool readSingle(std::string_view table, std::string_view column, float& value,
                    std::optional<int> kz) override;

    bool begin() override;
    bool commit() override;
    bool deleteResults() override;

    bool writeNetPoint(const NetPointRow& row) override;
    bool writeBlockEnd(int J, int I) override;
    bool writeBoundary2(int J, int I, double P2R, double SI2R, double TA2R) override;
    bool writeCoupling(int J, int I, int NST, int BEREICH, double X, double Z, double CHI,
                       double SIM) override;
    bool writeResultDouble(std::string_view column, double value) override;
    bool writeResultInteger(std::string_view column, int value) override;
    bool writeResultBoolean(std::string_view column, bool value) override;
    bool writeGridPoint(int I1, int I2, double PH, float V, float KGA, float KV, float KAC) override;

private:
    // The first value of the selection; nothing for a missing row or Null. False after the message.
    bool read(std::string_view table, std::string_view column, std::optional<int> kz,
              std::optional<data::Value>& value);
    // Updates the row selected by ID and the keys, or appends it when there is none.
    bool upsert(const std::string& table, const std::vector<std::string>& keys,
                const std::vector<data::Value>& keyValues, const std::vector<std::string>& columns,
                const std::vector<data::Value>& values, bool knownNew);
    bool writeFailed(const std::string& table, const std::string& column, const data::Value& value);
    // Inserts the collected new points.
    bool flushPoints();
    // The message of a transaction that cannot begin or commit.
    void transactionFailed(const std::string& what, const vb::Error& error);

    std::shared_ptr<data::Database> m_db;
    const CalcServices& m_services;
    std::int32_t m_id = 0;
    std::optional<data::Transaction> m_transaction;
    int m_highestJ = 0;
    // New points not yet inserted, with their BLOCKENDE.
    std::vector<std::pair<NetPointRow, bool>> m_points;
};

} // namespace calc
