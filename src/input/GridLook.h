#pragma once

#include "drawing/Font.h"

#include <QColor>
#include <QFont>

#include <cstdint>
#include <optional>

class QWidget;

namespace input {

// The screen font of a grid, its editors and its header picture: the font's name and point size, bold,
// italic, underline and strikethrough.
QFont gridFont(const drawing::Font& font);
// A stored colour value (0x00BBGGRR) or one of the system colours the grid uses (window background, button
// face, window text) as the application's palette shows it.
QColor gridColor(std::uint32_t colour);
// Twips as pixels at the widget's screen resolution (1440 twips to the inch), as the grid measures them.
int twipsToPixels(const QWidget& widget, double twips);
// Places an editor over a cell: left, top and width in twips, and the height unless it keeps its own.
void moveEditor(QWidget& editor, double left, double top, double width, std::optional<double> height);

} // namespace input
