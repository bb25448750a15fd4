#include "shell/ResultsFlag.h"

#include "data/Database.h"
#include "data/Transaction.h"
#include "data/Value.h"

namespace shell {

namespace {

using data::Value;

// The runtime's error for a read on an empty selection.
constexpr int kNoCurrentRecord = 3021;

vb::Status addRow(data::Database& db, std::int32_t id) {
    return db.execute("INSERT INTO [A1] ([ID],[BONEU]) VALUES (?,?)", {Value(id), Value::boolean(true)});
}

} // namespace

vb::Expected<std::vector<std::int32_t>> ResultsFlag::currentDataSets(data::Database& db) {
    auto rows = db.query("SELECT [ID],[KEN] FROM [E1] WHERE [AKT]<>0 ORDER BY [KEN] COLLATE NAMEN");
    if (!rows) {
        return rows.error();
    }
    std::vector<std::int32_t> ids;
    for (const auto& row : rows.value()) {
        ids.push_back(static_cast<std::int32_t>(row[0].asInteger()));
    }
    return ids;
}

vb::Expected<std::int32_t> ResultsFlag::currentDataSet(data::Database& db) {
    auto ids = currentDataSets(db);
    if (!ids) {
        return ids.error();
    }
    if (ids.value().empty()) {
        return vb::Error{kNoCurrentRecord, "Kein aktueller Datensatz."};
    }
    return ids.value().front();
}

vb::Expected<bool> ResultsFlag::BONEU(data::Database& db, std::int32_t id) {
    auto rows = db.query("SELECT [ID],[BONEU] FROM [A1] WHERE [ID]=? LIMIT 1", {Value(id)});
    if (!rows) {
        return rows.error();
    }
    if (rows.value().empty()) {
        if (auto added = addRow(db, id); !added) {
            return added.error();
        }
        return true;
    }
    // A Null flag counts as False, as comparing it with True did.
    return rows.value().front()[1].asInteger() != 0;
}

vb::Status ResultsFlag::reset(data::Database& db, std::int32_t id) {
    // One transaction: a failed add leaves the old row rather than none.
    data::Transaction transaction(db);
    if (!transaction.status()) {
        return transaction.status();
    }
    if (auto deleted = db.execute("DELETE FROM [A1] WHERE [ID]=?", {Value(id)}); !deleted) {
        return deleted;
    }
    if (auto added = addRow(db, id); !added) {
        return added;
    }
    return transaction.commit();
}

vb::Status ResultsFlag::clear(data::Database& db, std::int32_t id) {
    return db.execute("UPDATE [A1] SET [BONEU]=? WHERE [ID]=?", {Value::boolean(false), Value(id)});
}

} // namespace shell
