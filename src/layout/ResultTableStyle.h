#pragma once

#include "data/Outcome.h"
#include "data/Variant.h"
#include "layout/CellValue.h"
#include "layout/TableColumns.h"
#include "layout/clsTABELLE.h"
#include "vb/Status.h"

#include <string>
#include <vector>

namespace layout {

// The settings the tabular result pages give each of their table objects: the spaces above, below and
// around the rows, the columns (widths, lines after them, alignments, formats), no merged header cells,
// rows 3.5 mm high, the thinnest black pen and the table's default font.
struct ResultTableStyle {
    double ERO = 7;
    double ERU = 2;
    double ERZ = 1.5;
    TableColumns columns;

    // Sets every value on `table` in the table class's calling order.
    void applyTo(clsTABELLE& table) const;
    // The body rows that fit on a picture `areaHeight` mm high below the columns' header.
    int bodyRowsFitting(double areaHeight) const;
    // The sheets a body of `rows` rows prints on, each holding the rows that fit on the picture.
    std::size_t sheetsFor(std::size_t rows, double areaHeight) const;
    // On paper: gives `table` the share of the body that prints on sheet `sheet` of a picture `areaHeight`
    // mm high. On the screen it does nothing.
    void selectPrintedRows(clsTABELLE& table, std::size_t sheet, double areaHeight) const;
};

// A value read with DTVV as a table cell: numbers keep their type, texts stay texts, and a missing row or an
// empty column gives a blank cell.
CellValue cellOf(const data::Variant& value);
// The untrapped failure of a read, for the picture routine's error box.
vb::Status statusOf(const data::Outcome& outcome);
// A decimal value of the result boxes: rounded to `decimals` (a half to the even neighbour) and written as
// its shortest text with the run's decimal sign.
std::string roundedText(double value, int decimals, char decimalSign);

} // namespace layout
