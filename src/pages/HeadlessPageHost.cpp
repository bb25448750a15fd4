#include "pages/HeadlessPageHost.h"

#include "pages/HeadlessPageWindow.h"

namespace pages {

HeadlessPageHost::HeadlessPageHost(data::DataContext& context, platform::Dialogs& dialogs, Values values)
    : m_context(context), m_dialogs(dialogs), m_values(std::move(values)) {
    m_discardedSheet.setPaper(true);
}

HeadlessPageHost::~HeadlessPageHost() = default;

std::unique_ptr<layout::PageWindow> HeadlessPageHost::createWindow(const layout::PageDefinition& page) {
    return std::make_unique<HeadlessPageWindow>(page, frameWidth(), frameHeight());
}

} // namespace pages
