/*
 * Owns the page forms with their windows and drives their load and unload through one list. An
 * entry joins the list before its Form_Load runs and leaves it before its Form_Unload runs, so a
 * page can be found by name during its load but not during its unload. The result chain builds on
 * load, asking each loaded page for its successor. A page's content is looked up when its form is
 * made, so it has to be set before that page loads.
 */
#include "layout/PageRegistry.h"

#include "platform/ProgressSink.h"

#include <algorithm>

namespace layout {

PageRegistry::PageRegistry(PageHost& host) : m_host(host) {}

PageRegistry::~PageRegistry() {
    // Needed here: destroying the list alone would run no Form_Unload, and the contents, declared
    // after the list, would be gone before the forms that were given them.
    unloadAll();
}

void PageRegistry::setContent(const std::string& page, std::shared_ptr<PageContent> content) {
    m_contents[page] = std::move(content);
}

PageContent& PageRegistry::contentOf(const std::string& page) {
    const auto it = m_contents.find(page);
    // A null content counts as none, so both cases share the one empty content.
    return it != m_contents.end() && it->second ? *it->second : m_noContent;
}

vb::Expected<PageForm*> PageRegistry::load(std::string_view name) {
    if (PageForm* page = find(name)) {
        return page;
    }
    const PageDefinition* definition = pageDefinition(name);
    if (definition == nullptr) {
        return vb::runtimeError(vb::kInvalidCall);
    }
    Entry entry;
    entry.window = m_host.createWindow(*definition);
    entry.form = std::make_unique<PageForm>(*definition, m_host, *entry.window, contentOf(definition->name));
    // Taken before the entry moves into the list. The pointer stays valid when the list grows,
    // since only the owning pointers move and not the form.
    PageForm* page = entry.form.get();
    m_pages.push_back(std::move(entry));
    if (auto s = page->Form_Load(); !s) {
        unload(name);
        return s.error();
    }
    return page;
}

PageForm* PageRegistry::find(std::string_view name) const {
    for (const auto& entry : m_pages) {
        if (entry.form->Name() == name) {
            return entry.form.get();
        }
    }
    return nullptr;
}

std::vector<PageForm*> PageRegistry::loaded() const {
    std::vector<PageForm*> pages;
    for (const auto& entry : m_pages) {
        pages.push_back(entry.form.get());
    }
    return pages;
}

void PageRegistry::unload(std::string_view name) {
    const auto it =
        std::find_if(m_pages.begin(), m_pages.end(), [&](const Entry& e) { return e.form->Name() == name; });
    if (it == m_pages.end()) {
        return;
    }
    // The form goes before the window it was given a reference to. The name may be a view of the
    // form's own name, as in unloadAll, so it must not be read once the form is gone.
    Entry entry = std::move(*it);
    m_pages.erase(it);
    entry.form->Form_Unload();
    entry.form.reset();
    entry.window.reset();
}

void PageRegistry::unloadAll() {
    while (!m_pages.empty()) {
        unload(m_pages.front().form->Name());
    }
}

vb::Status PageRegistry::loadInputDrawingPage() {
    auto page = load("mdiESEITE1");
    if (!page) {
        return page.error();
    }
    (*page)->BONEU(false);
    return {};
}

// With DK and BVERF 1 the chain runs 1, 3, 4, 5d, 6, 7, 8 and then ends on an empty name.
std::string PageRegistry::nextPage(const PageForm& page) {
    const std::string& name = page.Name();
    if (name == "mdiSEITE1")
        return page.DK() ? "mdiSEITE3" : "mdiSEITE2";
    if (name == "mdiSEITE2")
        return "mdiSEITE3";
    if (name == "mdiSEITE3")
        return "mdiSEITE4";
    if (name == "mdiSEITE4")
        return page.DK() ? "mdiSEITE5d" : "mdiSEITE5";
    if (name == "mdiSEITE5" || name == "mdiSEITE5d")
        return "mdiSEITE6";
    if (name == "mdiSEITE6")
        return "mdiSEITE7";
    if (name == "mdiSEITE7")
        return page.BVERF() > 0 ? "mdiSEITE8" : "";
    if (name == "mdiSEITE8")
        return page.BVERF() == 2 ? "mdiSEITE9" : "";
    return {};
}

std::string PageRegistry::firstPageWithResults() const {
    const PageForm* first = find("mdiSEITE1");
    // Page 8 must also be loaded: a chain stopped early may have set BVERF without reaching it,
    // and page 1 is then the answer.
    if (first != nullptr && first->BVERF() != 0 && find("mdiSEITE8") != nullptr) {
        return "mdiSEITE8";
    }
    return "mdiSEITE1";
}

vb::Status PageRegistry::loadResultChain() {
    // The original nested each load in the one before; here the chain is driven in a loop with the same
    // order, progress and BONEU lifetimes: every page's copy stays True until the rest of the chain has
    // loaded, and is set False last-loaded first, also when a load failed.
    std::vector<PageForm*> chain;
    vb::Status result;
    std::string name = "mdiSEITE1";
    // The end of the run asked for (the progress bar's stop request) stops the chain at the next page.
    while (!name.empty() && !m_host.progress().stopRequested()) {
        auto page = load(name);
        if (!page) {
            result = page.error();
            break;
        }
        // A page whose load failed is already unloaded, so it never enters the chain. One that was
        // loaded before does, and its BONEU is set False too.
        chain.push_back(*page);
        // Asked only after the load, since DK and BVERF are read from the page just loaded.
        name = nextPage(**page);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        m_host.doEvents();
        (*it)->BONEU(false);
    }
    return result;
}

} // namespace layout
