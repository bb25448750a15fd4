#pragma once

#include "drawing/DrawingStore.h"
#include "vb/VbError.h"

#include <map>
#include <memory>
#include <string>

namespace data {
class clsDATEN;
struct DataContext;
} // namespace data

namespace drawing {

// The drawing-object tables of the run's project database, reached through the table access class: one
// clsDATEN per table, made at its first use and kept. Each call selects data set `id` (ESPIDW) on that
// object; number keys become its key columns with values, text keys its text criteria ESPK1..ESPK3 (at most
// four number keys, three of them for `index`, and three text keys).
//
// Numbers are read with the member of the column's declared type (DTVI, DTVL, DTVB as 0/-1, DTVD, else
// DTVS) and written with DVTS; texts with DTVT; `index` is INDEX. The access class's own semantics hold: a
// missing row or a Null reads as 0 or "", a write to a missing row adds it with the data set, the keys and
// the criteria, and a failure shows its message and reports false. A stored value that does not convert to
// the column's type, which the access class passes on, is shown as an error box titled "Datenfehler" and
// reported as false too; the value is left unchanged.
class ClsDatenDrawingStore : public DrawingStore {
public:
    explicit ClsDatenDrawingStore(data::DataContext& run);
    ~ClsDatenDrawingStore() override;
    ClsDatenDrawingStore(const ClsDatenDrawingStore&) = delete;
    ClsDatenDrawingStore& operator=(const ClsDatenDrawingStore&) = delete;

    // Asked afresh at every call: a new access object takes the first E1 row whose AKT is true.
    std::int32_t currentDataSet() override;
    bool readNumber(std::string_view table, std::int32_t id, const Keys& keys, std::string_view column,
                    double& value) override;
    bool readText(std::string_view table, std::int32_t id, const Keys& keys, std::string_view column,
                  std::string& value) override;
    bool writeNumber(std::string_view table, std::int32_t id, const Keys& keys, std::string_view column,
                     double value) override;
    void index(std::string_view table, std::int32_t id, const Keys& keys, std::string_view countedColumn,
               int& mini, int& maxi, int& count) override;

private:
    // The table's access object with data set `id` and the text keys as its criteria.
    data::clsDATEN& select(std::string_view table, std::int32_t id, const Keys& keys);
    // Shows a failure the access class passed on, as its error box; false.
    bool failed(const vb::Error& error);

    data::DataContext& m_run;
    std::map<std::string, std::unique_ptr<data::clsDATEN>, std::less<>> m_tables;
};

} // namespace drawing
