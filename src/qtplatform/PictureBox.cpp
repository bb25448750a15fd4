#include "qtplatform/PictureBox.h"

#include <QPainter>
#include <QResizeEvent>

namespace qtplatform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    m_image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    m_image.fill(m_back);
}

std::unique_ptr<QtCanvas> PictureBox::canvas() {
    fitImage(size());
    auto c = QtCanvas::onImage(m_image);
    c->setBackColor(drawing::Color::rgb(static_cast<std::uint8_t>(m_back.red()),
                                        static_cast<std::uint8_t>(m_back.green()),
                                        static_cast<std::uint8_t>(m_back.blue())));
    c->setOnFinished([this] { update(); });
    return c;
}

void PictureBox::setBackColor(const QColor& color) {
    m_back = color;
    m_image.fill(m_back);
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
    const QSize size = wanted.expandedTo(QSize(1, 1));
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
