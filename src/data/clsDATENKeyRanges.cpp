#include "data/clsDATEN.h"

#include "data/DataSetRows.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/JetConvert.h"
#include "data/JetType.h"
#include "data/Transaction.h"
#include "data/clsDATENSelection.h"
#include "platform/ErrorBox.h"
#include "vb/VbMath.h"

namespace data {

using namespace detail;

struct clsDATEN::IndexRows {
    std::int64_t count = 0;
    Variant first;
    Variant last;
};

vb::Expected<clsDATEN::IndexRows> clsDATEN::indexRows(const Keys& keys) const {
    Database* db = connection();
    if (!db) {
        return notOpen();
    }
    if (!isPlainName(m_ETABELLE)) {
        return badName(m_ETABELLE);
    }
    // The key names run unbroken from the first; the last of them is the index column.
    int run = 0;
    while (run < keys.size() && run < 4 && !keys[run].name.empty()) {
        ++run;
    }
    for (int i = run; i < keys.size(); ++i) {
        if (!keys[i].name.empty()) {
            run = 0; // a gap in the names leaves the query without a column
        }
    }
    if (run == 0) {
        return databaseError("Die Abfrage enthält keine Spalte.");
    }
    const std::string column = keys[run - 1].name;
    std::vector<std::string> conditions;
    std::vector<Value> params;
    for (int i = 0; i < run; ++i) {
        if (!isPlainName(keys[i].name)) {
            return badName(keys[i].name);
        }
        if (i == run - 1) {
            break; // the index column's own value is not used
        }
        if (!keys[i].value) {
            return vb::runtimeError(vb::kTypeMismatch);
        }
        auto stored =
            JetConvert::toStored(*keys[i].value, jetColumnType(m_ETABELLE, keys[i].name), m_run.DEZIMALPUNKT);
        if (!stored) {
            return stored.error();
        }
        conditions.push_back(bracket(keys[i].name) + " = ?");
        params.push_back(*stored);
    }
    // The second and third criteria count only together with the first.
    if (!m_ESPK[0].empty()) {
        for (int i = 0; i < 3; ++i) {
            if (m_ESPK[i].empty()) {
                continue;
            }
            if (!isPlainName(m_ESPK[i])) {
                return badName(m_ESPK[i]);
            }
            conditions.push_back(bracket(m_ESPK[i]) + " = ?");
            params.emplace_back(m_ESPKW[i]);
        }
    }
    if (!m_ESPID.empty()) {
        if (!isPlainName(m_ESPID)) {
            return badName(m_ESPID);
        }
        conditions.push_back(bracket(m_ESPID) + " = ?");
        params.emplace_back(m_ESPIDW);
    }
    std::string from = " FROM " + bracket(m_ETABELLE);
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        from += (i == 0 ? " WHERE " : " AND ") + conditions[i];
    }
    // The count, the first and the last value of the rows in the order of the column and then as stored, in
    // one statement: the last row of that order is the first of the reverse order (Nulls first, then lowest
    // to highest), which spares sorting and reading every row.
    const std::string c = bracket(column);
    const std::string sql = "SELECT (SELECT COUNT(*)" + from + "), (SELECT " + c + from + " ORDER BY " + c +
                            ",rowid LIMIT 1), (SELECT " + c + from + " ORDER BY " + c +
                            " DESC,rowid DESC LIMIT 1)";
    std::vector<Value> all;
    for (int i = 0; i < 3; ++i) {
        all.insert(all.end(), params.begin(), params.end());
    }
    auto rows = db->query(sql, all);
    if (!rows) {
        return rows.error();
    }
    IndexRows result;
    const auto& row = (*rows).at(0);
    result.count = row[0].asInteger();
    if (result.count > 0) {
        const auto type = jetColumnType(m_ETABELLE, column);
        result.first = JetConvert::fromStored(row[1], type);
        result.last = JetConvert::fromStored(row[2], type);
    }
    return result;
}

// The outputs are written in order; OK on a failed conversion goes on with the next output, Cancel leaves the
// rest as they were.
template <class T, class N, class Convert, class Count>
void clsDATEN::indexRange(T& MINI, T& MAXI, N& AN, const Keys& keys, const std::string& title, const T& zero,
                          Convert convert, Count count) {
    auto rows = indexRows(keys);
    if (!rows) {
        platform::errorBox(*m_run.dialogs, rows.error(), title);
        return;
    }
    if ((*rows).count == 0) {
        AN = 0;
        MINI = zero;
        MAXI = zero;
        return;
    }
    const auto& dec = m_run.DEZIMALPUNKT;
    auto mini = convert((*rows).first, dec);
    if (mini) {
        MINI = *mini;
    } else if (!platform::errorBox(*m_run.dialogs, mini.error(), title)) {
        return;
    }
    auto maxi = convert((*rows).last, dec);
    if (maxi) {
        MAXI = *maxi;
    } else if (!platform::errorBox(*m_run.dialogs, maxi.error(), title)) {
        return;
    }
    auto an = count(static_cast<double>((*rows).count));
    if (an) {
        AN = *an;
    } else {
        platform::errorBox(*m_run.dialogs, an.error(), title);
    }
}

void clsDATEN::INDEX(std::int16_t& MINI, std::int16_t& MAXI, std::int16_t& AN, const Keys& keys) {
    indexRange(MINI, MAXI, AN, keys, "Index", std::int16_t{0}, JetConvert::toInteger, vb::CInt);
}

void clsDATEN::INDEXL(std::int32_t& MINI, std::int32_t& MAXI, std::int32_t& AN, const Keys& keys) {
    indexRange(MINI, MAXI, AN, keys, DataErrors::kTitle, std::int32_t{0}, JetConvert::toLong, vb::CLng);
}

void clsDATEN::INDEXV(Variant& MINI, Variant& MAXI, std::int16_t& AN, const Keys& keys) {
    indexRange(MINI, MAXI, AN, keys, "Index", Variant(std::int16_t{0}), asVariant, vb::CInt);
}

namespace {

// One column of the data sets in E1 (all, or only the current ones), in name order; without rows the array
// keeps its contents.
template <class T, class Convert>
Outcome e1Column(Database* db, std::size_t column, JetType type, bool AKT, std::vector<T>& out,
                 Convert convert, const std::string& dec) {
    if (!db) {
        return notOpen();
    }
    auto rows = DataSetRows::storedByName(*db, AKT ? DataSetChoice::Current : DataSetChoice::All);
    if (!rows) {
        return rows.error();
    }
    if ((*rows).empty()) {
        return true;
    }
    out.assign((*rows).size(), T());
    for (std::size_t k = 0; k < (*rows).size(); ++k) {
        auto value = convert(JetConvert::fromStored((*rows)[k][column], type), dec);
        if (!value) {
            return value.error();
        }
        out[k] = *value;
    }
    return true;
}

} // namespace

Outcome clsDATEN::LID(std::vector<std::int32_t>& ID, bool AKT) {
    return e1Column(connection(), DataSetRows::kID, JetType::Long, AKT, ID, JetConvert::toLong,
                    m_run.DEZIMALPUNKT);
}

Outcome clsDATEN::LKEN(std::vector<std::string>& KEN, bool AKT) {
    return e1Column(connection(), DataSetRows::kKEN, JetType::Text, AKT, KEN, JetConvert::toText,
                    m_run.DEZIMALPUNKT);
}

bool clsDATEN::LOESCHEN(const Keys& keys) {
    auto sel = selection(m_ESPID, keys);
    if (!sel) {
        platform::errorBox(*m_run.dialogs, sel.error(), DataErrors::kTitle);
        return false;
    }
    const Selection& s = *sel;
    Database& db = *s.db;
    auto rowids = db.query("SELECT rowid" + s.from(), s.params);
    if (!rowids) {
        platform::errorBox(*m_run.dialogs, rowids.error(), DataErrors::kTitle);
        return false;
    }
    std::optional<Transaction> tx;
    if (db.transactionDepth() == 0) {
        tx.emplace(db);
    }
    bool result = true;
    const std::string sql = "DELETE FROM " + bracket(s.table) + " WHERE rowid = ?";
    for (const auto& r : *rowids) {
        if (auto st = db.execute(sql, {r[0]}); !st) {
            // OK goes on with the next row; Cancel stops, keeping the rows deleted so far.
            if (!platform::errorBox(*m_run.dialogs, st.error(), DataErrors::kTitle)) {
                result = false;
                break;
            }
        }
    }
    if (tx) {
        if (auto st = tx->commit(); !st) {
            platform::errorBox(*m_run.dialogs, st.error(), DataErrors::kTitle);
            return false;
        }
    }
    return result;
}

bool clsDATEN::IDKRIT(std::vector<std::int32_t>& IDKR, const Keys& criteria) {
    Database* db = connection();
    auto fail = [&](const vb::Error& e) {
        platform::errorBox(*m_run.dialogs, e, DataErrors::kTitle);
        return false;
    };
    if (!db) {
        return fail(notOpen());
    }
    if (!isPlainName(m_ETABELLE)) {
        return fail(badName(m_ETABELLE));
    }
    std::string columns = "[ID]";
    std::string where;
    std::string order;
    std::vector<Value> params;
    for (int i = 0; i < criteria.size(); ++i) {
        const KeyArg& c = criteria[i];
        if (c.name.empty()) {
            continue;
        }
        if (!isPlainName(c.name)) {
            return fail(badName(c.name));
        }
        columns += "," + bracket(c.name);
        order += (order.empty() ? " ORDER BY " : ",") + bracket(c.name);
        if (c.value) {
            auto stored =
                JetConvert::toStored(*c.value, jetColumnType(m_ETABELLE, c.name), m_run.DEZIMALPUNKT);
            if (!stored) {
                return fail(stored.error());
            }
            where += (where.empty() ? " WHERE " : " AND ") + bracket(c.name) + " = ?";
            params.push_back(*stored);
        }
    }
    order += order.empty() ? " ORDER BY rowid" : ",rowid";
    auto rows = db->query("SELECT " + columns + " FROM " + bracket(m_ETABELLE) + where + order, params);
    if (!rows) {
        return fail(rows.error());
    }
    if ((*rows).empty()) {
        return false;
    }
    IDKR.assign((*rows).size(), 0);
    for (std::size_t k = 0; k < (*rows).size(); ++k) {
        auto id = storedLong((*rows)[k][0], m_run.DEZIMALPUNKT);
        if (id) {
            IDKR[k] = *id;
        } else if (!platform::errorBox(*m_run.dialogs, id.error(), DataErrors::kTitle)) {
            return true;
        }
    }
    return true;
}

} // namespace data
