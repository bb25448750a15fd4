#include "layout/PrintedTableFlow.h"

#include <algorithm>
#include <iterator>

namespace layout {

std::size_t PrintedTableFlow::rowsIn(const Table& table, double room, double header) {
    if (table.fit == Fit::AsShown) {
        return table.geometry.rowsShown(room, header, table.rows);
    }
    if (table.fit == Fit::Lines) {
        return table.geometry.EZH > 0
                   ? static_cast<std::size_t>(std::max(0.0, room / table.geometry.EZH + 1e-9))
                   : table.rows;
    }
    return table.geometry.printedRowsIn(room, header);
}

double PrintedTableFlow::extent(const Table& table, double header, std::size_t rows) {
    if (table.fit == Fit::Lines) {
        return static_cast<double>(rows) * table.geometry.EZH;
    }
    return table.geometry.printedExtent(header, rows);
}

PrintedTableFlow::PrintedTableFlow(const std::vector<Table>& tables, double bottom,
                                   std::optional<double> above) {
    const double columnTop = tables.empty() ? 0.0 : tables.front().top;
    std::size_t sheet = 0;
    // `above`: the lowest line the table above reached on `sheet`.
    for (const Table& table : tables) {
        const double header = table.fit == Fit::Lines ? 0.0 : table.geometry.headerHeight(table.headerRows);
        const std::size_t separators = table.blocks.separators;
        const std::size_t step = std::max<std::size_t>(table.blocks.rows, 1) + separators;
        std::vector<Share> shares;
        double top = above ? std::max(table.top, *above + kGap) : table.top;
        std::size_t first = 0;
        while (true) {
            const std::size_t fit = rowsIn(table, bottom - top, header);
            if (fit == 0 && top > columnTop) {
                // Not one row below the table above: the next sheet.
                ++sheet;
                top = columnTop;
                continue;
            }
            // Whole blocks, the last without its separators; a sheet holds at least one block, also where the
            // column is too short for it.
            const std::size_t blocks = std::max<std::size_t>((fit + separators) / step, 1);
            const std::size_t wanted = blocks * step - separators;
            std::size_t count = first < table.rows ? std::min(wanted, table.rows - first) : 0;
            std::size_t next = first + blocks * step;
            if (const auto moved = groupBreak(table, first, next)) {
                // At a group's start the blank row before it stays behind as well.
                count = *moved - first - (startsGroup(table, *moved) ? 1 : 0);
                next = *moved;
            }
            shares.push_back({sheet, top, first, count, top + extent(table, header, count)});
            first = next;
            if (first >= table.dataRows) {
                above = shares.back().bottom;
                break;
            }
            ++sheet;
            top = columnTop;
        }
        m_shares.push_back(std::move(shares));
        m_pieces.push_back(std::max<std::size_t>(table.across, 1));
        m_across = std::max(m_across, m_pieces.back());
    }
    m_down = sheet + 1;
}

std::optional<PrintedTableFlow::Share> PrintedTableFlow::on(std::size_t table, std::size_t sheet) const {
    if (table >= m_shares.size() || piece(sheet) >= m_pieces[table]) {
        return std::nullopt;
    }
    for (Share share : m_shares[table]) {
        if (share.sheet == sheet % m_down) {
            share.sheet = sheet;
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

std::vector<std::size_t> PrintedTableFlow::groupStarts(const TableBlock& body) {
    const auto blank = [&body](std::size_t r) {
        for (std::size_t c = 0; c < body.columns(); ++c) {
            if (!body(c, r).text('.').empty()) {
                return false;
            }
        }
        return true;
    };
    std::vector<std::size_t> starts;
    for (std::size_t r = 1; r < body.rows(); ++r) {
        if (blank(r - 1) && !blank(r)) {
            starts.push_back(r);
        }
    }
    return starts;
}

bool PrintedTableFlow::startsGroup(const Table& table, std::size_t row) {
    return std::binary_search(table.groupStarts.begin(), table.groupStarts.end(), row);
}

bool PrintedTableFlow::breaksWell(const Table& table, std::size_t row) {
    // A blank row before a group: the break belongs to the group's start.
    if (startsGroup(table, row + 1)) {
        return false;
    }
    // The group the row falls in, [start, end): the first one starts at the table's top.
    const auto after = std::upper_bound(table.groupStarts.begin(), table.groupStarts.end(), row);
    const std::size_t start = after == table.groupStarts.begin() ? 0 : *std::prev(after);
    const std::size_t end = after == table.groupStarts.end() ? table.dataRows : *after - 1;
    if (row != start && (row - start < kFewestRows || end - row < kFewestRows)) {
        return false;
    }
    // The rows with a value left for the sheets after it (the blank row before each later group aside).
    const auto laterStarts = static_cast<std::size_t>(std::distance(after, table.groupStarts.end()));
    return table.dataRows - row - laterStarts >= kFewestRows;
}

std::optional<std::size_t> PrintedTableFlow::groupBreak(const Table& table, std::size_t first,
                                                        std::size_t next) {
    if (!table.grouped || next >= table.dataRows) {
        return std::nullopt;
    }
    // The latest break that does: a group starting right after the sheet's last row counts too, since the
    // blank row before it stays behind.
    for (std::size_t row = next + 1; row > first; --row) {
        if ((row <= next || startsGroup(table, row)) && breaksWell(table, row)) {
            return row == next ? std::nullopt : std::optional<std::size_t>(row);
        }
    }
    return std::nullopt;
}

void PrintedTableFlow::apply(clsTABELLE& table, const Share& share) {
    table.EYDO(share.top);
    table.printRows(static_cast<int>(share.first), static_cast<int>(share.count));
}

} // namespace layout
