#pragma once

#include "calc/CalcStore.h"

namespace calc {

// The store as the net solver writes to it: every write goes on to the calculation's store, but a value that
// is no finite number never reaches it. Such a value means the net's arithmetic broke down (an overflow
// around a singular point the net cannot resolve): the write throws the runtime's overflow as a
// RuntimeFault, which the net turns into its refusal with the reason, instead of the store's data error.
class FiniteNetStore : public CalcStore {
public:
    explicit FiniteNetStore(CalcStore& store) : m_store(store) {}

    bool indexKZ(int& kzMin, int& kzMax, int& count) override;
    bool readInteger(std::string_view table, std::string_view column, std::int16_t& value,
                     std::optional<int> kz = std::nullopt) override;
    bool readDouble(std::string_view table, std::string_view column, double& value,
                    std::optional<int> kz = std::nullopt) override;
    bool readSingle(std::string_view table, std::string_view column, float& value,
                    std::optional<int> kz = std::nullopt) override;
    bool readIsNull(std::string_view table, std::string_view column, bool& null,
                    std::optional<int> kz = std::nullopt) override;
    bool begin() override;
    bool commit() override;
    void rollback() override;
    bool deleteResults() override;
    bool failed() const override;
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
    bool writeLengthenedSpacing(double DEL) override;
    bool writeLengthenedSpacing(int I1, int I2, double DEL) override;
    data::Database& database() override;
    std::int32_t dataSet() const override;
    HeldNet* heldNet() override;

private:
    CalcStore& m_store;
};

} // namespace calc
