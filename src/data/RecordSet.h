#pragma once

#include "data/Variant.h"

#include <cstdint>
#include <string>
#include <vector>

namespace data {

// The rows of one selection as read at one moment (a static record set): the selected columns, each row's
// values with the columns' declared types, and each row's rowid for updating or deleting that row.
struct RecordSet {
    std::string table;
    std::vector<std::string> columns;
    std::vector<std::int64_t> rowids;
    std::vector<std::vector<Variant>> rows;

    std::size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
    // The position of a column (case-insensitive), -1 when not selected.
    int columnIndex(const std::string& name) const;
};

} // namespace data
