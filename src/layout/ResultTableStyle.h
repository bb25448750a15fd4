#pragma once

#include "data/Variant.h"
#include "layout/CellValue.h"
#include "layout/TableColumns.h"
#include "layout/TableGeometry.h"
#include "layout/clsTABELLE.h"

#include <string>
#include <utility>
#include <vector>

namespace layout {

// The settings the tabular result pages give each of their table objects: the spaces above, below and
// around the rows, the columns (widths, lines after them, alignments, formats), no merged header cells,
// rows TableGeometry::kRowHeight high (unless a page gives another height), the thinnest black pen and the
// table's default font.
struct ResultTableStyle {
    ResultTableStyle(double ERO, double ERU, double ERZ, TableColumns tableColumns,
                     double rowHeight = TableGeometry::kRowHeight)
        : geometry{.ERO = ERO, .ERU = ERU, .ERZ = ERZ, .EZH = rowHeight}, columns(std::move(tableColumns)) {}

    TableGeometry geometry;
    TableColumns columns;

    // Sets every value on `table` in the table class's calling order.
    void applyTo(clsTABELLE& table) const;
};

// A value read with DTVV as a table cell: numbers keep their type, texts stay texts, and a missing row or an
// empty column gives a blank cell.
CellValue cellOf(const data::Variant& value);
// A decimal value of the result boxes: rounded to `decimals` (a half to the even neighbour) and written as
// its shortest text with the run's decimal sign.
std::string roundedText(double value, int decimals, char decimalSign);
// The same with all `decimals` written, trailing zeros too, so that the values of a box, right-aligned, stand
// on their decimal signs; no minus on a value that rounds to zero.
std::string fixedText(double value, int decimals, char decimalSign);

} // namespace layout
