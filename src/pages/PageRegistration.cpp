#include "pages/PageRegistration.h"

#include "pages/QtPageHost.h"
#include "runctx/WindowHost.h"

#include <memory>

namespace pages {

void registerPages(runctx::WindowHost& host) {
    host.setPageHost(std::make_unique<QtPageHost>(host));
}

} // namespace pages
