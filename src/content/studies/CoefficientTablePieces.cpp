#include "content/studies/CoefficientTablePieces.h"

#include "content/studies/CoefficientTableDrawing.h"
#include "layout/clsTABELLE.h"

#include <algorithm>
#include <cmath>

namespace layout {

namespace {

constexpr double kRowHeight = kCoefficientRowHeight;

std::size_t piecesOf(std::size_t count, std::size_t perPiece) {
    return count == 0 || perPiece == 0 ? 1 : (count + perPiece - 1) / perPiece;
}

// The height of a block of `rows` rows (its frame's inner height).
double blockHeight(std::size_t rows) {
    const double n = static_cast<double>(std::max<std::size_t>(rows, 1));
    return 2 * CoefficientTablePieces::kERZ + (n - 1) * kRowHeight + kRowHeight;
}

} // namespace

std::size_t CoefficientTablePieces::columnsIn(double room) const {
    const double fit = std::floor((room - kERL - kFrame - m_shape.fixedWidth) / m_shape.angleWidth + 1e-9);
    return fit < 1 ? 1 : static_cast<std::size_t>(fit);
}

std::size_t CoefficientTablePieces::blocksIn(double height, double ERU) const {
    const int rows = clsTABELLE::bodyRowsFitting(height, m_shape.headerRows, kERO, ERU, kERZ, kRowHeight, 1);
    return std::max<std::size_t>(1, (static_cast<std::size_t>(std::max(rows, 1)) + 1) / kRowsPerBlock);
}

double CoefficientTablePieces::printedHeight(const PageDefinition& page, std::size_t index) {
    return page.printedBottom() - page.printedTop(index);
}

double CoefficientTablePieces::width(std::size_t angleColumns) const {
    return m_shape.fixedWidth + m_shape.angleWidth * static_cast<double>(angleColumns);
}

bool CoefficientTablePieces::rowsFit(double height, double ERU) const {
    const std::size_t rows = m_shape.blocks == 0 ? 0 : kRowsPerBlock * m_shape.blocks - 1;
    return height > blockHeight(rows) + blockHeight(m_shape.headerRows) + kERO + ERU;
}

std::size_t CoefficientTablePieces::sheets(std::size_t perBlocks, std::size_t perColumns) const {
    return piecesOf(m_shape.blocks, perBlocks) * piecesOf(m_shape.angleColumns, perColumns);
}

CoefficientTablePieces::Piece CoefficientTablePieces::printed(std::size_t sheet, std::size_t perBlocks,
                                                              std::size_t perColumns) const {
    const std::size_t down = piecesOf(m_shape.blocks, perBlocks);
    Piece piece;
    piece.firstBlock = (sheet % down) * perBlocks;
    piece.firstColumn = (sheet / down) * perColumns;
    piece.blocks =
        piece.firstBlock < m_shape.blocks ? std::min(perBlocks, m_shape.blocks - piece.firstBlock) : 0;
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
    const int last = static_cast<int>(m_shape.angleColumns - shown);
    if (across->minimum() != 0 || across->maximum() != last) {
        across->setRange(0, last);
    }
    across->setSmallChange(1);
    across->setLargeChange(static_cast<int>(shown));
    across->setGeometry(kERL, pictureHeight - kBarWidth - 1, width(shown), kBarWidth);
    across->setVisible(true);
    piece.firstColumn = static_cast<std::size_t>(std::clamp(across->value(), 0, last));
    piece.columns = shown;
    return piece;
}

TableBlock CoefficientTablePieces::header(const TableBlock& whole, const Piece& piece) const {
    const std::size_t fixed = m_shape.fixedColumns;
    TableBlock h(piece.columns + fixed, whole.rows());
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
        h(fixed, 0) = whole(fixed, 0);
    }
    return h;
}

TableBlock CoefficientTablePieces::body(const TableBlock& whole, const Piece& piece) const {
    const std::size_t fixed = m_shape.fixedColumns;
    const std::size_t first = kRowsPerBlock * piece.firstBlock;
    const std::size_t wanted = piece.blocks == 0 ? 0 : kRowsPerBlock * piece.blocks - 1;
    const std::size_t rows = first < whole.rows() ? std::min(wanted, whole.rows() - first) : 0;
    TableBlock b(piece.columns + fixed, rows);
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

} // namespace layout
