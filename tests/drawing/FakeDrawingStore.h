/*
 * Keeps the drawing-object tables in memory, so a drawing object can be tested without a database.
 * Reads, writes and index() all pick their rows through matches(), which compares the "ID" cell
 * and the given keys. A test fills rows with addRow() or sets current before it creates the object
 * that reads it, and afterwards looks at tables or writes. A write to an unknown row adds one that
 * later calls with the same keys find.
 */
#pragma once

#include "drawing/DrawingStore.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

// An in-memory stand-in for the drawing-object tables: rows of named values per table.
class FakeDrawingStore : public drawing::DrawingStore {
public:
    using Value = std::variant<double, std::string>;
    using Row = std::map<std::string, Value>;

    std::int32_t current = 0;
    // std::less<> lets find() take a string_view without building a std::string first.
    std::map<std::string, std::vector<Row>, std::less<>> tables;
    std::vector<std::string> writes; // "G0.XMIN=20" in order
    // Affects readNumber() alone, which then returns false and leaves the value untouched;
    // readText() and index() go on working.
    bool failReads = false;

    // The reference lasts only until another row is added to the same table, since the vector may
    // move its rows. A row without an "ID" cell is never matched, and one whose ID is text makes
    // std::get throw.
    Row& addRow(const std::string& table, Row row) { return tables[table].emplace_back(std::move(row)); }

    std::int32_t currentDataSet() override { return current; }

    bool readNumber(std::string_view table, std::int32_t id, const Keys& keys, std::string_view column,
                    double& value) override {
        if (failReads) {
            return false;
        }
        const Row* r = find(table, id, keys);
        // Set before the cell is looked at, so a missing row, a missing column or a text cell
        // reads as 0 and still counts as success.
        value = 0;
        if (r != nullptr) {
            auto it = r->find(std::string(column));
            if (it != r->end() && std::holds_alternative<double>(it->second)) {
                value = std::get<double>(it->second);
            }
        }
        return true;
    }
    bool readText(std::string_view table, std::int32_t id, const Keys& keys, std::string_view column,
                  std::string& value) override {
        const Row* r = find(table, id, keys);
        value.clear();
        if (r != nullptr) {
            auto it = r->find(std::string(column));
            if (it != r->end() && std::holds_alternative<std::string>(it->second)) {
                value = std::get<std::string>(it->second);
            }
        }
        return true;
    }
    bool writeNumber(std::string_view table, std::int32_t id, const Keys& keys, std::string_view column,
                     double value) override {
        Row* r = find(table, id, keys);
        if (r == nullptr) {
            // Integers are stored as double because matches() expects numeric cells in that form;
            // otherwise the next write would add the row again.
            Row row{{"ID", static_cast<double>(id)}};
            for (const auto& k : keys) {
                if (std::holds_alternative<std::int64_t>(k.value)) {
                    row[k.column] = static_cast<double>(std::get<std::int64_t>(k.value));
                } else {
                    row[k.column] = std::get<std::string>(k.value);
                }
            }
            r = &tables[std::string(table)].emplace_back(std::move(row));
        }
        (*r)[std::string(column)] = value;
        writes.push_back(std::string(table) + "." + std::string(column) + "=" + fmt(value));
        return true;
    }
    void index(std::string_view table, std::int32_t id, const Keys& keys, std::string_view countedColumn,
               int& mini, int& maxi, int& count) override {
        mini = maxi = count = 0;
        auto t = tables.find(table);
        if (t == tables.end()) {
            return;
        }
        for (auto& row : t->second) {
            if (!matches(row, id, keys)) {
                continue;
            }
            // A matching row must hold the counted column as a number: at() throws when it is
            // missing and std::get when it is text.
            const int v = static_cast<int>(std::get<double>(row.at(std::string(countedColumn))));
            // The first match sets both limits. Without the test for count, rows 5 and 7 would
            // leave the minimum at its initial 0.
            if (count == 0 || v < mini) {
                mini = v;
            }
            if (count == 0 || v > maxi) {
                maxi = v;
            }
            ++count;
        }
    }

    static std::string fmt(double v) {
        std::string s = std::to_string(v);
        // to_string gives six decimals, so 20 becomes "20.000000", then "20." and finally "20".
        // The point stops the trimming before the zero of 20.
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') {
            s.pop_back();
        }
        return s;
    }

private:
    static bool matches(const Row& row, std::int32_t id, const Keys& keys) {
        auto idIt = row.find("ID");
        if (idIt == row.end() || std::get<double>(idIt->second) != id) {
            return false;
        }
        for (const auto& k : keys) {
            auto it = row.find(k.column);
            if (it == row.end()) {
                return false;
            }
            // The kinds must agree: a key with the number 0 does not match a cell holding the text
            // "0".
            if (std::holds_alternative<std::int64_t>(k.value)) {
                if (!std::holds_alternative<double>(it->second) ||
                    std::get<double>(it->second) != static_cast<double>(std::get<std::int64_t>(k.value))) {
                    return false;
                }
            } else if (!std::holds_alternative<std::string>(it->second) ||
                       std::get<std::string>(it->second) != std::get<std::string>(k.value)) {
                return false;
            }
        }
        return true;
    }
    // Returns the first match in insertion order, as a pointer into the vector that adding a row
    // can invalidate.
    Row* find(std::string_view table, std::int32_t id, const Keys& keys) {
        auto t = tables.find(table);
        if (t == tables.end()) {
            return nullptr;
        }
        for (auto& row : t->second) {
            if (matches(row, id, keys)) {
                return &row;
            }
        }
        return nullptr;
    }
};
