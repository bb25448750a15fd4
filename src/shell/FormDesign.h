#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include <cmath>
#include <string>

namespace shell {

// The shell's windows keep their design geometry in twips (1440 to the inch) and their design fonts as
// Arial at a point size; these turn them into Qt's pixels and fonts.
class FormDesign {
public:
    // `twips` as whole pixels at the widget's screen dpi.
    static int pixels(const QWidget& widget, double twips) {
        return static_cast<int>(std::lround(twips * widget.logicalDpiX() / 1440.0));
    }
    static QFont arial(double points, bool bold) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }
    static QString text(const std::string& utf8) { return QString::fromStdString(utf8); }
};

} // namespace shell
