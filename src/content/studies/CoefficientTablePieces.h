#pragma once

#include "drawing/ScrollBar.h"
#include "layout/PrintedTableFlow.h"
#include "layout/TableBlock.h"

#include <cstddef>

namespace content::studies {

// How a coefficient table (pages 8 and 9) is cut into pieces for the screen and for paper. The table has
// `fixedColumns` columns on the left that every piece repeats (friction angle, label) and `angleColumns`
// columns of the varied angle beside them; its body is a run of blocks of coefficient rows (three, or four
// with a footing's N gamma of its weight alone) and a blank separator row. A piece is a run of whole blocks
// and a run of angle columns. The table's spacing is coefficientTableGeometry's; on paper its rows continue
// as PrintedTableFlow continues every table.
class CoefficientTablePieces {
public:
    struct Piece {
        std::size_t firstBlock = 0;
        std::size_t blocks = 0;
        std::size_t firstColumn = 0;
        std::size_t columns = 0;
    };

    // The table's shape: its fixed columns and their total width, the angle columns' width and count, the
    // blocks and the header rows.
    struct Shape {
        std::size_t fixedColumns = 2;
        double fixedWidth = 0;
        double angleWidth = 0;
        std::size_t angleColumns = 0;
        std::size_t blocks = 0;
        std::size_t headerRows = 2;
        // The rows of a block with its separator.
        std::size_t rowsPerBlock = kRowsPerBlock;
    };

    explicit CoefficientTablePieces(Shape shape) : m_shape(shape) {}

    const Shape& shape() const { return m_shape; }
    Piece whole() const { return {0, m_shape.blocks, 0, m_shape.angleColumns}; }

    // The angle columns whose table (with its left margin and outer frame) fits `room` mm; at least one.
    std::size_t columnsIn(double room) const;
    // The width of a piece's columns.
    double width(std::size_t angleColumns) const;
    // Whether every body row fits a screen picture `height` mm high with ERU left free.
    bool rowsFit(double height, double ERU) const;

    // On paper: the table at `top` down to `bottom`, each sheet holding the whole blocks whose rows stand ERU
    // or more above `bottom` (as a picture reaching down there shows them), its angle columns in pieces of
    // `perColumns`, printed down, then across.
    layout::PrintedTableFlow printedFlow(double top, double bottom, double ERU, std::size_t perColumns) const;
    // The piece sheet `sheet` of that flow prints.
    Piece printed(const layout::PrintedTableFlow& flow, std::size_t sheet, std::size_t perColumns) const;

    // The screen's piece for a picture whose angle columns fit `room` mm: every block, and every angle column
    // when they fit (the bar hidden), else the columns that fit from the horizontal bar's position (the bar
    // shown below the table, `pictureHeight` the picture's height). No bar: the whole table.
    Piece onScreen(drawing::ScrollBar* across, double room, double pictureHeight) const;

    // The piece's header (the fixed columns, its angle columns; the varied angle's caption over the first of
    // them) and body (its blocks, the last without its separator) cut from the whole table's.
    layout::TableBlock header(const layout::TableBlock& whole, const Piece& piece) const;
    layout::TableBlock body(const layout::TableBlock& whole, const Piece& piece) const;

    // The room a horizontal bar below the table takes, with its gap; the rows of a block of three
    // coefficients with its separator.
    static constexpr double kAcrossBarRoom = layout::TableGeometry::kBarWidth + 1;
    static constexpr std::size_t kRowsPerBlock = 4;

    // The body rows of `blocks` blocks, the last without its separator.
    std::size_t rowsOf(std::size_t blocks) const;

private:
    Shape m_shape;
};

} // namespace content::studies
