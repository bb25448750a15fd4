/*
 * Lets a store be layered over another at the level of single calls: a call on the outer object
 * runs the derived override if there is one, else the forwarding version, and ends in the wrapped
 * store. Both are a CalcStore, so code that writes through the interface needs no change.
 */
#pragma once

#include "calc/CalcStore.h"

namespace calc {

// A store that passes every call on to another: the base of a store that changes a few calls of the
// calculation's store and leaves the rest as they are.
class ForwardingCalcStore : public CalcStore {
public:
    // The wrapped store is neither copied nor owned: it must outlive this object, and whatever is
    // written here is at once a write to it.
    explicit ForwardingCalcStore(CalcStore& store) : m_store(store) {}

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
    // Both overloads share one name, so a derived class that overrides just one hides the other
    // from calls made through its own type. Override both, as FiniteNetStore does.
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
    void reserveNet(std::size_t rows) override;

private:
    // Bound once in the constructor and never reseated. Being private, it makes derived stores go
    // through the forwarding methods.
    CalcStore& m_store;
};

} // namespace calc
