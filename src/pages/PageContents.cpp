#include "pages/PageContents.h"

#include "calc/StoredReason.h"
#include "content/forcepolygon/ResultPage2Content.h"
#include "content/inputdrawing/InputDrawingPage.h"
#include "content/pointtables/DiscontinuityPageContent.h"
#include "content/pointtables/SubstructureSummaryContent.h"
#include "content/pointtables/TablePages.h"
#include "content/slipfield/ResultPage1Content.h"
#include "content/studies/CoefficientGridPage.h"
#include "content/studies/InfluenceCoefficientPage.h"
#include "layout/PageRegistry.h"
#include "platform/Language.h"

#include <memory>

namespace pages {

void addPageContents(layout::PageRegistry& registry) {
    // Each page's content registers here as it is built.
    registry.setContent("mdiESEITE1", std::make_shared<content::inputdrawing::InputDrawingPage>());
    registry.setContent("mdiSEITE1", std::make_shared<content::slipfield::ResultPage1Content>());
    registry.setContent("mdiSEITE2", std::make_shared<content::forcepolygon::ResultPage2Content>());
    content::pointtables::registerPointTablePages(registry);
    registry.setContent("mdiSEITE5d", std::make_shared<content::pointtables::DiscontinuityPageContent>());
    registry.setContent("mdiSEITE7", std::make_shared<content::pointtables::SubstructureSummaryContent>());
    // Every sheet is German: a study's stored reasons too, whatever the language of the run that stored them.
    registry.setContent(
        "mdiSEITE8", std::make_shared<content::studies::CoefficientGridPage>([](const std::string& stored) {
            return calc::StoredReason::inLanguage(stored, platform::kGerman);
        }));
    registry.setContent("mdiSEITE9", std::make_shared<content::studies::InfluenceCoefficientPage>());
}

} // namespace pages
