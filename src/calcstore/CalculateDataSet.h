#pragma once

#include "calc/CalcServices.h"
#include "data/Database.h"

#include <cstdint>
#include <memory>

namespace calcstore {

// What the calculation of a data set gives back besides the rows it stored.
struct DataSetCalculation {
    // Every step succeeded and the results are stored. Otherwise the data set's results are as they were
    // before, and the reason has been shown through the services' dialogs (nothing is shown when the run
    // stopped the calculation).
    bool calculated = false;
    // A stress discontinuity replaced the central fan of the single problem's net.
    bool DK = false;

    explicit operator bool() const { return calculated; }
};

// The current data set of `db`: the first E1 row with AKT True (0 when there is none).
std::int32_t currentDataSet(data::Database& db);

// Calculates the current data set of the project database `db` (the first E1 row with AKT True): reads its
// inputs (CalcInputsReader), calculates the single problem (the net and its evaluation, A2 to A9) or the
// parameter study (A10) in memory (calc::calculate), and stores the results (writeResults), as Evaluate
// does. Messages and questions reach the user, and the progress bar its values, through `services`.
DataSetCalculation calculateDataSet(const std::shared_ptr<data::Database>& db,
                                    const calc::CalcServices& services);

} // namespace calcstore
