#pragma once

#include "drawing/MemoryScrollBar.h"
#include "layout/PageDefinition.h"
#include "layout/PageHost.h"
#include "qtplatform/QtCanvas.h"

#include <QImage>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pages {

// The window of a page drawn without a screen: the page surface and each picture an image of its size at
// the screen's resolution, the bars plain in-memory bars, the window operations ignored.
class HeadlessPageWindow : public layout::PageWindow {
public:
    HeadlessPageWindow(const layout::PageDefinition& page, double frameWidth, double frameHeight);
    ~HeadlessPageWindow() override;

    drawing::Canvas& surface() override { return *m_surface.canvas; }
    drawing::Canvas& pictureSurface(std::size_t index) override { return *m_pictures.at(index)->canvas; }
    drawing::ScrollBar* bar(std::size_t index, const std::string& name) override;
    void placePicture(std::size_t, double, double, double, double) override {}
    void setBarChangeHandler(std::size_t index, const std::string& name,
                             std::function<void()> handler) override;
    // The surfaces' own background colours; setting one clears the surface in it.
    drawing::Color backColor() const override { return m_surface.canvas->backColor(); }
    void setBackColor(drawing::Color color) override { recolour(*m_surface.canvas, color); }
    drawing::Color pictureBackColor(std::size_t index) const override {
        return m_pictures.at(index)->canvas->backColor();
    }
    void setPictureBackColor(std::size_t index, drawing::Color color) override {
        recolour(*m_pictures.at(index)->canvas, color);
    }
    void maximise() override {}
    void show() override {}
    void hide() override {}

    const QImage& pageImage() const { return m_surface.image; }
    const QImage& pictureImage(std::size_t index) const { return m_pictures.at(index)->image; }

private:
    static void recolour(qtplatform::QtCanvas& canvas, drawing::Color color) {
        canvas.setBackColor(color);
        canvas.clear();
    }
    struct Surface {
        Surface(double widthMm, double heightMm);
        QImage image;
        std::unique_ptr<qtplatform::QtCanvas> canvas;
    };
    Surface m_surface;
    std::vector<std::unique_ptr<Surface>> m_pictures;
    std::map<std::string, std::unique_ptr<drawing::MemoryScrollBar>> m_bars;
};

} // namespace pages
