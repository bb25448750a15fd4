#include "data/DataSetCopy.h"

#include "data/DataSetTables.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/Transaction.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace data {

namespace {

constexpr const char* kProgramTitle = "VELK";
constexpr const char* kCopyTitle = "Export/Import";
// The runtime's error for a read past the last row, as a missing source row showed itself.
constexpr int kNoCurrentRecord = 3021;

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string quoted(const std::string& name) {
    return "[" + name + "]";
}

vb::Expected<std::vector<std::string>> columnsOf(Database& db, const std::string& table) {
    auto rows = db.query("PRAGMA table_info(" + quoted(table) + ")");
    if (!rows) {
        return rows.error();
    }
    std::vector<std::string> names;
    for (const auto& row : rows.value()) {
        names.push_back(row[1].asText());
    }
    if (names.empty()) {
        return databaseError("Die Tabelle " + table + " gibt es in der Datenbank nicht.");
    }
    return names;
}

// The columns a later version added to a table (the reason of a skipped grid point, the mark of a footing's
// whole width) that the target, a project database of an earlier version, lacks: it gets them, so that a
// copied row keeps what it says and is not read back as a row of the earlier version.
vb::Status addMissingColumns(Database& source, Database& target, const std::string& table) {
    auto sourceColumns = source.query("PRAGMA table_info(" + quoted(table) + ")");
    auto targetColumns = columnsOf(target, table);
    if (!sourceColumns) {
        return sourceColumns.error();
    }
    if (!targetColumns) {
        return targetColumns.error();
    }
    for (const auto& column : sourceColumns.value()) {
        const std::string name = column[1].asText();
        const bool present = std::any_of(targetColumns.value().begin(), targetColumns.value().end(),
                                         [&](const std::string& t) { return lower(t) == lower(name); });
        if (!present) {
            const std::string add =
                "ALTER TABLE " + quoted(table) + " ADD COLUMN " + quoted(name) + " " + column[2].asText();
            if (auto st = target.execute(add); !st) {
                return st;
            }
        }
    }
    return {};
}

} // namespace

DataSetCopy::DataSetCopy(Database& source, Database& target, platform::Dialogs& dialogs)
    : m_source(source), m_target(target), m_dialogs(dialogs) {}

vb::Expected<std::int64_t> DataSetCopy::nextId(Database& db) {
    auto rows = db.query("SELECT MAX([ID]) FROM [E1]");
    if (!rows) {
        return rows.error();
    }
    const Value& highest = rows.value().front()[0];
    return highest.isNull() ? std::int64_t{1} : highest.asInteger() + 1;
}

vb::Status DataSetCopy::copyDataSet(Database& source, std::int64_t sourceId, Database& target,
                                    std::int64_t newId) {
    Transaction transaction(target);
    if (!transaction.status()) {
        return transaction.status();
    }
    // Rows a data set deleted in the target left under the new ID would otherwise join the copy.
    for (const char* table : TABELLEN) {
        if (auto st = target.execute("DELETE FROM " + quoted(table) + " WHERE [ID]=?", {Value(newId)}); !st) {
            return st;
        }
    }
    for (const char* table : TABELLEN) {
        auto statement = source.prepare("SELECT * FROM " + quoted(table) + " WHERE [ID]=?");
        if (!statement) {
            return statement.error();
        }
        auto& select = **statement;
        auto rows = select.query({Value(sourceId)});
        if (!rows) {
            return rows.error();
        }
        if (rows.value().empty()) {
            continue;
        }
        if (auto st = addMissingColumns(source, target, table); !st) {
            return st;
        }
        // Columns by name: the target's columns that the source has too, ID first.
        auto targetColumns = columnsOf(target, table);
        if (!targetColumns) {
            return targetColumns.error();
        }
        std::vector<int> sourceIndex;
        std::string names = "[ID]";
        std::string marks = "?";
        for (const auto& column : targetColumns.value()) {
            if (lower(column) == "id") {
                continue;
            }
            for (int i = 0; i < select.columnCount(); ++i) {
                if (lower(select.columnName(i)) == lower(column)) {
                    sourceIndex.push_back(i);
                    names += "," + quoted(column);
                    marks += ",?";
                    break;
                }
            }
        }
        const std::string insert = "INSERT INTO " + quoted(table) + " (" + names + ") VALUES (" + marks + ")";
        for (const auto& row : rows.value()) {
            std::vector<Value> values{Value(newId)};
            for (const int i : sourceIndex) {
                values.push_back(row[static_cast<std::size_t>(i)]);
            }
            if (auto st = target.execute(insert, values); !st) {
                return st;
            }
        }
    }
    return transaction.commit();
}

std::vector<std::int64_t> DataSetCopy::DATENSAETZEKOPIEREN(const std::vector<std::int64_t>& ids) {
    std::vector<std::int64_t> copied;
    for (const std::int64_t id : ids) {
        std::int64_t newId = 0;
        const Step step = copyOne(id, newId);
        if (step == Step::Copied) {
            copied.push_back(newId);
        } else if (step == Step::Stop) {
            break;
        }
    }
    return copied;
}

DataSetCopy::Step DataSetCopy::copyOne(std::int64_t sourceId, std::int64_t& newId) {
    auto failed = [this](const vb::Error& error) { return errorBox(error) ? Step::Skipped : Step::Stop; };
    auto source = m_source.query("SELECT [KEN] FROM [E1] WHERE [ID]=?", {Value(sourceId)});
    if (!source) {
        return failed(source.error());
    }
    if (source.value().empty()) {
        return failed(vb::Error{kNoCurrentRecord, "Kein aktueller Datensatz."});
    }
    const Value name = source.value().front()[0];
    auto present = m_target.query("SELECT [ID] FROM [E1] WHERE [KEN]=?", {name});
    if (!present) {
        return failed(present.error());
    }
    if (!present.value().empty()) {
        const auto answer = m_dialogs.messageBox("Datensatz " + name.asText() + " ist bereits vorhanden!",
                                                 platform::MsgButtons::OkCancel,
                                                 platform::MsgIcon::Exclamation, kProgramTitle);
        return answer == platform::MsgResult::Ok ? Step::Skipped : Step::Stop;
    }
    auto next = nextId(m_target);
    if (!next) {
        return failed(next.error());
    }
    if (auto st = copyDataSet(m_source, sourceId, m_target, next.value()); !st) {
        return failed(st.error());
    }
    newId = next.value();
    return Step::Copied;
}

bool DataSetCopy::errorBox(const vb::Error& error) const {
    return m_dialogs.messageBox(vb::errorBoxText(error), platform::MsgButtons::OkCancel,
                                platform::MsgIcon::None, kCopyTitle) == platform::MsgResult::Ok;
}

} // namespace data
