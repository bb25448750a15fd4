#pragma once

namespace layout {
class PageRegistry;
}

namespace content::pointtables {

// Gives result pages 3 to 6 their tables: the net points of regions 1, 2 and 3 and the coupling points.
void registerPointTablePages(layout::PageRegistry& pages);

} // namespace content::pointtables
