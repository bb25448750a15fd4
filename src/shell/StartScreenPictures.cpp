#include "shell/StartScreenPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace shell {

namespace {

const QColor kNavy(20, 48, 96);
const QColor kSoil(196, 164, 112);

} // namespace

QPixmap StartScreenPictures::logo(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = side;
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.12, s * 0.12);
    // A fan of slip lines from the wall's foot, in the light of the frame.
    p.setPen(QPen(QColor(230, 236, 246), std::max(1.0, s * 0.025)));
    const QPointF foot(s * 0.22, s * 0.78);
    for (int i = 0; i <= 5; ++i) {
        const double angle = (10.0 + 14.0 * i) * std::numbers::pi / 180.0;
        p.drawLine(foot, foot + QPointF(std::cos(angle), -std::sin(angle)) * s * 0.62);
    }
    p.setPen(QPen(QColor(250, 200, 80), std::max(2.0, s * 0.06)));
    p.drawLine(QPointF(s * 0.22, s * 0.16), foot);
    p.drawLine(QPointF(s * 0.12, s * 0.78), QPointF(s * 0.9, s * 0.78));
    return pixmap;
}

QPixmap StartScreenPictures::diagram(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    const QPointF top(w * 0.18, h * 0.12);
    const QPointF foot(w * 0.18, h * 0.82);
    const double ground = h * 0.12;

    // The soil behind the wall.
    QPainterPath soil;
    soil.moveTo(top.x(), ground);
    soil.lineTo(w * 0.98, ground);
    soil.lineTo(w * 0.98, h * 0.98);
    soil.lineTo(top.x(), h * 0.98);
    soil.closeSubpath();
    p.fillPath(soil, QColor(kSoil.red(), kSoil.green(), kSoil.blue(), 70));

    // Slip lines: straight rays of the passive wedge's fan from the wall's foot and the logarithmic spirals
    // that cross them.
    p.setPen(QPen(kNavy, 1));
    const int rays = 8;
    for (int i = 0; i <= rays; ++i) {
        const double angle = (90.0 - 80.0 * i / rays) * std::numbers::pi / 180.0;
        const QPointF end = foot + QPointF(std::cos(angle), -std::sin(angle)) * (h * 0.7);
        p.drawLine(foot, end);
    }
    for (int k = 1; k <= 4; ++k) {
        QPainterPath spiral;
        const double r0 = h * 0.7 * k / 4.0;
        for (int step = 0; step <= 40; ++step) {
            const double angle = (90.0 - 80.0 * step / 40.0) * std::numbers::pi / 180.0;
            const double r = r0 * std::exp(0.35 * (std::numbers::pi / 2 - angle));
            const QPointF point = foot + QPointF(std::cos(angle), -std::sin(angle)) * std::min(r, h * 0.7);
            step == 0 ? spiral.moveTo(point) : spiral.lineTo(point);
        }
        p.drawPath(spiral);
    }

    // The wall, the ground surface and the resulting earth pressure.
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(top, foot);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(top.x(), ground), QPointF(w * 0.98, ground));
    p.setPen(QPen(QColor(170, 30, 30), 2));
    const QPointF load = top + (foot - top) * (2.0 / 3.0);
    p.drawLine(load - QPointF(w * 0.14, 0), load);
    p.drawLine(load, load + QPointF(-8, -5));
    p.drawLine(load, load + QPointF(-8, 5));
    return pixmap;
}

} // namespace shell
