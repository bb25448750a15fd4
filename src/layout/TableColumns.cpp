/*
 * Defines the column sets of the point tables and passes them to a table object. The six lists of
 * a set run in parallel, so an entry added to one belongs in the others at the same position.
 * netPoints builds the full sets, leading cuts a shorter one from them, and count takes its number
 * from the widths.
 */
#include "layout/TableColumns.h"

namespace layout {

namespace {

constexpr int kCentred = 1;
constexpr int kOnDecimalPoint = 3;

} // namespace

TableColumns TableColumns::netPoints(bool withBoundaryStresses) {
    TableColumns c;
    c.quantities = {"Glob.",        "Lok.",         "x",      "z",     "{g,1}c{gt,1}s", "{g,1}s{t,1}s",
                    "{g,1}s{t,1}1", "{g,1}s{t,1}3", "{g,1}s", "{g,1}t"};
    c.units = {"Pkt.Nr.", "Pkt.Nr.", "[m]",     "[m]",     "[°]",
               "[kN/m²]", "[kN/m²]", "[kN/m²]", "[kN/m²]", "[kN/m²]"};
    c.formats = {"", "", "0.000", "0.000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "0.0000"};
    // Three more columns need narrower ones: thirteen add up to 221 mm, against 218 mm for ten.
    if (withBoundaryStresses) {
        c.widths = {10, 10, 15, 15, 19, 19, 19, 19, 19, 19, 19, 19, 19};
        c.lines = {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 1, 1};
        c.quantities.insert(c.quantities.end(), {"p{t,2}2R", "{g,1}s{t,2}2R", "{g,1}t{t,2}2R"});
        c.units.insert(c.units.end(), 3, "[kN/m²]");
        c.formats.insert(c.formats.end(), 3, "0.0000");
    } else {
        c.widths = {13, 13, 24, 24, 24, 24, 24, 24, 24, 24};
        c.lines = {1, 2, 1, 2, 1, 2, 1, 2, 1, 1};
    }
    // Sized from the widths, so this must follow the branch above.
    c.alignments.assign(c.widths.size(), kOnDecimalPoint);
    c.alignments[0] = kCentred;
    c.alignments[1] = kCentred;
    return c;
}

TableColumns TableColumns::couplingPoints() {
    return netPoints(false).leading(6);
}

// Needs n from 1 to count(): back() requires an entry, and a larger n would pad the lists with
// blank columns.
TableColumns TableColumns::leading(std::size_t n) const {
    TableColumns c = *this;
    c.widths.resize(n);
    c.lines.resize(n);
    // Cutting the net points to six columns ends the lines on a 2, which becomes 1 at the table's
    // edge.
    c.lines.back() = 1;
    c.alignments.resize(n);
    c.formats.resize(n);
    c.quantities.resize(n);
    c.units.resize(n);
    return c;
}

TableBlock TableColumns::header() const {
    TableBlock X(count(), 2);
    for (std::size_t i = 0; i < count(); ++i) {
        X(i, 0) = quantities[i];
        X(i, 1) = units[i];
    }
    return X;
}

void TableColumns::applyWidthsAndLines(clsTABELLE& table) const {
    table.ELSB(widths);
    table.ELGIT(lines);
    // One entry for each gap between columns, 9 for ten columns.
    table.ELGITLEER(std::vector<int>(count() - 1, 0));
}

void TableColumns::applyAlignmentsAndFormats(clsTABELLE& table) const {
    table.ELA(alignments);
    table.ELFORMAT(formats);
}

} // namespace layout
