/*
 * Supplies the heading settings of the coupling-point table to its base class and, when asked for
 * rows, hands the page's A4 and A2 tables and its current substructure to CouplingPointRows.
 */
#include "content/pointtables/CouplingPointTableContent.h"

#include "content/pointtables/CouplingPointRows.h"
#include "layout/PageForm.h"

namespace content::pointtables {

CouplingPointTableContent::CouplingPointTableContent()
    : TablePageContent(
          {layout::TableColumns::couplingPoints(), "Koppelpunkte zum 2.Bereich (", ")", "Bild 13", false}) {}

vb::Expected<layout::TableBlock> CouplingPointTableContent::buildRows(layout::PageForm& page) {
    data::clsDATEN* A4 = page.table("A4");
    data::clsDATEN* A2 = page.table("A2");
    // Checked first because build takes both tables by reference.
    if (A4 == nullptr || A2 == nullptr) {
        return vb::runtimeError(vb::kObjectNotSet);
    }
    return CouplingPointRows::build(*A4, *A2, page.NST());
}

} // namespace content::pointtables
