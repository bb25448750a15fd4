#include "pages/PageRegistration.h"

#include "layout/PageRegistry.h"
#include "pages/PageContents.h"
#include "pages/QtPageHost.h"
#include "runctx/WindowHost.h"

#include <memory>

namespace pages {

void registerPages(runctx::WindowHost& host) {
    host.setPageHost(std::make_unique<QtPageHost>(host));
    if (layout::PageRegistry* registry = host.pages()) {
        addPageContents(*registry);
    }
}

} // namespace pages
