#include "calcstore/CalculateDataSet.h"

#include "calc/clsBERECHNEN.h"
#include "calcstore/DatabaseCalcStore.h"

namespace calcstore {

DataSetCalculation calculateDataSet(const std::shared_ptr<data::Database>& db,
                                    const calc::CalcServices& services) {
    DatabaseCalcStore store(db, services);
    calc::clsBERECHNEN calculation(services, store);
    DataSetCalculation result;
    result.calculated = calculation.BERECHNUNG();
    result.DK = calculation.DK;
    return result;
}

} // namespace calcstore
