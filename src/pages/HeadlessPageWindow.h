#pragma once

#include "drawing/MemoryScrollBar.h"
#include "layout/PageDefinition.h"
#include "layout/PageHost.h"
#include "qtplatform/QtUnseenCanvas.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pages {

// The window of a page drawn without a screen: the page surface and each picture a surface of its size at
// the screen's resolution that measures text as the screen does and paints nothing (nobody sees it; what
// the page prints goes to the print target), the bars plain in-memory bars, the window operations ignored.
class HeadlessPageWindow : public layout::PageWindow {
public:
    HeadlessPageWindow(const layout::PageDefinition& page, double frameWidth, double frameHeight);
    ~HeadlessPageWindow() override;

    drawing::Canvas& surface() override { return *m_surface; }
    drawing::Canvas& pictureSurface(std::size_t index) override { return *m_pictures.at(index); }
    drawing::ScrollBar* bar(std::size_t index, const std::string& name) override;
    void placePicture(std::size_t, double, double, double, double) override {}
    void setBarChangeHandler(std::size_t index, const std::string& name,
                             std::function<void()> handler) override;
    // The surfaces' own background colours; setting one clears the surface in it.
    drawing::Color backColor() const override { return m_surface->backColor(); }
    void setBackColor(drawing::Color color) override { recolour(*m_surface, color); }
    drawing::Color pictureBackColor(std::size_t index) const override {
        return m_pictures.at(index)->backColor();
    }
    void setPictureBackColor(std::size_t index, drawing::Color color) override {
        recolour(*m_pictures.at(index), color);
    }
    void maximise() override {}
    void show() override {}
    void hide() override {}

private:
    static void recolour(drawing::Canvas& canvas, drawing::Color color) {
        canvas.setBackColor(color);
        canvas.clear();
    }
    std::unique_ptr<qtplatform::QtUnseenCanvas> m_surface;
    std::vector<std::unique_ptr<qtplatform::QtUnseenCanvas>> m_pictures;
    std::map<std::string, std::unique_ptr<drawing::MemoryScrollBar>> m_bars;
};

} // namespace pages
