#include "layout/frmKONTEXT3bis71.h"

#include "data/ListControl.h"
#include "data/clsDATEN.h"
#include "layout/PageRegistry.h"
#include "layout/StepRunner.h"
#include "platform/ErrorBox.h"

#include <string>
#include <utility>
#include <vector>

namespace layout {

namespace {

// A table page and the pictures of it that show the chosen substructure.
struct ChooserTarget {
    const char* page;
    std::vector<std::size_t> pictures;
};

} // namespace

frmKONTEXT3bis71::frmKONTEXT3bis71(data::DataContext& context, platform::Dialogs& dialogs,
                                   PageRegistry& pages)
    : m_dialogs(dialogs), m_pages(pages), m_E5(std::make_unique<data::clsDATEN>(context)),
      m_A1(std::make_unique<data::clsDATEN>(context)) {
    m_E5->ETABELLE("E5");
    m_A1->ETABELLE("A1");
}

frmKONTEXT3bis71::~frmKONTEXT3bis71() = default;

void frmKONTEXT3bis71::Form_Load(data::ListControl& liKZ) {
    std::int16_t lowest = 0;
    std::int16_t highest = 0;
    std::int16_t count = 0;
    m_E5->INDEX(lowest, highest, count, data::Keys("KZ"));
    for (int n = 1; n <= highest + 1; ++n) {
        liKZ.AddItem(std::to_string(n));
    }
    const data::Outcome selected = m_A1->DTFIL("KZA", liKZ);
    if (selected.failure()) {
        if (platform::errorBox(m_dialogs, *selected.failure(), kTitle) && liKZ.ListCount() > 0) {
            liKZ.ListIndex(0);
        }
    } else if (!selected && liKZ.ListCount() > 0) {
        liKZ.ListIndex(0);
    }
}

bool frmKONTEXT3bis71::cmdOK_Click(const data::ListControl& liKZ) {
    const std::int16_t index = liKZ.ListIndex();
    // No entry selected: storing -1 would hand the pages a substructure that does not exist.
    if (index < 0) {
        return true;
    }
    m_A1->DFTIL("KZA", liKZ);
    const data::Variant NST(liKZ.List(index));

    // Page 5d stands in place of page 5 when the net has a discontinuity: page 1 knows; without it, the
    // one of the two that is loaded.
    bool DK = m_pages.find("mdiSEITE5d") != nullptr;
    if (const PageForm* first = m_pages.find("mdiSEITE1")) {
        DK = first->GetDK();
    }
    const std::vector<ChooserTarget> targets = {
        {"mdiSEITE3", {0}},
        {"mdiSEITE4", {0}},
        DK ? ChooserTarget{"mdiSEITE5d", {0, 1}} : ChooserTarget{"mdiSEITE5", {0}},
        {"mdiSEITE6", {0}},
        // Page 7's other three pictures do not depend on the substructure.
        {"mdiSEITE7", {0}},
    };
    StepRunner steps(m_dialogs, kTitle);
    for (const auto& target : targets) {
        PageForm* page = m_pages.find(target.page);
        if (page == nullptr) {
            continue;
        }
        steps([&] { return page->NST(NST); });
        for (const std::size_t picture : target.pictures) {
            steps([&]() -> vb::Status {
                page->BILD(picture, 0, 0, 0);
                return {};
            });
        }
    }
    return !steps.left();
}

} // namespace layout
