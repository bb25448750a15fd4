#include "data/DataSetRows.h"

#include "data/DataSetTables.h"
#include "data/Database.h"
#include "data/NameCollation.h"
#include "data/Transaction.h"

namespace data {

namespace {

constexpr const char* kSelectRows = "SELECT [ID],[KEN],[KOM],[AKT] FROM [E1]";

DataSetRow rowOf(const std::vector<Value>& row) {
    DataSetRow r;
    r.ID = row[DataSetRows::kID].asInteger();
    r.KEN = row[DataSetRows::kKEN].asText();
    const Value& KOM = row[DataSetRows::kKOM];
    if (!KOM.isNull()) {
        r.KOM = KOM.type() == Value::Type::Text ? KOM.asText() : std::string();
    }
    r.AKT = row[DataSetRows::kAKT].asInteger() != 0;
    return r;
}

vb::Expected<std::vector<DataSetRow>> readRows(Database& db, const std::string& sql) {
    auto rows = db.query(sql);
    if (!rows) {
        return rows.error();
    }
    std::vector<DataSetRow> result;
    result.reserve(rows.value().size());
    for (const auto& row : rows.value()) {
        result.push_back(rowOf(row));
    }
    return result;
}

constexpr const char* kSelectable = "[ID]>0 AND [KEN] IS NOT NULL AND [KEN]<>''";
constexpr const char* kCurrent = "[AKT]<>0";

std::string byNameQuery(DataSetChoice choice) {
    std::string sql = kSelectRows;
    switch (choice) {
    case DataSetChoice::All:
        break;
    case DataSetChoice::Current:
        sql += std::string(" WHERE ") + kCurrent;
        break;
    case DataSetChoice::Openable:
        sql += std::string(" WHERE ") + kCurrent + " AND [ID]>0";
        break;
    }
    return sql + " ORDER BY " + NameCollation::orderedByName("KEN") + ",rowid";
}

// Every row of the data set `id` in every table, without a transaction of its own.
vb::Status deleteEveryRow(Database& db, std::int64_t id) {
    for (const char* table : TABELLEN) {
        if (auto deleted = db.execute("DELETE FROM [" + std::string(table) + "] WHERE [ID]=?", {Value(id)});
            !deleted) {
            return deleted;
        }
    }
    return {};
}

} // namespace

vb::Expected<std::vector<DataSetRow>> DataSetRows::selectable(Database& db) {
    return readRows(db, std::string(kSelectRows) + " WHERE " + kSelectable + " ORDER BY " +
                            NameCollation::orderedByName("KEN") + ",[ID]");
}

vb::Status DataSetRows::writeCurrent(Database& db, const std::vector<std::int64_t>& listed,
                                     std::optional<std::int64_t> chosen) {
    Transaction transaction(db);
    if (!transaction.status()) {
        return transaction.status();
    }
    const std::string sql = std::string("UPDATE [E1] SET [AKT]=? WHERE [ID]=? AND ") + kSelectable;
    for (const std::int64_t id : listed) {
        if (auto st = db.execute(sql, {Value::boolean(chosen && *chosen == id), Value(id)}); !st) {
            return st;
        }
    }
    return transaction.commit();
}

vb::Expected<std::vector<DataSetRow>> DataSetRows::transferable(Database& db) {
    return readRows(db, std::string(kSelectRows) + " WHERE [KEN]<>'M' ORDER BY " +
                            NameCollation::orderedByName("KEN") + ",[ID]");
}

vb::Expected<std::vector<DataSetRow>> DataSetRows::byName(Database& db, DataSetChoice choice) {
    return readRows(db, byNameQuery(choice));
}

vb::Expected<std::vector<std::vector<Value>>> DataSetRows::storedByName(Database& db, DataSetChoice choice) {
    return db.query(byNameQuery(choice));
}

vb::Expected<std::vector<DataSetRow>> DataSetRows::currentInStoredOrder(Database& db) {
    return readRows(db, std::string(kSelectRows) + " WHERE " + kCurrent + " ORDER BY rowid");
}

vb::Expected<std::optional<Value>> DataSetRows::firstCurrentId(Database& db) {
    auto rows = db.query(std::string("SELECT [ID] FROM [E1] WHERE ") + kCurrent + " ORDER BY rowid LIMIT 1");
    if (!rows) {
        return rows.error();
    }
    if (rows.value().empty()) {
        return std::optional<Value>();
    }
    return std::optional<Value>(rows.value().front()[0]);
}

vb::Expected<StoreTarget> DataSetRows::storeTarget(Database& db, const std::string& name) {
    auto named = db.query("SELECT [ID] FROM [E1] WHERE [KEN]=? ORDER BY [ID]", {Value(name)});
    if (!named) {
        return named.error();
    }
    if (!named.value().empty()) {
        return StoreTarget{static_cast<std::int32_t>(named.value().front()[0].asInteger()), true};
    }
    auto highest = db.query("SELECT MAX([ID]) FROM [E1]");
    if (!highest) {
        return highest.error();
    }
    if (highest.value().empty() || highest.value().front()[0].isNull()) {
        return StoreTarget{1, false};
    }
    return StoreTarget{static_cast<std::int32_t>(highest.value().front()[0].asInteger() + 1), false};
}

vb::Expected<bool> DataSetRows::store(Database& db, const StoreTarget& target,
                                      const std::function<bool()>& writeInput) {
    Transaction transaction(db);
    if (!transaction.status()) {
        return transaction.status().error();
    }
    const Value id(target.ID);
    // A data set deleted last leaves nothing under its ID for the new one to inherit.
    const vb::Status cleared =
        target.existing ? db.execute("DELETE FROM [E1] WHERE [ID]=?", {id}) : deleteEveryRow(db, target.ID);
    if (!cleared) {
        return cleared.error();
    }
    if (!writeInput()) {
        return false;
    }
    for (const char* sql :
         {"UPDATE [E1] SET [AKT]=0 WHERE [ID]<>? AND [AKT]<>0", "UPDATE [A1] SET [BONEU]=-1 WHERE [ID]=?"}) {
        if (auto updated = db.execute(sql, {id}); !updated) {
            return updated.error();
        }
    }
    if (auto committed = transaction.commit(); !committed) {
        return committed.error();
    }
    return true;
}

vb::Expected<bool> DataSetRows::makeOnlyCurrent(Database& db, std::int32_t id) {
    auto found = db.query("SELECT COUNT(*) FROM [E1] WHERE [ID]=?", {Value(id)});
    if (!found) {
        return found.error();
    }
    if (found.value().front()[0].asInteger() == 0) {
        return false;
    }
    if (auto made = db.execute("UPDATE [E1] SET [AKT] = CASE WHEN [ID]=? THEN -1 ELSE 0 END", {Value(id)});
        !made) {
        return made.error();
    }
    return true;
}

vb::Status DataSetRows::remove(Database& db, std::int64_t id) {
    if (id <= 0) {
        return db.execute("DELETE FROM [E1] WHERE [ID]=? AND [AKT]<>0", {Value(id)});
    }
    Transaction transaction(db);
    if (!transaction.status()) {
        return transaction.status();
    }
    if (auto deleted = deleteEveryRow(db, id); !deleted) {
        return deleted;
    }
    return transaction.commit();
}

} // namespace data
