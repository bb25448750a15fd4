#pragma once

#include "content/pointtables/TablePageContent.h"

namespace content::pointtables {

// Result page 4: the coupling points of region 1 to the central fan.
class CouplingPointTableContent : public TablePageContent {
public:
    CouplingPointTableContent();

protected:
    vb::Expected<layout::TableBlock> buildRows(layout::PageForm& page) override;
};

} // namespace content::pointtables
