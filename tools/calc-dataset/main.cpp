// calc-dataset <project database file> <data-set ID>
//
// Makes the data set the only current one, calculates it with every question answered OK and writes every
// message the calculation would show to standard error. Exit code 0 when the calculation succeeded and every
// result row of the data set holds finite numbers only, 1 otherwise (also for a database or data set that
// cannot be used), 2 for wrong arguments.

#include "calc/CalcServices.h"
#include "calc/DatabaseCalcStore.h"
#include "calc/clsBERECHNEN.h"
#include "data/DataSetRows.h"
#include "data/Database.h"
#include "platform/ProgressSink.h"
#include "platform/StderrDialogs.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>

namespace {

// The first result table whose rows of data set `id` hold a value that is infinite (SQLite stores no NaN),
// or a message when the tables cannot be read; empty when every value is finite.
std::string nonFiniteResult(data::Database& database, std::int32_t id) {
    for (const char* table : {"A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"}) {
        const auto columns =
            database.query(std::string("SELECT name FROM pragma_table_info('") + table + "')");
        if (!columns) {
            return columns.error().description;
        }
        std::string where;
        for (const auto& column : *columns) {
            where +=
                (where.empty() ? "" : " OR ") + std::string("abs([") + column.front().asText() + "]) = 9e999";
        }
        const auto found = database.query(std::string("SELECT COUNT(*) FROM [") + table +
                                              "] WHERE [ID]=? AND (" + (where.empty() ? "0" : where) + ")",
                                          {id});
        if (!found) {
            return found.error().description;
        }
        if ((*found).front().front().asInteger() > 0) {
            return std::string("table ") + table + " holds a value that is not finite";
        }
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: calc-dataset <project database file> <data-set ID>\n";
        return 2;
    }
    const std::string idText = argv[2];
    std::int32_t id = 0;
    const auto parsed = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    if (parsed.ec != std::errc() || parsed.ptr != idText.data() + idText.size() || id <= 0) {
        std::cerr << "calc-dataset: invalid data-set ID " << idText << '\n';
        return 2;
    }
    auto db = data::Database::open(argv[1]);
    if (!db) {
        std::cerr << "calc-dataset: " << db.error().description << '\n';
        return 1;
    }
    auto database = *db;
    const auto made = data::DataSetRows::makeOnlyCurrent(*database, id);
    if (!made) {
        std::cerr << "calc-dataset: " << made.error().description << '\n';
        return 1;
    }
    if (!made.value()) {
        std::cerr << "calc-dataset: no data set " << id << '\n';
        return 1;
    }

    platform::StderrDialogs dialogs;
    platform::NullProgressSink progress;
    calc::CalcServices services{dialogs, progress, "."};
    calc::DatabaseCalcStore store(database, services);
    calc::clsBERECHNEN calculation(services, store);
    if (!calculation.BERECHNUNG()) {
        return 1;
    }
    if (const std::string fault = nonFiniteResult(*database, id); !fault.empty()) {
        std::cerr << "calc-dataset: " << fault << '\n';
        return 1;
    }
    return 0;
}
