#pragma once

#include "vb/Expected.h"
#include "vb/Status.h"

#include <cstdint>
#include <vector>

namespace platform {
class Dialogs;
}

namespace data {

class Database;

// Copies whole data sets from one project database into another (export and import between projects).
//
// Each data set is looked up by its name in the target first: a name already there is refused with the
// question "Datensatz <name> ist bereits vorhanden!" (OK skips it, Cancel ends the copy). Otherwise it gets
// the target's highest ID + 1 (1 in an empty target) and every row the source holds under its ID in the
// tables of TABELLEN, in that order, columns matched by name. One data set is copied in one transaction on
// the target, which first removes whatever rows the target still holds under the new ID: a data set is
// either copied whole or not at all. A failure is shown in the copy's error box (no icon, title
// "Export/Import"); the data set is rolled back, OK goes on with the next one, Cancel ends the copy. Data
// sets copied before stay copied.
class DataSetCopy {
public:
    DataSetCopy(Database& source, Database& target, platform::Dialogs& dialogs);

    // DATENSAETZEKOPIEREN: copies the data sets with the source IDs `ids`, in this order. Returns the IDs
    // the copied data sets received in the target.
    std::vector<std::int64_t> DATENSAETZEKOPIEREN(const std::vector<std::int64_t>& ids);

    // The ID a new data set receives in `db`: the highest ID + 1, 1 when E1 is empty.
    static vb::Expected<std::int64_t> nextId(Database& db);
    // Copies the source data set `sourceId` into the target under `newId` in one transaction (see above).
    static vb::Status copyDataSet(Database& source, std::int64_t sourceId, Database& target,
                                  std::int64_t newId);

private:
    enum class Step { Copied, Skipped, Stop };
    Step copyOne(std::int64_t sourceId, std::int64_t& newId);
    // The copy's error box; true when the user chose OK.
    bool errorBox(const vb::Error& error) const;

    Database& m_source;
    Database& m_target;
    platform::Dialogs& m_dialogs;
};

} // namespace data
