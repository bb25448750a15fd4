#pragma once

#include "data/DataContext.h"
#include "data/Variant.h"
#include "drawing/MarkupFontSet.h"
#include "inputcore/CellEditor.h"
#include "inputcore/FlexGrid.h"
#include "inputcore/GridServices.h"
#include "inputcore/HeaderPicture.h"
#include "vb/Expected.h"
#include "vb/Status.h"
#include "vb/VbError.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace inputcore {

// An index range as ELINDEXMIN and ELINDEXMAX take it: a single value of any Variant type (Empty at first)
// or a list of Integers.
using IndexSetting = std::variant<data::Variant, std::vector<std::int16_t>>;

// The input grid class: turns one flex grid into an editable input table with a floating cell editor, a
// two-line header in the brace markup drawn on a picture box over the header row, and per column a width
// in millimetres, a type, a format, an alignment, a permitted range, a tool tip and, for index columns,
// running numbers.
//
// Calling order: bind the grid (EFLX) first, then the editors and the header picture, then ELSB (which
// resets the other column definitions and the fonts), then the other lists, ELSTYP before ELINDEXMIN and
// ELINDEXMAX, finally SCHRIFTEINSTELLUNGEN and BESCHRIFTEN.
//
// Every Let and Set traps its run-time failures with the standard error box (error number, line break,
// description; OK and Cancel) under its own title: OK goes on with the next statement, Cancel leaves the
// member. A list shorter than the grid's columns fails once for every missing column (error 9), and the
// columns the list has are still set. The object refers to the controls it is given and never owns them;
// dropping it releases them.
class clsFLX {
public:
    // The last row the grid holds: its row numbers and the row being edited are 16-bit. An insert or an
    // appended row beyond it is refused with the overflow before anything is added.
    static constexpr std::int32_t kLastRow = 32767;

    explicit clsFLX(GridServices services);

    // --- Bindings -------------------------------------------------------------------------------------
    // Binds the grid: every column it has gets 15 mm, one data row is left, the column definitions and fonts
    // take their defaults (ELSB) and EDET becomes True.
    FlexGrid* EFLX() const { return m_grid; }
    void EFLX(FlexGrid* grid);
    // The linked input grid whose rows follow this grid's inserts and removals while it has a grid; the
    // first read creates an empty, unbound object and keeps it.
    std::shared_ptr<clsFLX> EFLXK();
    void EFLXK(std::shared_ptr<clsFLX> linked);
    // The text-box and combo-box editors: bound empty and hidden.
    CellEditor* ETXT() const { return m_txt; }
    void ETXT(CellEditor* editor);
    ListCellEditor* ECBO() const { return m_cbo; }
    void ECBO(ListCellEditor* editor);
    // The header picture: placed 28.35 twips (half a millimetre) right of and below the grid's corner.
    HeaderPicture* EPIC() const { return m_pic; }
    void EPIC(HeaderPicture* picture);

    // --- Column definitions ---------------------------------------------------------------------------
    // Column widths in mm: sets the column count and every width (mm × 56.7 twips, halves to even), centres
    // the fixed cells and resets header line 1 ("I1", "I2", ...), the tool tips ("SpaltenNr.1", ...), the
    // types (0), the formats, the alignments (2, right), the limits and the choice lists; header line 2,
    // the index ranges and ELSELEK stay. Then EBOH is True and the fonts are the defaults.
    const std::vector<double>& ELSB() const { return m_widths; }
    void ELSB(std::vector<double> widths);
    // Header line 1, also written into row 0 of every column.
    const std::vector<std::string>& ELST1() const { return m_header1; }
    void ELST1(std::vector<std::string> texts);
    // Header line 2: none until set; once set the header row is two lines high (at the next
    // SCHRIFTEINSTELLUNGEN) and BESCHRIFTEN draws it.
    const std::optional<std::vector<std::string>>& ELST2() const { return m_header2; }
    void ELST2(std::vector<std::string> texts);
    const std::vector<std::string>& ELSTTT() const { return m_toolTips; }
    void ELSTTT(std::vector<std::string> texts);
    // Column types: 0 value, 1 to 3 index levels, 4 date, 5 time, 6 elapsed time, 7 choice, 8 and up read
    // only. Sets the fixed columns (one per index level present in order 1, 2, 3), resets the index start
    // values and renumbers.
    const std::vector<std::int16_t>& ELSTYP() const { return m_types; }
    void ELSTYP(std::vector<std::int16_t> types);
    // The choice list of one column (an index outside the columns fails: error 9).
    vb::Expected<std::vector<std::string>> ELCBO(std::int16_t INDEX) const;
    void ELCBO(std::int16_t INDEX, std::vector<std::string> items);
    // Format pictures ("#0.000"); nothing is the missing-argument marker: no formatting.
    const std::vector<std::optional<std::string>>& ELFORMAT() const { return m_formats; }
    void ELFORMAT(std::vector<std::optional<std::string>> formats);
    // Alignment codes 0 left, 1 centred, 2 right (vertically centred); any other code leaves the column's
    // cells as they are. The fixed cells are centred in any case.
    const std::vector<std::int16_t>& ELA() const { return m_alignments; }
    void ELA(std::vector<std::int16_t> codes);
    // Limits of the range check; nothing is an error value, which switches the check of its column off.
    const std::vector<std::optional<float>>& ELMIN() const { return m_minima; }
    void ELMIN(std::vector<std::optional<float>> minima);
    const std::vector<std::optional<float>>& ELMAX() const { return m_maxima; }
    void ELMAX(std::vector<std::optional<float>> maxima);
    // Start values of the index levels: Empty (all 0), an Integer (level 1), or a list of two or three.
    const IndexSetting& ELINDEXMIN() const { return m_indexMin; }
    void ELINDEXMIN(IndexSetting value);
    // Maxima of index levels 2 and 3, which also size the grid: an Integer m gives fixed rows + (m - start
    // 2 + 1) rows, a list (m2, m3) fixed rows + (m2 - start 2 + 1) × (m3 - start 3 + 1), Empty one data row.
    // Values of other types (Long, Single, Double) only renumber.
    const IndexSetting& ELINDEXMAX() const { return m_indexMax; }
    void ELINDEXMAX(IndexSetting value);
    // Each column's import key, kept for the grid import.
    const std::vector<data::Variant>& ELSELEK() const { return m_selection; }
    void ELSELEK(std::vector<data::Variant> keys);
    // One cell by column and row.
    std::string EMATRIX(std::int16_t SPALTENR, std::int16_t ZEILENR);
    void EMATRIX(std::int16_t SPALTENR, std::int16_t ZEILENR, const std::string& text);
    // Whether Enter in the last cell appends a row.
    bool EBOH() const { return m_append; }
    void EBOH(bool value);
    // The refresh switch of the grid import's elapsed-time column (True, -1, after binding).
    std::int16_t EDET() const { return m_refresh; }
    void EDET(std::int16_t value);
    // Column and row of the cell whose editor was opened last; the commit writes there.
    std::int16_t ESNR() const { return m_editCol; }
    std::int16_t EZNR() const { return m_editRow; }

    // --- Operations -----------------------------------------------------------------------------------
    // Writes the running numbers into the index columns of every data row (nothing without a type-1
    // column). Traps nothing: a counter passing 32767 is an overflow, returned after the rows before it
    // are numbered.
    vb::Status NUMMERIEREN();
    // Grid font (no name: Arial; a size below 1: 11), bold, underline, italic and text colour (below 1,
    // system colours included: black); the header row one data row high, or two with ELST2; the editors'
    // fonts and colour; the markup font slots 1 to 5 from the grid font.
    void SCHRIFTEINSTELLUNGEN(const std::string& SCHRIFTART = "", std::int16_t SCHRIFTGROESSE = 0,
                              bool FETT = false, bool UNTERSTRICHEN = false, bool KURSIV = false,
                              std::int32_t FARBE = 0);
    // Sizes the header picture and draws both header lines of the columns in view. Needs a header picture
    // and header line 1; traps nothing.
    vb::Status BESCHRIFTEN();
    // Inserts an empty row at the current row (an empty grid gets its blank row back instead) and
    // renumbers; the linked grid does the same. A full grid (a row at kLastRow) shows the overflow and
    // changes nothing.
    void ZEILEEINFUEGEN();
    // Removes the current row and renumbers; the last data row is emptied instead and the grid becomes the
    // empty grid (disabled, in the fixed-cell colour). The linked grid does the same.
    void ZEILEENTFERNEN();
    // The tool tip of the column in view under X (twips from the grid's left edge), on the grid and the
    // header picture; none right of the last column. Y is not used.
    void TOOLTIP(float X, float Y);

    // --- Editing --------------------------------------------------------------------------------------
    // By BOB: 0 opens the editor on the current cell with its text, fully selected; a key's ANSI code above
    // 32 opens it with that sign typed (the text box replaces the cell's text, the list box appends to
    // it); 13 (Enter) on the last cell appends a row when EBOH; -1 copies the selection to the clipboard
    // (tab between cells, carriage return between rows); -2 is a press at X (twips from the grid's left
    // edge), which switches fill mode on strictly inside the right 15 % of the current cell and off
    // elsewhere. Columns of type below 7 edit in ETXT, type 7 in ECBO, types 8 and up in none; an open
    // editor stays as it is. Other codes do nothing. Failures show the error box "MSFlexGrid / Bearbeiten":
    // OK goes on with the next step, Cancel leaves.
    void BEARBEITEN(std::int16_t BOB = 0, float X = 0);
    // By BOE: 0 or 13 commits the open editor (checked by column type, formatted with ELFORMAT, written
    // into the cell (EZNR, ESNR), then emptied and hidden); a refused value leaves the editor open with its
    // text. -1 pastes the clipboard's plain text into the selection only, rows ending at CR LF, LF or CR:
    // each pasted cell meets the owner's cell check (cellCheck) and the commit's check and format, and the
    // first one refused, after its message, becomes the current cell and leaves every cell as it was; -2
    // ends a fill: in fill mode the current cell's text goes down and right to the selection's end, each
    // cell checked and formatted as a pasted one. Paste and fill do not renumber. Other codes do nothing.
    // Failures show the error box "MSFlexGrid / Einfügen": OK goes on with the next step, Cancel leaves.
    void EINFUEGEN(std::int16_t BOE = 0);
    // The owner's own check of a cell's text, as it runs when the focus leaves the cell editor: true refuses
    // the text (after its message). A paste or a fill runs it on every cell it writes, the other written
    // texts in place.
    void
    cellCheck(std::function<bool(std::int32_t row, std::int32_t column, const std::string& text)> refuses) {
        m_cellCheck = std::move(refuses);
    }

    // The check of a cell's text before it is committed, as the editing members call it: the text comes
    // back trimmed; empty passes; with DATUM it must be a date or a time (the limits play no part);
    // otherwise a number, within MIN..MAX, and whole with GANZ. A failure shows its message, titled
    // "MSFlexGrid / " + TITEL, and gives False. Traps nothing.
    vb::Expected<bool> ZELLPRUEFEN(std::string& TEXT, float MIN, float MAX, bool GANZ, bool DATUM,
                                   const std::string& TITEL);
    // Draws a text in the grid's brace markup on the header picture: (X, Y) in twips, ARX 0/1/2 left,
    // centre, right; ARY 0/1/2 top, middle, bottom. Malformed markup shows the error box "MSFlexGrid /
    // Text"; a group without "," ends the text quietly.
    void TEXT(float X, float Y, const std::string& TXT, std::int16_t ARX, std::int16_t ARY);

    // --- Import of measurement files and row filter (no window calls them) -----------------------------
    // Reads the measurement file DATEI by the import configuration AKVK (tables VELK_VE1 and VELK_VE2 of the
    // presets database) into new rows below the grid's rows (into row 1 when the grid has one data row), one
    // row per measurement cycle; cleans the values written (prefix, suffix, date and time layout, decimal
    // sign, scale factor) and refreshes the grid (AKTUALISIEREN, NUMMERIEREN). False when the grid is
    // disabled, the configuration unknown, the file unreadable, the data not found in it, or the user
    // cancelled at a damaged cycle; rows written before that stay. A value that cannot be read as a number
    // when it is scaled is a failure returned to the caller (in the single-line layout: False). Shows the
    // busy pointer while it works.
    vb::Expected<bool> IMPORTIEREN(const std::string& AKVK, const std::string& DATEI);
    // What the import needs beyond the grid services: the run's connections (it reads the presets database
    // cnnX_V) and the mouse pointer (busy true, default false; empty: left alone). Without a run the import
    // gives False.
    void importServices(data::DataContext* run, std::function<void(bool busy)> busyPointer = {});
    // Renumbers, formats every non-empty data cell with its column's format picture and fills the
    // elapsed-time column (minutes with a time column, else days) against the reference row EDET chooses:
    // -1 the previous row, 0 the first data row, c >= 1 the last row of the previous group of equal texts in
    // column c. Failures show the error box "MSFlexGrid / Aktulisieren".
    void AKTUALISIEREN();
    // The time from (DATUM1, ZEIT1) to (DATUM2, ZEIT2) in the user's notation: seconds when both dates and
    // both times are valid, whole days when only the dates are, seconds between the times when only the
    // times are, else 0. May be negative.
    float ZEITDIFFERENZ(const std::string& DATUM1, const std::string& ZEIT1, const std::string& DATUM2,
                        const std::string& ZEIT2) const;
    // Asks for a first and a last data row and a reduced row count, removes the rows of that range whose
    // index is not a multiple of the step (range / count, halves to even) and refreshes the grid. Row
    // numbers outside the data rows and counts giving a step below 1 are refused and asked again; Cancel
    // at a refusal leaves the grid unchanged.
    void ZEILENFILTER();

    // The markup fonts (slots 1 to 5 built by SCHRIFTEINSTELLUNGEN).
    const drawing::MarkupFontSet& fonts() const { return m_fonts; }
    // Column of each type 1 to 6, -1 for none.
    std::int16_t typeColumn(int type) const { return m_typeColumns[static_cast<std::size_t>(type - 1)]; }

private:
    // One run of IMPORTIEREN (clsFLXImportJob.h).
    class ImportJob;

    // The standard error box; true when the user chose OK (go on).
    bool errorBox(const std::string& title, const vb::Error& error);
    // The error box for a member that needs the grid when none is bound; always leaves.
    bool needsGrid(const std::string& title);
    // Calls set(column, entry) for every column of the grid, with a null entry where the list is too
    // short; each missing entry then shows the error box (OK goes on, Cancel leaves).
    template <class T, class Set>
    void eachColumn(const std::string& title, const std::vector<T>& list, Set set);
    void applyIndexMax();
    // TEXT on an open canvas of the header picture ((x, y) in twips).
    void drawText(drawing::Canvas& canvas, double x, double y, const std::string& text, int arx, int ary);
    // The steps of BEARBEITEN and EINFUEGEN, each failing under its member's title.
    void openEditors(std::int16_t code);
    void appendRowOnEnter();
    void copySelection();
    void commitEditors();
    // Commits one editor of a column of `type`; false when the value was refused (the member ends).
    bool commit(CellEditor& editor, std::int16_t type);
    // The commit's check of `text` for `column` of `type` (its limits, ZELLPRUEFEN's message) and the text
    // then written (formatted with the column's ELFORMAT); nothing when it is refused, after its message, or
    // a failure's box was left with Cancel. An empty text passes as it is.
    std::optional<std::string> checkedText(std::string text, std::int32_t column, std::int16_t type);
    // The check by column type, on a copy of the text.
    vb::Expected<bool> checkCell(std::string text, std::int32_t column, std::int16_t type, float min,
                                 float max);
    // A text written into a cell by a paste or a fill, with the cell's text before.
    struct WrittenCell {
        std::int32_t row;
        std::int32_t column;
        std::string text;
        std::string before;
    };
    void paste();
    void fill();
    // Writes the cells as typed values are written, checked and formatted; the first one refused leaves
    // every cell as it was and becomes the current cell.
    void writeChecked(const std::vector<WrittenCell>& cells);
    // The standard error box for a failed step; true when the user chose OK (go on).
    bool goOn(const std::string& title, const vb::Status& status);
    std::int16_t indexStart(int level) const { return m_indexStarts[static_cast<std::size_t>(level - 1)]; }

    GridServices m_services;
    data::DataContext* m_importRun = nullptr;
    std::function<void(bool)> m_busyPointer;
    FlexGrid* m_grid = nullptr;
    std::shared_ptr<clsFLX> m_linked;
    CellEditor* m_txt = nullptr;
    ListCellEditor* m_cbo = nullptr;
    HeaderPicture* m_pic = nullptr;

    std::vector<double> m_widths;
    std::vector<std::string> m_header1;
    std::optional<std::vector<std::string>> m_header2;
    std::vector<std::string> m_toolTips;
    std::vector<std::int16_t> m_types;
    std::vector<std::vector<std::string>> m_choices;
    std::vector<std::optional<std::string>> m_formats;
    std::vector<std::int16_t> m_alignments;
    std::vector<std::optional<float>> m_minima;
    std::vector<std::optional<float>> m_maxima;
    IndexSetting m_indexMin;
    IndexSetting m_indexMax;
    std::array<std::int16_t, 3> m_indexStarts{};
    std::array<std::int16_t, 2> m_indexMaxima{}; // levels 2 and 3
    std::array<std::int16_t, 6> m_typeColumns{};
    std::vector<data::Variant> m_selection;
    bool m_append = false;
    std::int16_t m_refresh = 0;
    std::int16_t m_editRow = 0;
    std::int16_t m_editCol = 0;
    std::function<bool(std::int32_t, std::int32_t, const std::string&)> m_cellCheck;
    drawing::MarkupFontSet m_fonts;
};

} // namespace inputcore
