#include "input/GridLook.h"

#include "data/GridControl.h"
#include "inputcore/FlexGrid.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace input {

QFont gridFont(const drawing::Font& font) {
    QFont f(QString::fromStdString(font.name));
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethrough);
    return f;
}

QColor gridColor(std::uint32_t colour) {
    const QPalette palette = QApplication::palette();
    switch (colour) {
    case data::GridControl::kWindowBackground:
        return palette.color(QPalette::Base);
    case inputcore::FlexGrid::kButtonFace:
        return palette.color(QPalette::Button);
    case 0x80000008u: // window text
        return palette.color(QPalette::Text);
    default:
        return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                      static_cast<int>((colour >> 16) & 0xFFu));
    }
}

int twipsToPixels(const QWidget& widget, double twips) {
    return static_cast<int>(std::lround(twips * std::max(1, widget.logicalDpiX()) / 1440.0));
}

void moveEditor(QWidget& editor, double left, double top, double width, std::optional<double> height) {
    editor.setGeometry(twipsToPixels(editor, left), twipsToPixels(editor, top), twipsToPixels(editor, width),
                       height ? twipsToPixels(editor, *height) : editor.height());
    editor.raise();
}

} // namespace input
