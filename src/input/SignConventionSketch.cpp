#include "input/SignConventionSketch.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace input {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// A direction measured from the z axis (downwards) towards the x axis (to the right), in screen pixels.
QPointF direction(double degrees) {
    return {std::sin(degrees * kDegree), std::cos(degrees * kDegree)};
}

void arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (length < 1e-9) {
        return;
    }
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - 8 * u + 3.5 * n);
    head.lineTo(to - 8 * u - 3.5 * n);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

// An angle arc around `centre` from the z axis to `degrees` (measured like `direction`).
void angleArc(QPainter& p, QPointF centre, double radius, double degrees) {
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Qt counts from the positive x axis counter-clockwise; the z axis points down (-90°).
    p.drawArc(box, -90 * 16, static_cast<int>(std::lround(degrees * 16)));
}

void text(QPainter& p, QPointF at, const QString& s) {
    p.drawText(at, s);
}

// Short hatching strokes on one side of a boundary line.
void hatch(QPainter& p, QPointF from, QPointF to, QPointF side) {
    const int strokes = 12;
    for (int i = 1; i <= strokes; ++i) {
        const QPointF at = from + (to - from) * (static_cast<double>(i) / (strokes + 1));
        p.drawLine(at, at + 9 * side + 0.35 * (to - from) / std::hypot((to - from).x(), (to - from).y()) * 9);
    }
}

} // namespace

SignConventionSketch::SignConventionSketch(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picBILD130"));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void SignConventionSketch::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    p.setFont(font);
    const QPen thin(Qt::black, 1.0);
    const QPen thick(Qt::black, 2.5);
    const QPen load(QColor(0, 0, 160), 1.2);
    p.setPen(thin);
    p.drawRect(0, 0, kWidth - 1, kHeight - 1);

    // Axes through the singular point.
    const QPointF o(205, 34);
    arrow(p, o, o + QPointF(185, 0));
    text(p, o + QPointF(178, -8), QStringLiteral("x"));
    p.setPen(QPen(Qt::black, 1.0, Qt::DashLine));
    p.drawLine(o, o + QPointF(0, 200));
    p.setPen(thin);
    arrow(p, o + QPointF(0, 200), o + QPointF(0, 232));
    text(p, o + QPointF(7, 230), QStringLiteral("z"));
    p.drawEllipse(o, 3.0, 3.0);

    // Boundary 2: wall back or footing base, to the lower left at alpha(-), soil on its right.
    const double alpha = -24;
    const QPointF d2 = direction(alpha);
    const QPointF e2 = o + 225 * d2;
    p.setPen(thick);
    p.drawLine(o, e2);
    p.setPen(thin);
    const QPointF soilSide2(d2.y(), -d2.x()); // from the wall into the soil, to the right
    hatch(p, o, e2, -1.0 * soilSide2);
    angleArc(p, o, 58, alpha);
    text(p, o + QPointF(-82, 66), QStringLiteral("α(−)"));
    text(p, e2 + QPointF(-28, 16), QStringLiteral("2. Rand"));

    // Stresses of the soil on boundary 2: sigma along the normal, tau along the wall, their resultant p at
    // delta(-).
    const QPointF at2 = o + 165 * d2;
    const double delta = 22 * kDegree;
    p.setPen(load);
    arrow(p, at2 + 58 * soilSide2, at2);
    text(p, at2 + 58 * soilSide2 + QPointF(4, 4), QStringLiteral("σ"));
    arrow(p, at2 + 6 * soilSide2 - 42 * d2, at2 + 6 * soilSide2);
    text(p, at2 + 10 * soilSide2 - 44 * d2 + QPointF(2, 0), QStringLiteral("τ = σ·tan δ"));
    const QPointF pdir = soilSide2 * std::cos(delta) - d2 * std::sin(delta);
    arrow(p, at2 + 66 * pdir, at2);
    text(p, at2 + 66 * pdir + QPointF(2, -4), QStringLiteral("p"));
    text(p, at2 + 72 * soilSide2 + QPointF(4, -12), QStringLiteral("δ(−)"));
    p.setPen(thin);

    // Boundary 1: ground surface to the lower right at beta(+), loaded by sigma = a + b*r at delta(-).
    const double beta = 66;
    const QPointF d1 = direction(beta);
    const QPointF e1 = o + 195 * d1;
    p.setPen(thick);
    p.drawLine(o, e1);
    p.setPen(thin);
    angleArc(p, o, 36, beta);
    text(p, o + QPointF(20, 56), QStringLiteral("β(+)"));
    text(p, e1 + QPointF(-52, 22), QStringLiteral("1. Rand"));
    const QPointF outward1(d1.y(), -d1.x()); // away from the soil, up and right
    p.setPen(load);
    QPolygonF outline;
    outline << o + 8 * d1 + 14 * outward1;
    for (int i = 1; i <= 5; ++i) {
        const double r = 8 + 34.0 * i;
        const double size = 14 + 7.0 * i;
        const QPointF foot = o + r * d1;
        const QPointF tail = foot + size * (outward1 * std::cos(delta) - d1 * std::sin(delta));
        arrow(p, tail, foot);
        outline << tail;
    }
    p.drawPolyline(outline);
    text(p, QPointF(262, 24), QStringLiteral("σ = a + b·r"));
    text(p, o + 175 * d1 + 30 * outward1, QStringLiteral("δ(−)"));
    p.setPen(thin);
    text(p, o + 95 * d1 + QPointF(-4, 18), QStringLiteral("r"));

    // Body forces.
    const QPointF g(310, 200);
    arrow(p, g, g + QPointF(44, 0));
    text(p, g + QPointF(46, 4), QStringLiteral("γx"));
    arrow(p, g, g + QPointF(0, 44));
    text(p, g + QPointF(6, 48), QStringLiteral("γz"));
}

} // namespace input
