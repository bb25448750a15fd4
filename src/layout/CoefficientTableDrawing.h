#pragma once

#include "layout/StepRunner.h"
#include "layout/TableBlock.h"
#include "layout/clsTABELLE.h"

#include <string>
#include <vector>

namespace layout {

// The column lists of a coefficient table, handed to the table in its calling order.
struct ColumnLists {
    std::vector<double> widths;
    std::vector<int> lines;
    std::vector<int> merged;
    std::vector<int> align;
    std::vector<std::string> formats;

    void add(double width, int line, int mergedRows, int alignment, std::string format);
    void apply(clsTABELLE& t) const;
};

// Draws a coefficient table: margins (ERO 10, ERU `ERU`, ERZ 1.5, EZH 3.5 mm), the lists, header and body in
// Arial 8 with the thinnest black line, then the title (none when empty) in Arial 9; each failing step
// through `steps`.
void drawCoefficientTable(clsTABELLE& t, StepRunner& steps, double ERU, const ColumnLists& lists,
                          TableBlock& header, TableBlock& body, const std::string& title);

} // namespace layout
