#include "input/GridLook.h"

#include "data/GridControl.h"
#include "input/FlexGrid.h"

#include <QApplication>
#include <QPalette>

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
    case FlexGrid::kButtonFace:
        return palette.color(QPalette::Button);
    case 0x80000008u: // window text
        return palette.color(QPalette::Text);
    default:
        return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                      static_cast<int>((colour >> 16) & 0xFFu));
    }
}

} // namespace input
