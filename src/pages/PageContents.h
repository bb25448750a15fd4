#pragma once

namespace layout {
class PageRegistry;
}

namespace pages {

// Gives each page of the registry its content (picture routines and rows read). The program's registry and
// the pages drawn without windows (render-pages, benchmarks) get the same contents here.
void addPageContents(layout::PageRegistry& registry);

} // namespace pages
