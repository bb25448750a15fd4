#pragma once

#include "calc/CalcServices.h"
#include "calc/ResultSet.h"
#include "data/Database.h"

#include <cstdint>

namespace calcstore {

// Stores `results` as data set `id`'s rows of A2 to A10, in one transaction: the data set's earlier rows are
// deleted, then each table gets its rows in the order the results hold them, many rows a statement. A
// project database of an earlier version gets the columns added since (A5's and A10's DELB, ANIB and
// HBGANZ, A5's KGA0 and EANDERE, A10's GRUND) where the results have a value for them, before the rows. A
// write that fails shows the "Datenfehler" message through the services' dialogs and leaves every row as it
// was before; false then.
bool writeResults(data::Database& db, std::int32_t id, const calc::ResultSet& results,
                  const calc::CalcServices& services);

} // namespace calcstore
