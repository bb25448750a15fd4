#pragma once

#include "calc/ForwardingCalcStore.h"

namespace calc {

// The store as the net solver writes to it: every write goes on to the calculation's store, but a value that
// is no finite number never reaches it. Such a value means the net's arithmetic broke down (an overflow
// around a singular point the net cannot resolve): the write throws the runtime's overflow as a
// RuntimeFault, which the net turns into its refusal with the reason, instead of the store's data error.
class FiniteNetStore : public ForwardingCalcStore {
public:
    explicit FiniteNetStore(CalcStore& store) : ForwardingCalcStore(store) {}

    bool writeNetPoint(const NetRow& row) override;
    bool writeBoundary2(int J, int I, double P2R, double SI2R, double TA2R) override;
    bool writeCoupling(int J, int I, int NST, int BEREICH, double X, double Z, double CHI,
                       double SIM) override;
    bool writeResultDouble(std::string_view column, double value) override;
    bool writeGridPoint(int I1, int I2, double PH, float V, std::optional<float> KGA, std::optional<float> KV,
                        std::optional<float> KAC) override;
    bool writeLengthenedSpacing(double DEL, int ANI) override;
    bool writeLengthenedSpacing(int I1, int I2, double DEL, int ANI) override;
};

} // namespace calc
