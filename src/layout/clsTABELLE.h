#pragma once

#include "drawing/BraceMarkup.h"
#include "drawing/Canvas.h"
#include "drawing/MarkupFontSet.h"
#include "drawing/ScrollBar.h"
#include "layout/CellValue.h"
#include "layout/TableBlock.h"
#include "layout/TableGeometry.h"
#include "platform/Dialogs.h"
#include "vb/Status.h"
#include "vb/VbError.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace layout {

// A ruled table drawn block by block on a surface: the header block, the body block below it and optionally
// a statistics block below the body. Each block is framed twice (0.5 mm apart), has vertical grid lines and
// rows of cell texts in the brace markup; no lines run between rows. A caption may stand above the table
// (TITEL) and a footnote below it (FUSSNOTE). All lengths are device millimetres, y downward.
//
// On a picture the body shows only the rows that fit above ERU; the page's vertical scroll bar (EYBALKEN)
// selects which. The table lays the bar out beside itself, shows it when the body does not fit and hides it
// when it does, and never sets its value: the page redraws the whole table on the bar's change. On paper the
// table prints the rows the page gives it (printRows: one sheet's share of a long table); without them, the
// rows the screen shows (the bar's value and height select them).
//
// Calling order of the pages: EOBJEKT; EXDL, EYDO; EYBALKEN; ERO, ERU, ERZ (or the whole geometry); ELSB (it
// resets ELGIT, ELGITLEER and ELMW, so those come after it); ELGIT; ELGITLEER; EZA, EZH; ELA; ELFORMAT;
// LINIENEINSTELLUNGEN; SCHRIFTEINSTELLUNGEN; TABELLE(header, 0); TABELLE(body, 1); TITEL. The block heights
// persist on the object, so the body is placed below the header drawn before it; without a header call the
// body starts at the top.
//
// TABELLE returns a run-time failure (a setting list shorter than the drawn columns, a text where the column
// statistics need a number) to the page, which reports it in its own box. The font and pen settings and the
// markup text show their own error boxes through Dialogs, titled as the operations are.
class clsTABELLE {
public:
    // `decimalSign` is the run's: numbers are formatted and read with it.
    clsTABELLE(platform::Dialogs& dialogs, char decimalSign);

    drawing::Canvas* EOBJEKT() const { return m_surface; }
    // Binds the surface and resets the fonts (Arial 8, black). `name` is the surface's name for the missing
    // column widths message (a printer has none).
    void EOBJEKT(drawing::Canvas* surface, std::string name = {});
    drawing::ScrollBar* EYBALKEN() const { return m_bar; }
    void EYBALKEN(drawing::ScrollBar* bar) { m_bar = bar; }

    double EXDL() const { return m_EXDL; }
    void EXDL(double v) { m_EXDL = v; }
    double EYDO() const { return m_EYDO; }
    void EYDO(double v) { m_EYDO = v; }
    // The spacing (TableGeometry): all of it at once, or one value at a time.
    const TableGeometry& geometry() const { return m_geometry; }
    void geometry(const TableGeometry& g) { m_geometry = g; }
    double ERO() const { return m_geometry.ERO; }
    void ERO(double v) { m_geometry.ERO = v; }
    double ERU() const { return m_geometry.ERU; }
    void ERU(double v) { m_geometry.ERU = v; }
    double ERL() const { return m_geometry.ERL; }
    void ERL(double v) { m_geometry.ERL = v; }
    double ERZ() const { return m_geometry.ERZ; }
    void ERZ(double v) { m_geometry.ERZ = v; }

    // Column widths; an unset list makes TABELLE show the missing-widths message. Setting it gives ELGIT and
    // ELMW one 0 per column and ELGITLEER one 0 per inner boundary.
    const std::optional<std::vector<double>>& ELSB() const { return m_ELSB; }
    void ELSB(std::vector<double> widths);
    // Per column: the line after it, 0 none, 1 single, 2 double.
    const std::vector<int>& ELGIT() const { return m_ELGIT; }
    void ELGIT(std::vector<int> v) { m_ELGIT = std::move(v); }
    // Per inner boundary: the number of header rows, from the top, without the line (merged header cells).
    const std::vector<int>& ELGITLEER() const { return m_ELGITLEER; }
    void ELGITLEER(std::vector<int> v) { m_ELGITLEER = std::move(v); }
    double EZA() const { return m_geometry.EZA; }
    void EZA(double v) { m_geometry.EZA = v; }
    // Row height; 0 or less is measured (the height of "X") at the next TABELLE and kept.
    double EZH() const { return m_geometry.EZH; }
    void EZH(double v) { m_geometry.EZH = v; }
    // Per column: 0 left, 1 centred, 2 right, 3 on the decimal point; any other value leaves cells blank.
    const std::vector<int>& ELA() const { return m_ELA; }
    void ELA(std::vector<int> v) { m_ELA = std::move(v); }
    // Per column: the format picture of the cells, or "SYMBOL" for a column of legend symbols.
    const std::vector<std::string>& ELFORMAT() const { return m_ELFORMAT; }
    void ELFORMAT(std::vector<std::string> v) { m_ELFORMAT = std::move(v); }
    // Per column: 1 computes the column statistics at every body call.
    const std::vector<int>& ELMW() const { return m_ELMW; }
    void ELMW(std::vector<int> v) { m_ELMW = std::move(v); }
    // First and last body row drawn by the last body call.
    int EEZ() const { return m_EEZ; }
    void EEZ(int v) { m_EEZ = v; }
    int ELZ() const { return m_ELZ; }
    void ELZ(int v) { m_ELZ = v; }
    // On paper: the body rows `first` to `first + count - 1` (as far as the body reaches), whatever the bar.
    void printRows(int first, int count) {
        m_printFirst = first;
        m_printCount = count;
    }
    // Header height plus body height of the last calls (no statistics block, frames or margins).
    double HOEHE() const { return m_HH + m_HB; }

    // The pen of the table lines: style, width in mm (0 the thinnest line), RGB colour (0 black).
    void LINIENEINSTELLUNGEN(int LINIENART = 0, double LINIENBREITE = 0, std::int32_t FARBE = 0);
    // The font of what is drawn next: empty name "Arial", size below 1 gives 8, colour below 1 black; the
    // markup fonts follow. Lines and texts share the surface's one foreground colour: the later call decides.
    void SCHRIFTEINSTELLUNGEN(const std::string& SCHRIFTART = "", int SCHRIFTGROESSE = 0, bool FETT = false,
                              bool UNTERSTRICHEN = false, bool KURSIV = false, std::int32_t FARBE = 0);
    // Draws one block: POSITION 1 the body, 2 the statistics block (the statistics of the last body call are
    // written into X first and stay there), any other value the header.
    vb::Status TABELLE(TableBlock& X, int POSITION = 0);
    // The caption, its bottom ERZ + 1.5 mm above the header; a line feed in it starts a second line, one
    // text height lower. The footnote, ERZ + 1.5 mm below the blocks.
    void TITEL(const CellValue& TXT);
    // The footnote below the table; a line feed starts a further line one text height lower.
    void FUSSNOTE(const CellValue& TXT);
    // The same for lines of text, a table row's height apart.
    void FUSSNOTE(const std::vector<std::string>& lines);
    // Lines of text (markup) as a footnote's, from `top` mm down on the surface (the first line's top), a
    // table row's height apart: a sheet's share of a list too long for one sheet.
    void drawLines(const std::vector<std::string>& lines, double top);

private:
    void TEXT(double X, double Y, const std::string& text, int arx, int ary,
              const drawing::MarkupPolicy& policy = drawing::MarkupPolicy::table());
    // A line of a note: Greek letters on the line as the other letters (not raised as in the cells).
    void noteText(double X, double Y, const std::string& text);
    void LEGENDENSYMBOL(double X, double Y, int value);
    vb::Status checkSettings(std::size_t columns, int position) const;
    void frame(double top, double height, std::size_t columns, bool header, std::size_t headerRows);
    void headerBlock(const TableBlock& X, std::size_t columns);
    vb::Status bodyBlock(const TableBlock& X, std::size_t columns);
    void statisticsBlock(TableBlock& X, std::size_t columns);
    void bodyCell(std::size_t column, const CellValue& v, double x, double y, bool symbols);
    // The end of the decimal sign in each decimal-aligned column of block X (mm from the cell's left edge):
    // the picture's place, moved as little as the widest texts of rows `first` to `last` (those drawn) on
    // either side of the sign need to keep kDecimalPadding clear of the rules.
    void placeDecimalSigns(const TableBlock& X, std::size_t columns, int first, int last);
    double widthThroughDecimalSign(const std::string& s) const;
    // The place the picture gives the decimal sign's end in a cell w mm wide.
    static double signEndOfPicture(const std::string& picture, double w);
    void chooseBodyRows(int n);
    vb::Status computeStatistics(const TableBlock& X, std::size_t columns);
    double blockHeight(double rows) const { return m_geometry.blockHeight(rows); }
    double pitch() const { return m_geometry.pitch(); }
    double left() const { return m_EXDL + m_geometry.ERL; }
    double top() const { return m_EYDO + m_geometry.ERO; }

    platform::Dialogs& m_dialogs;
    char m_decimalSign;
    drawing::Canvas* m_surface = nullptr;
    std::string m_surfaceName;
    drawing::ScrollBar* m_bar = nullptr;
    drawing::MarkupFontSet m_fonts;

    double m_EXDL = 0;
    double m_EYDO = 0;
    TableGeometry m_geometry;
    std::optional<std::vector<double>> m_ELSB;
    std::vector<int> m_ELGIT;
    std::vector<int> m_ELGITLEER;
    std::vector<int> m_ELA;
    std::vector<std::string> m_ELFORMAT;
    std::vector<int> m_ELMW;
    int m_EEZ = 0;
    int m_ELZ = 0;
    int m_printFirst = 0;
    int m_printCount = -1; // none given

    double m_width = 0; // of the drawn columns
    double m_HH = 0;
    double m_HB = 0;
    double m_HS = 0;
    // Mean, deviation and variation per drawn column; absent until the first body call.
    struct Statistics {
        std::vector<CellValue> mean, deviation, variation;
    };
    std::optional<Statistics> m_statistics;
    // Per column of the block being drawn: where its decimal signs end (none: not decimal-aligned).
    std::vector<std::optional<double>> m_signEnd;
    // The room a decimal-aligned number keeps from a rule, mm.
    static constexpr double kDecimalPadding = 1.0;
};

} // namespace layout
