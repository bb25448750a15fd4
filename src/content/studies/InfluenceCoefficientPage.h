#pragma once

#include "content/studies/CoefficientStudy.h"
#include "content/studies/CoefficientTablePieces.h"
#include "content/studies/PhiPairing.h"
#include "layout/PageContent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace layout {
class TableBlock;
}

namespace content::studies {

// The content of result page 9 (mdiSEITE9): the own study set against its reference data set (E4.BID).
// Picture 0 the reference table (BILD91), picture 1 the influence coefficient table (BILD92), picture 2 the
// influence chart (BILD93, InfluenceChartPicture).
//
// On the screen the influence table shows the angle columns that fit its picture; when there are more, a
// horizontal bar below it selects the first one shown (the friction-angle and label columns stay), and the
// vertical bars scroll the rows. On paper every row and column prints: each table is cut into pieces of whole
// friction-angle blocks (and the influence table of the angle columns that fit its picture's width), printed
// down, then across, one piece a sheet in the table's own place; the reference table's piece beside it is the
// one of the same blocks. The influence table prints the blocks of the paired friction angles only (the
// others have no coefficients), so no sheet carries it empty. The chart prints on the first sheet.
class InfluenceCoefficientPage : public layout::PageContent {
public:
    using Piece = CoefficientTablePieces::Piece;

    std::string title(const layout::PageForm& page, std::size_t index) const override;
    void draw(layout::PageForm& page, std::size_t index, layout::PictureObject& object,
              layout::StepRunner& steps) override;
    // The own study's fields, the reference's friction angles and first-angle coefficients, then the own
    // grid, each with its progress.
    vb::Status readRows(layout::PageForm& page) override;

    std::int16_t PTYP() const { return m_input.PTYP; }
    std::int16_t VAR() const { return m_input.VAR; }
    std::int32_t BID() const { return m_BID; }
    const StudyRange& variedAngle() const { return m_input.angle; }
    const StudyRange& frictionAngles() const { return m_input.phi; }
    const StudyRange& referenceAngles() const { return m_phiB; }
    const CoefficientGrid& grid() const { return m_grid; }
    const CoefficientGrid& reference() const { return m_reference; }
    // The note that stands in for the chart when the reference data set has no results ("Bezugsdatensatz
    // BEZUG ist nicht berechnet.", German as every sheet) or is not there at all ("Bezugsdatensatz Nr. 7 ist
    // nicht vorhanden."); empty when it has results.
    const std::string& referenceNote() const { return m_referenceNote; }
    // Whether E4.BID names no data set of the project: the reference table then shows "–" for its angles.
    bool referenceMissing() const { return m_referenceMissing; }
    // The phi pairing of the own and the reference friction angles: every friction angle of the reference's
    // input, calculated or not, so that a reference without results still shows every row.
    std::vector<PhiPair> pairs() const;
    // Coefficient `coefficient` (0 KGA, 1 KV, 2 KAC) of the reference's friction angle `k`; NaN where it has
    // none (not calculated, or a step beyond those stored).
    float referenceCoefficient(std::size_t coefficient, int k) const;
    // The line below a table that has a "–" (why), empty for a table without one; the influence table's
    // also where a paired row has a value but none for some angle.
    std::string dashNote(std::size_t index) const;

    // The two tables' blocks; the reference header takes the reference's AL, BE and DE2R (NaN: shown as
    // "–"). Blocks and angle columns cover the input's counts and every stored step.
    layout::TableBlock referenceHeader(float AL, float BE, float DE2R) const;
    layout::TableBlock referenceBody() const;
    layout::TableBlock influenceHeader() const;
    layout::TableBlock influenceBody() const;

    // Printing: the sheets picture `index` needs, and the pieces of the two tables on sheet `sheet` (from 0).
    std::size_t printedSheets(layout::PageForm& page, std::size_t index) override;
    Piece printedReferencePiece(const layout::PageForm& page, std::size_t sheet) const;
    Piece printedInfluencePiece(const layout::PageForm& page, std::size_t sheet) const;

private:
    void drawReference(layout::PageForm& page, layout::PictureObject& object, layout::StepRunner& steps);
    void drawInfluence(layout::PageForm& page, layout::PictureObject& object, layout::StepRunner& steps);
    std::size_t angleColumns() const;
    // The reference's friction angles shown: its input's and every stored one.
    std::size_t referenceBlocks() const;
    CoefficientTablePieces referencePieces() const;
    CoefficientTablePieces influencePieces() const;
    CoefficientTablePieces printedInfluencePieces() const;
    // Table `index` (0 the reference, 1 the influence table) on paper, and the angle columns one printed
    // sheet holds.
    layout::PrintedTableFlow printedFlow(const layout::PageForm& page, std::size_t index) const;
    std::size_t printedColumnsPerSheet(const layout::PageForm& page) const;
    // The influence table's piece on the screen, its horizontal bar laid out; ERU grows by the bar's room.
    Piece screenPiece(layout::PageForm& page, layout::PictureObject& object, double& ERU) const;
    std::string referenceNotCalculated(layout::PageForm& page) const;
    // The lines of table `index`'s dashNote for a table `width` mm wide (the influence table's followed by
    // those of its weightNote), and that width.
    std::vector<std::string> noteLinesOf(std::size_t index, double width) const;
    // A footing's: which N gamma its factors are formed from.
    std::string weightNote(layout::PageForm& page) const;
    static double tableWidth(const layout::PageForm& page, std::size_t index);
    // Whether the project holds the data set E4.BID names.
    bool referenceExists(layout::PageForm& page) const;

    StudyInput m_input;
    std::int32_t m_BID = 0;
    StudyRange m_phiB;
    CoefficientGrid m_grid;
    CoefficientGrid m_reference;
    char m_decimalSign = ',';
    std::string m_referenceNote;
    bool m_referenceMissing = false;
    std::string m_weightNote;
};

} // namespace content::studies
