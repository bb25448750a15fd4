/*
 * Works out how much room a table needs and how many of its rows fit, on the screen and on paper.
 * Heights build on blockHeight and row distances on pitch. Limits are widened by kSlack in the row
 * counts, so a row that ends exactly on the limit is not lost to floating-point error.
 */
#include "layout/TableGeometry.h"

#include <algorithm>
#include <cmath>

namespace layout {

namespace {
// Lengths closer than this to a limit count as on it.
constexpr double kSlack = 1e-9;
} // namespace

double TableGeometry::headerHeight(std::size_t rows) const {
    return blockHeight(static_cast<double>(std::max<std::size_t>(rows, 1)));
}

std::size_t TableGeometry::rowsDownTo(double first, double room, std::size_t rows) const {
    const double p = pitch();
    std::size_t k = 0;
    while (k < rows && first + static_cast<double>(k) * p <= room + kSlack) {
        ++k;
    }
    return k;
}

std::size_t TableGeometry::rowsShown(double height, double header, std::size_t rows) const {
    return rowsDownTo(ERO + header + ERZ + EZH, height - ERU, rows);
}

bool TableGeometry::showsWhole(double height, double header, std::size_t rows) const {
    // Strictly greater, without slack: an exact fit does not count as whole.
    return height > blockHeight(static_cast<double>(rows)) + header + ERO + ERU;
}

double TableGeometry::printedExtent(double header, std::size_t rows) const {
    return ERO + header + kFrameGap + blockHeight(static_cast<double>(rows)) + kFrameGap + ERU;
}

std::size_t TableGeometry::printedRowsIn(double room, double header) const {
    const double p = pitch();
    const double one = printedExtent(header, 1);
    if (p <= 0 || room + kSlack < one) {
        return 0;
    }
    // With a 6.5 mm header, ERO and ERU 2.5, ERZ 1.5 and a pitch of 3.5, one row takes 19 mm; a
    // room of 26 mm leaves 7, two more pitches, so 3 rows fit.
    return 1 + static_cast<std::size_t>(std::floor((room - one) / p + kSlack));
}

} // namespace layout
