#pragma once

#include <QFont>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <cmath>
#include <string>

namespace qtplatform {

// The windows keep their design geometry in twips (1440 to the inch) and their design fonts as Arial at a
// point size; these turn them into Qt's pixels and fonts.
class FormDesign {
public:
    // `twips` as whole pixels at the widget's screen dpi.
    static int pixels(const QWidget& widget, double twips) {
        return static_cast<int>(std::lround(twips * widget.logicalDpiX() / 1440.0));
    }
    // A design rectangle (left, top, width, height in twips) in pixels.
    static QRect rect(const QWidget& widget, double left, double top, double width, double height) {
        return {pixels(widget, left), pixels(widget, top), pixels(widget, width), pixels(widget, height)};
    }
    static QFont arial(double points, bool bold) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }
    static QString text(const std::string& utf8) { return QString::fromStdString(utf8); }
    // Places a dialog at these fractions of the screen's width and height, unless it is minimised.
    static void placeOnScreen(QWidget& dialog, double widthFraction, double heightFraction) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (screen != nullptr && !dialog.isMinimized()) {
            const QRect s = screen->geometry();
            dialog.move(static_cast<int>(std::lround(widthFraction * s.width())),
                        static_cast<int>(std::lround(heightFraction * s.height())));
        }
    }
};

} // namespace qtplatform
