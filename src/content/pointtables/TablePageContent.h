#pragma once

#include "layout/PageContent.h"
#include "layout/PrintedTableFlow.h"
#include "layout/ResultTableStyle.h"
#include "layout/TableBlock.h"
#include "layout/TableColumns.h"
#include "vb/Expected.h"

#include <cstdint>
#include <string>
#include <vector>

namespace content::pointtables {

// The content of a page that lists one substructure's points in a drawn table: it keeps the header array
// and the row array between draws, builds the rows in the load's reading step (with the substructure count
// of E5) and again when NSTn sets another substructure, and draws the table from the arrays alone with the
// title "<prefix><NST>.Unterstruktur von <count><suffix>". A parameter study has no arrays: its draw leaves
// the cleared picture blank. On paper the table continues over as many sheets as its rows need, each sheet
// holding the rows that fit down to its footer, below the title and the column heads (PrintedTableFlow).
class TablePageContent : public layout::PageContent {
public:
    struct Settings {
        layout::TableColumns columns;
        std::string titlePrefix;
        std::string titleSuffix;
        std::string boxTitle;
        // Whether the header array is built at every draw (else once in the reading step).
        bool headerAtDraw = false;
    };

    explicit TablePageContent(Settings settings);

    std::string title(const layout::PageForm& page, std::size_t index) const override;
    void draw(layout::PageForm& page, std::size_t index, layout::PictureObject& object,
              layout::StepRunner& steps) override;
    // Every row prints: as many sheets as the rows need.
    std::size_t printedSheets(layout::PageForm& page, std::size_t index) override;
    vb::Status readRows(layout::PageForm& page) override;
    vb::Status substructureChanged(layout::PageForm& page) override;

    // The arrays and the substructure count as kept (for the tests).
    const layout::TableBlock& header() const { return m_header; }
    const layout::TableBlock& rows() const { return m_rows; }
    std::int32_t substructureCount() const { return m_count; }
    // The table's title for the substructure shown.
    std::string tableTitle(const layout::PageForm& page) const;

protected:
    // The row array of the substructure `page.NST()`.
    virtual vb::Expected<layout::TableBlock> buildRows(layout::PageForm& page) = 0;

private:
    vb::Status rebuild(layout::PageForm& page);
    layout::PrintedTableFlow printedFlow(const layout::PageForm& page) const;
    layout::ResultTableStyle style() const;

    Settings m_settings;
    layout::TableBlock m_header;
    layout::TableBlock m_rows;
    // Where the rows' groups (the rays or rows of the net) start, for the printed sheets to keep them whole.
    std::vector<std::size_t> m_groupStarts;
    std::int32_t m_count = 0;
};

} // namespace content::pointtables
