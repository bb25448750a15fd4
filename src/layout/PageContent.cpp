/*
 * Supplies the defaults for a page without content of its own: nothing drawn or read, one sheet
 * for a picture, every substructure printed, and error boxes titled with the picture's routine
 * name.
 */
#include "layout/PageContent.h"

#include "layout/PageForm.h"

namespace layout {

std::string PageContent::title(const PageForm& page, std::size_t index) const {
    return page.definition().routine(index);
}

void PageContent::draw(PageForm&, std::size_t, PictureObject&, StepRunner&) {}

std::size_t PageContent::printedSheets(PageForm&, std::size_t) {
    return 1;
}

vb::Status PageContent::readRows(PageForm&) {
    return {};
}

vb::Status PageContent::substructureChanged(PageForm&) {
    return {};
}

bool PageContent::printsSubstructure(const PageForm&, std::int32_t) const {
    return true;
}

} // namespace layout
