/*
 * Presents a QTableWidget as a grid whose rows and columns count from 0, headers included, with
 * sizes in twips. Grid indices pass through FixedRows() and tableColumn() to reach the table, and
 * a text ends up in a header item, a cell item or m_corner according to its position. Widths and
 * alignments are recorded per grid column in vectors and then applied to the table's sections and
 * items. The current cell is Qt's own, while m_rowSel and m_colSel hold the other end of the
 * selection; m_extending tells currentChanged which of the two a movement belongs to.
 */
#include "input/FlexGridWidget.h"

#include "input/GridLook.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <utility>

namespace input {

namespace {

// At 96 dpi a pixel is 15 twips, so a new column is 64 pixels wide.
constexpr std::int32_t kDefaultColumnTwips = 960;

// Any value other than the two listed falls back to right and vertically centred.
Qt::Alignment qtAlignment(int alignment) {
    switch (alignment) {
    case inputcore::FlexGrid::kAlignLeftCenter:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case inputcore::FlexGrid::kAlignCenterCenter:
        return Qt::AlignCenter;
    default:
        return Qt::AlignRight | Qt::AlignVCenter;
    }
}

QString qt(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

FlexGridWidget::FlexGridWidget(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    // Fixed sections cannot be dragged by the user; only resizeSection from code changes them, so
    // m_colWidths stays in step with the screen.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setMinimumSectionSize(1);
    // There is no fixed column yet, so column 0 is still an ordinary table column; FixedCols shows
    // this header when it takes column 0 over.
    verticalHeader()->hide();
    // With no fixed columns this gives two table columns, and Rows(2) gives the header row plus
    // one data row. Font follows so that this row gets its height from the font.
    Cols(2);
    Rows(2);
    Font(m_font);
    applyLook();
}

double FlexGridWidget::twipsPerPixel() const {
    // The lower bound of 1 keeps the division valid should the dpi be reported as 0. At 96 dpi the
    // result is 15.
    return 1440.0 / std::max(1, logicalDpiX());
}

std::int32_t FlexGridWidget::toTwips(int pixels) const {
    // Rounding to the nearest unit means a size can change on a round trip: 100 twips at 96 dpi
    // become 7 pixels, which read back as 105 twips.
    return static_cast<std::int32_t>(std::lround(pixels * twipsPerPixel()));
}

int FlexGridWidget::toPixels(double twips) const {
    return static_cast<int>(std::lround(twips / twipsPerPixel()));
}

// --- Cells --------------------------------------------------------------------------------------------

bool FlexGridWidget::Enabled() const {
    return isEnabled();
}

void FlexGridWidget::Enabled(bool enabled) {
    setEnabled(enabled);
}

std::int32_t FlexGridWidget::Rows() const {
    return rowCount() + FixedRows();
}

void FlexGridWidget::Rows(std::int32_t rows) {
    const int before = rowCount();
    // The count includes the header row: 5 means four table rows. Zero or less leaves no data
    // rows, yet Rows() still reports 1.
    setRowCount(std::max(rows - FixedRows(), 0));
    // Only the rows past the old count lack header items. After shrinking, the row loop in
    // fillHeaders has nothing to do.
    fillHeaders(before);
}

std::int32_t FlexGridWidget::Cols() const {
    // The vector counts grid columns, so column 0 is included even while it lives in the vertical
    // header and the table has one column fewer.
    return static_cast<std::int32_t>(m_colWidths.size());
}

void FlexGridWidget::Cols(std::int32_t cols) {
    const auto n = static_cast<std::size_t>(std::max(cols, 0));
    // The vectors are resized before the table because fillHeaders and applyWidth read them.
    // Existing columns keep their values; only added ones take the defaults.
    m_colWidths.resize(n, kDefaultColumnTwips);
    m_colAlignments.resize(n, kAlignRightCenter);
    m_fixedAlignments.resize(n, kAlignCenterCenter);
    setColumnCount(std::max(tableColumn(cols), 0));
    fillHeaders();
    for (std::int32_t c = 0; c < cols; ++c) {
        applyWidth(c);
    }
}

// Only a change between zero and some fixed columns restructures the table, since just column 0
// ever moves to or from the vertical header. Going from 1 to 2, for example, only recolours. Grid
// column numbers, and so the width and alignment vectors, stay the same throughout.
void FlexGridWidget::FixedCols(std::int32_t cols) {
    const bool before = hasHeaderColumn();
    // From this assignment on, hasHeaderColumn() and tableColumn() answer for the new layout while
    // the table still has the old one. The code below therefore reads the old texts by raw table
    // index until the column has been removed or inserted.
    m_fixedCols = std::max(cols, 0);
    if (before == hasHeaderColumn() || Cols() == 0) {
        applyLook();
        return;
    }
    if (hasHeaderColumn()) {
        // Column 0 moves into the vertical header.
        m_corner = horizontalHeaderItem(0) != nullptr ? horizontalHeaderItem(0)->text().toStdString() : "";
        std::vector<QString> texts;
        for (int r = 0; r < rowCount(); ++r) {
            texts.push_back(item(r, 0) != nullptr ? item(r, 0)->text() : QString());
        }
        // The removal deletes column 0's items, so the corner text and the cell texts had to be
        // copied out first.
        removeColumn(0);
        // The vertical header items must exist before their texts are set in the loop below.
        fillHeaders();
        for (int r = 0; r < rowCount(); ++r) {
            verticalHeaderItem(r)->setText(texts[static_cast<std::size_t>(r)]);
        }
        verticalHeader()->show();
    } else {
        std::vector<QString> texts;
        for (int r = 0; r < rowCount(); ++r) {
            texts.push_back(verticalHeaderItem(r) != nullptr ? verticalHeaderItem(r)->text() : QString());
        }
        // The new column has neither a header item nor cells: fillHeaders supplies the first and
        // cellItem creates the others.
        insertColumn(0);
        fillHeaders();
        horizontalHeaderItem(0)->setText(qt(m_corner));
        for (int r = 0; r < rowCount(); ++r) {
            cellItem(r + 1, 0)->setText(texts[static_cast<std::size_t>(r)]);
        }
        verticalHeader()->hide();
    }
    // Table columns have shifted by one against grid columns, so each width and alignment is
    // applied again from the vectors.
    for (std::int32_t c = 0; c < Cols(); ++c) {
        applyWidth(c);
        alignColumn(c);
    }
    applyLook();
}

// The corner must be handled by the caller: with a header column, row 0 and column 0 would give
// table column -1. Any row other than 0 is read from the vertical header, whatever the column.
QTableWidgetItem* FlexGridWidget::headerItem(std::int32_t row, std::int32_t col) const {
    if (row == 0) {
        return horizontalHeaderItem(tableColumn(col));
    }
    return verticalHeaderItem(row - 1);
}

// Returns the item of a data cell, creating it on first use, as the table holds null for cells
// never written. A new item takes its column's alignment, and the fixed colour if the column is
// fixed, so later changes only need to visit items that exist. `row` counts from 1 here, and the
// table owns the item after setItem.
QTableWidgetItem* FlexGridWidget::cellItem(std::int32_t row, std::int32_t col) {
    const int r = row - 1;
    const int c = tableColumn(col);
    QTableWidgetItem* it = item(r, c);
    if (it == nullptr) {
        it = new QTableWidgetItem();
        const bool fixed = col < m_fixedCols;
        it->setTextAlignment(qtAlignment(fixed ? m_fixedAlignments[static_cast<std::size_t>(col)]
                                               : m_colAlignments[static_cast<std::size_t>(col)]));
        if (fixed) {
            it->setBackground(gridColor(m_backColorFixed));
        }
        setItem(r, c, it);
    }
    return it;
}

// Existing header items are left alone, so their texts survive. Code that sets header texts or
// alignments relies on this having run after every growth of the table, because it uses the items
// without a null check.
void FlexGridWidget::fillHeaders(int fromRow) {
    for (int c = 0; c < columnCount(); ++c) {
        if (horizontalHeaderItem(c) == nullptr) {
            auto* it = new QTableWidgetItem();
            // Table column c is grid column c + 1 when column 0 is the vertical header, and the
            // alignments are stored by grid column.
            const auto col = static_cast<std::size_t>(c + (hasHeaderColumn() ? 1 : 0));
            it->setTextAlignment(
                qtAlignment(col < m_fixedAlignments.size() ? m_fixedAlignments[col] : kAlignCenterCenter));
            setHorizontalHeaderItem(c, it);
        }
    }
    for (int r = std::max(fromRow, 0); r < rowCount(); ++r) {
        if (verticalHeaderItem(r) == nullptr) {
            auto* it = new QTableWidgetItem();
            it->setTextAlignment(
                qtAlignment(m_fixedAlignments.empty() ? kAlignCenterCenter : m_fixedAlignments[0]));
            setVerticalHeaderItem(r, it);
        }
    }
}

// A position outside the grid and a cell never written both read as an empty text; reading creates
// no item.
std::string FlexGridWidget::TextMatrix(std::int32_t row, std::int32_t column) const {
    if (row < 0 || row >= Rows() || column < 0 || column >= Cols()) {
        return {};
    }
    // With a header column the corner belongs to neither header's items, so its text is kept in
    // m_corner. Without one, row 0 and column 0 is an ordinary horizontal header item.
    if (row == 0 && column == 0 && hasHeaderColumn()) {
        return m_corner;
    }
    const QTableWidgetItem* it = (row == 0 || (column == 0 && hasHeaderColumn()))
                                     ? headerItem(row, column)
                                     : item(row - 1, tableColumn(column));
    return it != nullptr ? it->text().toStdString() : std::string();
}

void FlexGridWidget::TextMatrix(std::int32_t row, std::int32_t column, const std::string& text) {
    if (row < 0 || row >= Rows() || column < 0 || column >= Cols()) {
        return;
    }
    if (row == 0 && column == 0 && hasHeaderColumn()) {
        m_corner = text;
    } else if (row == 0 || (column == 0 && hasHeaderColumn())) {
        headerItem(row, column)->setText(qt(text));
    } else {
        cellItem(row, column)->setText(qt(text));
    }
}

// --- Current cell and selection ------------------------------------------------------------------------

std::int32_t FlexGridWidget::Row() const {
    // Without a current cell this reports the first data row, 1, and Col likewise reports the
    // first column that is not fixed.
    return std::max(currentRow(), 0) + FixedRows();
}

std::int32_t FlexGridWidget::Col() const {
    return currentColumn() < 0 ? m_fixedCols : currentColumn() + (hasHeaderColumn() ? 1 : 0);
}

// Makes `row` current in the present column and brings the selection's end along. The selection
// itself is not changed, because of NoUpdate.
void FlexGridWidget::Row(std::int32_t row) {
    // Set by code, also while a drag extends the selection (a fill refused on the release).
    const bool extending = std::exchange(m_extending, false);
    // If the current cell changes, currentChanged runs inside this call. With m_extending still
    // set it would take the move for a drag and put the old cell back, hence the flag is cleared
    // around it. It also resets both ends to -1, so m_rowSel is assigned afterwards.
    setCurrentCell(row - FixedRows(), tableColumn(Col()), QItemSelectionModel::NoUpdate);
    m_extending = extending;
    m_rowSel = row;
}

void FlexGridWidget::Col(std::int32_t col) {
    const bool extending = std::exchange(m_extending, false);
    setCurrentCell(Row() - FixedRows(), tableColumn(col), QItemSelectionModel::NoUpdate);
    m_extending = extending;
    m_colSel = col;
}

std::int32_t FlexGridWidget::RowSel() const {
    // A value of -1 means the selection ends at the current cell, so the end follows that cell
    // until it is set explicitly.
    return m_rowSel < 0 ? Row() : m_rowSel;
}

std::int32_t FlexGridWidget::ColSel() const {
    return m_colSel < 0 ? Col() : m_colSel;
}

// Selects the rectangle between the current cell and the new end, whichever lies first, without
// moving the current cell. With one fixed column, current cell (4, 3) and RowSel(2) select table
// rows 1 to 3 in table column 2.
void FlexGridWidget::RowSel(std::int32_t row) {
    m_rowSel = row;
    clearSelection();
    setRangeSelected(
        QTableWidgetSelectionRange(std::min(Row(), row) - 1, tableColumn(std::min(Col(), ColSel())),
                                   std::max(Row(), row) - 1, tableColumn(std::max(Col(), ColSel()))),
        true);
}

void FlexGridWidget::ColSel(std::int32_t col) {
    m_colSel = col;
    // Passing the present row end back through RowSel redraws the rectangle with the new column
    // end.
    RowSel(RowSel());
}

void FlexGridWidget::mousePressEvent(QMouseEvent* event) {
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    if (!shift) {
        m_rowSel = -1;
        m_colSel = -1;
    }
    // While the base class handles the press, the flag decides its meaning: without Shift the
    // pressed cell becomes current, with Shift it becomes the selection's end. Afterwards the flag
    // is set in both cases, so that moving with the button held extends the selection until the
    // release.
    m_extending = shift;
    QTableWidget::mousePressEvent(event);
    m_extending = true;
}

void FlexGridWidget::mouseReleaseEvent(QMouseEvent* event) {
    QTableWidget::mouseReleaseEvent(event);
    m_extending = false;
}

void FlexGridWidget::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers().testFlag(Qt::ShiftModifier)) {
        const std::int32_t firstCol = m_fixedCols;
        switch (event->key()) {
        case Qt::Key_Up:
            // The end stops at the first data row, and in the other directions at the last row,
            // the first column that is not fixed and the last column. Returning without the base
            // class keeps the current cell where it is.
            RowSel(std::max(RowSel() - 1, FixedRows()));
            return;
        case Qt::Key_Down:
            RowSel(std::min(RowSel() + 1, Rows() - 1));
            return;
        case Qt::Key_Left:
            ColSel(std::max(ColSel() - 1, firstCol));
            return;
        case Qt::Key_Right:
            ColSel(std::min(ColSel() + 1, Cols() - 1));
            return;
        default:
            break;
        }
    }
    // A key without Shift moves the current cell, even when a press never saw its release.
    m_extending = false;
    QTableWidget::keyPressEvent(event);
}

// Qt moves the current cell during a drag or a Shift click, whereas this grid keeps it at the
// selection's start. While extending, the new position is recorded as the end and the previous
// cell is made current again: with a header column, a drag from table cell (1, 2) to (3, 2) gives
// m_rowSel 4 and m_colSel 3, and (1, 2) stays current. Any other move drops the recorded end.
void FlexGridWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableWidget::currentChanged(current, previous);
    if (m_keepingCurrent) {
        return;
    }
    if (m_extending && current.isValid() && previous.isValid()) {
        m_rowSel = current.row() + FixedRows();
        m_colSel = current.column() + (hasHeaderColumn() ? 1 : 0);
        // Restoring the previous index calls this method again; the guard stops that nested call
        // from recording the start as the new end. NoUpdate leaves the selected range alone.
        m_keepingCurrent = true;
        selectionModel()->setCurrentIndex(previous, QItemSelectionModel::NoUpdate);
        m_keepingCurrent = false;
    } else {
        m_rowSel = -1;
        m_colSel = -1;
    }
}

void FlexGridWidget::AddItem(std::int32_t index) {
    // An index past the end appends and index 0 inserts as the first data row: with three data
    // rows, index 9 gives table row 3.
    const int row = std::clamp(index - FixedRows(), 0, rowCount());
    insertRow(row);
    // The inserted row has no header item yet, and TextMatrix would need one to write to the
    // header column.
    fillHeaders(row);
}

void FlexGridWidget::RemoveItem(std::int32_t index) {
    removeRow(index - FixedRows());
}

// --- Geometry ------------------------------------------------------------------------------------------

std::int32_t FlexGridWidget::ColWidth(std::int32_t col) const {
    // Returns the recorded twips, not the pixel width, so a value reads back exactly as set. An
    // index outside the columns throws std::out_of_range, as in the alignment methods.
    return m_colWidths.at(static_cast<std::size_t>(col));
}

void FlexGridWidget::ColWidth(std::int32_t col, std::int32_t twips) {
    m_colWidths.at(static_cast<std::size_t>(col)) = twips;
    applyWidth(col);
}

void FlexGridWidget::applyWidth(std::int32_t col) {
    const int pixels = toPixels(m_colWidths[static_cast<std::size_t>(col)]);
    // Column 0 has no section of its own while it is the vertical header; its width is the width
    // of that whole header.
    if (col == 0 && hasHeaderColumn()) {
        verticalHeader()->setFixedWidth(pixels);
    } else {
        horizontalHeader()->resizeSection(tableColumn(col), pixels);
    }
}

std::int32_t FlexGridWidget::RowHeight(std::int32_t row) const {
    if (row == 0) {
        // The header height is the recorded value and is 0 until one is set, while data rows are
        // measured from the screen and so carry pixel rounding.
        return m_headerHeight;
    }
    return toTwips(rowHeight(row - FixedRows()));
}

void FlexGridWidget::RowHeight(std::int32_t row, std::int32_t twips) {
    if (row == 0) {
        m_headerHeight = twips;
        horizontalHeader()->setFixedHeight(toPixels(twips));
    } else {
        verticalHeader()->resizeSection(row - FixedRows(), toPixels(twips));
    }
}

std::int32_t FlexGridWidget::CellHeight() const {
    // An empty grid has no row to measure, so it gives the height a new row would get.
    return rowCount() > 0 ? RowHeight(Row()) : toTwips(verticalHeader()->defaultSectionSize());
}

void FlexGridWidget::alignColumn(std::int32_t col) {
    const bool fixed = col < m_fixedCols;
    const int c = tableColumn(col);
    const auto i = static_cast<std::size_t>(col);
    // As the vertical header, column 0 shows only its fixed alignment; its entry in
    // m_colAlignments is kept but has no effect until the column returns to the table.
    if (col == 0 && hasHeaderColumn()) {
        for (int r = 0; r < rowCount(); ++r) {
            verticalHeaderItem(r)->setTextAlignment(qtAlignment(m_fixedAlignments[i]));
        }
        return;
    }
    if (horizontalHeaderItem(c) != nullptr) {
        horizontalHeaderItem(c)->setTextAlignment(qtAlignment(m_fixedAlignments[i]));
    }
    for (int r = 0; r < rowCount(); ++r) {
        // Cells without an item are skipped, since cellItem reads the current alignment when it
        // creates one.
        if (QTableWidgetItem* it = item(r, c)) {
            it->setTextAlignment(qtAlignment(fixed ? m_fixedAlignments[i] : m_colAlignments[i]));
        }
    }
}

void FlexGridWidget::ColAlignment(std::int32_t col, int alignment) {
    m_colAlignments.at(static_cast<std::size_t>(col)) = alignment;
    alignColumn(col);
}

int FlexGridWidget::ColAlignment(std::int32_t col) const {
    return m_colAlignments.at(static_cast<std::size_t>(col));
}

void FlexGridWidget::FixedAlignment(std::int32_t col, int alignment) {
    m_fixedAlignments.at(static_cast<std::size_t>(col)) = alignment;
    alignColumn(col);
}

int FlexGridWidget::FixedAlignment(std::int32_t col) const {
    return m_fixedAlignments.at(static_cast<std::size_t>(col));
}

// A column counts as visible when any part of it is in view: at x -10 with a width of 30 it still
// shows 20 pixels. RowIsVisible is stricter and wants the whole row in view.
bool FlexGridWidget::ColIsVisible(std::int32_t col) const {
    if (col == 0 && hasHeaderColumn()) {
        return true;
    }
    const int c = tableColumn(col);
    const int x = columnViewportPosition(c);
    return !isColumnHidden(c) && x + columnWidth(c) > 0 && x < viewport()->width();
}

bool FlexGridWidget::RowIsVisible(std::int32_t row) const {
    if (row < FixedRows()) {
        return true;
    }
    const int r = row - FixedRows();
    const int y = rowViewportPosition(r);
    return r < rowCount() && y >= 0 && y + rowHeight(r) <= viewport()->height();
}

std::int32_t FlexGridWidget::CellLeft() const {
    const std::int32_t col = Col();
    if (col == 0 && hasHeaderColumn()) {
        return toTwips(verticalHeader()->x());
    }
    // Positions within the viewport exclude the headers; adding the viewport's own offset makes
    // them relative to the grid widget. CellTop does the same.
    return toTwips(viewport()->x() + columnViewportPosition(tableColumn(col)));
}

std::int32_t FlexGridWidget::CellTop() const {
    return toTwips(viewport()->y() + rowViewportPosition(Row() - FixedRows()));
}

std::int32_t FlexGridWidget::CellWidth() const {
    const std::int32_t col = Col();
    if (col == 0 && hasHeaderColumn()) {
        return toTwips(verticalHeader()->width());
    }
    return toTwips(columnWidth(tableColumn(col)));
}

std::int32_t FlexGridWidget::LeftCol() const {
    // columnAt gives -1 when no column lies at the left edge, which is treated as table column 0.
    return std::max(columnAt(0), 0) + (hasHeaderColumn() ? 1 : 0);
}

void FlexGridWidget::LeftCol(std::int32_t col) {
    const int c = std::max(tableColumn(col), 0);
    QScrollBar* bar = horizontalScrollBar();
    // The scroll bar counts columns in per-item mode and pixels otherwise. For pixels, the offset
    // already scrolled is added back: a column at 50 in a view scrolled by 200 needs the value
    // 250. The bar limits the value to its range, so one of the last columns may not reach the
    // left edge.
    bar->setValue(horizontalScrollMode() == ScrollPerItem ? visualColumn(c)
                                                          : columnViewportPosition(c) + horizontalOffset());
}

// --- Look ----------------------------------------------------------------------------------------------

void FlexGridWidget::Font(const drawing::Font& font) {
    m_font = font;
    const QFont f = gridFont(font);
    setFont(f);
    horizontalHeader()->setFont(f);
    verticalHeader()->setFont(f);
    // A data row is as high as a line of the font with a small margin, as the flex grid sized it.
    const int height = QFontMetrics(f).height() + 4;
    // The default size serves rows added later; the loop resizes those already present, replacing
    // any height set through RowHeight. The header row's height is not touched.
    verticalHeader()->setDefaultSectionSize(height);
    for (int r = 0; r < rowCount(); ++r) {
        verticalHeader()->resizeSection(r, height);
    }
}

void FlexGridWidget::ForeColor(std::uint32_t colour) {
    m_foreColor = colour;
    applyLook();
}

void FlexGridWidget::BackColor(std::uint32_t colour) {
    m_backColor = colour;
    applyLook();
}

// Rebuilds the whole style sheet from the three colours, so it has to run after any of them, or
// the number of fixed columns, changes.
void FlexGridWidget::applyLook() {
    // The disabled grid keeps its colours: the empty grid shows the fixed-cell colour it was given.
    const QString back = gridColor(m_backColor).name();
    const QString fixed = gridColor(m_backColorFixed).name();
    const QString text = gridColor(m_foreColor).name();
    setStyleSheet(
        QStringLiteral("QTableView, QTableView:disabled { background-color: %1; color: %3; }"
                       "QHeaderView::section { background-color: %2; color: %3; padding: 0px; "
                       "border: none; border-right: 1px solid #808080; border-bottom: 1px solid #808080; }"
                       "QTableCornerButton::section { background-color: %2; border: none; "
                       "border-right: 1px solid #808080; border-bottom: 1px solid #808080; }")
            .arg(back, fixed, text));
    // The style sheet gives all table cells one background, so fixed columns inside the table need
    // the colour on their items, and cellItem creates those that are missing. With three fixed
    // columns these are grid columns 1 and 2, as column 0 is coloured by the header rule.
    for (std::int32_t col = hasHeaderColumn() ? 1 : 0; col < m_fixedCols && col < Cols(); ++col) {
        for (int r = 0; r < rowCount(); ++r) {
            cellItem(r + 1, col)->setBackground(gridColor(m_backColorFixed));
        }
    }
}

void FlexGridWidget::ToolTipText(const std::string& text) {
    setToolTip(qt(text));
}

std::string FlexGridWidget::ToolTipText() const {
    return toolTip().toStdString();
}

void FlexGridWidget::MousePointer(int pointer) {
    // The value is kept as given for the getter, though anything but the cross shows the inherited
    // cursor. The cursor is set on the viewport, so it applies over the cells and not over the
    // headers.
    m_pointer = pointer;
    if (pointer == kPointerCross) {
        viewport()->setCursor(Qt::CrossCursor);
    } else {
        viewport()->unsetCursor();
    }
}

void FlexGridWidget::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

} // namespace input
