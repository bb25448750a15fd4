/*
 * Shows a study's coefficients as a grid of friction angles by a varied angle, with notes on
 * particular grid points below it. readRows fills the input, the grid and the field load, and the
 * other methods work from these, so it has to run first. header and body build the whole table,
 * and pieces() cuts out the part that fits the picture or the sheet. Screen and paper take
 * separate routes through draw and meet again in drawPiece. On paper, the sheet count and the
 * drawing use the same two flows, one for the grid and one for the notes, and so agree on what
 * stands where.
 */
#include "content/studies/CoefficientGridPage.h"

#include "content/studies/CoefficientTableDrawing.h"
#include "data/clsDATEN.h"
#include "layout/NoteLines.h"
#include "layout/PageForm.h"
#include "layout/StoredValue.h"
#include "layout/TableBlock.h"
#include "platform/ProgressSink.h"
#include "vb/VbFormat.h"

#include <algorithm>
#include <cmath>

namespace content::studies {

std::string CoefficientGridPage::title(const layout::PageForm&, std::size_t) const {
    return "Seite 8 - Beiwerte";
}

vb::Status CoefficientGridPage::readRows(layout::PageForm& page) {
    data::clsDATEN* E2 = page.table("E2");
    data::clsDATEN* E3 = page.table("E3");
    data::clsDATEN* A10 = page.table("A10");
    // With one of the three tables missing this counts as success and leaves the members as they
    // were.
    if (E2 == nullptr || E3 == nullptr || A10 == nullptr) {
        return {};
    }
    m_decimalSign = page.factory().decimalSign();
    if (auto s = readStudyInput(*E2, *E3, m_input); !s)
        return s;
    A10->ESPIDW(page.ID());
    // Needs PTYP, so the study input must have been read before.
    m_field = readFieldLoad(*E2, *E3, m_input.PTYP);
    // Unlike the three tables above, E5 may be missing; m_enteredDEL then stays unchanged.
    if (data::clsDATEN* E5 = page.table("E5")) {
        m_enteredDEL = layout::storedNumber(*E5, "DEL", data::Keys("KZ", data::Variant(std::int16_t{0})));
    }
    platform::ProgressSink* progress = page.FORTSCHRITT();
    // The callback looks up I1MAX in m_grid at each report, while the grid is being read. Without
    // a progress sink the reports are dropped and the grid is read all the same.
    return readCoefficientGrid(*A10, m_input.phi, &m_input.angle, m_grid, [&](std::int16_t i) {
        if (progress != nullptr) {
            progress->setValue(stepProgress(10, 30, i, m_grid.I1MAX));
        }
    });
}

// One block per friction angle. The input can ask for more steps than the grid holds, which is why
// body() checks against I1MAX again.
std::size_t CoefficientGridPage::blocks() const {
    return stepsCovering(m_input.phi.count, m_grid.I1MAX);
}

std::size_t CoefficientGridPage::angleColumns() const {
    return stepsCovering(m_input.angle.count, m_grid.I2MAX);
}

namespace {

// The grid's columns (friction angle, label, one per angle).
constexpr double kPhiWidth = 13;
constexpr double kLabelWidth = 13;
constexpr double kAngleWidth = 15;
constexpr double kERU = 2;
// The vertical bar of the list of grid points below the grid on the screen.
constexpr const char* kListBar = "vscLISTE81";
using Pieces = CoefficientTablePieces;

} // namespace

// The extra row belongs to the KGA0 line that body() adds under the same condition. The two must
// change together, or the blocks would overlap.
std::size_t CoefficientGridPage::rowsPerBlock() const {
    return Pieces::kRowsPerBlock + (m_field.weightAloneDiffers ? 1 : 0);
}

// The first two columns, 13 + 13 = 26 wide, stand apart from the angle columns. drawPiece builds
// its column lists from the same width constants, so the columns that are counted as fitting are
// as wide as those drawn.
CoefficientTablePieces CoefficientGridPage::pieces() const {
    return CoefficientTablePieces(
        {2, kPhiWidth + kLabelWidth, kAngleWidth, angleColumns(), blocks(), 2, rowsPerBlock()});
}

layout::TableBlock CoefficientGridPage::header() const {
    return studyHeader(m_input, angleColumns(), "#0.0", m_decimalSign);
}

layout::TableBlock CoefficientGridPage::body() const {
    const std::size_t perBlock = rowsPerBlock();
    // The last block goes without its closing row: 3 blocks of 5 rows give 14 rows, with blocks
    // starting at 0, 5 and 10. No blocks is a case of its own because 0 - 1 would wrap around in
    // an unsigned type.
    const std::size_t rows = blocks() == 0 ? 0 : perBlock * blocks() - 1;
    layout::TableBlock b(angleColumns() + 2, rows);
    const std::string stem = coefficientStem(m_input.PTYP);
    // A footing whose field holds a surcharge or cohesion shows the N gamma of its weight alone below the
    // field's, and lambda below the friction angle.
    struct Line {
        std::string label;
        // Points into m_grid without copying, which is enough as the lines live no longer than
        // this call.
        const std::vector<std::vector<float>>* values;
    };
    // The order here is the order of the rows in a block. KGA0 has to stay second, because lambda
    // is written into the first column of row r + 1.
    std::vector<Line> lines{{stem + "{gt,1}g", &m_grid.KGA}};
    if (m_field.weightAloneDiffers) {
        lines.push_back({stem + "{gt,1}g{t,1}0", &m_grid.KGA0});
    }
    lines.push_back({stem + "{t,1}q", &m_grid.KV});
    lines.push_back({stem + "{t,1}c", &m_grid.KAC});
    for (std::size_t i = 0; i < blocks(); ++i) {
        // Compared as signed numbers, so that an I1MAX of -1 ends the loop at once and the rows
        // stay unfilled.
        if (static_cast<std::int32_t>(i) > m_grid.I1MAX) {
            break;
        }
        const std::size_t r = perBlock * i;
        // I2MAXPH holds the last index, so the count is one more: 4 means 5 values, -1 means none.
        // Anything lower is raised to -1, since a negative count would turn into a huge unsigned
        // one.
        const auto stored = static_cast<std::size_t>(std::max<int>(m_grid.I2MAXPH[i], -1) + 1);
        const float phi = m_input.phi.value(static_cast<int>(i));
        for (std::size_t line = 0; line < lines.size(); ++line) {
            b(0, r + line) = line == 0 ? layout::CellValue(phi) : layout::CellValue("");
            b(1, r + line) = lines[line].label;
            const auto& row = (*lines[line].values)[i];
            for (std::size_t j = 0; j < angleColumns(); ++j) {
                // A row may hold fewer values than the table has columns; the cells beyond them
                // are left untouched.
                if (j < stored && j < row.size()) {
                    b(j + 2, r + line) = coefficientCell(row[j]);
                }
            }
        }
        if (m_field.weightAloneDiffers) {
            // Replaces the empty text the loop above put beside the KGA0 line. Where lambda has no
            // value the cell stays empty.
            if (const std::optional<double> lambda = m_field.lambda(phi)) {
                b(0, r + 1) = "{g,1}l " + vb::Format(*lambda, "0.000", m_decimalSign);
            }
        }
    }
    return b;
}

layout::TableBlock CoefficientGridPage::header(const Piece& piece) const {
    return pieces().header(header(), piece);
}

layout::TableBlock CoefficientGridPage::body(const Piece& piece) const {
    return pieces().body(body(), piece);
}

// Collects the weight-alone lines, then the skipped points, then the lengthened ones. The width
// decides where lines break and thus how many there are, so whoever counts lines and later picks
// some by index must pass the same width both times.
std::vector<std::string> CoefficientGridPage::gridNotes(double width) const {
    static const char* const kSymbols[3] = {"{g,1}a", "{g,1}b", "{g,1}d"};
    // The range check protects the index into kSymbols; any other VAR gives notes without a
    // symbol.
    const std::string symbol = m_input.VAR >= 0 && m_input.VAR <= 2 ? kSymbols[m_input.VAR] : "";
    const std::size_t characters = layout::noteCharacters(width);
    std::vector<std::string> lines = weightAloneLines(m_grid, m_field, m_decimalSign, width);
    const std::vector<std::string> skipped =
        skippedPointLines(m_grid, m_input, symbol, m_reasonText, m_decimalSign, characters);
    lines.insert(lines.end(), skipped.begin(), skipped.end());
    const std::vector<std::string> lengthened =
        lengthenedPointLines(m_grid, m_input, symbol, m_decimalSign, characters, m_enteredDEL);
    lines.insert(lines.end(), lengthened.begin(), lengthened.end());
    return lines;
}

// Requires a definition with at least one picture, because front() of an empty list is undefined.
double CoefficientGridPage::printedWidth(const layout::PageForm& page) const {
    // On paper the grid reaches right to the header's margin.
    const auto& d = page.definition();
    const double left = d.pictures.front().left + (d.printed.empty() ? 0.0 : d.printed.front().XDL);
    return d.sheet().marginRight() - left;
}

layout::PrintedTableFlow CoefficientGridPage::printedFlow(const layout::PageForm& page) const {
    const layout::PageDefinition& d = page.definition();
    return pieces().printedFlow(d.printedTop(0), d.printedBottom(), kERU, printedColumnsPerSheet(page));
}

std::optional<layout::PrintedTableFlow>
CoefficientGridPage::printedNotesFlow(const layout::PageForm& page,
                                      const layout::PrintedTableFlow& grid) const {
    // The lists of the skipped and the lengthened grid points follow the grid's last piece, continued on
    // further sheets as a table's rows.
    const std::size_t lines = gridNotes(printedWidth(page)).size();
    // The notes start below whatever the grid occupies on its last sheet, so without notes or
    // without such a place there is no flow.
    const auto last = grid.on(0, grid.sheets() - 1);
    if (lines == 0 || !last) {
        return std::nullopt;
    }
    const layout::PageDefinition& d = page.definition();
    layout::PrintedTableFlow::Table notes(layout::TableGeometry{.EZH = layout::kNoteLineHeight}, 0,
                                          d.printedTop(0), lines, lines);
    notes.fit = layout::PrintedTableFlow::Fit::Lines;
    // Sheet 0 of this flow is the grid's last sheet, where the notes begin at the grid's bottom
    // edge. Callers have to convert between the two ways of counting sheets.
    return layout::PrintedTableFlow({notes}, d.printedBottom(), last->bottom);
}

std::size_t CoefficientGridPage::printedColumnsPerSheet(const layout::PageForm& page) const {
    return pieces().columnsIn(printedWidth(page));
}

// The sheet shared by grid and notes counts once: 3 sheets of grid and 2 of notes make 3 - 1 + 2 =
// 4.
std::size_t CoefficientGridPage::printedSheetCount(const layout::PageForm& page) const {
    const layout::PrintedTableFlow grid = printedFlow(page);
    const auto notes = printedNotesFlow(page, grid);
    // The notes begin on the grid's last sheet.
    return notes ? grid.sheets() - 1 + notes->sheets() : grid.sheets();
}

CoefficientGridPage::Piece CoefficientGridPage::printedPiece(const layout::PageForm& page,
                                                             std::size_t sheet) const {
    return pieces().printed(printedFlow(page), sheet, printedColumnsPerSheet(page));
}

// The first picture alone runs over several sheets. Testing for an empty list here also keeps
// printedWidth from asking for a picture that does not exist.
std::size_t CoefficientGridPage::printedSheets(layout::PageForm& page, std::size_t index) {
    return index == 0 && !page.definition().pictures.empty() ? printedSheetCount(page) : 1;
}

CoefficientGridPage::Piece CoefficientGridPage::screenPiece(layout::PageForm& page, std::size_t index,
                                                            layout::PictureObject& object) const {
    const auto& bars = page.definition().pictures[index].bars;
    // The first bar scrolls the columns if its name begins with "hsc"; otherwise the piece is
    // worked out without a bar.
    drawing::ScrollBar* across =
        bars.empty() || !bars.front().starts_with("hsc") ? nullptr : page.window().bar(index, bars.front());
    // The angle columns leave room for the vertical bar beside them.
    return pieces().onScreen(across,
                             object.width - layout::TableGeometry::kBarGap - layout::TableGeometry::kBarWidth,
                             object.height);
}

void CoefficientGridPage::draw(layout::PageForm& page, std::size_t index, layout::PictureObject& object,
                               layout::StepRunner& steps) {
    layout::clsTABELLE* t = object.TABELLE.get();
    if (t == nullptr) {
        return;
    }
    const bool printer = object.onPaper();
    if (printer) {
        drawPrinted(page, object, steps);
        return;
    }
    const Piece piece = screenPiece(page, index, object);
    // The rows stop above the horizontal bar.
    double ERU = piece.columns < angleColumns() ? kERU + Pieces::kAcrossBarRoom : kERU;
    // The lists below the grid take the room the rows leave free, at most half the picture; a longer list
    // scrolls there with a bar of its own beside it, so that every line can be reached.
    drawing::ScrollBar* listBar = page.window().bar(index, kListBar);
    const double barRoom = layout::TableGeometry::kBarGap + layout::TableGeometry::kBarWidth;
    // The lines are broken to leave room for the bar even if it ends up hidden, so their number
    // does not depend on whether it shows.
    const std::vector<std::string> notes = gridNotes(object.width - barRoom);
    const auto room = static_cast<std::size_t>(std::max(2.0, object.height / 2 / layout::kNoteLineHeight));
    std::size_t first = 0;
    std::size_t shown = notes.size();
    if (notes.size() > room) {
        shown = room;
        // The highest first line that still fills the room: 20 notes with room for 12 give 8,
        // showing notes 8 to 19.
        const int last = static_cast<int>(notes.size() - room);
        if (listBar != nullptr) {
            if (listBar->minimum() != 0 || listBar->maximum() != last) {
                listBar->setRange(0, last);
            }
            listBar->setSmallChange(1);
            // One line less than the room, so a line of the previous view stays visible when
            // paging.
            listBar->setLargeChange(static_cast<int>(room) - 1);
            // The bar's value may stem from a longer list, so it is limited before it serves as an
            // index.
            first = static_cast<std::size_t>(std::clamp(listBar->value(), 0, last));
        }
    } else if (listBar != nullptr) {
        listBar->setVisible(false);
    }
    // Added to the lower margin before the table is drawn, so that the rows end above the notes.
    ERU += static_cast<double>(shown) * layout::kNoteLineHeight;
    drawPiece(page, *t, steps, piece, ERU);
    // Stays within the list: first is at most notes.size() - room when the list scrolls, and 0
    // when all of it is shown.
    const auto from = notes.begin() + static_cast<std::ptrdiff_t>(first);
    const std::vector<std::string> lines(from, from + static_cast<std::ptrdiff_t>(shown));
    steps([&]() -> vb::Status {
        t->FUSSNOTE(lines);
        return {};
    });
    if (listBar != nullptr && notes.size() > room) {
        // Beside the lines, as the table's bar stands beside its rows.
        const layout::TableGeometry g = coefficientTableGeometry(ERU);
        // Uses the table's height, so it must come after drawPiece, and the geometry is made from
        // the same ERU the table was drawn with.
        const double top = g.ERO + t->HOEHE() + g.ERZ + 1.5;
        listBar->setGeometry(object.width - barRoom, top, layout::TableGeometry::kBarWidth,
                             static_cast<double>(shown) * layout::kNoteLineHeight);
        listBar->setVisible(true);
    }
}

// Draws one cut of the grid for both screen and paper; the two differ in the piece and in the
// lower margin ERU. The column lists must have two fixed entries plus one per angle column of the
// piece, matching the header and body cut from it.
void CoefficientGridPage::drawPiece(layout::PageForm& page, layout::clsTABELLE& t, layout::StepRunner& steps,
                                    const Piece& piece, double ERU) const {
    ColumnLists lists;
    lists.add(kPhiWidth, 1, 0, 1, "#0.0");
    lists.add(kLabelWidth, 2, 0, 1, "");
    for (std::size_t k = 0; k < piece.columns; ++k) {
        lists.add(kAngleWidth, 1, 1, 3, "0.000");
    }
    layout::TableBlock h = header(piece);
    layout::TableBlock b = body(piece);
    drawCoefficientTable(t, steps, coefficientTableGeometry(ERU), lists, h, b, gridTitle(page));
}

// On paper the sheet's piece of the grid prints whole (no bar), and the sheet's share of the notes below it
// or, on a sheet after the grid, from the top.
void CoefficientGridPage::drawPrinted(layout::PageForm& page, layout::PictureObject& object,
                                      layout::StepRunner& steps) const {
    // draw has already returned if there is no table object, so this can be dereferenced.
    layout::clsTABELLE& t = *object.TABELLE;
    t.EYBALKEN(nullptr);
    const layout::PrintedTableFlow grid = printedFlow(page);
    // A sheet may carry the grid, the notes or both, so each is tested for separately.
    if (grid.on(0, object.sheet)) {
        drawPiece(page, t, steps, printedPiece(page, object.sheet), kERU);
    }
    const auto notesFlow = printedNotesFlow(page, grid);
    const std::size_t firstNotes = grid.sheets() - 1;
    // Tested before the subtraction below, which would wrap around for an earlier sheet. With a
    // grid of 3 sheets, firstNotes is 2 and sheet 3 is sheet 1 of the notes.
    if (!notesFlow || object.sheet < firstNotes) {
        return;
    }
    if (const auto share = notesFlow->on(0, object.sheet - firstNotes)) {
        // Must be the width printedNotesFlow counted with, since share's first and count are
        // indexes into exactly these lines.
        const std::vector<std::string> notes = gridNotes(printedWidth(page));
        steps([&]() -> vb::Status {
            const auto first = notes.begin() + static_cast<std::ptrdiff_t>(share->first);
            t.drawLines({first, first + static_cast<std::ptrdiff_t>(share->count)}, share->top);
            return {};
        });
    }
}

// Names the two angles that the study holds constant. Without E2, or with a VAR outside 0 to 2,
// the title is empty.
std::string CoefficientGridPage::gridTitle(layout::PageForm& page) const {
    // The two fixed angles are read again at every draw.
    data::clsDATEN* E2 = page.table("E2");
    if (E2 == nullptr || m_input.VAR < 0 || m_input.VAR > 2) {
        return "";
    }
    // VAR selects a row in both tables, so their rows and the order of the two angles must match,
    // as must the symbols in gridNotes. With VAR 2, AL 30 and BE 10, the title gives a as 30° and
    // b as 10°.
    static const char* const kFixed[3][2] = {{"BE", "DE2R"}, {"AL", "DE2R"}, {"AL", "BE"}};
    static const char* const kPieces[3][2] = {{"Beiwerte: {g,1}b = ", "°, {h,1}2{g,1}d = "},
                                              {"Beiwerte: {g,1}a = ", "°, {g,1}d = "},
                                              {"Beiwerte: {g,1}a = ", "°, {g,1}b = "}};
    float first = 0;
    float second = 0;
    E2->DTVS(kFixed[m_input.VAR][0], first);
    E2->DTVS(kFixed[m_input.VAR][1], second);
    return std::string(kPieces[m_input.VAR][0]) + vb::Format(first, "#0", m_decimalSign) +
           kPieces[m_input.VAR][1] + vb::Format(second, "#0", m_decimalSign) + "°";
}

} // namespace content::studies
