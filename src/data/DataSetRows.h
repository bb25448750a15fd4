#pragma once

#include "data/Value.h"
#include "vb/Expected.h"
#include "vb/Status.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace data {

class Database;

// One row of E1 as the data-set lists show it.
struct DataSetRow {
    std::int64_t ID = 0;
    std::string KEN;
    std::optional<std::string> KOM; // nothing for Null
    bool AKT = false;
};

// Which E1 rows a list in the order of names holds.
enum class DataSetChoice {
    All,
    Current,  // AKT True
    Openable, // AKT True and ID > 0: what File, Open and the input window take
};

// Where an input is stored: the data set of its name, or a new one under the highest ID + 1.
struct StoreTarget {
    std::int32_t ID = 0;
    bool existing = false;
};

// The data sets of a project database as rows of E1, and the rules that act on whole data sets: the lists
// of data sets, storing an input, making one data set the only current one and deleting one. The lists
// sort KEN by the order of names (NameCollation).
class DataSetRows {
public:
    // Positions of the columns in a row of storedByName.
    static constexpr std::size_t kID = 0;
    static constexpr std::size_t kKEN = 1;
    static constexpr std::size_t kKOM = 2;
    static constexpr std::size_t kAKT = 3;

    // The selection dialog's rows: ID > 0 and a name that is neither empty nor Null. Names that tie keep
    // the order of their IDs, so the list reads the same every time.
    static vb::Expected<std::vector<DataSetRow>> selectable(Database& db);
    // Writes AKT of the selectable rows with the IDs `listed`: True for `chosen`, False for the others, in
    // one transaction. Rows that are not selectable keep their AKT even when their ID is listed.
    static vb::Status writeCurrent(Database& db, const std::vector<std::int64_t>& listed,
                                   std::optional<std::int64_t> chosen);
    // The export/import lists' rows: every row with a name other than "M" (as the schema compares text),
    // whatever its ID; names that tie keep the order of their IDs.
    static vb::Expected<std::vector<DataSetRow>> transferable(Database& db);

    // The rows of `choice` in the order of their names; names that tie keep their stored order.
    static vb::Expected<std::vector<DataSetRow>> byName(Database& db, DataSetChoice choice);
    // The same rows with ID, KEN, KOM and AKT as stored, for readers that convert them themselves.
    static vb::Expected<std::vector<std::vector<Value>>> storedByName(Database& db, DataSetChoice choice);
    // The current rows in stored order: the order in which Delete asks about them.
    static vb::Expected<std::vector<DataSetRow>> currentInStoredOrder(Database& db);
    // The ID of the first current row in stored order, as stored; nothing when no row is current.
    static vb::Expected<std::optional<Value>> firstCurrentId(Database& db);

    // Where an input named `name` goes: the lowest ID of the rows with that name (as the schema compares
    // text), else the highest ID + 1, even where lower numbers are free, and 1 for an empty E1.
    static vb::Expected<StoreTarget> storeTarget(Database& db, const std::string& name);
    // Stores an input as the data set `target` in one transaction: first the old E1 row of an existing data
    // set goes (its other rows stay for `writeInput` to overwrite column by column), or for a new one
    // whatever rows a deleted data set left under its ID; then `writeInput` writes the input's rows
    // (marking the data set current); then every other data set stops being current and the stored
    // results get BONEU True, so only a new calculation is offered. True when stored; false when
    // `writeInput` returned false, an error when a statement failed: either way nothing is changed.
    static vb::Expected<bool> store(Database& db, const StoreTarget& target,
                                    const std::function<bool()>& writeInput);
    // Makes the data set `id` the only current one: AKT True for its rows, False for every other row.
    // False, with nothing changed, when E1 has no row with that ID.
    static vb::Expected<bool> makeOnlyCurrent(Database& db, std::int32_t id);
    // Deletes the data set `id` with its rows in every table (TABELLEN, in that order), in one
    // transaction. A row with ID <= 0 is no stored data set (no list offers it): only its current E1 rows
    // go.
    static vb::Status remove(Database& db, std::int64_t id);
};

} // namespace data
