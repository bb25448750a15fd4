/*
 * Serves three net regions with one class: the region number picks the columns, titles and header
 * setting at construction, and later selects the A2 rows to look for or to build.
 */
#include "content/pointtables/NetPointTableContent.h"

#include "content/pointtables/NetPointRows.h"
#include "layout/PageForm.h"

namespace content::pointtables {

NetPointTableContent::NetPointTableContent(std::int32_t region)
    : TablePageContent(settingsOf(region)), m_region(region) {}

// Static because the constructor calls it for the base class's argument, before m_region is set.
TablePageContent::Settings NetPointTableContent::settingsOf(std::int32_t region) {
    Settings s;
    s.columns = layout::TableColumns::netPoints(region != 1);
    s.titlePrefix = std::to_string(region) + ".Bereich (";
    s.titleSuffix = region == 2 ? ") - Zentraler Fächer" : ")";
    s.boxTitle = region == 1 ? "Tabelle 1.Bereich" : "Bild 13";
    s.headerAtDraw = region == 1;
    return s;
}

bool NetPointTableContent::printsSubstructure(const layout::PageForm& page, std::int32_t NST) const {
    data::clsDATEN* A2 = page.table("A2");
    return A2 == nullptr || NetPointRows::any(*A2, m_region, NST);
}

vb::Expected<layout::TableBlock> NetPointTableContent::buildRows(layout::PageForm& page) {
    data::clsDATEN* A2 = page.table("A2");
    if (A2 == nullptr) {
        return vb::runtimeError(vb::kObjectNotSet);
    }
    // The same region test as in settingsOf, so that the body is as wide as the table's columns.
    const std::size_t columns = layout::TableColumns::netPoints(m_region != 1).count();
    return NetPointRows::build(*A2, page.table("A3"), m_region, page.NST(), columns);
}

} // namespace content::pointtables
