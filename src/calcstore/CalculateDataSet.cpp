#include "calcstore/CalculateDataSet.h"

#include "calc/Calculate.h"
#include "calcstore/CalcInputsReader.h"
#include "calcstore/WriteResults.h"
#include "vb/VbMath.h"

namespace calcstore {

std::int32_t currentDataSet(data::Database& db) {
    // The first current data set in stored order: the one the table access class and so the pages take.
    const auto rows = db.query("SELECT [ID] FROM [E1] WHERE [AKT] <> 0 ORDER BY rowid LIMIT 1");
    if (rows && !(*rows).empty() && !(*rows).front().empty()) {
        return vb::CLng((*rows).front().front().asReal()).valueOr(0);
    }
    return 0;
}

DataSetCalculation calculateDataSet(const std::shared_ptr<data::Database>& db,
                                    const calc::CalcServices& services) {
    DataSetCalculation result;
    const std::int32_t id = currentDataSet(*db);
    const std::optional<calc::CalcInputs> inputs = CalcInputsReader(*db, id, services).read();
    if (!inputs) {
        return result;
    }
    const calc::Calculation calculation = calc::calculate(*inputs, services);
    result.calculated = calculation.results && writeResults(*db, id, *calculation.results, services);
    result.DK = calculation.DK;
    return result;
}

} // namespace calcstore
