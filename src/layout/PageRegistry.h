#pragma once

#include "layout/PageContent.h"
#include "layout/PageForm.h"
#include "layout/PageHost.h"
#include "vb/Expected.h"
#include "vb/Status.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace layout {

// The page forms of the main window: one instance per name, loaded on demand by name (which runs its
// load), kept in load order, found by exact name. It also drives the result page chain.
class PageRegistry {
public:
    explicit PageRegistry(PageHost& host);
    ~PageRegistry();
    PageRegistry(const PageRegistry&) = delete;
    PageRegistry& operator=(const PageRegistry&) = delete;

    // The content of a page (its picture routines and reading step); pages without one draw nothing.
    void setContent(const std::string& page, std::shared_ptr<PageContent> content);

    // Loads the page: a loaded page is returned as it is, without a load. A failing load unloads the page
    // again (skipping what it did not make) and passes the failure on.
    vb::Expected<PageForm*> load(std::string_view name);
    PageForm* find(std::string_view name) const;
    // The loaded pages in load order.
    std::vector<PageForm*> loaded() const;
    // Unloads one page, or every page in load order.
    void unload(std::string_view name);
    void unloadAll();

    // The shell's entry points. The input drawing page (nothing happens when it is loaded).
    vb::Status loadInputDrawingPage();
    // Result page 1 and the chain after it: 2 (not with DK), 3, 4, 5 or 5d, 6, 7, then 8 for BVERF > 0 and
    // 9 for BVERF 2. A failing load stops the chain there and is returned once; the end of the run asked for
    // (the progress bar's stop request) stops it before the next page, and a page's load at its next step.
    // Afterwards, in each case, no page holds a BONEU copy of True.
    vb::Status loadResultChain();
    // The first loaded result page that shows the data set's results: result page 1 for a single problem,
    // the coefficient grid (page 8) for a parameter study, whose pages 1 to 7 stay empty.
    std::string firstPageWithResults() const;

private:
    struct Entry {
        std::unique_ptr<PageWindow> window;
        std::unique_ptr<PageForm> form;
    };
    PageContent& contentOf(const std::string& page);
    // The page that `page`'s load loads next; empty at the end of the chain.
    static std::string nextPage(const PageForm& page);

    PageHost& m_host;
    std::vector<Entry> m_pages;
    std::map<std::string, std::shared_ptr<PageContent>, std::less<>> m_contents;
    PageContent m_noContent;
};

} // namespace layout
