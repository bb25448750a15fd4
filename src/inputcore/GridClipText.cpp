/*
 * Converts blocks of cells to clipboard text and back. Joining writes a single CR between rows and
 * none after the last, while splitting accepts the line ends of other programs as well. Rows may
 * differ in length in both directions.
 */
#include "inputcore/GridClipText.h"

namespace inputcore {

namespace {

std::vector<std::string> splitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    // The rest after the last tab is a cell too, even when empty: "a\t" gives "a" and "", and an
    // empty line gives one empty cell.
    cells.push_back(line.substr(start));
    return cells;
}

} // namespace

std::string joinGridClipText(const GridClipRows& rows) {
    std::string text;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r > 0) {
            text += '\r';
        }
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (c > 0) {
                text += '\t';
            }
            text += rows[r][c];
        }
    }
    return text;
}

GridClipRows splitGridClipText(const std::string& text) {
    GridClipRows rows;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            rows.push_back(splitCells(text.substr(start)));
            return rows;
        }
        rows.push_back(splitCells(text.substr(start, end - start)));
        // CR LF is skipped as one line end; taken singly, its two characters would put an empty
        // row between the rows.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        // "a\r" stops here with one row, whereas "a\r\r" yields "a" and one empty row.
        if (start == text.size()) {
            return rows;
        }
    }
}

} // namespace inputcore
