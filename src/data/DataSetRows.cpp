#include "data/DataSetRows.h"

#include "data/Database.h"
#include "data/Transaction.h"

namespace data {

namespace {

vb::Expected<std::vector<DataSetRow>> readRows(Database& db, const std::string& sql) {
    auto rows = db.query(sql);
    if (!rows) {
        return rows.error();
    }
    std::vector<DataSetRow> result;
    result.reserve(rows.value().size());
    for (const auto& row : rows.value()) {
        DataSetRow r;
        r.ID = row[0].asInteger();
        r.KEN = row[1].asText();
        if (!row[2].isNull()) {
            r.KOM = row[2].type() == Value::Type::Text ? row[2].asText() : std::string();
        }
        r.AKT = row[3].asInteger() != 0;
        result.push_back(std::move(r));
    }
    return result;
}

constexpr const char* kSelectable = "[ID]>0 AND [KEN] IS NOT NULL AND [KEN]<>''";

} // namespace

vb::Expected<std::vector<DataSetRow>> DataSetRows::selectable(Database& db) {
    return readRows(db, std::string("SELECT [ID],[KEN],[KOM],[AKT] FROM [E1] WHERE ") + kSelectable +
                            " ORDER BY [KEN] COLLATE NAMEN,[ID]");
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
    return readRows(
        db, "SELECT [ID],[KEN],[KOM],[AKT] FROM [E1] WHERE [KEN]<>'M' ORDER BY [KEN] COLLATE NAMEN,[ID]");
}

} // namespace data
