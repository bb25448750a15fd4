#include "calcstore/CalculateDataSet.h"

#include "calc/clsBERECHNEN.h"
#include "calcstore/CalcInputsReader.h"
#include "calcstore/DatabaseCalcStore.h"

namespace calcstore {

DataSetCalculation calculateDataSet(const std::shared_ptr<data::Database>& db,
                                    const calc::CalcServices& services) {
    DatabaseCalcStore store(db, services);
    DataSetCalculation result;
    const std::optional<calc::CalcInputs> inputs = CalcInputsReader(*db, store.dataSet(), services).read();
    if (!inputs) {
        return result;
    }
    calc::clsBERECHNEN calculation(services, store, *inputs);
    result.calculated = calculation.BERECHNUNG();
    result.DK = calculation.DK;
    return result;
}

} // namespace calcstore
