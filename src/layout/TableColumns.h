#pragma once

#include "layout/TableBlock.h"
#include "layout/clsTABELLE.h"

#include <string>
#include <vector>

namespace layout {

// The columns of a point table: per column its width (mm), the line after it (1 single, 2 double), its
// alignment, its format and its two header texts (the quantity in brace markup, the unit). No header cell is
// merged.
struct TableColumns {
    std::vector<double> widths;
    std::vector<int> lines;
    std::vector<int> alignments;
    std::vector<std::string> formats;
    std::vector<std::string> quantities;
    std::vector<std::string> units;

    // The net points of a region: ten columns (J, I, x, z, chi, sigma s, sigma 1, sigma 3, sigma, tau), or
    // thirteen narrower ones with the boundary stresses p2R, sigma 2R and tau 2R of the central fan and
    // region 3.
    static TableColumns netPoints(bool withBoundaryStresses);
    // The coupling points: the first six columns of the net points, a single line after the last.
    static TableColumns couplingPoints();

    std::size_t count() const { return widths.size(); }
    // The first `n` columns, with a single line after the last of them.
    TableColumns leading(std::size_t n) const;
    // The header array: row 0 the quantities, row 1 the units.
    TableBlock header() const;
    // Sets the column lists on the table, in the order the table takes them: widths, lines, the merged
    // header rows (none), then, after the row pitch, alignments and formats.
    void applyWidthsAndLines(clsTABELLE& table) const;
    void applyAlignmentsAndFormats(clsTABELLE& table) const;
};

} // namespace layout
