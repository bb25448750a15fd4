#pragma once

#include "calc/CalcServices.h"
#include "calc/ResultSet.h"
#include "data/Database.h"
#include "vb/Status.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace calcstore {

// Writes that go with a calculation's results: they run in the results' transaction, before the results,
// and their failure stores nothing.
using WriteAlong = std::function<vb::Status()>;

// What writeResults did.
struct WriteOutcome {
    // The results are stored (and `along` wrote what it writes).
    bool stored = false;
    // Why `along` failed (nothing was stored, nothing shown).
    std::optional<vb::Error> alongFailed;
};

// Stores `results` as data set `id`'s rows of A2 to A10, in one transaction that begins with `along`: the
// data set's earlier rows are deleted, then each table gets its rows in the order the results hold them,
// many rows a statement. A project database of an earlier version gets the columns added since (A5's and
// A10's DELB, ANIB, HBGANZ and KGA0, A5's EANDERE, A10's GRUND) where the results have a value for them,
// before the rows. Any failure leaves every row as it was before. A failure of `along` is given back; any
// other shows the "Datenfehler" message through the services' dialogs: a value the table refuses is named
// with its column, and a failure of the file itself (a full disk named as such) gives SQLite's reason.
WriteOutcome writeResults(data::Database& db, std::int32_t id, const calc::ResultSet& results,
                          const calc::CalcServices& services, const WriteAlong& along = {});

} // namespace calcstore
