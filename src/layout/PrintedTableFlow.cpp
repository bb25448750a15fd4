#include "layout/PrintedTableFlow.h"

#include <algorithm>

namespace layout {

PrintedTableFlow::PrintedTableFlow(const std::vector<Table>& tables, double bottom) {
    const double columnTop = tables.empty() ? 0.0 : tables.front().top;
    std::size_t sheet = 0;
    // The lowest line the table above reached on `sheet`; none before the first table.
    std::optional<double> above;
    for (const Table& table : tables) {
        std::vector<Share> shares;
        double top = above ? std::max(table.top, *above + kGap) : table.top;
        std::size_t first = 0;
        while (true) {
            std::size_t fit = table.style.printedRowsIn(bottom - top);
            if (fit == 0 && top > columnTop) {
                // Not one row below the table above: the next sheet.
                ++sheet;
                top = columnTop;
                continue;
            }
            // A sheet holds at least one row, also where the column is too short for it.
            fit = std::max<std::size_t>(fit, 1);
            const std::size_t count = first < table.rows ? std::min(fit, table.rows - first) : 0;
            shares.push_back({sheet, top, first, count});
            first += fit;
            if (first >= table.dataRows) {
                above = top + table.style.printedExtent(count);
                break;
            }
            ++sheet;
            top = columnTop;
        }
        m_shares.push_back(std::move(shares));
    }
    m_sheets = sheet + 1;
}

std::optional<PrintedTableFlow::Share> PrintedTableFlow::on(std::size_t table, std::size_t sheet) const {
    if (table >= m_shares.size()) {
        return std::nullopt;
    }
    for (const Share& share : m_shares[table]) {
        if (share.sheet == sheet) {
            return share;
        }
    }
    return std::nullopt;
}

std::size_t PrintedTableFlow::dataRows(const TableBlock& body) {
    for (std::size_t r = body.rows(); r > 0; --r) {
        for (std::size_t c = 0; c < body.columns(); ++c) {
            // A blank cell: Empty, Null or an empty text (the decimal sign does not matter for that).
            if (!body(c, r - 1).text('.').empty()) {
                return r;
            }
        }
    }
    return 0;
}

void PrintedTableFlow::apply(clsTABELLE& table, const Share& share) {
    table.EYDO(share.top);
    table.printRows(static_cast<int>(share.first), static_cast<int>(share.count));
}

} // namespace layout
