#pragma once

#include "content/pointtables/TablePageContent.h"

namespace content::pointtables {

// Result pages 3, 5 and 6: the net points of region 1, of the central fan (region 2) and of region 3, the
// latter two with the boundary stresses of A3.
class NetPointTableContent : public TablePageContent {
public:
    // `region` 1, 2 or 3.
    explicit NetPointTableContent(std::int32_t region);

    // On paper a substructure without points of the region is left out.
    bool printsSubstructure(const layout::PageForm& page, std::int32_t NST) const override;

protected:
    vb::Expected<layout::TableBlock> buildRows(layout::PageForm& page) override;

private:
    static Settings settingsOf(std::int32_t region);

    std::int32_t m_region;
};

} // namespace content::pointtables
