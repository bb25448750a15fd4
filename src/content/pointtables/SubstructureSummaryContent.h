#pragma once

#include "layout/PageContent.h"
#include "layout/PrintedTableFlow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace content::pointtables {

// Result page 7: picture 0 the coupling points from the substructure shown to the next one (read at every
// draw, so a new substructure from NST7 shows at the next draw; a line "keine Kopplung" in place of an empty
// table) with the Δl of a lengthened net below them, picture 1 the singular point, picture 2
// the resultant per metre with the length it covers and the coefficients labelled by the problem type, and
// below it a line for each note (why a coefficient shows "–"; down to which depth z_c the soil pulls on a
// wall, tension the force leaves out; that the weight coefficient of an inclined wall is referred to its
// depth; how a footing's force comes from one edge), picture 3 the central
// fan's geometry, picture 4 below the coupling points the force on boundary 2 in its parts
// (BoundaryForceBox). The singular-point and fan boxes stay blank when the net has a discontinuity in place
// of the fan; the boxes do not depend on the substructure. On a page of a parameter study (BVERF 1 or 2) the
// load sets no substructure, and every picture stays blank. On paper the coupling table prints every row, on
// as many sheets as they need (PrintedTableFlow); the boxes print on the first sheet.
class SubstructureSummaryContent : public layout::PageContent {
public:
    std::string title(const layout::PageForm& page, std::size_t index) const override;
    void draw(layout::PageForm& page, std::size_t index, layout::PictureObject& object,
              layout::StepRunner& steps) override;
    std::size_t printedSheets(layout::PageForm& page, std::size_t index) override;

    // The body of picture `index` as read now: the coupling rows (one per coupling point, then a blank
    // closing row), or a box's label, "=", value and unit rows (the force's box: two groups of them).
    layout::TableBlock rows(layout::PageForm& page, std::size_t index, layout::StepRunner& steps) const;

private:
    // The coupling points from the substructure shown to the next one.
    static std::size_t couplingPoints(layout::PageForm& page);
    static layout::PrintedTableFlow printedFlow(layout::PageForm& page);
    void drawCoupling(layout::PageForm& page, layout::PictureObject& object, layout::StepRunner& steps) const;
    void drawBoundaryForce(layout::PageForm& page, layout::clsTABELLE& table,
                           layout::StepRunner& steps) const;
    layout::TableBlock couplingRows(layout::PageForm& page, layout::StepRunner& steps) const;
    layout::TableBlock singularPointRows(layout::PageForm& page, layout::StepRunner& steps) const;
    layout::TableBlock resultantRows(layout::PageForm& page, layout::StepRunner& steps) const;
    vb::Status coefficientNotes(layout::PageForm& page, layout::clsTABELLE& table) const;
    vb::Status missingCoefficientLines(layout::PageForm& page, std::vector<std::string>& lines) const;
    vb::Status tensionNote(layout::PageForm& page, std::string& note) const;
    vb::Status weightCoefficientNote(layout::PageForm& page, std::string& note) const;
    vb::Status footingNote(layout::PageForm& page, std::string& note) const;
    layout::TableBlock fanRows(layout::PageForm& page, layout::StepRunner& steps) const;
    double boundary2Reach(layout::PageForm& page, std::int16_t PTYP, layout::StepRunner& steps) const;
};

} // namespace content::pointtables
