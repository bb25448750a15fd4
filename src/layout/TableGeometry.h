#pragma once

#include <cstddef>

namespace layout {

// The spacing of a drawn table in mm, y downward: the room above the header for the caption (ERO), below the
// last block (ERU) and left of the columns (ERL), the room inside a block's frame above its first and below
// its last row (ERZ), the row height (EZH; 0 or less: measured at the table's first draw) and the distance
// of two rows in row heights (EZA). Each block is framed twice, kFrameGap apart; the body's frame stands
// kFrameGap below the header's.
//
// clsTABELLE draws with it, and the pages measure their tables with it, on the screen and for the sheets of
// a print alike (PrintedTableFlow).
struct TableGeometry {
    double ERO = 2.5;
    double ERU = 2.5;
    double ERL = 2.5;
    double ERZ = 1.5;
    double EZH = 0;
    double EZA = 1;

    // The row heights of the result pages: the tables' rows, the taller rows where a label's raised or
    // lowered characters must keep clear of the next row's text, and the rows of the summary page's value
    // boxes.
    static constexpr double kRowHeight = 3.5;
    static constexpr double kTallRowHeight = 3.7;
    static constexpr double kBoxRowHeight = 4.0;
    static constexpr double kFrameGap = 0.5;
    // The vertical scroll bar of a table on the screen: its width and its gap to the table's right frame.
    static constexpr double kBarWidth = 5;
    static constexpr double kBarGap = 1.5;

    double pitch() const { return EZH * EZA; }
    // A block of `rows` rows, inside its frame.
    double blockHeight(double rows) const { return 2 * ERZ + (rows - 1) * pitch() + EZH; }
    // A header block of `rows` rows as the pages measure it: at least one row.
    double headerHeight(std::size_t rows) const;

    // How many of `rows` rows have their bottom at most `room` mm down, the first row's bottom `first` mm
    // down and each next one a pitch lower (none that fit: 0; no pitch: all or none).
    std::size_t rowsDownTo(double first, double room, std::size_t rows) const;
    // On a screen picture `height` mm high below a header block `header` mm high: how many of `rows` body
    // rows show, each with its bottom ERU or more above the picture's bottom.
    std::size_t rowsShown(double height, double header, std::size_t rows) const;
    // Whether all `rows` body rows show on such a picture with their frame and ERU below it (no bar needed).
    bool showsWhole(double height, double header, std::size_t rows) const;

    // On paper: the height the table takes with `rows` body rows below a header block `header` mm high, from
    // its top (the caption's room) through the header and the body with their frames down to ERU below them.
    double printedExtent(double header, std::size_t rows) const;
    // The body rows whose table fits `room` mm on paper (printedExtent); 0 when not even one does.
    std::size_t printedRowsIn(double room, double header) const;
};

} // namespace layout
