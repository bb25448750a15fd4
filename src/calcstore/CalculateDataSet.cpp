/*
 * Carries one calculation from the database and back: the ID found first serves both the read and
 * the write, and a stage that yields nothing ends the run with `calculated` still False.
 */
#include "calcstore/CalculateDataSet.h"

#include "calc/Calculate.h"
#include "calcstore/CalcInputsReader.h"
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
                                    const calc::CalcServices& services, const WriteAlong& along) {
    DataSetCalculation result;
    const std::int32_t id = currentDataSet(*db);
    const std::optional<calc::CalcInputs> inputs = CalcInputsReader(*db, id, services).read();
    if (!inputs) {
        return result;
    }
    const calc::Calculation calculation = calc::calculate(*inputs, services);
    // Set before the results are checked, so the caller learns of the discontinuity even when the
    // calculation ended without any results to store.
    result.DK = calculation.DK;
    if (!calculation.results) {
        return result;
    }
    const WriteOutcome written = writeResults(*db, id, *calculation.results, services, along);
    result.calculated = written.stored;
    result.alongFailed = written.alongFailed;
    return result;
}

} // namespace calcstore
