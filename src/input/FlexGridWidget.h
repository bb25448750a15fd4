#pragma once

#include "inputcore/FlexGrid.h"

#include <QTableWidget>

#include <vector>

namespace input {

// The flex grid on the screen: a table whose header row (row 0) is the table's horizontal header and whose
// first fixed column is its vertical header, so both stay in view when the grid scrolls; every cell is
// addressed by row and column from 0 like the others. Further fixed columns (2 and 3 index levels) are
// ordinary columns in the fixed-cell colour that scroll with the rest. Sizes convert between twips and
// pixels at the screen's dpi (1440 twips to the inch). Cells are not edited in place: the input grid class
// lays its own editor over them.
class FlexGridWidget : public QTableWidget, public inputcore::FlexGrid {
    Q_OBJECT
public:
    explicit FlexGridWidget(QWidget* parent = nullptr);

    bool Enabled() const override;
    void Enabled(bool enabled) override;
    std::int32_t Rows() const override;
    void Rows(std::int32_t rows) override;
    std::int32_t FixedRows() const override { return 1; }
    std::string TextMatrix(std::int32_t row, std::int32_t column) const override;
    void TextMatrix(std::int32_t row, std::int32_t column, const std::string& text) override;
    std::uint32_t BackColor() const override { return m_backColor; }
    void BackColor(std::uint32_t colour) override;
    std::uint32_t BackColorFixed() const override { return m_backColorFixed; }
    std::int16_t Index() const override { return 0; }
    std::int32_t Cols() const override;
    void Cols(std::int32_t cols) override;
    std::int32_t FixedCols() const override { return m_fixedCols; }
    void FixedCols(std::int32_t cols) override;

    std::int32_t Row() const override;
    std::int32_t Col() const override;
    void Row(std::int32_t row) override;
    void Col(std::int32_t col) override;
    std::int32_t RowSel() const override;
    std::int32_t ColSel() const override;
    void RowSel(std::int32_t row) override;
    void ColSel(std::int32_t col) override;

    void AddItem(std::int32_t index) override;
    void RemoveItem(std::int32_t index) override;

    std::int32_t ColWidth(std::int32_t col) const override;
    void ColWidth(std::int32_t col, std::int32_t twips) override;
    std::int32_t RowHeight(std::int32_t row) const override;
    void RowHeight(std::int32_t row, std::int32_t twips) override;
    std::int32_t CellHeight() const override;
    void ColAlignment(std::int32_t col, int alignment) override;
    int ColAlignment(std::int32_t col) const override;
    void FixedAlignment(std::int32_t col, int alignment) override;
    int FixedAlignment(std::int32_t col) const override;
    bool ColIsVisible(std::int32_t col) const override;
    bool RowIsVisible(std::int32_t row) const override;
    std::int32_t CellLeft() const override;
    std::int32_t CellTop() const override;
    std::int32_t CellWidth() const override;
    std::int32_t LeftCol() const override;
    void LeftCol(std::int32_t col) override;

    std::int32_t Left() const override { return toTwips(x()); }
    std::int32_t Top() const override { return toTwips(y()); }
    std::int32_t Width() const override { return toTwips(width()); }
    std::int32_t Height() const override { return toTwips(height()); }

    drawing::Font Font() const override { return m_font; }
    void Font(const drawing::Font& font) override;
    std::uint32_t ForeColor() const override { return m_foreColor; }
    void ForeColor(std::uint32_t colour) override;
    void ToolTipText(const std::string& text) override;
    std::string ToolTipText() const override;
    int MousePointer() const override { return m_pointer; }
    void MousePointer(int pointer) override;
    void SetFocus() override;

    double twipsPerPixel() const;
    std::int32_t toTwips(int pixels) const;
    int toPixels(double twips) const;

protected:
    // A drag with the button held, or a click or arrow key with Shift, moves the selection's end and
    // leaves the current cell where the selection started, as the flex grid keeps it.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    bool hasHeaderColumn() const { return m_fixedCols > 0; }
    // The table column of a grid column (the first fixed column is the vertical header).
    int tableColumn(std::int32_t col) const { return col - (hasHeaderColumn() ? 1 : 0); }
    QTableWidgetItem* cellItem(std::int32_t row, std::int32_t col);
    QTableWidgetItem* headerItem(std::int32_t row, std::int32_t col) const;
    // Gives every column and every row from `fromRow` on a header item (the rows above have theirs).
    void fillHeaders(int fromRow = 0);
    void applyWidth(std::int32_t col);
    void applyLook();
    void alignColumn(std::int32_t col);

    std::int32_t m_fixedCols = 0;
    std::vector<std::int32_t> m_colWidths;
    std::vector<int> m_colAlignments;
    std::vector<int> m_fixedAlignments;
    std::string m_corner;
    std::int32_t m_headerHeight = 0;
    std::int32_t m_rowSel = -1;
    std::int32_t m_colSel = -1;
    bool m_extending = false;
    bool m_keepingCurrent = false;
    int m_pointer = kPointerDefault;
    std::uint32_t m_backColor = kWindowBackground;
    std::uint32_t m_backColorFixed = kButtonFace;
    std::uint32_t m_foreColor = 0;
    drawing::Font m_font{"Arial", 8.25};
};

} // namespace input
