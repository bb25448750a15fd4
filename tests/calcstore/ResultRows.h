#pragma once

#include "data/Database.h"
#include "data/Value.h"

#include <string>
#include <utility>
#include <vector>

// The result tables A2 to A10 of one data set as rows of values, for holding two ways of calculating it
// against each other: the rows the database holds, and rows built in memory by a calculation that stored
// nothing (ResultRowsInMemory.h), laid out as the tables are.

// One table's rows: its columns in the table's order (ID left out), each with its declared SQL type, and its
// rows in stored order, a value per column.
struct TableRows {
    std::string table;
    std::vector<std::pair<std::string, std::string>> columns;
    std::vector<std::vector<data::Value>> rows;
};

// A2 to A10, in that order.
using ResultRows = std::vector<TableRows>;

inline constexpr const char* kResultTables[] = {"A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"};

// The rows data set `id` holds in A2 to A10, in stored order (rowid).
ResultRows storedRows(data::Database& db, int id);

// A row built in memory: a value per column named; a column not named is Null.
using NamedRow = std::vector<std::pair<std::string, data::Value>>;
struct NamedTable {
    std::string table;
    std::vector<NamedRow> rows;
};

// The named rows laid out as `layout`'s tables are (their columns and types), each value as the table would
// give it back: a REAL column gives a Double (Null for a value that is no number, zero for a negative zero),
// an INTEGER column an integer where the value is a whole number. Fails the test for a column the table
// lacks.
ResultRows laidOut(const std::vector<NamedTable>& tables, const ResultRows& layout);

// Fails the test at every difference (at most a few per table): the number of rows, and each value, doubles
// compared bit for bit.
void expectSameRows(const ResultRows& stored, const ResultRows& calculated);
