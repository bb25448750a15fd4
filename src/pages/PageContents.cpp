#include "pages/PageContents.h"

#include "layout/CoefficientGridPage.h"
#include "layout/DiscontinuityPageContent.h"
#include "layout/InfluenceCoefficientPage.h"
#include "layout/InputDrawingPage.h"
#include "layout/PageRegistry.h"
#include "layout/ResultPage1Content.h"
#include "layout/ResultPage2Content.h"
#include "layout/SubstructureSummaryContent.h"
#include "layout/TablePages.h"

#include <memory>

namespace pages {

void addPageContents(layout::PageRegistry& registry) {
    // Each page's content registers here as it is built.
    registry.setContent("mdiESEITE1", std::make_shared<layout::InputDrawingPage>());
    registry.setContent("mdiSEITE1", std::make_shared<layout::ResultPage1Content>());
    registry.setContent("mdiSEITE2", std::make_shared<layout::ResultPage2Content>());
    layout::registerPointTablePages(registry);
    registry.setContent("mdiSEITE5d", std::make_shared<layout::DiscontinuityPageContent>());
    registry.setContent("mdiSEITE7", std::make_shared<layout::SubstructureSummaryContent>());
    registry.setContent("mdiSEITE8", std::make_shared<layout::CoefficientGridPage>());
    registry.setContent("mdiSEITE9", std::make_shared<layout::InfluenceCoefficientPage>());
}

} // namespace pages
