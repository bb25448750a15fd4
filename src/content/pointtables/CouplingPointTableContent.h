#pragma once

#include "content/pointtables/TablePageContent.h"

namespace layout {

// Result page 4: the coupling points of region 1 to the central fan.
class CouplingPointTableContent : public TablePageContent {
public:
    CouplingPointTableContent();

protected:
    vb::Expected<TableBlock> buildRows(PageForm& page) override;
};

} // namespace layout
