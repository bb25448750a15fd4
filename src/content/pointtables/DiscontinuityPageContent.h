#pragma once

#include "layout/PageContent.h"
#include "layout/PrintedTableFlow.h"

#include <cstdint>

namespace content::pointtables {

// Result page 5d: the discontinuity points of the substructure shown, region 1 (BEREICH 10) in picture 0
// under a two-line title with the four discontinuity angles, region 3 (BEREICH 30) in picture 1, the first
// of its points with its stresses and its A3 values. Both tables read their rows at every draw, so a new
// substructure (NST5) shows at the next draw. On a page of a parameter study (BVERF 1 or 2) the load sets
// no substructure, and both pictures stay blank. On paper the two tables flow down the sheets as one column
// (PrintedTableFlow): region 1 fills the sheets it needs, region 3 follows below its end, each continuing
// below its title and column heads; a table prints nothing on a sheet without its rows.
class DiscontinuityPageContent : public layout::PageContent {
public:
    std::string title(const layout::PageForm& page, std::size_t index) const override;
    void draw(layout::PageForm& page, std::size_t index, layout::PictureObject& object,
              layout::StepRunner& steps) override;
    // Every row of each table prints: the sheets of the flow.
    std::size_t printedSheets(layout::PageForm& page, std::size_t index) override;
    // The substructure count: the E5 rows of the data set.
    vb::Status readRows(layout::PageForm& page) override;
    // On paper a substructure without a discontinuity of its own is left out.
    bool printsSubstructure(const layout::PageForm& page, std::int32_t NST) const override;

    std::int32_t substructureCount() const { return m_count; }
    // The body of table `index` (0 region 1, 1 region 3) as read now: one row per point number from the
    // first to the last of the substructure shown, then a blank closing row.
    layout::TableBlock pointRows(layout::PageForm& page, std::size_t index, layout::StepRunner& steps) const;

private:
    // The point rows of table `index`'s body (the blank closing row follows them).
    static std::size_t points(layout::PageForm& page, std::size_t index);
    static layout::PrintedTableFlow printedFlow(layout::PageForm& page);

    std::int32_t m_count = 0;
};

} // namespace content::pointtables
