#pragma once

#include "vb/Expected.h"
#include "vb/Status.h"

#include <cstdint>
#include <vector>

namespace data {
class Database;
}

namespace run {

// The results flag of a data set: `BONEU` of its `A1` row, True while its results are missing or must be
// calculated again (the pages then write the default settings of their pictures), False once a calculation
// has succeeded and its pages have been shown. The Evaluate commands are its only writers.
class ResultsFlag {
public:
    // The IDs of the current data sets (E1 rows with AKT True), in the order of their names.
    static vb::Expected<std::vector<std::int32_t>> currentDataSets(data::Database& db);
    // The first of them; "no current record" when there is none.
    static vb::Expected<std::int32_t> currentDataSet(data::Database& db);
    // BONEU of the data set's row; a data set without a row gets one with BONEU True here.
    static vb::Expected<bool> BONEU(data::Database& db, std::int32_t id);
    // The row deleted and added again with ID, BONEU True and the switches the user chose for the data set
    // (BOA1 to BOA12); the other page settings it held are gone. A data set whose elements were never
    // switched gets every element on and the unit weight's factor.
    static vb::Status reset(data::Database& db, std::int32_t id);
    // BONEU False: the results of a calculation are shown.
    static vb::Status clear(data::Database& db, std::int32_t id);
    // Stored results whose row holds no element switch (calculated by a build that kept none) are shown as
    // after a first calculation: every element on and, where it is not set, the unit weight's factor. A row
    // with any element switch set, or no row, is left as it is.
    static vb::Status completeSwitches(data::Database& db, std::int32_t id);
};

} // namespace run
