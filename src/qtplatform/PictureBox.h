#pragma once

#include "qtplatform/QtCanvas.h"

#include <QImage>
#include <QWidget>

#include <memory>

namespace qtplatform {

// A picture on a page: a widget that keeps its drawing in an image (drawings stay when the window is
// covered or redrawn) and draws it through a QtCanvas in millimetres. Its size in mm is its size in twips
// / 56.7 (15 twips to the pixel).
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // A canvas on the kept image; the widget repaints when the canvas is released.
    std::unique_ptr<QtCanvas> canvas();
    // The picture's one lasting canvas, for pages whose drawing objects stay bound to it between calls; the
    // widget repaints after every primitive. It is made at the first call with the widget's size at that
    // moment, and from then on the kept image keeps that size (a page places its pictures before it draws).
    // canvas() must not be used once it exists.
    QtCanvas& surface();
    const QImage& image() const { return m_image; }
    void setBackColor(const QColor& color);
    QColor backColor() const { return m_back; }
    // The kept image is at least this large, so that a lasting canvas made while the widget is small still
    // covers the widget grown later (a page's surface and a larger main window).
    void reserveImage(QSize size) { m_reserve = size; }
    // Twips of the widget's size, as the pages place pictures.
    int widthTwips() const { return width() * 15; }
    int heightTwips() const { return height() * 15; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A new size keeps what was drawn in the overlapping part.
    void fitImage(QSize wanted);

    QImage m_image;
    QColor m_back = Qt::white;
    std::unique_ptr<QtCanvas> m_surface;
    QSize m_reserve;
};

} // namespace qtplatform
