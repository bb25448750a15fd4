#include "shell/ReportPages.h"

#include "layout/PageDefinition.h"
#include "layout/PageRegistry.h"
#include "platform/ProgressSink.h"
#include "run/ProgramRun.h"
#include "runctx/WindowHost.h"
#include "shell/SEITENFOLGE.h"

#include <QMdiSubWindow>
#include <QWidget>

#include <algorithm>

namespace shell {

namespace {

constexpr const char* kInputDrawingPage = "mdiESEITE1";

} // namespace

ReportPages::ReportPages(runctx::WindowHost& host) {
    const std::vector<QMdiSubWindow*> order = SEITENFOLGE(*host.mdiArea());
    const layout::PageRegistry* registry = host.pages();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string name = childWindowName(*order[i]).toStdString();
        int number = static_cast<int>(i) + 1;
        if (const layout::PageForm* page = registry != nullptr ? registry->find(name) : nullptr) {
            // The input drawing page has no number of its own: its header shows sheet 1.
            number = layout::sheetNumber(name, page->DK()).value_or(1);
        }
        m_pages.push_back({order[i], name, number});
        m_count = std::max(m_count, number);
    }
}

vb::Status ReportPages::completeInputDrawing(runctx::WindowHost& host) {
    layout::PageRegistry* registry = host.pages();
    if (registry == nullptr || registry->find(kInputDrawingPage) != nullptr) {
        return {};
    }
    const auto pages = registry->loaded();
    const bool results = std::any_of(pages.begin(), pages.end(), [](const layout::PageForm* page) {
        return page->Name() != kInputDrawingPage;
    });
    if (!results) {
        return {};
    }
    auto loaded = registry->loadInputDrawingPage();
    // Its load moved the start screen's bar (hidden meanwhile): back to where the commands leave it.
    host.run().progress().setValue(0);
    return loaded;
}

int ReportPages::numberOf(const QWidget* activeChild) const {
    if (activeChild == nullptr) {
        return 0;
    }
    const std::string name = activeChild->objectName().toStdString();
    for (const Page& page : m_pages) {
        if (page.name == name) {
            return page.number;
        }
    }
    return 0;
}

} // namespace shell
