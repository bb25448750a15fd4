#pragma once

#include "layout/PageDefinition.h"
#include "layout/PageHost.h"
#include "qtplatform/PictureBox.h"
#include "qtplatform/QtScrollBar.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pages {

// The window of one page: a frameless maximised MDI child whose widget is the page surface (a picture box
// that keeps header and footer), with one PictureBox per picture (background the system button face) and
// the hidden scroll bars of the page's table. The page sees every key before the focused child (key
// preview). Nothing redraws on a repaint request: the surfaces keep their images until SEITENRAHMEN(0) or a
// picture routine with OBJ 0 clears them.
class QtPageWindow : public QObject, public layout::PageWindow {
    Q_OBJECT
public:
    // One picture box as the page lists it: control name, visibility and the kept image.
    struct Picture {
        QString name;
        bool visible;
        const QImage* image;
    };

    // Opens the window as a child of `area`; `onClose` runs when the window is closed.
    QtPageWindow(const layout::PageDefinition& page, QMdiArea* area, std::function<void()> onClose);
    ~QtPageWindow() override;

    drawing::Canvas& surface() override;
    drawing::Canvas& pictureSurface(std::size_t index) override;
    drawing::ScrollBar* bar(std::size_t index, const std::string& name) override;
    void placePicture(std::size_t index, double left, double top, double width, double height) override;
    void setBarChangeHandler(std::size_t index, const std::string& name,
                             std::function<void()> handler) override;
    drawing::Color backColor() const override;
    void setBackColor(drawing::Color color) override;
    drawing::Color pictureBackColor(std::size_t index) const override;
    void setPictureBackColor(std::size_t index, drawing::Color color) override;
    void maximise() override;
    void show() override;
    void hide() override;

    // The key handler (Form_KeyDown) that sees each key before the focused control.
    void setKeyHandler(std::function<void(int key, Qt::KeyboardModifiers modifiers)> handler) {
        m_onKey = std::move(handler);
    }
    // The handler of a mouse press on a picture box: its index and the button (1 left, 2 right, 4 middle).
    void setMouseHandler(std::function<void(std::size_t index, int button)> handler) {
        m_onMouse = std::move(handler);
    }
    // The click on the page's free area (either button, not on a picture box): Form_Click.
    void setClickHandler(std::function<void()> handler) { m_onClick = std::move(handler); }
    qtplatform::QtScrollBar* scrollBar(const std::string& name);
    // The picture boxes in control order.
    std::vector<Picture> pictures() const;
    qtplatform::PictureBox* page() const { return m_page; }
    qtplatform::PictureBox* pictureBox(std::size_t index) const { return m_pictures.at(index); }
    QMdiSubWindow* subWindow() const { return m_window; }
    // Asks every surface to repaint (from "let pending events run").
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject* object);

    QPointer<QMdiSubWindow> m_window;
    QPointer<qtplatform::PictureBox> m_page;
    std::vector<QPointer<qtplatform::PictureBox>> m_pictures;
    // The key event last shown to the handler: an ignored key travels on to the parents, seen once.
    const QEvent* m_lastKey = nullptr;
    bool m_inKeyHandler = false;
    std::map<std::string, std::unique_ptr<qtplatform::QtScrollBar>> m_bars;
    std::function<void()> m_onClose;
    std::function<void(int, Qt::KeyboardModifiers)> m_onKey;
    std::function<void(std::size_t, int)> m_onMouse;
    std::function<void()> m_onClick;
};

} // namespace pages
