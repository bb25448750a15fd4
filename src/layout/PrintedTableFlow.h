#pragma once

#include "layout/ResultTableStyle.h"
#include "layout/TableBlock.h"
#include "layout/clsTABELLE.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace layout {

// How the tables of one page, stacked in one column, print on paper. Each table prints its data rows (its
// body up to the last row that holds a value) on as many sheets as they need, and every sheet it starts on
// holds as many of its rows as fit down to the sheet's lowest line. Blank rows after the last data row print
// only where they fit, so no sheet carries a table without a data row. A table below another starts on the
// sheet where that one ends, below it but never above its own place, or at the top of the next sheet when
// not one of its rows fits there; a table that continues goes on at the top of the column (the first
// table's place).
class PrintedTableFlow {
public:
    struct Table {
        ResultTableStyle style;
        // Its place on paper: the top of its picture on the sheet.
        double top = 0;
        std::size_t rows = 0;
        std::size_t dataRows = 0;
    };
    // A table's part on one sheet: where it stands and which body rows it prints.
    struct Share {
        std::size_t sheet = 0;
        double top = 0;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    // The space kept between two stacked tables, as between their pictures on the screen.
    static constexpr double kGap = 4;

    // `bottom`: the lowest line on the sheet a table may reach.
    PrintedTableFlow(const std::vector<Table>& tables, double bottom);

    // The sheets the tables print on (at least one).
    std::size_t sheets() const { return m_sheets; }
    // Table `table`'s share of sheet `sheet`; none when it prints nothing there.
    std::optional<Share> on(std::size_t table, std::size_t sheet) const;

    // The rows of `body` up to the last one with a value (no blank text) in any cell.
    static std::size_t dataRows(const TableBlock& body);
    // Places `table` (bound to the paper) at the share's top and gives it the share's rows.
    static void apply(clsTABELLE& table, const Share& share);

private:
    std::vector<std::vector<Share>> m_shares;
    std::size_t m_sheets = 1;
};

} // namespace layout
