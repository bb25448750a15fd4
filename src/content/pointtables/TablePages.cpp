/*
 * Ties four page names to their content; the coupling points sit between regions 1 and 2, so
 * region 2 belongs to mdiSEITE5. Each net table gets its own object and shares no state.
 */
#include "content/pointtables/TablePages.h"

#include "content/pointtables/CouplingPointTableContent.h"
#include "content/pointtables/NetPointTableContent.h"
#include "layout/PageRegistry.h"

#include <memory>

namespace content::pointtables {

void registerPointTablePages(layout::PageRegistry& pages) {
    pages.setContent("mdiSEITE3", std::make_shared<NetPointTableContent>(1));
    pages.setContent("mdiSEITE4", std::make_shared<CouplingPointTableContent>());
    pages.setContent("mdiSEITE5", std::make_shared<NetPointTableContent>(2));
    pages.setContent("mdiSEITE6", std::make_shared<NetPointTableContent>(3));
}

} // namespace content::pointtables
