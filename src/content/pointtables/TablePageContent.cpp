/*
 * Keeps one substructure's table as arrays and paints screen and paper from them. readRows counts
 * the substructures and calls rebuild, and substructureChanged calls rebuild alone, so the count
 * stays as last read. rebuild takes the rows from the derived class's buildRows and works out
 * their group starts. draw and printedSheets both go through printedFlow, so the sheet count and
 * each sheet's share of rows come from the same layout.
 */
#include "content/pointtables/TablePageContent.h"

#include "data/clsDATEN.h"
#include "layout/PageForm.h"

namespace content::pointtables {

TablePageContent::TablePageContent(Settings settings) : m_settings(std::move(settings)) {}

std::string TablePageContent::title(const layout::PageForm&, std::size_t) const {
    return m_settings.boxTitle;
}

// With NST 2 and a count of 5 the middle part reads "2.Unterstruktur von 5"; the prefix and suffix
// must bring their own spaces.
std::string TablePageContent::tableTitle(const layout::PageForm& page) const {
    return m_settings.titlePrefix + std::to_string(page.NST()) + ".Unterstruktur von " +
           std::to_string(m_count) + m_settings.titleSuffix;
}

layout::ResultTableStyle TablePageContent::style() const {
    return {7.0, 2.0, 1.5, m_settings.columns};
}

layout::PrintedTableFlow TablePageContent::printedFlow(const layout::PageForm& page) const {
    const layout::PageDefinition& d = page.definition();
    layout::PrintedTableFlow::Table table(style(), d.printedTop(0), m_rows.rows(),
                                          layout::PrintedTableFlow::dataRows(m_rows));
    table.grouped = true;
    table.groupStarts = m_groupStarts;
    return layout::PrintedTableFlow({table}, d.printedBottom());
}

std::size_t TablePageContent::printedSheets(layout::PageForm& page, std::size_t index) {
    if (page.BVERF() != 0 || index >= page.definition().pictures.size()) {
        return 1;
    }
    return printedFlow(page).sheets();
}

vb::Status TablePageContent::readRows(layout::PageForm& page) {
    // Reset first, so a load without E5 shows 0 instead of the previous load's count.
    m_count = 0;
    if (data::clsDATEN* E5 = page.table("E5")) {
        std::int32_t smallest = 0;
        std::int32_t largest = 0;
        E5->INDEXL(smallest, largest, m_count, data::Keys("KZ"));
    }
    if (!m_settings.headerAtDraw) {
        m_header = m_settings.columns.header();
    }
    return rebuild(page);
}

vb::Status TablePageContent::substructureChanged(layout::PageForm& page) {
    return rebuild(page);
}

// Replaces rows and group starts together, since the starts index into these rows. If buildRows
// fails, both keep their former state and the error goes to the caller.
vb::Status TablePageContent::rebuild(layout::PageForm& page) {
    auto rows = buildRows(page);
    if (!rows) {
        return rows.error();
    }
    m_rows = std::move(*rows);
    m_groupStarts = layout::PrintedTableFlow::groupStarts(m_rows);
    return {};
}

void TablePageContent::draw(layout::PageForm& page, std::size_t, layout::PictureObject& object,
                            layout::StepRunner& steps) {
    // A parameter study built no arrays: the picture stays as the frame cleared it.
    if (page.BVERF() != 0 || !object.TABELLE) {
        return;
    }
    layout::clsTABELLE& t = *object.TABELLE;
    style().applyTo(t);
    if (object.onPaper()) {
        // An empty share means this sheet gets nothing from the table, so header, rows and title
        // are all skipped.
        const auto share = printedFlow(page).on(0, object.sheet);
        if (!share) {
            return;
        }
        layout::PrintedTableFlow::apply(t, *share);
    }
    if (m_settings.headerAtDraw) {
        m_header = m_settings.columns.header();
    }
    steps([&] { return t.TABELLE(m_header, 0); });
    steps([&] { return t.TABELLE(m_rows, 1); });
    steps([&]() -> vb::Status {
        t.TITEL(layout::CellValue(tableTitle(page)));
        return {};
    });
}

} // namespace content::pointtables
