/*
 * Hands each call on to the wrapped store with its arguments as they came and returns that store's
 * answer as it is. Nothing is buffered, checked or counted on the way, so transactions, the order
 * of calls and the handling of failures are those of the wrapped store. A derived store changes a
 * call by overriding it and reaches the wrapped store through the version here, since the
 * reference itself is private.
 */
#include "calc/ForwardingCalcStore.h"

namespace calc {

bool ForwardingCalcStore::begin() {
    return m_store.begin();
}

bool ForwardingCalcStore::commit() {
    return m_store.commit();
}

void ForwardingCalcStore::rollback() {
    m_store.rollback();
}

bool ForwardingCalcStore::deleteResults() {
    return m_store.deleteResults();
}

// Only the wrapped store's own state is asked: a write that a derived store stops before passing
// it on leaves no trace here.
bool ForwardingCalcStore::failed() const {
    return m_store.failed();
}

bool ForwardingCalcStore::writeNetPoint(const NetRow& row) {
    return m_store.writeNetPoint(row);
}

bool ForwardingCalcStore::writeBlockEnd(int J, int I) {
    return m_store.writeBlockEnd(J, I);
}

bool ForwardingCalcStore::writeBoundary2(int J, int I, double P2R, double SI2R, double TA2R) {
    return m_store.writeBoundary2(J, I, P2R, SI2R, TA2R);
}

bool ForwardingCalcStore::writeCoupling(int J, int I, int NST, int BEREICH, double X, double Z, double CHI,
                                        double SIM) {
    return m_store.writeCoupling(J, I, NST, BEREICH, X, Z, CHI, SIM);
}

// The call goes to the wrapped object, not back through this one. An override in a derived store
// therefore sees only calls made on the wrapper; what the wrapped store calls on itself bypasses
// it.
bool ForwardingCalcStore::writeResultDouble(std::string_view column, double value) {
    return m_store.writeResultDouble(column, value);
}

bool ForwardingCalcStore::writeResultInteger(std::string_view column, int value) {
    return m_store.writeResultInteger(column, value);
}

bool ForwardingCalcStore::writeResultBoolean(std::string_view column, bool value) {
    return m_store.writeResultBoolean(column, value);
}

bool ForwardingCalcStore::writeResultNull(std::string_view column) {
    return m_store.writeResultNull(column);
}

bool ForwardingCalcStore::writeGridPoint(int I1, int I2, double PH, float V, std::optional<float> KGA,
                                         std::optional<float> KV, std::optional<float> KAC) {
    return m_store.writeGridPoint(I1, I2, PH, V, KGA, KV, KAC);
}

bool ForwardingCalcStore::writeSkippedGridPoint(int I1, int I2, double PH, float V,
                                                const std::string& reason) {
    return m_store.writeSkippedGridPoint(I1, I2, PH, V, reason);
}

bool ForwardingCalcStore::writeLengthenedSpacing(double DEL, int ANI) {
    return m_store.writeLengthenedSpacing(DEL, ANI);
}

bool ForwardingCalcStore::writeLengthenedSpacing(int I1, int I2, double DEL, int ANI) {
    return m_store.writeLengthenedSpacing(I1, I2, DEL, ANI);
}

void ForwardingCalcStore::startEvaluation() {
    m_store.startEvaluation();
}

bool ForwardingCalcStore::finishEvaluation() {
    return m_store.finishEvaluation();
}

// Whether and when the step runs is up to the wrapped store. The step takes no store as an
// argument, so its writes pass through a derived store's overrides only if it captured the wrapper
// itself.
bool ForwardingCalcStore::inStep(const std::function<bool()>& step) {
    return m_store.inStep(step);
}

// A span owns no rows: the caller gets a view of the memory the wrapped store points it to, valid
// only as long as that memory is. The other reads fill vectors that the caller owns.
bool ForwardingCalcStore::readNet(std::span<const NetRow>& rows) {
    return m_store.readNet(rows);
}

bool ForwardingCalcStore::readBoundary2(std::vector<Boundary2Row>& rows) {
    return m_store.readBoundary2(rows);
}

bool ForwardingCalcStore::readCouplings(std::vector<CouplingRow>& rows) {
    return m_store.readCouplings(rows);
}

bool ForwardingCalcStore::readEvaluationPoints(std::vector<EvaluationPoint>& rows) {
    return m_store.readEvaluationPoints(rows);
}

bool ForwardingCalcStore::writeLineNumbers(const std::vector<NetLineNumbers>& rows) {
    return m_store.writeLineNumbers(rows);
}

bool ForwardingCalcStore::writeNetLines(const std::vector<NetPolyline>& lines) {
    return m_store.writeNetLines(lines);
}

bool ForwardingCalcStore::writeEvaluationPoint(const EvaluationPoint& point) {
    return m_store.writeEvaluationPoint(point);
}

bool ForwardingCalcStore::writeTraction(int I1, int I2, float PX, float PZ, double P) {
    return m_store.writeTraction(I1, I2, PX, PZ, P);
}

bool ForwardingCalcStore::writeLineResultant(int LINIE, const LineResultant& resultant) {
    return m_store.writeLineResultant(LINIE, resultant);
}

bool ForwardingCalcStore::writeSubBody(int I1, const SubBody& body) {
    return m_store.writeSubBody(I1, body);
}

void ForwardingCalcStore::reserveNet(std::size_t rows) {
    m_store.reserveNet(rows);
}

} // namespace calc
