// The editing members of the input grid class: the floating editors, the commit with its check, Enter on
// the last cell, copy, paste and the fill by mouse.
#include "inputcore/ColumnEntry.h"
#include "inputcore/GridClipText.h"
#include "inputcore/clsFLX.h"

#include "drawing/BraceMarkup.h"
#include "vb/Cp1252.h"
#include "vb/VbConvert.h"
#include "vb/VbFormat.h"
#include "vb/VbString.h"

#include <algorithm>

namespace inputcore {

namespace {

constexpr int kEnter = 13;
constexpr int kSpace = 32;
// Codes below zero are commands, not characters. Copy and paste can share -1 because BEARBEITEN
// tests only kCopy and EINFUEGEN only kPaste.
constexpr int kCopy = -1;
constexpr int kPaste = -1;
constexpr int kMouse = -2;
// The fill zone is the right 15 % of the current cell.
constexpr double kFillZoneStart = 0.85;
// Types below 7 are edited in the text editor, 7 itself in the list editor; a type above 7 opens
// neither.
constexpr std::int16_t kListType = 7;

const std::string kEditTitle = "MSFlexGrid / Bearbeiten";
const std::string kInsertTitle = "MSFlexGrid / Einfügen";

// The selection as upper-left and lower-right corners, whichever way it was selected.
struct CellRange {
    std::int32_t top;
    std::int32_t left;
    std::int32_t bottom;
    std::int32_t right;
};

CellRange selectedRange(const FlexGrid& grid) {
    return {std::min(grid.Row(), grid.RowSel()), std::min(grid.Col(), grid.ColSel()),
            std::max(grid.Row(), grid.RowSel()), std::max(grid.Col(), grid.ColSel())};
}

std::int32_t charCount(const std::string& text) {
    return static_cast<std::int32_t>(vb::Len(text));
}

} // namespace

// An ok status passes without a box. Otherwise the box appears and its answer decides, so callers
// that stop in either case ignore the result.
bool clsFLX::goOn(const std::string& title, const vb::Status& status) {
    return status.ok() || errorBox(title, status.error());
}

// --- BEARBEITEN -----------------------------------------------------------------------------------------

void clsFLX::BEARBEITEN(std::int16_t BOB, float X) {
    // Tested first because the branches below use m_grid without a check of their own.
    if (needsGrid(kEditTitle)) {
        return;
    }
    if (BOB == kEnter) {
        appendRowOnEnter();
    } else if (BOB == kCopy) {
        copySelection();
    } else if (BOB == kMouse) {
        const double left = m_grid->CellLeft();
        const double width = m_grid->CellWidth();
        // Both bounds are exclusive: with a left edge of 1000 and a width of 200 the zone lies
        // between 1170 and 1200. The pointer set here is also the state from which fill() learns
        // whether it may run.
        const bool inFillZone = X > left + kFillZoneStart * width && X < left + width;
        m_grid->MousePointer(inFillZone ? FlexGrid::kPointerCross : FlexGrid::kPointerDefault);
    } else if (BOB == 0 || BOB > kSpace) {
        openEditors(BOB);
    }
}

void clsFLX::openEditors(std::int16_t code) {
    FlexGrid& grid = *m_grid;
    const auto type = columnEntry(m_types, grid.Col());
    if (!type) {
        goOn(kEditTitle, type.error());
        return;
    }
    std::string sign;
    if (code != 0) {
        const auto typed = vb::Chr(code);
        if (!typed) {
            goOn(kEditTitle, typed.error());
            return;
        }
        sign = *typed;
    }
    const std::string cellText = grid.TextMatrix(grid.Row(), grid.Col());
    // The cell's position is relative to the grid, so the grid's own offset is added to place the
    // editor over the cell.
    const double left = grid.Left() + grid.CellLeft();
    const double top = grid.Top() + grid.CellTop();
    const auto open = [&](CellEditor& editor, const std::string& typedText) {
        editor.Visible(true);
        editor.SetFocus();
        // Code 0 selects the whole text, so the next key typed replaces it. A typed character is
        // already in the editor, so the cursor goes behind it and typing continues.
        if (code == 0) {
            editor.Text(cellText);
            editor.SelStart(0);
            editor.SelLength(charCount(cellText));
        } else {
            editor.Text(typedText);
            editor.SelStart(charCount(typedText));
        }
        // The commit writes to this remembered cell and not to the grid's current one, which may
        // have moved by then.
        m_editRow = static_cast<std::int16_t>(grid.Row());
        m_editCol = static_cast<std::int16_t>(grid.Col());
    };
    // An editor that is already visible is left alone, so a second call does not overwrite what
    // the user has typed.
    if (m_txt != nullptr && !m_txt->Visible() && *type < kListType) {
        m_txt->Move(left, top, grid.CellWidth(), grid.CellHeight());
        m_txt->Alignment(vb::IsNumeric(cellText, m_services.decimalSign) ? CellEditor::kAlignRight
                                                                         : CellEditor::kAlignLeft);
        open(*m_txt, sign);
    }
    if (m_cbo != nullptr && !m_cbo->Visible() && *type == kListType) {
        // Fetched before the editor is touched: on an error it stays hidden and keeps its old
        // items.
        const auto items = columnEntry(m_choices, grid.Col());
        if (!items) {
            goOn(kEditTitle, items.error());
            return;
        }
        m_cbo->Clear();
        for (const std::string& item : *items) {
            m_cbo->AddItem(item);
        }
        m_cbo->Move(left, top, grid.CellWidth(), std::nullopt);
        // The list editor gets the typed character behind the cell's text, so "Nord" and "e" give
        // "Norde". The text editor above gets the character alone, which replaces the old content.
        open(*m_cbo, cellText + sign);
    }
}

void clsFLX::appendRowOnEnter() {
    FlexGrid& grid = *m_grid;
    // Enter appends only in the lower right cell of the grid, and only when appending is switched
    // on.
    if (!m_append || grid.Col() != grid.Cols() - 1 || grid.Row() != grid.Rows() - 1) {
        return;
    }
    // Tested before anything changes, so at the limit neither this grid nor the linked one gains a
    // row.
    if (grid.Rows() > kLastRow) {
        goOn(kEditTitle, vb::runtimeError(vb::kOverflow));
        return;
    }
    grid.Rows(grid.Rows() + 1);
    grid.Row(grid.Rows() - 1);
    grid.Col(grid.FixedCols());
    grid.LeftCol(grid.FixedCols());
    // The linked grid gets its row too, so both grow together. If its numbering fails and the user
    // does not go on, both new rows stay but this grid is not renumbered.
    const auto linked = EFLXK();
    if (FlexGrid* other = linked->EFLX()) {
        other->Rows(other->Rows() + 1);
        other->Row(other->Rows() - 1);
        other->Col(other->FixedCols());
        if (!goOn(kEditTitle, linked->NUMMERIEREN())) {
            return;
        }
    }
    goOn(kEditTitle, NUMMERIEREN());
}

void clsFLX::copySelection() {
    if (m_services.clipboard == nullptr) {
        goOn(kEditTitle, vb::runtimeError(vb::kObjectNotSet));
        return;
    }
    const CellRange range = selectedRange(*m_grid);
    GridClipRows rows;
    // Both ends are included, so without a wider selection the current cell alone is copied.
    for (std::int32_t r = range.top; r <= range.bottom; ++r) {
        auto& cells = rows.emplace_back();
        for (std::int32_t c = range.left; c <= range.right; ++c) {
            cells.push_back(m_grid->TextMatrix(r, c));
        }
    }
    m_services.clipboard->clear();
    m_services.clipboard->setText(joinGridClipText(rows));
}

// --- EINFUEGEN ------------------------------------------------------------------------------------------

void clsFLX::EINFUEGEN(std::int16_t BOE) {
    if (needsGrid(kInsertTitle)) {
        return;
    }
    if (BOE == 0 || BOE == kEnter) {
        commitEditors();
    } else if (BOE == kPaste) {
        paste();
    } else if (BOE == kMouse) {
        fill();
    }
}

void clsFLX::commitEditors() {
    // Both states are taken before any commit, because a successful commit hides its editor.
    const bool textOpen = m_txt != nullptr && m_txt->Visible();
    const bool listOpen = m_cbo != nullptr && m_cbo->Visible();
    if (!textOpen && !listOpen) {
        return;
    }
    // The type comes from the column the editor was opened for, not from the current column.
    const auto type = columnEntry(m_types, m_editCol);
    if (!type) {
        goOn(kInsertTitle, type.error());
        return;
    }
    if (textOpen && *type < kListType && !commit(*m_txt, *type)) {
        return;
    }
    if (listOpen && *type == kListType) {
        commit(*m_cbo, *type);
    }
}

// Nothing is written until the check has passed. After a refusal the editor stays open with the
// typed text, and false tells the caller to stop.
bool clsFLX::commit(CellEditor& editor, std::int16_t type) {
    const std::string typed = editor.Text();
    const std::optional<std::string> text = checkedText(typed, m_editCol, type);
    if (!text) {
        return false;
    }
    if (*text != typed) {
        editor.Text(*text);
    }
    m_grid->TextMatrix(m_editRow, m_editCol, *text);
    editor.Text("");
    editor.Visible(false);
    m_grid->SetFocus();
    return true;
}

std::optional<std::string> clsFLX::checkedText(std::string text, std::int32_t column, std::int16_t type) {
    // An empty text skips limits, check and format, so a cell can always be cleared.
    if (text.empty()) {
        return text;
    }
    float min = 0;
    float max = 0;
    const auto minEntry = columnEntry(m_minima, column);
    const auto maxEntry = columnEntry(m_maxima, column);
    if (!minEntry || !maxEntry) {
        // If the user goes on after the error, both limits stay 0 and the value is checked without
        // a range.
        if (!goOn(kInsertTitle, minEntry ? maxEntry.error() : minEntry.error())) {
            return std::nullopt;
        }
    } else if (*minEntry && *maxEntry) {
        // A missing limit switches the range check off: both stay 0.
        min = **minEntry;
        max = **maxEntry;
    }
    const auto accepted = checkCell(text, column, type, min, max);
    if (!accepted) {
        // A check that fails to run never lets the value through.
        goOn(kInsertTitle, accepted.error());
        return std::nullopt;
    }
    if (!*accepted) {
        return std::nullopt;
    }
    // Formatting follows the check, so the limits apply to the value as typed and not as rounded
    // by the format. If the format cannot be read and the user goes on, the text is stored
    // unformatted.
    const auto format = columnEntry(m_formats, column);
    if (!format) {
        if (!goOn(kInsertTitle, format.error())) {
            return std::nullopt;
        }
    } else if (*format) {
        text = vb::Format(text, **format, m_services.decimalSign);
    }
    return text;
}

vb::Expected<bool> clsFLX::checkCell(std::string text, std::int32_t column, std::int16_t type, float min,
                                     float max) {
    const auto header = columnEntry(m_header1, column);
    if (!header) {
        return header.error();
    }
    // The header may hold markup ("{g,1}Dl"); the box title shows it as plain text.
    const auto check = [&](bool whole, bool date, const std::string& kind) {
        return ZELLPRUEFEN(text, min, max, whole, date, kind + drawing::BraceMarkup::plainText(*header));
    };
    // Index, value, elapsed-time and list columns: with equal limits any text goes.
    const bool ranged = min < max;
    // Types 1 to 3 ask for a whole number, but only when there is a range. Types 4 and 5 are
    // checked as date or time even with equal limits.
    switch (type) {
    case 1:
    case 2:
    case 3:
        return ranged ? check(true, false, "Indexspalte ") : true;
    case 4:
        return check(false, true, "Datumsspalte ");
    case 5:
        return check(false, true, "Uhrzeitspalte ");
    default:
        return ranged ? check(false, false, "Spalte ") : true;
    }
}

void clsFLX::paste() {
    if (m_services.clipboard == nullptr) {
        goOn(kInsertTitle, vb::runtimeError(vb::kObjectNotSet));
        return;
    }
    const std::optional<std::string> text = m_services.clipboard->text();
    if (!text) {
        return;
    }
    const CellRange range = selectedRange(*m_grid);
    const GridClipRows rows = splitGridClipText(*text);
    std::vector<WrittenCell> cells;
    // The selection clips the clipboard: three rows by three columns pasted on a selection of two
    // by two write four cells. A smaller clipboard leaves the rest of the selection unchanged, and
    // rows may differ in length.
    for (std::size_t i = 0; i < rows.size() && range.top + static_cast<std::int32_t>(i) <= range.bottom;
         ++i) {
        for (std::size_t j = 0;
             j < rows[i].size() && range.left + static_cast<std::int32_t>(j) <= range.right; ++j) {
            const std::int32_t row = range.top + static_cast<std::int32_t>(i);
            const std::int32_t column = range.left + static_cast<std::int32_t>(j);
            // The old text is kept with the new one so that writeChecked can put it back.
            cells.push_back({row, column, rows[i][j], m_grid->TextMatrix(row, column)});
        }
    }
    writeChecked(cells);
}

void clsFLX::writeChecked(const std::vector<WrittenCell>& cells) {
    // Every cell meets the checks a typed value meets, in its place among the other written cells: the
    // owner's as the focus leaves the cell editor, then the commit's (by column type, then formatted). The
    // first one refused, after its message, ends the write: no cell changes, and that cell becomes the
    // current one.
    for (const WrittenCell& cell : cells) {
        // All texts go in before the first check, so a check that looks at neighbouring cells sees
        // the new values.
        m_grid->TextMatrix(cell.row, cell.column, cell.text);
    }
    const auto refused = [this, &cells](const WrittenCell& cell) {
        for (const WrittenCell& each : cells) {
            m_grid->TextMatrix(each.row, each.column, each.before);
        }
        m_grid->Row(cell.row);
        m_grid->Col(cell.column);
    };
    std::vector<std::string> written;
    for (const WrittenCell& cell : cells) {
        // The owner's check is optional; true from it means the cell is refused.
        if (m_cellCheck && m_cellCheck(cell.row, cell.column, cell.text)) {
            refused(cell);
            return;
        }
        const auto type = columnEntry(m_types, cell.column);
        if (!type) {
            goOn(kInsertTitle, type.error());
            refused(cell);
            return;
        }
        const std::optional<std::string> checked = checkedText(cell.text, cell.column, *type);
        if (!checked) {
            refused(cell);
            return;
        }
        // The formatted text is only collected here, because a later cell may still be refused.
        // Each cell adds one entry or ends the method, so the indexes of both lists agree below.
        written.push_back(*checked);
    }
    for (std::size_t k = 0; k < cells.size(); ++k) {
        m_grid->TextMatrix(cells[k].row, cells[k].column, written[k]);
    }
}

void clsFLX::fill() {
    FlexGrid& grid = *m_grid;
    if (grid.MousePointer() != FlexGrid::kPointerCross) {
        return;
    }
    // Only downwards and rightwards: a selection ending above or left of the current cell fills nothing.
    const std::string text = grid.TextMatrix(grid.Row(), grid.Col());
    std::vector<WrittenCell> cells;
    // The loops include the source cell, so its own text is checked and formatted as well. From
    // row 2 to row 4 in one column this gives three cells; from row 4 up to row 2 the loop does
    // not run.
    for (std::int32_t r = grid.Row(); r <= grid.RowSel(); ++r) {
        for (std::int32_t c = grid.Col(); c <= grid.ColSel(); ++c) {
            cells.push_back({r, c, text, grid.TextMatrix(r, c)});
        }
    }
    // Fill mode ends whatever the checks decide.
    grid.MousePointer(FlexGrid::kPointerDefault);
    writeChecked(cells);
}

} // namespace inputcore
