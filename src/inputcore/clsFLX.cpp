/*
 * Keeps the column definitions of a bound grid as lists and carries them over into the grid, its
 * cell editors and its header picture. EFLX has to come first: it binds the grid and loads default
 * definitions through ELSB, which later calls replace. Types, start values and end values together
 * decide the fixed columns, the row count and the numbers NUMMERIEREN writes. Inserting or
 * removing a row renumbers the grid and passes the same step on to a linked object. Failures are
 * mostly shown in an error box whose answer decides whether the method goes on.
 */
#include "inputcore/clsFLX.h"

#include "drawing/BraceMarkup.h"
#include "inputcore/ColumnEntry.h"
#include "inputcore/DecimalSignHint.h"
#include "platform/ErrorBox.h"
#include "vb/VbConvert.h"
#include "vb/VbDate.h"
#include "vb/VbMath.h"
#include "vb/VbString.h"

#include <cmath>

namespace inputcore {

namespace {

// Column widths are given in millimetres and handed to the grid in twips: 10 mm become 567.
constexpr double kTwipsPerMm = 56.7;
constexpr double kPictureOffset = 28.35; // half a millimetre
constexpr const char* kTitle = "MSFlexGrid / ";

// Integer addition with the runtime's overflow.
vb::Status increment(std::int16_t& counter) {
    if (counter == 32767) {
        return vb::runtimeError(vb::kOverflow);
    }
    ++counter;
    return {};
}

} // namespace

clsFLX::clsFLX(GridServices services) : m_services(std::move(services)) {}

// Callers go on after true and leave their method after false. The dialogs object must be set,
// since it is used without a test.
bool clsFLX::errorBox(const std::string& title, const vb::Error& error) {
    return platform::errorBox(*m_services.dialogs, error, title);
}

// Returns true when no grid is bound, after showing the message, so callers leave at once on true.
bool clsFLX::needsGrid(const std::string& title) {
    if (m_grid != nullptr) {
        return false;
    }
    errorBox(title, vb::runtimeError(vb::kObjectNotSet));
    return true;
}

// Walks the grid's columns, not the list: surplus entries are ignored, and for a missing one the
// setter gets a null pointer before the message appears. With five columns and three entries,
// columns 3 and 4 each raise a message as long as the box answers true.
template <class T, class Set>
void clsFLX::eachColumn(const std::string& title, const std::vector<T>& list, Set set) {
    for (std::int32_t i = 0; i < m_grid->Cols(); ++i) {
        const bool present = i < static_cast<std::int32_t>(list.size());
        set(i, present ? &list[static_cast<std::size_t>(i)] : nullptr);
        if (!present && !errorBox(title, missingColumnEntry())) {
            return;
        }
    }
}

// --- Bindings -------------------------------------------------------------------------------------------

void clsFLX::EFLX(FlexGrid* grid) {
    // The pointer is stored without taking ownership, and null unbinds the grid while the column
    // lists stay.
    m_grid = grid;
    if (grid == nullptr) {
        return;
    }
    // The grid's present column count is kept, each column with a default width of 15 mm.
    std::vector<double> widths(static_cast<std::size_t>(std::max(grid->Cols(), 0)), 15.0);
    // One data row remains below the fixed rows.
    grid->Rows(grid->FixedRows() + 1);
    // Needs m_grid to be set already, because the defaults are written straight into the grid.
    ELSB(std::move(widths));
    m_refresh = -1;
}

// The linked object is created on first request with the same services and no grid, so callers get
// an object and test its grid instead of the pointer.
std::shared_ptr<clsFLX> clsFLX::EFLXK() {
    if (!m_linked) {
        m_linked = std::make_shared<clsFLX>(m_services);
    }
    return m_linked;
}

// Passing null drops the link, and the next request creates a fresh object without a grid. Row
// changes run along the links, so a chain must end in an object without a grid and never lead back
// to itself.
void clsFLX::EFLXK(std::shared_ptr<clsFLX> linked) {
    m_linked = std::move(linked);
}

// The editor is emptied and hidden on binding; null just unbinds it.
void clsFLX::ETXT(CellEditor* editor) {
    m_txt = editor;
    if (editor != nullptr) {
        editor->Text("");
        editor->Visible(false);
    }
}

void clsFLX::ECBO(ListCellEditor* editor) {
    m_cbo = editor;
    if (editor != nullptr) {
        editor->Text("");
        editor->Visible(false);
    }
}

// The picture is remembered even when no grid is bound, but it can be placed over the header only
// after EFLX.
void clsFLX::EPIC(HeaderPicture* picture) {
    m_pic = picture;
    if (picture == nullptr || needsGrid(std::string(kTitle) + "PIC")) {
        return;
    }
    picture->Move(m_grid->Left() + kPictureOffset, m_grid->Top() + kPictureOffset);
}

// --- Column definitions ---------------------------------------------------------------------------------

void clsFLX::ELSB(std::vector<double> widths) {
    const std::string title = std::string(kTitle) + "LSB";
    if (needsGrid(title)) {
        return;
    }
    m_widths = std::move(widths);
    const auto count = static_cast<std::int32_t>(m_widths.size());
    // The length of the width list sets the number of columns, which the loops over the other
    // lists then follow.
    m_grid->Cols(count);
    for (std::int32_t i = 0; i < count; ++i) {
        // A width that does not fit a Long leaves that column's width unchanged; after a true
        // answer the remaining columns are still set.
        const auto twips = vb::CLng(m_widths[static_cast<std::size_t>(i)] * kTwipsPerMm);
        if (!twips) {
            if (!errorBox(title, twips.error())) {
                return;
            }
        } else {
            m_grid->ColWidth(i, *twips);
        }
        m_grid->FixedAlignment(i, FlexGrid::kAlignCenterCenter);
    }
    // The lists below are brought to the new column count, which discards earlier definitions. The
    // second header line is not among them and stays.
    const auto n = static_cast<std::size_t>(count);
    std::vector<std::string> header1(n);
    m_toolTips.assign(n, {});
    std::vector<std::int16_t> types(n, 0);
    m_formats.assign(n, std::string());
    std::vector<std::int16_t> alignments(n, 2);
    m_minima.assign(n, 0.0f);
    m_maxima.assign(n, 0.0f);
    m_choices.assign(n, {});
    for (std::size_t i = 0; i < n; ++i) {
        // Columns count from 1 in the default texts: three columns are headed I1, I2 and I3.
        header1[i] = "I" + std::to_string(i + 1);
        m_toolTips[i] = "SpaltenNr." + std::to_string(i + 1);
    }
    ELST1(std::move(header1));
    ELSTYP(std::move(types));
    ELA(std::move(alignments));
    m_append = true;
    // The empty name and size 0 select Arial at 11 points.
    SCHRIFTEINSTELLUNGEN("", 0, false, false, false, 0);
}

void clsFLX::ELST1(std::vector<std::string> texts) {
    const std::string title = std::string(kTitle) + "LST1";
    // The texts are stored before the grid test, so they are kept for BESCHRIFTEN even when the
    // message appears.
    m_header1 = std::move(texts);
    if (needsGrid(title)) {
        return;
    }
    eachColumn(title, m_header1, [&](std::int32_t i, const std::string* text) {
        if (text != nullptr) {
            m_grid->TextMatrix(0, i, *text);
        }
    });
}

// Only stored here: the row height follows at the next SCHRIFTEINSTELLUNGEN and the text at the
// next BESCHRIFTEN.
void clsFLX::ELST2(std::vector<std::string> texts) {
    m_header2 = std::move(texts);
}

void clsFLX::ELSTTT(std::vector<std::string> texts) {
    m_toolTips = std::move(texts);
}

void clsFLX::ELSTYP(std::vector<std::int16_t> types) {
    const std::string title = "LSTYP - FlexGrid";
    m_types = std::move(types);
    // Types 1 to 6 are turned into a lookup from type to column, with -1 for a type no column has.
    // If two columns share a type, the later one counts.
    m_typeColumns.fill(-1);
    for (std::size_t i = 0; i < m_types.size(); ++i) {
        const std::int16_t type = m_types[i];
        if (type >= 1 && type <= 6) {
            m_typeColumns[static_cast<std::size_t>(type - 1)] = static_cast<std::int16_t>(i);
        }
    }
    if (needsGrid(title)) {
        return;
    }
    std::int32_t fixed = 0;
    // The index columns are the fixed ones. Type 2 counts only if type 1 exists, and type 3 only
    // if both do: the types {1, 0, 0, 0, 0} fix one column.
    if (typeColumn(1) >= 0) {
        fixed = typeColumn(2) < 0 ? 1 : (typeColumn(3) < 0 ? 2 : 3);
    }
    // More index levels than columns cannot be fixed, so the grid keeps its former setting.
    if (fixed > m_grid->Cols()) {
        if (!errorBox(title, vb::runtimeError(vb::kInvalidCall))) {
            return;
        }
    } else {
        m_grid->FixedCols(fixed);
    }
    // New types start counting from 0 again, so start values have to be set after the types.
    m_indexStarts.fill(0);
    // A Long is not among the forms ELINDEXMAX sizes the grid by: this only renumbers.
    ELINDEXMAX(data::Variant(std::int32_t{0}));
}

vb::Expected<std::vector<std::string>> clsFLX::ELCBO(std::int16_t INDEX) const {
    return columnEntry(m_choices, INDEX);
}

void clsFLX::ELCBO(std::int16_t INDEX, std::vector<std::string> items) {
    // The list of choices has the length given by the last ELSB, so widths must be set before
    // choices.
    if (INDEX < 0 || static_cast<std::size_t>(INDEX) >= m_choices.size()) {
        errorBox(std::string(kTitle) + "LCBO", missingColumnEntry());
        return;
    }
    m_choices[static_cast<std::size_t>(INDEX)] = std::move(items);
}

void clsFLX::ELFORMAT(std::vector<std::optional<std::string>> formats) {
    m_formats = std::move(formats);
}

void clsFLX::ELA(std::vector<std::int16_t> codes) {
    const std::string title = std::string(kTitle) + "LA ";
    m_alignments = std::move(codes);
    if (needsGrid(title)) {
        return;
    }
    // Indexed by the column's code: 0 left, 1 centred, 2 right.
    static constexpr int kAlignments[] = {FlexGrid::kAlignLeftCenter, FlexGrid::kAlignCenterCenter,
                                          FlexGrid::kAlignRightCenter};
    eachColumn(title, m_alignments, [&](std::int32_t i, const std::int16_t* code) {
        // Header cells stay centred whatever the code of the column says.
        m_grid->FixedAlignment(i, FlexGrid::kAlignCenterCenter);
        // Any other code leaves the column's cells as they are.
        if (code != nullptr && *code >= 0 && *code <= 2) {
            m_grid->ColAlignment(i, kAlignments[*code]);
        }
    });
}

void clsFLX::ELMIN(std::vector<std::optional<float>> minima) {
    m_minima = std::move(minima);
}

void clsFLX::ELMAX(std::vector<std::optional<float>> maxima) {
    m_maxima = std::move(maxima);
}

void clsFLX::ELINDEXMIN(IndexSetting value) {
    const std::string title = std::string(kTitle) + "LINDEXMIN";
    m_indexMin = std::move(value);
    // A single value sets the first start only, an empty one sets all three to 0. Other types and
    // lists of another length than two or three leave the starts as they were.
    if (const auto* single = std::get_if<data::Variant>(&m_indexMin)) {
        if (single->isEmpty()) {
            m_indexStarts = {0, 0, 0};
        } else if (single->type() == data::VarType::Integer) {
            m_indexStarts = {static_cast<std::int16_t>(single->number()), 0, 0};
        }
    } else {
        const auto& list = std::get<std::vector<std::int16_t>>(m_indexMin);
        if (list.size() == 2) {
            m_indexStarts = {list[0], list[1], 0};
        } else if (list.size() == 3) {
            m_indexStarts = {list[0], list[1], list[2]};
        }
    }
    if (needsGrid(title)) {
        return;
    }
    // Only the numbers change here; the row count is not adapted to the new starts until the end
    // values are applied.
    if (const vb::Status numbered = NUMMERIEREN(); !numbered) {
        errorBox(title, numbered.error());
    }
}

void clsFLX::ELINDEXMAX(IndexSetting value) {
    m_indexMax = std::move(value);
    applyIndexMax();
}

void clsFLX::applyIndexMax() {
    const std::string title = std::string(kTitle) + "ELINDEXMAX";
    if (needsGrid(title)) {
        return;
    }
    // Stays empty for a value of another type, in which case the row count is left alone and the
    // rows are only renumbered.
    std::optional<std::int32_t> rows;
    const std::int32_t fixedRows = m_grid->FixedRows();
    if (const auto* single = std::get_if<data::Variant>(&m_indexMax)) {
        if (single->isEmpty()) {
            m_indexMaxima = {0, 0};
            rows = fixedRows + 1;
        } else if (single->type() == data::VarType::Integer) {
            m_indexMaxima = {static_cast<std::int16_t>(single->number()), 0};
            rows = fixedRows + (m_indexMaxima[0] - indexStart(2) + 1);
        }
    } else {
        // Two end values span a full block of combinations: {3, 4} with both starts at 1 gives 3 *
        // 4 = 12 data rows.
        const auto& list = std::get<std::vector<std::int16_t>>(m_indexMax);
        if (list.size() < 2) {
            if (!errorBox(title, missingColumnEntry())) {
                return;
            }
        } else {
            m_indexMaxima = {list[0], list[1]};
            rows =
                fixedRows + (m_indexMaxima[0] - indexStart(2) + 1) * (m_indexMaxima[1] - indexStart(3) + 1);
        }
    }
    if (rows) {
        // At least one data row must remain, so an end below its start is reported and the old row
        // count stays.
        if (*rows <= fixedRows) {
            if (!errorBox(title, vb::runtimeError(vb::kInvalidCall))) {
                return;
            }
        } else {
            m_grid->Rows(*rows);
        }
    }
    // Runs even if the row count did not change, since new end values can move the points where
    // the inner counters restart.
    if (const vb::Status numbered = NUMMERIEREN(); !numbered) {
        errorBox(title, numbered.error());
    }
}

void clsFLX::ELSELEK(std::vector<data::Variant> keys) {
    m_selection = std::move(keys);
}

// Takes the column before the row, the reverse of the grid's own TextMatrix. A cell outside the
// grid gives a message and an empty text.
std::string clsFLX::EMATRIX(std::int16_t SPALTENR, std::int16_t ZEILENR) {
    const std::string title = std::string(kTitle) + "EMATRIX";
    if (needsGrid(title)) {
        return {};
    }
    if (ZEILENR < 0 || ZEILENR >= m_grid->Rows() || SPALTENR < 0 || SPALTENR >= m_grid->Cols()) {
        errorBox(title, missingColumnEntry());
        return {};
    }
    return m_grid->TextMatrix(ZEILENR, SPALTENR);
}

void clsFLX::EMATRIX(std::int16_t SPALTENR, std::int16_t ZEILENR, const std::string& text) {
    const std::string title = std::string(kTitle) + "EMATRIX";
    if (needsGrid(title)) {
        return;
    }
    // Fixed rows and columns may be written too; only positions outside the grid are refused.
    if (ZEILENR < 0 || ZEILENR >= m_grid->Rows() || SPALTENR < 0 || SPALTENR >= m_grid->Cols()) {
        errorBox(title, missingColumnEntry());
        return;
    }
    m_grid->TextMatrix(ZEILENR, SPALTENR, text);
}

void clsFLX::EBOH(bool value) {
    m_append = value;
}

void clsFLX::EDET(std::int16_t value) {
    m_refresh = value;
}

// --- Numbering ------------------------------------------------------------------------------------------

vb::Status clsFLX::NUMMERIEREN() {
    if (m_grid == nullptr) {
        return vb::runtimeError(vb::kObjectNotSet);
    }
    // Without a column of type 1 there is nothing to number, which counts as success.
    const std::int16_t column1 = typeColumn(1);
    if (column1 < 0) {
        return {};
    }
    const std::int16_t column2 = typeColumn(2);
    const std::int16_t column3 = typeColumn(3);
    // One to three nested counters, the innermost running fastest.
    const int levels = column2 < 0 ? 1 : (column3 < 0 ? 2 : 3);
    std::int16_t counter1 = indexStart(1);
    std::int16_t counter2 = indexStart(2);
    std::int16_t counter3 = indexStart(3);
    for (std::int32_t r = m_grid->FixedRows(); r < m_grid->Rows(); ++r) {
        vb::Status step;
        if (levels == 1) {
            m_grid->TextMatrix(r, column1, vb::CStr(counter1));
            step = increment(counter1);
        } else if (levels == 2) {
            // The carry is made before writing, not after: with starts 1 and an end of 2 the rows
            // read 1/1, 1/2, 2/1, 2/2.
            if (counter2 > m_indexMaxima[0]) {
                counter2 = indexStart(2);
                step = increment(counter1);
            }
            if (step) {
                m_grid->TextMatrix(r, column1, vb::CStr(counter1));
                m_grid->TextMatrix(r, column2, vb::CStr(counter2));
                step = increment(counter2);
            }
        } else {
            // The third counter is limited by the second end value and the second counter by the
            // first. With ends {2, 3} and starts 1, row 1/1/3 is followed by 1/2/1, and 1/2/3 by
            // 2/1/1.
            if (counter3 > m_indexMaxima[1]) {
                counter3 = indexStart(3);
                step = increment(counter2);
                if (step && counter2 > m_indexMaxima[0]) {
                    counter2 = indexStart(2);
                    step = increment(counter1);
                }
            }
            if (step) {
                m_grid->TextMatrix(r, column1, vb::CStr(counter1));
                m_grid->TextMatrix(r, column2, vb::CStr(counter2));
                m_grid->TextMatrix(r, column3, vb::CStr(counter3));
                step = increment(counter3);
            }
        }
        // Counting on past 32767 ends the numbering with an overflow; rows already written keep
        // their numbers.
        if (!step) {
            return step;
        }
    }
    return {};
}

// --- Fonts, header, rows, tool tips ---------------------------------------------------------------------

void clsFLX::SCHRIFTEINSTELLUNGEN(const std::string& SCHRIFTART, std::int16_t SCHRIFTGROESSE, bool FETT,
                                  bool UNTERSTRICHEN, bool KURSIV, std::int32_t FARBE) {
    if (needsGrid(std::string(kTitle) + "Schrifteinstellungen")) {
        return;
    }
    // Starting from the grid's own font keeps the properties not set below.
    drawing::Font font = m_grid->Font();
    font.name = SCHRIFTART.empty() ? "Arial" : SCHRIFTART;
    font.size = SCHRIFTGROESSE < 1 ? 11 : SCHRIFTGROESSE;
    font.bold = FETT;
    font.italic = KURSIV;
    font.underline = UNTERSTRICHEN;
    m_grid->Font(font);
    // A colour below 1 becomes 0, which is black.
    const std::uint32_t colour = FARBE < 1 ? 0u : static_cast<std::uint32_t>(FARBE);
    m_grid->ForeColor(colour);
    const std::int32_t cellHeight = m_grid->CellHeight();
    // Two header lines need twice the height, and BESCHRIFTEN places the second line at half of
    // it.
    m_grid->RowHeight(0, m_header2 ? 2 * cellHeight : cellHeight);
    // The cast gives both pointers one type, which the braced list needs. An editor bound later
    // does not get this font until the next call.
    for (CellEditor* editor : {m_txt, static_cast<CellEditor*>(m_cbo)}) {
        if (editor != nullptr) {
            editor->Font(font);
            editor->ForeColor(colour);
        }
    }
    // These are the fonts drawText uses for the header, so they must be built before BESCHRIFTEN
    // draws.
    m_fonts.build(font);
}

vb::Status clsFLX::BESCHRIFTEN() {
    // Without a picture or header texts there is nothing to draw, and that is no error.
    if (m_pic == nullptr || m_header1.empty()) {
        return {};
    }
    if (m_grid == nullptr) {
        return vb::runtimeError(vb::kObjectNotSet);
    }
    const FlexGrid& grid = *m_grid;
    const double gridWidth = grid.Width();
    // The picture becomes as wide as the visible columns together, but is cut off inside the grid
    // when they are wider.
    double width = 0;
    for (std::int32_t c = 0; c < grid.Cols(); ++c) {
        if (!grid.ColIsVisible(c)) {
            continue;
        }
        width += grid.ColWidth(c);
        if (width > gridWidth) {
            const bool allRowsShown =
                grid.RowIsVisible(grid.Rows() - 1) && grid.RowIsVisible(grid.FixedRows());
            // Short of the grid's right edge, and of the vertical scroll bar when it is shown.
            width = gridWidth - (allRowsShown ? 56.7 : 311.85);
            break;
        }
    }
    const double headerHeight = grid.RowHeight(0);
    m_pic->Width(width);
    m_pic->Height(headerHeight);
    // Carries a failure out of the drawing callback, which itself returns nothing.
    vb::Status drawn;
    m_pic->draw([&](drawing::Canvas& canvas) {
        canvas.clear();
        // The first column starts one millimetre in from the picture's left edge.
        double x = kTwipsPerMm;
        for (std::int32_t c = 0; c < grid.Cols(); ++c) {
            if (!grid.ColIsVisible(c)) {
                continue;
            }
            const double columnWidth = grid.ColWidth(c);
            const auto line1 = columnEntry(m_header1, c);
            if (!line1) {
                drawn = line1.error();
                return;
            }
            // The text is anchored at the column's middle and centred there by the alignment 1.
            drawText(canvas, x + columnWidth / 2, 0, *line1, 1, 0);
            if (m_header2) {
                const auto line2 = columnEntry(*m_header2, c);
                if (!line2) {
                    drawn = line2.error();
                    return;
                }
                drawText(canvas, x + columnWidth / 2, headerHeight / 2, *line2, 1, 0);
            }
            x += columnWidth;
            // Columns starting beyond the grid's width could not be seen, so drawing stops.
            if (x > gridWidth) {
                return;
            }
        }
    });
    if (!drawn) {
        return drawn;
    }
    // The stored alignments are set again after the drawing; a failure there shows its own message
    // and does not change the result.
    ELA(m_alignments);
    return {};
}

void clsFLX::TEXT(float X, float Y, const std::string& TXT, std::int16_t ARX, std::int16_t ARY) {
    if (m_pic == nullptr) {
        errorBox(std::string(kTitle) + "Text", vb::runtimeError(vb::kObjectNotSet));
        return;
    }
    // Draws over what the picture already shows, since the canvas is not cleared first. The
    // position is in twips.
    m_pic->draw([&](drawing::Canvas& canvas) { drawText(canvas, X, Y, TXT, ARX, ARY); });
}

void clsFLX::drawText(drawing::Canvas& canvas, double x, double y, const std::string& text, int arx,
                      int ary) {
    // The position is converted from twips to millimetres for the markup drawing: 567 become 10.
    const vb::Status drawn = drawing::BraceMarkup::drawAligned(
        canvas, m_fonts, drawing::MarkupPolicy::grid(), text, x / kTwipsPerMm, y / kTwipsPerMm, arx, ary);
    if (!drawn) {
        errorBox(std::string(kTitle) + "Text", drawn.error());
    }
}

void clsFLX::ZEILEEINFUEGEN() {
    const std::string title = std::string(kTitle) + "Zeile einfügen";
    if (needsGrid(title)) {
        return;
    }
    // A disabled grid is the mark ZEILEENTFERNEN leaves for "no rows". Its one blank row is put to
    // use again and no row is added.
    if (!m_grid->Enabled()) {
        // The empty grid's blank row becomes the first row.
        m_grid->BackColor(data::GridControl::kWindowBackground);
        m_grid->Enabled(true);
    } else if (m_grid->Rows() > kLastRow) {
        errorBox(title, vb::runtimeError(vb::kOverflow));
        return;
    } else {
        m_grid->AddItem(m_grid->Row());
    }
    // If the numbering fails and the box answers false, the linked grid does not get its row.
    if (const vb::Status numbered = NUMMERIEREN(); !numbered && !errorBox(title, numbered.error())) {
        return;
    }
    // The linked object repeats the insertion with its own selected row and passes it on in turn.
    const auto linked = EFLXK();
    if (linked->EFLX() != nullptr) {
        linked->ZEILEEINFUEGEN();
    }
}

void clsFLX::ZEILEENTFERNEN() {
    const std::string title = std::string(kTitle) + "Zeile eintfernen";
    if (needsGrid(title)) {
        return;
    }
    const std::int32_t fixedRows = m_grid->FixedRows();
    // The last data row is never removed, only emptied below, so at least one row stays under the
    // header.
    if (m_grid->Rows() - fixedRows > 1) {
        m_grid->RemoveItem(m_grid->Row());
        if (const vb::Status numbered = NUMMERIEREN(); !numbered && !errorBox(title, numbered.error())) {
            return;
        }
    } else {
        for (std::int32_t c = 0; c < m_grid->Cols(); ++c) {
            m_grid->TextMatrix(fixedRows, c, "");
        }
        // The background of the fixed cells and the disabled state show the grid as empty;
        // ZEILEEINFUEGEN undoes both.
        m_grid->BackColor(m_grid->BackColorFixed());
        m_grid->Enabled(false);
    }
    // Reached after either branch, so a linked grid loses a row or is emptied as well.
    const auto linked = EFLXK();
    if (linked->EFLX() != nullptr) {
        linked->ZEILEENTFERNEN();
    }
}

void clsFLX::TOOLTIP(float X, float /*Y*/) {
    const std::string title = std::string(kTitle) + "ToolTip";
    if (needsGrid(title)) {
        return;
    }
    std::string tip;
    double width = 0;
    for (std::int32_t c = 0; c < m_grid->Cols(); ++c) {
        if (!m_grid->ColIsVisible(c)) {
            continue;
        }
        width += m_grid->ColWidth(c);
        // The column under X is the first whose right edge lies beyond it: with two columns of 850
        // twips, X = 900 passes the first and falls in the second.
        if (width > X) {
            const auto text = columnEntry(m_toolTips, c);
            if (!text) {
                errorBox(title, text.error());
                return;
            }
            tip = *text;
            break;
        }
    }
    // Right of the last visible column the tip is still empty, which clears the former one.
    m_grid->ToolTipText(tip);
    if (m_pic != nullptr) {
        m_pic->ToolTipText(tip);
    }
}

// --- Cell check -----------------------------------------------------------------------------------------

vb::Expected<bool> clsFLX::ZELLPRUEFEN(std::string& TEXT, float MIN, float MAX, bool GANZ, bool DATUM,
                                       const std::string& TITEL) {
    // Trims the caller's text in place, and an empty cell passes without further tests.
    TEXT = vb::Trim(TEXT);
    if (TEXT.empty()) {
        return true;
    }
    // Gives false for a refused entry, which the caller must tell apart from an error in the
    // returned value.
    const auto refuse = [&](const std::string& message) {
        m_services.dialogs->messageBox(message, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                                       kTitle + TITEL);
        return false;
    };
    if (DATUM) {
        if (vb::IsDate(TEXT, m_services.shortDatePattern, m_services.shortTimePattern)) {
            return true;
        }
        return refuse("Eingegeber Wert ist kein gültiges Datums- oder Zeitformat!");
    }
    const char sign = m_services.decimalSign;
    if (!vb::IsNumeric(TEXT, sign)) {
        return refuse("Eingegeber Wert ist kein gültiges Zahlenformat!" + decimalSignHint(TEXT, sign, false));
    }
    const auto value = vb::CSng(TEXT, sign);
    // A number too large for single precision is returned as an error without a message box,
    // unlike in PRUEFEN, where it counts as out of limits.
    if (!value) {
        return value.error();
    }
    // Both bounds themselves are allowed.
    if (*value < MIN || *value > MAX) {
        return refuse("Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: " + vb::CStr(MIN, sign) +
                      ", Maximum: " + vb::CStr(MAX, sign));
    }
    // Tested last, so a fraction outside the limits is reported for its size: with limits 2 to 60,
    // 2.5 is refused as not whole but 60.5 as out of range.
    if (GANZ && *value != std::floor(*value)) {
        return refuse("Eingegeber Wert ist keine ganze Zahl!");
    }
    return true;
}

} // namespace inputcore
