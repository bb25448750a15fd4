#include "qtplatform/PictureBox.h"

#include <QPainter>
#include <QResizeEvent>

namespace qtplatform {

namespace {

drawing::Color toColor(const QColor& c) {
    return drawing::Color::rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                               static_cast<std::uint8_t>(c.blue()));
}

// A canvas that stays on the picture's image and asks the widget to repaint after each primitive (the
// requests are merged into one repaint).
class KeptCanvas : public QtCanvas {
public:
    KeptCanvas(QWidget* widget, QImage& image)
        : QtCanvas(&image, image.width() / kScreenPixelsPerMm, image.height() / kScreenPixelsPerMm,
                   kScreenPixelsPerMm, kScreenPixelsPerMm, false),
          m_widget(widget) {}

protected:
    void drawLine(double x1, double y1, double x2, double y2) override {
        QtCanvas::drawLine(x1, y1, x2, y2);
        m_widget->update();
    }
    void drawBox(double x1, double y1, double x2, double y2) override {
        QtCanvas::drawBox(x1, y1, x2, y2);
        m_widget->update();
    }
    void drawFilledBox(double x1, double y1, double x2, double y2, drawing::Color color) override {
        QtCanvas::drawFilledBox(x1, y1, x2, y2, color);
        m_widget->update();
    }
    void drawCircle(double cx, double cy, double r) override {
        QtCanvas::drawCircle(cx, cy, r);
        m_widget->update();
    }
    void drawArc(double cx, double cy, double r, double start, double end) override {
        QtCanvas::drawArc(cx, cy, r, start, end);
        m_widget->update();
    }
    void drawPoint(double x, double y) override {
        QtCanvas::drawPoint(x, y);
        m_widget->update();
    }
    void drawText(double x, double y, std::string_view text) override {
        QtCanvas::drawText(x, y, text);
        m_widget->update();
    }
    void drawRotatedText(double x, double y, std::string_view text, double angleDegrees,
                         double cellHeightMm) override {
        QtCanvas::drawRotatedText(x, y, text, angleDegrees, cellHeightMm);
        m_widget->update();
    }
    void drawClear() override {
        QtCanvas::drawClear();
        m_widget->update();
    }

private:
    QWidget* m_widget;
};

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    m_image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    m_image.fill(m_back);
}

PictureBox::~PictureBox() = default;

QtCanvas& PictureBox::surface() {
    if (!m_surface) {
        fitImage(size());
        m_surface = std::make_unique<KeptCanvas>(this, m_image);
        m_surface->setBackColor(toColor(m_back));
    }
    return *m_surface;
}

std::unique_ptr<QtCanvas> PictureBox::canvas() {
    fitImage(size());
    auto c = QtCanvas::onImage(m_image);
    c->setBackColor(toColor(m_back));
    c->setOnFinished([this] { update(); });
    return c;
}

void PictureBox::setBackColor(const QColor& color) {
    m_back = color;
    if (m_surface) {
        // A new background clears the picture, through the canvas that holds the image.
        m_surface->setBackColor(toColor(m_back));
        m_surface->clear();
    } else {
        m_image.fill(m_back);
    }
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    fitImage(event->size());
}

void PictureBox::fitImage(QSize wanted) {
    if (m_surface) {
        return; // the lasting canvas paints on this image
    }
    const QSize size = wanted.expandedTo(QSize(1, 1)).expandedTo(m_reserve);
    if (size == m_image.size()) {
        return;
    }
    QImage next(size, QImage::Format_ARGB32_Premultiplied);
    next.fill(m_back);
    QPainter p(&next);
    p.drawImage(0, 0, m_image);
    p.end();
    m_image = std::move(next);
}

} // namespace qtplatform
