#include "pages/HeadlessPageWindow.h"

namespace pages {

HeadlessPageWindow::HeadlessPageWindow(const layout::PageDefinition& page, double frameWidth,
                                       double frameHeight)
    : m_surface(std::make_unique<qtplatform::QtUnseenCanvas>(frameWidth, frameHeight)) {
    for (const auto& p : page.pictures) {
        m_pictures.push_back(std::make_unique<qtplatform::QtUnseenCanvas>(p.width, p.height));
        for (const auto& b : p.bars) {
            m_bars[b] = std::make_unique<drawing::MemoryScrollBar>();
        }
    }
}

HeadlessPageWindow::~HeadlessPageWindow() = default;

drawing::ScrollBar* HeadlessPageWindow::bar(std::size_t, const std::string& name) {
    const auto it = m_bars.find(name);
    return it == m_bars.end() ? nullptr : it->second.get();
}

void HeadlessPageWindow::setBarChangeHandler(std::size_t, const std::string& name,
                                             std::function<void()> handler) {
    if (const auto it = m_bars.find(name); it != m_bars.end()) {
        it->second->setChangeHandler(std::move(handler));
    }
}

} // namespace pages
