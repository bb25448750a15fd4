#include "run/ResultsFlag.h"

#include "data/DataSetRows.h"
#include "data/Database.h"
#include "data/Transaction.h"
#include "data/Value.h"

#include <algorithm>
#include <string>

namespace run {

namespace {

using data::Value;

// The runtime's error for a read on an empty selection.
constexpr int kNoCurrentRecord = 3021;

vb::Status addRow(data::Database& db, std::int32_t id) {
    return db.execute("INSERT INTO [A1] ([ID],[BONEU]) VALUES (?,?)", {Value(id), Value::boolean(true)});
}

// The switches of the slip-line field's elements (BOA1 to BOA11) and page 9's factor (BOA12).
constexpr int kSwitches = 12;
constexpr int kElementSwitches = 11;
const char* const kSwitchColumns = "[BOA1],[BOA2],[BOA3],[BOA4],[BOA5],[BOA6],[BOA7],[BOA8],[BOA9],[BOA10],"
                                   "[BOA11],[BOA12]";

// The switches the data set's row holds; every element on and the unit weight's factor where the user has
// chosen none yet (no row, or no element switch set: the data set's first calculation).
vb::Expected<std::vector<Value>> chosenSwitches(data::Database& db, std::int32_t id) {
    auto rows =
        db.query(std::string("SELECT ") + kSwitchColumns + " FROM [A1] WHERE [ID]=? LIMIT 1", {Value(id)});
    if (!rows) {
        return rows.error();
    }
    std::vector<Value> switches(kSwitches);
    if (!rows.value().empty()) {
        switches = rows.value().front();
    }
    const bool chosen = std::any_of(switches.begin(), switches.begin() + kElementSwitches,
                                    [](const Value& v) { return !v.isNull(); });
    for (int n = 0; n < kSwitches; ++n) {
        Value& v = switches[static_cast<std::size_t>(n)];
        if (n < kElementSwitches && !chosen) {
            v = Value(1);
        } else if (n == kElementSwitches && v.isNull()) {
            v = Value(0);
        }
    }
    return switches;
}

} // namespace

vb::Expected<std::vector<std::int32_t>> ResultsFlag::currentDataSets(data::Database& db) {
    auto rows = data::DataSetRows::byName(db, data::DataSetChoice::Current);
    if (!rows) {
        return rows.error();
    }
    std::vector<std::int32_t> ids;
    for (const auto& row : rows.value()) {
        ids.push_back(static_cast<std::int32_t>(row.ID));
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
    auto switches = chosenSwitches(db, id);
    if (!switches) {
        return switches.error();
    }
    if (auto deleted = db.execute("DELETE FROM [A1] WHERE [ID]=?", {Value(id)}); !deleted) {
        return deleted;
    }
    std::vector<Value> values{Value(id), Value::boolean(true)};
    values.insert(values.end(), switches.value().begin(), switches.value().end());
    if (auto added = db.execute(std::string("INSERT INTO [A1] ([ID],[BONEU],") + kSwitchColumns +
                                    ") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                                values);
        !added) {
        return added;
    }
    return transaction.commit();
}

vb::Status ResultsFlag::completeSwitches(data::Database& db, std::int32_t id) {
    std::string set = "[BOA12]=COALESCE([BOA12],0)";
    std::string unset;
    for (int n = 1; n <= kElementSwitches; ++n) {
        const std::string column = "[BOA" + std::to_string(n) + "]";
        set += "," + column + "=1";
        unset += " AND " + column + " IS NULL";
    }
    return db.execute("UPDATE [A1] SET " + set + " WHERE [ID]=?" + unset, {Value(id)});
}

vb::Status ResultsFlag::clear(data::Database& db, std::int32_t id) {
    return db.execute("UPDATE [A1] SET [BONEU]=? WHERE [ID]=?", {Value::boolean(false), Value(id)});
}

} // namespace run
