/*
 * Cuts a coefficient table into pieces that fit a sheet or the screen, and copies the cells of a
 * piece out of the whole header and body. On paper, columnsIn gives the angle columns per sheet,
 * printedFlow lays out the sheets with that number, and printed turns a sheet back into blocks and
 * columns. On screen, onScreen picks the columns from the scroll bar instead. Both ways yield a
 * Piece, which header and body then cut out. m_shape supplies the sizes throughout, so it must
 * match the whole blocks passed in.
 */
#include "content/studies/CoefficientTablePieces.h"

#include "content/studies/CoefficientTableDrawing.h"

#include <algorithm>
#include <cmath>

namespace content::studies {

namespace {

std::size_t piecesOf(std::size_t count, std::size_t perPiece) {
    // Rounds up, so a remainder gets a piece of its own: 10 columns at 4 per piece give (10 + 3) /
    // 4 = 3. A zero count or size gives one piece and avoids a division by zero.
    return count == 0 || perPiece == 0 ? 1 : (count + perPiece - 1) / perPiece;
}

} // namespace

std::size_t CoefficientTablePieces::rowsOf(std::size_t blocks) const {
    // The last block goes without its separator: 3 blocks of 4 rows take 11 rows. Zero blocks are
    // handled apart, as the subtraction would wrap.
    return blocks == 0 ? 0 : m_shape.rowsPerBlock * blocks - 1;
}

std::size_t CoefficientTablePieces::columnsIn(double room) const {
    // The room less the table's left margin and outer frame.
    const double columns =
        room - coefficientTableGeometry(0).ERL - layout::TableGeometry::kFrameGap - m_shape.fixedWidth;
    // The small addend keeps a quotient that falls just short of a whole number through rounding,
    // such as 4.9999999999, from losing a column that fits. A room too narrow for any column still
    // gives one, so the pieces always advance.
    const double fit = std::floor(columns / m_shape.angleWidth + 1e-9);
    return fit < 1 ? 1 : static_cast<std::size_t>(fit);
}

double CoefficientTablePieces::width(std::size_t angleColumns) const {
    return m_shape.fixedWidth + m_shape.angleWidth * static_cast<double>(angleColumns);
}

bool CoefficientTablePieces::rowsFit(double height, double ERU) const {
    const layout::TableGeometry g = coefficientTableGeometry(ERU);
    return g.showsWhole(height, g.headerHeight(m_shape.headerRows),
                        std::max<std::size_t>(rowsOf(m_shape.blocks), 1));
}

layout::PrintedTableFlow CoefficientTablePieces::printedFlow(double top, double bottom, double ERU,
                                                             std::size_t perColumns) const {
    const std::size_t rows = rowsOf(m_shape.blocks);
    layout::PrintedTableFlow::Table table(coefficientTableGeometry(ERU), m_shape.headerRows, top, rows, rows);
    // A block's own rows and its separator are given apart: with 4 rows per block, 3 and 1.
    table.blocks = {m_shape.rowsPerBlock - 1, 1};
    table.fit = layout::PrintedTableFlow::Fit::AsShown;
    table.across = piecesOf(m_shape.angleColumns, perColumns);
    return layout::PrintedTableFlow({table}, bottom);
}

// `perColumns` must be the number passed to printedFlow, or the columns won't match the sheets of
// `flow`.
CoefficientTablePieces::Piece CoefficientTablePieces::printed(const layout::PrintedTableFlow& flow,
                                                              std::size_t sheet,
                                                              std::size_t perColumns) const {
    Piece piece;
    if (const auto share = flow.on(0, sheet)) {
        piece.firstBlock = share->first / m_shape.rowsPerBlock;
        // Adding 1 makes up for the separator missing after a share's last block. With 4 rows per
        // block, a share from row 8 with 7 rows starts at block 2 and holds (7 + 1) / 4 = 2
        // blocks; with the separator included, 9 / 4 is still 2.
        piece.blocks = (share->count + 1) / m_shape.rowsPerBlock;
    }
    piece.firstColumn = flow.piece(sheet) * perColumns;
    // The last piece across may be narrower: of 10 columns at 4 per sheet, piece 2 starts at
    // column 8 and holds 2. The comparison keeps the unsigned difference from wrapping.
    piece.columns = piece.firstColumn < m_shape.angleColumns
                        ? std::min(perColumns, m_shape.angleColumns - piece.firstColumn)
                        : 0;
    return piece;
}

CoefficientTablePieces::Piece CoefficientTablePieces::onScreen(drawing::ScrollBar* across, double room,
                                                               double pictureHeight) const {
    Piece piece = whole();
    if (across == nullptr) {
        return piece;
    }
    const std::size_t shown = columnsIn(room);
    if (m_shape.angleColumns <= shown) {
        across->setVisible(false);
        return piece;
    }
    // The last position still fills the view: 10 columns with 4 shown give positions 0 to 6, and
    // position 6 shows columns 6 to 9.
    const int last = static_cast<int>(m_shape.angleColumns - shown);
    if (across->minimum() != 0 || across->maximum() != last) {
        across->setRange(0, last);
    }
    across->setSmallChange(1);
    across->setLargeChange(static_cast<int>(shown));
    across->setGeometry(coefficientTableGeometry(0).ERL, pictureHeight - layout::TableGeometry::kBarWidth - 1,
                        width(shown), layout::TableGeometry::kBarWidth);
    across->setVisible(true);
    // Clamped so that firstColumn + shown never exceeds the number of angle columns.
    piece.firstColumn = static_cast<std::size_t>(std::clamp(across->value(), 0, last));
    piece.columns = shown;
    return piece;
}

layout::TableBlock CoefficientTablePieces::header(const layout::TableBlock& whole, const Piece& piece) const {
    const std::size_t fixed = m_shape.fixedColumns;
    layout::TableBlock h(piece.columns + fixed, whole.rows());
    for (std::size_t r = 0; r < whole.rows(); ++r) {
        for (std::size_t c = 0; c < fixed && c < whole.columns(); ++c) {
            h(c, r) = whole(c, r);
        }
        for (std::size_t k = 0; k < piece.columns && piece.firstColumn + k + fixed < whole.columns(); ++k) {
            h(k + fixed, r) = whole(piece.firstColumn + k + fixed, r);
        }
    }
    // The varied angle's caption spans the piece's angle columns.
    if (piece.columns > 0 && whole.columns() > fixed && whole.rows() > 0) {
        // The whole header holds the caption only above its first angle column, so a piece
        // starting further right has copied an empty cell and needs the caption put in here.
        h(fixed, 0) = whole(fixed, 0);
    }
    return h;
}

layout::TableBlock CoefficientTablePieces::body(const layout::TableBlock& whole, const Piece& piece) const {
    const std::size_t fixed = m_shape.fixedColumns;
    const std::size_t first = m_shape.rowsPerBlock * piece.firstBlock;
    const std::size_t wanted = rowsOf(piece.blocks);
    // Limits the copy to the rows `whole` has, and to none if the piece starts past its end. With
    // 4 rows per block, 2 blocks from block 2 take 7 rows, 8 to 14.
    const std::size_t rows = first < whole.rows() ? std::min(wanted, whole.rows() - first) : 0;
    layout::TableBlock b(piece.columns + fixed, rows);
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < fixed && c < whole.columns(); ++c) {
            b(c, r) = whole(c, first + r);
        }
        for (std::size_t k = 0; k < piece.columns && piece.firstColumn + k + fixed < whole.columns(); ++k) {
            b(k + fixed, r) = whole(piece.firstColumn + k + fixed, first + r);
        }
    }
    return b;
}

} // namespace content::studies
