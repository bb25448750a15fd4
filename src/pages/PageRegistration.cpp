#include "pages/PageRegistration.h"

#include "layout/InputDrawingPage.h"
#include "layout/PageRegistry.h"
#include "layout/ResultPage1Content.h"
#include "layout/TablePages.h"
#include "pages/QtPageHost.h"
#include "runctx/WindowHost.h"

#include <memory>

namespace pages {

void registerPages(runctx::WindowHost& host) {
    host.setPageHost(std::make_unique<QtPageHost>(host));
    if (layout::PageRegistry* registry = host.pages()) {
        registry->setContent("mdiESEITE1", std::make_shared<layout::InputDrawingPage>());
        registry->setContent("mdiSEITE1", std::make_shared<layout::ResultPage1Content>());
        layout::registerPointTablePages(*registry);
    }
}

} // namespace pages
