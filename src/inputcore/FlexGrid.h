#pragma once

#include "data/GridControl.h"
#include "drawing/Font.h"

#include <cstdint>
#include <string>

namespace inputcore {

// The flex grid as the input grid class clsFLX drives it, Qt-free so that the class is tested on a fake.
// It is also the table access class's grid (data::GridControl), so DTFF and DFTF move its columns directly.
//
// Rows and columns count from 0 and include the fixed ones: the fixed rows come first (the header row 0),
// the fixed columns leftmost; every cell, fixed or not, is addressed alike. Sizes and positions are in
// twips. Alignments are the grid's values (1 left, 4 centred, 7 right, each vertically centred). Colours
// are stored colour values (0x00BBGGRR) or system colours (data::GridControl::kWindowBackground,
// kButtonFace).
class FlexGrid : public data::GridControl {
public:
    static constexpr std::uint32_t kButtonFace = 0x8000000Fu;
    static constexpr int kAlignLeftCenter = 1;
    static constexpr int kAlignCenterCenter = 4;
    static constexpr int kAlignRightCenter = 7;
    static constexpr int kPointerDefault = 0;
    static constexpr int kPointerCross = 2;

    using data::GridControl::Cols;
    virtual void Cols(std::int32_t cols) = 0;
    virtual std::int32_t FixedCols() const = 0;
    virtual void FixedCols(std::int32_t cols) = 0;

    // Current cell, and the other end of the selection (which may lie above or left of the current cell).
    virtual std::int32_t Row() const = 0;
    virtual std::int32_t Col() const = 0;
    virtual void Row(std::int32_t row) = 0;
    virtual void Col(std::int32_t col) = 0;
    virtual std::int32_t RowSel() const = 0;
    virtual std::int32_t ColSel() const = 0;
    virtual void RowSel(std::int32_t row) = 0;
    virtual void ColSel(std::int32_t col) = 0;

    // Inserts an empty row before `index` (the rows from there move down); removes row `index`.
    virtual void AddItem(std::int32_t index) = 0;
    virtual void RemoveItem(std::int32_t index) = 0;

    virtual std::int32_t ColWidth(std::int32_t col) const = 0;
    virtual void ColWidth(std::int32_t col, std::int32_t twips) = 0;
    virtual std::int32_t RowHeight(std::int32_t row) const = 0;
    virtual void RowHeight(std::int32_t row, std::int32_t twips) = 0;
    // The height of the current cell (a data row's height).
    virtual std::int32_t CellHeight() const = 0;
    // Alignment of a column's non-fixed cells, and of its fixed cells.
    virtual void ColAlignment(std::int32_t col, int alignment) = 0;
    virtual int ColAlignment(std::int32_t col) const = 0;
    virtual void FixedAlignment(std::int32_t col, int alignment) = 0;
    virtual int FixedAlignment(std::int32_t col) const = 0;
    // Whether a column or row is in view (the fixed ones always are).
    virtual bool ColIsVisible(std::int32_t col) const = 0;
    virtual bool RowIsVisible(std::int32_t row) const = 0;

    // The current cell's left and top edges, measured from the grid's own top-left corner, and its width.
    virtual std::int32_t CellLeft() const = 0;
    virtual std::int32_t CellTop() const = 0;
    virtual std::int32_t CellWidth() const = 0;
    // The leftmost scrollable column in view; setting it scrolls the grid.
    virtual std::int32_t LeftCol() const = 0;
    virtual void LeftCol(std::int32_t col) = 0;

    // The grid's place in its container and its size.
    virtual std::int32_t Left() const = 0;
    virtual std::int32_t Top() const = 0;
    virtual std::int32_t Width() const = 0;
    virtual std::int32_t Height() const = 0;

    virtual drawing::Font Font() const = 0;
    virtual void Font(const drawing::Font& font) = 0;
    virtual std::uint32_t ForeColor() const = 0;
    virtual void ForeColor(std::uint32_t colour) = 0;
    virtual void ToolTipText(const std::string& text) = 0;
    virtual std::string ToolTipText() const = 0;
    // The mouse pointer over the grid: kPointerDefault or kPointerCross.
    virtual int MousePointer() const = 0;
    virtual void MousePointer(int pointer) = 0;
    virtual void SetFocus() = 0;
};

} // namespace inputcore
