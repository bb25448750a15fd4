#pragma once

#include "layout/CellValue.h"

#include <cstddef>
#include <vector>

namespace layout {

// One block of a drawn table: the two-dimensional array X(column, row) a page hands to
// clsTABELLE::TABELLE, both indices from 0. New cells are Empty.
class TableBlock {
public:
    TableBlock() = default;
    TableBlock(std::size_t columns, std::size_t rows)
        : m_columns(columns), m_rows(rows), m_cells(columns * rows) {}

    std::size_t columns() const { return m_columns; }
    std::size_t rows() const { return m_rows; }

    CellValue& operator()(std::size_t column, std::size_t row) { return m_cells[row * m_columns + column]; }
    const CellValue& operator()(std::size_t column, std::size_t row) const {
        return m_cells[row * m_columns + column];
    }

private:
    std::size_t m_columns = 0;
    std::size_t m_rows = 0;
    std::vector<CellValue> m_cells;
};

} // namespace layout
