#pragma once

#include "calc/CalcServices.h"
#include "calcstore/WriteResults.h"
#include "data/Database.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace calcstore {

// What the calculation of a data set gives back besides the rows it stored.
struct DataSetCalculation {
    // Every step succeeded and the results are stored. Otherwise the data set's results are as they were
    // before, and the reason has been shown through the services' dialogs (nothing is shown when the run
    // stopped the calculation) or is `alongFailed`.
    bool calculated = false;
    // A stress discontinuity replaced the central fan of the single problem's net.
    bool DK = false;
    // The failure of the writes that go with the results (WriteAlong): nothing was stored, and nothing shown.
    std::optional<vb::Error> alongFailed;

    explicit operator bool() const { return calculated; }
};

// The current data set of `db`: the first E1 row with AKT True (0 when there is none).
std::int32_t currentDataSet(data::Database& db);

// Calculates the current data set of the project database `db` (the first E1 row with AKT True): reads its
// inputs in one read transaction (CalcInputsReader), calculates the single problem (the net and its
// evaluation, A2 to A9) or the parameter study (A10) in memory (calc::calculate) without holding the file,
// and stores the results (writeResults) in one short transaction that begins with `along` (the window resets
// the data set's A1 row with them). No transaction is open while the calculation runs: a run killed meanwhile
// leaves no journal. Messages and questions reach the user, and the progress bar its values, through
// `services`.
DataSetCalculation calculateDataSet(const std::shared_ptr<data::Database>& db,
                                    const calc::CalcServices& services, const WriteAlong& along = {});

} // namespace calcstore
