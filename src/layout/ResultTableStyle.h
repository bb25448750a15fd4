#pragma once

#include "data/Variant.h"
#include "layout/CellValue.h"
#include "layout/TableColumns.h"
#include "layout/clsTABELLE.h"

#include <string>
#include <vector>

namespace layout {

// The settings the tabular result pages give each of their table objects: the spaces above, below and
// around the rows, the columns (widths, lines after them, alignments, formats), no merged header cells,
// rows 3.5 mm high (unless a page gives another height), the thinnest black pen and the table's default font.
struct ResultTableStyle {
    double ERO = 7;
    double ERU = 2;
    double ERZ = 1.5;
    TableColumns columns;
    double rowHeight = 3.5;

    // Sets every value on `table` in the table class's calling order.
    void applyTo(clsTABELLE& table) const;
    // On paper: the height the table takes with `rows` body rows, from its top (the room for its title)
    // through the header and the body with their frames down to ERU below them.
    double printedExtent(std::size_t rows) const;
    // The body rows whose table fits `room` mm on paper (printedExtent); 0 when not even one does.
    std::size_t printedRowsIn(double room) const;
};

// A value read with DTVV as a table cell: numbers keep their type, texts stay texts, and a missing row or an
// empty column gives a blank cell.
CellValue cellOf(const data::Variant& value);
// A decimal value of the result boxes: rounded to `decimals` (a half to the even neighbour) and written as
// its shortest text with the run's decimal sign.
std::string roundedText(double value, int decimals, char decimalSign);

} // namespace layout
