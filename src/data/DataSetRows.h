#pragma once

#include "vb/Expected.h"
#include "vb/Status.h"

#include <cstdint>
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

// The E1 rows the data-set lists of the selection and export/import dialogs show, and the write-back of the
// selection. Both lists are ordered by KEN in the order of names (NameCollation); names that tie keep the
// order of their IDs, so a list reads the same every time.
class DataSetRows {
public:
    // The selection dialog's rows: ID > 0 and a name that is neither empty nor Null.
    static vb::Expected<std::vector<DataSetRow>> selectable(Database& db);
    // Writes AKT of the selectable rows with the IDs `listed`: True for `chosen`, False for the others, in
    // one transaction. Rows that are not selectable keep their AKT even when their ID is listed.
    static vb::Status writeCurrent(Database& db, const std::vector<std::int64_t>& listed,
                                   std::optional<std::int64_t> chosen);
    // The export/import lists' rows: every row with a name other than "M" (as the schema compares text),
    // whatever its ID.
    static vb::Expected<std::vector<DataSetRow>> transferable(Database& db);
};

} // namespace data
