#pragma once

#include "content/studies/CoefficientStudy.h"
#include "content/studies/CoefficientTablePieces.h"
#include "content/studies/FieldLoad.h"
#include "layout/PageContent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace layout {
class TableBlock;
}

namespace content::studies {

// The content of result page 8 (mdiSEITE8): the coefficient grid of a parameter study (BILD81), friction
// angles down, values of the varied angle across, three coefficients per friction angle (a block of three
// rows and a blank separator row). A footing whose field holds a surcharge or cohesion adds the N gamma of
// its weight alone (KGA0) below the field's, lambda below the friction angle and a note saying which is
// which.
//
// On the screen the picture shows the angle columns that fit beside its vertical bar; when there are more,
// a horizontal bar below the table selects the first one shown (the friction-angle and label columns stay).
// On paper every friction angle and every angle column prints: the grid is cut into pieces of whole blocks
// and of the angle columns that fit the sheet's printed area, printed down, then across, one piece a sheet,
// each with the title and both header rows. The lists of skipped and lengthened grid points follow the grid's
// last piece, continued on further sheets as a table's rows, each line printed once.
class CoefficientGridPage : public layout::PageContent {
public:
    // A piece of the grid: its friction-angle blocks and its angle columns.
    using Piece = CoefficientTablePieces::Piece;

    // `reasonText` writes a skipped grid point's stored reason as the sheet prints it (none: as stored).
    explicit CoefficientGridPage(ReasonText reasonText = {}) : m_reasonText(std::move(reasonText)) {}

    std::string title(const layout::PageForm& page, std::size_t index) const override;
    void draw(layout::PageForm& page, std::size_t index, layout::PictureObject& object,
              layout::StepRunner& steps) override;
    std::size_t printedSheets(layout::PageForm& page, std::size_t index) override;
    // PTYP, VAR, the varied angle and the friction angles, then the stored grid with its progress.
    vb::Status readRows(layout::PageForm& page) override;

    std::int16_t PTYP() const { return m_input.PTYP; }
    std::int16_t VAR() const { return m_input.VAR; }
    const StudyRange& variedAngle() const { return m_input.angle; }
    const StudyRange& frictionAngles() const { return m_input.phi; }
    const CoefficientGrid& grid() const { return m_grid; }

    // The grid's header and body as drawn: blocks and angle columns cover the input's counts and every
    // stored step. A piece gives the header over its angle columns and the body of its blocks and columns
    // (the last block of a piece without its separator).
    layout::TableBlock header() const;
    layout::TableBlock body() const;
    layout::TableBlock header(const Piece& piece) const;
    layout::TableBlock body(const Piece& piece) const;
    // The piece printed on sheet `sheet` (from 0) of the page, and the number of printed sheets, for a page
    // printed in `orientation` with the picture's printer offsets.
    Piece printedPiece(const layout::PageForm& page, std::size_t sheet) const;
    std::size_t printedSheetCount(const layout::PageForm& page) const;
    // The title, by VAR, with the two fixed angles read from E2 (empty for another VAR).
    std::string gridTitle(layout::PageForm& page) const;

private:
    // The lines listing the skipped and the lengthened grid points (skippedPointLines, lengthenedPointLines)
    // for a width in mm, and the printed area's width.
    std::vector<std::string> gridNotes(double width) const;
    double printedWidth(const layout::PageForm& page) const;
    std::size_t blocks() const;
    std::size_t angleColumns() const;
    // The rows of a friction angle's block with its separator: one more for a footing's KGA0.
    std::size_t rowsPerBlock() const;
    CoefficientTablePieces pieces() const;
    // The grid on paper, the lists below it (from its last sheet on; none without a line), and the angle
    // columns one printed sheet holds.
    layout::PrintedTableFlow printedFlow(const layout::PageForm& page) const;
    std::optional<layout::PrintedTableFlow> printedNotesFlow(const layout::PageForm& page,
                                                             const layout::PrintedTableFlow& grid) const;
    std::size_t printedColumnsPerSheet(const layout::PageForm& page) const;
    // Draws a piece of the grid with its title, its rows leaving ERU free below them; the printed sheet's
    // share of the grid and of the notes.
    void drawPiece(layout::PageForm& page, layout::clsTABELLE& t, layout::StepRunner& steps,
                   const Piece& piece, double ERU) const;
    void drawPrinted(layout::PageForm& page, layout::PictureObject& object, layout::StepRunner& steps) const;
    // The piece the screen shows: every block, the angle columns from the horizontal bar's position.
    Piece screenPiece(layout::PageForm& page, std::size_t index, layout::PictureObject& object) const;

    StudyInput m_input;
    CoefficientGrid m_grid;
    FieldLoad m_field;
    char m_decimalSign = ',';
    // The Δl entered for the first substructure, for the list of lengthened grid points.
    std::optional<double> m_enteredDEL;
    ReasonText m_reasonText;
};

} // namespace content::studies
