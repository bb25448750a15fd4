/*
 * Stands in for the grid, the header picture and the cell editors in tests, holding their state in
 * plain public fields. The code under test goes through the interface methods, while a test sets
 * up or checks the fields directly. Rows, widths and positions are worked out from these fields by
 * simple rules, and the picture and editors record what they are told. Setting a field skips
 * whatever its setter does besides.
 */
#pragma once

#include "drawing/RecordingCanvas.h"
#include "inputcore/CellEditor.h"
#include "inputcore/FlexGrid.h"
#include "inputcore/HeaderPicture.h"

#include <map>
#include <utility>
#include <vector>

// A flex grid in memory: cells in a map, every column 960 twips wide until set, data rows 240 twips high.
// Columns from fixedCols + scrolledCols on are in view, and rows below fixedRows + shownRows are not. The
// grid lies at (300, 600) in its container; every row is drawn, none scrolled away.
struct FakeFlexGrid : inputcore::FlexGrid {
    bool enabled = true;
    std::int32_t rows = 2;
    std::int32_t fixedRows = 1;
    std::int32_t cols = 5;
    std::int32_t fixedCols = 1;
    // Keyed by row and column. A cell without an entry reads as empty, and reading it adds none.
    std::map<std::pair<std::int32_t, std::int32_t>, std::string> cells;
    std::uint32_t backColor = kWindowBackground;
    std::uint32_t backColorFixed = kButtonFace;
    std::uint32_t foreColor = 0x00FF0000;
    // Kept in step with cols by the Cols setter; assigning cols directly leaves it unchanged, and
    // ColWidth throws for a column beyond its end.
    std::vector<std::int32_t> colWidths = std::vector<std::int32_t>(5, 960);
    std::map<std::int32_t, int> colAlignments;
    std::map<std::int32_t, int> fixedAlignments;
    std::int32_t headerHeight = 240;
    std::int32_t dataRowHeight = 240;
    std::int32_t row = 1;
    std::int32_t col = 0;
    std::int32_t rowSel = 1;
    std::int32_t colSel = 0;
    // The number of columns scrolled out to the left, counted from the first one that isn't fixed.
    std::int32_t scrolledCols = 0;
    std::int32_t shownRows = 100;
    std::int32_t width = 6000;
    drawing::Font font{"Courier", 8, true, true, true, true};
    std::string toolTip;
    int pointer = kPointerDefault;
    int focused = 0;

    bool Enabled() const override { return enabled; }
    void Enabled(bool e) override { enabled = e; }
    std::int32_t Rows() const override { return rows; }
    // Changes the count alone. Texts in rows beyond a smaller count stay in the map and show again
    // when the count grows.
    void Rows(std::int32_t r) override { rows = r; }
    std::int32_t FixedRows() const override { return fixedRows; }
    std::string TextMatrix(std::int32_t r, std::int32_t c) const override {
        auto it = cells.find({r, c});
        return it == cells.end() ? std::string() : it->second;
    }
    void TextMatrix(std::int32_t r, std::int32_t c, const std::string& t) override { cells[{r, c}] = t; }
    std::uint32_t BackColor() const override { return backColor; }
    void BackColor(std::uint32_t c) override { backColor = c; }
    std::uint32_t BackColorFixed() const override { return backColorFixed; }
    std::int16_t Index() const override { return 0; }
    std::int32_t Cols() const override { return cols; }
    void Cols(std::int32_t c) override {
        cols = c;
        colWidths.resize(static_cast<std::size_t>(c), 960);
    }
    std::int32_t FixedCols() const override { return fixedCols; }
    void FixedCols(std::int32_t c) override { fixedCols = c; }
    std::int32_t Row() const override { return row; }
    std::int32_t Col() const override { return col; }
    // Moving the current cell leaves RowSel and ColSel as they are; the caller sets those itself.
    void Row(std::int32_t r) override { row = r; }
    void Col(std::int32_t c) override { col = c; }
    std::int32_t RowSel() const override { return rowSel; }
    std::int32_t ColSel() const override { return colSel; }
    void RowSel(std::int32_t r) override { rowSel = r; }
    void ColSel(std::int32_t c) override { colSel = c; }
    // Shifts the rows from index on down by one: inserting at 2 moves the texts of row 2 to row 3
    // and leaves row 2 without entries, hence blank. A new map is built because the keys of a
    // std::map can't be changed in place. The current row and the selection stay put.
    void AddItem(std::int32_t index) override {
        std::map<std::pair<std::int32_t, std::int32_t>, std::string> moved;
        for (const auto& [key, text] : cells) {
            moved[{key.first >= index ? key.first + 1 : key.first, key.second}] = text;
        }
        cells = std::move(moved);
        ++rows;
    }
    // Drops the texts of row index and moves those below it up by one. The current row keeps its
    // number, so it then names the row that followed, or lies past the end if the last row was
    // removed.
    void RemoveItem(std::int32_t index) override {
        std::map<std::pair<std::int32_t, std::int32_t>, std::string> moved;
        for (const auto& [key, text] : cells) {
            if (key.first != index) {
                moved[{key.first > index ? key.first - 1 : key.first, key.second}] = text;
            }
        }
        cells = std::move(moved);
        --rows;
    }
    std::int32_t ColWidth(std::int32_t c) const override { return colWidths.at(static_cast<std::size_t>(c)); }
    void ColWidth(std::int32_t c, std::int32_t twips) override {
        colWidths.at(static_cast<std::size_t>(c)) = twips;
    }
    // Row 0 has a height of its own and the other rows share one, so setting the height of any
    // data row sets it for all of them.
    std::int32_t RowHeight(std::int32_t r) const override { return r == 0 ? headerHeight : dataRowHeight; }
    void RowHeight(std::int32_t r, std::int32_t twips) override {
        (r == 0 ? headerHeight : dataRowHeight) = twips;
    }
    std::int32_t CellHeight() const override { return RowHeight(row); }
    void ColAlignment(std::int32_t c, int a) override { colAlignments[c] = a; }
    int ColAlignment(std::int32_t c) const override {
        auto it = colAlignments.find(c);
        return it == colAlignments.end() ? 0 : it->second;
    }
    void FixedAlignment(std::int32_t c, int a) override { fixedAlignments[c] = a; }
    int FixedAlignment(std::int32_t c) const override {
        auto it = fixedAlignments.find(c);
        return it == fixedAlignments.end() ? 0 : it->second;
    }
    // Fixed columns are in view whatever the scrolling. With 1 fixed and 2 scrolled columns,
    // columns 1 and 2 are hidden and 3 is the first after the fixed one. The grid's width plays no
    // part.
    bool ColIsVisible(std::int32_t c) const override {
        return c < fixedCols || c >= fixedCols + scrolledCols;
    }
    // With 1 fixed row and shownRows 0 just the header is in view, which is how a test gets a grid
    // with rows out of sight.
    bool RowIsVisible(std::int32_t r) const override { return r < fixedRows + shownRows; }
    // Adds up the columns in view left of the current one, measured from the grid's own edge and
    // without its Left of 300. For column 3 with one column scrolled away that is 960 + 0 + 960 =
    // 1920.
    std::int32_t CellLeft() const override {
        std::int32_t left = 0;
        for (std::int32_t c = 0; c < col; ++c) {
            left += ColIsVisible(c) ? ColWidth(c) : 0;
        }
        return left;
    }
    // Scrolling is not considered: row 2 lies at 240 + 1 * 240 = 480, below a header of 240.
    std::int32_t CellTop() const override { return headerHeight + (row - fixedRows) * dataRowHeight; }
    std::int32_t CellWidth() const override { return ColWidth(col); }
    std::int32_t LeftCol() const override { return fixedCols + scrolledCols; }
    // The inverse of LeftCol(): setting 3 with 1 fixed column gives 2 scrolled columns. The value
    // isn't limited to the columns there are.
    void LeftCol(std::int32_t c) override { scrolledCols = c - fixedCols; }
    int MousePointer() const override { return pointer; }
    void MousePointer(int p) override { pointer = p; }
    void SetFocus() override { ++focused; }
    std::int32_t Left() const override { return 300; }
    std::int32_t Top() const override { return 600; }
    std::int32_t Width() const override { return width; }
    std::int32_t Height() const override { return 3000; }
    drawing::Font Font() const override { return font; }
    void Font(const drawing::Font& f) override { font = f; }
    std::uint32_t ForeColor() const override { return foreColor; }
    void ForeColor(std::uint32_t c) override { foreColor = c; }
    void ToolTipText(const std::string& t) override { toolTip = t; }
    std::string ToolTipText() const override { return toolTip; }

    // The data rows' texts of one column, joined by blanks.
    std::string column(std::int32_t c) const {
        std::string out;
        for (std::int32_t r = fixedRows; r < rows; ++r) {
            out += (r > fixedRows ? " " : "") + TextMatrix(r, c);
        }
        return out;
    }
};

// A header picture that records what is drawn on it (mm = twips / 56.7).
struct FakeHeaderPicture : inputcore::HeaderPicture {
    double left = 0;
    double top = 0;
    double width = 1000;
    double height = 300;
    drawing::Font font{"Arial", 11};
    std::string toolTip;
    // Sized in twips but recording in mm. It isn't resized with width and height, so those can be
    // checked apart from the drawing.
    drawing::RecordingCanvas canvas = drawing::RecordingCanvas::fromTwips(20000, 600);

    void Move(double l, double t) override {
        left = l;
        top = t;
    }
    double Left() const override { return left; }
    double Top() const override { return top; }
    void Width(double w) override { width = w; }
    void Height(double h) override { height = h; }
    double Width() const override { return width; }
    double Height() const override { return height; }
    drawing::Font Font() const override { return font; }
    void ToolTipText(const std::string& t) override { toolTip = t; }
    std::string ToolTipText() const override { return toolTip; }
    // Runs the drawing at once and sets the picture's font first, so a font chosen in one drawing
    // doesn't carry over to the next. The record grows with each call until a test resets the
    // canvas.
    void draw(const std::function<void(drawing::Canvas&)>& drawing) override {
        canvas.setFont(font);
        drawing(canvas);
    }
};

// A cell editor, or with Base = inputcore::ListCellEditor a list editor, that records what it is told.
template <class Base> struct BasicFakeCellEditor : Base {
    // The text, like the visible state and the colour, starts with a set value, so a test can tell
    // whether the code under test replaced it.
    std::string text = "old";
    bool visible = true;
    drawing::Font font;
    std::uint32_t foreColor = 0x00FF0000;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 315; // its own height, kept by a move without one
    int focused = 0;
    // Named through CellEditor because an unqualified name isn't looked up in a base that depends
    // on a template parameter.
    int alignment = inputcore::CellEditor::kAlignLeft;
    std::int32_t selStart = 0;
    std::int32_t selLength = 0;

    std::string Text() const override { return text; }
    // A new text puts the cursor at the start and drops the selection, so a selection has to be
    // set after the text.
    void Text(const std::string& t) override {
        text = t;
        selStart = 0;
        selLength = 0;
    }
    bool Visible() const override { return visible; }
    void Visible(bool v) override { visible = v; }
    void Font(const drawing::Font& f) override { font = f; }
    void ForeColor(std::uint32_t c) override { foreColor = c; }
    // Without a height the editor keeps the one it has, 315 at first.
    void Move(double l, double t, double w, std::optional<double> h) override {
        left = l;
        top = t;
        width = w;
        height = h.value_or(height);
    }
    void SetFocus() override { ++focused; }
    int Alignment() const override { return alignment; }
    void Alignment(int a) override { alignment = a; }
    std::int32_t SelStart() const override { return selStart; }
    // Setting the start clears the length, so the start has to be set before the length.
    void SelStart(std::int32_t s) override {
        selStart = s;
        selLength = 0;
    }
    std::int32_t SelLength() const override { return selLength; }
    void SelLength(std::int32_t l) override { selLength = l; }
};

using FakeCellEditor = BasicFakeCellEditor<inputcore::CellEditor>;

struct FakeListCellEditor : BasicFakeCellEditor<inputcore::ListCellEditor> {
    // The entry present from the start reveals a list that is filled without being cleared first.
    std::vector<std::string> items = {"stale"};

    void Clear() override { items.clear(); }
    void AddItem(const std::string& item) override { items.push_back(item); }
};
