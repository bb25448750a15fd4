#pragma once

#include "layout/ResultTableStyle.h"
#include "layout/TableBlock.h"
#include "layout/TableGeometry.h"
#include "layout/clsTABELLE.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace layout {

// How the tables of one page, stacked in one column, print on paper: the one way a table too long or too
// wide for its place continues on further sheets. Each table prints its data rows (its body up to the last
// row that holds a value) on as many sheets as they need, and every sheet it starts on holds as many of its
// rows as fit down to the sheet's lowest line. Blank rows after the last data row print only where they fit,
// so no sheet carries a table without a data row. A table below another starts on the sheet where that one
// ends, below it but never above its own place, or at the top of the next sheet when not one of its rows fits
// there; a table that continues goes on at the top of the column (the first table's place).
//
// A table whose rows come in blocks keeps each block whole on one sheet. A table too wide for its place is
// cut into pieces of columns: the column's sheets print once for each piece, the pieces side by side in
// order (down, then across).
class PrintedTableFlow {
public:
    // How a sheet's share of a table's rows is measured.
    enum class Fit {
        // The table with its caption's room, its frames and ERU below them fits down to the lowest line.
        Framed,
        // Its rows as a screen picture reaching down to the lowest line shows them: each row's bottom ERU or
        // more above that line (the frames may reach into ERU).
        AsShown,
        // Plain lines of text (a list below a table): no header, no frames, each line EZH high.
        Lines,
    };
    // Rows that print together: blocks of `rows` rows, each but the last followed by `separators` blank rows.
    struct Blocks {
        std::size_t rows = 1;
        std::size_t separators = 0;
    };
    struct Table {
        TableGeometry geometry;
        std::size_t headerRows = 1;
        // Its place on paper: the top of its picture on the sheet.
        double top = 0;
        std::size_t rows = 0;
        std::size_t dataRows = 0;
        Blocks blocks;
        Fit fit = Fit::Framed;
        // The pieces of columns it is cut into across.
        std::size_t across = 1;
        // Rows that come in groups, each after a blank row (the rays of a net; the first group starts at the
        // top, without a blank row): a sheet break leaves at least kFewestRows of a group on either side of
        // it, and at least kFewestRows rows with a value for the last sheet (the sheet ends earlier where it
        // would not), so no sheet carries one or two rows of a group, nor a lone row, unless the whole table
        // has fewer. `groupStarts` holds the rows that start a group after a blank row.
        bool grouped = false;
        std::vector<std::size_t> groupStarts;

        Table(const TableGeometry& spacing, std::size_t header, double place, std::size_t bodyRows,
              std::size_t valueRows)
            : geometry(spacing), headerRows(header), top(place), rows(bodyRows), dataRows(valueRows) {}
        // A result table of the style's geometry and header.
        Table(const ResultTableStyle& style, double place, std::size_t bodyRows, std::size_t valueRows)
            : Table(style.geometry, style.columns.header().rows(), place, bodyRows, valueRows) {}
    };
    // A table's part on one sheet: where it stands and which body rows it prints.
    struct Share {
        std::size_t sheet = 0;
        double top = 0;
        std::size_t first = 0;
        std::size_t count = 0;
        // The lowest line its part reaches.
        double bottom = 0;
    };

    // The fewest rows of a group a sheet break may leave on either side of it.
    static constexpr std::size_t kFewestRows = 3;
    // The space kept between two stacked tables, as between their pictures on the screen.
    static constexpr double kGap = 4;

    // `bottom`: the lowest line on the sheet a table may reach. `above`: where something printed before the
    // tables ends on their first sheet (none: they start at their places).
    PrintedTableFlow(const std::vector<Table>& tables, double bottom, std::optional<double> above = {});

    // The sheets the tables print on (at least one).
    std::size_t sheets() const { return m_down * m_across; }
    // Table `table`'s share of sheet `sheet`; none when it prints nothing there.
    std::optional<Share> on(std::size_t table, std::size_t sheet) const;
    // The piece of the tables' columns sheet `sheet` prints (0 the first).
    std::size_t piece(std::size_t sheet) const { return sheet / m_down; }

    // The rows of `body` up to the last one with a value (no blank text) in any cell.
    static std::size_t dataRows(const TableBlock& body);
    // The rows of `body` that follow a blank row and hold a value: where its groups of rows start.
    static std::vector<std::size_t> groupStarts(const TableBlock& body);
    // Places `table` (bound to the paper) at the share's top and gives it the share's rows.
    static void apply(clsTABELLE& table, const Share& share);

private:
    // The rows of table `table` that fit `room` mm below the table's top, by its Fit, and the height `rows`
    // of them take from its top.
    static std::size_t rowsIn(const Table& table, double room, double header);
    static double extent(const Table& table, double header, std::size_t rows);
    // Where a sheet starting at row `first`, whose next sheet would start at `next`, ends instead: the latest
    // row after `first` that breaks well; none where the sheet stays as it is, or where no row does.
    static std::optional<std::size_t> groupBreak(const Table& table, std::size_t first, std::size_t next);
    // Whether a break before `row` leaves kFewestRows of its group on either side (or falls at the group's
    // start) and kFewestRows rows with a value after it.
    static bool breaksWell(const Table& table, std::size_t row);
    static bool startsGroup(const Table& table, std::size_t row);

    // Per table: its shares of the sheets of one piece of its columns, and its pieces.
    std::vector<std::vector<Share>> m_shares;
    std::vector<std::size_t> m_pieces;
    // The sheets of one piece, and the most pieces of any table.
    std::size_t m_down = 1;
    std::size_t m_across = 1;
};

} // namespace layout
