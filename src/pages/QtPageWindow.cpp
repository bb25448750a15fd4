#include "pages/QtPageWindow.h"

#include "layout/PageForm.h"
#include "run/HelpContexts.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>

#include <cmath>

namespace pages {

namespace {

int pixels(double mm) {
    return static_cast<int>(std::lround(mm * qtplatform::QtCanvas::kScreenPixelsPerMm));
}

QColor toQColor(drawing::Color c) {
    return QColor(c.r, c.g, c.b);
}

QColor buttonFace() {
    return toQColor(layout::kButtonFace);
}

drawing::Color fromQColor(const QColor& c) {
    return drawing::Color::rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                               static_cast<std::uint8_t>(c.blue()));
}

} // namespace

QtPageWindow::QtPageWindow(const layout::PageDefinition& definition, QMdiArea* area,
                           std::function<void()> onClose)
    : m_onClose(std::move(onClose)) {
    const QString name = QString::fromStdString(definition.name);
    m_page = new qtplatform::PictureBox;
    m_page->setObjectName(name);
    // Help on the page opens the page's topic.
    m_page->setProperty(run::HelpContexts::kPropertyName, run::HelpContexts::pageContext(definition.name));
    m_page->setBackColor(buttonFace());
    m_page->setFocusPolicy(Qt::StrongFocus);
    // Header and footer follow the main window: the page's image covers the whole screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        m_page->reserveImage(screen->size());
    }
    for (const auto& p : definition.pictures) {
        auto* box = new qtplatform::PictureBox(m_page);
        box->setObjectName(QString::fromStdString(p.name));
        box->setBackColor(buttonFace());
        m_pictures.push_back(box);
        for (const auto& bar : p.bars) {
            const auto orientation = bar.starts_with("hsc") ? Qt::Horizontal : Qt::Vertical;
            m_bars[bar] =
                std::make_unique<qtplatform::QtScrollBar>(box, orientation, QString::fromStdString(bar));
        }
    }
    m_window = area->addSubWindow(m_page, Qt::FramelessWindowHint);
    m_window->setObjectName(name + QStringLiteral("_window"));
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->installEventFilter(this);
    watch(m_page);
}

QtPageWindow::~QtPageWindow() {
    if (m_window) {
        m_window->removeEventFilter(this);
        // Later: the window may be closing from inside its own event handler.
        m_window->hide();
        m_window->deleteLater();
    }
}

void QtPageWindow::watch(QObject* object) {
    object->installEventFilter(this);
    for (QObject* child : object->children()) {
        if (child->isWidgetType()) {
            watch(child);
        }
    }
}

bool QtPageWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && !m_inKeyHandler) {
        // Another event between two presses (at least the release, or the shortcut check before a press):
        // the next press is a new one even where it reuses the address of the last.
        m_lastKey = nullptr;
    }
    // Every handler below may unload the page, and with it this object (Esc closes every page, Alt+Q the
    // run, a modal settings dialog lets the run end meanwhile): each runs from a copy and nothing of this
    // object is touched once the object is gone.
    const QPointer<QtPageWindow> alive(this);
    if (event->type() == QEvent::KeyPress && watched != m_window.data() && m_onKey && event != m_lastKey) {
        m_lastKey = event;
        // Key preview: the page's handler runs before the control that has the focus; the key then goes on.
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto onKey = m_onKey;
        m_inKeyHandler = true;
        onKey(key->key(), key->modifiers());
        if (!alive) {
            return false;
        }
        m_inKeyHandler = false;
    }
    if (event->type() == QEvent::MouseButtonPress && m_onMouse) {
        const auto onMouse = m_onMouse;
        for (std::size_t i = 0; alive && i < m_pictures.size(); ++i) {
            if (watched == m_pictures[i].data()) {
                const auto button = static_cast<QMouseEvent*>(event)->button();
                const int code = button == Qt::LeftButton     ? 1
                                 : button == Qt::RightButton  ? 2
                                 : button == Qt::MiddleButton ? 4
                                                              : 0;
                onMouse(i, code);
                break;
            }
        }
        if (!alive) {
            return false;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == m_page.data() && m_onClick) {
        // Only the free area: a click on a picture box that travels on to the page is not the page's.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_page->childAt(mouse->position().toPoint()) == nullptr) {
            const auto onClick = m_onClick;
            onClick();
            if (!alive) {
                return false;
            }
        }
    }
    if (event->type() == QEvent::Close && watched == m_window.data() && m_onClose) {
        const auto onClose = std::move(m_onClose);
        m_onClose = nullptr;
        onClose();
    }
    return false;
}

drawing::Canvas& QtPageWindow::surface() {
    return m_page->surface();
}

drawing::Canvas& QtPageWindow::pictureSurface(std::size_t index) {
    return m_pictures.at(index)->surface();
}

drawing::ScrollBar* QtPageWindow::bar(std::size_t, const std::string& name) {
    return scrollBar(name);
}

void QtPageWindow::setBarChangeHandler(std::size_t, const std::string& name, std::function<void()> handler) {
    if (auto* b = scrollBar(name)) {
        b->setChangeHandler(std::move(handler));
    }
}

qtplatform::QtScrollBar* QtPageWindow::scrollBar(const std::string& name) {
    const auto it = m_bars.find(name);
    return it == m_bars.end() ? nullptr : it->second.get();
}

void QtPageWindow::placePicture(std::size_t index, double left, double top, double width, double height) {
    m_pictures.at(index)->setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
}

drawing::Color QtPageWindow::backColor() const {
    return fromQColor(m_page->backColor());
}

void QtPageWindow::setBackColor(drawing::Color color) {
    m_page->setBackColor(toQColor(color));
}

drawing::Color QtPageWindow::pictureBackColor(std::size_t index) const {
    return fromQColor(m_pictures.at(index)->backColor());
}

void QtPageWindow::setPictureBackColor(std::size_t index, drawing::Color color) {
    m_pictures.at(index)->setBackColor(toQColor(color));
}

void QtPageWindow::maximise() {
    // A page that is loaded and not shown stays hidden: it shows maximised when it is shown.
    if (m_window && m_window->isVisible()) {
        m_window->showMaximized();
    }
}

void QtPageWindow::show() {
    if (m_window) {
        m_window->showMaximized();
        m_window->mdiArea()->setActiveSubWindow(m_window);
    }
}

void QtPageWindow::hide() {
    if (m_window) {
        m_window->hide();
    }
}

std::vector<QtPageWindow::Picture> QtPageWindow::pictures() const {
    std::vector<Picture> out;
    for (const auto& box : m_pictures) {
        out.push_back({box->objectName(), !box->isHidden(), &box->image()});
    }
    return out;
}

void QtPageWindow::refresh() {
    if (m_page) {
        m_page->update();
    }
    for (const auto& box : m_pictures) {
        if (box) {
            box->update();
        }
    }
}

} // namespace pages
