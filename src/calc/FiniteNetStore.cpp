#include "calc/FiniteNetStore.h"

#include "calc/RuntimeFault.h"

#include <initializer_list>

namespace calc {

namespace {

void finite(std::initializer_list<double> values) {
    for (const double v : values) {
        checkedValue(v);
    }
}

void finite(std::optional<float> value) {
    if (value) {
        checkedValue(static_cast<double>(*value));
    }
}

} // namespace

bool FiniteNetStore::indexKZ(int& kzMin, int& kzMax, int& count) {
    return m_store.indexKZ(kzMin, kzMax, count);
}

bool FiniteNetStore::readInteger(std::string_view table, std::string_view column, std::int16_t& value,
                                 std::optional<int> kz) {
    return m_store.readInteger(table, column, value, kz);
}

bool FiniteNetStore::readDouble(std::string_view table, std::string_view column, double& value,
                                std::optional<int> kz) {
    return m_store.readDouble(table, column, value, kz);
}

bool FiniteNetStore::readSingle(std::string_view table, std::string_view column, float& value,
                                std::optional<int> kz) {
    return m_store.readSingle(table, column, value, kz);
}

bool FiniteNetStore::readIsNull(std::string_view table, std::string_view column, bool& null,
                                std::optional<int> kz) {
    return m_store.readIsNull(table, column, null, kz);
}

bool FiniteNetStore::begin() {
    return m_store.begin();
}

bool FiniteNetStore::commit() {
    return m_store.commit();
}

void FiniteNetStore::rollback() {
    m_store.rollback();
}

bool FiniteNetStore::deleteResults() {
    return m_store.deleteResults();
}

bool FiniteNetStore::failed() const {
    return m_store.failed();
}

bool FiniteNetStore::writeNetPoint(const NetRow& row) {
    finite({row.X, row.Z, row.CHI, row.SIM});
    if (row.hasStresses) {
        finite({row.SI1, row.SI3, row.SI, row.TAU});
    }
    return m_store.writeNetPoint(row);
}

bool FiniteNetStore::writeBlockEnd(int J, int I) {
    return m_store.writeBlockEnd(J, I);
}

bool FiniteNetStore::writeBoundary2(int J, int I, double P2R, double SI2R, double TA2R) {
    finite({P2R, SI2R, TA2R});
    return m_store.writeBoundary2(J, I, P2R, SI2R, TA2R);
}

bool FiniteNetStore::writeCoupling(int J, int I, int NST, int BEREICH, double X, double Z, double CHI,
                                   double SIM) {
    finite({X, Z, CHI, SIM});
    return m_store.writeCoupling(J, I, NST, BEREICH, X, Z, CHI, SIM);
}

bool FiniteNetStore::writeResultDouble(std::string_view column, double value) {
    finite({value});
    return m_store.writeResultDouble(column, value);
}

bool FiniteNetStore::writeResultInteger(std::string_view column, int value) {
    return m_store.writeResultInteger(column, value);
}

bool FiniteNetStore::writeResultBoolean(std::string_view column, bool value) {
    return m_store.writeResultBoolean(column, value);
}

bool FiniteNetStore::writeResultNull(std::string_view column) {
    return m_store.writeResultNull(column);
}

bool FiniteNetStore::writeGridPoint(int I1, int I2, double PH, float V, std::optional<float> KGA,
                                    std::optional<float> KV, std::optional<float> KAC) {
    finite(KGA);
    finite(KV);
    finite(KAC);
    return m_store.writeGridPoint(I1, I2, PH, V, KGA, KV, KAC);
}

bool FiniteNetStore::writeSkippedGridPoint(int I1, int I2, double PH, float V, const std::string& reason) {
    return m_store.writeSkippedGridPoint(I1, I2, PH, V, reason);
}

bool FiniteNetStore::writeLengthenedSpacing(double DEL) {
    finite({DEL});
    return m_store.writeLengthenedSpacing(DEL);
}

bool FiniteNetStore::writeLengthenedSpacing(int I1, int I2, double DEL) {
    finite({DEL});
    return m_store.writeLengthenedSpacing(I1, I2, DEL);
}

data::Database& FiniteNetStore::database() {
    return m_store.database();
}

std::int32_t FiniteNetStore::dataSet() const {
    return m_store.dataSet();
}

HeldNet* FiniteNetStore::heldNet() {
    return m_store.heldNet();
}

} // namespace calc
